// The house systems' own cases: polar places, the ends of the longitude
// range, the latitude 0, the cusps kept at 360, a damaged system number,
// and the house rule.
#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Houses.h"
#include "core/SiderealTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace caelivo;

namespace {

constexpr double kJd = 2460000.25;  // 2023-02-24 18:00 UT

void ExpectRowsEqual(int a, int b, const char* what)
{
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(HouseCuspsAll[a][h], HouseCuspsAll[b][h]) << what << ", cusp " << h;
}

}  // namespace

// At 66 degrees north or more a chosen quadrant system takes the Porphyry
// cusps of the same chart; the rows of the other quadrant systems keep their
// intermediate cusps and get the fresh angles.
TEST(HouseCases, QuadrantSystemAtSixtySixNorthTakesPorphyry)
{
    ResetCoreState();
    for (int h = 1; h <= 12; ++h) HouseCuspsAll[3][h] = 1000 + h;
    CalcHouses(14.4, 66.0, kJd, 0, 2);
    ExpectRowsEqual(2, 7, "system 2 at 66 N");
    EXPECT_EQ(HouseCuspsAll[3][2], 1002);
    EXPECT_EQ(HouseCuspsAll[3][11], 1011);
    EXPECT_EQ(HouseCuspsAll[3][1], PointPositions[0][13].delka);
    EXPECT_EQ(HouseCuspsAll[3][10], PointPositions[0][15].delka);

    CalcHouses(14.4, 65.99, kJd, 0, 2);
    EXPECT_NE(HouseCuspsAll[2][2], HouseCuspsAll[7][2]) << "below 66 N system 2 is its own";
}

// Beyond the southern polar circle systems 1 and 4 take Porphyry, 2 and 3
// follow their steps, and cusp 2 of system 1 marks the polar place until
// system 1 itself is computed.
TEST(HouseCases, BeyondTheSouthernPolarCircle)
{
    ResetCoreState();
    for (int system : {1, 4}) {
        CalcHouses(-68.0, -70.0, kJd, 0, system);
        ExpectRowsEqual(system, 7, "system 1 or 4 at 70 S");
    }
    CalcHouses(-68.0, -70.0, kJd, 0, 2);
    EXPECT_EQ(HouseCuspsAll[1][2], kPolarCircleMarker);
    EXPECT_NE(HouseCuspsAll[2][2], HouseCuspsAll[7][2]);
    CalcHouses(-68.0, -60.0, kJd, 0, 2);
    EXPECT_EQ(HouseCuspsAll[1][2], 0);
}

// Every system ends with finite cusps in 0..360 on dense grids at the
// poles, the polar circles, the equator and the date line.
TEST(HouseCases, EverySystemFiniteOnPolarAndEquatorialGrids)
{
    ResetCoreState();
    BodyPositions[0][1].delka = 123.4;
    BodyPositions[0][2].delka = 360;
    PointPositions[0][11].delka = 0;
    const double lats[] = {-90, -89.999, -66.57, -66.56, -66.55, -1e-9, 0, 1e-300, 1e-9, 23.44, 65.999, 66, 66.56, 89.999, 90};
    for (double lat : lats) {
        for (double lon = -180; lon <= 180; lon += 0.25) {
            for (int system = 1; system <= 4; ++system) {
                CalcHouses(lon, lat, kJd, 0, system);
                for (int s = 1; s <= 16; ++s) {
                    if (s <= 4 && s != system) continue;
                    for (int h = 1; h <= 12; ++h) {
                        const double c = HouseCuspsAll[s][h];
                        ASSERT_TRUE(c >= 0 && c <= 360) << "system " << s << " cusp " << h << " = " << c
                                                        << " at lat " << lat << " lon " << lon;
                    }
                }
                for (int p = 13; p <= 16; ++p) ASSERT_TRUE(std::isfinite(PointPositions[0][p].delka));
            }
        }
    }
}

// At latitude 0 every pole is 0: systems 1, 2 and 3 all cut the equator
// into equal right ascensions, so their cusps coincide.
TEST(HouseCases, LatitudeZeroGivesThePoleFormulasLimit)
{
    ResetCoreState();
    for (double lon : {-180.0, -37.5, 0.0, 91.0, 180.0}) {
        double rows[4][13];
        for (int system = 1; system <= 3; ++system) {
            CalcHouses(lon, 0, kJd, 0, system);
            for (int h = 1; h <= 12; ++h) rows[system][h] = HouseCuspsAll[system][h];
        }
        for (int h = 1; h <= 12; ++h) {
            EXPECT_NEAR(rows[1][h], rows[2][h], 1e-9) << lon << " cusp " << h;
            EXPECT_NEAR(rows[3][h], rows[2][h], 1e-9) << lon << " cusp " << h;
        }
    }
}

