// platform/richtext/CharProps.h - the properties of text that the RTF files
// keep, read from Qt's formats as they show (a format's own value, else the
// document's default font), so the writer and the tests agree on them.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

namespace caelivo::richtext {

struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString family;
    int halfPoints = 24;
    QColor color;  // invalid: the automatic colour

    bool operator==(const CharProps&) const = default;
};

// Half points from a format's point or pixel size (pixels read at 96 per
// inch), else from the default font; at least 2.
int HalfPointsOf(const QTextCharFormat& format, const QFont& defaultFont);
CharProps CharPropsOf(const QTextCharFormat& format, const QFont& defaultFont);

enum class ParagraphAlignment { Left, Center, Right, Justify };
ParagraphAlignment AlignmentOf(const QTextBlockFormat& format);
// A paragraph that draws a rule below itself.
bool HasRule(const QTextBlockFormat& format);
// Marks a paragraph as drawing a black rule of one pixel below itself.
void SetRule(QTextBlockFormat& format);

}  // namespace caelivo::richtext
