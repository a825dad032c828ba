// platform/richtext/StyledRuns.cpp - a report as styled runs.
#include "platform/richtext/StyledRuns.h"

#include "platform/richtext/CharProps.h"
#include "platform/richtext/Pictures.h"

#include <QTextBlock>
#include <QTextDocument>

namespace caelivo::richtext {

// Inserts report text, breaks, rules and pictures at one text cursor, each run with the size,
// weight and slant of its style. The cursor moves on with each insertion, so the order of calls is
// the order in the document. The font family is read once, on construction: a default font set on
// the document later does not reach the runs.
RunStyleFormat FormatOfStyle(RunStyle style)
{
    switch (style) {
    case RunStyle::Title: return {24, true, false};
    case RunStyle::SectionHeading: return {20, true, false};
    case RunStyle::SectionRegular: return {20, false, false};
    case RunStyle::ItemHeading: return {18, true, false};
    case RunStyle::DataLine: return {18, false, false};
    case RunStyle::Note: return {12, false, true};
    case RunStyle::Body: break;
    }
    // Body leaves the switch by its break and gets its format here.
    return {14, false, false};
}

StyledRunWriter::StyledRunWriter(QTextDocument& document) : cursor_(&document)
{
    // A cursor made from a document stands at its start; without this move the report would go in
    // front of the existing text.
    cursor_.movePosition(QTextCursor::End);
    family_ = document.defaultFont().family();
}

StyledRunWriter::StyledRunWriter(const QTextCursor& cursor) : cursor_(cursor)
{
    family_ = cursor.document() ? cursor.document()->defaultFont().family() : QString();
}

QTextCharFormat StyledRunWriter::formatOf(RunStyle style) const
{
    const RunStyleFormat s = FormatOfStyle(style);
    QTextCharFormat format;
    if (!family_.isEmpty()) format.setFontFamilies(QStringList{family_});
    format.setFontPointSize(s.points);
    format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.italic);
    format.setFontUnderline(false);
    return format;
}

void StyledRunWriter::text(RunStyle style, const QString& text)
{
    if (text.isEmpty()) return;
    // insertText takes the text as it stands: '<' and '&' stay characters.
    QString plain = text;
    // CR LF has to go first: with the lone CR replaced before it, "a\r\nb" would become "a\n\nb"
    // and gain an empty paragraph.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    cursor_.insertText(plain, formatOf(style));
}

void StyledRunWriter::lineBreak(int count)
{
    // The default block format keeps a rule or an alignment of the previous paragraph from
    // carrying over.
    for (int i = 0; i < count; ++i) cursor_.insertBlock(QTextBlockFormat(), formatOf(RunStyle::Body));
}

void StyledRunWriter::line(RunStyle style, const QString& text)
{
    this->text(style, text);
    lineBreak();
}

void StyledRunWriter::multiLineText(const QString& text, RunStyle style)
{
    this->text(style, text);
}

void StyledRunWriter::rule()
{
    // An empty paragraph becomes the rule itself; one with text is ended first.
    if (!cursor_.block().text().isEmpty()) lineBreak();
    QTextBlockFormat format = cursor_.blockFormat();
    SetRule(format);
    cursor_.setBlockFormat(format);
    lineBreak();
}

bool StyledRunWriter::picture(const QByteArray& encoded, QSizeF size)
{
    return InsertPicture(cursor_, encoded, size);
}

}  // namespace caelivo::richtext
