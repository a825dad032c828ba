// platform/canvas/FontMapping.h - the fonts the drawing names, mapped onto
// the fonts the system ships, and text measurement shared by every canvas.
//
// The drawing asks for "Arial" and for the symbol font "Wingdings", whose
// character codes 94 to 105 are the twelve zodiac signs. "Arial" is drawn
// with Liberation Sans (same metrics); the zodiac codes become U+2648 to
// U+2653 in DejaVu Sans with font merging off, so that no emoji font is
// substituted for them. Sizes are picture units: a size of 12 is an em of
// 12 logical pixels of the picture, fractions included. Qt's font engines
// round sizes to whole pixels, so a font is loaded at the next whole pixel
// size and text is measured and drawn scaled down from it.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>

namespace caelivo::canvas {

inline const QString kSymbolFamily = QStringLiteral("Wingdings");

// A font as the drawing names it: family, size in picture units, style.
struct TextFont {
    QString family = QStringLiteral("Arial");
    double size = 12;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextFont&, const TextFont&) = default;
};

// A text in a font, as TextMeasure keeps its size.
struct MeasuredText {
    TextFont font;
    QString text;
    friend bool operator==(const MeasuredText&, const MeasuredText&) = default;
};
size_t qHash(const MeasuredText& t, size_t seed = 0);

// The whole pixel size a font is loaded at: its size rounded up.
int LoadedPixelSize(const TextFont& font);
// The system font that draws a requested font, at its loaded size.
QFont MappedFont(const TextFont& font);
// The factor from the loaded size to the requested size (at most 1).
double FontScale(const TextFont& font);
// The text to draw in the mapped font (zodiac codes of the symbol font
// become their Unicode signs; any other text is unchanged).
QString MappedText(const TextFont& font, const QString& text);

// Width and height of a text laid out on one line, in picture units. Every
// canvas measures through this, so recorded geometry is drawn geometry.
class TextMeasure {
public:
    TextMeasure();
    double width(const TextFont& font, const QString& text);
    double height(const TextFont& font, const QString& text);
    // The natural (unwrapped) bounding size of a text.
    QSizeF size(const TextFont& font, const QString& text);

private:
    const QFontMetricsF& metricsFor(const TextFont& font);

    QImage device_;
    TextFont cachedFont_;
    int cachedPixelSize_ = 0;
    std::optional<QFontMetricsF> cachedMetrics_;
    QHash<MeasuredText, QSizeF> sizes_;
};

}  // namespace caelivo::canvas
