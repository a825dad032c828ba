// The period searches' own cases: where a stretch or an event begins and
// ends, which row an event goes to, the local readings of dates and times
// (Prague across its spring change, Auckland east of +12 h in January),
// the sign ingress of a planet that stations just after it, the object
// lists, and a search stopped halfway.
#include "analyses/AspectTexts.h"
#include "analyses/AspectsOverPeriod.h"
#include "analyses/ConstellationSearch.h"
#include "analyses/Ephemeris.h"
#include "core/Angles.h"
#include "core/Aspects.h"
#include "core/Moon.h"
#include "core/Sun.h"
#include "core/Settings.h"
#include "core/Sidereal.h"
#include "core/TimeSearch.h"
#include "platform/db/Dataset.h"
#include "tests/analyses/SearchFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace caelivo {
namespace {

using testing::kAuckland;
using testing::kPrague;
using testing::SearchFixture;

// Calls the searches directly, without a window, and checks the tables they return. A test fills
// the natal slot with natalAt, describes a request and reads the result rows from row 1 on, since
// row 0 is the header. Moments are mostly verified by computing the body's longitude again at the
// Julian day found and comparing it with the bound or angle it should have reached. The searches
// also read and write global state, such as Persons, ObjectActive, BodyPositions and the settings,
// so the slots and flags must be set before the call.
class Searches : public SearchFixture {
protected:
    // Aspect requests name objects by their place in ObjectList, constellation requests by object
    // number; this goes from the number to the place. 0 means not found, as the entries in use
    // start at 1.
    static int entryOf(int object)
    {
        for (int e = 1; e <= 30; ++e)
            if (ObjectList[e].Cislo == object) return e;
        return 0;
    }

    // Item 3 is the return of the Moon to its natal longitude, about every 27.3 days, so a month
    // holds one or two.
    static ConstellationRequest lunarReturn(PeriodChoice period)
    {
        ConstellationRequest r;
        r.period = period;
        r.kind = ConstellationKind::Return;
        r.returnItem = 3;
        return r;
    }

    static QStringList column(const ResultTable& t, int c)
    {
        QStringList texts;
        for (int r = 1; r < t.rowCount(); ++r) texts << t.at(c, r).text;
        return texts;
    }

    // Returns -1 for a cell without a readable Julian day, such as the side of a stretch that lies
    // outside the period. No moment in these periods has that value.
    static double julianDay(const ResultTable& t, int c, int r) { return ReadJulianDayText(t.at(c, r).text).value_or(-1); }
};

TEST_F(Searches, ReturnsAreFoundFromNoonOfTheFirstDayToNoonAfterTheLast)
{
    // The daily samples are taken at noon, so March is searched from noon on the 1st to noon on
    // April 1st. The first case loses its return of 06:00 on the 1st and finds the next, 27.3 days
    // later on the 28th; the second finds the one on the 31st and also the one before it, on the
    // 4th.
    const struct Case {
        CalendarMoment natal;  // Prague local time
        int rows;
        const char* firstDate;
    } cases[] = {
        // A return at 06:00 on the first day lies before the first sample.
        {{2024, 3, 1, 6, 0}, 1, "28.03.2024"},
        // One at 18:00 on the last day lies before the sample after it.
        {{2024, 3, 31, 18, 0}, 2, "04.03.2024"},
    };
    for (const Case& c : cases) {
        natalAt(c.natal.year, c.natal.month, c.natal.day, c.natal.hour, c.natal.minute);
        const ResultTable t = SearchConstellation(lunarReturn({3, 2024, 3, 2024}));
        ASSERT_EQ(t.rowCount() - 1, c.rows) << c.natal.day;
        EXPECT_EQ(t.at(0, 1).text, QString::fromLatin1(c.firstDate));
        if (c.rows == 2) {
            EXPECT_EQ(t.at(0, 2).text, u"31.03.2024"_qs);
        }
        EXPECT_EQ(t.source, kSourceExactAspect);
        // The third column has no width: it holds the Julian day for clicks and is not shown.
        EXPECT_EQ(t.widths, (std::vector<int>{140, 140, 0}));
    }
}

TEST_F(Searches, SpringChangeInPragueShowsSummerTime)
{
    // The natal Moon at 03:30 summer time, 01:30 universal time: its return
    // found that night reads 03:30 local time, not 02:30.
    natalAt(2024, 3, 31, 3, 30);
    const ResultTable t = SearchConstellation(lunarReturn({3, 2024, 3, 2024}));
    ASSERT_GE(t.rowCount(), 2);
    // An earlier return may fall in the same month, so the last row is the one to look at.
    const int last = t.rowCount() - 1;
    EXPECT_EQ(t.at(0, last).text, u"31.03.2024"_qs);
    // Two readings are accepted because the moment found may lie on either side of a full minute.
    EXPECT_TRUE(t.at(1, last).text == u"03:30"_qs || t.at(1, last).text == u"03:31"_qs) << t.at(1, last).text.toStdString();
    const double e = julianDay(t, 2, last);
    // In minutes, the return may come from one minute before to two minutes after the natal
    // moment.
    EXPECT_NEAR((e - Persons[2].JD) * 1440, 0.5, 1.5);
}

TEST_F(Searches, TwoTargetsOfASquareEachGiveARowInTimeOrder)
{
    natalAt(1990, 6, 15, 12, 0);
    ConstellationRequest r;
    r.period = {1, 2024, 12, 2024};
    r.kind = ConstellationKind::Return;
    // Items 0 and 1 are the conjunction and the opposition, with one target each. Item 2 is the
    // square, whose targets lie 90 degrees before and after the natal Sun; the Sun passes both
    // within a year, which gives two rows.
    for (const auto& [item, rows] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}}) {
        r.returnItem = item;
        const ResultTable t = SearchConstellation(r);
        ASSERT_EQ(t.rowCount() - 1, rows) << item;
        for (int k = 2; k < t.rowCount(); ++k) EXPECT_LT(julianDay(t, 2, k - 1), julianDay(t, 2, k));
        // The Sun stands at the natal Sun plus the aspect's angle.
        const double angle = AspectList[item == 0 ? 1 : item == 1 ? 5 : 3].Uhel;
        for (int k = 1; k < t.rowCount(); ++k) {
            const double lon = ObjectLongitudeAt(1, julianDay(t, 2, k));
            // ArcDistance takes the shorter arc, so one comparison fits the targets on both sides.
            // The Sun moves about 0.0007 degrees a minute, which makes 0.002 degrees roughly three
            // minutes.
            EXPECT_NEAR(std::fabs(ArcDistance(lon, BodyPositions[2][1].delka) - angle), 0, 0.002) << item;
        }
    }
}

