// The zone offset of a state at a local and at a universal moment, on a small
// fixture of states and clock changes, and the local-to-universal rule.
#include "people/ZoneOffset.h"
#include "tests/people/PeopleFixture.h"

#include <cmath>
#include <limits>

namespace caelivo {
namespace {

using testing::dateTime;

// Checks how many hours a state is from universal time at a given moment. The fixture replaces the
// states and clock changes with three states and a set of rows for state 1, and the tests query
// them by local or universal moment. Rows count from 1900 to five years past ThisYear, a global
// that tests of a state's yearly rows set first. Later tests check what a lookup leaves behind in
// the shared tables, then the way to Julian days and back.
constexpr int kAlfa = 1;     // Zona +1, the clock changes below
constexpr int kBeta = 2;     // Zona +1, no LC rows
constexpr int kGama = 3;     // Zona -3.5, no LC rows
// The fixture's Stat has no row with this ID, which must give 0 and not an error.
constexpr int kNoState = 99;

// The fields follow the order of the columns in LC. All but the year are variants, so a row can
// hold nothing, a text or a fraction where a number is usual.
struct LcRow {
    int rok;
    QVariant typ, standard;
    QVariant start1, stop1, posun1, start2, stop2, posun2;
};

class ZoneOffsets : public testing::PeopleFixture {
protected:
    void prepareFile(db::Connection& file) override
    {
        // The rows that came with the file go first, so a result can stem only from the rows
        // below.
        file.exec(QStringLiteral("DELETE FROM LC"));
        file.exec(QStringLiteral("DELETE FROM Stat"));
        file.exec(QStringLiteral("INSERT INTO Stat (ID, StatCZ, StatSK, StatEN, Zona, Skupina, Kod) VALUES "
                                 "(1, 'Alfa', 'Alfa', 'Alfa', 1, 1, 'AA'), (2, 'Beta', 'Beta', 'Beta', 1, 0, 'BB'), "
                                 "(3, 'Gama', 'Gama', 'Gama', -3.5, 0, 'CC')"));
        // An empty variant is stored as NULL, which is how an unused period looks in the table.
        const QVariant none;
        // Every row is for state 1. In 2002 both periods hold on 15 June and the second gives 3;
        // on 1 April the first alone gives 2; on 1 December neither holds and the result is 1.
        const std::vector<LcRow> rows = {
            // the European rule of 2020
            {2020, 1, 1, dateTime(2020, 3, 29, 2), dateTime(2020, 10, 25, 3), 2, none, none, none},
            {1899, 0, 5, none, none, none, none, none, none},  // before the rules' window
            {1900, 0, 3, none, none, none, none, none, none},
            {2025, 0, 4, none, none, none, none, none, none},  // ThisYear + 5
            {2026, 0, 6, none, none, none, none, none, none},  // past ThisYear + 5
            // Typ 0 reads Standard whatever the other columns hold
            {2001, 0, 7, dateTime(2001, 1, 1), dateTime(2001, 12, 31, 23, 59), 9, dateTime(2001, 1, 1),
             dateTime(2001, 12, 31), 9},
            // Typ 2 with period 2 inside period 1
            {2002, 2, 1, dateTime(2002, 3, 1), dateTime(2002, 10, 31), 2, dateTime(2002, 6, 1), dateTime(2002, 7, 1), 3},
            {2003, 7, 1, dateTime(2003, 1, 1), dateTime(2003, 12, 31), 5, none, none, none},  // unknown Typ
            {2004, none, none, none, none, none, none, none, none},                          // empty columns
            {2005, 1, 1, dateTime(2005, 10, 1), dateTime(2005, 4, 1), 2, none, none, none},  // Start after Stop
            {2006, 0, 8, none, none, none, none, none, none},                                // a year twice:
            {2006, 0, 9, none, none, none, none, none, none},                                // the first counts
            {2008, QStringLiteral("x"), 1, dateTime(2008, 1, 1), dateTime(2008, 12, 31), 5, none, none, none},
            {2009, 1.5, 1, dateTime(2009, 1, 1), dateTime(2009, 12, 31), 5, none, none, none},
        };
        // The values are bound by position after the fixed state number, so their order here must
        // match the table's columns.
        for (const LcRow& r : rows)
            file.exec(QStringLiteral("INSERT INTO LC VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {r.rok, r.typ, r.standard, r.start1, r.stop1, r.posun1, r.start2, r.stop2, r.posun2});
    }

    db::Dataset& stat() { return people.TableStat; }
    db::Dataset& lc() { return people.TableLC; }
};

struct Case {
    const char* what;
    int state;
    double local;
    double hours;
};

TEST_F(ZoneOffsets, FollowTheStatesRowsOfTheYear)
{
    // Puts the last year whose rows count at 2025; the cases for 2025 and 2026 lie on either side
    // of it.
    ThisYear = 2020;
    const double inf = std::numeric_limits<double>::infinity();
    // Both ends of a period belong to it, at millisecond precision: 0.4 ms after Stop1 rounds back
    // onto 03:00 and still gives 2, while a full millisecond later gives 1. A moment that is no
    // date finds no row and falls back to Zona.
    const Case cases[] = {
        {"no LC rows: Zona in 1850", kBeta, dateTime(1850, 6, 1, 8, 15), 1},
        {"no LC rows: Zona in 2020", kBeta, dateTime(2020, 7, 1, 12), 1},
        {"no LC rows: Zona in 2100", kBeta, dateTime(2100, 1, 1), 1},
        {"a negative Zona", kGama, dateTime(2020, 7, 1, 12), -3.5},
        {"1899 is outside the window", kAlfa, dateTime(1899, 7, 1, 12), 1},
        {"1900 is inside it", kAlfa, dateTime(1900, 7, 1, 12), 3},
        {"ThisYear + 5 applies", kAlfa, dateTime(2025, 7, 1, 12), 4},
        {"ThisYear + 6 does not", kAlfa, dateTime(2026, 7, 1, 12), 1},
        {"2020: 01:59 before the change", kAlfa, dateTime(2020, 3, 29, 1, 59), 1},
        {"2020: 02:00, Start1 itself", kAlfa, dateTime(2020, 3, 29, 2, 0), 2},
        {"2020: the repeated hour is summer time", kAlfa, dateTime(2020, 10, 25, 2, 30), 2},
        {"2020: 03:00, Stop1 itself", kAlfa, dateTime(2020, 10, 25, 3, 0), 2},
        {"2020: half a millisecond after Stop1 rounds onto it", kAlfa, dateTime(2020, 10, 25, 3) + 0.4 / 86400000, 2},
        {"2020: a millisecond after Stop1", kAlfa, dateTime(2020, 10, 25, 3, 0, 0, 1), 1},
        {"2020: 03:01", kAlfa, dateTime(2020, 10, 25, 3, 1), 1},
        {"Typ 0 ignores its periods", kAlfa, dateTime(2001, 7, 1), 7},
        {"Typ 2: period 2 wins where both hold", kAlfa, dateTime(2002, 6, 15), 3},
        {"Typ 2: Start2 belongs to period 2", kAlfa, dateTime(2002, 6, 1), 3},
        {"Typ 2: period 1 alone", kAlfa, dateTime(2002, 4, 1), 2},
        {"Typ 2: Start1 belongs to period 1", kAlfa, dateTime(2002, 3, 1), 2},
        {"Typ 2: outside both", kAlfa, dateTime(2002, 12, 1), 1},
        {"an unknown Typ gives Zona", kAlfa, dateTime(2003, 7, 1), 1},
        {"empty Typ and Standard read as 0", kAlfa, dateTime(2004, 7, 1), 0},
        {"Start after Stop holds nothing", kAlfa, dateTime(2005, 7, 1), 1},
        {"the first row of a year counts", kAlfa, dateTime(2006, 7, 1), 8},
        {"a Typ that is text gives Zona", kAlfa, dateTime(2008, 7, 1), 1},
        {"a fractional Typ gives Zona", kAlfa, dateTime(2009, 7, 1), 1},
        {"a state without a row gives 0", kNoState, dateTime(2020, 7, 1), 0},
        {"NaN gives Zona", kAlfa, std::nan(""), 1},
        {"infinity gives Zona", kAlfa, inf, 1},
        {"a value past the calendar gives Zona", kAlfa, 1e300, 1},
        {"NaN for no state gives 0", kNoState, std::nan(""), 0},
    };
    // Exact comparison is right here, since the offsets are stored values and not sums.
    for (const Case& c : cases)
        EXPECT_EQ(ZoneOffsetAt(c.state, c.local), c.hours) << c.what;
}

TEST_F(ZoneOffsets, ThreeOClockReachedThroughAJulianDayMeetsTheBound)
{
    ThisYear = 2020;
    // 2020-10-25 01:00 UT is 03:00 summer time, the last moment of period 1.
    const double jd = JulianDayOf({2020, 10, 25, 1, 0, 0, 0});
    // A Julian day is a large number with little precision left for the time, so the sum could
    // miss 03:00 by a fraction of a millisecond. The conversion has to land on the exact moment,
    // or the inclusive bound would be missed.
    const double local = JulianDayToLocal(jd, 2);
    EXPECT_EQ(DecodeDateTime(local), (CalendarMoment{2020, 10, 25, 3, 0, 0, 0}));
    EXPECT_EQ(ZoneOffsetAt(kAlfa, local), 2);
    // One second later is 03:00:01, past the end of the period, so winter time applies.
    EXPECT_EQ(ZoneOffsetAt(kAlfa, JulianDayToLocal(jd + 1.0 / 86400, 2)), 1);
}

TEST_F(ZoneOffsets, LeaveTheStatesWhereTheyWereAndTheFoundClockChangeCurrent)
{
    ThisYear = 2020;
    stat().setOrder(QStringLiteral("StatEN"));
    // The states are sorted and stand on a row none of the lookups asks for, so a lookup that
    // moved them would be noticed.
    ASSERT_TRUE(stat().locate(QStringLiteral("ID"), kGama));
    lc().first();
    const int lcStart = lc().recNo();

    EXPECT_EQ(ZoneOffsetAt(kBeta, dateTime(2020, 7, 1)), 1);
    EXPECT_EQ(lc().recNo(), lcStart) << "no row found: TableLC stays";
    EXPECT_EQ(ZoneOffsetAt(kNoState, dateTime(2020, 7, 1)), 0);
    EXPECT_EQ(lc().recNo(), lcStart) << "no state: nothing searched";

    EXPECT_EQ(ZoneOffsetAt(kAlfa, dateTime(2002, 6, 15)), 3);
    // Three states have been asked for, and the table still stands on Gama.
    EXPECT_EQ(stat().value(QStringLiteral("ID")).toInt(), kGama);
    EXPECT_EQ(lc().value(QStringLiteral("Rok")).toInt(), 2002) << "TableLC ends on the row found";
}

TEST_F(ZoneOffsets, ReadAStateThatAFilterHides)
{
    ThisYear = 2020;
    // The filter lets only Gama through, so Alfa has to be found although it is hidden.
    stat().setFilter([](const db::Record& r) { return r.text(QStringLiteral("Kod")) == u"CC"; });
    stat().setFiltered(true);
    ASSERT_EQ(stat().recordCount(), 1);

    EXPECT_EQ(ZoneOffsetAt(kAlfa, dateTime(2020, 7, 1)), 2);
    EXPECT_EQ(ZoneOffsetAt(kNoState, dateTime(2020, 7, 1)), 0);
    // The lookup may not get its answer by switching the filter off, so the filter, the count and
    // the current row are all checked afterwards.
    EXPECT_TRUE(stat().filtered());
    EXPECT_EQ(stat().recordCount(), 1);
    EXPECT_EQ(stat().value(QStringLiteral("ID")).toInt(), kGama);
}

TEST_F(ZoneOffsets, APendingDeleteOfAClockChangeIsNoLongerFound)
{
    ThisYear = 2020;
    ASSERT_TRUE(lc().locate({QStringLiteral("Stat"), QStringLiteral("Rok")}, {kAlfa, 2020}));
    // The deletion is held back in the dataset and the file still has the row. The lookup follows
    // the dataset, so 2020 falls back to Zona.
    lc().remove();
    ASSERT_TRUE(lc().hasPendingUpdates());
    EXPECT_EQ(ZoneOffsetAt(kAlfa, dateTime(2020, 7, 1)), 1);
}

TEST_F(ZoneOffsets, AClockChangeBeingEditedIsReadWithoutPostingIt)
{
    ThisYear = 2020;
    // The row being edited is 2001, while the lookup below needs 2020. Moving the table there
    // would end the edit, so the answer has to come without leaving the row.
    ASSERT_TRUE(lc().locate({QStringLiteral("Stat"), QStringLiteral("Rok")}, {kAlfa, 2001}));
    lc().edit();
    lc().setValue(QStringLiteral("Standard"), 5);
    EXPECT_EQ(ZoneOffsetAt(kAlfa, dateTime(2020, 7, 1)), 2);
    EXPECT_EQ(lc().state(), db::DatasetState::Edit);
    // The unsaved 5 is still there, so the edit was neither posted nor given up.
    EXPECT_EQ(lc().value(QStringLiteral("Standard")).toDouble(), 5);
}

// The rule of the Part's examples, through the one date codec.
TEST_F(ZoneOffsets, LocalMomentsBecomeJulianDaysAndBack)
{
    // Noon at +1 is 11:00 universal, one hour before the whole Julian day 2451545, hence 1/24
    // less.
    EXPECT_NEAR(LocalToJulianDay(dateTime(2000, 1, 1, 12), 1), 2451544.958333, 1e-6);
    // Half past midnight at +1 falls on the day before, at 23:30, which tests the step across
    // midnight for a date before 1900.
    const double before1900 = LocalToJulianDay(dateTime(1899, 12, 25, 0, 30), 1);
    EXPECT_NEAR(before1900, 2415013.479167, 1e-6);
    EXPECT_EQ(CalendarOfJulianDay(before1900), (CalendarMoment{1899, 12, 24, 23, 30, 0, 0}));
    // The same step in the other direction: 23:30 at -1 is 00:30 of the next day.
    const double west = LocalToJulianDay(dateTime(1899, 12, 25, 23, 30), -1);
    EXPECT_EQ(CalendarOfJulianDay(west), (CalendarMoment{1899, 12, 26, 0, 30, 0, 0}));
    EXPECT_EQ(JulianDayToLocal(west, -1), dateTime(1899, 12, 25, 23, 30));
}

// Local -> offset -> Julian day -> universal offset -> local gives the moment
// back, every 7 h 37 min through 2020 (the skipped spring hour aside, which no
// clock shows).
TEST_F(ZoneOffsets, RoundTripsThroughUniversalTime)
{
    ThisYear = 2020;
    const double gapFrom = dateTime(2020, 3, 29, 2);
    const double gapTo = dateTime(2020, 3, 29, 3);
    // A step of 457 minutes does not divide the day evenly, so the samples wander through the
    // hours as the year goes on.
    for (double local = dateTime(2020, 1, 1); local < dateTime(2021, 1, 1); local += (7 * 60 + 37) / 1440.0) {
        // Adding the step again and again collects tiny errors; rounding to whole milliseconds
        // lets the moment be compared exactly below.
        const double t = JulianDayToLocal(DateTimeToJulianDay(local), 0);  // whole milliseconds
        if (t >= gapFrom && t < gapTo)
            continue;
        // For noon on 1 July the local lookup gives 2, so the universal moment is 10:00. The
        // second lookup must give 2 for 10:00 as well, or the way back would miss noon.
        const double jd = LocalToJulianDay(t, ZoneOffsetAt(kAlfa, t));
        const double universal = JulianDayToDateTime(jd);
        EXPECT_EQ(JulianDayToLocal(jd, ZoneOffsetAtUniversal(kAlfa, universal)), t)
            << QString::number(t, 'f', 6).toStdString();
    }
}

TEST_F(ZoneOffsets, AUniversalMomentOfNoDateOrNoStateGivesZonaOrZero)
{
    // A moment without a year matches no row, so the state's Zona remains; without a state there
    // is no Zona either and the result is 0.
    EXPECT_EQ(ZoneOffsetAtUniversal(kAlfa, std::nan("")), 1);
    EXPECT_EQ(ZoneOffsetAtUniversal(kAlfa, 1e300), 1);
    EXPECT_EQ(ZoneOffsetAtUniversal(kNoState, dateTime(2020, 7, 1)), 0);
}

TEST_F(ZoneOffsets, WithoutItsTablesTheLookupSaysWhichIsMissing)
{
    // The handles are shared by all lookups, so they are saved here and put back at the end.
    const PeopleTableHandles saved = PeopleTables;
    PeopleTables.TableLC = nullptr;
    ThisYear = 2020;
    try {
        ZoneOffsetAt(kAlfa, dateTime(2020, 7, 1));
        // Reached only when the lookup returns without an error, which would hide the missing
        // table.
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        // The message has to name the table, so that the one not opened can be told from the
        // other.
        EXPECT_TRUE(e.message().contains(u"LC")) << e.message().toStdString();
    }
    PeopleTables = saved;
}

}  // namespace
}  // namespace caelivo
