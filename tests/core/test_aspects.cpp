// Aspects, orbs and parallels. Positions are set by hand; the orbs are the
// shipped ones (LoadOrbTable over the freshly built personal.dbm), so the
// allowed orbs below are the class orbs of the shipped table: K Sun 10, Moon
// 10, Mercury 7, cusps 5; S Mercury 5; other kinds Sun and Moon 2.
#include "CoreFixture.h"

#include "core/Aspects.h"
#include "core/Settings.h"

#include <cmath>
#include <initializer_list>
#include <limits>

using namespace caelivo;
using caelivo::testing::CoreFixture;

namespace {

// The tests write longitudes, declinations and shown kinds straight into the global slot arrays,
// run one calculation and read the resulting grid. Grid indexes 1 to 30 are entries of ObjectList,
// not object numbers, and 31 to 42 are cusps 1 to 12. Slot 0 is used as a single chart, while
// slots 3 to 5 are compared with the natal chart in slot 2. The arrays keep their values between
// calculations within a test, and the fixture resets them before the next one.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Kind numbers as they index AspectList and AspectVisible. Kinds without a name here appear in the
// tests as plain numbers.
enum Kind { K = 1, S = 2, Q = 3, T = 4, O = 5, KV = 6, SQ = 8, PS = 13, UP = 20 };

// ObjectList from entry 1 on; every listed entry active in slots 0 to 5.
void setList(std::initializer_list<int> objects)
{
    // Entries are counted from 1. A later call with a shorter list would leave the old tail in
    // place, so tests that call this repeatedly pass lists of equal length.
    int entry = 0;
    for (int object : objects) ObjectList[++entry].Cislo = object;
    for (int s = 0; s <= 5; ++s)
        for (int e = 1; e <= 30; ++e) ObjectActive[s][e] = ObjectList[e].Cislo != 0;
}

void showKinds(int slot, std::initializer_list<int> kinds)
{
    // All kinds are cleared first, so an empty list hides every kind of the slot.
    for (int k = 1; k <= 20; ++k) AspectVisible[slot][k] = 0;
    for (int k : kinds) AspectVisible[slot][k] = 1;
}

void showAllKinds(int slot)
{
    for (int k = 1; k <= 20; ++k) AspectVisible[slot][k] = 1;
}

// Object numbers fall into groups, each with its own array: 301 is star 1, 201 part 1, 101
// asteroid 1. The number must belong to a group, because it is not checked here. Number 150 is
// therefore listed in some tests but never placed.
void place(int slot, int object, double longitude)
{
    if (object <= 10) BodyPositions[slot][object].delka = longitude;
    else if (object <= 20) PointPositions[slot][object].delka = longitude;
    else if (object <= 126) AsteroidPositions[slot][object - 100].delka = longitude;
    else if (object <= 272) ArabicParts[slot][object - 200].delka = longitude;
    else StarPositions[slot][object - 300].delka = longitude;
}

// Twelve equal houses of 30 degrees, wrapped at 360: with the first at 10, cusp 12 is at 10 + 330
// = 340. Both flags are set because cusps take part only when the houses are known and shown.
void setCusps(int slot, double first)
{
    for (int k = 1; k <= 12; ++k) Houses[slot][k].delka = std::fmod(first + 30.0 * (k - 1), 360.0);
    HousesKnown[slot] = 1;
    HousesShown[slot] = 1;
}

// A pair that was examined without finding an aspect still holds its Distance, so an empty cell
// means more than no aspect: the pair was not examined at all, unless its distance is 0.
bool isEmpty(const AspectCell& c)
{
    return c.Aspect == 0 && c.Distance == 0 && c.Orb == 0 && c.AllowedOrb == 0;
}

class Aspects : public CoreFixture {
protected:
    void SetUp() override
    {
        // The base comes first: it resets the core state and opens the tables, and the orbs are
        // loaded after that so the reset cannot wipe them.
        CoreFixture::SetUp();
        LoadOrbTable();
        for (int s = 0; s <= 5; ++s) showKinds(s, {K, S, Q, T, O});
    }
};

TEST(ArcDistance, FoldsAndReducesAnyFiniteLongitude)
{
    // The difference is reduced to one turn and folded at 180: 90 and 271 are 181 apart and give
    // 179; 1e6 leaves 280 after whole turns and gives 80.
    const struct {
        double a, b, expected;
    } cases[] = {
        {350, 10, 20}, {10, 350, 20}, {0, 360, 0},     {359.5, 0.5, 1}, {0, 180, 180},  {90, 271, 179},
        {-10, 10, 20}, {725, 5, 0},   {-370, 0, 10},   {1e6, 0, 80},    {360, 360, 0},  {180, 0, 180},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ArcDistance(c.a, c.b), c.expected) << c.a << ", " << c.b;
    // The result must be NaN and not some number, as a comparison with NaN is false and so no
    // aspect can come of it.
    EXPECT_TRUE(std::isnan(ArcDistance(kNaN, 10)));
    EXPECT_TRUE(std::isnan(ArcDistance(10, kInf)));
}

TEST_F(Aspects, NearestAspectTakesTheEarlierKindOfTwoEquallyNear)
{
    // With kinds at 0 and 45, 22.5 is equally far from both and the earlier one in the table wins.
    // At 22.6 the distances are 22.6 and 22.4, so the second is nearer.
    showKinds(0, {K, SQ});
    EXPECT_EQ(NearestAspect(0, 22.5), K) << "halfway between 0 and 45";
    EXPECT_EQ(NearestAspect(0, 22.6), SQ);
    showAllKinds(0);
    EXPECT_EQ(NearestAspect(0, 31), PS) << "PS 30 and UP 32 both 1 away";
    EXPECT_EQ(NearestAspect(0, 33), UP);
    // No comparison with NaN succeeds, so no kind is ever taken.
    EXPECT_EQ(NearestAspect(0, kNaN), 0);
    // The nearest shown kind is returned however far away it is; whether it lies within an orb is
    // decided elsewhere.
    showKinds(5, {T});
    EXPECT_EQ(NearestAspect(5, 10), T) << "slot 5 reads its own row";
    showKinds(1, {});
    EXPECT_EQ(NearestAspect(1, 0), 0) << "no kind shown: 0, never AspectList[0]";
    EXPECT_EQ(NearestAspect(6, 0), 0) << "no such slot";
}

// The rule as written: the first kind in table order strictly nearer than
// every earlier shown kind.
int nearestByRule(int slot, double d)
{
    // Larger than any distance met in these tests, so the first shown kind is always taken. The
    // strict comparison below keeps the earlier kind on a tie.
    double best = 1000;
    int found = 0;
    for (int k = 1; k <= 20; ++k)
        if (AspectVisible[slot][k] && std::fabs(AspectList[k].Uhel - d) < best) {
            best = std::fabs(AspectList[k].Uhel - d);
            found = k;
        }
    return found;
}

TEST_F(Aspects, NearestAspectFollowsTheRuleAtEveryQuarterDegree)
{
    // The sets include single kinds, kinds with wide gaps between them and neighbours close
    // together, so that ties and changes from one kind to the next fall in different places.
    const std::initializer_list<int> sets[] = {
        {K, S, Q, T, O}, {K, SQ}, {UP}, {O}, {S, 17, UP}, {KV, 7, 16, 18}, {K, 12, 19, O},
    };
    const auto compare = [](double d) { EXPECT_EQ(NearestAspect(0, d), nearestByRule(0, d)) << d; };
    for (const auto& kinds : sets) {
        showKinds(0, kinds);
        // 720 quarters run from 0 to 180. Quarters are exact in binary, so a point halfway between
        // two kinds is a true tie; the added 0.1 tests points off that grid.
        for (int q = 0; q <= 720; ++q) {
            compare(q / 4.0);
            compare(q / 4.0 + 0.1);
        }
        // Values outside 0 to 180 must follow the rule too, as must the closest numbers to both
        // ends.
        for (double d : {-1.0, 180.5, 400.0, 1e-300, 179.99999999999997}) compare(d);
    }
    // With every kind shown the gaps are smallest and ties most frequent.
    showAllKinds(0);
    for (int q = 0; q <= 720; ++q) compare(q / 4.0);
}

TEST_F(Aspects, OrbClassesAndAllowedOrbs)
{
    // Bodies have a class each, points share classes in groups, and asteroids, parts and stars
    // have one class per group. Both ends of each group are listed, along with numbers from the
    // gaps between them, which give class 0.
    const struct {
        int object, orbClass;
    } classes[] = {{1, 1},    {10, 10},  {11, 11},  {12, 11},  {13, 12},  {16, 12},  {17, 13},  {18, 13},
                   {19, 14},  {20, 14},  {21, 15},  {101, 16}, {126, 16}, {201, 17}, {272, 17}, {301, 18},
                   {365, 18}, {0, 0},    {22, 0},   {100, 0},  {150, 0},  {273, 0},  {366, 0},  {-1, 0}};
    for (const auto& c : classes) EXPECT_EQ(OrbClass(c.object), c.orbClass) << c.object;

    EXPECT_EQ(AspectOrb(3, 4, K, OneChartOrbs), 7) << "Mercury-Venus conjunction";
    EXPECT_EQ(AspectOrb(3, 4, K, PartnerOrbs), 3.5) << "7 x 50 / 100 in floating point";
    EXPECT_EQ(AspectOrb(3, 4, KV, OneChartOrbs), 2) << "the block of the other kinds";
    EXPECT_EQ(AspectOrb(1, kCuspObject, K, OneChartOrbs), 5);
    // An orb of 0 also serves as the answer for pairs, objects and kinds that do not exist, so
    // none of these needs a separate error value.
    EXPECT_EQ(AspectOrb(301, 302, K, OneChartOrbs), 0) << "star with star";
    EXPECT_EQ(AspectOrb(150, 1, K, OneChartOrbs), 0) << "no such object";
    EXPECT_EQ(AspectOrb(1, 2, 0, OneChartOrbs), 0);
    EXPECT_EQ(AspectOrb(1, 2, 21, OneChartOrbs), 0);

    // The cell is read as stored: row by the first object, column by the second.
    OrbTable[3][4] = 9;
    EXPECT_EQ(AspectOrb(3, 4, K, OneChartOrbs), 9);
    // Only one of the two cells was changed, so the swapped pair still gives 7: the table is not
    // assumed to be symmetric.
    EXPECT_EQ(AspectOrb(4, 3, K, OneChartOrbs), 7);

    // The settings are texts holding a percentage: "12.5" gives 7 x 0.125 = 0.875, and "1e2" is
    // read as 100. A text that is no number, or an empty one, counts as 50, but "0" is a valid
    // number and gives no orb.
    const struct {
        const char* partner;
        const char* transit;
        double partnerOrb, transitOrb;
    } scales[] = {{"80", "20", 5.6, 1.4}, {"abc", "", 3.5, 3.5}, {"0", "100", 0, 7}, {"12.5", "1e2", 0.875, 7}};
    // Puts the shipped orb back after the 9 above, as the expected values are shares of 7.
    OrbTable[3][4] = 7;
    for (const auto& c : scales) {
        // The new setting must take effect at the next call. The orbs of a single chart do not
        // depend on either setting.
        WriteSetting(u"orbis_partner"_qs, QString::fromLatin1(c.partner));
        WriteSetting(u"orbis_tranzit"_qs, QString::fromLatin1(c.transit));
        EXPECT_DOUBLE_EQ(AspectOrb(3, 4, K, PartnerOrbs), c.partnerOrb) << c.partner;
        EXPECT_DOUBLE_EQ(AspectOrb(3, 4, K, TransitOrbs), c.transitOrb) << c.transit;
        EXPECT_EQ(AspectOrb(3, 4, K, OneChartOrbs), 7);
    }
}

// One pair in a one-chart grid: which kind is kept, its orb and allowed orb.
TEST_F(Aspects, OnePairInOneChart)
{
    // Only the nearest shown kind is tested against its orb. At 73 with KV hidden, S at 60 is the
    // nearest, 13 away, and nothing is found. Distance is kept even then, while Orb and AllowedOrb
    // stay 0. The Sun with Mercury is allowed Mercury's 7, not the Sun's 10.
    const struct {
        int o, p;
        double lonO, lonP;
        bool allKinds;
        int kind;
        double distance, orb, allowed;
    } cases[] = {
        {1, 3, 10, 17, false, K, 7, 7, 7},           // exactly at the allowed orb: in aspect
        {1, 3, 10, 17.5, false, 0, 7.5, 0, 0},       // just outside
        {1, 2, 0, 40, false, 0, 40, 0, 0},           // nearest is S, 20 away: no orb reaches it
        {1, 2, 355, 3, false, K, 8, 8, 10},          // across 0 Aries
        {1, 2, 100, 280, false, O, 180, 0, 10},
        {1, 3, 0, 299, false, S, 61, 1, 5},
        {1, 2, 0, 73, true, KV, 73, 1, 2},           // a minor kind, when shown
        {1, 2, 0, 73, false, 0, 73, 0, 0},           // ... and not looked for when hidden
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.o << " at " << c.lonO << ", " << c.p << " at " << c.lonP);
        setList({c.o, c.p});
        // The kinds are set for each case, since a case that shows all of them would otherwise
        // affect the next.
        if (c.allKinds) showAllKinds(0);
        else showKinds(0, {K, S, Q, T, O});
        place(0, c.o, c.lonO);
        place(0, c.p, c.lonP);
        CalcAspects(0);
        const AspectCell& cell = AspectGrid[0][1][2];
        EXPECT_EQ(cell.Aspect, c.kind);
        EXPECT_DOUBLE_EQ(cell.Distance, c.distance);
        EXPECT_DOUBLE_EQ(cell.Orb, c.orb);
        EXPECT_DOUBLE_EQ(cell.AllowedOrb, c.allowed);
        // In a single chart both halves of the grid are filled, so a reader may look a pair up in
        // either order.
        const AspectCell& mirror = AspectGrid[0][2][1];
        EXPECT_EQ(mirror.Aspect, cell.Aspect);
        EXPECT_EQ(mirror.Distance, cell.Distance);
        EXPECT_EQ(mirror.AllowedOrb, cell.AllowedOrb);
        EXPECT_TRUE(isEmpty(AspectGrid[0][1][1]) && isEmpty(AspectGrid[0][2][2])) << "diagonal";
    }
}

