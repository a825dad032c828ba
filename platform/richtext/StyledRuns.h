// platform/richtext/StyledRuns.h - a report appended to a document as styled
// runs in the document's own font family: title 24 bold, section headings 20
// bold (or regular), item headings 18 bold, data lines 18 regular, notes 12
// italic, body text 14. Texts are taken as plain text, never as markup.
#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QTextCursor>

class QTextDocument;

namespace caelivo::richtext {

enum class RunStyle {
    Title,            // 24 bold
    SectionHeading,   // 20 bold
    SectionRegular,   // 20 regular (a tree's name under its heading)
    ItemHeading,      // 18 bold (a text's title)
    DataLine,         // 18 regular (a header's data line)
    Note,             // 12 italic
    Body,             // 14 regular
};

struct RunStyleFormat {
    double points;
    bool bold;
    bool italic;
};
RunStyleFormat FormatOfStyle(RunStyle style);

class StyledRunWriter {
public:
    // Appends at the end of the document.
    explicit StyledRunWriter(QTextDocument& document);
    // Appends at the cursor (a picture inserted at the caret, a report
    // written into an editor's document).
    explicit StyledRunWriter(const QTextCursor& cursor);

    // One run of text in the style; a line break in the text starts a new
    // paragraph, the text is shown as it stands.
    void text(RunStyle style, const QString& text);
    // A new paragraph (the report's "line break"); `count` of them.
    void lineBreak(int count = 1);
    // The text and a line break.
    void line(RunStyle style, const QString& text);
    // A multi-line text (a rule's or tree's text): CR LF, CR and LF each end a
    // paragraph; body style.
    void multiLineText(const QString& text, RunStyle style = RunStyle::Body);
    // A section rule: a paragraph of its own whose black one-pixel bottom
    // border spans the page; what follows starts a new paragraph.
    void rule();
    // A PNG or JPEG picture shown at `size` pixels (empty: its own size);
    // false when the bytes are no such picture.
    bool picture(const QByteArray& encoded, QSizeF size = {});

    QTextCursor& cursor() { return cursor_; }

private:
    QTextCharFormat formatOf(RunStyle style) const;

    QTextCursor cursor_;
    QString family_;
};

}  // namespace caelivo::richtext