TEST_F(Searches, SignStretchesStartInsideAndLastPastTheEnd)
{
    natalAt(1990, 6, 15, 12, 0);
    ConstellationRequest r;
    r.kind = ConstellationKind::Sign;
    r.transitObject = 1;
    // An empty text in the lists means that a moment is expected there; otherwise the text is the
    // phrase shown instead of one.
    const struct Case {
        PeriodChoice period;
        int sign;
        QStringList entries, exits;  // "" where a moment is shown
    } cases[] = {
        // The Sun in Aries on April 1st, out on the 19th.
        {{4, 2000, 4, 2000}, 1, {PhraseText(291)}, {u""_qs}},
        // Into Taurus on the 19th and still there at the end.
        {{4, 2000, 4, 2000}, 2, {u""_qs}, {PhraseText(293)}},
        // Aries three years running.
        {{1, 2000, 12, 2002}, 1, {u""_qs, u""_qs, u""_qs}, {u""_qs, u""_qs, u""_qs}},
    };
    for (const Case& c : cases) {
        r.period = c.period;
        r.sign = c.sign;
        const ResultTable t = SearchConstellation(r);
        ASSERT_EQ(t.rowCount() - 1, c.entries.size());
        EXPECT_EQ(t.source, kSourceSignEntry);
        for (int k = 1; k < t.rowCount(); ++k) {
            // Side 0 is the entry and side 1 the exit; the Julian day of each stands two columns
            // further right.
            for (int side = 0; side < 2; ++side) {
                const QString& expected = (side == 0 ? c.entries : c.exits)[k - 1];
                if (!expected.isEmpty()) {
                    EXPECT_EQ(t.at(side, k).text, expected);
                    // A phrase must come without a Julian day, or a click on it would open a
                    // moment that the search never found.
                    EXPECT_TRUE(t.at(side + 2, k).text.isEmpty());
                    continue;
                }
                const double e = julianDay(t, side + 2, k);
                ASSERT_NE(e, -1);
                const double lon = ObjectLongitudeAt(1, e);
                // The Sun moves forward only, so it enters at the lower bound and leaves at the
                // upper one: for sign 2 these are 30 and 60 degrees. For sign 1 the lower bound is
                // 0, and the shorter arc also accepts a longitude just below 360.
                const double bound = (side == 0 ? c.sign - 1 : c.sign) * 30.0;
                EXPECT_LT(ArcDistance(lon, bound), 0.002) << "the bound crossed, to the minute";
                EXPECT_EQ(t.at(side, k).text, DateAndLongTimeText(LocalDateTimeAt(kPrague, e)));
            }
        }
    }
}

