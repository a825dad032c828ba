// The cyclic point, the fixed stars, the vertex's half circle, the Arabic
// parts with their day and night rule, and the names of stars and parts.
#include "core/Angles.h"
#include "core/ArabicParts.h"
#include "core/ChartModel.h"
#include "core/Houses.h"
#include "core/Phrases.h"
#include "core/Points.h"
#include "core/Settings.h"
#include "core/Stars.h"
#include "tests/core/CoreFixture.h"

#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

namespace caelivo {
namespace {

constexpr double kJ1900 = 2415020.5;

TEST(CyclicPoint, StartTurnAndFarMoments)
{
    ResetCoreState();
    CalcCyclicPoint(kJ1900, 0);
    EXPECT_DOUBLE_EQ(PointPositions[0][18].delka, 138.75);
    CalcCyclicPoint(kJ1900 + 2556.41, 0);
    EXPECT_NEAR(PointPositions[0][18].delka, 138.75, 1e-3);
    // Year 1 lies some 270 turns back: reduced exactly, not step by step.
    for (double jd : {1721425.5, 1721425.5 + 0.123, 2817151.5}) {
        CalcCyclicPoint(jd, 0);
        const double raw = 138.75 + (jd - kJ1900) * 0.14082250009082367;
        double expected = std::fmod(raw, 360.0);
        if (expected < 0) expected += 360;
        EXPECT_EQ(PointPositions[0][18].delka, expected) << jd;
    }
}

TEST(FixedStars, EpochAndPrecession)
{
    ResetCoreState();
    InitStarPositions();
    EXPECT_NEAR(StarList[1].StartPoloha, 2.3, 0.5 / 60);
    EXPECT_NEAR(StarList[65].StartPoloha, 359 + 5 / 60.0, 1 / 60.0);
    for (int k = 1; k <= kStarCount; ++k) {
        CalcFixedStar(kStarEpoch, k, 2);
        EXPECT_DOUBLE_EQ(StarPositions[2][k].delka, StarList[k].StartPoloha) << k;
    }
    // Star 65 passes 0 Aries: at 2080-01-01 0 h it stands at about 0 deg 29'.
    CalcFixedStar(2480554.5, 65, 4);
    EXPECT_NEAR(StarPositions[4][65].delka, 29 / 60.0, 1 / 60.0);
    // Regulus (star 33) a century earlier: 1.4 degrees less.
    CalcFixedStar(2407713.5, 33, 4);
    EXPECT_NEAR(StarPositions[4][33].delka, 149.55 - 1.397, 0.01);
}

// The vertex lies in the half circle that follows the IC (the western one),
// its opposite exactly across, for every latitude including the poles and
// the equator and both signs.
TEST(Vertex, WesternHalfAtEveryLatitude)
{
    ResetCoreState();
    for (double lat : {-90.0, -66.6, -50.0, -10.0, -1e-9, 0.0, 1e-9, 23.4, 50.0, 66.6, 90.0}) {
        for (double lon = -180; lon <= 180; lon += 7.5) {
            CalcHouses(lon, lat, 2451545.0 + lon / 1000, 0, 5);
            CalcVertex(2451545.0 + lon / 1000, lat, 0);
            const double v = PointPositions[0][19].delka, ic = PointPositions[0][16].delka;
            ASSERT_TRUE(v >= 0 && v <= 360) << lat << " " << lon;
            double d = std::fmod(v - ic + 720, 360.0);
            EXPECT_TRUE(d > 0 && d < 180) << "vertex " << v << " IC " << ic << " at " << lat << " " << lon;
            EXPECT_NEAR(std::remainder(PointPositions[0][20].delka - v - 180, 360.0), 0, 1e-12);
        }
    }
}

TEST(ArabicParts, Numbering)
{
    EXPECT_EQ(ArabicPartNumber(1, 2), 1);
    EXPECT_EQ(ArabicPartNumber(1, 9), 8);
    EXPECT_EQ(ArabicPartNumber(2, 1), 9);
    EXPECT_EQ(ArabicPartNumber(2, 3), 10);
    EXPECT_EQ(ArabicPartNumber(9, 8), 72);
}

class PartsAndNames : public caelivo::testing::CoreFixture {};

// Part 9 (Moon, Sun) by day and by night, with and without the reversal;
// the Sun on the ASC counts as night, on the DSC as day.
TEST_F(PartsAndNames, DayAndNightRule)
{
    const double lon[10] = {0, 0, 100, 10, 20, 30, 40, 50, 60, 70};
    for (int b = 1; b <= 9; ++b) BodyPositions[0][b].delka = lon[b];
    PointPositions[0][13].delka = 300;  // ASC; DSC 120
    const struct {
        double sun;
        const char* denNoc;
        double part9;
    } cases[] = {
        {200, "1", 300 + 100 - 200},  // Sun above the horizon: day
        {320, "0", 300 + 100 - 320},
        {320, "1", 300 + 320 - 100 - 360},  // night, reversed
        {320, "yes", 300 + 320 - 100 - 360},
        {300, "1", 300 + 300 - 100 - 360},  // on the ASC: night
        {120, "1", 300 + 100 - 120},        // on the DSC: day
        {10, "1", 300 + 10 - 100},          // night across 0 Aries
    };
    for (const auto& c : cases) {
        WriteSetting(u"DenNoc"_qs, QString::fromLatin1(c.denNoc));
        BodyPositions[0][1].delka = c.sun;
        CalcArabicParts(0);
        EXPECT_DOUBLE_EQ(ArabicParts[0][9].delka, c.part9) << c.sun << " " << c.denNoc;
        for (int k = 1; k <= 72; ++k) ASSERT_TRUE(ArabicParts[0][k].delka >= 0 && ArabicParts[0][k].delka <= 360);
    }
    // Part 72 is (Neptune, Uranus) by day.
    BodyPositions[0][1].delka = 200;
    CalcArabicParts(0);
    EXPECT_DOUBLE_EQ(ArabicParts[0][72].delka, 300 + 70 - 60);
}

// Every star and part has its name in the three languages; stars 10, 33 and
// 48 are Algol, Regulus and Antares.
TEST_F(PartsAndNames, NamesOfStarsAndPartsInThreeLanguages)
{
    for (int language : {0, 1, 2}) {
        SelectLanguageColumns(language);
        EXPECT_FALSE(PhraseText(410).isEmpty());
        QSet<QString> names;
        for (int id = 922; id <= 986; ++id) {
            EXPECT_FALSE(PhraseText(id).isEmpty()) << id;
            names.insert(PhraseText(id));
        }
        EXPECT_EQ(names.size(), kStarCount) << "star names repeat in language " << language;
        for (int id = 756; id <= 827; ++id) EXPECT_FALSE(PhraseText(id).isEmpty()) << id;
    }
    SelectLanguageColumns(2);
    EXPECT_EQ(PhraseText(931), u"Algol"_qs);
    EXPECT_EQ(PhraseText(954), u"Regulus"_qs);
    EXPECT_EQ(PhraseText(969), u"Antares"_qs);
    EXPECT_EQ(PhraseText(410) + u' ' + PhraseText(755 + 9), u"Part of Fortune"_qs);
}

}  // namespace
}  // namespace caelivo
