// platform/canvas/FontMapping.h - the fonts the drawing names, mapped onto
// the fonts the system ships, and text measurement shared by every canvas.
//
// The drawing asks for "Arial" and for the symbol font "Wingdings", whose
// character codes 94 to 105 are the twelve zodiac signs. "Arial" is drawn
// with Liberation Sans (same metrics); the zodiac codes become U+2648 to
// U+2653 in DejaVu Sans with font merging off, so that no emoji font is
// substituted for them. Sizes are picture units: a size of 12 is an em of
// 12 logical pixels of the picture, fractions included. Qt's font engines
// round sizes to whole pixels, so fonts are loaded at one large reference
// size and text is measured and drawn scaled from it.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>

namespace caelivo::canvas {

// Pixel size at which every font is loaded.
inline constexpr int kReferencePixelSize = 100;

inline const QString kSymbolFamily = QStringLiteral("Wingdings");

// A font as the drawing names it: family, size in picture units, style.
struct FontSpec {
    QString family = QStringLiteral("Arial");
    double size = 12;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The system font that draws a requested font, at the reference size.
QFont MappedFont(const FontSpec& spec);
// The factor from the reference size to the requested size.
double FontScale(const FontSpec& spec);
// The text to draw in the mapped font (zodiac codes of the symbol font
// become their Unicode signs; any other text is unchanged).
QString MappedText(const FontSpec& spec, const QString& text);

// Width and height of a text laid out on one line, in picture units. Every
// canvas measures through this, so recorded geometry is drawn geometry.
class TextMeasure {
public:
    TextMeasure();
    double width(const FontSpec& spec, const QString& text);
    double height(const FontSpec& spec, const QString& text);
    // The natural (unwrapped) bounding size of a text.
    QSizeF size(const FontSpec& spec, const QString& text);

private:
    const QFontMetricsF& metricsFor(const FontSpec& spec);

    QImage device_;
    FontSpec cachedSpec_;  // size not used: metrics are at the reference size
    std::optional<QFontMetricsF> cachedMetrics_;
};

}  // namespace caelivo::canvas