TEST_F(Searches, RetrogradeEntriesAreTimedAtTheUpperBound)
{
    natalAt(1990, 6, 15, 12, 0);
    ConstellationRequest r;
    r.kind = ConstellationKind::Sign;
    r.transitObject = 3;  // Mercury
    int upper = 0;
    for (int sign = 1; sign <= 12; ++sign) {
        // Two whole years, so that the period takes in several of Mercury's backward loops.
        r.period = {1, 2023, 12, 2024};
        r.sign = sign;
        const ResultTable t = SearchConstellation(r);
        for (int k = 1; k < t.rowCount(); ++k) {
            const double e = julianDay(t, 2, k);
            // A stretch already under way at the start of the period has no entry to check.
            if (e == -1) continue;
            const double lon = ObjectLongitudeAt(3, e);
            // Forward motion enters at the lower bound and backward motion at the upper: sign 7 is
            // entered at 180 or at 210 degrees. A moment timed at the wrong bound would be near
            // neither.
            const bool atLower = ArcDistance(lon, (sign - 1) * 30.0) < 0.01;
            const bool atUpper = ArcDistance(lon, sign * 30.0) < 0.01;
            EXPECT_TRUE(atLower || atUpper) << "sign " << sign << " row " << k;
            upper += atUpper;
        }
    }
    // Without this the test would pass even if no backward entry had been found at all.
    EXPECT_GE(upper, 1) << "Mercury backs into a sign in these two years";
}

TEST_F(Searches, FertileDaysComeBackToTheNatalAngleAndNameTheTropicalSign)
{
    natalAt(1990, 6, 15, 12, 0);
    ConstellationRequest r = lunarReturn({1, 2024, 6, 2024});
    // Item 6 searches for the natal angle between Sun and Moon instead of a longitude.
    r.returnItem = 6;
    r.sexColumn = true;
    // Switched on to show that this search pays no heed to it, neither in the title nor in the
    // sign named in column 3.
    WriteSettingFlag(u"Sider"_qs, true);
    const ResultTable t = SearchConstellation(r);
    EXPECT_EQ(t.source, kSourceFertileDays);
    EXPECT_EQ(t.title, u"Jana Nováková: "_qs + PhraseText(1269)) << "no sidereal note";
    // The angle comes back about every 29.5 days, so the 182 days hold six or seven.
    ASSERT_GE(t.rowCount() - 1, 6);
    EXPECT_LE(t.rowCount() - 1, 7);
    for (int k = 1; k < t.rowCount(); ++k) {
        const double e = julianDay(t, 2, k);
        // Slot 6 serves as working space. The Sun is computed first because the Moon's phase angle
        // is measured from it.
        CalcSun(e, 6);
        CalcMoon(e, 6);
        EXPECT_LT(ArcDistance(BodyPositions[6][2].FazeStupne, BodyPositions[2][2].FazeStupne), 0.02);
        // Odd signs give phrase 250 and even ones 251: sign 1 the first, sign 2 the second.
        EXPECT_EQ(t.at(3, k).text, PhraseText(SignOf(BodyPositions[6][2].delka) % 2 ? 250 : 251));
    }
}

TEST_F(Searches, AspectSearchReadsEveryKindOfNatalObject)
{
    natalAt(1990, 6, 15, 12, 0);
    ConstellationRequest r;
    r.period = {1, 2024, 12, 2024};
    r.kind = ConstellationKind::Aspect;
    r.transitObject = 1;
    r.aspect = 1;
    // The ascendant and the vertex have no daily position of their own: the
    // natal chart's longitude is the target.
    for (int natal : {13, 20}) {
        r.natalObject = natal;
        const ResultTable t = SearchConstellation(r);
        // The Sun goes round once in a year, so it meets a fixed longitude exactly once in the
        // period.
        ASSERT_EQ(t.rowCount() - 1, 1) << natal;
        EXPECT_LT(ArcDistance(ObjectLongitudeAt(1, julianDay(t, 2, 1)), LongitudeOf(natal, 2)), 0.002) << natal;
    }
}

