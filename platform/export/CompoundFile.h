// platform/export/CompoundFile.h - one stream wrapped in a compound document.
//
// Excel 97 reads its workbook from a stream named "Workbook" inside a
// compound document (version 3, 512-byte sectors). This writes the header,
// the stream's sectors, one directory sector and the sector allocation table;
// a table of more than 109 sectors continues in chained DIFAT sectors. A
// stream shorter than 4,096 bytes is padded to that size with zero bytes, so
// it never goes to the mini stream (which this writer does not produce).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace caelivo::exporting {

QByteArray CompoundDocument(const QString& streamName, const QByteArray& stream);
// The same with the stream given as consecutive parts, which are not joined
// before they are copied into the document.
QByteArray CompoundDocument(const QString& streamName, const QList<QByteArray>& streamParts);

}  // namespace caelivo::exporting
