// The ephemeris on its own: angle and time routines, the Sun, the Moon,
// Venus, Pluto and the planets, their speeds and their guards.
//
// Reference values at JD 2451545.0 and the edge cases are the worked values
// that come with each theory (printed digits; tolerance half a unit of the
// last digit); the corrected solstice moment is checked against the library
// ephemeris (tests/core/test_ephemeris_reference.cpp covers 1800-2200).
#include "core/Aberration.h"
#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Kepler.h"
#include "core/Moon.h"
#include "core/Sun.h"
#include "core/TimeScales.h"
#include "core/VenusPluto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

using namespace caelivo;

namespace {

constexpr double kPi = 3.141592653589793;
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

TEST(Kepler, SolverMatchesTheFixedPoint)
{
    for (double e : {0.0, 0.0167, 0.093, 0.2056, 0.25})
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

// ---- Bad input ----

TEST_F(Ephemeris, MomentsNoTheoryCoversStopBeforeAnythingIsWritten)
{
    using Calc = void (*)(double, int);
    const Calc routines[] = {CalcSun, CalcMoon, CalcVenus, CalcPluto};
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

// Every field of a PL record, byte for byte (QString compared by value).
bool SameRecord(const PL& x, const PL& y)
{
    return std::memcmp(&x, &y, offsetof(PL, Sila)) == 0 && x.Sila == y.Sila && x.Body == y.Body;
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

    CalcPluto(2451545.0, 0);
    const PL& p = BodyPositions[0][10];
    EXPECT_NEAR(p.delka, 251.4639, HalfUnit(4));
    EXPECT_NEAR(p.sirka, 10.8555, HalfUnit(4));
    EXPECT_NEAR(p.deklinace, -11.3967, HalfUnit(4));
    EXPECT_NEAR(p.Vzdalenost_Geo, 31.0648, HalfUnit(4));
    EXPECT_NEAR(p.Vzdalenost_helio, 30.2236, HalfUnit(4));
    EXPECT_NEAR(p.rychlost, 4.21, HalfUnit(2));
    EXPECT_NEAR(p.delka_helio * 180 / kPi, 250.5452, HalfUnit(4));
    EXPECT_NEAR(p.sirka_helio * 180 / kPi, 11.1615, HalfUnit(4));
    EXPECT_NEAR(p.Vzdalenost_helio, 30.22363, HalfUnit(5));
}

TEST_F(Ephemeris, PlutoHeliocentricLongitudeIsNotReduced)
{
    CalcPluto(EncodeDateTime({2500, 6, 1}) + kJulianDayOfDateTimeZero, 0);
    EXPECT_GT(BodyPositions[0][10].delka_helio, 2 * kPi);
}

}  // namespace
