// The four pillars and the tattva periods as computed, without windows: the
// pillars' tables and worked checks, the day pillar over every date of the
// calendar, the new-year days against the library ephemeris's new moons
// (libswe, Delta T 0 as the program works in universal time), the branch
// relations, and the tattva starts and birth period around a sunrise set to
// 06:00 by the zone.
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/SunRise.h"
#include "interpretations/FourPillars.h"
#include "interpretations/Tattva.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

using namespace caelivo;

namespace {

double dateTime(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return EncodeDateTime(CalendarMoment{y, m, d, hh, mm, ss, 0});
}

Clovek person(double local, double zone)
{
    Clovek c;
    c.Datum = DatePart(local);
    c.Cas = TimePart(local);
    c.Zona = zone;
    return c;
}

long dayNumber(int y, int m, int d)
{
    return DayNumberOf(y, m, d);
}

// Names that show the branch number, so relation texts read as numbers.
std::array<QString, 13> numberNames()
{
    std::array<QString, 13> names;
    for (int b = 1; b <= 12; ++b) names[std::size_t(b)] = QStringLiteral("B%1").arg(b);
    return names;
}

}  // namespace

TEST(FourPillars, DayPillarWorkedChecks)
{
    const struct {
        int y, m, d, branch, stem;
    } cases[] = {
        {2000, 1, 1, 7, 5},   // d = 728453, b = 54
        {1949, 10, 1, 1, 1},  // d = 710099, b = 60
        {5, 7, 25, 2, 2},     // the origin: b = 1
        {5, 7, 24, 1, 1},     // the day before continues the cycle: b = 60
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeDayPillar(c.y, c.m, c.d), std::make_pair(c.branch, c.stem)) << c.y << '-' << c.m << '-' << c.d;
    }
    // 1 January of year 1 lies 1666 days before the origin: 1666 = 27 * 60 + 46,
    // so b = 60 - 46 + 1 = 15.
    EXPECT_EQ(dayNumber(5, 7, 25) - dayNumber(1, 1, 1), 1666);
    EXPECT_EQ(ComputeDayPillar(1, 1, 1), std::make_pair(15 % 12 + 1, 15 % 10 + 1));
}

TEST(FourPillars, DayPillarStepsByOneOverEveryDateWithEqualParity)
{
    const long first = dayNumber(1, 1, 1);
    const long last = dayNumber(3000, 12, 31);
    CalendarMoment m = DecodeDateTime(double(first));
    std::pair<int, int> previous = ComputeDayPillar(m.year, m.month, m.day);
    long checked = 0;
    for (long day = first + 1; day <= last; ++day) {
        m = DecodeDateTime(double(day));
        const auto [branch, stem] = ComputeDayPillar(m.year, m.month, m.day);
        ASSERT_EQ(branch, previous.first % 12 + 1) << m.year << '-' << m.month << '-' << m.day;
        ASSERT_EQ(stem, previous.second % 10 + 1) << m.year << '-' << m.month << '-' << m.day;
        ASSERT_EQ(branch % 2, stem % 2) << m.year << '-' << m.month << '-' << m.day;
        previous = {branch, stem};
        ++checked;
    }
    EXPECT_EQ(checked, last - first);
}

TEST(FourPillars, MonthBranchByTheSolarMonths)
{
    const struct {
        int month, day, branch;
    } cases[] = {
        {2, 3, 2}, {2, 4, 3}, {2, 1, 2}, {2, 29, 3}, {3, 5, 3},  {3, 6, 4},  {1, 4, 1},  {1, 5, 2},
        {12, 6, 12}, {12, 7, 1}, {12, 31, 1}, {1, 1, 1}, {7, 6, 7}, {7, 7, 8}, {11, 7, 11}, {11, 8, 12},
    };
    for (const auto& c : cases) EXPECT_EQ(ComputeMonthPillar(c.month, c.day), c.branch) << c.month << '/' << c.day;
}