TEST_F(Aspects, OneChartExclusionsInEitherListOrder)
{
    // Each pair 1 degree apart: examined it would hold Distance 1 and a conjunction.
    const struct {
        // Pairs within 11 and 12, within 13 to 16 and within 19 and 20 are left out whichever
        // comes first in the list. A point may still be paired with one from another group, as 11
        // with 13.
        int o, p;
        bool examined;
    } cases[] = {{11, 12, false}, {12, 11, false}, {19, 20, false}, {20, 19, false}, {13, 15, false},
                 {16, 14, false}, {13, 14, false}, {11, 13, true},   {1, 13, true},   {12, 19, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.o << " with " << c.p);
        setList({c.o, c.p});
        place(0, c.o, 100);
        place(0, c.p, 101);
        CalcAspects(0);
        EXPECT_EQ(AspectGrid[0][1][2].Aspect, c.examined ? K : 0);
        // A Distance of 0 shows that the pair was skipped and not merely found without an aspect,
        // as the two are 1 degree apart.
        EXPECT_EQ(AspectGrid[0][1][2].Distance, c.examined ? 1 : 0);
        EXPECT_EQ(AspectGrid[0][2][1].Aspect, c.examined ? K : 0);
    }
}

TEST_F(Aspects, OnlyShownObjectsWithFiniteLongitudesTakePart)
{
    // Entry 4 holds a number of no group, so Venus is entry 5: the calculation has to pass over
    // the bad entry and go on.
    setList({1, 2, 3, 150, 4});
    // All four share one longitude, so any pair wrongly examined would show up as an exact
    // conjunction.
    for (int object : {1, 2, 3, 4}) place(0, object, 10);
    ObjectActive[0][2] = 0;           // the Moon hidden
    place(0, 3, kNaN);                // Mercury without a position
    // The Moon is hidden, so nothing new is written to this cell. It becomes empty only if the
    // grid is cleared before the pairs are examined.
    AspectGrid[0][1][2].Aspect = 7;   // left from an earlier chart
    CalcAspects(0);
    for (int other : {2, 3, 4}) {
        EXPECT_TRUE(isEmpty(AspectGrid[0][1][other])) << other;
        EXPECT_TRUE(isEmpty(AspectGrid[0][other][1])) << other;
    }
    EXPECT_EQ(AspectGrid[0][1][5].Aspect, K) << "Sun with Venus, past the invalid entry";

    place(0, 3, kInf);
    CalcAspects(0);
    EXPECT_TRUE(isEmpty(AspectGrid[0][1][3]));
}

