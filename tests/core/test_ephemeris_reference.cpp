// The ephemeris against the library ephemeris (libswe with swe-basic-data,
// a numerical integration fitted to JPL DE431), moments 3.9 days apart over
// 1800-2200. The library is given our universal-time Julian day as TT and
// asked for geometric positions (true positions, no aberration, no light
// deflection) on the mean equinox of date without nutation; any fallback
// to its analytic model fails the test.
//
// Tolerances are the accuracy each theory was chosen for; the worst errors
// are printed for the record.
#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Moon.h"
#include "core/Sun.h"
#include "core/VenusPluto.h"
#include "core/Planets.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace caelivo;

namespace {

constexpr double kFrom = 2378496.5;  // 1800-01-01
constexpr double kTo = 2524593.5;    // 2200-01-01
constexpr double kStep = 3.9;        // days; walks through the times of day
constexpr int kGeometric = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT;

struct Library {
    Library() { swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR)); }
    ~Library() { swe_close(); }

    // Longitude, latitude, distance and their speeds; fails on a fallback.
    std::array<double, 6> calc(double jd, int ipl, int flags)
    {
        std::array<double, 6> x{};
        char err[AS_MAXCH] = "";
        const int ret = swe_calc(jd, ipl, flags | kGeometric, x.data(), err);
        if (ret < 0 || (ret & SEFLG_MOSEPH) || !(ret & SEFLG_SWIEPH)) {
            ADD_FAILURE() << "library ephemeris fell back or failed at JD " << jd << ": " << err;
            x.fill(0);
        }
        return x;
    }

    // Latitude in the frame of the planet theory: the heliocentric J2000
    // vector plus the geocentric J2000 Sun with its z dropped.
    double frameLatitude(double jd, int ipl)
    {
        const auto p = calc(jd, ipl, SEFLG_HELCTR | SEFLG_J2000 | SEFLG_XYZ);
        const auto s = calc(jd, SE_SUN, SEFLG_J2000 | SEFLG_XYZ);
        const double x = p[0] + s[0], y = p[1] + s[1], z = p[2];
        return std::asin(z / std::sqrt(x * x + y * y + z * z)) * 180 / kPi;
    }
};

double ArcsecDiff(double ours, double theirs)
{
    return std::remainder(ours - theirs, 360.0) * 3600;
}

struct Worst {
    double value = 0, jd = 0;
    void take(double v, double at)
    {
        if (std::fabs(v) > std::fabs(value)) {
            value = v;
            jd = at;
        }
    }
};

struct BodyCase {
    const char* name;
    int body, ipl;
    void (*calc)(double, int);
    double lonTol, latTol;  // arcseconds
    bool frameLatitude;
    double from, to;
};

void CalcSunOnly(double jd, int slot) { CalcSun(jd, slot); }
void CalcSunThenMoon(double jd, int slot)
{
    CalcSun(jd, slot);
    CalcMoon(jd, slot);
}

