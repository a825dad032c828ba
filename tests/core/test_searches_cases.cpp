// The two-stage time search on synthetic values and on the ephemeris, the
// sidereal zodiac and the composite chart.
#include "core/Angles.h"
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "core/Composite.h"
#include "core/DateCodec.h"
#include "core/Houses.h"
#include "core/Moon.h"
#include "core/Settings.h"
#include "core/Sidereal.h"
#include "core/Sun.h"
#include "core/TimeSearch.h"
#include "tests/core/CoreFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace caelivo {
namespace {

constexpr double kMinute = 1 / 1440.0;
constexpr double kJd = 2460000.5;  // the moment given to the search; it starts a day earlier
constexpr double kT0 = kJd - 1;

// A value moving `perDay` degrees a day that reaches `target` at kT0 + hours.
TrackedValue Linear(double hours, double target, double perDay, int* calls = nullptr)
{
    return [=](double t) {
        if (calls) ++*calls;
        return WrapAngle(target + perDay * (t - (kT0 + hours / 24)), 0, 360, 360);
    };
}

TEST(CrossingSearch, WindowsAndDirections)
{
    const struct {
        const char* what;
        double hours, target, perDay, expected;  // expected: minutes after kT0, or -1
    } cases[] = {
        {"crossing at 28 h", 28 + 0.5 / 60, 100, 13, 28 * 60 + 1},
        {"crossing at 28 h 59 min", 28 + 59.2 / 60, 100, 13, 29 * 60},
        {"crossing at 29.5 h", 29.5, 100, 13, -1},
        {"target at jd - 1", 0, 100, 13, 1},
        {"through 360", 10.255, 0, 13, 10 * 60 + 16},
        {"through 360 going back", 10.255, 0, -13, 10 * 60 + 16},
        {"retrograde", 3.1, 250, -0.5, 3 * 60 + 6},
        {"slow body", 20.02, 33, 0.04, 20 * 60 + 2},
    };
    for (const auto& c : cases) {
        const double r = FindCrossingMinute(kJd, c.target, Linear(c.hours, c.target, c.perDay));
        if (c.expected < 0) {
            EXPECT_EQ(r, -1) << c.what;
        } else {
            EXPECT_NEAR((r - kT0) * 1440, c.expected, 1e-5) << c.what;
            // The first sampled minute at or past the crossing (a target met
            // by the very first sample is found at the first minute).
            EXPECT_GE(r, kT0 + c.hours / 24 - 1e-9) << c.what;
            if (c.hours > 0) {
                EXPECT_LT(r - kMinute, kT0 + c.hours / 24) << c.what;
            }
        }
    }
    int calls = 0;
    auto never = [&](double) {
        ++calls;
        return 50.0;
    };
    EXPECT_EQ(FindCrossingMinute(kJd, 100, never), -1);
    EXPECT_LE(calls, 32 + 71);
}

// A moment that is -1, not a number, or more than a day outside the years
// 1 to 3000 gives -1 without a sample; a search from 1 January of year 1
// samples year 0 and ends normally.
TEST(CrossingSearch, MomentsOutsideTheYears)
{
    for (double jd : {-1.0, double(NAN), double(INFINITY), JulianDayOf({1, 1, 1}) - 1.5, JulianDayOf({3000, 12, 31}) + 2.5, 0.0}) {
        int calls = 0;
        EXPECT_EQ(FindCrossingMinute(jd, 0, Linear(5, 0, 13, &calls)), -1) << jd;
        EXPECT_EQ(calls, 0) << jd;
    }
    ResetCoreState();
    double r = 0;
    EXPECT_NO_THROW(r = FindMoonPhaseTime(JulianDayOf({1, 1, 1}), 0));
    EXPECT_NO_THROW(FindMoonPhaseTimeAlt(JulianDayOf({3000, 12, 31}) + 1, 180));
    EXPECT_TRUE(r == -1 || std::fabs(r - JulianDayOf({1, 1, 1})) < 1.5);
}

// After a success the slot holds the returned minute's positions; the
// variant in slot 6 leaves slot 5 alone.
TEST(MoonPhaseSearch, SlotHoldsTheFoundMinute)
{
    ResetCoreState();
    const double fullMoon = 2460011.5;  // the full moon of 2023-03-07 12:40 UT is 12.7 h after jd - 1
    const double r = FindMoonPhaseTime(fullMoon, 180);
    ASSERT_NE(r, -1);
    EXPECT_NEAR(r, 2460011.028, 0.01);
    const PL moon5 = BodyPositions[5][2];
    CalcSun(r, 4);
    CalcMoon(r, 4);
    EXPECT_EQ(moon5.FazeStupne, BodyPositions[4][2].FazeStupne);
    // One minute earlier the elongation had not reached 180.
    CalcSun(r - kMinute, 4);
    CalcMoon(r - kMinute, 4);
    EXPECT_LT(BodyPositions[4][2].FazeStupne, 180);
    EXPECT_GE(moon5.FazeStupne, 180);

    BodyPositions[5][2].delka = 123.25;
    const double alt = FindMoonPhaseTimeAlt(fullMoon, 180);
    EXPECT_EQ(BodyPositions[5][2].delka, 123.25);
    EXPECT_NEAR(alt, r, 2 * kMinute);  // without aberration
}

// Objects the longitude routine does not compute: -1 from the search without
// a sample, 0 from the routine, slot 5 untouched.
TEST(LongitudeSearch, UnsupportedObjects)
{
    ResetCoreState();
    BodyPositions[5][1].delka = 77.5;
    for (int obj : {0, 13, 14, 15, 16, 19, 20, 21, 100, 101, 127, 201, 301}) {
        EXPECT_FALSE(HasLongitudeAt(obj)) << obj;
        EXPECT_EQ(FindLongitudeTime(kJd, 10, obj), -1) << obj;
        EXPECT_EQ(ObjectLongitudeAt(obj, kJd), 0) << obj;
    }
    EXPECT_EQ(BodyPositions[5][1].delka, 77.5);
    AsteroidElements[1] = {2459800.5, 2000, 334.327, 73.53, 80.27, 10.59, 0.0786, 2.7666};
    EXPECT_TRUE(HasLongitudeAt(101));
    EXPECT_NE(ObjectLongitudeAt(101, kJd), 0);
    for (int obj : {1, 2, 3, 10, 11, 12, 17, 18}) EXPECT_TRUE(HasLongitudeAt(obj)) << obj;
}

TEST(Midpoint, ShorterArc)
{
    const struct {
        double a, b, m;
    } cases[] = {{350, 10, 360}, {10, 350, 360}, {0, 180, 90}, {100, 280, 190}, {340, 30, 5}, {30, 340, 5},
                 {20, 40, 30},   {359, 1, 360},  {0, 0, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Midpoint(c.a, c.b), c.m) << c.a << " " << c.b;
}

class ChartOperations : public caelivo::testing::CoreFixture {
protected:
    // Entries: Sun, Moon, Ceres (entry 3, out of the usual order), Mars, ASC, vertex, a part, a star.
    void chooseObjects()
    {
        const int objects[] = {1, 2, 101, 5, 13, 19, 209, 333};
        int e = 1;
        for (int n : objects) ObjectList[e++].Cislo = n;
        ObjectCounts[1] = 8;
        for (int s = 0; s <= 5; ++s)
            for (int k = 1; k <= 8; ++k) ObjectActive[s][k] = 1;
        for (int s = 1; s <= 12; ++s) SignRulers[s] = static_cast<byte>(s <= 10 ? s : s - 10);
    }

    void equalCusps(int slot, double first)
    {
        HousesKnown[slot] = 1;
        for (int h = 1; h <= 12; ++h) Houses[slot][h].delka = WrapAngle(first + 30 * (h - 1), 0, 360, 360);
    }
};

// With JarniBod "221" the zodiacs part by 24.67 degrees at 2000-01-01 0 h; a
// setting that is not a whole year 1..3000 counts as 221.
TEST_F(ChartOperations, SiderealShiftAndDamagedEpoch)
{
    const double j2000 = 2451544.5;
    EXPECT_NEAR(SiderealShiftAt(j2000), 24.67, 0.005);
    EXPECT_NEAR(ToSidereal(10, j2000), 360 + 10 - SiderealShiftAt(j2000), 1e-12);
    const double standard = SiderealShiftAt(j2000);
    for (const char* damaged : {"abc", "0", "3001", "221.5", "", "-5"}) {
        WriteSetting(u"JarniBod"_qs, QString::fromLatin1(damaged));
        EXPECT_EQ(SiderealEpochYear(), 221) << damaged;
        EXPECT_EQ(SiderealShiftAt(j2000), standard) << damaged;
    }
    WriteSetting(u"JarniBod"_qs, u"285"_qs);
    EXPECT_EQ(SiderealEpochYear(), 285);
    // 64 years later the zodiacs part by some 0.89 degrees less.
    EXPECT_NEAR(SiderealShiftAt(j2000), standard - 0.89, 0.02);
}

// Each object is shifted by its own number: an asteroid in entry 3 gets its
// own sign and ruler; cusps get signs, rulers, natal houses and the houses
// of their rulers; the objects' houses stay; a longitude landing on 360 is
// Aries.
TEST_F(ChartOperations, ChartToSiderealShiftsEachObjectOnce)
{
    chooseObjects();
    ObjectList[9].Cislo = 1;  // listed twice: shifted once
    ObjectActive[3][9] = 1;
    const int slot = 3;
    Persons[slot].JD = 2451544.5;
    const double shift = SiderealShiftAt(Persons[slot].JD);
    BodyPositions[slot][1].delka = 100;
    BodyPositions[slot][1].Dum = 7;
    BodyPositions[slot][2].delka = WrapAngle(shift, 0, 360, 360);
    BodyPositions[slot][5].delka = 200;
    AsteroidPositions[slot][1].delka = 50;
    PointPositions[slot][13].delka = 10;
    PointPositions[slot][19].delka = 300;
    ArabicParts[slot][9].delka = 5;
    StarPositions[slot][33].delka = 150;
    equalCusps(slot, 15);
    equalCusps(2, 0);
    ChartToSidereal(slot);

    EXPECT_DOUBLE_EQ(SiderealShift[slot], -shift);
    EXPECT_DOUBLE_EQ(BodyPositions[slot][1].delka, 100 - shift);
    EXPECT_EQ(BodyPositions[slot][1].znameni, SignOf(100 - shift));
    EXPECT_EQ(BodyPositions[slot][1].Vladce, SignRulers[SignOf(100 - shift)]);
    EXPECT_EQ(BodyPositions[slot][1].Dum, 7);
    EXPECT_EQ(BodyPositions[slot][2].znameni, 1);
    EXPECT_DOUBLE_EQ(AsteroidPositions[slot][1].delka, 50 - shift);
    EXPECT_EQ(AsteroidPositions[slot][1].znameni, SignOf(50 - shift));
    EXPECT_EQ(AsteroidPositions[slot][1].Vladce, SignRulers[SignOf(50 - shift)]);
    EXPECT_DOUBLE_EQ(PointPositions[slot][19].delka, 300 - shift);
    EXPECT_EQ(PointPositions[slot][19].znameni, SignOf(300 - shift));
    EXPECT_DOUBLE_EQ(ArabicParts[slot][9].delka, 5 - shift + 360);
    EXPECT_DOUBLE_EQ(StarPositions[slot][33].delka, 150 - shift);
    for (int h = 1; h <= 12; ++h) {
        const double c = WrapAngle(15 + 30 * (h - 1) - shift, 0, 360, 360);
        EXPECT_DOUBLE_EQ(Houses[slot][h].delka, c) << h;
        EXPECT_EQ(Houses[slot][h].znameni, SignOf(c)) << h;
        EXPECT_EQ(Houses[slot][h].Vladce, SignRulers[SignOf(c)]) << h;
        EXPECT_EQ(Houses[slot][h].DumNat, HouseOfLongitude(2, c)) << h;
        EXPECT_EQ(Houses[slot][h].DumVladce,
                  HouseOfLongitude(slot, BodyPositions[slot][Houses[slot][h].Vladce].delka)) << h;
    }
}

// Slot 1 from slots 2 and 3: midpoints by object number, counts in the data
// model's group order, cusps from the first six.
TEST_F(ChartOperations, CompositeChart)
{
    chooseObjects();
    ObjectActive[3][4] = 0;  // Mars hidden in the partner chart
    const double natal[] = {10, 200, 30, 40}, partner[] = {350, 100, 90, 80};
    const int bodies[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) {
        BodyPositions[2][bodies[i]].delka = natal[i];
        BodyPositions[3][bodies[i]].delka = partner[i];
        BodyPositions[2][bodies[i]].sirka = 2;
        BodyPositions[3][bodies[i]].sirka = 4;
    }
    AsteroidPositions[2][1].delka = 170;
    AsteroidPositions[3][1].delka = 190;
    AsteroidPositions[2][1].deklinace = -10;
    AsteroidPositions[3][1].deklinace = 20;
    PointPositions[2][13].delka = 350;
    PointPositions[3][13].delka = 20;
    ArabicParts[2][9].delka = 0;
    ArabicParts[3][9].delka = 180;
    StarPositions[2][33].delka = 149.5;
    StarPositions[3][33].delka = 149.5;
    BodyPositions[1][5].delka = -7;  // stays: Mars is not in both charts
    equalCusps(2, 350);
    equalCusps(3, 20);
    CalcComposite();

    EXPECT_EQ(HousesKnown[1], 1);
    EXPECT_EQ(Persons[1].CasNeznamy, 0);
    EXPECT_DOUBLE_EQ(Houses[1][1].delka, 5);
    EXPECT_DOUBLE_EQ(Houses[1][7].delka, 185);
    EXPECT_DOUBLE_EQ(BodyPositions[1][1].delka, 360);
    EXPECT_EQ(BodyPositions[1][1].znameni, 1);
    EXPECT_EQ(BodyPositions[1][1].Vladce, SignRulers[1]);
    EXPECT_DOUBLE_EQ(BodyPositions[1][1].sirka, 3);
    EXPECT_EQ(BodyPositions[1][1].Dum, HouseOfLongitude(1, 360));
    EXPECT_DOUBLE_EQ(BodyPositions[1][2].delka, 150);
    EXPECT_EQ(BodyPositions[1][2].Vladce, SignRulers[6]);
    EXPECT_EQ(BodyPositions[1][5].delka, -7);
    EXPECT_DOUBLE_EQ(AsteroidPositions[1][1].delka, 180);
    EXPECT_EQ(AsteroidPositions[1][1].znameni, 7);
    EXPECT_EQ(AsteroidPositions[1][1].Vladce, SignRulers[7]);
    EXPECT_DOUBLE_EQ(AsteroidPositions[1][1].deklinace, 5);
    EXPECT_EQ(AsteroidPositions[1][1].Dum, HouseOfLongitude(1, 180));
    EXPECT_DOUBLE_EQ(PointPositions[1][13].delka, 5);
    EXPECT_DOUBLE_EQ(ArabicParts[1][9].delka, 90);
    EXPECT_DOUBLE_EQ(StarPositions[1][33].delka, 149.5);
    EXPECT_EQ(StarPositions[1][33].Dum, HouseOfLongitude(1, 149.5));
    const int expectedActive[] = {1, 1, 1, 0, 1, 1, 1, 1};
    for (int e = 1; e <= 8; ++e) EXPECT_EQ(ObjectActive[1][e], expectedActive[e - 1]) << e;
    // all, bodies, asteroids, points, parts, stars
    const int counts[] = {7, 2, 1, 2, 1, 1};
    for (int g = 1; g <= 6; ++g) EXPECT_EQ(ChartObjectCounts[1][g], counts[g - 1]) << g;
    for (int h = 1; h <= 12; ++h) {
        const int ruler = Houses[1][h].Vladce;
        EXPECT_EQ(Houses[1][h].DumVladce, HouseOfLongitude(1, BodyPositions[1][ruler].delka)) << h;
    }

    HousesKnown[3] = 0;
    CalcComposite();
    EXPECT_EQ(HousesKnown[1], 0);
}

// With setting Sider on, the longitude search follows the sidereal zodiac.
TEST_F(ChartOperations, LongitudeSearchInTheSiderealZodiac)
{
    const double jd = 2460000.5;
    const double target = 100;
    WriteSetting(u"Sider"_qs, u"1"_qs);
    // The tropical Sun at jd is about 335; sidereally about 311. Look for the
    // sidereal longitude it reaches a few hours on.
    const double now = ToSidereal(ObjectLongitudeAt(1, jd), jd);
    const double goal = WrapAngle(now + 0.1, 0, 360, 360);
    const double r = FindLongitudeTime(jd, goal, 1);
    ASSERT_NE(r, -1);
    EXPECT_GE(ToSidereal(ObjectLongitudeAt(1, r), r), goal);
    EXPECT_LT(ToSidereal(ObjectLongitudeAt(1, r - kMinute), r - kMinute), goal);
    WriteSetting(u"Sider"_qs, u"0"_qs);
    EXPECT_EQ(FindLongitudeTime(jd, target, 1), -1) << "the tropical Sun is far from 100";
}

}  // namespace
}  // namespace caelivo