TEST_F(Aspects, NoKindShownLeavesTheGridEmpty)
{
    setList({1, 2});
    setCusps(0, 0);
    place(0, 1, 0);
    place(0, 2, 0);
    // Old results are put at the start of the grid and in its last cell, to show that all 42 rows
    // and columns are cleared. With no kind shown not even distances are stored, although the
    // pairs are valid.
    AspectGrid[0][1][2] = {K, 1, 1, 1};
    AspectGrid[0][42][42] = {K, 1, 1, 1};
    showKinds(0, {});
    CalcAspects(0);
    for (int r = 1; r <= 42; ++r)
        for (int c = 1; c <= 42; ++c) ASSERT_TRUE(isEmpty(AspectGrid[0][r][c])) << r << ", " << c;
}

TEST_F(Aspects, ObjectsWithCuspsInOneChart)
{
    setList({1, 13});  // the Sun and the ASC, both at cusp 1
    // The cusps stand at 5, 35, 65, 95 and so on, so the Sun at 5 is 0 from cusp 1, 60 from cusp 3
    // and 90 from cusp 4.
    setCusps(0, 5);
    place(0, 1, 5);
    place(0, 13, 5);
    CalcAspects(0);
    const AspectCell& sunCusp1 = AspectGrid[0][1][31];
    EXPECT_EQ(sunCusp1.Aspect, K);
    EXPECT_EQ(sunCusp1.AllowedOrb, 5);
    EXPECT_EQ(AspectGrid[0][31][1].Aspect, K);
    EXPECT_EQ(AspectGrid[0][1][34].Aspect, Q) << "cusp 4 at 95";
    EXPECT_EQ(AspectGrid[0][1][33].Distance, 60) << "cusp 3 at 65";
    // The ASC is entry 2 and stands exactly on cusp 1, so an empty row shows that the pair was
    // left out and not that it was out of orb.
    for (int k = 31; k <= 42; ++k) {
        EXPECT_TRUE(isEmpty(AspectGrid[0][2][k])) << "axes are not paired with cusps";
        for (int l = 31; l <= 42; ++l) EXPECT_TRUE(isEmpty(AspectGrid[0][k][l])) << "cusp by cusp";
    }

    // One flag alone is not enough. The cells were filled by the calculation above, so this also
    // shows that old cusp results are removed.
    for (auto flags : {std::pair{1, 0}, std::pair{0, 1}}) {
        HousesKnown[0] = byte(flags.first);
        HousesShown[0] = byte(flags.second);
        CalcAspects(0);
        EXPECT_TRUE(isEmpty(AspectGrid[0][1][31]));
        EXPECT_TRUE(isEmpty(AspectGrid[0][31][1]));
    }
}