const BodyCase kBodies[] = {
    {"Sun", 1, SE_SUN, CalcSunOnly, 30, 5, false, kFrom, kTo},
    {"Moon", 2, SE_MOON, CalcSunThenMoon, 60, 60, false, kFrom, kTo},
    {"Mercury", 3, SE_MERCURY, CalcMercury, 45, 60, true, kFrom, kTo},
    {"Venus", 4, SE_VENUS, CalcVenus, 150, 150, false, kFrom, kTo},
    {"Mars", 5, SE_MARS, CalcMars, 60, 60, true, kFrom, kTo},
    {"Jupiter", 6, SE_JUPITER, CalcJupiter, 60, 60, true, kFrom, kTo},
    {"Saturn", 7, SE_SATURN, CalcSaturn, 60, 60, true, kFrom, kTo},
    {"Uranus", 8, SE_URANUS, CalcUranus, 60, 60, true, kFrom, kTo},
    {"Neptune", 9, SE_NEPTUNE, CalcNeptune, 60, 60, true, kFrom, kTo},
    {"Pluto", 10, SE_PLUTO, CalcPluto, 15, 15, false, 2409177.5, 2462137.5},  // 1885-2030
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class AgainstLibrary : public ::testing::TestWithParam<BodyCase> {};

TEST_P(AgainstLibrary, PositionsSpeedsAndDistances)
{
    const BodyCase& c = GetParam();
    Library lib;
    ResetCoreState();
    Worst lon, lat, dist, speed;
    int retrogradeMismatches = 0;
    const double meanMotion = MeanDailyMotion[c.body];
    for (double jd = c.from; jd <= c.to; jd += kStep) {
        c.calc(jd, 0);
        const PL& p = BodyPositions[0][c.body];
        const auto ref = lib.calc(jd, c.ipl, SEFLG_SPEED);
        const double dLon = ArcsecDiff(p.delka, ref[0]);
        const double refLat = c.frameLatitude ? lib.frameLatitude(jd, c.ipl) : ref[1];
        const double dLat = (p.sirka - refLat) * 3600;
        lon.take(dLon, jd);
        lat.take(dLat, jd);
        ASSERT_LE(std::fabs(dLon), c.lonTol) << c.name << " longitude at JD " << jd;
        ASSERT_LE(std::fabs(dLat), c.latTol) << c.name << " latitude at JD " << jd;

        // The Moon's distance is in kilometres.
        const double refDist = c.body == 2 ? ref[2] * 149597870.7 : ref[2];
        const double distTol = c.body == 2 ? 100 : std::max(3e-4, 1e-4 * refDist);
        dist.take(p.Vzdalenost_Geo - refDist, jd);
        ASSERT_LE(std::fabs(p.Vzdalenost_Geo - refDist), distTol) << c.name << " distance at JD " << jd;

        const double daily = p.rychlost * meanMotion;
        speed.take((daily - ref[3]) / meanMotion, jd);
        ASSERT_LE(std::fabs(daily - ref[3]), 0.01 * meanMotion) << c.name << " daily motion at JD " << jd;
        if (std::fabs(ref[3]) > 0.01 * meanMotion && (p.retr != 0) != (ref[3] < 0)) ++retrogradeMismatches;
    }
    EXPECT_EQ(retrogradeMismatches, 0) << c.name;
    std::printf("%-8s worst longitude %7.2f\" (JD %.1f), latitude %7.2f\" (JD %.1f), distance %.3g, "
                "daily motion %.4f of the mean\n",
                c.name, lon.value, lon.jd, lat.value, lat.jd, dist.value, speed.value);
}

INSTANTIATE_TEST_SUITE_P(Bodies, AgainstLibrary, ::testing::ValuesIn(kBodies),
                         [](const auto& info) { return std::string(info.param.name); });

struct MomentCase {
    const char* what;
    int body, ipl;
    void (*calc)(double, int);
    double jd, lonTol;
};

// Single moments: J2000 for the fitted planets, and the moments where the
// faults mended in the theories showed most (Pluto with the J2000 Sun
// 122" off in 1900, Neptune's perihelion flipped with a negative h in
// January 2138).
TEST(AgainstLibraryAt, SingleMoments)
{
    const MomentCase cases[] = {
        {"Jupiter J2000", 6, SE_JUPITER, CalcJupiter, 2451545.0, 10},
        {"Saturn J2000", 7, SE_SATURN, CalcSaturn, 2451545.0, 10},
        {"Uranus J2000", 8, SE_URANUS, CalcUranus, 2451545.0, 10},
        {"Neptune J2000", 9, SE_NEPTUNE, CalcNeptune, 2451545.0, 10},
        {"Pluto 1900-01-01", 10, SE_PLUTO, CalcPluto, 2415020.5, 15},
        {"Pluto 1900-07-01", 10, SE_PLUTO, CalcPluto, 2415201.5, 15},
        {"Neptune 2138-01-01", 9, SE_NEPTUNE, CalcNeptune, 2502523.5, 60},
        {"Neptune 2138-01-20", 9, SE_NEPTUNE, CalcNeptune, 2502542.5, 60},
    };
    Library lib;
    for (const MomentCase& c : cases) {
        ResetCoreState();
        c.calc(c.jd, 0);
        const auto ref = lib.calc(c.jd, c.ipl, 0);
        const double d = ArcsecDiff(BodyPositions[0][c.body].delka, ref[0]);
        EXPECT_LE(std::fabs(d), c.lonTol) << c.what;
        std::printf("%-20s longitude %.4f, library %.4f, difference %.1f\"\n", c.what, BodyPositions[0][c.body].delka,
                    ref[0], d);
    }
}

}  // namespace
