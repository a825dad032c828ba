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

double drawnSize(const FontSpec& spec)
{
    return std::isfinite(spec.size) ? std::clamp(spec.size, kSmallestSize, kLargestSize) : 12;
}

// Room enough for any single line of the picture.
const QRectF kUnbounded(0, 0, 1e7, 1e7);

}  // namespace

QFont MappedFont(const FontSpec& spec)
{
    QFont font;
    if (spec.family.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0) {
        font.setFamily(QStringLiteral("Liberation Sans"));
    } else if (spec.family.compare(kSymbolFamily, Qt::CaseInsensitive) == 0) {
        font.setFamily(QStringLiteral("DejaVu Sans"));
        font.setStyleStrategy(QFont::NoFontMerging);
    } else {
        font.setFamily(spec.family);
    }
    font.setPixelSize(LoadedPixelSize(spec));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    // Unhinted outlines scale linearly from the loaded size.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString MappedText(const FontSpec& spec, const QString& text)
{
    if (spec.family.compare(kSymbolFamily, Qt::CaseInsensitive) != 0) return text;
    QString mapped = text;
    for (QChar& c : mapped) {
        const char16_t code = c.unicode();
        if (code >= kFirstZodiacCode && code <= kLastZodiacCode) c = QChar(char16_t(kAries + code - kFirstZodiacCode));
    }
    return mapped;
}

int LoadedPixelSize(const FontSpec& spec)
{
    return int(std::ceil(drawnSize(spec)));
}

size_t qHash(const MeasuredText& t, size_t seed)
{
    return qHashMulti(seed, t.spec.family, t.spec.size, t.spec.bold, t.spec.italic, t.text);
}

double FontScale(const FontSpec& spec)
{
    return drawnSize(spec) / LoadedPixelSize(spec);
}

TextMeasure::TextMeasure() : device_(1, 1, QImage::Format_ARGB32_Premultiplied) {}

const QFontMetricsF& TextMeasure::metricsFor(const FontSpec& spec)
{
    const int pixelSize = LoadedPixelSize(spec);
    const bool sameFont = cachedSpec_.family == spec.family && cachedSpec_.bold == spec.bold &&
                          cachedSpec_.italic == spec.italic && cachedPixelSize_ == pixelSize;
    if (!cachedMetrics_ || !sameFont) {
        cachedMetrics_.emplace(MappedFont(spec), &device_);
        cachedSpec_ = spec;
        cachedPixelSize_ = pixelSize;
    }
    return *cachedMetrics_;
}

QSizeF TextMeasure::size(const FontSpec& spec, const QString& text)
{
    // A picture measures the same few texts at every redraw; shaping them
    // is the costly part, so sizes are kept (a bounded number of them).
    constexpr qsizetype kKeptSizes = 1024;
    const MeasuredText key{spec, text};
    const auto kept = sizes_.constFind(key);
    if (kept != sizes_.constEnd()) return *kept;

    const QFontMetricsF& metrics = metricsFor(spec);
    const QString mapped = MappedText(spec, text);
    const QSizeF loaded = mapped.contains(u'\n')
                              ? metrics.boundingRect(kUnbounded, Qt::AlignLeft | Qt::AlignTop, mapped).size()
                              : QSizeF(metrics.horizontalAdvance(mapped), metrics.height());
    if (sizes_.size() >= kKeptSizes) sizes_.clear();
    return *sizes_.insert(key, loaded * FontScale(spec));
}

double TextMeasure::width(const FontSpec& spec, const QString& text)
{
    return size(spec, text).width();
}

double TextMeasure::height(const FontSpec& spec, const QString& text)
{
    return size(spec, text).height();
}

}  // namespace caelivo::canvas