TEST_F(Aspects, CrossGridPairsNatalRowsWithTheSlotsColumns)
{
    // The entries are Sun 1, Moon 2, Mercury 3, ASC 4, MC 5 and the star 6; the grid is read by
    // these and not by the object numbers.
    setList({1, 2, 3, 13, 15, 301});
    place(2, 1, 10);
    place(2, 2, 200);
    place(2, 13, 0);
    place(3, 1, 10);     // partner Sun on natal Sun
    place(3, 2, 100);
    place(3, 3, 13.5);   // 3.5 from the natal Sun: the partner orb of 7 at 50 %
    place(3, 15, 90);    // partner MC square natal ASC
    place(2, 301, 50);
    place(3, 301, 50);
    CalcCrossAspects(3);
    // A reference into the global grid, so later calculations on this slot show through it.
    const auto& g = AspectGrid[3];
    EXPECT_EQ(g[1][1].Aspect, K) << "natal Sun with partner Sun";
    EXPECT_EQ(g[1][1].Orb, 0);
    EXPECT_EQ(g[1][3].Aspect, K);
    EXPECT_EQ(g[1][3].AllowedOrb, 3.5);
    // Natal Mercury was not placed and stands at 0, 10 from the partner Sun, while natal Sun and
    // partner Mercury are 3.5 apart. The two halves of a cross grid are different pairs and cannot
    // be filled from each other.
    EXPECT_EQ(g[3][1].Distance, 10) << "natal Mercury (0) with partner Sun: not a mirror";
    // ASC with MC is left out within one chart, but between two charts the pair is examined.
    EXPECT_EQ(g[4][5].Aspect, Q) << "natal ASC with partner MC";
    // The natal Moon at 200 and the partner Moon at 100 are 10 from an exact square, beyond the
    // orb, so only the distance is stored.
    EXPECT_EQ(g[2][2].Distance, 100) << "examined without an aspect";
    EXPECT_EQ(g[2][2].Aspect, 0);
    EXPECT_TRUE(isEmpty(g[6][6])) << "star with star";
    EXPECT_EQ(g[1][6].Distance, 40) << "a body with a star";

    // 3.6 is just past the partner orb of 3.5, so the aspect goes and the distance stays.
    place(3, 3, 13.6);
    CalcCrossAspects(3);
    EXPECT_EQ(AspectGrid[3][1][3].Aspect, 0);
    EXPECT_DOUBLE_EQ(AspectGrid[3][1][3].Distance, 3.6);

    // The same pair in one chart allows the full table orb.
    place(2, 3, 13.5);
    CalcAspects(2);
    EXPECT_EQ(AspectGrid[2][1][3].AllowedOrb, 7);

    // The transit slot scales by its own setting; a text that is no number
    // gives the default of 50 %.
    WriteSetting(u"orbis_tranzit"_qs, u"x"_qs);
    place(4, 3, 13.5);
    CalcCrossAspects(4);
    EXPECT_EQ(AspectGrid[4][1][3].AllowedOrb, 3.5);
    // At 100 % the transit slot allows the full 7 of the table.
    WriteSetting(u"orbis_tranzit"_qs, u"100"_qs);
    CalcCrossAspects(4);
    EXPECT_EQ(AspectGrid[4][1][3].AllowedOrb, 7);
}