TEST(FourPillars, MonthStemSharesTheParityOfItsBranch)
{
    for (int yearStem = 1; yearStem <= 10; ++yearStem)
        for (int branch = 1; branch <= 12; ++branch) {
            const int stem = MonthStem(yearStem, branch);
            ASSERT_GE(stem, 1);
            ASSERT_LE(stem, 10);
            EXPECT_EQ(stem % 2, branch % 2) << yearStem << ' ' << branch;
        }
    // 1 February (the Ox's month, which begins in January) takes the
    // January row; the Tiger's month the February row; the Rat's December.
    EXPECT_EQ(MonthStem(1, ComputeMonthPillar(2, 1)), 4);
    EXPECT_EQ(MonthStem(1, 3), 3);
    EXPECT_EQ(MonthStem(6, 3), 3);
    EXPECT_EQ(MonthStem(5, 1), 1);
    EXPECT_EQ(MonthStem(10, 2), 2);
}

TEST(FourPillars, HourBranchAndStem)
{
    const struct {
        int h, m, s, ms, branch;
    } hours[] = {
        {0, 0, 0, 0, 1},  {0, 59, 59, 999, 1}, {1, 0, 0, 0, 2},  {2, 59, 59, 999, 2},
        {3, 0, 0, 0, 3},  {12, 0, 0, 0, 7},    {21, 0, 0, 0, 12}, {22, 59, 59, 999, 12},
        {23, 0, 0, 0, 1}, {23, 59, 59, 999, 1},
    };
    for (const auto& c : hours) EXPECT_EQ(ComputeHourPillar(c.h, c.m, c.s, c.ms), c.branch) << c.h << ':' << c.m;
    const struct {
        int dayStem, branch, stem;
    } stems[] = {{1, 1, 1}, {6, 1, 1}, {5, 1, 9}, {5, 3, 1}, {10, 12, 10}, {2, 7, 9}};
    for (const auto& c : stems) EXPECT_EQ(HourStem(c.dayStem, c.branch), c.stem) << c.dayStem << ' ' << c.branch;
}

