// core/Angles.cpp - small angle routines shared by every computation.
#include "core/Angles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace caelivo {

double NormalizeDegrees(double longitude)
{
    // fmod would give back any longitude already in range unchanged.
    if (longitude >= 0 && longitude < 360.0) return longitude;
    if (!std::isfinite(longitude)) return 0.0;
    double x = std::fmod(longitude, 360.0);
    if (x < 0) x += 360.0;
    return x >= 360.0 ? 0.0 : x;  // -1e-17 + 360 rounds up to 360
}

int SignOf(double longitude)
{
    const int sign = static_cast<int>(NormalizeDegrees(longitude) / 30.0) + 1;
    return sign > 12 ? 12 : sign;
}

double angles_detail::WrapAngleOutOfRange(double value, double low, double high, double period)
{
    if (!std::isfinite(value) || !std::isfinite(period) || !(period > 0))
        return std::numeric_limits<double>::quiet_NaN();
    // Near the range the period-by-period steps decide the last bits, as
    // callers expect of a longitude plus a few turns; far out (the planets'
    // anomalies run thousands of turns) fmod reduces exactly first.
    constexpr double kSteppedTurns = 8;
    if (value < low - kSteppedTurns * period || value > high + kSteppedTurns * period)
        value = low + std::fmod(value - low, period);
    while (value < low) value += period;
    while (value > high) value -= period;
    return value + 0.0;  // -0 becomes +0
}

bool InArc(double a, double b, double c)
{
    if (a == -1.0 || b == -1.0 || c == -1.0) return false;
    a = Wrap360(a);
    b = Wrap360(b);
    c = Wrap360(c);
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    if (hi - lo < 180) return lo <= c && c <= hi;
    return c >= hi || c <= lo;
}

double DmsToRad(double degrees, double minutes, double seconds)
{
    return degrees * kPi / 180 + minutes * kPi / 10800 + seconds * kPi / 648000;
}

}  // namespace caelivo