TEST_F(Aspects, CrossGridCuspBlocks)
{
    setList({1});
    place(2, 1, 0);
    place(3, 1, 0);
    // The two sets of cusps are 10 degrees apart, so each order of row and column gives a
    // different distance and a swapped index would be noticed.
    setCusps(2, 0);    // natal cusps 0, 30, 60, ...
    setCusps(3, 10);   // partner cusps 10, 40, 70, ...
    CalcCrossAspects(3);
    const auto& g = AspectGrid[3];
    // With an object involved, the row is the natal side and the column the partner's, for cusps
    // as for objects. The block of cusps with cusps, checked next, is the other way round.
    EXPECT_EQ(g[1][31].Distance, 10) << "natal Sun with partner cusp 1";
    EXPECT_EQ(g[31][1].Distance, 0) << "natal cusp 1 with the partner Sun";
    // Row = the partner's cusp, column = the natal cusp.
    EXPECT_EQ(g[31][32].Distance, 20) << "partner cusp 1 (10) with natal cusp 2 (30)";
    EXPECT_EQ(g[32][31].Distance, 40) << "partner cusp 2 (40) with natal cusp 1 (0)";
    // 340 to 0 is 20 across the start of the circle; with row and column swapped it would be 330
    // to 10, which is 40.
    EXPECT_EQ(g[42][31].Distance, 20) << "partner cusp 12 (340) with natal cusp 1 (0)";
    EXPECT_EQ(g[32][31].Aspect, 0);
    // The table's 5 for cusps at the partner scale of 50 % is 2.5.
    EXPECT_EQ(g[31][31].Aspect, 0) << "10 degrees: beyond the cusp-with-cusp orb of 2.5";
    EXPECT_EQ(g[31][31].Distance, 10);

    // A partner chart without known houses: only the natal cusps with the
    // partner's objects remain.
    HousesKnown[3] = 0;
    CalcCrossAspects(3);
    EXPECT_TRUE(isEmpty(g[1][31]));
    EXPECT_TRUE(isEmpty(g[31][32]));
    EXPECT_EQ(g[31][1].Aspect, K);
    EXPECT_EQ(g[31][1].AllowedOrb, 2.5);
}

