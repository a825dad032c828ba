// analyses/windows/SunDiagram.h - the picture of the Sun's day: the sky at
// the chosen time, the twilight bands, the altitude and hour scales, the
// altitude curve and the Sun at the chosen time.
#pragma once

#include "analyses/SunDay.h"

#include <QSize>
#include <QString>

namespace caelivo {

namespace canvas {
class Canvas;
}

inline constexpr unsigned kSunBackground = 0xFFF0FFFF;

// The sky colour above the horizon for the Sun's altitude (degrees).
unsigned SunSkyColour(double altitude);

// Draws the day on a picture of `size` (nothing while it is narrower or lower
// than 100). `time` is the chosen time of day as a fraction of a day.
// Returns false when nothing was drawn.
bool DrawSunDiagram(canvas::Canvas& canvas, QSize size, const SunDayResult& day, double time, const QString& title);

}  // namespace caelivo
