// The ephemeris against the library ephemeris (libswe with swe-standard-data,
// a numerical integration fitted to JPL DE431), at random moments drawn with a
// fixed seed in each span of years. The library is given our universal-time
// Julian day as TT and asked for geometric positions (true positions, no
// aberration, no light deflection) on the mean ecliptic and equinox of date
// without nutation; any fallback to its analytic model fails the test.
//
// Tolerances are the accuracy goals of each theory; the worst errors are
// printed for the record. Far from 2000 the accumulated precession of
// core/TimeScales, which every body shares, is itself off by minutes of arc;
// there the longitudes are compared in the theory's own precession: ours
// minus that precession against the library's on the J2000 equinox.
#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Moon.h"
#include "core/Sun.h"
#include "core/TimeScales.h"
#include "core/VenusPluto.h"
#include "core/Planets.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace caelivo;

namespace {

constexpr int kGeometric = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT;

// First days of years.
constexpr double kYear1 = 1721425.5, kYear1000 = 2086307.5, kYear1800 = 2378496.5, kYear1885 = 2409177.5,
                 kYear2030 = 2462137.5, kYear2100 = 2488069.5, kYear2200 = 2524593.5, kYear3000 = 2817152.5;

struct EphemerisLibrary {
    EphemerisLibrary() { swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR)); }
    ~EphemerisLibrary() { swe_close(); }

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

void CalcSunOnly(double jd, int slot) { CalcSun(jd, slot); }
void CalcSunThenMoon(double jd, int slot)
{
    CalcSun(jd, slot);
    CalcMoon(jd, slot);
}

struct Body {
    const char* name;
    int body, ipl;
    void (*calc)(double, int);
};

constexpr Body kSun{"Sun", 1, SE_SUN, CalcSunOnly}, kMoon{"Moon", 2, SE_MOON, CalcSunThenMoon},
    kMercury{"Mercury", 3, SE_MERCURY, CalcMercury}, kVenus{"Venus", 4, SE_VENUS, CalcVenus},
    kMars{"Mars", 5, SE_MARS, CalcMars}, kJupiter{"Jupiter", 6, SE_JUPITER, CalcJupiter},
    kSaturn{"Saturn", 7, SE_SATURN, CalcSaturn}, kUranus{"Uranus", 8, SE_URANUS, CalcUranus},
    kNeptune{"Neptune", 9, SE_NEPTUNE, CalcNeptune}, kPluto{"Pluto", 10, SE_PLUTO, CalcPluto};

// One body over one span of years: the worst error allowed in arcseconds for
// the longitude (of date, or in the theory's own precession) and the
// latitude of date.
struct BodyCase {
    Body body;
    const char* span;
    double from, to;
    int moments;
    bool ownPrecession;
    double lonTol, latTol;
};

const BodyCase kCases[] = {
    {kSun, "1800-2200", kYear1800, kYear2200, 20000, false, 25, 5},
    {kMoon, "1800-2200", kYear1800, kYear2200, 20000, false, 47, 60},
    {kMercury, "1800-2200", kYear1800, kYear2200, 20000, false, 35, 60},
    {kVenus, "1800-2200", kYear1800, kYear2200, 20000, false, 110, 150},
    {kMars, "1800-2200", kYear1800, kYear2200, 20000, false, 40, 30},
    {kJupiter, "1800-2200", kYear1800, kYear2200, 20000, false, 30, 30},
    {kSaturn, "1800-2200", kYear1800, kYear2200, 20000, false, 30, 30},
    {kUranus, "1800-2200", kYear1800, kYear2200, 20000, false, 30, 30},
    {kNeptune, "1800-2200", kYear1800, kYear2200, 20000, false, 30, 30},
    {kPluto, "1885-2030", kYear1885, kYear2030, 10000, false, 10, 10},
    {kPluto, "1800-2100", kYear1800, kYear2100, 10000, false, 15, 15},
    // The fitted planets over the other years, in the theory's own precession.
    {kMars, "1-1000", kYear1, kYear1000, 10000, true, 60, 30},
    {kMars, "1000-1800", kYear1000, kYear1800, 10000, true, 60, 30},
    {kMars, "2200-3000", kYear2200, kYear3000, 10000, true, 60, 30},
    {kJupiter, "1-1000", kYear1, kYear1000, 10000, true, 60, 30},
    {kJupiter, "1000-1800", kYear1000, kYear1800, 10000, true, 60, 30},
    {kJupiter, "2200-3000", kYear2200, kYear3000, 10000, true, 60, 30},
    {kSaturn, "1-1000", kYear1, kYear1000, 10000, true, 60, 30},
    {kSaturn, "1000-1800", kYear1000, kYear1800, 10000, true, 60, 30},
    {kSaturn, "2200-3000", kYear2200, kYear3000, 10000, true, 60, 30},
    {kUranus, "1-1000", kYear1, kYear1000, 10000, true, 60, 30},
    {kUranus, "1000-1800", kYear1000, kYear1800, 10000, true, 60, 30},
    {kUranus, "2200-3000", kYear2200, kYear3000, 10000, true, 60, 30},
    {kNeptune, "1-1000", kYear1, kYear1000, 10000, true, 60, 30},
    {kNeptune, "1000-1800", kYear1000, kYear1800, 10000, true, 60, 30},
    {kNeptune, "2200-3000", kYear2200, kYear3000, 10000, true, 60, 30},
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.body.name << " " << c.span; }

