// The ephemeris on its own: angle and time routines, the Sun, the Moon,
// Venus, Pluto and the planets, their speeds and their guards.
//
// Reference values at JD 2451545.0 and the edge cases are the worked values
// that come with each theory (printed digits; tolerance half a unit of the
// last digit); the corrected solstice moment is checked against the library
// ephemeris (tests/core/test_ephemeris_reference.cpp covers 1800-2200).
#include "core/Aberration.h"
#include "core/AngleCombinations.h"
#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Kepler.h"
#include "core/Moon.h"
#include "core/BodySpeed.h"
#include "core/PlanetTerms.h"
#include "core/PlanetTermsData.h"
#include "core/PlutoCorrectionData.h"
#include "core/SinCos.h"
#include "core/Planets.h"
#include "core/Sun.h"
#include "core/TimeScales.h"
#include "core/VenusPluto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

using namespace caelivo;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Half a unit of the last printed digit.
double HalfUnit(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

class Ephemeris : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreState(); }
};

// ---- Angles and time scales ----

TEST(Angles, WrapAngleKeepsClosedBoundsAndStepsByPeriods)
{
    struct Case {
        double value, low, high, period, expected;
    };
    const Case cases[] = {
        {360, 0, 360, 360, 360},
        {-720, 0, 360, 360, 0},
        {725, 0, 360, 360, 5},
        {0, 0, 360, 360, 0},
        {-0.0, 0, 360, 360, 0},
        {-1.5, 0, 360, 360, 358.5},
        {2 * kPi, 0, 2 * kPi, 2 * kPi, 2 * kPi},
        {3.5, 0, kPi, kPi, 3.5 - kPi},
        {1e6 + 0.25, 0, 360, 360, std::fmod(1e6 + 0.25, 360)},
        {-50000.0, 0, 2 * kPi, 2 * kPi, std::fmod(-50000.0, 2 * kPi) + 2 * kPi},
    };
    for (const Case& c : cases) {
        const double r = WrapAngle(c.value, c.low, c.high, c.period);
        EXPECT_NEAR(r, c.expected, 1e-9) << c.value;
        EXPECT_FALSE(std::signbit(r)) << c.value << " gives -0";
        EXPECT_GE(r, c.low);
        EXPECT_LE(r, c.high);
    }
}

TEST(Angles, WrapAngleOfNonFiniteValuesIsNaNAtOnce)
{
    for (double v : {kInf, -kInf, kNaN}) EXPECT_TRUE(std::isnan(WrapAngle(v, 0, 360, 360))) << v;
    EXPECT_TRUE(std::isnan(WrapAngle(10, 0, 360, 0)));
    EXPECT_TRUE(std::isnan(WrapAngle(10, 0, 360, kInf)));
}

