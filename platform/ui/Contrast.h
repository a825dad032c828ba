// platform/ui/Contrast.h - how well one colour reads on another.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace caelivo::ui {

// The relative luminance of an opaque colour (0 black to 1 white), from its
// linearised sRGB channels.
inline double RelativeLuminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The contrast ratio of two opaque colours, 1 (none) to 21 (black on white).
inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace caelivo::ui