// The aspect search skips days on which the body cannot yet reach its
// targets; it must find exactly the moments a scan of every day's noon
// finds, for fast and slow bodies, retrograde loops and one or two targets.
TEST_F(Searches, AspectSearchFindsWhatEveryDaysSampleFinds)
{
    natalAt(1990, 6, 15, 12, 0);
    ConstellationRequest r;
    r.period = {1, 2000, 12, 2011};
    r.kind = ConstellationKind::Aspect;
    r.natalObject = 1;
    const double natal = LongitudeOf(1, 2);
    // The pairs mix fast and slow bodies with aspects of one target (1 and 5) and of two (3 and
    // 4).
    for (const auto& [body, aspect] : {std::pair{1, 1}, std::pair{2, 4}, std::pair{3, 3}, std::pair{5, 5}, std::pair{7, 3},
                                       std::pair{8, 4}, std::pair{10, 5}}) {
        SCOPED_TRACE(::testing::Message() << "body " << body << ", aspect " << aspect);
        r.transitObject = body;
        r.aspect = aspect;
        const double angle = AspectList[aspect].Uhel;
        // Wrapped into the circle, as the natal longitude plus the angle can exceed 360: 300 + 90
        // becomes 30.
        std::vector<double> targets{WrapAngle(natal + angle, 0, 360, 360)};
        // For the conjunction and the opposition both directions lead to the same point, so a
        // second target would only repeat the first.
        if (aspect != 1 && aspect != 5) targets.push_back(WrapAngle(natal - angle, 0, 360, 360));
        std::vector<double> expected;
        const double start = ConstellationStartJd(r.period);
        double y = ObjectLongitudeAt(body, start);
        // Runs up to and including the day count, so the last pair of samples reaches noon after
        // the last day of the period.
        for (int t = 1; t <= DayCount(r.period); ++t) {
            const double previous = y;
            y = ObjectLongitudeAt(body, start + t);
            for (double target : targets) {
                // A target is passed when it lies on the arc between yesterday's and today's
                // longitude, whichever way the body moves.
                if (!InArc(y, previous, target)) continue;
                const double e = FindLongitudeTime(start + t, target, body);
                if (e != -1) expected.push_back(e);
                // The first target on the day's arc settles that day, so a day contributes one
                // moment at most, and the search is held to the same rule.
                break;
            }
        }
        const ResultTable found = SearchConstellation(r);
        std::vector<double> got;
        for (int row = 1; row < found.rowCount(); ++row) got.push_back(julianDay(found, 2, row));
        // Asserted before the loop, which indexes both lists together; the next check keeps two
        // empty lists from passing as equal.
        ASSERT_EQ(got.size(), expected.size());
        ASSERT_FALSE(expected.empty());
        // A millionth of a day is under a tenth of a second, so skipping days must not change how
        // finely a moment is timed.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-6) << i;
    }
}

TEST_F(Searches, ConstellationListsOfferNatalObjectsOfTheNatalSlot)
{
    natalAt(1990, 6, 15, 12, 0);
    // The here-and-now slot shows fewer objects than the natal chart.
    for (int e = 5; e <= 30; ++e) ObjectActive[0][e] = 0;
    EXPECT_EQ(OfferedConstellationNatals(),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(OfferedConstellationTransits(0), (std::vector<int>{1, 2, 3, 4}));
    // Objects 13 to 16, 19 and 20 are offered as natal objects but not as transiting ones.
    EXPECT_EQ(OfferedConstellationTransits(2), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18}));
    EXPECT_EQ(OfferedEphemerisObjects(2), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18}));
    // An asteroid without elements is not offered.
    chooseObjects({1, 101, 102});
    // Object 102 is the second asteroid, hence index 2. Its elements and its epochs are both
    // emptied.
    AsteroidElements[2] = {};
    AsteroidEpochs[2].clear();
    EXPECT_EQ(OfferedEphemerisObjects(2), (std::vector<int>{1, 101}));
}

TEST_F(Searches, AspectStretchesOpenCloseAndKeepTheirFirstKind)
{
    natalAt(1990, 6, 15, 12, 0);
    AspectsOverPeriodRequest request;
    request.period = {1, 2024, 12, 2024};
    request.natalEntries = {entryOf(1), entryOf(2)};
    request.transitEntries = {entryOf(1), entryOf(3)};
    // Kept because the search narrows the natal choice in place while it runs and must restore it
    // before it returns.
    std::vector<int> natalChoice;
    for (int e = 1; e <= 30; ++e) natalChoice.push_back(ObjectActive[2][e]);
    const ResultTable t = SearchAspectsOverPeriod(request);
    for (int e = 1; e <= 30; ++e) EXPECT_EQ(ObjectActive[2][e], natalChoice[e - 1]) << "the natal choice comes back";
    // Makes sure that the loop below has rows to check; with few or none, its assertions would
    // prove little.
    ASSERT_GT(t.rowCount(), 10);
    EXPECT_EQ(t.widths, (std::vector<int>{200, 140, 140, 0, 0}));
    EXPECT_TRUE(t.title.startsWith(u"Jana Nováková: "_qs + PhraseText(1227) + u" 1/2024 - 12/2024"_qs));
    double previousStart = 0;
    for (int k = 1; k < t.rowCount(); ++k) {
        const double start = julianDay(t, 3, k), end = julianDay(t, 4, k);
        // Rows already in force at the start have no first day, so they are left out of the
        // comparison of order.
        if (start != -1) {
            EXPECT_GE(start, previousStart) << "rows in the order of their first day";
            previousStart = start;
            // Every sample at the universal time of 12:00 local time on the
            // first day.
            const double days = start - JulianDayOf({2024, 1, 1, 11, 0});
            // The samples are whole days apart in universal time, beginning at 11:00, which is
            // noon in Prague in January. After the spring change the same sample reads 13:00
            // there, which leaves the date as it is.
            EXPECT_NEAR(days, std::nearbyint(days), 1e-6);
            EXPECT_EQ(t.at(1, k).text, ShortDateText(LocalDateTimeAt(kPrague, start)));
        } else {
            EXPECT_EQ(t.at(1, k).text, PhraseText(291));
        }
        if (end != -1) {
            // Equality is allowed: an aspect in force at a single sample begins and ends on the
            // same day.
            EXPECT_LE(start, end);
            EXPECT_EQ(t.at(2, k).text, ShortDateText(LocalDateTimeAt(kPrague, end)));
        } else {
            EXPECT_EQ(t.at(2, k).text, PhraseText(293));
        }
        // The key holds the transit object, the aspect and the natal object in this order. The
        // objects are numbers here, whereas the request named them by their entries.
        const auto& key = t.aspectKeys[k];
        EXPECT_TRUE(key[0] == 1 || key[0] == 3);
        EXPECT_TRUE(key[2] == 1 || key[2] == 2);
        EXPECT_EQ(t.at(0, k).text, NameOf(key[0]) + u" "_qs + AspectList[key[1]].Nazev + u" "_qs + NameOf(key[2]));
    }
}

