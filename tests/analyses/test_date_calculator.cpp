// The date calculator's arithmetic: differences and shifts in whole
// milliseconds on both sides of 1899-12-30, the rows' number forms and the
// amounts typed in the number boxes.
#include "analyses/DateCalculator.h"
#include "core/DateCodec.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <random>

namespace caelivo {
namespace {

// Checks the calculator with tables of moments and expected results, then with random shifts
// compared with QDateTime. A moment is a double counting days from 1899-12-30 whose fraction is
// the time of day even when the day is negative, so 06:00 on 29 December 1899 is -1.25. Plain
// addition or subtraction therefore goes wrong before that date, which is why many cases lie there
// or cross it. The tests build moments from calendar fields with at() and turn results back with
// decoded(), so that expectations are readable dates.
double at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return EncodeDateTime(CalendarMoment{y, mo, d, h, mi, s, ms});
}

CalendarMoment decoded(double moment)
{
    return DecodeDateTime(moment);
}

TEST(DateCalculator, DateAndTimeFieldsMakeOneMoment)
{
    // On a negative date the time moves the value away from zero: -1 with 0.25 gives -1.25, where
    // a plain sum would give -0.75, which is 18:00 on the day with number 0.
    const struct {
        double date, time, moment;
    } cases[] = {
        {0, 0.25, 0.25},    {10, 0.5, 10.5},  {-1, 0.25, -1.25},
        {-1, -0.25, -1.25},  // the time's sign is ignored
        {5, 3.75, 5.75},     // its whole part too
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(CalculatorMoment(c.date, c.time), c.moment) << c.date << " " << c.time;
    // Milliseconds are cut off, not rounded: 15.999 seconds stay 15 and do not become 16. The date
    // is day 0, where the moment consists of the time fraction alone.
    EXPECT_EQ(decoded(WholeSeconds(at(1899, 12, 30, 13, 14, 15, 999))).msec, 0);
    EXPECT_EQ(decoded(WholeSeconds(at(1899, 12, 30, 13, 14, 15, 999))).second, 15);
}

TEST(DateCalculator, DifferenceRows)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    const struct {
        const char* what;
        double first, second;
        QLocale locale;
        // Years, days, hours, minutes and seconds, each expressing the whole difference in its own
        // unit. A year is the tropical one of 365.2421875 days, so 366 days are 366 / 365.2421875
        // = 1.0020748 years.
        QString rows[5];
    } cases[] = {
        {"equal moments", at(2020, 5, 5, 12), at(2020, 5, 5, 12), english,
         {"0.0000000", "0.0000000", "0.0000000", "0.0000000", "0"}},
        {"leap year 2000", at(2000, 1, 1), at(2001, 1, 1), english,
         {"1.0020748", "366.0000000", "8,784.0000000", "527,040.0000000", "31,622,400"}},
        {"order does not matter", at(2001, 1, 1), at(2000, 1, 1), english,
         {"1.0020748", "366.0000000", "8,784.0000000", "527,040.0000000", "31,622,400"}},
        {"Czech separators", at(2000, 1, 1), at(2001, 1, 1), czech,
         {"1,0020748", "366,0000000", QString::fromUtf8("8\u00a0784,0000000"), QString::fromUtf8("527\u00a0040,0000000"),
          QString::fromUtf8("31\u00a0622\u00a0400")}},
        {"across 1899-12-30, 6 hours", at(1899, 12, 29, 18), at(1899, 12, 30, 0), english,
         {"0.0006845", "0.2500000", "6.0000000", "360.0000000", "21,600"}},
        // 1 095 726 days and 86 399 seconds; fourteen significant digits
        // leave the minutes four real decimals.
        {"year 1 to 3000", at(1, 1, 1), at(3000, 12, 31, 23, 59, 59), english,
         {"3,000.0011978", "1,095,726.9999884", "26,297,447.9997220", "1,577,846,879.9833000", "94,670,812,799"}},
    };
    for (const auto& c : cases) {
        // The difference is taken in milliseconds because raw doubles mislead across day 0: 18:00
        // on 29 December 1899 is -1.75 and the next midnight is 0, which looks like 1.75 days but
        // is 6 hours. The result has no sign, so the order of the moments does not matter.
        const DifferenceRows rows = FormatDifference(DifferenceMilliseconds(c.first, c.second), c.locale);
        for (int r = 0; r < 5; ++r) EXPECT_EQ(rows.row[r], c.rows[r]) << c.what << " row " << r;
    }
}

TEST(DateCalculator, Shifts)
{
    const struct {
        const char* what;
        double base;
        // The amounts are given in the order years, days, hours, minutes, seconds. A year is a
        // fixed length of 365 days 5:48:45, not a calendar year, which is why one year from 1
        // January 2021 does not end at midnight.
        ShiftAmounts amounts;
        bool subtract;
        CalendarMoment expected;
    } cases[] = {
        {"back a day into 29 February", at(2020, 3, 1, 12), {0, 1, 0, 0, 0}, true, {2020, 2, 29, 12}},
        {"one tropical year", at(2021, 1, 1), {1, 0, 0, 0, 0}, false, {2022, 1, 1, 5, 48, 45}},
        {"an hour before 1899-12-30", at(1850, 6, 1, 10), {0, 0, 1, 0, 0}, false, {1850, 6, 1, 11}},
        {"an hour back before 1899-12-30", at(1850, 6, 1, 10), {0, 0, 1, 0, 0}, true, {1850, 6, 1, 9}},
        {"across 1899-12-30 forwards", at(1899, 12, 29, 23), {0, 0, 2, 0, 0}, false, {1899, 12, 30, 1}},
        {"across 1899-12-30 backwards", at(1899, 12, 30, 1), {0, 0, 0, 120, 0}, true, {1899, 12, 29, 23}},
        {"minutes past 32 bits", at(2000, 1, 1), {0, 0, 0, 3'000'000'000, 0}, false,
         decoded(*MomentOfMilliseconds(MomentMilliseconds(at(2000, 1, 1)) + 3'000'000'000LL * 60'000))},
        {"seconds at their maximum, back", at(9999, 1, 1), {0, 0, 0, 0, 252'200'000'000}, true,
         decoded(*MomentOfMilliseconds(MomentMilliseconds(at(9999, 1, 1)) - 252'200'000'000'000LL))},
        {"into year 3001", at(3000, 12, 31, 12), {0, 1, 0, 0, 0}, false, {3001, 1, 1, 12}},
        {"to the first millisecond of year 1", at(1, 1, 2), {0, 1, 0, 0, 0}, true, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        const std::optional<double> r = ShiftMoment(c.base, c.amounts, c.subtract);
        // Stops at an empty result, since the next line dereferences it.
        ASSERT_TRUE(r.has_value()) << c.what;
        EXPECT_EQ(decoded(*r), c.expected) << c.what;
    }
    // 3 000 000 000 minutes are 3 000 000 000 / 1440 days.
    const double later = *ShiftMoment(at(2000, 1, 1), {0, 0, 0, 3'000'000'000, 0}, false);
    // Subtracting the doubles is valid here because both moments lie after 1899-12-30. The
    // tolerance of 1e-6 day is about 0.09 seconds.
    EXPECT_NEAR(later - at(2000, 1, 1), 3'000'000'000.0 / 1440, 1e-6);

    // Results before year 1 or after year 9999 come back empty instead of being moved to the
    // limit. In the last case each amount is worth about 8000 years, so together they reach some
    // 40 000 years back, a sum that still fits easily into 64-bit milliseconds.
    const struct {
        const char* what;
        double base;
        ShiftAmounts amounts;
        bool subtract;
    } outside[] = {
        {"before year 1", at(1, 1, 1), {0, 0, 0, 0, 1}, true},
        {"after 9999", at(9999, 12, 31, 23, 59, 59), {0, 0, 0, 0, 1}, false},
        {"all maxima back from 2000", at(2000, 1, 1), {8000, 2'920'000, 70'000'000, 4'200'000'000, 252'200'000'000}, true},
    };
    for (const auto& c : outside) EXPECT_FALSE(ShiftMoment(c.base, c.amounts, c.subtract).has_value()) << c.what;
}

// Random shifts agree with QDateTime (universal time) adding the same
// milliseconds, on both sides of 1899-12-30.
TEST(DateCalculator, RandomShiftsAgreeWithQDateTime)
{
    // The fixed seed repeats the same cases on each run with the same standard library, so the
    // case number in a failure message can be reproduced.
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<long> day(DayNumberOf(1, 1, 1), DayNumberOf(3000, 12, 31));
    std::uniform_int_distribution<int> second(0, 86399);
    // Up to 400 000 days is about 1095 years, enough for some backward shifts to pass year 1.
    // Forward shifts from year 3000 at the latest stay far below 9999.
    std::uniform_int_distribution<std::int64_t> amount(0, 400'000);
    for (int n = 0; n < 2000; ++n) {
        // A whole day number decodes to midnight. The time is then added as calendar fields, which
        // avoids the sign rule for fractions before 1899-12-30.
        const CalendarMoment b = DecodeDateTime(static_cast<double>(day(random)));
        const int s = second(random);
        // Splits the second of the day: 45296 becomes 12:34:56.
        const CalendarMoment base{b.year, b.month, b.day, s / 3600, s / 60 % 60, s % 60};
        // Years are cut to 0 to 49. The braces fix the order of the draws from left to right, so a
        // seed gives the same amounts to the same fields.
        const ShiftAmounts a{amount(random) % 50, amount(random), amount(random), amount(random), amount(random)};
        const bool subtract = n % 2 == 1;
        const std::int64_t ms = a.years * kTropicalYearMs + a.days * kDayMs + a.hours * 3'600'000 + a.minutes * 60'000 +
                                a.seconds * 1000;
        // Universal time has no clock changes, so addMSecs() moves the calendar fields by exactly
        // the given length.
        const QDateTime start(QDate(base.year, base.month, base.day), QTime(base.hour, base.minute, base.second),
                              QTimeZone::utc());
        const QDateTime end = start.addMSecs(subtract ? -ms : ms);
        const std::optional<double> r = ShiftMoment(EncodeDateTime(base), a, subtract);
        // Here an empty result is the right answer, and the case ends before anything is
        // dereferenced.
        if (end.date().year() < 1 || end.date().year() > 9999) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value()) << n;
        const CalendarMoment got = decoded(*r);
        const CalendarMoment want{end.date().year(), end.date().month(), end.date().day(), end.time().hour(),
                                  end.time().minute(), end.time().second(), end.time().msec()};
        ASSERT_EQ(got, want) << "case " << n << " base " << base.year << "-" << base.month << "-" << base.day;
    }
}

TEST(DateCalculator, AmountsTyped)
{
    const struct {
        // Spaces around the digits are accepted, but a sign, a letter or a space between digits
        // gives no amount. Empty text also gives none, which keeps it apart from a typed 0. Too
        // large a number is lowered to the maximum, 9001 to 8000, even when its digits would not
        // fit into 64 bits.
        const char* text;
        std::int64_t maximum;
        std::optional<std::int64_t> amount;
    } cases[] = {
        {"12", 8000, 12},       {" 7 ", 8000, 7},      {"0", 8000, 0},      {"", 8000, std::nullopt},
        {"  ", 8000, std::nullopt}, {"-5", 8000, std::nullopt}, {"+5", 8000, std::nullopt}, {"5a", 8000, std::nullopt},
        {"1 000", 8000, std::nullopt}, {"9001", 8000, 8000},
        {"99999999999999999999999999", 252'200'000'000, 252'200'000'000},
        {"4200000000", 4'200'000'000, 4'200'000'000},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseAmount(QString::fromLatin1(c.text), c.maximum), c.amount) << c.text;
}

}  // namespace
}  // namespace caelivo
