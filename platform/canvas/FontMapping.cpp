// platform/canvas/FontMapping.cpp - font and text mapping, text measurement.
#include "platform/canvas/FontMapping.h"

#include <algorithm>

namespace caelivo::canvas {
namespace {

constexpr char16_t kFirstZodiacCode = 94;
constexpr char16_t kLastZodiacCode = 105;
constexpr char16_t kAries = 0x2648;

// A size below this is drawn at this size (QFont refuses sizes of 0 or less).
constexpr double kSmallestSize = 0.01;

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
    font.setPixelSize(kReferencePixelSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    // Unhinted outlines scale linearly from the reference size.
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

double FontScale(const FontSpec& spec)
{
    return std::max(spec.size, kSmallestSize) / kReferencePixelSize;
}

TextMeasure::TextMeasure() : device_(1, 1, QImage::Format_ARGB32_Premultiplied) {}

const QFontMetricsF& TextMeasure::metricsFor(const FontSpec& spec)
{
    const auto sameFace = [](const FontSpec& a, const FontSpec& b) {
        return a.family == b.family && a.bold == b.bold && a.italic == b.italic;
    };
    if (!cachedMetrics_ || !sameFace(cachedSpec_, spec)) {
        cachedMetrics_.emplace(MappedFont(spec), &device_);
        cachedSpec_ = spec;
    }
    return *cachedMetrics_;
}

QSizeF TextMeasure::size(const FontSpec& spec, const QString& text)
{
    const QFontMetricsF& metrics = metricsFor(spec);
    return metrics.boundingRect(kUnbounded, Qt::AlignLeft | Qt::AlignTop, MappedText(spec, text)).size() *
           FontScale(spec);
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
