// Date codec: calendar dates, date-time numbers and Julian days.
//
// Reference Julian days: the standard algorithm (J. Meeus, Astronomical
// Algorithms, 2nd ed., ch. 7, examples 7.a and 7.b and the table after them,
// Gregorian dates only) and the epochs 0001-01-01 0 h = 1721425.5 and
// 1899-12-30 0 h = 2415018.5 of the proleptic Gregorian calendar.
#include "core/Angles.h"
#include "core/DateCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace caelivo;

namespace {

// Each pair is read in both directions, so jd must match its moment to well within half a
// millisecond.
struct JdCase {
    CalendarMoment moment;
    double jd;
};

// A Julian day begins at noon, so midnight rows end in .5 and noon rows are whole. 19:26:24 is
// 69984 s or 0.81 day; added to that day's midnight, 2436115.5, it gives 2436116.31.
const JdCase kJdCases[] = {
    {{1, 1, 1, 0, 0, 0, 0}, 1721425.5},
    {{1899, 12, 30, 0, 0, 0, 0}, 2415018.5},
    {{2000, 1, 1, 12, 0, 0, 0}, 2451545.0},
    {{1999, 1, 1, 0, 0, 0, 0}, 2451179.5},
    {{1987, 1, 27, 0, 0, 0, 0}, 2446822.5},
    {{1987, 6, 19, 12, 0, 0, 0}, 2446966.0},
    {{1988, 1, 27, 0, 0, 0, 0}, 2447187.5},
    {{1988, 6, 19, 12, 0, 0, 0}, 2447332.0},
    {{1900, 1, 1, 0, 0, 0, 0}, 2415020.5},
    {{1600, 1, 1, 0, 0, 0, 0}, 2305447.5},
    {{1600, 12, 31, 0, 0, 0, 0}, 2305812.5},
    {{1957, 10, 4, 19, 26, 24, 0}, 2436116.31},
    {{3000, 12, 31, 23, 59, 59, 999}, 2817152.5 - 0.001 / 86400},
};

TEST(DateCodec, JulianDaysOfCalendarMoments)
{
    for (const JdCase& c : kJdCases) {
        SCOPED_TRACE(c.moment.year);
        EXPECT_NEAR(JulianDayOf(c.moment), c.jd, 1e-8);
        // This comparison is exact, so decoding has to round to the nearest millisecond: doubles
        // of this size lie up to about 0.04 ms apart and cannot hold .31 exactly.
        EXPECT_EQ(CalendarOfJulianDay(c.jd), c.moment);
    }
}

struct DateTimeCase {
    CalendarMoment moment;
    double dateTime;
};

// Before 1899-12-30 the time of day is subtracted from the day count.
const DateTimeCase kDateTimeCases[] = {
    {{1899, 12, 30, 0, 0, 0, 0}, 0.0},
    {{1899, 12, 30, 12, 0, 0, 0}, 0.5},
    {{1899, 12, 31, 6, 0, 0, 0}, 1.25},
    {{1899, 12, 29, 6, 0, 0, 0}, -1.25},
    {{1899, 12, 29, 0, 0, 0, 0}, -1.0},
    {{2000, 1, 1, 0, 0, 0, 0}, 36526.0},
};

TEST(DateCodec, DateTimeNumbersOnBothSidesOf1899)
{
    for (const DateTimeCase& c : kDateTimeCases) {
        SCOPED_TRACE(c.dateTime);
        EXPECT_DOUBLE_EQ(EncodeDateTime(c.moment), c.dateTime);
        // For -1.25 the whole part -1 is 1899-12-29 and the size of the fraction, 0.25, is 06:00.
        // Rounding down to -2 plus 0.75 would give 18:00 on the 28th instead.
        EXPECT_EQ(DecodeDateTime(c.dateTime), c.moment);
    }
}

TEST(DateCodec, PersonBornIn1850IsStoredAsDayCountMinusTime)
{
    // 08:15 is 8.25 / 24 = 0.34375, exactly 11/32, so the time of day brings no rounding into the
    // checks below.
    const double stored = EncodeDateTime({1850, 6, 1, 8, 15, 0, 0});
    const double day = DayNumberOf(1850, 6, 1);
    EXPECT_DOUBLE_EQ(DatePart(stored), day);
    EXPECT_DOUBLE_EQ(stored - DatePart(stored), -0.34375);
    // The time part comes back positive although it was subtracted; CombineDateTime below takes it
    // in that form and chooses the sign from the day.
    EXPECT_DOUBLE_EQ(TimePart(stored), 0.34375);
    EXPECT_EQ(DecodeDateTime(stored), (CalendarMoment{1850, 6, 1, 8, 15, 0, 0}));
    EXPECT_DOUBLE_EQ(CombineDateTime(day, 0.34375), stored);
}

TEST(DateCodec, EveryMillisecondSurvivesTheRoundTrip)
{
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> year(1, 3000), month(1, 12), hour(0, 23), minute(0, 59), ms(0, 999);
    for (int i = 0; i < 20000; ++i) {
        // Day 1 is a placeholder, since the month's length is known only once year and month are
        // drawn. Braces evaluate left to right, which keeps the order of the draws fixed.
        CalendarMoment m{year(random), month(random), 1, hour(random), minute(random), minute(random), ms(random)};
        m.day = 1 + static_cast<int>(random() % DaysInMonth(m.year, m.month));
        ASSERT_EQ(DecodeDateTime(EncodeDateTime(m)), m) << m.year << '-' << m.month << '-' << m.day;
        ASSERT_EQ(CalendarOfJulianDay(JulianDayOf(m)), m) << m.year << '-' << m.month << '-' << m.day;
    }
}

TEST(DateCodec, AlmostFullDayCarriesIntoNextDate)
{
    // 1899-12-24 23:59:59.9999 rounds to the next date's midnight.
    const double dt = DayNumberOf(1899, 12, 24) - (1.0 - 0.0001 / 86400.0);
    // 1899-12-24 is day -6, so dt is just above -7. Its whole part is still -6, and the rounded
    // time of a full day must carry forward to -5, not towards -7.
    EXPECT_EQ(DecodeDateTime(dt), (CalendarMoment{1899, 12, 25, 0, 0, 0, 0}));
    EXPECT_EQ(CalendarOfJulianDay(2451545.0 - 1e-10), (CalendarMoment{2000, 1, 1, 12, 0, 0, 0}));
}

struct LocalCase {
    CalendarMoment local;
    // Hours ahead of universal time: 12:00 in zone 1 is 11:00 universal.
    double zone;
    double jd;
    CalendarMoment universal;
};

// The rows around 1899-12-30 show why the shift must be made on the Julian day. 00:30 on the 30th
// is 0.0208; taking 5.5 hours off that number gives -0.208, which does not decode to 19:00 on the
// 29th.
const LocalCase kLocalCases[] = {
    {{2000, 1, 1, 12, 0, 0, 0}, 1, 2451544.958333333, {2000, 1, 1, 11, 0, 0, 0}},
    {{1899, 12, 25, 0, 30, 0, 0}, 1, 2415013.479166667, {1899, 12, 24, 23, 30, 0, 0}},
    {{1899, 12, 25, 23, 30, 0, 0}, -1, 2415014.520833333, {1899, 12, 26, 0, 30, 0, 0}},
    {{1899, 12, 30, 0, 30, 0, 0}, 5.5, 2415018.5 + 0.5 / 24 - 5.5 / 24, {1899, 12, 29, 19, 0, 0, 0}},
    {{2020, 3, 29, 2, 0, 0, 0}, 2, 2458937.5, {2020, 3, 29, 0, 0, 0, 0}},
};

TEST(DateCodec, LocalTimeToUniversalAndBack)
{
    for (const LocalCase& c : kLocalCases) {
        SCOPED_TRACE(c.local.year * 10000 + c.local.month * 100 + c.local.day);
        const double local = EncodeDateTime(c.local);
        const double jd = LocalToJulianDay(local, c.zone);
        EXPECT_NEAR(jd, c.jd, 1e-8);
        EXPECT_EQ(CalendarOfJulianDay(jd), c.universal);
        // A Julian day resolves about 5e-10 day, far coarser than this check allows for 00:30 on
        // day 0, so the way back has to round to the moment.
        EXPECT_DOUBLE_EQ(JulianDayToLocal(jd, c.zone), local);
    }
}

// The date of a day number agrees with the full decoding for every day of
// the codec's range, and refuses the days beyond it.
TEST(DateCodec, DateOfDayNumberIsTheInverseOfDayNumberOf)
{
    const long first = DayNumberOf(1, 1, 1), last = DayNumberOf(9999, 12, 31);
    for (long day = first; day <= last; ++day) {
        // Fresh zeros for each day keep the previous day's result from passing for this one.
        int y = 0, m = 0, d = 0;
        ASSERT_TRUE(DateOfDayNumber(day, y, m, d)) << day;
        const CalendarMoment full = DecodeDateTime(double(day));
        ASSERT_EQ((CalendarMoment{y, m, d}), (CalendarMoment{full.year, full.month, full.day})) << day;
    }
    // The sevens are markers: a refused day must leave the outputs as they were.
    int y = 7, m = 7, d = 7;
    EXPECT_FALSE(DateOfDayNumber(first - 1, y, m, d));
    EXPECT_FALSE(DateOfDayNumber(last + 1, y, m, d));
    EXPECT_EQ((CalendarMoment{y, m, d}), (CalendarMoment{7, 7, 7}));
}

TEST(DateCodec, InvalidInputRaisesDateRangeError)
{
    // Each row breaks a single field and is otherwise a valid moment.
    const CalendarMoment invalid[] = {
        {0, 12, 31, 0, 0, 0, 0},   {10000, 1, 1, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0},
        {2024, 1, 0, 0, 0, 0, 0},  {2024, 1, 1, 0, 0, 0, 1000},
    };
    for (const CalendarMoment& m : invalid) EXPECT_THROW(EncodeDateTime(m), DateRangeError) << m.year;
    // NaN fails every ordered comparison, so a range check has to be phrased to reject it, and
    // before any conversion to an integer, which is undefined for these values.
    for (double v : {double(NAN), double(INFINITY), -double(INFINITY), 1e12, -1e12}) {
        EXPECT_THROW(DecodeDateTime(v), DateRangeError) << v;
        EXPECT_THROW(JulianDayToDateTime(v), DateRangeError) << v;
    }
    EXPECT_TRUE(IsValidCalendarMoment({2024, 2, 29, 0, 0, 0, 0}));
    // 1900 divides by 100 but not by 400, so it has no 29 February; 2000 divides by 400 and has
    // one.
    EXPECT_FALSE(IsValidCalendarMoment({1900, 2, 29, 0, 0, 0, 0}));
    EXPECT_TRUE(IsValidCalendarMoment({2000, 2, 29, 0, 0, 0, 0}));
}

TEST(Angles, SignOfLongitude)
{
    // Signs are 30 degrees wide and include their lower edge: 125.5 / 30 is 4.18, hence sign 5.
    // Other turns fold first, so -0.5 counts as 359.5, and non-finite values fall back to sign 1.
    const struct {
        double longitude;
        int sign;
    } cases[] = {
        {0, 1},     {29.999999, 1}, {30, 2},   {125.5, 5}, {359.999999, 12}, {360, 1},
        {-0.5, 12}, {720, 1},       {-360, 1}, {390, 2},   {NAN, 1},         {INFINITY, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(SignOf(c.longitude), c.sign) << c.longitude;
}

TEST(Angles, NormalizeDegreesKeepsInRangeValuesAndFoldsTheRest)
{
    const struct {
        double longitude, normal;
    } cases[] = {
        {0, 0},      {123.456, 123.456}, {std::nextafter(360.0, 0.0), std::nextafter(360.0, 0.0)},
        {360, 0},    {725.5, 5.5},       {-90, 270},
        {-1e-17, 0}, {NAN, 0},           {-INFINITY, 0},
    };
    // Equality is exact because values already in range must come back unchanged. -1e-17 + 360
    // rounds to 360 itself, which lies outside the half-open range and so must become 0.
    for (const auto& c : cases) EXPECT_EQ(NormalizeDegrees(c.longitude), c.normal) << c.longitude;
}

}  // namespace
