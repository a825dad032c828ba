// The object numbers: kind, longitude and name at both ends of every range
// and just outside them.
#include "core/ChartModel.h"
#include "core/Objects.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace caelivo;

namespace {

class Objects : public ::testing::Test {
protected:
    // Every record a number may point to holds a longitude and a name of
    // its own, so a lookup in the wrong table or at the wrong index shows.
    void SetUp() override
    {
        ResetCoreState();
        for (int slot = 0; slot <= 6; ++slot) {
            const double s = slot * 1000;
            for (int n = 1; n <= 10; ++n) BodyPositions[slot][n].delka = s + n;
            for (int n = 11; n <= 20; ++n) PointPositions[slot][n].delka = s + n;
            for (int k = 1; k <= 26; ++k) AsteroidPositions[slot][k].delka = s + 100 + k;
            if (slot > 4) continue;
            for (int k = 1; k <= 72; ++k) ArabicParts[slot][k].delka = s + 200 + k;
            for (int k = 1; k <= 65; ++k) StarPositions[slot][k].delka = s + 300 + k;
        }
        for (int n = 1; n <= 21; ++n) ObjectNames[n] = QStringLiteral("o%1").arg(n);
        for (int k = 1; k <= 26; ++k) AsteroidNames[k] = QStringLiteral("a%1").arg(k);
        for (int k = 1; k <= 72; ++k) PartNames[k] = QStringLiteral("p%1").arg(k);
        for (int k = 1; k <= 65; ++k) StarList[k].Nazev = QStringLiteral("s%1").arg(k);
    }
    void TearDown() override { ResetCoreState(); }
};

TEST_F(Objects, KindLongitudeAndNameAtEveryRangeBoundary)
{
    using K = ObjectKind;
    const struct {
        int n;
        K kind;
        const char* name;  // empty where the number names no object
    } cases[] = {
        {-1, K::None, ""},        {0, K::None, ""},         {1, K::Body, "o1"},       {10, K::Body, "o10"},
        {11, K::Point, "o11"},    {20, K::Point, "o20"},    {21, K::None, ""},        {100, K::None, ""},
        {101, K::Asteroid, "a1"}, {126, K::Asteroid, "a26"}, {127, K::None, ""},      {200, K::None, ""},
        {201, K::ArabicPart, "p1"}, {272, K::ArabicPart, "p72"}, {273, K::None, ""},  {300, K::None, ""},
        {301, K::Star, "s1"},     {365, K::Star, "s65"},    {366, K::None, ""},       {399, K::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(KindOf(c.n), c.kind);
        EXPECT_EQ(IsValidObjectNumber(c.n), c.kind != K::None);
        EXPECT_EQ(NameOf(c.n), QLatin1StringView(c.name));
        // The test's records hold the object number itself, plus 1000 per slot.
        const double lon = LongitudeOf(c.n, 3);
        if (c.kind == K::None)
            EXPECT_TRUE(std::isnan(lon));
        else
            EXPECT_EQ(lon, 3000 + c.n);
    }
}

TEST_F(Objects, SlotsWithoutPartsOrStarsGiveNoLongitudeForThem)
{
    for (const int slot : {5, 6}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(LongitudeOf(1, slot), slot * 1000 + 1);
        EXPECT_EQ(LongitudeOf(20, slot), slot * 1000 + 20);
        EXPECT_EQ(LongitudeOf(126, slot), slot * 1000 + 126);
        EXPECT_TRUE(std::isnan(LongitudeOf(201, slot)));
        EXPECT_TRUE(std::isnan(LongitudeOf(365, slot)));
    }
    EXPECT_EQ(LongitudeOf(365, 4), 4365);
}

TEST_F(Objects, CountGroupOfEachKind)
{
    const struct {
        int n, group;
    } cases[] = {{0, 0},   {1, kGroupBodies},       {10, kGroupBodies},    {11, kGroupPoints}, {20, kGroupPoints},
                 {21, 0},  {101, kGroupAsteroids},  {126, kGroupAsteroids}, {127, 0},          {201, kGroupParts},
                 {272, kGroupParts}, {301, kGroupStars}, {365, kGroupStars}, {366, 0}};
    for (const auto& c : cases) EXPECT_EQ(CountGroupOf(c.n), c.group) << c.n;
}

}  // namespace