TEST(FourPillars, TenGods)
{
    for (int d = 1; d <= 10; ++d) EXPECT_EQ(TenGodOf(d, d), 1);
    const struct {
        int day, stem, god;
    } cases[] = {
        {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {1, 5, 5}, {1, 6, 6}, {1, 7, 7}, {1, 8, 8}, {1, 9, 9}, {1, 10, 10},
        {8, 6, 9}, {8, 4, 7}, {8, 1, 6}, {8, 2, 5}, {8, 10, 3}, {10, 1, 4}, {9, 1, 3}, {9, 2, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(TenGodOf(c.day, c.stem), c.god) << c.day << ' ' << c.stem;
}

TEST(FourPillars, BranchRelationTexts)
{
    const auto names = numberNames();
    const struct {
        std::array<int, 4> branches;
        std::array<const char16_t*, 6> rows;
    } cases[] = {
        // Distance 4 or 8: a group per first branch; equal branches no relation.
        {{1, 5, 9, 9}, {u"B1 - B5 - B9 - B9, B5 - B9 - B9", u"", u"", u"", u"", u""}},
        // Distance 1: the hour branch is never a first branch.
        {{3, 7, 4, 3}, {u"B3 - B7, B7 - B3", u"", u"", u"", u"B7 - B4\u2193 ", u"B3 - B4\u2191, B4 - B3\u2193 "}},
        // One pair per matching later pillar.
        {{3, 4, 4, 12}, {u"B4 - B12, B4 - B12", u"", u"", u"", u"B3 - B12\u2193 ", u"B3 - B4\u2191, B3 - B4\u2191 "}},
        // Distance 6, and 5 both ways round the circle.
        {{1, 7, 12, 6}, {u"", u"B1 - B6\u2191, B7 - B12\u2191 ", u"B1 - B7, B12 - B6 ", u"",
                         u"", u"B1 - B12\u2193, B7 - B6\u2193 "}},
        {{2, 2, 2, 2}, {u"", u"", u"", u"", u"", u""}},
    };
    for (const auto& c : cases) {
        const auto rows = BranchRelationTexts(c.branches, names);
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(rows[std::size_t(r)], QString::fromUtf16(c.rows[std::size_t(r)]))
                << c.branches[0] << c.branches[1] << c.branches[2] << c.branches[3] << " row " << r + 5;
    }
}

TEST(FourPillars, YearTurnsAtZeroHoursOfTheNewYearDay)
{
    const std::optional<long> newYear = ChineseNewYearDay(2000);
    ASSERT_TRUE(newYear);
    EXPECT_EQ(*newYear, dayNumber(2000, 2, 5));
    FourPillars p;
    ASSERT_EQ(ComputeFourPillars(person(double(*newYear), 0), p), PillarsStatus::Ok);
    EXPECT_EQ(p.PillarValues[kYearBranch], 5);  // the Dragon
    EXPECT_EQ(p.PillarValues[kYearStem], 7);
    ASSERT_EQ(ComputeFourPillars(person(double(*newYear) - 1.0 / 86400, 0), p), PillarsStatus::Ok);
    EXPECT_EQ(p.PillarValues[kYearBranch], 4);  // n = 2055
    EXPECT_EQ(p.PillarValues[kYearStem], 6);
    EXPECT_EQ(p.PillarValues[kHourBranch], 1);  // 23:59:59
}

TEST(FourPillars, PillarsComeFromUniversalTime)
{
    // 00:30 in a zone one hour east is 23:30 of the day before.
    FourPillars p;
    ASSERT_EQ(ComputeFourPillars(person(dateTime(2000, 1, 2, 0, 30), 1), p), PillarsStatus::Ok);
    EXPECT_EQ(p.Birth, (CalendarMoment{2000, 1, 1, 23, 30, 0, 0}));
    EXPECT_EQ(p.PillarValues[kDayBranch], 7);
    EXPECT_EQ(p.PillarValues[kDayStem], 5);
    EXPECT_EQ(p.PillarValues[kHourBranch], 1);
    // The same reading before 1899: the date-time number's other form.
    ASSERT_EQ(ComputeFourPillars(person(dateTime(1850, 3, 1, 0, 30), 1), p), PillarsStatus::Ok);
    EXPECT_EQ(p.Birth, (CalendarMoment{1850, 2, 28, 23, 30, 0, 0}));
    EXPECT_EQ(std::make_pair(p.PillarValues[kDayBranch], p.PillarValues[kDayStem]), ComputeDayPillar(1850, 2, 28));
    // 23:00 exactly, however the time of day was stored.
    ASSERT_EQ(ComputeFourPillars(person(dateTime(1990, 6, 1, 23, 0), 0), p), PillarsStatus::Ok);
    EXPECT_EQ(p.PillarValues[kHourBranch], 1);
    Clovek c = person(dateTime(1990, 6, 1), 0);
    c.Cas = 23.0 / 24.0 - 1e-12;
    ASSERT_EQ(ComputeFourPillars(c, p), PillarsStatus::Ok);
    EXPECT_EQ(p.PillarValues[kHourBranch], 1);
}

TEST(FourPillars, OutsideTheYearsNothingIsComputed)
{
    FourPillars p;
    EXPECT_EQ(ComputeFourPillars(person(dateTime(1, 1, 1, 0, 30), 1), p), PillarsStatus::DateRange);
    EXPECT_EQ(ComputeFourPillars(person(dateTime(3000, 12, 31, 23, 30), -1), p), PillarsStatus::DateRange);
    EXPECT_EQ(ComputeFourPillars(person(dateTime(3500, 1, 1), 0), p), PillarsStatus::DateRange);
    Clovek nan;
    nan.Datum = std::nan("");
    EXPECT_EQ(ComputeFourPillars(nan, p), PillarsStatus::DateRange);
    // The first and last days of the calendar themselves work.
    EXPECT_EQ(ComputeFourPillars(person(dateTime(1, 1, 1, 12), 0), p), PillarsStatus::Ok);
    EXPECT_EQ(ComputeFourPillars(person(dateTime(3000, 12, 31, 12), 0), p), PillarsStatus::Ok);
}

TEST(FourPillars, ChartSlotsZeroToFourAreUntouched)
{
    for (int s = 0; s <= 4; ++s) {
        Persons[s] = person(dateTime(1970 + s, 1, 1), s);
        Persons[s].Jmeno = QStringLiteral("slot %1").arg(s);
        for (int b = 1; b <= 10; ++b) BodyPositions[s][b].delka = 10 * s + b;
    }
    FourPillars p;
    ASSERT_EQ(ComputeFourPillars(Persons[2], p), PillarsStatus::Ok);
    for (int s = 0; s <= 4; ++s) {
        EXPECT_EQ(Persons[s].Jmeno, QStringLiteral("slot %1").arg(s));
        EXPECT_EQ(Persons[s].Datum, DatePart(dateTime(1970 + s, 1, 1)));
        for (int b = 1; b <= 10; ++b) EXPECT_EQ(BodyPositions[s][b].delka, 10 * s + b) << s << ' ' << b;
    }
}

namespace {

// The library's Moon-Sun elongation (apparent, of date) in degrees, 0..360.
double libraryElongation(double jd)
{
    double moon[6], sun[6];
    char err[AS_MAXCH] = "";
    swe_calc_ut(jd, SE_MOON, SEFLG_SWIEPH, moon, err);
    swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH, sun, err);
    return std::fmod(moon[0] - sun[0] + 720.0, 360.0);
}

// The library's first new moon after `from`: daily steps, then halving to
// a tenth of a second.
double libraryNewMoonAfter(double from)
{
    double a = from;
    double previous = libraryElongation(a);
    for (;;) {
        const double b = a + 1;
        const double e = libraryElongation(b);
        if (e < previous) {  // wrapped through 0
            double lo = a, hi = b;
            while (hi - lo > 1e-6) {
                const double mid = (lo + hi) / 2;
                (libraryElongation(mid) < previous ? hi : lo) = mid;
            }
            return hi;
        }
        a = b;
        previous = e;
    }
}

}  // namespace

TEST(FourPillarsAgainstLibrary, NewYearDaysOf1900To2100)
{
    swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
    swe_set_delta_t_userdef(0);
    int compared = 0;
    for (int year = 1900; year <= 2100; ++year) {
        const double from = JulianDayOf(CalendarMoment{year, 1, 21, 8, 0, 0, 0});
        const double moon = libraryNewMoonAfter(from);
        const CalendarMoment m = CalendarOfJulianDay(moon);
        const double minutesFromMidnight = m.hour * 60 + m.minute + m.second / 60.0;
        // A minute search may land either side of a midnight this close.
        if (minutesFromMidnight < 5 || minutesFromMidnight > 24 * 60 - 5) continue;
        const std::optional<long> day = ChineseNewYearDay(year);
        ASSERT_TRUE(day) << year;
        EXPECT_EQ(*day, dayNumber(m.year, m.month, m.day)) << year;
        ++compared;
    }
    swe_close();
    EXPECT_GT(compared, 190);
}

// ---- tattva periods -----------------------------------------------------------------

namespace {

// A birth on 1 March 2021 at 50 N 14 E whose zone puts sunrise at 06:00
// exactly (the zone is shifted by the distance of the sunrise from 06:00).
Clovek sixOClockSunrise(int hour, int minute)
{
    Clovek c;
    c.Datum = DatePart(dateTime(2021, 3, 1));
    c.MistoSirka = 50;
    c.MistoDelka = 14;
    // The zone moves the local day the rise is computed in a little, so
    // the shift is repeated until the rise stays at 06:00 to the millisecond.
    for (int i = 0; i < 5; ++i) {
        SunRiseSet(c.Datum, c.MistoDelka, c.MistoSirka, c.Zona, 0, false);
        c.Zona += 6 - SunRiseSetResult.rise;
    }
    c.Cas = (hour * 60 + minute) / 1440.0;
    return c;
}

}  // namespace

TEST(Tattva, SixtyEqualPeriodsFromSunrise)
{
    TattvaPeriods t;
    ASSERT_EQ(ComputeTattvaPeriods(sixOClockSunrise(12, 0), false, t), TattvaStatus::Ok);
    const char* column1[] = {"06:00", "06:24", "06:48", "07:12", "07:36"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(FormatTattvaStart(t.TattvaStarts[std::size_t(i)]), QLatin1String(column1[i - 1]));
    // Past midnight the starts are early-morning times of the same grid.
    EXPECT_EQ(FormatTattvaStart(t.TattvaStarts[45]), u"23:36");
    EXPECT_EQ(FormatTattvaStart(t.TattvaStarts[46]), u"00:00");
    EXPECT_EQ(FormatTattvaStart(t.TattvaStarts[60]), u"05:36");
    // Noon: 6 h after sunrise is 15 periods, so period 16 (column 4, row 1).
    EXPECT_EQ(t.BirthPeriod, 16);
    EXPECT_EQ(t.BirthColumn, 4);
    EXPECT_EQ(t.BirthRow, 1);
}

TEST(Tattva, BirthPeriodAtTheEdges)
{
    const struct {
        int hour, minute;
        bool second;
        int period;
    } cases[] = {
        {6, 0, false, 1},    // exactly at sunrise
        {5, 50, false, 60},  // before sunrise: the last period
        {5, 36, false, 60},  // exactly at the last period's start
        {6, 24, false, 2},   // a boundary belongs to the later period
        {6, 23, false, 1},
        {0, 0, false, 46},   // exactly at midnight, a start of 1
    };
    for (const auto& c : cases) {
        TattvaPeriods t;
        ASSERT_EQ(ComputeTattvaPeriods(sixOClockSunrise(c.hour, c.minute), c.second, t), TattvaStatus::Ok);
        EXPECT_EQ(t.BirthPeriod, c.period) << c.hour << ':' << c.minute;
        EXPECT_EQ(t.BirthRow, (c.period - 1) % 5 + 1);
        EXPECT_EQ(t.BirthColumn, (c.period - 1) / 5 + 1);
    }
}

TEST(Tattva, DayAndNightPeriods)
{
    Clovek c = sixOClockSunrise(12, 0);
    SunRiseSet(c.Datum, c.MistoDelka, c.MistoSirka, c.Zona, 0, false);
    const SunRiseSetTimes sun = SunRiseSetResult;
    TattvaPeriods t;
    ASSERT_EQ(ComputeTattvaPeriods(c, true, t), TattvaStatus::Ok);
    const double ms = 86400000.0;
    const auto at = [&](int i) { return t.TattvaStarts[std::size_t(i)] * ms; };
    EXPECT_NEAR(at(1), 6 * 3600000.0, 0.5);
    EXPECT_NEAR(at(2) - at(1), sun.length * 3600000.0 / 30, 1);
    EXPECT_NEAR(at(31), std::nearbyint(sun.set * 3600000.0), 0.5);
    EXPECT_NEAR(at(32) - at(31), (24 - sun.length) * 3600000.0 / 30, 1);
    // A birth exactly at sunset opens the night: period 31.
    c.Cas = std::nearbyint(sun.set * 3600000.0) / ms;
    ASSERT_EQ(ComputeTattvaPeriods(c, true, t), TattvaStatus::Ok);
    EXPECT_EQ(t.BirthPeriod, 31);
}

TEST(Tattva, PolarDayAndNightNorthAndSouth)
{
    const struct {
        double lat;
        int month;
    } cases[] = {{70, 6}, {70, 12}, {-70, 6}, {-70, 12}, {89, 3}};
    for (const auto& c : cases) {
        Clovek p;
        p.Datum = DatePart(dateTime(1980, c.month, c.month == 3 ? 25 : 21));
        p.MistoSirka = c.lat;
        p.MistoDelka = 20;
        p.Cas = 0.5;
        TattvaPeriods t;
        EXPECT_EQ(ComputeTattvaPeriods(p, false, t), TattvaStatus::Polar) << c.lat << ' ' << c.month;
    }
    Clovek far;
    far.Datum = DatePart(dateTime(3500, 1, 1));
    TattvaPeriods t;
    EXPECT_EQ(ComputeTattvaPeriods(far, false, t), TattvaStatus::DateRange);
}

TEST(Tattva, StoredChoicesReadSafely)
{
    const struct {
        const char* text;
        int first;
    } firsts[] = {{"1", 1}, {"4", 4}, {"5", 5}, {"0", 1}, {"6", 1}, {"x", 1}, {"", 1}, {"-3", 1}};
    for (const auto& c : firsts) EXPECT_EQ(FirstTattvaOf(QString::fromLatin1(c.text)), c.first) << c.text;
    EXPECT_FALSE(SecondTattvaSystem(u"0"_qs));
    for (const char* other : {"1", "2", "00", " 0", "yes"}) EXPECT_TRUE(SecondTattvaSystem(QString::fromLatin1(other))) << other;
    EXPECT_EQ(FormatTattvaStart(1.0), u"00:00");
    EXPECT_EQ(FormatTattvaStart(0.25 + 1.0 / 60), u"06:24");
}

TEST(FourPillars, NewYearSearchIsBounded)
{
    // No crossing ever: forty days are sampled after the start, then nothing.
    int samples = 0;
    const auto still = [&](double) {
        ++samples;
        return 90.0;
    };
    int minuteSearches = 0;
    const auto minute = [&](double jd) {
        ++minuteSearches;
        return jd;
    };
    EXPECT_FALSE(ChineseNewYearDay(2000, still, minute));
    EXPECT_EQ(samples, 41);
    EXPECT_EQ(minuteSearches, 0);
    // A crossing whose minute search fails.
    const auto turning = [](double jd) { return std::fmod(12.19 * (jd - 2451545.0) + 3600.0, 360.0); };
    EXPECT_FALSE(ChineseNewYearDay(2000, turning, [](double) { return -1.0; }));
    // The day of the minute found, in universal time.
    const double found = JulianDayOf(CalendarMoment{2000, 2, 5, 23, 59, 0, 0});
    EXPECT_EQ(ChineseNewYearDay(2000, turning, [&](double) { return found; }), dayNumber(2000, 2, 5));
}

TEST(Tattva, BirthDaysBeforeThe1899Epoch)
{
    // Date-time numbers before 30 December 1899 subtract the time of day;
    // the day and the time are read apart all the same.
    for (const CalendarMoment m : {CalendarMoment{1850, 3, 1, 18, 0, 0, 0}, CalendarMoment{1, 6, 1, 18, 0, 0, 0}}) {
        Clovek c = person(EncodeDateTime(m), 1);
        c.MistoSirka = 50;
        c.MistoDelka = 14;
        SunRiseSet(c.Datum, c.MistoDelka, c.MistoSirka, c.Zona, 0, false);
        const double rise = SunRiseSetResult.rise;
        TattvaPeriods t;
        ASSERT_EQ(ComputeTattvaPeriods(c, false, t), TattvaStatus::Ok) << m.year;
        EXPECT_NEAR(t.TattvaStarts[1] * 24, rise, 1e-6) << m.year;
        // 18:00 lies (18 - rise) hours after sunrise: 2.5 periods an hour.
        EXPECT_EQ(t.BirthPeriod, int((18 - rise) * 2.5) + 1) << m.year;
    }
}