TEST(HouseCases, EqualSystemsFromTheSunAndFixedPoints)
{
    ResetCoreState();
    BodyPositions[0][1].delka = 350;  // Sun
    CalcHouses(14.4, 50.1, kJd, 0, 5);
    EXPECT_EQ(HouseCuspsAll[15][4], 350);
    EXPECT_EQ(HouseCuspsAll[15][5], 20);
    EXPECT_EQ(HouseCuspsAll[15][1], 260);
    EXPECT_EQ(HouseCuspsAll[10][1], 350);
    EXPECT_EQ(HouseCuspsAll[10][2], 20);
    // A cusp that comes out exactly 360 stays 360.
    EXPECT_EQ(HouseCuspsAll[13][7], 360);
    EXPECT_EQ(HouseCuspsAll[13][1], 180);
    EXPECT_EQ(HouseCuspsAll[11][1], 0);
    EXPECT_EQ(HouseCuspsAll[11][12], 330);
}

// A house system number outside 1..16 computes system 1.
TEST(HouseCases, DamagedSystemNumberCountsAsOne)
{
    for (int damaged : {0, 17, 255, -3}) {
        ResetCoreState();
        CalcHouses(14.4, 50.1, kJd, 0, 1);
        double expected[13];
        for (int h = 1; h <= 12; ++h) expected[h] = HouseCuspsAll[1][h];
        ResetCoreState();
        CalcHouses(14.4, 50.1, kJd, 0, damaged);
        for (int h = 1; h <= 12; ++h) EXPECT_EQ(HouseCuspsAll[1][h], expected[h]) << damaged << " cusp " << h;
    }
}

TEST(HouseCases, InputsThatAreNotNumbersAreRefused)
{
    ResetCoreState();
    EXPECT_THROW(CalcHouses(NAN, 50, kJd, 0, 1), std::domain_error);
    EXPECT_THROW(CalcHouses(14, INFINITY, kJd, 0, 1), std::domain_error);
    EXPECT_THROW(CalcHouses(14, 50, NAN, 0, 1), std::domain_error);
    EXPECT_TRUE(std::isnan(LocalSiderealTime(NAN, 0)));
}

// The house rule: the last house whose arc holds the longitude.
TEST(HouseCases, HouseOfLongitude)
{
    ResetCoreState();
    EXPECT_EQ(HouseOfLongitude(2, 100), 0) << "no cusps set";
    const double cusps[13] = {0, 350, 20, 45, 70, 100, 140, 170, 200, 225, 250, 280, 320};
    for (int h = 1; h <= 12; ++h) Houses[2][h].delka = cusps[h];
    const struct {
        double longitude;
        int house;
    } cases[] = {
        {350, 12},  // exactly on cusp 1
        {355, 1}, {0, 1}, {360, 1}, {19.9, 1},
        {20, 2},    // a cusp begins its house
        {100, 5}, {319.99, 11}, {320, 12}, {349.9, 12},
    };
    for (const auto& c : cases) EXPECT_EQ(HouseOfLongitude(2, c.longitude), c.house) << c.longitude;
}

// The prepared house rule answers as the rule written with InArc, for cusps
// of any spacing, the mark -1 and the ends 0 and 360.
TEST(HouseCases, PreparedRuleAnswersAsInArc)
{
    ResetCoreState();
    std::mt19937_64 rng(12);
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_real_distribution<double> any(-30, 400);
    const double special[] = {-1, 0, 360, 180, 90, -1.5};
    auto value = [&] { return pick(rng) == 0 ? special[pick(rng) % 6] : any(rng); };
    for (int n = 0; n < 2000; ++n) {
        for (int h = 1; h <= 12; ++h) Houses[4][h].delka = value();
        const HouseFinder finder(4);
        for (int k = 0; k < 20; ++k) {
            const double x = value();
            int expected = 0;
            for (int j = 1; j <= 12; ++j)
                if (InArc(Houses[4][j].delka, Houses[4][j % 12 + 1].delka, x)) expected = j;
            ASSERT_EQ(finder(x), expected) << x;
            ASSERT_EQ(HouseOfLongitude(4, x), expected) << x;
        }
    }
}

// The reference point of the ascendant's half circle: a finite one far out
// of range gives the same point as its value within one turn (no endless
// reduction), one that is no number gives no point.
TEST(HouseCases, AscendantReferenceOutOfRange)
{
    const double rad = M_PI / 180;
    const double ramc = 123.4, tanLat = std::tan(50.0 * rad), eps = 23.44 * rad;
    const double mc = MidheavenOf(ramc, eps);
    const double asc = AscendantOf(ramc, tanLat, eps, mc);
    EXPECT_NEAR(AscendantOf(ramc, tanLat, eps, mc + 360 * 1e6), asc, 1e-6);
    EXPECT_NEAR(AscendantOf(ramc, tanLat, eps, mc - 360 * 1e6), asc, 1e-6);
    for (double bad : {1e300, -1e300})
        EXPECT_TRUE(std::isfinite(AscendantOf(ramc, tanLat, eps, bad)));
    for (double bad : {INFINITY, -INFINITY, NAN})
        EXPECT_TRUE(std::isnan(AscendantOf(ramc, tanLat, eps, bad)));
}
