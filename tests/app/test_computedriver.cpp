// The compute driver: which objects a slot computes, the order's
// consequences for houses, parts and natal houses, the composite path, and
// the here-and-now slot computed without a redraw while another chart shows.
#include "drawing/ComputeDriver.h"
#include "core/Asteroids.h"
#include "core/Composite.h"
#include "core/CoreTables.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/ChartPicture.h"
#include "drawing/DrawingState.h"
#include "platform/canvas/RecordingCanvas.h"
#include "tests/core/CoreFixture.h"

#include <initializer_list>

namespace caelivo {
namespace {

// Fills chart slots by hand, runs the compute driver on them and checks the global result arrays,
// with a recording canvas showing whether anything was drawn. The usual order is to choose
// objects, set the slots, call FilterComputableObjects, set ChartMode and then call ComputeChart.
// The filter decides what a slot may compute, and ChartMode decides whether the result is drawn.
// Charts derived from others need their sources computed first: the composite in slot 1 uses slots
// 2 and 3, and a transit in slot 4 takes natal houses from slot 2.
class ComputeDriverTest : public caelivo::testing::CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        ResetDrawingState();
        LoadOrbTable();
        LoadAspectVisibility();
        LoadObjectVisibility();
        LoadSignRulers();
        db::Dataset asteroids(u"Asteroid"_qs);
        asteroids.setOrder(u"ID"_qs);
        asteroids.openTable(program, u"Asteroid"_qs);
        LoadAsteroids(asteroids);
        Image1().setPanelSize(614, 614);
        Image1().setDeviceScale(1);
        Image1().setCanvas(&recorder);
        MainFormReady = 1;
    }
    void TearDown() override
    {
        // The picture holds a plain pointer to the recorder, a member of this fixture. It is
        // detached before the fixture is destroyed so that it does not dangle.
        Image1().setCanvas(nullptr);
        CoreFixture::TearDown();
    }

    // Object list: the given numbers in order, the rest empty.
    static void chooseObjects(std::initializer_list<int> objects)
    {
        // Entries count from 1 and at most 30 fit. The rest are cleared so that no earlier object
        // remains, and the category counts are rebuilt to match.
        int j = 1;
        for (const int n : objects) ObjectList[j++].Cislo = n;
        for (; j <= 30; ++j) ObjectList[j] = Objekt{};
        CountObjectsByCategory();
    }

    // A slot at noon of a date in Prague's coordinates, zone +1.
    static void setSlot(int s, int year, bool timeUnknown = false)
    {
        // Cas is a fraction of a day, so 0.5 is noon, and JD is derived from the local date, time
        // and zone. A caller that changes one of these must derive JD again.
        Clovek& p = Persons[s];
        p.Datum = DayNumberOf(year, 6, 15);
        p.Cas = 0.5;
        p.Zona = 1;
        p.JD = LocalToJulianDay(CombineDateTime(p.Datum, p.Cas), p.Zona);
        p.MistoSirka = 50.09;
        p.MistoDelka = 14.42;
        p.Dum = 1;
        p.CasNeznamy = timeUnknown;
        // Set by hand to agree with CasNeznamy, since this helper does not go through the code
        // that loads a person.
        HousesKnown[s] = !timeUnknown;
    }

    static int entryOf(int object)
    {
        for (int e = 1; e <= 30; ++e)
            if (ObjectList[e].Cislo == object) return e;
        return 0;
    }

    canvas::RecordingCanvas recorder;
};