class AgainstLibrary : public ::testing::TestWithParam<BodyCase> {};

TEST_P(AgainstLibrary, PositionsSpeedsAndDistances)
{
    const BodyCase& c = GetParam();
    const Body& b = c.body;
    EphemerisLibrary lib;
    ResetCoreState();
    Worst lon, lat, dist, speed;
    int retrogradeMismatches = 0;
    const double meanMotion = MeanDailyMotion[b.body];
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> moment(c.from, c.to);
    // The random moments are taken in time order: the library then reads each
    // block of its ephemeris files once rather than at nearly every moment.
    std::vector<double> moments(size_t(c.moments));
    for (double& jd : moments) jd = moment(random);
    std::sort(moments.begin(), moments.end());
    for (const double jd : moments) {
        b.calc(jd, 0);
        const PL& p = BodyPositions[0][b.body];
        const auto ref = lib.calc(jd, b.ipl, SEFLG_SPEED);
        const double dLon = c.ownPrecession ? ArcsecDiff(p.delka - PrecessionSinceJ2000(jd) * 180 / kPi,
                                                         lib.calc(jd, b.ipl, SEFLG_J2000)[0])
                                            : ArcsecDiff(p.delka, ref[0]);
        const double dLat = (p.sirka - ref[1]) * 3600;
        lon.take(dLon, jd);
        lat.take(dLat, jd);
        ASSERT_LE(std::fabs(dLon), c.lonTol) << b.name << " longitude at JD " << jd;
        ASSERT_LE(std::fabs(dLat), c.latTol) << b.name << " latitude at JD " << jd;

        // The Moon's distance is in kilometres.
        const double refDist = b.body == 2 ? ref[2] * 149597870.7 : ref[2];
        const double distTol = b.body == 2 ? 100 : std::max(3e-4, 1e-4 * refDist);
        dist.take(p.Vzdalenost_Geo - refDist, jd);
        ASSERT_LE(std::fabs(p.Vzdalenost_Geo - refDist), distTol) << b.name << " distance at JD " << jd;

        const double daily = p.rychlost * meanMotion;
        speed.take((daily - ref[3]) / meanMotion, jd);
        ASSERT_LE(std::fabs(daily - ref[3]), 0.01 * meanMotion) << b.name << " daily motion at JD " << jd;
        if (std::fabs(ref[3]) > 0.01 * meanMotion && (p.retr != 0) != (ref[3] < 0)) ++retrogradeMismatches;
    }
    EXPECT_EQ(retrogradeMismatches, 0) << b.name;
    std::printf("%-8s %-9s worst longitude%s %7.2f\" (JD %.1f), latitude %7.2f\" (JD %.1f), distance %.3g, "
                "daily motion %.4f of the mean\n",
                b.name, c.span, c.ownPrecession ? " (own precession)" : "", lon.value, lon.jd, lat.value, lat.jd,
                dist.value, speed.value);
}

INSTANTIATE_TEST_SUITE_P(Bodies, AgainstLibrary, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = std::string(info.param.body.name) + "_" + info.param.span;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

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
    EphemerisLibrary lib;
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
