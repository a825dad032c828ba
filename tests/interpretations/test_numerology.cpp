// The numbers of a birth date, the weekday, the planetary hour (against the
// classical sequence of rulers over whole weeks, and at polar places), and
// the shipped numerology texts against every date of the years 1 to 3000.
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/DateCodec.h"
#include "interpretations/Numerology.h"
#include "interpretations/ReportValues.h"
#include "platform/db/Connection.h"
#include "tests/fixtures/DataFiles.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace caelivo {
namespace {

using Kind = PlanetaryHour::Kind;

double date(int y, int m, int d) { return EncodeDateTime({y, m, d}); }

std::vector<int> counts()
{
    std::vector<int> c;
    for (int d = 1; d <= 9; ++d) c.push_back(DigitCounts[d]);
    return c;
}

TEST(Numerology, ReduceDigits)
{
    const struct {
        const char* text;
        bool count;
        int result;
        std::vector<int> counts;  // digits 1 to 9 after the call
    } cases[] = {
        {"6027", false, 6, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"0018", false, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"000", false, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // One digit: summed once, and counted once.
        {"7", true, 7, {0, 0, 0, 0, 0, 0, 1, 0, 0}},
        // 9 + 9 = 18, then 1 + 8: the digits of the sum count too.
        {"99", true, 9, {1, 0, 0, 0, 0, 0, 0, 1, 2}},
        // 11111111 sums to 8 in one pass: the last digit is not counted.
        {"11111111", true, 8, {8, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        ResetReportValues();
        EXPECT_EQ(ReduceDigits(c.text, c.count), c.result) << c.text;
        EXPECT_EQ(counts(), c.counts) << c.text;
    }
}

TEST(Numerology, NumbersOfADate)
{
    const struct {
        CalendarMoment date;
        const char* digits;
        int vibration;
        std::vector<int> counts;
        std::array<int, 6> lines;
        std::array<int, 2> diagonals;
    } cases[] = {
        // Digits 1121990, sum 23, then 5; counts 1: 3, 2: 2, 3: 1, 5: 1, 9: 2.
        // Row 3-6-9 "3" "0" "18" -> 12 -> 3; row 2-5-8 "4" "5" "0" -> 9;
        // row 1-4-7 "300" -> 3; columns "343" -> 1, "050" -> 5, "0018" -> 9;
        // diagonals "3518" -> 8, "350" -> 8.
        {{1990, 12, 1}, "1121990", 5, {3, 2, 1, 0, 1, 0, 0, 0, 2}, {3, 9, 3, 1, 5, 9}, {8, 8}},
        // Digits 111, sum 3: vibration 3 counted once more; every line of
        // zero counts reduces to 0.
        {{1, 1, 1}, "111", 3, {3, 0, 1, 0, 0, 0, 0, 0, 0}, {3, 0, 3, 6, 0, 0}, {3, 3}},
        // Digits 31123000, sum 10, then 1.
        {{3000, 12, 31}, "31123000", 1, {4, 1, 2, 0, 0, 0, 0, 0, 0}, {6, 2, 4, 3, 0, 0}, {4, 6}},
        // Before 1899-12-30: the date of the negative day count.
        {{1850, 5, 10}, "1051850", 2, {2, 2, 0, 0, 2, 0, 0, 1, 0}, {0, 4, 2, 6, 1, 8}, {3, 1}},
    };
    for (const auto& c : cases) {
        const double d = EncodeDateTime(c.date);
        EXPECT_EQ(DateDigits(d), c.digits);
        ASSERT_TRUE(ComputeNumerology(CombineDateTime(d, 0.75)));  // the time of day does not count
        EXPECT_EQ(VibrationNumber, c.vibration) << c.digits;
        EXPECT_EQ(counts(), c.counts) << c.digits;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(LineNumbers[i + 1], c.lines[size_t(i)]) << c.digits << " line " << i + 1;
        for (int i = 0; i < 2; ++i) EXPECT_EQ(DiagonalNumbers[i + 1], c.diagonals[size_t(i)]) << c.digits;
    }
    // No date: everything back to 0.
    EXPECT_FALSE(ComputeNumerology(std::nan("")));
    EXPECT_EQ(VibrationNumber, 0);
    EXPECT_EQ(counts(), std::vector<int>(9, 0));
    EXPECT_EQ(LineNumbers[1], 0);
    EXPECT_FALSE(IsNumerologyDate(date(3001, 1, 1)));
    EXPECT_FALSE(IsNumerologyDate(std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(IsNumerologyDate(date(1, 1, 1)));
    EXPECT_TRUE(IsNumerologyDate(date(3000, 12, 31)));
}

TEST(Numerology, Weekday)
{
    const struct {
        CalendarMoment date;
        int weekday;  // 1 Sunday
    } cases[] = {
        {{1899, 12, 30}, 7}, {{1899, 12, 29}, 6}, {{1899, 12, 31}, 1}, {{2024, 5, 1}, 4},
        {{1, 1, 1}, 2},      {{1850, 5, 10}, 6},  {{3000, 12, 31}, 4}, {{1582, 10, 15}, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeekdayOf(EncodeDateTime(c.date)), c.weekday) << c.date.year << '-' << c.date.month << '-' << c.date.day;
        // A time of day before 1899-12-30 lowers the number, not the day.
        EXPECT_EQ(WeekdayOf(CombineDateTime(EncodeDateTime(c.date), 0.9)), c.weekday);
    }
}

SunRiseSetTimes sun(double rise, double set)
{
    return {rise, set, set - rise, (rise + set) / 2};
}

// The classical sequence: the day's ruler rules the first hour after
// sunrise, then the rulers follow Saturn, Jupiter, Mars, Sun, Venus,
// Mercury, Moon round to the next sunrise.
constexpr int kChaldean[7] = {7, 6, 5, 1, 4, 3, 2};
constexpr int kDayRuler[8] = {0, 1, 2, 5, 3, 6, 4, 7};  // Sunday..Saturday

int classicalRuler(int planetaryWeekday, int hourOfDay)
{
    int start = 0;
    while (kChaldean[start] != kDayRuler[planetaryWeekday]) ++start;
    return kChaldean[(start + hourOfDay) % 7];
}

TEST(PlanetaryHour, AWholeWeekFollowsTheClassicalSequence)
{
    const struct {
        const char* name;
        double rise, set;
    } days[] = {
        {"12 h", 6.0, 18.0},
        {"16 h", 4.25, 20.25},
        // Sunset after midnight: the first hours of the calendar day are
        // still daylight of the day before.
        {"sunset past midnight", 2.5, 24.75},
        {"short day", 10.0, 13.5},
    };
    for (const auto& d : days) {
        const SunRiseSetTimes s = sun(d.rise, d.set);
        const double dayHour = (d.set - d.rise) / 12, nightHour = (24 - (d.set - d.rise)) / 12;
        for (int w = 1; w <= 7; ++w)
            for (int i = 0; i < 24; ++i) {
                // The middle of hour i after the sunrise of planetary day w.
                double t = i < 12 ? d.rise + (i + 0.5) * dayHour : d.set + (i - 12 + 0.5) * nightHour;
                int calendarWeekday = w;
                if (t >= 24) {
                    t -= 24;
                    calendarWeekday = w % 7 + 1;
                }
                const PlanetaryHour h = PlanetaryHourAt(calendarWeekday, t, s);
                const PlanetaryHour expected{i < 12 ? Kind::Day : Kind::Night, i % 12 + 1, classicalRuler(w, i)};
                EXPECT_EQ(h, expected) << d.name << ", weekday " << w << ", hour " << i << " at " << t;
            }
    }
}

TEST(PlanetaryHour, Boundaries)
{
    const SunRiseSetTimes s = sun(6.0, 18.0);
    const struct {
        const char* what;
        int weekday;
        double hours;
        PlanetaryHour expected;
    } cases[] = {
        {"Sunday, first day hour", 1, 6.5, {Kind::Day, 1, 1}},
        {"Sunday, first night hour", 1, 18.5, {Kind::Night, 1, 6}},
        {"Saturday exactly at sunrise", 7, 6.0, {Kind::Day, 1, 7}},
        {"exactly at sunset: the last day hour", 3, 18.0, {Kind::Day, 12, classicalRuler(3, 11)}},
        {"exactly at midnight: Monday's sixth night hour", 3, 0.0, {Kind::Night, 6, classicalRuler(2, 17)}},
        {"23:00 as a time of day a little short of it", 3, 23.0 - 1e-12, {Kind::Night, 5, classicalRuler(3, 16)}},
        {"an hour of the day ends on the millisecond", 4, 7.0, {Kind::Day, 1, classicalRuler(4, 0)}},
        {"and the next begins after it", 4, 7.0 + 0.001 / 3600, {Kind::Day, 2, classicalRuler(4, 1)}},
        // After midnight before sunrise: Tuesday's night, not Wednesday's.
        {"Wednesday 01:00", 4, 1.0, {Kind::Night, 7, classicalRuler(3, 18)}},
        {"Sunday 05:59: Saturday's last night hour", 1, 5.99, {Kind::Night, 12, classicalRuler(7, 23)}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlanetaryHourAt(c.weekday, c.hours, s), c.expected) << c.what;

    // Times of 23:00 and of sunset typed to the minute are compared in whole
    // milliseconds, so float noise moves no hour.
    const SunRiseSetTimes odd = sun(5.0 + 7.0 / 60, 20.0 + 23.0 / 60);
    const double typedSunset = (20 * 60 + 23) / 1440.0 * 24;
    EXPECT_EQ(PlanetaryHourAt(2, typedSunset, odd).number, 12);
    EXPECT_EQ(PlanetaryHourAt(2, typedSunset, odd).kind, Kind::Day);
}

TEST(PlanetaryHour, NoSunrise)
{
    EXPECT_EQ(PlanetaryHourAt(1, 12, {-1, -1, 24, 0}).kind, Kind::PolarDay);
    EXPECT_EQ(PlanetaryHourAt(1, 12, {-2, -2, 0, 0}).kind, Kind::PolarNight);
    EXPECT_EQ(PlanetaryHourAt(1, 12, {std::nan(""), 0, 10, 0}).kind, Kind::NoRise);
    // Values that are no weekday or no time.
    EXPECT_EQ(PlanetaryHourAt(0, 12, {6, 18, 12, 12}).kind, Kind::UnknownTime);
    EXPECT_EQ(PlanetaryHourAt(8, 12, {6, 18, 12, 12}).kind, Kind::UnknownTime);
    EXPECT_EQ(PlanetaryHourAt(1, std::nan(""), {6, 18, 12, 12}).kind, Kind::UnknownTime);
    EXPECT_EQ(WeekdayOf(std::nan("")), 0);
}

class PlanetaryHourPlaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetCoreState();
        InitCore();
    }
    static Clovek person(CalendarMoment m, double lat, double lon, double zone)
    {
        Clovek p;
        p.Datum = EncodeDateTime({m.year, m.month, m.day});
        p.Cas = (m.hour * 60 + m.minute) / 1440.0;
        p.MistoSirka = lat;
        p.MistoDelka = lon;
        p.Zona = zone;
        return p;
    }
};

TEST_F(PlanetaryHourPlaces, PolarDayAndNightNorthAndSouth)
{
    const struct {
        CalendarMoment m;
        double lat;
        Kind kind;
    } cases[] = {
        {{2024, 6, 21, 12}, 78.2, Kind::PolarDay},   {{2024, 12, 21, 12}, 78.2, Kind::PolarNight},
        {{2024, 6, 21, 12}, -77.8, Kind::PolarNight}, {{2024, 12, 21, 12}, -77.8, Kind::PolarDay},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlanetaryHourOf(person(c.m, c.lat, 15, 1)).kind, c.kind) << c.lat << " month " << c.m.month;
}

TEST_F(PlanetaryHourPlaces, OrdinaryPlaceAndUnknownTime)
{
    // Prague, Saturday 1 June 2024 at 13:40 CEST. Almanac sunrise and sunset
    // (upper limb with refraction) are 04:57 and 21:02; the Sun's centre
    // crosses the true horizon about 6 minutes later and earlier (0.83
    // degrees at about 7.9 degrees an hour there): 05:03 and 20:56. Day
    // hours of about 79 minutes make 13:40 the seventh (12:57 to 14:16);
    // Saturn's day runs Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon.
    Clovek p = person({2024, 6, 1, 13, 40}, 50.08, 14.42, 2);
    const PlanetaryHour h = PlanetaryHourOf(p);
    EXPECT_EQ(h, (PlanetaryHour{Kind::Day, 7, 2}));
    EXPECT_NEAR(SunRiseSetResult.rise, 5 + 3 / 60.0, 0.05);
    EXPECT_NEAR(SunRiseSetResult.set, 20 + 56 / 60.0, 0.05);
    // Unknown time: no hour, and no sunrise computed for the placeholder.
    p.CasNeznamy = 1;
    SunRiseSetResult = {};
    EXPECT_EQ(PlanetaryHourOf(p).kind, Kind::UnknownTime);
    EXPECT_EQ(SunRiseSetResult.rise, 0);
}

// Every date of the years 1 to 3000: which digit counts occur.
QSet<QPair<int, int>> sweepDigitCounts()
{
    // A table of the pairs seen: a million dates give ten million pairs,
    // of which only a few hundred differ.
    constexpr int kCounts = 256;
    bool seen[10][kCounts] = {};
    QSet<QPair<int, int>> pairs;
    const long first = DayNumberOf(1, 1, 1), last = DayNumberOf(3000, 12, 31);
    for (long day = first; day <= last; ++day) {
        ComputeNumerology(double(day));
        for (int b = 1; b <= 9; ++b) {
            const int n = int(DigitCounts[b]);
            if (n >= 0 && n < kCounts)
                seen[b][n] = true;
            else
                pairs.insert({b, n});
        }
    }
    for (int b = 1; b <= 9; ++b)
        for (int n = 0; n < kCounts; ++n)
            if (seen[b][n]) pairs.insert({b, n});
    return pairs;
}

TEST(NumerologyTexts, EveryDateFindsItsTextsInThreeLanguages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(testing::copyDataFiles(dir.path(), {QStringLiteral("texty"), QStringLiteral("program")}), "");
    db::Connection texty, program;
    texty.open(dir.filePath(QStringLiteral("texty.dbm")), db::OpenMode::ReadOnly);
    program.open(dir.filePath(QStringLiteral("program.dbm")), db::OpenMode::ReadOnly);
    // The editor's titles of a new text: phrase 166 and the number, or
    // phrase 434, the digit, the count and "x".
    const auto phrase = [&](int id) {
        return program.query(QStringLiteral("SELECT CZ, SK, EN FROM Fraze WHERE ID = ?"), {id}).rows.value(0);
    };
    const auto vibrationWord = phrase(166), digitWord = phrase(434);
    ASSERT_EQ(vibrationWord.size(), 3);
    ASSERT_EQ(digitWord.size(), 3);
    const auto rows = texty.query(QStringLiteral(
        "SELECT Typ, Cislo, Krat, TitulCZ, TitulSK, TitulEN, TextCZ, TextSK, TextEn FROM Numera")).rows;

    QSet<QPair<int, int>> vibrations, digits;
    QSet<QString> texts;
    bool paragraphs = false;
    for (const auto& r : rows) {
        const int typ = r[0].toInt(), cislo = r[1].toInt(), krat = r[2].toInt();
        const QPair<int, int> key{cislo, typ == 2 ? krat : 0};
        QSet<QPair<int, int>>& keys = typ == 1 ? vibrations : digits;
        EXPECT_FALSE(keys.contains(key)) << "duplicate key " << typ << ' ' << cislo << ' ' << krat;
        keys.insert(key);
        for (int l = 0; l < 3; ++l) {
            const QString title = typ == 1 ? vibrationWord[l].toString() + u' ' + QString::number(cislo)
                                           : digitWord[l].toString() + u' ' + QString::number(cislo) +
                                                 QStringLiteral(": ") + QString::number(krat) + u'x';
            EXPECT_EQ(r[3 + l].toString(), title);
        }
        for (int c = 3; c <= 8; ++c) EXPECT_FALSE(r[c].toString().trimmed().isEmpty()) << typ << ' ' << cislo << ' ' << krat << " column " << c;
        for (int c = 6; c <= 8; ++c) {
            const QString text = r[c].toString();
            EXPECT_FALSE(texts.contains(text)) << "the same text twice: " << text.left(60).toStdString();
            texts.insert(text);
            paragraphs = paragraphs || text.contains(QLatin1Char('\n'));
            const qsizetype words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
            EXPECT_GE(words, 60) << typ << ' ' << cislo << ' ' << krat << " column " << c;
            EXPECT_LE(words, 150) << typ << ' ' << cislo << ' ' << krat << " column " << c;
        }
    }
    EXPECT_TRUE(paragraphs) << "no text arrives with a line break";
    for (int v = 1; v <= 9; ++v) EXPECT_TRUE(vibrations.contains({v, 0})) << "vibration " << v;
    for (const auto& p : sweepDigitCounts())
        EXPECT_TRUE(digits.contains(p)) << "digit " << p.first << " occurring " << p.second << " times";
}

}  // namespace
}  // namespace caelivo
