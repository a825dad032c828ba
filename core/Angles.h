// core/Angles.h - small angle routines shared by every computation.
#pragma once

#include <cmath>

namespace caelivo {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kRad = kPi / 180;  // radians in one degree
inline constexpr double kDeg = 180 / kPi;  // degrees in one radian

// Sign 1 (Aries) to 12 (Pisces) of an ecliptic longitude in degrees. The
// longitude is first brought into 0..360, so 360 is Aries again; a value that
// is not a number counts as 0 degrees.
int SignOf(double longitude);

// The longitude brought into 0 <= x < 360 (NaN and infinities give 0).
double NormalizeDegrees(double longitude);

namespace angles_detail {
double WrapAngleOutOfRange(double value, double low, double high, double period);
}

// `value` brought into the closed range [low, high] by whole periods: a value
// already in range stays as it is (360 stays 360 in (0, 360, 360)), and -0
// comes back as +0. Values a few periods out are stepped period by period;
// values further out are reduced with fmod first, so the work is bounded.
// A value or period that is not finite, or a period that is not positive,
// gives NaN.
inline double WrapAngle(double value, double low, double high, double period)
{
    // Most values already lie in range; only the others pay for a call.
    if (value >= low && value <= high && period > 0 && std::isfinite(period)) return value + 0.0;  // -0 to +0
    return angles_detail::WrapAngleOutOfRange(value, low, high, period);
}

// A longitude brought into [0, 360] by whole turns (WrapAngle).
inline double Wrap360(double x)
{
    return WrapAngle(x, 0, 360, 360);
}

// Whether angle c (degrees) lies on the shorter arc between a and b, both
// ends included; at exactly 180 degrees apart the arc through 0 is taken.
// -1 in any argument marks a moment that was not found and gives false.
bool InArc(double a, double b, double c);

// Radians of a sexagesimal angle; each part may carry its own sign and
// fraction.
double DmsToRad(double degrees, double minutes, double seconds);

}  // namespace caelivo
