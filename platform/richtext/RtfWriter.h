// platform/richtext/RtfWriter.h - a QTextDocument written as RTF.
//
// The file is 7-bit: `\rtf1\ansi\ansicpg1252\uc1`, a font and a colour
// table, every character outside printable ASCII as `\uN?` (UTF-16 units, so
// a character above U+FFFF is a surrogate pair), `\par` between paragraphs,
// `\line` for a line break inside one, `\tab`. It keeps what RtfReader reads
// back exactly: bold, italic, underline, font family, size to the half point,
// colour, alignment left/centre/right/justified, bullets, a paragraph's
// bottom rule, links as HYPERLINK fields and, when asked, pictures (PNG, or
// JPEG kept as it was).
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace caelivo::richtext {

// The outcome of a write to a file: on failure `reason` says what went wrong
// in words a user can act on (the system's text), and the old file is kept.
struct SaveResult {
    bool ok = false;
    QString reason;
};

struct RtfWriteOptions {
    // Pictures of the document as `\pict` groups; without, they are left out.
    bool pictures = true;
    // Links (anchors with an address) as HYPERLINK fields; without, their
    // text is written as plain runs.
    bool links = true;
};

QByteArray WriteRtf(const QTextDocument& document, const RtfWriteOptions& options = {});

// Writes the bytes to `path` through QSaveFile: all or nothing.
SaveResult SaveBytes(const QByteArray& bytes, const QString& path);

SaveResult SaveRtf(const QTextDocument& document, const QString& path,
                   const RtfWriteOptions& options = {});

}  // namespace caelivo::richtext