TEST_F(ComputeDriverTest, ComputableObjectsByYearAndBirthTime)
{
    chooseObjects({1, 10, 11, 13, 16, 17, 19, 20, 101, 201});
    // Object 101 is asteroid 1. Without its elements it would be refused in each year, and the
    // year limits would prove nothing.
    ASSERT_TRUE(AsteroidHasElements(1));
    const struct {
        // The limits are inclusive and tested on both sides: 1800 to 2060 for object 10, 1930 to
        // 2070 for object 101. The rows for 2000 lie inside both ranges, so there the unknown
        // birth time alone decides.
        int year;
        bool timeUnknown;
        int object;
        bool computable;
    } cases[] = {
        {1799, false, 10, false}, {1800, false, 10, true},  {2060, false, 10, true},  {2061, false, 10, false},
        {1929, false, 101, false}, {1930, false, 101, true}, {2070, false, 101, true}, {2071, false, 101, false},
        {2000, true, 13, false},  {2000, true, 16, false},  {2000, true, 19, false},  {2000, true, 20, false},
        {2000, true, 201, false}, {2000, true, 11, true},   {2000, true, 17, true},   {2000, true, 1, true},
        {2000, false, 13, true},  {2000, false, 201, true},
    };
    for (const auto& c : cases) {
        setSlot(2, c.year, c.timeUnknown);
        FilterComputableObjects();
        const int e = entryOf(c.object);
        EXPECT_EQ(ObjectComputable[2][e], c.computable) << c.year << " object " << c.object;
        EXPECT_EQ(ObjectActive[2][e], c.computable) << c.year << " object " << c.object;
    }
    // The counts follow: in 1799 Pluto is not counted among the bodies.
    setSlot(2, 1799);
    FilterComputableObjects();
    EXPECT_EQ(ChartObjectCounts[2][2], 1);  // the Sun only
    setSlot(2, 1800);
    FilterComputableObjects();
    EXPECT_EQ(ChartObjectCounts[2][2], 2);
}

TEST_F(ComputeDriverTest, AsteroidWithoutElementsIsNotComputable)
{
    chooseObjects({1, 126});
    // Object 126 is asteroid 26. The year 2000 is within the asteroid range, so the empty elements
    // are the one reason for refusal.
    AsteroidElements[26] = {};
    setSlot(2, 2000);
    FilterComputableObjects();
    EXPECT_EQ(ObjectComputable[2][2], 0);
    EXPECT_EQ(ChartObjectCounts[2][3], 0);
}

TEST_F(ComputeDriverTest, UnknownBirthTimeComputesNoHousesAndNoAngles)
{
    chooseObjects({1, 2, 13, 15, 209});
    setSlot(2, 2000, true);
    ChartMode = 2;
    // No computed longitude is negative, so a -1 that survives shows that the value was not
    // written.
    for (int h = 1; h <= 12; ++h) Houses[2][h].delka = -1;
    // Part 9 belongs to object 209 in the list.
    ArabicParts[2][9].delka = -1;
    FilterComputableObjects();
    ComputeChart(2);
    EXPECT_EQ(Houses[2][1].delka, -1) << "no cusps without a birth time";
    EXPECT_EQ(ArabicParts[2][9].delka, -1);
    EXPECT_EQ(ChartObjectCounts[2][4], 0) << "the angles are not counted";
    EXPECT_EQ(ChartObjectCounts[2][5], 0);
}

TEST_F(ComputeDriverTest, ArabicPartsNeedTheAscInTheList)
{
    for (const bool withAsc : {false, true}) {
        if (withAsc)
            chooseObjects({1, 2, 13, 209});
        else
            chooseObjects({1, 2, 209});
        setSlot(2, 2000);
        ChartMode = 2;
        // Reset on each pass, so the result of one pass cannot count for the other.
        ArabicParts[2][9].delka = -1;
        FilterComputableObjects();
        ComputeChart(2);
        EXPECT_EQ(ArabicParts[2][9].delka != -1, withAsc);
    }
}