TEST_F(Searches, AucklandInJanuaryDatesAspectDaysByTheLocalDate)
{
    // Summer time in Auckland is 13 h east: 12:00 local is 23:00 universal
    // time of the day before.
    natalAt(1990, 6, 15, 12, 0, kAuckland);
    // The aspect samples are timed by the place in slot 4, so the natal place alone would not be
    // enough.
    place(4, kAuckland);
    AspectsOverPeriodRequest request;
    request.period = {1, 2024, 1, 2024};
    request.natalEntries = {entryOf(1), entryOf(2), entryOf(4), entryOf(5)};
    request.transitEntries = {entryOf(1), entryOf(3), entryOf(4), entryOf(5)};
    const ResultTable t = SearchAspectsOverPeriod(request);
    int dated = 0;
    for (int k = 1; k < t.rowCount(); ++k) {
        const double start = julianDay(t, 3, k);
        // Aspects already in force have no first day to date.
        if (start == -1) continue;
        ++dated;
        const CalendarMoment universal = CalendarOfJulianDay(start);
        EXPECT_EQ(universal.hour, 23);
        // Adding 13 hours turns 23:00 of one day into noon of the next, and the row must show that
        // later date.
        const CalendarMoment local = CalendarOfJulianDay(start + 13 / 24.0);
        EXPECT_EQ(t.at(1, k).text, FormatShortDate(QDate(local.year, local.month, local.day)));
    }
    EXPECT_GT(dated, 0);

    // The ephemeris' rows too: the first row is January 1st.
    Persons[0].stat = kAuckland;
    const ResultTable sun = BuildEphemeris({1, 2024, 1, 2024}, 1);
    ASSERT_EQ(sun.rowCount(), 32);
    EXPECT_EQ(sun.at(0, 1).text, u"01.01.2024"_qs);
    EXPECT_EQ(sun.at(0, 31).text, u"31.01.2024"_qs);
    // The Sun entered Aquarius on January 20th at 14:07 UT: 21st 03:07
    // in Auckland, so the event shows on the 21st's row.
    bool aquarius = false;
    // Column 5 is the Sun's last one, where a sign entry is shown. A row dated by universal time
    // would put this entry on the 20th.
    for (int k = 1; k < sun.rowCount(); ++k)
        if (sun.at(5, k).text.startsWith(SignNames[11])) {
            aquarius = true;
            EXPECT_EQ(sun.at(0, k).text, u"21.01.2024"_qs);
        }
    EXPECT_TRUE(aquarius);
}

