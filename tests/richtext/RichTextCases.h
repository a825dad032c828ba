// tests/richtext/RichTextCases.h - documents described as paragraphs of
// runs, and the description of a document read back, for comparing what the
// RTF files keep.
#pragma once

#include "platform/richtext/CharProps.h"

#include <QColor>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <ostream>
#include <vector>

namespace caelivo::richtext::testing {

// Turns small documents written as plain values into a QTextDocument, and a document back into
// values that can be compared and printed. Build writes paragraphs and runs through one cursor;
// Describe walks the blocks and fragments of a document and resolves their formats against its
// default font. The two directions use different types on purpose: a TextRun may leave family,
// size and colour open, while a Seen holds the resolved properties. The stream operator is there
// for readable failure messages.
struct TextRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString family;      // empty: the document's default
    double points = 0;   // 0: the document's default
    QColor color;        // invalid: automatic
};

struct Para {
    std::vector<TextRun> runs;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool bullet = false;
};

inline QFont TestDefaultFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(14);
    return font;
}

// Fills the document; consecutive bullet paragraphs share one list.
inline void Build(QTextDocument& document, const std::vector<Para>& paras)
{
    // Build can refill a used document: the old content goes first, and the default font is set
    // again before text is inserted.
    document.clear();
    document.setDefaultFont(TestDefaultFont());
    QTextCursor cursor(&document);
    QTextList* list = nullptr;
    bool first = true;
    for (const Para& para : paras) {
        QTextBlockFormat blockFormat;
        blockFormat.setAlignment(para.alignment);
        // A cleared document still has one empty block. The first paragraph takes that block over;
        // inserting a block here would leave an empty paragraph at the top.
        if (first) cursor.setBlockFormat(blockFormat);
        else cursor.insertBlock(blockFormat);
        first = false;
        if (para.bullet) {
            if (list) list->add(cursor.block());
            else list = cursor.createList(QTextListFormat::ListDisc);
        } else {
            // A plain paragraph ends the list, so bullet, plain, bullet gives two lists of one
            // item each.
            list = nullptr;
        }
        for (const TextRun& run : para.runs) {
            QTextCharFormat f;
            f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(run.italic);
            f.setFontUnderline(run.underline);
            if (!run.family.isEmpty()) f.setFontFamilies(QStringList{run.family});
            if (run.points > 0) f.setFontPointSize(run.points);
            if (run.color.isValid()) f.setForeground(run.color);
            cursor.insertText(run.text, f);
        }
    }
}

struct Seen {
    QString text;
    CharProps props;
    bool operator==(const Seen&) const = default;
};

struct SeenPara {
    std::vector<Seen> runs;  // adjacent runs of equal properties joined
    ParagraphAlignment alignment = ParagraphAlignment::Left;
    bool bullet = false;
    bool operator==(const SeenPara&) const = default;
};

inline std::vector<SeenPara> Describe(const QTextDocument& document)
{
    std::vector<SeenPara> paras;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        SeenPara para;
        para.alignment = AlignmentOf(block.blockFormat());
        para.bullet = block.textList() != nullptr;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const Seen seen{it.fragment().text(), CharPropsOf(it.fragment().charFormat(), defaultFont)};
            // Qt may split equal text into several fragments, so "ab" and "cd" with the same
            // properties become one run "abcd". The comparison is with the last run, so equal runs
            // with another between them stay apart.
            if (!para.runs.empty() && para.runs.back().props == seen.props) para.runs.back().text += seen.text;
            else para.runs.push_back(seen);
        }
        paras.push_back(para);
    }
    return paras;
}

inline std::ostream& operator<<(std::ostream& os, const SeenPara& p)
{
    os << "[align " << int(p.alignment) << (p.bullet ? " bullet" : "") << ":";
    for (const Seen& s : p.runs) {
        // Style letters come first, then family and size in points: 21 half-points print as 10.5.
        os << " \"" << s.text.toStdString() << "\"(" << (s.props.bold ? "b" : "") << (s.props.italic ? "i" : "")
           << (s.props.underline ? "u" : "") << " " << s.props.family.toStdString() << " "
           << s.props.halfPoints / 2.0 << " " << (s.props.color.isValid() ? s.props.color.name().toStdString() : "auto")
           << ")";
    }
    return os << "]";
}

}  // namespace caelivo::richtext::testing
