// core/Moon.h - the Moon from a truncated trigonometric series in the
// classical lunar arguments, its phase and age, the mean lunar nodes and the
// mean apogee. Time: Julian day in universal time used as the theory's time
// argument; mean equinox of date; geometric (aberration comes later).
#pragma once

namespace caelivo {

struct MoonPhaseResult {
    double elongation = 0;  // Moon minus Sun, 0 <= d < 360 (FazeStupne)
    int code = 0;           // 1 waxing, 2 waning, 3 full, 4 new, 5 first, 6 last quarter
    double age = 0;         // days (Stari)
};

// Phase code and age from the Moon's and the Sun's longitudes (degrees).
// Full, new and the quarters have strict bounds (175, 5, 85..95); the age
// uses the angular distance truncated to whole arcminutes.
MoonPhaseResult MoonPhase(double moonLongitude, double sunLongitude);

// Writes body 2 of `slot` (0..6) in BodyPositions (distance in kilometres)
// and points 11 (mean ascending node), 12 (descending node) and 17 (mean
// apogee) of PointPositions. Reads SunLongitude: the Sun of the same moment
// must have been computed just before. std::domain_error for a moment no
// theory covers.
void CalcMoon(double jd, int slot);

}  // namespace caelivo