TEST_F(Searches, EphemerisRowsEventsAndPhases)
{
    natalAt(1990, 6, 15, 12, 0);
    const ResultTable moon = BuildEphemeris({1, 2024, 2, 2024}, 2);
    EXPECT_EQ(moon.source, kSourceEphemeris);
    EXPECT_EQ(moon.fixedColumns, 1);
    // 31 days of January, 29 of February in a leap year and the header.
    ASSERT_EQ(moon.rowCount(), 61);
    EXPECT_EQ(moon.columnCount(), 8);
    // An event is found by comparing a sample with the one before it, and the first row has none
    // before it.
    EXPECT_TRUE(moon.at(7, 1).text.isEmpty()) << "row 1 never shows an event";
    int quarters = 0, ingresses = 0;
    for (int k = 1; k < moon.rowCount(); ++k) {
        const QString phase = moon.at(6, k).text;
        // The comment holds the moment of an exact phase, so its presence tells such a day from
        // the days between, which show phrase 87 or 88.
        const bool quarter = !moon.at(6, k).comment.isEmpty();
        if (!quarter) {
            EXPECT_TRUE(phase == PhraseText(87) || phase == PhraseText(88)) << k;
        }
        quarters += quarter;
        if (!moon.at(7, k).text.isEmpty()) {
            ++ingresses;
            // The event is on the local day of its row.
            const double e = ReadJulianDayText(moon.at(7, k).comment).value();
            EXPECT_EQ(ShortDateText(LocalDateTimeAt(kPrague, e)), moon.at(0, k).text);
        }
    }
    // A quarter falls about every 7.4 days, which makes eight in 60 days; one more or less is
    // allowed for where the period begins.
    EXPECT_GE(quarters, 7);
    EXPECT_LE(quarters, 9);
    // The Moon spends about 2.3 days in a sign, so 60 days bring some 26 entries.
    EXPECT_GE(ingresses, 26);

    // The lunar nodes go backwards: their ingress is timed at the upper
    // bound of the sign they enter.
    const ResultTable node = BuildEphemeris({1, 2020, 12, 2021}, 11);
    int events = 0;
    for (int k = 1; k < node.rowCount(); ++k) {
        if (node.at(2, k).comment.isEmpty()) continue;
        ++events;
        const double e = ReadJulianDayText(node.at(2, k).comment).value();
        // Adding 0.01 before the remainder accepts both sides of a sign bound: 59.995 becomes
        // 60.005 and leaves 0.005, while 59.9 leaves 29.91 and fails.
        EXPECT_LT(std::fmod(ObjectLongitudeAt(11, e) + 0.01, 30.0), 0.02);
    }
    EXPECT_GE(events, 1);
}

TEST_F(Searches, SiderealZodiacShiftsLongitudesAndDropsTheSeasonNotes)
{
    natalAt(1990, 6, 15, 12, 0);
    // Built before the flag is set, so that the same two months can be compared in both zodiacs.
    const ResultTable tropical = BuildEphemeris({3, 2000, 4, 2000}, 1);
    WriteSettingFlag(u"Sider"_qs, true);
    const ResultTable sidereal = BuildEphemeris({3, 2000, 4, 2000}, 1);
    EXPECT_EQ(sidereal.title, EphemerisTitle(1));
    EXPECT_TRUE(sidereal.title.endsWith(u" ("_qs + PhraseText(533).toLower() + u")"_qs));
    EXPECT_FALSE(tropical.title.contains(u"("_qs));
    int tropicalNotes = 0, siderealEvents = 0;
    for (int k = 1; k < tropical.rowCount(); ++k) {
        // The one note belongs to the Sun's entry into Aries in March; the entry into Taurus in
        // April starts no season.
        tropicalNotes += tropical.at(5, k).text.endsWith(u"("_qs + PhraseText(82) + u")"_qs);
        if (sidereal.at(5, k).text.isEmpty()) continue;
        ++siderealEvents;
        EXPECT_FALSE(sidereal.at(5, k).text.contains(QLatin1Char('('))) << "no season in the sidereal zodiac";
        const double e = ReadJulianDayText(sidereal.at(5, k).comment).value();
        // The longitude is turned into the sidereal one at the moment of the event, because the
        // shift between the zodiacs changes with time.
        EXPECT_LT(std::fmod(ToSidereal(ObjectLongitudeAt(1, e), e) + 0.01, 30.0), 0.02);
    }
    EXPECT_EQ(tropicalNotes, 1);
    // The sidereal bounds lie elsewhere, but the Sun still crosses two of them in two months.
    EXPECT_EQ(siderealEvents, 2);
    EXPECT_NE(sidereal.at(1, 1).text, tropical.at(1, 1).text);
}