TEST_F(Aspects, PeriodSearchSlotHasBodiesPointsAndAsteroidsOnly)
{
    setList({1, 11, 101, 201, 301});
    for (int object : {1, 11, 101, 201, 301}) {
        place(2, object, 0);
        // The part and the star are not placed in slot 5, but their longitudes there are 0 after
        // the reset, exactly on the natal Sun. They would show a conjunction if they were
        // examined.
        if (object < 200) place(5, object, 0);
    }
    setCusps(2, 0);
    HousesKnown[5] = 1;  // left set by hand: slot 5 still has no cusps
    showKinds(5, {K});
    CalcCrossAspects(5);
    const auto& g = AspectGrid[5];
    for (int j = 1; j <= 3; ++j) {
        // Natal Sun, natal cusp 1 and the first three entries of slot 5 all stand at 0, so the one
        // shown kind must be found in each of these cells.
        EXPECT_EQ(g[1][j].Aspect, K) << "natal Sun with slot-5 entry " << j;
        EXPECT_EQ(g[31][j].Aspect, K) << "natal cusp 1 with slot-5 entry " << j;
    }
    for (int i = 1; i <= 42; ++i) {
        EXPECT_TRUE(isEmpty(g[i][4]) && isEmpty(g[i][5])) << "part and star count as not shown in slot 5";
        for (int k = 31; k <= 42; ++k) EXPECT_TRUE(isEmpty(g[i][k])) << "no cusps of slot 5";
    }
    EXPECT_EQ(g[4][1].Aspect, K) << "the natal part is shown in the natal chart";

    // Slot 4 shows the kind that slot 5 now hides; the empty result proves that slot 5 does not
    // borrow the row of the transit slot.
    showKinds(5, {});
    showKinds(4, {K});
    CalcCrossAspects(5);
    EXPECT_TRUE(isEmpty(g[1][1])) << "slot 5's own kinds decide";
}

