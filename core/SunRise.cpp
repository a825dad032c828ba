// core/SunRise.cpp - sunrise, sunset and twilight, and the Sun's altitude.
#include "core/SunRise.h"

#include "core/Aberration.h"
#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/SiderealTime.h"
#include "core/Sun.h"
#include "core/TimeScales.h"

#include <cmath>

namespace caelivo {
namespace {

double Clamp1(double x)
{
    return x > 1 ? 1.0 : x < -1 ? -1.0 : x;
}

// The Sun's declination (radians) at `jd` (universal time), aberration applied.
double SunDeclination(double jd)
{
    CalcSun(jd, 6);
    const double eps = MeanObliquity(jd);
    ApplyAberration(6, 1);
    const double lambda = BodyPositions[6][1].delka * kRad;
    return std::asin(Clamp1(std::sin(lambda) * std::sin(eps)));
}

// Cosine of the hour angle at which the Sun's centre stands at `altitude`;
// outside [-1, 1] when it never gets there that day.
double CosHourAngle(double altitude, double phi, double delta)
{
    return (std::sin(altitude * kRad) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
}

// Equation of time in seconds (apparent minus mean solar time, low
// precision) at `jd`.
double EquationOfTimeSeconds(double jd)
{
    const double T = CenturiesSinceJ2000(jd);
    const double L = WrapAngle(280.5 + 36000.8 * T, 0, 360, 360) * kRad;
    return (592 - T) * std::sin(2 * L) - (13 * T + 103) * std::sin(L) - (448 - 4 * T) * std::cos(L);
}

}  // namespace

double SolarTransit(double date, double lon, double zone)
{
    const double midnight = DateTimeToJulianDay(DatePart(date)) - zone / 24;
    // The equation of time near the transit itself: it moves up to half a
    // minute a day.
    const double mean = 12 - lon / 15 + zone;
    const double t = mean - EquationOfTimeSeconds(midnight + mean / 24) / 3600;
    const double wrapped = std::fmod(t, 24.0);
    return wrapped < 0 ? wrapped + 24 : wrapped;
}

void SunRiseSet(double date, double lon, double lat, double zone, double altitude, bool quiet)
{
    // Local midnight of the date in universal time; the codec's day of a
    // date-time number before 1899-12-30 is its truncation.
    const double j = DateTimeToJulianDay(DatePart(date)) - zone / 24;
    const double delta = SunDeclination(j);

    const double u = EquationOfTimeSeconds(j) * kPi / 43200;

    const double phi = lat * kRad;
    const double c = CosHourAngle(altitude, phi, delta);
    SunRiseSetTimes& r = SunRiseSetResult;
    if (!(c >= -1 && c <= 1)) {
        const bool polarDay = c < -1;
        if (quiet) {
            r.rise = r.set = -3;
        } else {
            r.rise = r.set = polarDay ? -1 : -2;
            r.length = polarDay ? 24 : 0;
        }
        return;
    }
    const double H = std::acos(c);
    // Local transit (radians of the day from local midnight), before wrapping.
    const double transit = kPi - (lon * kRad - zone * kPi / 12 + u);
    const double rise0 = WrapAngle(transit - H, 0, 2 * kPi, 2 * kPi);
    const double set0 = rise0 + 2 * H;

    // The declination moves up to 0.4 degrees a day: each crossing again
    // with the Sun of its first estimate. A crossing that the Sun of that
    // moment would no longer reach keeps its first estimate.
    auto refined = [&](double at) {
        const double c2 = CosHourAngle(altitude, phi, SunDeclination(j + at / (2 * kPi)));
        return c2 >= -1 && c2 <= 1 ? std::acos(c2) : H;
    };
    const double hRise = refined(rise0);
    const double hSet = refined(set0);
    const double rise = WrapAngle(transit - hRise, 0, 2 * kPi, 2 * kPi);
    r.rise = rise * 12 / kPi;
    r.length = (hRise + hSet) * 12 / kPi;
    r.transit = r.rise + r.length / 2;
    r.set = r.rise + r.length;
}

double SunAltitude(double moment, double lat, double lon, double zone)
{
    const double j = DateTimeToJulianDay(moment) - zone / 24;
    CalcSun(j, 6);
    const double eps = MeanObliquity(j);
    ApplyAberration(6, 1);
    const PL& sun = BodyPositions[6][1];
    const double lambda = sun.delka * kRad, beta = sun.sirka * kRad, delta = sun.deklinace * kRad;
    // Right ascension from the cosine and sine of the equatorial direction
    // (both over cos delta) in one step, which holds at 0 and 180 degrees.
    const double alpha = std::atan2(-std::sin(beta) * std::sin(eps) + std::cos(beta) * std::sin(lambda) * std::cos(eps),
                                    std::cos(beta) * std::cos(lambda));
    const double H = LocalSiderealTime(j, lon) * kRad - alpha;
    const double phi = lat * kRad;
    const double x = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(H);
    double h = std::asin(Clamp1(x)) * kDeg;
    if (h > -50.0 / 60) h += (1 - h / 90) * 34 / 60;
    return h;
}

}  // namespace caelivo
