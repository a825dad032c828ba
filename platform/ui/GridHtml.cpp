// platform/ui/GridHtml.cpp - parsing the three tags of the cell mark-up.
#include "platform/ui/GridHtml.h"

namespace caelivo::ui {

namespace {

// Cell text is scanned once from left to right and split at recognised tags into lines of runs.
// The plain-text function flattens that result, while the mark-up test stops at the first tag
// found. They share one tag matcher, so they agree on what counts as a tag.
enum class Tag { None, Bold, EndBold, Break };

// The tag starting at `i`, with its length.
Tag tagAt(const QString& text, qsizetype i, qsizetype* length)
{
    static const struct {
        QLatin1StringView name;
        Tag tag;
    } kTags[] = {{QLatin1StringView("<b>"), Tag::Bold},
                 {QLatin1StringView("</b>"), Tag::EndBold},
                 {QLatin1StringView("<br>"), Tag::Break}};
    for (const auto& t : kTags) {
        // Near the end of the text mid() returns fewer characters, so a cut-off "<b" matches
        // nothing and stays text.
        if (QStringView(text).mid(i, t.name.size()).compare(t.name, Qt::CaseInsensitive) == 0) {
            *length = t.name.size();
            return t.tag;
        }
    }
    return Tag::None;
}

}  // namespace

QList<HtmlLine> ParseCellHtml(const QString& text)
{
    // Starting with one line keeps lines.back() valid; empty text yields one empty line.
    QList<HtmlLine> lines(1);
    bool bold = false;
    QString run;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        HtmlLine& line = lines.back();
        // Redundant tags don't split runs: "a</b>b" gives the single run "ab".
        if (!line.isEmpty() && line.back().bold == bold)
            line.back().text += run;
        else
            line.append({run, bold});
        run.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 0;
        const Tag tag = text[i] == u'<' ? tagAt(text, i, &length) : Tag::None;
        if (tag == Tag::None) {
            run += text[i++];
            continue;
        }
        // Must precede the change of bold or line, since flush files the pending text under the
        // current ones.
        flush();
        if (tag == Tag::Bold)
            bold = true;
        else if (tag == Tag::EndBold)
            bold = false;
        else
            lines.append(HtmlLine());
        i += length;
    }
    flush();
    return lines;
}

QString CellPlainText(const QString& text)
{
    if (!text.contains(u'<'))
        return text;
    QString out;
    out.reserve(text.size());
    for (const HtmlLine& line : ParseCellHtml(text)) {
        for (const HtmlRun& run : line)
            out += run.text;
        out += u'\n';
    }
    // Drops only the newline added after the last line, so "a<br>" gives "a\n".
    out.chop(1);
    return out;
}

bool HasCellMarkup(const QString& text)
{
    for (qsizetype i = text.indexOf(u'<'); i >= 0; i = text.indexOf(u'<', i + 1)) {
        qsizetype length = 0;
        if (tagAt(text, i, &length) != Tag::None)
            return true;
    }
    return false;
}

}  // namespace caelivo::ui