TEST_F(ComputeDriverTest, TransitWithoutNatalTimeGetsHousesButNoNatalHouses)
{
    chooseObjects({1, 2, 3});
    setSlot(2, 1980, true);
    setSlot(4, 2024);
    ChartMode = 4;
    // 99 is no house number. If it is still there afterwards, the natal house was left alone and
    // not merely computed as something odd.
    for (int b = 1; b <= 10; ++b) BodyPositions[4][b].DumNat = 99;
    FilterComputableObjects();
    ComputeChart(4);
    EXPECT_GE(BodyPositions[4][1].Dum, 1);
    EXPECT_LE(BodyPositions[4][1].Dum, 12);
    EXPECT_EQ(BodyPositions[4][1].DumNat, 99);
    EXPECT_EQ(Houses[4][1].DumNat, 0);

    // Now the natal chart has a birth time. It must be computed before the transit, because the
    // transit bodies are placed among its cusps.
    setSlot(2, 1980);
    ChartMode = 2;
    FilterComputableObjects();
    ComputeChart(2);
    ChartMode = 4;
    ComputeChart(4);
    EXPECT_GE(BodyPositions[4][1].DumNat, 1);
    EXPECT_LE(BodyPositions[4][1].DumNat, 12);
}

TEST_F(ComputeDriverTest, HereAndNowBehindAnotherChartIsComputedButNotDrawn)
{
    chooseObjects({1, 2, 3, 4, 5});
    setSlot(0, 2024);
    setSlot(2, 1980);
    setSlot(4, 2025);
    FilterComputableObjects();
    ChartMode = 4;
    // The marker proves that the positions were computed, while the cleared recorder proves that
    // nothing was drawn.
    BodyPositions[0][1].delka = -1;
    recorder.reset();
    // It ends as a plain return: an exception here costs the clock tick and
    // unwinds through handlers that have nothing to undo.
    EXPECT_NO_THROW(ComputeChart(0));
    EXPECT_NE(BodyPositions[0][1].delka, -1);
    EXPECT_TRUE(recorder.calls().empty()) << "the transit chart on screen stays as it was";

    // The counterpart to the empty recording above: when the computed slot matches the mode, calls
    // do arrive, so the recorder is really connected.
    ChartMode = 2;
    ComputeChart(2);
    ChartMode = 4;
    ComputeChart(4);
    EXPECT_FALSE(recorder.calls().empty());

    ChartMode = 0;
    recorder.reset();
    ComputeChart(0);
    EXPECT_FALSE(recorder.calls().empty()) << "in mode 0 the here-and-now chart is drawn";
}

TEST_F(ComputeDriverTest, CompositeSlotTakesItsOwnPathAndIsDrawn)
{
    chooseObjects({1, 2, 3});
    setSlot(2, 1980);
    setSlot(3, 1990);
    FilterComputableObjects();
    ChartMode = 2;
    // Both source charts are computed first, since the composite reads their stored positions.
    ComputeChart(2);
    ChartMode = 3;
    ComputeChart(3);
    Persons[1].JD = 2451545;  // a moment the composite never computes
    ChartMode = 1;
    recorder.reset();
    ComputeChart(1);
    EXPECT_DOUBLE_EQ(BodyPositions[1][1].delka, Midpoint(BodyPositions[2][1].delka, BodyPositions[3][1].delka));
    EXPECT_FALSE(recorder.calls().empty());
}

TEST_F(ComputeDriverTest, SignRulersTakeOnlyBodyNumbers)
{
    // Whole numbers from 1 to 10 are taken as they are. Others fall back to 1: "11" and "0" are
    // out of range, and "2.5" is not cut down to 2.
    const struct {
        const char* stored;
        int ruler;
    } cases[] = {{"5", 5}, {"10", 10}, {"11", 1}, {"0", 1}, {"x", 1}, {"2.5", 1}, {"", 1}};
    for (const auto& c : cases) {
        WriteSetting(u"Vladce3"_qs, QString::fromLatin1(c.stored));
        // Writing changes the stored setting alone; SignRulers follows when it is loaded again.
        LoadSignRulers();
        EXPECT_EQ(SignRulers[3], c.ruler) << c.stored;
    }
}

}  // namespace
}  // namespace caelivo