TEST_F(Aspects, EachRoutineWorksOnlyOnItsOwnSlots)
{
    setList({1, 2});
    // Both calculations clear their grid before they fill it, so a mark that survives shows the
    // call returned without touching that slot.
    AspectGrid[3][1][2].Aspect = 9;  // marks that must stay
    AspectGrid[2][1][2].Aspect = 9;
    CalcAspects(3);
    CalcAspects(6);
    CalcAspects(-1);
    CalcCrossAspects(2);
    CalcCrossAspects(6);
    // For these slots the parallels are only required to return; two of them lie outside the
    // arrays' range.
    for (int slot : {-1, 5, 6}) {
        CalcDeclinationParallels(slot);
        CalcLatitudeParallels(slot);
    }
    EXPECT_EQ(AspectGrid[3][1][2].Aspect, 9);
    EXPECT_EQ(AspectGrid[2][1][2].Aspect, 9);
}

TEST_F(Aspects, Parallels)
{
    // Mercury is entry 3 and the asteroid entry 4. Entry 5 is a point and entry 6 a number of no
    // group, both used at the end.
    setList({1, 2, 3, 101, 11, 150});
    WriteSetting(u"DeklOrbis"_qs, u"2"_qs);
    // The gap is taken between the sizes, without sign: 10 and -11.5 are 1.5 apart. Kind 1 means
    // the same side of the equator, 2 opposite sides, and 0 counts with the positive side. The
    // bound is strict, so 10 and 12 with an orb of 2 give none.
    const struct {
        double x, y;
        int kind;  // declination; latitude uses half the orb
    } declinations[] = {{10, -11.5, 2}, {10, 12, 0}, {10, 11.9, 1}, {-3, -4.9, 1}, {0, -1, 2}, {5, kNaN, 0}};
    for (const auto& c : declinations) {
        SCOPED_TRACE(::testing::Message() << c.x << " and " << c.y);
        BodyPositions[0][1].deklinace = c.x;
        BodyPositions[0][2].deklinace = c.y;
        CalcDeclinationParallels(0);
        EXPECT_EQ(DeclinationParallels[0][1][2].Kind, c.kind);
        EXPECT_EQ(DeclinationParallels[0][2][1].Kind, c.kind);
        // Distance is compared only where a parallel was found, since it is not renewed otherwise.
        if (c.kind) {
            EXPECT_DOUBLE_EQ(DeclinationParallels[0][1][2].Distance, std::fabs(std::fabs(c.x) - std::fabs(c.y)));
        }
    }
    EXPECT_EQ(DeclinationParallels[0][1][1].Kind, 0) << "an object with itself";

    // Latitude orb 1: strict bound.
    BodyPositions[0][3].sirka = 0.5;
    AsteroidPositions[0][1].sirka = -1.4;
    CalcLatitudeParallels(0);
    EXPECT_EQ(LatitudeParallels[0][3][4].Kind, 4);
    EXPECT_DOUBLE_EQ(LatitudeParallels[0][4][3].Distance, 0.9);
    AsteroidPositions[0][1].sirka = 1.5;
    CalcLatitudeParallels(0);
    EXPECT_EQ(LatitudeParallels[0][3][4].Kind, 0);
    EXPECT_DOUBLE_EQ(LatitudeParallels[0][3][4].Distance, 0.9) << "Distance is left; Kind says it is empty";

    // Damaged or fractional settings: the declination orb reads a whole
    // number (default 1), the latitude orb any number (default 1, halved).
    const struct {
        // "1.5" is no whole number, so the declination orb falls back to 1, while the latitude orb
        // is 1.5 / 2 = 0.75: a gap of 0.7 is inside and 0.76 outside. With "x" the two orbs are 1
        // and 0.5.
        const char* value;
        double gap;
        int declination, latitude;
    } settings[] = {{"x", 0.9, 1, 0}, {"x", 0.4, 1, 3}, {"1.5", 0.7, 1, 3}, {"1.5", 0.76, 1, 0}};
    for (const auto& c : settings) {
        SCOPED_TRACE(::testing::Message() << c.value << " at " << c.gap);
        WriteSetting(u"DeklOrbis"_qs, QString::fromLatin1(c.value));
        // Declination and latitude get the same values, so a single gap tests both orbs.
        BodyPositions[0][1].deklinace = BodyPositions[0][1].sirka = 5;
        BodyPositions[0][2].deklinace = BodyPositions[0][2].sirka = 5 + c.gap;
        CalcDeclinationParallels(0);
        CalcLatitudeParallels(0);
        EXPECT_EQ(DeclinationParallels[0][1][2].Kind, c.declination);
        EXPECT_EQ(LatitudeParallels[0][1][2].Kind, c.latitude);
    }
    for (int other = 1; other <= 30; ++other) {
        EXPECT_EQ(DeclinationParallels[0][5][other].Kind, 0) << "a point has no declination";
        EXPECT_EQ(DeclinationParallels[0][6][other].Kind, 0) << "no such asteroid";
    }
}