TEST_F(Searches, AspectTextsFollowTheRowsAndTheRuleOrder)
{
    // A rule table of the texts' layout, in the test's own data file.
    db::Connection& texty = personal;
    texty.exec(u"CREATE TABLE Rules (Typ INTEGER, Planeta1 INTEGER, Znameni1 INTEGER, Dum1 INTEGER, Aspekt INTEGER, "
               "Planeta2 INTEGER, Znameni2 INTEGER, Dum2 INTEGER, Titul TEXT, Vyklad TEXT)"_qs);
    // One rule has another type and one has the two objects exchanged; neither may be taken. Two
    // rules share a key, and both must come out in the order of the table.
    const struct {
        int typ, transit, aspect, natal;
        const char* title;
    } rules[] = {
        {3, 7, 3, 1, "Saturn čtverec Slunce"},
        {2, 7, 3, 1, "another kind of rule"},
        {3, 1, 3, 7, "the pair the other way round"},
        {3, 7, 3, 1, "Saturn čtverec Slunce, druhý text"},
        {3, 4, 1, 2, "Venuše konjunkce Luna"},
    };
    for (const auto& r : rules)
        texty.exec(u"INSERT INTO Rules (Typ, Planeta1, Aspekt, Planeta2, Titul, Vyklad) VALUES (?, ?, ?, ?, ?, ?)"_qs,
                   {r.typ, r.transit, r.aspect, r.natal, QString::fromUtf8(r.title), QString::fromUtf8(r.title) + u" …"_qs});
    // Opened after the inserts, so that the data set holds all five rules.
    db::Dataset set(u"Rules"_qs);
    set.openTable(texty, u"Rules"_qs);

    ResultTable t;
    t.source = kSourceAspectsOverPeriod;
    t.setColumns({310, 295, 164, 0, 0}, 140);
    // The middle row has a key for which there is no rule. It must add nothing and must not shift
    // the texts of the row after it.
    const struct {
        std::array<int, 3> key;
        const char *first, *last;
    } rows[] = {{{4, 1, 2}, "před obdobím", "3.1.2024"}, {{5, 2, 1}, "1.2.2024", "2.2.2024"}, {{7, 3, 1}, "5.3.2024", "po období"}};
    for (const auto& r : rows) {
        const int k = t.addRow();
        t.aspectKeys[std::size_t(k)] = r.key;
        t.at(1, k).text = QString::fromUtf8(r.first);
        t.at(2, k).text = QString::fromUtf8(r.last);
    }
    const std::vector<AspectText> texts = AspectInterpretationTexts(t, set);
    // One text for the first row, none for the second and two for the third.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].heading, u"Venuše konjunkce Luna (před obdobím - 3.1.2024)"_qs);
    EXPECT_EQ(texts[1].heading, u"Saturn čtverec Slunce (5.3.2024 - po období)"_qs);
    EXPECT_EQ(texts[2].heading, u"Saturn čtverec Slunce, druhý text (5.3.2024 - po období)"_qs);
    EXPECT_EQ(texts[2].text, u"Saturn čtverec Slunce, druhý text …"_qs);
    // The rows and keys stay the same, so the source alone decides that there are no texts.
    t.source = kSourceExactAspect;
    EXPECT_TRUE(AspectInterpretationTexts(t, set).empty()) << "only the aspects over a period have texts";
}

TEST_F(Searches, EphemerisColumnsByKindOfObject)
{
    natalAt(1990, 6, 15, 12, 0);
    // The numbers are the phrases of the header cells, from left to right, and so also fix how
    // many columns a kind of object has.
    const struct Case {
        int object;
        std::vector<int> headers;
    } cases[] = {
        {1, {177, 194, 197, 198, 118, 132}},
        {2, {177, 194, 197, 196, 198, 118, 185, 132}},
        {5, {177, 194, 197, 196, 198, 195, 1248, 1249, 132}},
        {101, {177, 194, 197, 196, 195, 1248, 1249, 132}},
        {11, {177, 194, 132}},
        {18, {177, 194, 132}},
    };
    for (const Case& c : cases) {
        const ResultTable t = BuildEphemeris({6, 2024, 6, 2024}, c.object);
        ASSERT_EQ(t.columnCount(), int(c.headers.size())) << c.object;
        for (int k = 0; k < t.columnCount(); ++k) EXPECT_EQ(t.at(k, 0).text, PhraseText(c.headers[std::size_t(k)])) << c.object;
        EXPECT_EQ(t.widths, std::vector<int>(c.headers.size(), 90));
        EXPECT_EQ(t.title, PhraseText(281) + u": "_qs + ObjectDisplayName(c.object));
        EXPECT_EQ(t.rowCount(), 31);
        // The longitude in column 1 must be there on each day, also for the asteroid and the
        // points that have few other columns.
        for (int r = 1; r < t.rowCount(); ++r) EXPECT_FALSE(t.at(1, r).text.isEmpty()) << c.object << " row " << r;
    }
    // Direction, distances and speed as the table shows them.
    const ResultTable mars = BuildEphemeris({6, 2024, 6, 2024}, 5);
    EXPECT_EQ(mars.at(5, 1).text, u"D"_qs);
    // Written with a decimal comma and three places, whatever number format the system uses.
    EXPECT_TRUE(mars.at(6, 1).text.contains(QRegularExpression(u"^\\d+,\\d{3}$"_qs))) << mars.at(6, 1).text.toStdString();
    const ResultTable sun = BuildEphemeris({6, 2024, 6, 2024}, 1);
    // In June the Earth is near its greatest distance from the Sun, about 1.01 astronomical units,
    // so the leading digits are known.
    EXPECT_TRUE(sun.at(4, 1).text.contains(QRegularExpression(u"^1,01\\d{3}$"_qs))) << sun.at(4, 1).text.toStdString();
    const ResultTable moon = BuildEphemeris({6, 2024, 6, 2024}, 2);
    // The Moon's distance is shown in whole kilometres, between about 356 and 407 thousand, hence
    // six digits.
    EXPECT_TRUE(moon.at(5, 1).text.contains(QRegularExpression(u"^\\d{6}$"_qs))) << moon.at(5, 1).text.toStdString();
}

