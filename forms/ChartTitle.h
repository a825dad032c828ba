// forms/ChartTitle.h - the one-line title of the chart on display, which the
// report and table windows put above their exports.
#pragma once

#include <QString>

namespace caelivo {

// Modes 0, 2 and 4: name, local date and time with the zone, and the place
// when it has a name; mode 1 the composite's name; mode 3 both names. With
// the sidereal zodiac on, its name is appended.
QString ChartTitle();

}  // namespace caelivo