TEST(Angles, InArcTakesTheShorterArcWithBothEnds)
{
    struct Case {
        double a, b, c;
        bool expected;
    };
    const Case cases[] = {
        {350, 10, 0, true},   {10, 350, 5, true},   {10, 350, 180, false}, {0, 180, 90, false},
        {0, 180, 270, true},  {0, 180, 0, true},    {0, 180, 180, true},   {20, 20, 20, true},
        {20, 20, 21, false},  {-1, 10, 5, false},   {10, -1, 5, false},    {0, 10, -1, false},
        {350, 10, -1.5, true}, {300, 350, -1.5, false}, {370, 380, 15, true}, {10, 30, 360, false},
    };
    for (const Case& c : cases) EXPECT_EQ(InArc(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
}

TEST(Angles, DmsToRadAddsSignedParts)
{
    EXPECT_DOUBLE_EQ(DmsToRad(180, 0, 0), kPi);
    EXPECT_DOUBLE_EQ(DmsToRad(0, 0, 648000), kPi);
    EXPECT_DOUBLE_EQ(DmsToRad(23, 26, 21.448), 23.43929111111111 * kPi / 180);
    EXPECT_NEAR(DmsToRad(1, -30, 0), 0.5 * kPi / 180, 1e-15);
}

TEST(TimeScales, ObliquityAndPrecession)
{
    EXPECT_DOUBLE_EQ(MeanObliquity(2451545.0), 23.43929111111111 * kPi / 180);
    EXPECT_EQ(PrecessionSinceJ2000(2451544.5), 0.0);
    // One 365-day year after 2000-01-01 0 h: the rate of that moment.
    const double jd = 2451544.5 + 365;
    const double T = (jd - 2451545) / 36525;
    EXPECT_DOUBLE_EQ(PrecessionSinceJ2000(jd), 0.0002438175029226924 + 1.077255999425389e-7 * T);
    EXPECT_LT(PrecessionSinceJ2000(2415020.5), 0);
    // About 50.29" a year.
    EXPECT_NEAR(PrecessionSinceJ2000(jd) * 206264.806, 50.29, 0.01);
}

TEST(TimeScales, JulianToGregorianDate)
{
    struct Case {
        int y, m, d, gy, gm, gd;
    };
    const Case cases[] = {
        {1850, 1, 15, 1850, 1, 27}, {1850, 5, 15, 1850, 5, 27}, {1700, 2, 28, 1700, 3, 10},
        {1700, 3, 1, 1700, 3, 12},  {1582, 10, 5, 1582, 10, 15}, {2000, 3, 1, 2000, 3, 14},
        {1900, 3, 1, 1900, 3, 14},  {1900, 2, 28, 1900, 3, 12},
    };
    for (const Case& c : cases) {
        const double date = EncodeDateTime({c.y, c.m, c.d});
        EXPECT_EQ(JulianToGregorianDate(date), EncodeDateTime({c.gy, c.gm, c.gd})) << c.y << "-" << c.m << "-" << c.d;
    }
    // January of year 1 falls into year 0 (two days back): given back for
    // the caller to refuse.
    const double jan1 = EncodeDateTime({1, 1, 1});
    EXPECT_EQ(JulianToGregorianDate(jan1), jan1 - 2);
}

TEST_F(Ephemeris, AberrationOfTheSunAndWrapAcrossZero)
{
    ResetCoreState();
    PL& sun = BodyPositions[0][1];
    sun.delka = 100;
    sun.Vzdalenost_Geo = 1;
    ApplyAberration(0, 1);
    EXPECT_NEAR((100 - sun.delka) * 3600, 36.49, 1e-9);
    sun.delka = 0.005;
    ApplyAberration(0, 1);
    EXPECT_NEAR(sun.delka, 360 + 0.005 - 36.49 / 3600, 1e-12);
    // A distance of exactly 0 divides by nothing.
    PL& mars = BodyPositions[3][5];
    mars.delka = 10;
    mars.Vzdalenost_Geo = 0;
    ApplyAberration(3, 5);
    EXPECT_EQ(mars.delka, 10);
    mars.Vzdalenost_Geo = 2;
    ApplyAberration(3, 5);
    EXPECT_NEAR((10 - mars.delka) * 3600, 20.49 / 2, 1e-9);
}

// ---- Inline trigonometry ----

// |value - reference| in units in the last place of the reference as a
// double; the references are the long double library functions.
double UlpError(double value, long double reference)
{
    const double r = static_cast<double>(reference);
    const double ulp = std::nextafter(std::fabs(r), kInf) - std::fabs(r);
    return static_cast<double>(std::fabs(value - reference) / ulp);
}

TEST(SinCos, WithinOneUnitInTheLastPlace)
{
    // Each band of the function: the short series below 2^-10, the kernel up
    // to pi/4, the reduction by multiples of pi/2 up to 2^20 (the Moon's
    // arguments reach 2e5 rad in year 1), the library beyond; random angles
    // and the bands' edges. The long double functions of the C library are
    // good to a thousandth of a unit of a double here.
    struct Band {
        double from, to;
    };
    const Band bands[] = {{0, 0x1p-10}, {0x1p-10, 0.1},    {0.1, kPi / 4}, {kPi / 4, 10},
                          {10, 1e4},    {1e4, 0x1p20},     {0x1p20, 1e7}};
    std::mt19937_64 random(11);
    for (const Band& b : bands) {
        std::uniform_real_distribution<double> pick(b.from, b.to);
        std::vector<double> xs = {b.from, std::nextafter(b.to, 0.0)};
        for (int n = 0; n < 20000; ++n) xs.push_back(pick(random));
        double worst = 0;
        for (double x : xs)
            for (double signedX : {x, -x}) {
                const CosSin v = CosSinOf(signedX);
                worst = std::max({worst, UlpError(v.c, std::cos(static_cast<long double>(signedX))),
                                  UlpError(v.s, std::sin(static_cast<long double>(signedX)))});
            }
        EXPECT_LE(worst, 1.0) << "angles from " << b.from << " to " << b.to;
    }
    for (double x : {kNaN, kInf, -kInf}) {
        EXPECT_TRUE(std::isnan(CosSinOf(x).c)) << x;
        EXPECT_TRUE(std::isnan(CosSinOf(x).s)) << x;
    }
}

TEST(SinCos, ArcSineAndAngleBetweenDirections)
{
    // The series below 2^-3 and the library above.
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> small(-0x1p-2, 0x1p-2);
    double worst = 0;
    for (int n = 0; n < 20000; ++n) {
        const double x = small(random);
        worst = std::max(worst, UlpError(ArcSineOf(x), std::asin(static_cast<long double>(x))));
    }
    EXPECT_LE(worst, 1.0);

    // Directions a small angle apart (the series) and far apart (the arc
    // tangent), at any length, against the same cross and dot products
    // taken in long double.
    std::uniform_real_distribution<double> direction(-kPi, kPi), length(0.01, 50);
    for (double apart : {1e-9, 1e-6, 3e-4, 0.0035, 0.1, 2.0, 3.1}) {
        for (int n = 0; n < 200; ++n) {
            const double a = direction(random), r1 = length(random), r2 = length(random);
            const double x1 = r1 * std::cos(a), y1 = r1 * std::sin(a);
            const double x2 = r2 * std::cos(a + apart), y2 = r2 * std::sin(a + apart);
            const long double cross = static_cast<long double>(x1) * y2 - static_cast<long double>(y1) * x2;
            const long double dot = static_cast<long double>(x1) * x2 + static_cast<long double>(y1) * y2;
            const double reference = static_cast<double>(std::atan2(cross, dot));
            EXPECT_NEAR(AngleBetween(x1, y1, x2, y2), reference, 1e-15 + 2e-16 * std::fabs(reference)) << apart;
            EXPECT_NEAR(AngleBetween(x1, y1, x2, y2), apart, 1e-12) << apart;
        }
    }
    EXPECT_EQ(AngleBetween(1, 0, -1, 0), kPi);
}

// Whether two doubles are the same value, signs of zero included, or both NaN.
bool SameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

TEST(SinCos, ArcTangent2OverTheWholeDomain)
{
    // Random directions in every quadrant at lengths from the subnormals to
    // the overflow edge: coordinates of like size (the three reductions of
    // the ratio and their edges at 7/16 and 11/16) and of any sizes (tiny and
    // huge ratios, the library's ranges).
    std::mt19937_64 random(13);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> exponent(-1074, 1023), near(-4, 4);
    struct Band {
        const char* name;
        bool likeSize;
    };
    for (const Band band : {Band{"like sizes", true}, Band{"any sizes", false}}) {
        double worst = 0;
        for (int n = 0; n < 300000; ++n) {
            const int e = exponent(random);
            const double y = std::ldexp(unit(random), e);
            const double x = std::ldexp(unit(random), band.likeSize ? e + near(random) : exponent(random));
            worst = std::max(worst, UlpError(ArcTangent2(y, x), std::atan2(static_cast<long double>(y), x)));
        }
        EXPECT_LE(worst, 1.0) << band.name;
    }
    // The reductions' edges exactly.
    for (double t : {0x1p-30, 0.4375, 0.6875, 1.0})
        for (double u : {std::nextafter(t, 0.0), t, std::nextafter(t, 2.0)})
            for (double sx : {1.0, -1.0})
                for (double sy : {1.0, -1.0})
                    EXPECT_LE(UlpError(ArcTangent2(sy * u, sx), std::atan2(static_cast<long double>(sy * u), sx)),
                              1.0)
                        << u;
    // Zeros, infinities and NaN give the library's values and signs.
    const double specials[] = {0.0, -0.0, 1.0, -1.0, 0x1p-1074, -0x1p-1074, 0x1p1023, -0x1p1023,
                               kInf, -kInf, kNaN};
    for (double y : specials)
        for (double x : specials)
            EXPECT_TRUE(SameDouble(ArcTangent2(y, x), std::atan2(y, x))) << "y " << y << " x " << x;
}

TEST(SinCos, ArcSineOverTheWholeDomain)
{
    // The series below 2^-3, the rational fit up to 1/2, the half-angle
    // form with the split root up to 0.975 and the plain one up to 1 (also a
    // hair below 1, where 1 - x loses most digits); then the edges and what
    // lies beyond.
    struct Band {
        double from, to;
        bool nearOne;
    };
    const Band bands[] = {{0, 0x1p-3, false}, {0x1p-3, 0.5, false}, {0.5, 0.975, false}, {0.975, 1, false},
                          {1 - 1e-6, 1, true}};
    std::mt19937_64 random(14);
    for (const Band& b : bands) {
        std::uniform_real_distribution<double> pick(b.from, b.to);
        std::vector<double> xs = {b.from, std::nextafter(b.from, 2.0), std::nextafter(b.to, 0.0)};
        for (int n = 0; n < 100000; ++n) xs.push_back(pick(random));
        if (b.nearOne)
            for (int k = 1; k <= 40; ++k) xs.push_back(1 - k * 0x1p-53);
        double worst = 0;
        for (double x : xs)
            for (double signedX : {x, -x})
                worst = std::max(worst, UlpError(ArcSineOf(signedX), std::asin(static_cast<long double>(signedX))));
        EXPECT_LE(worst, 1.0) << "from " << b.from << " to " << b.to;
    }
    for (double x : {0.0, -0.0, 1.0, -1.0, std::nextafter(1.0, 2.0), -2.0, kInf, -kInf, kNaN})
        EXPECT_TRUE(SameDouble(ArcSineOf(x), std::asin(x))) << x;
}

// A table with what the plan must handle: repeated prefixes, negative and
// large multiples, a prefix that is no combination itself, single bases.
constexpr std::array<AngleMultipliers, 8> kFixtureCombinations = {{
    {1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 2, 0, 0, 0, 0, 0},
    {1, -2, 0, 0, 0, 0, 0, 0},
    {1, -2, 3, 0, 0, 0, 0, 0},
    {0, 0, 0, 19, -16, 0, 0, 0},
    {0, -1, 0, 0, 0, 0, 0, 0},
    {2, 0, 0, 0, 0, 0, 0, 7},
    {4, 0, -8, 0, 3, 0, 0, 0},
}};
constexpr auto kFixturePlan = MakeCombinationPlan(kFixtureCombinations);

TEST(AngleCombinations, PlanGivesTheCosinesAndSinesOfItsCombinations)
{
    for (const double scale : {0.3, 7.0, 5000.0}) {
        double angle[kMaxCombinationBases];
        CosSin base[kMaxCombinationBases];
        for (int j = 0; j < kMaxCombinationBases; ++j) {
            angle[j] = scale * (0.37 + 0.61 * j);
            base[j] = {std::cos(angle[j]), std::sin(angle[j])};
        }
        CosSin entry[kCombinationEntries<kFixturePlan>];
        EvaluateCombinations<kFixturePlan>(base, entry);
        for (std::size_t n = 0; n < kFixtureCombinations.size(); ++n) {
            long double phi = 0;
            for (int j = 0; j < kMaxCombinationBases; ++j) phi += kFixtureCombinations[n][j] * static_cast<long double>(angle[j]);
            // Each product adds about a unit of rounding; the longest chain
            // here (19 and 16 times a base) has a few dozen.
            EXPECT_NEAR(entry[n].c, static_cast<double>(std::cos(phi)), 1e-14) << n << " at scale " << scale;
            EXPECT_NEAR(entry[n].s, static_cast<double>(std::sin(phi)), 1e-14) << n << " at scale " << scale;
        }
    }
}

TEST(Kepler, SolverMatchesTheFixedPoint)
{
    for (double e : {0.0, 0.0167, 0.093, 0.2056, 0.25, 0.29, 0.31, 0.6})
        for (double M : {-50000.3, -3.0, 0.0, 0.5, 3.14159, 6.2, 12345.678}) {
            const double E = SolveKepler(M, e);
            EXPECT_GE(E, 0);
            EXPECT_LT(E, 2 * kPi);
            // The plain fixed-point iteration, as far as M's own last bits allow.
            double F = M;
            for (int n = 0; n < 1000; ++n) F = M + e * std::sin(F);
            const double tolerance = 1e-12 + 4 * std::fabs(M) * std::numeric_limits<double>::epsilon();
            EXPECT_NEAR(std::remainder(E - F, 2 * kPi), 0, tolerance) << M << " " << e;
        }
}

TEST(Kepler, ASolveStartedFromTheMinuteBeforeFindsTheSameSolution)
{
    // The speed evaluations start from the previous minute's solution moved
    // on at the rate e cos E / (1 - e cos E); the result is the same root.
    for (double e : {0.0167, 0.2056})
        for (double M : {-2.0, 0.3, 1.5707963267948966, 3.0}) {
            const CosSin m1{std::cos(M), std::sin(M)};
            const KeplerStep first = SolveKeplerNear(m1, e, KeplerFirstGuess(m1, e));
            const double dM = 5e-5;  // Mercury's mean motion in one minute
            const CosSin m2{std::cos(M + dM), std::sin(M + dM)};
            const double rate = e * first.E.c / (1 - e * first.E.c);
            const KeplerStep near = SolveKeplerNear(m2, e, first.delta + rate * dM);
            const KeplerStep fresh = SolveKeplerNear(m2, e, KeplerFirstGuess(m2, e));
            EXPECT_NEAR(near.delta, fresh.delta, 1e-15) << e << " " << M;
            EXPECT_NEAR(near.E.c, std::cos(M + dM + near.delta), 1e-15);
            EXPECT_NEAR(near.E.s, std::sin(M + dM + near.delta), 1e-15);
        }
}

// ---- Bad input ----

TEST_F(Ephemeris, MomentsNoTheoryCoversStopBeforeAnythingIsWritten)
{
    using Calc = void (*)(double, int);
    const Calc routines[] = {CalcSun,    CalcMoon,   CalcMercury, CalcVenus,   CalcMars,
                             CalcJupiter, CalcSaturn, CalcUranus, CalcNeptune, CalcPluto};
    for (Calc calc : routines)
        for (double jd : {kNaN, kInf, -kInf, kJ2000 + 2.0e6 + 1, kJ2000 - 2.0e6 - 1}) {
            EXPECT_THROW(calc(jd, 0), std::domain_error);
            for (int body = 1; body <= 10; ++body) EXPECT_EQ(BodyPositions[0][body].delka, 0);
        }
    try {
        CalcSun(kNaN, 0);
    } catch (const std::domain_error& e) {
        EXPECT_NE(std::strstr(e.what(), "1 to 3000"), nullptr) << e.what();
    }
}

// ---- Sun ----

TEST_F(Ephemeris, SunAtJ2000)
{
    CalcSun(2451545.0, 0);
    const PL& s = BodyPositions[0][1];
    EXPECT_NEAR(s.delka, 280.3797, HalfUnit(4));
    EXPECT_NEAR(s.Vzdalenost_Geo, 0.983306, HalfUnit(6));
    EXPECT_NEAR(s.deklinace, -23.0334, HalfUnit(4));
    EXPECT_NEAR(s.excentricita, 0.016712, HalfUnit(6));
    EXPECT_NEAR(s.delka_perihelia, 102.9173, HalfUnit(4));
    EXPECT_EQ(s.sklon_drahy, 0);
    EXPECT_NEAR(s.rychlost, 1.0365, HalfUnit(4));
    EXPECT_EQ(s.retr, 0);
    EXPECT_EQ(s.sirka, 0);
    EXPECT_EQ(s.sirka_helio, 0);
    EXPECT_EQ(s.Vzdalenost_helio, 0);
    EXPECT_NEAR(s.delka_helio, 8.03, 0.01);
    EXPECT_DOUBLE_EQ(s.delka_helio, s.delka * kPi / 180 + kPi);
    EXPECT_EQ(SunLongitude, s.delka);
    EXPECT_EQ(SunVector.Z, 0);
    const double P = PrecessionSinceJ2000(2451545.0);
    EXPECT_NEAR(SunVector.X, s.Vzdalenost_Geo * std::cos(s.delka * kPi / 180 - P), 1e-15);
    EXPECT_NEAR(SunVector.Y, s.Vzdalenost_Geo * std::sin(s.delka * kPi / 180 - P), 1e-15);
}

TEST_F(Ephemeris, SunAtTheEquinoxAndSolsticeOf2000)
{
    struct Case {
        double jd, delka, deklinace, rychlost;
        int decimals;
    };
    // 2000-03-20 07:12 UT; 2000-06-20 12:00 UT (the solstice figures belong
    // to this day: the library ephemeris gives 89.463 and +23.438 there);
    // 2000-06-21 12:00 UT.
    const Case cases[] = {
        {2451623.8, 359.993, kNaN, 1.0103, 3},
        {2451716.0, 89.463, 23.438, kNaN, 3},
        {2451717.0, 90.417, kNaN, kNaN, 3},
    };
    for (const Case& c : cases) {
        CalcSun(c.jd, 2);
        const PL& s = BodyPositions[2][1];
        EXPECT_NEAR(s.delka, c.delka, HalfUnit(c.decimals)) << c.jd;
        if (!std::isnan(c.deklinace)) {
            EXPECT_NEAR(s.deklinace, c.deklinace, HalfUnit(c.decimals)) << c.jd;
        }
        if (!std::isnan(c.rychlost)) {
            EXPECT_NEAR(s.rychlost, c.rychlost, HalfUnit(4)) << c.jd;
        }
        EXPECT_GT(s.delka_helio, kPi);
        EXPECT_LE(s.delka_helio, 3 * kPi);
    }
}

// The Sun's longitude passes 0 within the minute after this moment.
double MomentBeforeSunCrossesZero()
{
    double lo = 2451623.5, hi = 2451624.5;  // 2000-03-20/21
    for (int n = 0; n < 60; ++n) {
        const double mid = (lo + hi) / 2;
        CalcSun(mid, 5);
        if (BodyPositions[5][1].delka > 180)
            lo = mid;
        else
            hi = mid;
    }
    return lo - 0.5 * kOneMinute;
}

TEST_F(Ephemeris, SunSpeedAcrossZeroStaysNearOne)
{
    const double jd = MomentBeforeSunCrossesZero();
    CalcSun(jd, 0);
    EXPECT_GT(BodyPositions[0][1].delka, 359.99);
    EXPECT_NEAR(BodyPositions[0][1].rychlost, 1.01, 0.01);
}

bool SameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// Every field of a PL record, doubles bit for bit (padding aside).
bool SameRecord(const PL& x, const PL& y)
{
    return SameBits(x.delka, y.delka) && SameBits(x.delka_helio, y.delka_helio) &&
           SameBits(x.Vzdalenost_Geo, y.Vzdalenost_Geo) && SameBits(x.sirka, y.sirka) &&
           SameBits(x.sirka_helio, y.sirka_helio) && SameBits(x.deklinace, y.deklinace) &&
           SameBits(x.rychlost, y.rychlost) && x.retr == y.retr && x.Dum == y.Dum && x.DumNat == y.DumNat &&
           x.znameni == y.znameni && SameBits(x.excentricita, y.excentricita) &&
           SameBits(x.delka_perihelia, y.delka_perihelia) && SameBits(x.sklon_drahy, y.sklon_drahy) &&
           SameBits(x.delka_uzlu, y.delka_uzlu) && SameBits(x.Vzdalenost_helio, y.Vzdalenost_helio) &&
           x.Faze == y.Faze && SameBits(x.FazeStupne, y.FazeStupne) && SameBits(x.Stari, y.Stari) &&
           x.Vladce == y.Vladce && x.Sila == y.Sila && x.Body == y.Body;
}

bool SamePoint(const PointRecord& x, const PointRecord& y)
{
    return SameBits(x.delka, y.delka) && x.Dum == y.Dum && x.DumNat == y.DumNat && x.znameni == y.znameni;
}

TEST_F(Ephemeris, ColdSunCacheGivesTheRecordsOfAWarmOne)
{
    const double jds[] = {2451545.0, 2300000.123, 2800000.9, 1721425.5, 2451545.0 + kOneMinute};
    PL warm[std::size(jds)];
    double warmX[std::size(jds)], warmY[std::size(jds)];
    for (std::size_t n = 0; n < std::size(jds); ++n) {
        CalcSun(jds[n], 0);
        CalcSun(jds[n], 0);  // now every moment it needs is cached
        warm[n] = BodyPositions[0][1];
        warmX[n] = SunVector.X;
        warmY[n] = SunVector.Y;
    }
    for (std::size_t n = 0; n < std::size(jds); ++n) {
        // Evaluations of unrelated moments push the cache's entries out.
        for (int k = 0; k < 8; ++k) EvaluateSun(2000000.0 + k);
        ResetCoreState();
        CalcSun(jds[n], 0);
        EXPECT_TRUE(SameRecord(BodyPositions[0][1], warm[n])) << jds[n];
        EXPECT_EQ(SunVector.X, warmX[n]);
        EXPECT_EQ(SunVector.Y, warmY[n]);
    }
}

// ---- Moon ----

TEST(MoonPhase, CodesWithStrictBoundsAndAge)
{
    struct Case {
        double moon, sun;
        int code;
        double elongation;
    };
    const Case cases[] = {
        {180, 0, 3, 180},       // opposite: waning, full
        {10, 190, 3, 180},
        {5, 0, 1, 5},           // e = 5 is not new
        {4.999, 0, 4, 4.999},
        {0, 5, 1, 355},         // d = 355: waning by d, but e = 5 is not new... code 2
        {85, 0, 1, 85},         // bounds of the quarters are strict
        {95, 0, 1, 95},
        {90, 0, 5, 90},
        {270, 0, 6, 270},
        {175, 0, 1, 175},       // 175 is not full
        {175.001, 0, 3, 175.001},
        {0, 0, 4, 0},
        {100, 350, 1, 110},     // across 0: the Sun ahead by longitude
    };
    for (const Case& c : cases) {
        const MoonPhaseResult r = MoonPhase(c.moon, c.sun);
        const int expected = (c.moon == 0 && c.sun == 5) ? 2 : c.code;
        EXPECT_EQ(r.code, expected) << c.moon << " " << c.sun;
        EXPECT_NEAR(r.elongation, c.elongation, 1e-9) << c.moon << " " << c.sun;
        EXPECT_GE(r.elongation, 0);
        EXPECT_LT(r.elongation, 360);
    }
    // Age from e cut to whole arcminutes: 10 deg 30.9' waxing counts 10 deg 30'.
    EXPECT_DOUBLE_EQ(MoonPhase(10 + 30.9 / 60, 0).age, (10 + 30.0 / 60) * 29.50305 / 360);
    // Waning: 360 - e'.
    EXPECT_DOUBLE_EQ(MoonPhase(0, 10 + 30.9 / 60).age, (360 - (10 + 30.0 / 60)) * 29.50305 / 360);
    EXPECT_DOUBLE_EQ(MoonPhase(180, 0).age, 180 * 29.50305 / 360);
}

TEST_F(Ephemeris, MoonAtJ2000AndItsPoints)
{
    CalcSun(2451545.0, 0);
    CalcMoon(2451545.0, 0);
    const PL& m = BodyPositions[0][2];
    // Geometric Moon of date at JD 2451545.0 taken as TT (library ephemeris):
    // 223.3238 deg, latitude 5.1708 deg, 402448 km; the series is good to
    // about a minute of arc and 100 km.
    EXPECT_NEAR(m.delka, 223.3238, 0.02);
    EXPECT_NEAR(m.sirka, 5.1708, 0.02);
    EXPECT_NEAR(m.Vzdalenost_Geo, 402448, 300);
    EXPECT_NEAR(m.rychlost, 0.93, 0.03);
    EXPECT_EQ(m.retr, 0);
    const MoonPhaseResult phase = MoonPhase(m.delka, SunLongitude);
    EXPECT_EQ(m.Faze, phase.code);
    EXPECT_EQ(m.FazeStupne, phase.elongation);
    EXPECT_EQ(m.Stari, phase.age);
    // Mean node 125.0446 deg and mean perigee 83.3532 deg at J2000 (the
    // polynomials' constant terms).
    EXPECT_NEAR(PointPositions[0][11].delka, 125.04456, 1e-4);
    EXPECT_NEAR(PointPositions[0][12].delka, 305.04456, 1e-4);
    EXPECT_NEAR(PointPositions[0][17].delka, 263.35324, 1e-4);
}

TEST_F(Ephemeris, MoonSpeedAcrossZero)
{
    // Find a minute in which the Moon passes 0 (January 2000 has one).
    double lo = 2451545.0, hi = lo;
    CalcSun(lo, 5);
    CalcMoon(lo, 5);
    const double start = BodyPositions[5][2].delka;
    for (double t = lo; t < lo + 28; t += 0.25) {
        CalcMoon(t, 5);
        if (BodyPositions[5][2].delka < start && BodyPositions[5][2].delka < 90) {
            hi = t;
            break;
        }
        lo = t;
    }
    ASSERT_GT(hi, lo);
    for (int n = 0; n < 60; ++n) {
        const double mid = (lo + hi) / 2;
        CalcMoon(mid, 5);
        if (BodyPositions[5][2].delka > 180)
            lo = mid;
        else
            hi = mid;
    }
    CalcMoon(lo - 0.5 * kOneMinute, 0);
    EXPECT_GT(BodyPositions[0][2].delka, 359.9);
    EXPECT_GT(BodyPositions[0][2].rychlost, 0.7);
    EXPECT_LT(BodyPositions[0][2].rychlost, 1.3);
}

// ---- Venus and Pluto ----

TEST_F(Ephemeris, VenusAndPlutoAtJ2000)
{
    CalcVenus(2451545.0, 0);
    const PL& v = BodyPositions[0][4];
    EXPECT_NEAR(v.delka, 241.5793, HalfUnit(4));
    EXPECT_NEAR(v.sirka, 2.0660, HalfUnit(4));
    EXPECT_NEAR(v.deklinace, -18.4533, HalfUnit(4));
    EXPECT_NEAR(v.Vzdalenost_Geo, 1.13769, HalfUnit(5));
    EXPECT_NEAR(v.Vzdalenost_helio, 0.72023, HalfUnit(5));
    EXPECT_NEAR(v.rychlost, 1.229, HalfUnit(3));
    EXPECT_EQ(v.retr, 0);
    EXPECT_DOUBLE_EQ(v.sirka_helio, v.sirka * kPi / 180);

    // The series alone gives the published heliocentric values; its fitted
    // correction moves Pluto by under 0.001 degree at J2000.
    const PlutoHeliocentric series = PlutoSeriesAt(2451545.0);
    EXPECT_NEAR(series.L * 180 / kPi, 250.5452, HalfUnit(4));
    EXPECT_NEAR(series.B * 180 / kPi, 11.1615, HalfUnit(4));
    EXPECT_NEAR(series.R, 30.22363, HalfUnit(5));
    CalcPluto(2451545.0, 0);
    const PL& p = BodyPositions[0][10];
    EXPECT_NEAR(p.delka, 251.4639, 0.001);
    EXPECT_NEAR(p.sirka, 10.8555, 0.001);
    EXPECT_NEAR(p.deklinace, -11.3967, 0.001);
    EXPECT_NEAR(p.Vzdalenost_Geo, 31.0648, 0.001);
    EXPECT_NEAR(p.Vzdalenost_helio, 30.2236, 0.001);
    EXPECT_NEAR(p.rychlost, 4.21, HalfUnit(2));
    EXPECT_NEAR(p.delka_helio * 180 / kPi, 250.5452, 0.001);
    EXPECT_NEAR(p.sirka_helio * 180 / kPi, 11.1615, 0.001);
}

// Pluto's correction is fitted over 1800-2100; beyond, it runs on from its
// end value with the end's rate and levels off. At each end there is neither
// a step in the position nor in the speed, and far beyond it stays bounded.
TEST_F(Ephemeris, PlutoCorrectionJoinsAtTheEndsOfItsYears)
{
    for (double end : {kPlutoCorrectionFrom, kPlutoCorrectionTo}) {
        const double out = end == kPlutoCorrectionFrom ? -1 : 1;  // the way out of the span
        const PlutoHeliocentric at = PlutoCorrectionAt(end);
        const double h = 0.01;  // days
        const double rateIn = (at.L - PlutoCorrectionAt(end - out * h).L) / h;
        const double rateOut = (PlutoCorrectionAt(end + out * h).L - at.L) / h;
        EXPECT_NEAR(rateOut, rateIn, 1e-4 + 1e-3 * std::fabs(rateIn)) << end;
        // Far out the correction has moved by at most five years at the end's rate.
        const PlutoHeliocentric far = PlutoCorrectionAt(end + out * 200000);
        EXPECT_LE(std::fabs(far.L - at.L), std::fabs(rateIn) * 5 * 365.25 * 1.001) << end;
        EXPECT_NEAR(PlutoCorrectionAt(end + out * 400000).L, far.L, 1e-9) << end;

        // Speeds six hours apart across the end change evenly: a correction
        // held at its end value would make the speed step by 0.002 of the
        // mean motion there.
        double speed[3];
        for (int k = 0; k < 3; ++k) {
            CalcPluto(end + 0.25 * (k - 1.5), 0);
            speed[k] = BodyPositions[0][10].rychlost;
        }
        EXPECT_NEAR(speed[2] - speed[1], speed[1] - speed[0], 5e-4) << end;
    }
}

// ---- Planets ----

TEST(PlanetTerms, MercuryLongitudeSumAtJ2000)
{
    const double phi1 = 4.4026 - 2 * 3.1761, phi2 = 4.4026 - 3 * 3.1761, phi3 = 2 * 4.4026 - 5 * 3.1761;
    const double expected = 1e-7 * (169 * std::cos(phi1) + 39 * std::sin(phi1) - 15 * std::cos(phi2) +
                                    23 * std::sin(phi2) - 238 * std::cos(phi3) - 264 * std::sin(phi3));
    EXPECT_NEAR(PlanetTermSums(kMercury, 0.0)[kLambda], expected, 1e-16);
}

TEST(PlanetTerms, ArgumentsByAngleAdditionMatchDirectSines)
{
    for (double T : {-19.99, -3.3, 0.0, 0.5, 9.99}) {
        const CosSin* args = PlanetArgumentsAt(T);
        const auto lambda = MeanLongitudesAt(T);
        for (int n = 0; n < kPlanetArgumentCount; ++n) {
            double phi = 0;
            for (int j = 0; j < kMeanLongitudeCount; ++j) phi += kPlanetArguments[n].n[j] * lambda[j];
            EXPECT_NEAR(args[n].c, std::cos(phi), 1e-11) << n << " at T " << T;
            EXPECT_NEAR(args[n].s, std::sin(phi), 1e-11) << n << " at T " << T;
        }
    }
}

TEST(PlanetTerms, TermsAMinuteLaterFromTurnedRowsMatchTheirOwnArguments)
{
    // Inside a span, inside an overlap of two, and a minute before an
    // overlap begins (the next span then weighs below 1e-19).
    const double overlapStart = kJ2000 + kDaysPerCentury * kPlanetSegments[kMars].segments[1].fromT;
    for (double jd : {1721425.5, 1958457.5, 2451545.0, 2469807.25, 2542857.5, overlapStart - 0.5 * kOneMinute,
                      2817152.5}) {
        const double T = CenturiesSinceJ2000(jd), T2 = CenturiesSinceJ2000(jd + kOneMinute);
        for (int planet = kMercury; planet < kElementPlanetCount; ++planet) {
            const auto both = PlanetTermSumsAndMinuteLater(static_cast<ElementPlanet>(planet), T, T2);
            const auto now = PlanetTermSums(static_cast<ElementPlanet>(planet), T);
            const auto later = PlanetTermSums(static_cast<ElementPlanet>(planet), T2);
            // The two moments' tables round their mean longitudes (up to
            // 5e4 rad in year 1) each on its own, which leaves the sums up to
            // a few 1e-14 apart; a wrong turn would leave 1e-9 or more.
            for (int e = 0; e < kElementCount; ++e) {
                EXPECT_EQ(both.now[e], now[e]) << planet << " element " << e;
                EXPECT_NEAR(both.later[e], later[e], 5e-14) << planet << " element " << e << " at JD " << jd;
            }
        }
    }
}

// The years are covered by spans of terms that overlap; across the start and
// the end of each overlap the sums run on without a step: they change across
// the point as they change over as short a step beside it (one span's terms
// differ from its neighbour's by far more than 1e-12).
TEST(PlanetTerms, SumsRunOnAcrossTheOverlapsOfTheirSpans)
{
    for (int planet = kMars; planet < kElementPlanetCount; ++planet) {
        const PlanetSegments& spans = kPlanetSegments[planet];
        ASSERT_GT(spans.count, 1) << planet;
        for (int g = 1; g < spans.count; ++g) {
            ASSERT_LT(spans.segments[g].fromT, spans.segments[g - 1].toT) << planet << " span " << g;
            for (double T : {spans.segments[g].fromT, spans.segments[g - 1].toT}) {
                const double h = 1e-10;  // centuries
                const auto below = PlanetTermSums(static_cast<ElementPlanet>(planet), T - h);
                const auto above = PlanetTermSums(static_cast<ElementPlanet>(planet), T + h);
                const auto beside = PlanetTermSums(static_cast<ElementPlanet>(planet), T + 3 * h);
                for (int e = 0; e < kElementCount; ++e)
                    EXPECT_NEAR(above[e] - below[e], beside[e] - above[e], 1e-12)
                        << planet << " element " << e << " at T " << T;
            }
        }
    }
}

TEST_F(Ephemeris, SpeedsMatchTheChordOfTwoEvaluations)
{
    // Each routine finds the position a minute later from what it computed
    // for the moment; the plain way evaluates that minute afresh.
    struct Case {
        const char* name;
        void (*calc)(double, int);
        int body;
    };
    const Case cases[] = {
        {"Sun", CalcSun, 1},         {"Mercury", CalcMercury, 3}, {"Venus", CalcVenus, 4},
        {"Mars", CalcMars, 5},       {"Jupiter", CalcJupiter, 6}, {"Saturn", CalcSaturn, 7},
        {"Uranus", CalcUranus, 8},   {"Neptune", CalcNeptune, 9}, {"Pluto", CalcPluto, 10},
    };
    // Years 1, 1800, 2000, 2023, 650 (two spans of terms overlap) and 2997.
    for (double jd : {1722000.3, 2378496.7, 2451545.0, 2460000.123, 1958457.7, 2816000.9})
        for (const Case& c : cases) {
            c.calc(jd + kOneMinute, 0);
            const double later = BodyPositions[0][c.body].delka;
            c.calc(jd, 0);
            const PL& p = BodyPositions[0][c.body];
            double d = later - p.delka;
            if (d > 300) d -= 360;
            if (d < -300) d += 360;
            EXPECT_NEAR(p.rychlost, d / (MeanDailyMotion[c.body] / 1440), 1e-6) << c.name << " at JD " << jd;
        }
    for (double jd : {1722000.3, 2451545.0, 2816000.9}) {
        CalcSun(jd + kOneMinute, 0);
        CalcMoon(jd + kOneMinute, 0);
        const double later = BodyPositions[0][2].delka;
        CalcSun(jd, 0);
        CalcMoon(jd, 0);
        double d = later - BodyPositions[0][2].delka;
        if (d < -300) d += 360;
        EXPECT_NEAR(BodyPositions[0][2].rychlost, d / (MeanDailyMotion[2] / 1440), 1e-6) << "Moon at JD " << jd;
    }
}

struct PlanetAtJ2000 {
    const char* name;
    void (*calc)(double, int);
    int body;
    double delka, sirka, deklinace, geo, helio, rychlost, perihelion;
    double angleTol, distanceTol, speedTol, perihelionTol;
};

TEST_F(Ephemeris, MercuryAndMarsAtJ2000)
{
    // Mercury to the printed digits; Mars, whose minor terms are fitted, to
    // 0.0005 deg, 2e-5 AU and 0.01 deg in the perihelion.
    const PlanetAtJ2000 cases[] = {
        {"Mercury", CalcMercury, 3, 271.9058, -0.9917, -24.4171, 1.41550, 0.46647, 1.583, 77.455, HalfUnit(4),
         HalfUnit(5), HalfUnit(3), HalfUnit(3)},
        {"Mars", CalcMars, 5, 327.9769, -1.0675, -13.1783, 1.84960, 1.39121, 1.501, 336.100, 0.0005, 2e-5,
         HalfUnit(3), 0.01},
    };
    for (const PlanetAtJ2000& c : cases) {
        for (int slot = 0; slot <= 5; ++slot) {
            c.calc(2451545.0, slot);
            const PL& p = BodyPositions[slot][c.body];
            EXPECT_NEAR(p.delka, c.delka, c.angleTol) << c.name;
            EXPECT_NEAR(p.sirka, c.sirka, c.angleTol) << c.name;
            EXPECT_NEAR(p.deklinace, c.deklinace, c.angleTol) << c.name;
            EXPECT_NEAR(p.Vzdalenost_Geo, c.geo, c.distanceTol) << c.name;
            EXPECT_NEAR(p.Vzdalenost_helio, c.helio, c.distanceTol) << c.name;
            EXPECT_NEAR(p.rychlost, c.rychlost, c.speedTol) << c.name;
            EXPECT_NEAR(p.delka_perihelia, c.perihelion, c.perihelionTol) << c.name;
            EXPECT_EQ(p.retr, 0) << c.name;
        }
    }
    EXPECT_NEAR(BodyPositions[0][5].delka_helio, 6.2736, HalfUnit(4));
}

TEST_F(Ephemeris, OuterPlanetsAtJ2000)
{
    // Retrograde Saturn, and what the elements alone fix (their positions are
    // checked against the library ephemeris).
    CalcSaturn(2451545.0, 0);
    EXPECT_EQ(BodyPositions[0][7].retr, 1);
    EXPECT_NEAR(BodyPositions[0][7].rychlost, -0.238, 0.005);
    EXPECT_NEAR(BodyPositions[0][7].delka_helio, 0.79797, 0.0005);
    struct Case {
        void (*calc)(double, int);
        int body;
        double rychlost, perihelion;
    };
    const Case cases[] = {
        {CalcJupiter, 6, 0.205, 15.551}, {CalcSaturn, 7, -0.238, 89.637},
        {CalcUranus, 8, 1.510, 170.520},  {CalcNeptune, 9, 2.135, 37.523},
    };
    for (const Case& c : cases) {
        c.calc(2451545.0, 1);
        const PL& p = BodyPositions[1][c.body];
        EXPECT_NEAR(p.rychlost, c.rychlost, 0.01) << c.body;
        EXPECT_NEAR(p.delka_perihelia, c.perihelion, 0.5) << c.body;
        EXPECT_GE(p.delka_helio, 0);
        EXPECT_LT(p.delka_helio, 2 * kPi);
        EXPECT_GT(p.delka_uzlu, 0);
        EXPECT_LT(p.delka_uzlu, kPi);
    }
}

TEST_F(Ephemeris, PerihelionFollowsTheQuadrantOfKAndH)
{
    // Uranus in the middle of 2577: k about -0.0477, h about -0.00033.
    CalcUranus(EncodeDateTime({2577, 7, 2}) + kJulianDayOfDateTimeZero, 0);
    EXPECT_NEAR(BodyPositions[0][8].delka_perihelia, 180.40, 0.1);
    CalcMars(2451545.0, 0);
    EXPECT_GT(BodyPositions[0][5].delka_perihelia, 270);
}

// The moment within a minute before `calc` moves body across 0 deg,
// searched day by day from `from`; 0 when none within `days`.
double MomentBeforeCrossingZero(void (*calc)(double, int), int body, double from, int days)
{
    calc(from, 5);
    double previous = BodyPositions[5][body].delka, lo = 0, hi = 0;
    for (int d = 1; d <= days && hi == 0; ++d) {
        calc(from + d, 5);
        const double now = BodyPositions[5][body].delka;
        if (std::fabs(now - previous) > 180) {
            lo = from + d - 1;
            hi = from + d;
        }
        previous = now;
    }
    if (hi == 0) return 0;
    calc(lo, 5);
    const bool startsHigh = BodyPositions[5][body].delka > 180;
    for (int n = 0; n < 50; ++n) {
        const double mid = (lo + hi) / 2;
        calc(mid, 5);
        if ((BodyPositions[5][body].delka > 180) == startsHigh)
            lo = mid;
        else
            hi = mid;
    }
    return lo - 0.5 * kOneMinute;
}

TEST_F(Ephemeris, SpeedsAcrossZeroTakeTheShortWay)
{
    struct Case {
        const char* name;
        void (*calc)(double, int);
        int body;
        double from;
        int days;
    };
    const Case cases[] = {
        {"Mercury", CalcMercury, 3, 2451545.0, 400}, {"Venus", CalcVenus, 4, 2451545.0, 400},
        {"Mars", CalcMars, 5, 2451545.0, 800},       {"Jupiter", CalcJupiter, 6, 2451545.0, 4400},
        {"Pluto", CalcPluto, 10, 2378496.5, 25000},
    };
    for (const Case& c : cases) {
        const double jd = MomentBeforeCrossingZero(c.calc, c.body, c.from, c.days);
        ASSERT_NE(jd, 0) << c.name << " never crosses 0";
        c.calc(jd, 0);
        const PL& p = BodyPositions[0][c.body];
        EXPECT_TRUE(p.delka > 359 || p.delka < 1) << c.name;
        EXPECT_LT(std::fabs(p.rychlost), 5) << c.name << " speed " << p.rychlost;
        EXPECT_NE(p.rychlost, 0) << c.name;
        EXPECT_EQ(p.retr != 0, p.rychlost < 0) << c.name;
    }
}

TEST(BodySpeed, AnUnchangingLongitudeLeavesTheLoopAfterADay)
{
    PL p;
    p.rychlost = 7;
    p.retr = 1;
    int calls = 0;
    MeasureSpeed(2451545.0, 123.0, 5, [&](double) { ++calls; return 123.0; }, p);
    EXPECT_EQ(calls, kSpeedMinutesCap);
    EXPECT_EQ(p.rychlost, 0);
    EXPECT_EQ(p.retr, 0);
    // A longitude that moves only after three minutes divides by three.
    calls = 0;
    MeasureSpeed(2451545.0, 10.0, 5, [&](double) { return ++calls < 3 ? 10.0 : 9.99; }, p);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(p.retr, 1);
    EXPECT_NEAR(p.rychlost, -0.01 / (MeanDailyMotion[5] * 3 / 1440), 1e-9);
}

void ComputeAllBodies(double jd, int slot)
{
    CalcSun(jd, slot);
    CalcMoon(jd, slot);
    CalcMercury(jd, slot);
    CalcVenus(jd, slot);
    CalcMars(jd, slot);
    CalcJupiter(jd, slot);
    CalcSaturn(jd, slot);
    CalcUranus(jd, slot);
    CalcNeptune(jd, slot);
    CalcPluto(jd, slot);
}

TEST_F(Ephemeris, ScratchSlotSixLeavesSlotsZeroToFiveAlone)
{
    for (int slot = 0; slot <= 5; ++slot) ComputeAllBodies(2451545.0 + 1000.37 * slot, slot);
    const auto bodies = BodyPositions;
    const auto points = PointPositions;
    ComputeAllBodies(2299160.5, 6);
    ComputeAllBodies(2817152.25, 6);
    for (int slot = 0; slot <= 5; ++slot) {
        for (int body = 1; body <= 10; ++body)
            EXPECT_TRUE(SameRecord(BodyPositions[slot][body], bodies[slot][body])) << slot << " " << body;
        for (int point = 11; point <= 20; ++point)
            EXPECT_TRUE(SamePoint(PointPositions[slot][point], points[slot][point])) << slot << " " << point;
    }
}

TEST_F(Ephemeris, NoNaNReachesASlotOverTheSupportedYears)
{
    // Years 1 to 3000, every ten years at a varying time of day.
    for (double jd = 1721425.5; jd <= 2817152.5; jd += 3652.77) {
        ComputeAllBodies(jd, 0);
        for (int body = 1; body <= 10; ++body) {
            const PL& p = BodyPositions[0][body];
            for (double v : {p.delka, p.sirka, p.deklinace, p.rychlost, p.Vzdalenost_Geo, p.delka_helio,
                             p.sirka_helio, p.Vzdalenost_helio, p.excentricita, p.delka_perihelia, p.sklon_drahy,
                             p.delka_uzlu})
                ASSERT_TRUE(std::isfinite(v)) << "body " << body << " at JD " << jd;
            EXPECT_GE(p.delka, 0);
            EXPECT_LE(p.delka, 360);
        }
        for (int point : {11, 12, 17}) {
            EXPECT_GE(PointPositions[0][point].delka, 0);
            EXPECT_LE(PointPositions[0][point].delka, 360);
        }
    }
}

}  // namespace