TEST_F(Aspects, ParallelsAgainstTheNatalChart)
{
    setList({1, 2});
    // Rows are the natal chart in slot 2, columns the partner in slot 3. The natal Sun at 10 and
    // the partner Sun at 10.2 are 0.2 apart; the partner Moon at -20 is far from both.
    BodyPositions[2][1].deklinace = 10;
    BodyPositions[3][1].deklinace = 10.2;
    BodyPositions[3][2].deklinace = -20;
    CalcDeclinationParallels(3);
    EXPECT_EQ(DeclinationParallels[3][1][1].Kind, 1) << "natal Sun with partner Sun";
    EXPECT_EQ(DeclinationParallels[3][1][2].Kind, 0);
    // The natal Moon at 10.5 is 0.3 from the partner Sun, which fills row 2, column 1. The cell
    // across the diagonal is another pair and stays empty.
    BodyPositions[2][2].deklinace = 10.5;
    CalcDeclinationParallels(3);
    EXPECT_EQ(DeclinationParallels[3][2][1].Kind, 1) << "row natal Moon, column partner Sun";
    EXPECT_EQ(DeclinationParallels[3][1][2].Kind, 0) << "not mirrored";

    // A partner object no longer shown empties its column; its distance stays.
    BodyPositions[3][2].deklinace = 10.4;
    CalcDeclinationParallels(3);
    EXPECT_EQ(DeclinationParallels[3][2][2].Kind, 1);
    // Only the partner's Moon is hidden; the natal Moon remains, so its row keeps the parallel
    // with the partner Sun.
    ObjectActive[3][2] = 0;
    CalcDeclinationParallels(3);
    EXPECT_EQ(DeclinationParallels[3][2][2].Kind, 0);
    EXPECT_EQ(DeclinationParallels[3][1][2].Kind, 0);
    EXPECT_EQ(DeclinationParallels[3][2][1].Kind, 1) << "the rest of the row is kept";
    // The gap of 10.5 and 10.4 from the earlier run is still there, so code that reads this table
    // must look at Kind before Distance. The small tolerance is needed because 10.4 has no exact
    // binary form.
    EXPECT_NEAR(DeclinationParallels[3][2][2].Distance, 0.1, 1e-12);
}

TEST_F(Aspects, DisplayNamesOfEveryGroupAndEmptyOutsideThem)
{
    // Names are set at the first and last index of the asteroids, parts and stars, where an offset
    // wrong by one would read a neighbour.
    ObjectNames[1] = u"Sun"_qs;
    ObjectNames[21] = u"Houses"_qs;
    AsteroidNames[1] = u"Ceres"_qs;
    AsteroidNames[26] = u"A26"_qs;
    PartNames[1] = u"Fortune"_qs;
    PartNames[72] = u"P72"_qs;
    StarList[1].Nazev = u"Star1"_qs;
    StarList[65].Nazev = u"Star65"_qs;
    // The numbers next to each group must give an empty text. 100, 200 and 300 matter most: less
    // their group's offset they become index 0, which is no entry of the group.
    const struct {
        int object;
        const char* name;
    } cases[] = {{1, "Sun"},   {21, "Houses"}, {101, "Ceres"}, {126, "A26"}, {201, "Fortune"}, {272, "P72"},
                 {301, "Star1"}, {365, "Star65"}, {0, ""},    {22, ""},     {99, ""},         {100, ""},
                 {127, ""},    {150, ""},       {200, ""},     {273, ""},    {300, ""},        {366, ""},
                 {-5, ""}};
    for (const auto& c : cases) EXPECT_EQ(ObjectDisplayName(c.object), QLatin1StringView(c.name)) << c.object;
}

}  // namespace
