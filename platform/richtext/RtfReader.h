// platform/richtext/RtfReader.h - a tolerant RTF reader into a QTextDocument.
//
// The reader walks the bytes once with an explicit stack of group states (no
// recursion, so deep nesting cannot exhaust the call stack). It reads text,
// paragraphs, line breaks, tabs, bold, italic, underline, fonts, sizes,
// colours, alignment, bullets (`\pnlvlblt` or any `\ls` list), paragraph
// bottom rules and, when asked, PNG/JPEG pictures and hyperlinks. It skips
// words it does not know, `{\*...}` destinations, `\object` data, field
// instructions (a field shows its result), and reads `\'hh` by the font's
// `\fcharset`, else by `\ansicpg` (1250, else 1252); it honours `\ucN` and
// `\bin`, and clamps numbers. Whatever is wrong with the file is reported,
// and the readable part is still in the document.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace caelivo::richtext {

enum class RtfDamage {
    None,
    NotRtf,            // no "{\rtf" at the start: the bytes were read as plain text
    UnbalancedBraces,  // a '}' closes more groups than were opened
    Truncated,         // the data ends inside a group, control word or binary run
    TooDeep,           // groups nested deeper than the reader follows
    TooLarge,          // a file larger than the reader accepts: nothing read
    Unreadable,        // the file could not be opened or read: nothing read
};

struct RtfReadResult {
    RtfDamage damage = RtfDamage::None;
    // What is wrong, in English, for logs and as the reason of a message.
    QString description;
    bool ok() const { return damage == RtfDamage::None; }
};

struct RtfReadOptions {
    // Pictures become images of the document, each under a resource name of
    // its own; without, `\pict` groups are skipped.
    bool pictures = false;
    // HYPERLINK fields become links: their result text is an anchor whose
    // href is the field's address, underlined and, without a colour of its
    // own, in the link colour. Without, a field shows its result as text.
    bool links = false;
};

// The address of a HYPERLINK field instruction (`HYPERLINK "http://x" \o
// "tip"`), or empty for any other field and for a place inside the
// document (`\l`).
QString HyperlinkAddress(const QString& instruction);

// The nesting depth the reader follows; deeper groups are read with the
// state of the deepest one and reported as TooDeep.
inline constexpr int kMaxRtfDepth = 1000;
// The largest file LoadRtf reads (bytes).
inline constexpr qint64 kMaxRtfFileSize = 64ll * 1024 * 1024;

// Replaces the document's content with the RTF in `bytes`. The document is
// left unmodified (its modified flag false) and without undo history.
RtfReadResult ReadRtf(const QByteArray& bytes, QTextDocument& document,
                      const RtfReadOptions& options = {});

// Reads the file at `path`; a file that cannot be read or is larger than
// kMaxRtfFileSize leaves the document untouched.
RtfReadResult LoadRtf(const QString& path, QTextDocument& document,
                      const RtfReadOptions& options = {});

}  // namespace caelivo::richtext
