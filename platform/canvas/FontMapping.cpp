// platform/canvas/FontMapping.cpp - font and text mapping, text measurement.
#include "platform/canvas/FontMapping.h"

#include <algorithm>
#include <cmath>

namespace caelivo::canvas {
namespace {

constexpr char16_t kFirstZodiacCode = 94;
constexpr char16_t kLastZodiacCode = 105;
constexpr char16_t kAries = 0x2648;

// A size below this is drawn at this size (QFont refuses sizes of 0 or less).
constexpr double kSmallestSize = 0.01;
// Sizes above this are drawn at this size (far beyond any picture).
constexpr double kLargestSize = 10000;

double drawnSize(const TextFont& font)
{
    return std::isfinite(font.size) ? std::clamp(font.size, kSmallestSize, kLargestSize) : 12;
}

// Room enough for any single line of the picture.
const QRectF kUnbounded(0, 0, 1e7, 1e7);

}  // namespace

QFont MappedFont(const TextFont& font)
{
    QFont mapped;
    if (font.family.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0) {
        mapped.setFamily(QStringLiteral("Liberation Sans"));
    } else if (font.family.compare(kSymbolFamily, Qt::CaseInsensitive) == 0) {
        mapped.setFamily(QStringLiteral("DejaVu Sans"));
        mapped.setStyleStrategy(QFont::NoFontMerging);
    } else {
        mapped.setFamily(font.family);
    }
    mapped.setPixelSize(LoadedPixelSize(font));
    mapped.setBold(font.bold);
    mapped.setItalic(font.italic);
    // Unhinted outlines scale linearly from the loaded size.
    mapped.setHintingPreference(QFont::PreferNoHinting);
    return mapped;
}

QString MappedText(const TextFont& font, const QString& text)
{
    if (font.family.compare(kSymbolFamily, Qt::CaseInsensitive) != 0) return text;
    QString mapped = text;
    for (QChar& c : mapped) {
        const char16_t code = c.unicode();
        if (code >= kFirstZodiacCode && code <= kLastZodiacCode) c = QChar(char16_t(kAries + code - kFirstZodiacCode));
    }
    return mapped;
}

int LoadedPixelSize(const TextFont& font)
{
    return int(std::ceil(drawnSize(font)));
}

size_t qHash(const MeasuredText& t, size_t seed)
{
    return qHashMulti(seed, t.font.family, t.font.size, t.font.bold, t.font.italic, t.text);
}

double FontScale(const TextFont& font)
{
    return drawnSize(font) / LoadedPixelSize(font);
}

TextMeasure::TextMeasure() : device_(1, 1, QImage::Format_ARGB32_Premultiplied) {}

const QFontMetricsF& TextMeasure::metricsFor(const TextFont& font)
{
    const int pixelSize = LoadedPixelSize(font);
    const bool sameFont = cachedFont_.family == font.family && cachedFont_.bold == font.bold &&
                          cachedFont_.italic == font.italic && cachedPixelSize_ == pixelSize;
    if (!cachedMetrics_ || !sameFont) {
        cachedMetrics_.emplace(MappedFont(font), &device_);
        cachedFont_ = font;
        cachedPixelSize_ = pixelSize;
    }
    return *cachedMetrics_;
}

QSizeF TextMeasure::size(const TextFont& font, const QString& text)
{
    // A picture measures the same few texts at every redraw; shaping them
    // is the costly part, so sizes are kept (a bounded number of them).
    constexpr qsizetype kKeptSizes = 1024;
    const MeasuredText key{font, text};
    const auto kept = sizes_.constFind(key);
    if (kept != sizes_.constEnd()) return *kept;

    const QFontMetricsF& metrics = metricsFor(font);
    const QString mapped = MappedText(font, text);
    const QSizeF loaded = mapped.contains(u'\n')
                              ? metrics.boundingRect(kUnbounded, Qt::AlignLeft | Qt::AlignTop, mapped).size()
                              : QSizeF(metrics.horizontalAdvance(mapped), metrics.height());
    if (sizes_.size() >= kKeptSizes) sizes_.clear();
    return *sizes_.insert(key, loaded * FontScale(font));
}

double TextMeasure::width(const TextFont& font, const QString& text)
{
    return size(font, text).width();
}

double TextMeasure::height(const TextFont& font, const QString& text)
{
    return size(font, text).height();
}

}  // namespace caelivo::canvas