TEST_F(Searches, TheFirstAndTheLastMonthOfTheCalendarAreSearched)
{
    natalAt(1990, 6, 15, 12, 0);
    // At both ends of the calendar the search needs a sample beyond the month itself, which is
    // where a range check could cut it short.
    for (const PeriodChoice& p : {PeriodChoice{1, 1, 1, 1}, PeriodChoice{12, 3000, 12, 3000}}) {
        const ResultTable moon = BuildEphemeris(p, 2);
        EXPECT_EQ(moon.rowCount(), 32) << p.fromYear;
        // The samples span 31 days and the Moon comes back after 27.3, so one return at least must
        // fall within them.
        EXPECT_GE(SearchConstellation(lunarReturn(p)).rowCount() - 1, 1) << p.fromYear;
    }
}

TEST_F(Searches, IngressBoundFollowsTheDirectionOfTheSignChange)
{
    // The bound is the line between the two signs, whichever way it is crossed: 30 for 1 to 2 and
    // for 2 to 1. At the start of the circle the direction decides how it is written: 0 when going
    // from 12 to 1, 360 when going back from 1 to 12.
    const struct Case {
        int previous, next;
        double bound;
    } cases[] = {{1, 2, 30}, {2, 1, 30}, {12, 1, 0}, {1, 12, 360}, {5, 6, 150}, {6, 5, 150}};
    for (const Case& c : cases) EXPECT_EQ(IngressBound(c.previous, c.next), c.bound) << c.previous << "->" << c.next;
}

TEST_F(Searches, MercuryStationingJustAfterItsIngressKeepsTheIngress)
{
    // Mercury backed out of Scorpio into Libra late on 2000-11-07 and turned
    // direct a few hours later, at 29.93 degrees Libra, before the next
    // sample (12:00 in Beijing, 04:00 universal time): that sample sees it
    // direct in Libra, yet it came back over the sign's upper bound.
    constexpr int kBeijing = 74;
    // The place in slot 0 sets the hour of the samples, and with it whether Mercury is already
    // direct at the first one after the entry. Another place could miss the case.
    place(0, kBeijing);
    const ResultTable t = BuildEphemeris({11, 2000, 11, 2000}, 3);
    int found = 0;
    for (int k = 1; k < t.rowCount(); ++k) {
        // Column 8 is the last one for a planet and shows the sign entries.
        const ResultCell& cell = t.at(8, k);
        if (!cell.text.startsWith(SignNames[7])) continue;
        ++found;
        const double e = ReadJulianDayText(cell.comment).value();
        // 210 degrees is the upper bound of sign 7. Had the direction been taken from the later
        // sample, the entry would have been sought at 180.
        EXPECT_LT(ArcDistance(ObjectLongitudeAt(3, e), 210), 0.001);
        // The moment is close to midnight in local time, so either date is accepted.
        EXPECT_TRUE(t.at(0, k).text == u"07.11.2000"_qs || t.at(0, k).text == u"08.11.2000"_qs)
            << t.at(0, k).text.toStdString();
        EXPECT_EQ(t.at(5, k + 1).text, u"D"_qs) << "direct at the sample after the ingress";
    }
    EXPECT_EQ(found, 1);
}

TEST_F(Searches, AStoppedSearchEndsAndSaysSo)
{
    natalAt(1990, 6, 15, 12, 0);
    int calls = 0;
    // The callback gets the number of days done and goes on as long as it returns true. The count
    // starts at 1, so the tenth call is the first to return false.
    const ResultTable t = BuildEphemeris({1, 2024, 12, 2024}, 1, [&](int done, int) {
        ++calls;
        return done < 10;
    });
    EXPECT_TRUE(t.stopped);
    EXPECT_EQ(calls, 10);
    // The header and nine days: the day on which the search was stopped adds no row, while those
    // before it are kept.
    EXPECT_EQ(t.rowCount(), 10);
}

}  // namespace
}  // namespace caelivo
