// The chart summary's values and similarity, and the directed chart in the
// transit slot, on hand-set slots over the shipped zone data.
#include "analyses/Directions.h"
#include "analyses/Summary.h"
#include "tests/analyses/SearchFixture.h"

#include <QTimeZone>

#include <cmath>

namespace caelivo::testing {
namespace {

// The tables these helpers write are shared globals, indexed by slot first: 2 is the natal chart,
// 3 the partner's and 4 the transit chart.
class SummaryTest : public SearchFixture {
protected:
    // Every count of the slot set to `value`, houses known.
    static void fill(int slot, int value)
    {
        // Three modes and four elements by sign and by house, plus two halves in each of three
        // groups, make the 20 pairs that the cases below count: 9 by sign (3 + 4 + 2), 7 by house
        // and 2 for each of the two axes.
        for (int i = 1; i <= 3; ++i) SignModeCounts[slot][i] = HouseModeCounts[slot][i] = value;
        for (int i = 1; i <= 4; ++i) SignElementCounts[slot][i] = HouseElementCounts[slot][i] = value;
        for (int i = 1; i <= 2; ++i)
            PolarityCounts[slot][i] = EastWestCounts[slot][i] = NorthSouthCounts[slot][i] = value;
        HousesKnown[slot] = 1;
    }
    // Takes object `object` out of slot `slot`'s list.
    static void unlist(int object, int slot)
    {
        // An object's place in the list need not equal its number, so the entry is found by Cislo.
        // Only this slot's flag is cleared; the object stays listed for the other slots.
        for (int e = 1; e <= 30; ++e)
            if (ObjectList[e].Cislo == object) ObjectActive[slot][e] = 0;
    }
};

TEST_F(SummaryTest, SimilarityCases)
{
    const struct Case {
        const char* name;
        std::function<void()> set;
        int pairs;
        int percent;
    } cases[] = {
        {"equal counts everywhere", [] {}, 20, 100},
        {"a pair of 0 against 3 adds 0",
         [] {
             // A pair adds the smaller count divided by the larger: 0 / 3 = 0. It still counts as
             // a pair, so the result is 19 / 20 = 95 %.
             SignModeCounts[4][1] = 0;
             SignModeCounts[2][1] = 3;
         },
         20, 95},
        {"a pair of two zeros adds 1",
         [] {
             // 0 / 0 has no ratio, yet two equal counts are full agreement, so the pair must add 1
             // and stay in the tally.
             PolarityCounts[4][1] = 0;
             PolarityCounts[2][1] = 0;
         },
         20, 100},
        {"natal houses unknown leave the house pairs out", [] { HousesKnown[2] = 0; }, 13, 100},
        {"transit houses unknown leave them out too", [] { HousesKnown[4] = 0; }, 13, 100},
        {"horizon not listed in the transit chart", [] { unlist(14, 4); }, 18, 100},
        {"meridian not listed in the natal chart", [] { unlist(15, 2); }, 18, 100},
        {"nothing but the signs", [] {
             // The three exclusions add up, and one chart lacking the data is enough for each: 7
             // house pairs, 2 for the axis of object 13 and 2 for that of object 16 leave 20 - 11
             // = 9.
             HousesKnown[2] = 0;
             unlist(13, 2);
             unlist(16, 4);
         },
         9, 100},
        // 2 equal pairs + one of 1 to 2, the other 17 pairs 0 against 1:
        // S = 2.5, n = 20, 12.5 % shown as 12 (half to even).
        {"12.5 is shown as 12",
         [] {
             fill(4, 0);
             SignModeCounts[4][1] = SignModeCounts[4][2] = 1;
             SignModeCounts[4][3] = 2;
             SignModeCounts[2][3] = 1;
         },
         20, 12},
        // S = 2 + 7/10 = 2.7, n = 20: 13.5 % shown as 14.
        {"13.5 is shown as 14",
         [] {
             // Together with the case above this fixes the rounding rule: rounding halves up would
             // give 13 for 12.5, and cutting off the fraction would give 13 here.
             fill(4, 0);
             SignModeCounts[4][1] = SignModeCounts[4][2] = 1;
             SignModeCounts[4][3] = 7;
             SignModeCounts[2][3] = 10;
         },
         20, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slots are globals, so what one case unlists or zeroes would carry over to the next.
        // The objects, the counts and HousesKnown are therefore set anew, and only then is the
        // case's change made; in the other order fill would undo it.
        chooseObjects({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        fill(2, 1);
        fill(4, 1);
        c.set();
        const SimilarityTally t = ChartSimilarity(4);
        EXPECT_EQ(t.count(), c.pairs);
        EXPECT_EQ(t.percent(), c.percent);
    }
}

TEST_F(SummaryTest, EachPairComparesTheSameCountOfBothSlots)
{
    // Slot 3 differs from the natal chart in one count of each group; the
    // partner's pairs are read from slot 3, never from slot 4.
    fill(2, 2);
    fill(3, 2);
    fill(4, 0);
    // This pair becomes 1 / 2, so the sum is 19 + 0.5 = 19.5. A pair read from slot 4 would be 0
    // against 2 and add 0 instead of 1.
    HouseElementCounts[3][4] = 1;
    const SimilarityTally t = ChartSimilarity(3);
    EXPECT_EQ(t.count(), 20);
    EXPECT_DOUBLE_EQ(t.sum(), 19.5);
}

TEST_F(SummaryTest, ValuesAndUnknownCells)
{
    fill(2, 0);
    SignModeCounts[2][1] = 4;
    SignModeCounts[2][2] = 3;
    SignModeCounts[2][3] = 5;
    HouseModeCounts[2][2] = 6;
    SignElementCounts[2][4] = 2;
    HouseElementCounts[2][1] = 7;
    PolarityCounts[2][1] = 8;
    PolarityCounts[2][2] = 4;
    EastWestCounts[2][1] = 9;
    NorthSouthCounts[2][2] = 1;
    SummaryValues v = SummaryValuesOf(2);
    EXPECT_EQ(v.signModes, (std::array<QString, 3>{u"4"_qs, u"3"_qs, u"5"_qs}));
    EXPECT_EQ(v.houseModes, (std::array<QString, 3>{u"0"_qs, u"6"_qs, u"0"_qs}));
    // Each sum is the sign count plus the house count: 4 + 0, 3 + 6 and 5 + 0.
    EXPECT_EQ(v.modeSums, (std::array<QString, 3>{u"4"_qs, u"9"_qs, u"5"_qs}));
    EXPECT_EQ(v.elementSums, (std::array<QString, 4>{u"7"_qs, u"0"_qs, u"0"_qs, u"2"_qs}));
    EXPECT_EQ(v.polarity, (std::array<QString, 2>{u"8"_qs, u"4"_qs}));
    EXPECT_EQ(v.eastWest, (std::array<QString, 2>{u"9"_qs, u"0"_qs}));
    EXPECT_EQ(v.northSouth, (std::array<QString, 2>{u"0"_qs, u"1"_qs}));

    // Houses unknown: the house cells read "?", the sums are still written.
    HousesKnown[2] = 0;
    unlist(13, 2);
    unlist(16, 2);
    v = SummaryValuesOf(2);
    EXPECT_EQ(v.houseModes, (std::array<QString, 3>{u"?"_qs, u"?"_qs, u"?"_qs}));
    EXPECT_EQ(v.houseElements, (std::array<QString, 4>{u"?"_qs, u"?"_qs, u"?"_qs, u"?"_qs}));
    EXPECT_EQ(v.modeSums[1], u"9"_qs);
    EXPECT_EQ(v.eastWest, (std::array<QString, 2>{u"?"_qs, u"?"_qs}));
    EXPECT_EQ(v.northSouth, (std::array<QString, 2>{u"?"_qs, u"?"_qs}));

    // Slot 4 is not filled in this test, so its zeros are the fixture's starting state. Its values
    // are the first argument and so stand left of the dash.
    const SummaryValues joined = JoinSummaryValues(SummaryValuesOf(4), v);
    EXPECT_EQ(joined.eastWest[0], u"0 - ?"_qs);
    EXPECT_EQ(joined.signModes[0], u"0 - 4"_qs);
}

class DirectionsTest : public SearchFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first; the name and place number written after it are markers that
        // a computation of the transit slot must leave as they are.
        SearchFixture::SetUp();
        Persons[4].Jmeno = u"Tranzit"_qs;
        Persons[4].MistoID = 55;
    }
    static CalendarMoment transitLocal() { return DecodeDateTime(CombineDateTime(Persons[4].Datum, Persons[4].Cas)); }
};

TEST_F(DirectionsTest, DirectedJulianDays)
{
    // 2010-01-01 0 h is JD 2455197.5.
    const QDate date(2010, 1, 1);
    // A request holds the by-age switch, the age and the date. With the switch on the date is left
    // empty; with it off the age of 0 plays no part.
    const struct {
        const char* name;
        double natal;
        DirectionRequest request;
        double expected;
    } cases[] = {
        {"age 0 is the birth moment", 2451545.25, {true, 0, {}}, 2451545.25},
        {"age 30 is thirty days on", 2451545.25, {true, 30, {}}, 2451575.25},
        // Midnight 3652.4219 days after a fractional birth at 2451545.0781:
        // 3652.4219 / 365.24219 = 10 exactly.
        {"ten tropical years from a fractional day", 2451545.0781, {false, 0, date}, 2451555.0781},
        // From the whole day 2451545.0 (2000-01-01 12 h UT): D - J = 3652.5,
        // 3652.5 / 365.24219 = 10 + 0.0781 / 365.24219 = 10.000213830718735.
        {"ten years from a whole day", 2451545.0, {false, 0, date}, 2451555.000213830718735},
        // 1999-01-01 0 h is JD 2451179.5: 365.5 days before the birth give
        // -365.5 / 365.24219 = -1.000705844... days.
        {"a date before the birth", 2451545.0, {false, 0, QDate(1999, 1, 1)}, 2451545.0 - 365.5 / 365.24219},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Near 2.45 million a double steps by about 4.7e-10, so 1e-8 days, under a millisecond,
        // allows for rounding but not for a wrong year length.
        EXPECT_NEAR(DirectedJulianDay(c.natal, c.request), c.expected, 1e-8);
    }
}

TEST_F(DirectionsTest, WritesOnlyTheMomentOfTheTransitSlot)
{
    natalAt(1985, 7, 14, 6, 30);
    place(4, kPrague);
    const Clovek before = Persons[4];
    ASSERT_TRUE(ComputeDirectedChart({true, 0, {}}));
    EXPECT_EQ(Persons[4].JD, Persons[2].JD);
    // Summer time at the birth: the natal local reading comes back.
    EXPECT_EQ(Persons[4].Zona, 2.0);
    EXPECT_EQ(Persons[4].Datum, Persons[2].Datum);
    EXPECT_NEAR(Persons[4].Cas, Persons[2].Cas, 1e-9);
    EXPECT_EQ(Persons[4].Jmeno, before.Jmeno);
    EXPECT_EQ(Persons[4].MistoID, before.MistoID);
    EXPECT_EQ(Persons[4].stat, before.stat);

    ASSERT_TRUE(ComputeDirectedChart({true, 30, {}}));
    EXPECT_EQ(Persons[4].JD, Persons[2].JD + 30);
    // 14 July plus 30 days is 13 August. Both lie in summer time, so the clock still reads 6:30.
    EXPECT_EQ(transitLocal(), (CalendarMoment{1985, 8, 13, 6, 30}));

    // Before 1899-12-30 the local moment is split the other way round.
    Persons[2].JD = JulianDayOf({1850, 3, 1, 11, 0});
    Persons[4].stat = -1;
    ASSERT_TRUE(ComputeDirectedChart({true, 2, {}}));
    EXPECT_EQ(Persons[4].Zona, 0.0);
    EXPECT_LT(Persons[4].Datum, 0);
    EXPECT_EQ(transitLocal(), (CalendarMoment{1850, 3, 3, 11, 0}));
}

TEST_F(DirectionsTest, StatesWithoutRulesGiveOffsetZero)
{
    Persons[2].JD = JulianDayOf({2020, 7, 1, 12, 0});
    // Neither number has offset rules. In July a place with summer time, such as Prague, would
    // give 2, so an offset of 0 shows that none was applied.
    for (const int state : {-1, 987654}) {
        SCOPED_TRACE(state);
        Persons[4].stat = state;
        ASSERT_TRUE(ComputeDirectedChart({true, 0, {}}));
        EXPECT_EQ(Persons[4].Zona, 0.0);
        EXPECT_EQ(transitLocal(), (CalendarMoment{2020, 7, 1, 12, 0}));
    }
}

TEST_F(DirectionsTest, ALocalDateBeyondTheCalendarChangesNothing)
{
    Persons[2].JD = JulianDayOf({3000, 12, 20, 12, 0});
    place(4, kPrague);
    Persons[4].Datum = 12345;
    Persons[4].Cas = 0.5;
    Persons[4].JD = 2400000.5;
    Persons[4].Zona = 1;
    const Clovek before = Persons[4];
    // 12 days after 20 December 3000 is 1 January 3001, the first date outside; 11 would still end
    // on 31 December.
    for (const int age : {12, 20, 150}) {
        SCOPED_TRACE(age);
        EXPECT_FALSE(ComputeDirectedChart({true, age, {}}));
        EXPECT_EQ(Persons[4].JD, before.JD);
        EXPECT_EQ(Persons[4].Datum, before.Datum);
        EXPECT_EQ(Persons[4].Cas, before.Cas);
        EXPECT_EQ(Persons[4].Zona, before.Zona);
    }
    // 3000-12-31 23:00 local (22:00 UT at +1) is still inside.
    Persons[2].JD = JulianDayOf({3000, 12, 21, 22, 0});
    EXPECT_TRUE(ComputeDirectedChart({true, 10, {}}));
    EXPECT_EQ(transitLocal(), (CalendarMoment{3000, 12, 31, 23, 0}));
    // An invalid date directs nowhere.
    EXPECT_FALSE(ComputeDirectedChart({false, 0, QDate()}));
}

TEST_F(DirectionsTest, OffsetAndLocalTimeFollowTheClockOfTheUniversalMoment)
{
    // Every ten minutes at :05, :15, ... from 23:05 UT before each 2020
    // change in Prague to 03:55 UT after it, the offset and the local
    // reading equal the system zone data's.
    const QTimeZone prague("Europe/Prague");
    place(4, kPrague);
    for (const QDate day : {QDate(2020, 3, 28), QDate(2020, 10, 24)}) {
        const QDateTime first(day, QTime(23, 5), Qt::UTC);
        for (int step = 0; step < 30; ++step) {
            // Steps 11 and 12 fall at 00:55 and 01:05 UT, on either side of the change. In October
            // they read 02:55 and 02:05 in Prague, so a local hour occurs twice and the offset can
            // only be found from the universal moment. No step hits 01:00 UT itself, where
            // rounding of the Julian day could decide the side.
            const QDateTime universal = first.addSecs(step * 600);
            SCOPED_TRACE(universal.toString(Qt::ISODate).toStdString());
            const QDate d = universal.date();
            const QTime t = universal.time();
            Persons[2].JD = JulianDayOf({d.year(), d.month(), d.day(), t.hour(), t.minute()});
            ASSERT_TRUE(ComputeDirectedChart({true, 0, {}}));
            EXPECT_EQ(Persons[4].JD, Persons[2].JD);
            EXPECT_EQ(Persons[4].Zona * 3600, prague.offsetFromUtc(universal));
            const QDateTime local = universal.toTimeZone(prague);
            EXPECT_EQ(transitLocal(), (CalendarMoment{local.date().year(), local.date().month(), local.date().day(),
                                                      local.time().hour(), local.time().minute()}));
        }
    }
}

}  // namespace
}  // namespace caelivo::testing
