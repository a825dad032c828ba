// platform/richtext/CodePages.h - the Windows code pages the RTF reader
// decodes 8-bit text by: 1250 (central European) and 1252 (western).
#pragma once

#include <QChar>

namespace caelivo::richtext {

// The character of byte `b` in code page 1250 when `codePage` is 1250,
// else in 1252. Bytes the code page leaves undefined map to the C1 control
// of the same number, as Windows does.
QChar DecodeCodePageByte(int codePage, unsigned char b);

}  // namespace caelivo::richtext
