// platform/canvas/Colors.cpp - colour names and #AARRGGBB texts.
#include "platform/canvas/Colors.h"

namespace caelivo::canvas {
namespace {

// Gives 0 to 15, or -1 for any other character, so a caller must test the sign before converting
// to uint.
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

}  // namespace

std::optional<QColor> ParseColor(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(u'#')) {
        // The size counts the "#", so "#FF0000", which has no alpha digits, is rejected.
        if (t.size() != 9) return std::nullopt;
        uint argb = 0;
        for (qsizetype i = 1; i < t.size(); ++i) {
            const int digit = hexDigit(t[i]);
            if (digit < 0) return std::nullopt;
            // Eight digits of four bits fill the 32 bits exactly, so nothing overflows:
            // "#80FF0000" ends as 0x80FF0000, alpha 128 and red 255.
            argb = argb * 16 + uint(digit);
        }
        // fromRgba keeps the alpha byte, which fromRgb would ignore.
        return QColor::fromRgba(argb);
    }
    // Only letters: QColor would also read "rgb(...)" and other forms.
    if (t.isEmpty()) return std::nullopt;
    for (const QChar c : t)
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z')) return std::nullopt;
    const QColor color = QColor::fromString(t.toLower());
    // An unknown name yields an invalid QColor; returning nothing instead lets ColorFromText use
    // its fallback.
    if (!color.isValid()) return std::nullopt;
    return color;
}

QColor ColorFromText(const QString& text, const QColor& fallback)
{
    return ParseColor(text).value_or(fallback);
}

}  // namespace caelivo::canvas
