// core/SiderealTime.cpp - local sidereal time of a moment and place.
#include "core/SiderealTime.h"

#include "core/DateCodec.h"
#include "core/TimeScales.h"

#include <cmath>
#include <limits>

namespace caelivo {

int WholeSecondsOfDay(double jd)
{
    // The codec's split: days since 1899-12-30 0 h, the floor as the day and
    // the rest rounded to the millisecond, a full day carrying over.
    const double days = jd - kJulianDayOfDateTimeZero;
    const double fraction = days - std::floor(days);
    long long ms = static_cast<long long>(std::nearbyint(fraction * 86400000.0));
    if (ms >= 86400000) ms -= 86400000;
    return static_cast<int>(ms / 1000);
}

double WrapSecondsOfDay(double s)
{
    constexpr double kDay = 86400;
    if (s >= 0 && s <= kDay) return s + 0.0;
    if (!std::isfinite(s)) return std::numeric_limits<double>::quiet_NaN();
    // s - k * 86400 is exact for a whole k (s is a multiple of its own last
    // bit, which is far below a second), so this is the true remainder; a
    // quotient rounded across a whole number is corrected by one day.
    double r = s - std::floor(s / kDay) * kDay;
    if (r < 0) r += kDay;
    else if (r >= kDay) r -= kDay;
    // WrapAngle steps day by day within 8 days of the range, which keeps the
    // closed upper end for whole days above it.
    if (r == 0 && s > kDay && s <= 9 * kDay) return kDay;
    return r + 0.0;
}

double LocalSiderealTime(double jd, double lon)
{
    if (!std::isfinite(jd) || !std::isfinite(lon)) return std::numeric_limits<double>::quiet_NaN();
    const double T = CenturiesSinceJ2000(jd);
    // T runs through the whole moment, so its linear term already carries the
    // sidereal excess of the day; the seconds of the day are added unscaled.
    double s = 24110.54841 + 8640184.812866 * T + 0.093104 * T * T - 6.2e-6 * T * T * T;
    s += WholeSecondsOfDay(jd);
    s += lon * 3600 / 15;
    return WrapSecondsOfDay(s) * 360 / 86400;
}

}  // namespace caelivo
