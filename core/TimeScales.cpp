// core/TimeScales.cpp - time arguments of the ephemeris.
#include "core/TimeScales.h"

#include "core/Angles.h"
#include "core/DateCodec.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace caelivo {

// Turns a moment into the slowly changing angles the ephemeris needs, rejects moments out of
// reach, and shifts Julian calendar dates. The angle functions are polynomials in centuries since
// J2000 and keep no state.
double MeanObliquity(double jd)
{
    const double T = CenturiesSinceJ2000(jd);
    const double degrees = 23.43929111111111 - (0.013004166666666666 * T + 1.638888888888889e-7 * T * T -
                                                5.036111111111111e-7 * T * T * T);
    return degrees * kRad;
}

double PrecessionSinceJ2000(double jd)
{
    const double T = CenturiesSinceJ2000(jd);
    // Days from 2000-01-01 0 h (one half day before J2000) over 365.
    const double years = (jd - 2451544.5) / 365;
    return (0.0002438175029226924 + 1.077255999425389e-7 * T) * years;
}

void CheckEphemerisMoment(double jd)
{
    constexpr double kReach = 2.0e6;  // days either side of J2000
    // NaN compares false with everything, so the distance test alone would let it through;
    // isfinite must stay.
    if (!std::isfinite(jd) || std::fabs(jd - kJ2000) > kReach)
        throw std::domain_error("The ephemeris covers the years 1 to 3000; Julian day " + std::to_string(jd) +
                                " lies far outside them.");
}

double JulianToGregorianDate(double date)
{
    const CalendarMoment m = DecodeDateTime(date);
    const int year = m.month <= 2 ? m.year - 1 : m.year;
    const int centuries = year / 100;
    // Entered as 1600, centuries is 16 and the shift 16 - 4 - 2 = 10; February 1900 still counts
    // as 1899 and gives 12, March 1900 gives 13.
    return date + (centuries - centuries / 4 - 2);
}

}  // namespace caelivo
