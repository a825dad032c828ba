// tests/people/test_timechanges.cpp - zones as hours and minutes, and the
// European rule against the system's time-zone database.
#include "core/DateCodec.h"
#include "people/TimeChanges.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <cmath>

namespace caelivo {
namespace {

TEST(TimeChanges, OffsetsSplitIntoHoursAndMinutesAndBack)
{
    const struct {
        double hours;
        bool negative;
        int h, m;
        const char* text;
    } cases[] = {
        {1, false, 1, 0, "+1:00"},          {5.5, false, 5, 30, "+5:30"},
        {5.75, false, 5, 45, "+5:45"},      {-3.5, true, 3, 30, "-3:30"},
        {0, false, 0, 0, "+0:00"},          {14, false, 14, 0, "+14:00"},
        // Monrovia before 1972: -0:44:30. Hours "-0", the seconds dropped.
        {-(44.5 / 60), true, 0, 44, "-0:44"}, {-0.5, true, 0, 30, "-0:30"},
        // A minute stored a hair short of whole is that minute.
        {5.75 - 1e-12, false, 5, 45, "+5:45"},
    };
    for (const auto& c : cases) {
        const OffsetParts p = PartsOfOffset(c.hours);
        EXPECT_EQ(p.negative, c.negative) << c.hours;
        EXPECT_EQ(p.hours, c.h) << c.hours;
        EXPECT_EQ(p.minutes, c.m) << c.hours;
        EXPECT_EQ(ZoneText(c.hours), QString::fromLatin1(c.text)) << c.hours;
        if (std::fabs(c.hours * 60 - std::round(c.hours * 60)) < 1e-6) {
            EXPECT_NEAR(OffsetOfParts(p), c.hours, 1e-9);
        }
    }
    // The spins' entry rule: negative hours subtract the minutes.
    EXPECT_DOUBLE_EQ(OffsetOfSpins(-3, 30), -3.5);
    EXPECT_DOUBLE_EQ(OffsetOfSpins(5, 45), 5.75);
}

TEST(TimeChanges, ZoneLimits)
{
    // Kiribati's Line Islands keep +14:00; nothing lies east of it.
    const struct {
        double zone;
        bool inRange, european;
    } cases[] = {{13.25, true, true}, {14, true, true}, {14.25, false, true},
                 {-12, true, false},  {-12.25, false, false}, {-1, true, true}, {-1.25, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZoneInRange(c.zone), c.inRange) << c.zone;
        EXPECT_EQ(EuropeanRuleAllowed(c.zone), c.european) << c.zone;
    }
}

TEST(TimeChanges, DateMovedIntoAnotherYearKeepsMonthDayAndTime)
{
    const double leap = EncodeDateTime({2024, 2, 29, 13, 45});
    EXPECT_EQ(DecodeDateTime(MoveIntoYear(leap, 2023)), (CalendarMoment{2023, 2, 28, 13, 45}));
    EXPECT_EQ(DecodeDateTime(MoveIntoYear(leap, 2028)), (CalendarMoment{2028, 2, 29, 13, 45}));
    EXPECT_EQ(DecodeDateTime(MoveIntoYear(leap, 1900)), (CalendarMoment{1900, 2, 28, 13, 45}));
    const double before = EncodeDateTime({1850, 6, 1, 8, 15});
    EXPECT_EQ(DecodeDateTime(MoveIntoYear(before, 2021)), (CalendarMoment{2021, 6, 1, 8, 15}));
}

// The rule's two moments, read as universal time, are the transitions the
// system's database holds for a European zone of that standard offset, and
// the summer offset is the one in force after the first.
TEST(TimeChanges, EuropeanRuleMatchesTheTimeZoneDatabase)
{
    const struct {
        const char* zone;
        double standard;
    } zones[] = {{"Europe/Prague", 1}, {"Europe/London", 0}, {"Atlantic/Azores", -1}, {"Europe/Helsinki", 2}};
    const int lastYear = QDate::currentDate().year() + 5;
    for (const auto& z : zones) {
        const QTimeZone tz(z.zone);
        ASSERT_TRUE(tz.isValid()) << z.zone;
        for (int y = 1996; y <= lastYear; ++y) {
            const EuropeanPeriod p = EuropeanRule(y, z.standard);
            const QTimeZone::OffsetData spring = tz.nextTransition(QDateTime(QDate(y, 1, 1), QTime(0, 0), Qt::UTC));
            const QTimeZone::OffsetData autumn = tz.nextTransition(spring.atUtc);
            const double springUtc = DatePart(p.start) + TimePart(p.start) - z.standard / 24;
            const double autumnUtc = DatePart(p.stop) + TimePart(p.stop) - p.offset / 24;
            const auto asNumber = [](const QDateTime& utc) {
                const QDate d = utc.date();
                const QTime t = utc.time();
                return EncodeDateTime({d.year(), d.month(), d.day(), t.hour(), t.minute()});
            };
            EXPECT_NEAR(springUtc, asNumber(spring.atUtc.toUTC()), 1e-9) << z.zone << ' ' << y;
            EXPECT_NEAR(autumnUtc, asNumber(autumn.atUtc.toUTC()), 1e-9) << z.zone << ' ' << y;
            EXPECT_EQ(p.offset * 3600, spring.offsetFromUtc) << z.zone << ' ' << y;
        }
    }
}

// The worked values: 2021 with zone +1 from 28 March 02:00 to 31 October
// 03:00 at +2; zone 0 from 01:00 to 02:00; zone -1 from 00:00 to 01:00 at 0.
TEST(TimeChanges, EuropeanRuleWorkedExamples)
{
    const struct {
        double zone;
        CalendarMoment start, stop;
        double offset;
    } cases[] = {{1, {2021, 3, 28, 2}, {2021, 10, 31, 3}, 2},
                 {0, {2021, 3, 28, 1}, {2021, 10, 31, 2}, 1},
                 {-1, {2021, 3, 28, 0}, {2021, 10, 31, 1}, 0},
                 {5.5, {2021, 3, 28, 6, 30}, {2021, 10, 31, 7, 30}, 6.5}};
    for (const auto& c : cases) {
        const EuropeanPeriod p = EuropeanRule(2021, c.zone);
        EXPECT_EQ(DecodeDateTime(p.start), c.start) << c.zone;
        EXPECT_EQ(DecodeDateTime(p.stop), c.stop) << c.zone;
        EXPECT_DOUBLE_EQ(p.offset, c.offset) << c.zone;
    }
}

}  // namespace
}  // namespace caelivo
