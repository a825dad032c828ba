// platform/richtext/CharProps.cpp - the properties of text the files keep.
#include "platform/richtext/CharProps.h"

#include <QBrush>

#include <algorithm>
#include <cmath>

namespace caelivo::richtext {

// Reduces Qt's character and paragraph formats to the few properties that are kept. Each character
// property comes from the format when it is set there and from the default font otherwise, with
// sizes turned into whole half points by HalfPointsOf(). Paragraphs yield an alignment and a rule,
// which SetRule() and HasRule() pass between them through one block property.
int HalfPointsOf(const QTextCharFormat& format, const QFont& defaultFont)
{
    double points = -1;
    if (format.hasProperty(QTextFormat::FontPointSize)) {
        points = format.fontPointSize();
    } else if (format.hasProperty(QTextFormat::FontPixelSize)) {
        // 96 pixels and 72 points make an inch: 16 pixels give 12 points, returned as 24.
        points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
    } else {
        points = defaultFont.pointSizeF();
        // A font sized in pixels reports a point size of -1.
        if (points <= 0 && defaultFont.pixelSize() > 0) points = defaultFont.pixelSize() * 0.75;
    }
    if (points <= 0) points = 12;
    return std::max(2, static_cast<int>(std::nearbyint(points * 2)));
}

CharProps CharPropsOf(const QTextCharFormat& format, const QFont& defaultFont)
{
    CharProps props;
    props.bold = format.hasProperty(QTextFormat::FontWeight)
                     ? format.fontWeight() >= QFont::DemiBold
                     : defaultFont.bold();
    props.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic()
                                                               : defaultFont.italic();
    // fontUnderline() is true for a single line only, so a wavy or dotted underline counts as
    // none.
    props.underline = format.hasProperty(QTextFormat::TextUnderlineStyle)
                              || format.hasProperty(QTextFormat::FontUnderline)
                          ? format.fontUnderline()
                          : defaultFont.underline();
    const QVariant families = format.property(QTextFormat::FontFamilies);
    const QStringList list = families.toStringList();
    if (!list.isEmpty() && !list.first().isEmpty()) {
        props.family = list.first();
    } else if (format.hasProperty(QTextFormat::FontFamily)) {
        props.family = format.stringProperty(QTextFormat::FontFamily);
    }
    if (props.family.isEmpty()) props.family = defaultFont.family();
    props.halfPoints = HalfPointsOf(format, defaultFont);
    const QBrush brush = format.foreground();
    // Without a brush the colour stays invalid, which stands for the automatic one.
    if (brush.style() != Qt::NoBrush) props.color = brush.color();
    return props;
}

ParagraphAlignment AlignmentOf(const QTextBlockFormat& format)
{
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter) return ParagraphAlignment::Center;
    if (horizontal & Qt::AlignJustify) return ParagraphAlignment::Justify;
    if (horizontal & Qt::AlignRight) return ParagraphAlignment::Right;
    return ParagraphAlignment::Left;
}

bool HasRule(const QTextBlockFormat& format)
{
    // Presence alone counts; the width stored is not looked at.
    return format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

void SetRule(QTextBlockFormat& format)
{
    format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                       QTextLength(QTextLength::PercentageLength, 100));
}

}  // namespace caelivo::richtext
