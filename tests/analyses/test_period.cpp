// The period of the searches: its check, its stored settings, its days, and
// the texts and clicks of the result table.
#include "analyses/Period.h"
#include "analyses/ResultTable.h"
#include "core/Settings.h"
#include "tests/analyses/SearchFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace caelivo {
namespace {

using testing::SearchFixture;

class PeriodTest : public SearchFixture {
protected:
    static QStringList stored()
    {
        QStringList values;
        for (const char* key : {"ObdobiRokOd", "ObdobiRokDo", "ObdobiMesicOd", "ObdobiMesicDo"})
            values << ReadSetting(QString::fromLatin1(key), u"-"_qs);
        return values;
    }
};

TEST_F(PeriodTest, ChecksInTheirOrderAndStoresOnlyAPassingPeriod)
{
    const QString asteroidYears = PhraseText(1223) + u"1930 - 2070."_qs;
    const struct Case {
        PeriodChoice period;
        PeriodSearch search;
        std::vector<int> transits;
        bool natal;
        int phrase;
        QString message;  // empty: the phrase alone
        PeriodFocus focus;
    } cases[] = {
        // 100 years by year numbers pass whatever the months; 101 do not.
        {{1, 1950, 12, 2050}, PeriodSearch::Ephemeris, {1}, true, 0, {}, PeriodFocus::None},
        {{12, 1950, 1, 2050}, PeriodSearch::Ephemeris, {1}, true, 0, {}, PeriodFocus::None},
        {{12, 1950, 1, 2051}, PeriodSearch::Ephemeris, {1}, true, 1226, {}, PeriodFocus::None},
        // One month is a period; the month before the first is not.
        {{5, 2024, 5, 2024}, PeriodSearch::Constellation, {2}, true, 0, {}, PeriodFocus::None},
        {{5, 2024, 4, 2024}, PeriodSearch::Constellation, {2}, true, 39, {}, PeriodFocus::None},
        // Asteroids 1930 to 2070; the blank before the years only in the
        // aspects over a period, which also points to the transit list.
        {{1, 1929, 12, 1935}, PeriodSearch::Ephemeris, {105}, true, 1223, asteroidYears, PeriodFocus::None},
        {{1, 1929, 12, 1935}, PeriodSearch::Constellation, {1, 105}, true, 1223, asteroidYears, PeriodFocus::None},
        {{1, 1929, 12, 1935}, PeriodSearch::AspectsOverPeriod, {3, 105}, true, 1223,
         PhraseText(1223) + u" 1930 - 2070."_qs, PeriodFocus::TransitList},
        {{1, 1929, 12, 1935}, PeriodSearch::Ephemeris, {3}, true, 0, {}, PeriodFocus::None},
        {{1, 2060, 12, 2071}, PeriodSearch::Ephemeris, {126}, true, 1223, asteroidYears, PeriodFocus::None},
        // Pluto 1800 to 2100.
        {{1, 1799, 12, 1810}, PeriodSearch::Ephemeris, {10}, true, 1224, {}, PeriodFocus::None},
        {{1, 2090, 12, 2101}, PeriodSearch::AspectsOverPeriod, {10}, true, 1224, {}, PeriodFocus::TransitList},
        {{1, 1800, 12, 1810}, PeriodSearch::Ephemeris, {10}, true, 0, {}, PeriodFocus::None},
        // The asteroid check comes before the Pluto check and the length.
        {{1, 1700, 12, 1900}, PeriodSearch::Ephemeris, {105, 10}, true, 1223, asteroidYears, PeriodFocus::None},
        // Both lists need a choice in the aspects over a period only.
        {{1, 2000, 12, 2000}, PeriodSearch::AspectsOverPeriod, {}, true, 1225, {}, PeriodFocus::TransitList},
        {{1, 2000, 12, 2000}, PeriodSearch::AspectsOverPeriod, {3}, false, 1225, {}, PeriodFocus::NatalList},
        {{1, 2000, 12, 2000}, PeriodSearch::Ephemeris, {}, false, 0, {}, PeriodFocus::None},
        // A missing choice is told before a period that runs backwards.
        {{5, 2000, 4, 2000}, PeriodSearch::AspectsOverPeriod, {}, true, 1225, {}, PeriodFocus::TransitList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period.fromYear * 100 + c.period.fromMonth);
        SCOPED_TRACE(c.period.toYear * 100 + c.period.toMonth);
        WriteSetting(u"ObdobiRokOd"_qs, u"1977"_qs);
        WriteSetting(u"ObdobiRokDo"_qs, u"1978"_qs);
        WriteSetting(u"ObdobiMesicOd"_qs, u"3"_qs);
        WriteSetting(u"ObdobiMesicDo"_qs, u"9"_qs);
        const PeriodCheck check = ValidatePeriod(c.period, c.search, c.transits, c.natal);
        EXPECT_EQ(check.passed, c.phrase == 0);
        EXPECT_EQ(check.phrase, c.phrase);
        if (c.phrase) {
            EXPECT_EQ(check.message, c.message.isEmpty() ? PhraseText(c.phrase) : c.message);
        }
        EXPECT_EQ(check.focus, c.focus);
        if (c.phrase)
            EXPECT_EQ(stored(), (QStringList{u"1977"_qs, u"1978"_qs, u"3"_qs, u"9"_qs})) << "a refusal keeps the settings";
        else
            EXPECT_EQ(stored(), (QStringList{QString::number(c.period.fromYear), QString::number(c.period.toYear),
                                             QString::number(c.period.fromMonth), QString::number(c.period.toMonth)}));
    }
}

TEST_F(PeriodTest, StoredPeriodFallsBackAndIsClamped)
{
    ThisYear = 2025;
    const struct Case {
        const char* fromYear;
        const char* toYear;
        const char* fromMonth;
        const char* toMonth;
        PeriodChoice expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, {1, 2025, 12, 2025}},
        {"1950", "2050", "3", "10", {3, 1950, 10, 2050}},
        {"1950.5", "abc", "", "7,5", {1, 2025, 12, 2025}},
        {"0", "5000", "0", "13", {1, 1, 12, 3000}},
        {"-20", "2000", "-1", "99", {1, 1, 12, 2000}},
    };
    for (const Case& c : cases) {
        const auto set = [](const char* key, const char* value) {
            if (value)
                WriteSetting(QString::fromLatin1(key), QString::fromLatin1(value));
            else
                WriteSetting(QString::fromLatin1(key), QString());
        };
        set("ObdobiRokOd", c.fromYear);
        set("ObdobiRokDo", c.toYear);
        set("ObdobiMesicOd", c.fromMonth);
        set("ObdobiMesicDo", c.toMonth);
        EXPECT_EQ(ReadPeriodSettings(), c.expected) << c.fromYear << " " << c.toYear;
    }
}

TEST_F(PeriodTest, DayCountAgreesWithTheCodec)
{
    const struct Case {
        PeriodChoice period;
        long expected;
    } cases[] = {
        {{1, 1950, 12, 2050}, DayNumberOf(2050, 12, 31) - DayNumberOf(1950, 1, 1) + 1},
        {{2, 2000, 2, 2000}, 29},
        {{2, 1900, 2, 1900}, 28},
        {{12, 1899, 1, 1900}, 62},
        {{1, 1, 12, 1}, 365},
        {{1, 2900, 12, 3000}, DayNumberOf(3000, 12, 31) - DayNumberOf(2900, 1, 1) + 1},
    };
    for (const Case& c : cases) EXPECT_EQ(DayCount(c.period), c.expected) << c.period.fromYear;
}

TEST_F(PeriodTest, JulianDayTextsUseTheLocaleAndReadBack)
{
    const double jd = 2451624.0243055555;
    const QString text = JulianDayText(jd);
    EXPECT_TRUE(text.contains(QLatin1Char(','))) << text.toStdString();
    EXPECT_EQ(text.count(QRegularExpression(u"\\d"_qs)), 15);
    ASSERT_TRUE(ReadJulianDayText(text).has_value());
    EXPECT_NEAR(*ReadJulianDayText(text), jd, 1e-8);
    // A table made in another interface language.
    EXPECT_NEAR(ReadJulianDayText(u"2451545.25"_qs).value_or(0), 2451545.25, 1e-9);
    EXPECT_FALSE(ReadJulianDayText(QString()).has_value());
    EXPECT_FALSE(ReadJulianDayText(PhraseText(291)).has_value());
}

TEST_F(PeriodTest, LocalMomentsTakeTheOffsetOfTheUniversalMoment)
{
    // 2024-03-31 01:30 UT is 03:30 summer time in Prague: the clocks went
    // from 02:00 to 03:00 at 01:00 UT. A lookup by the universal reading
    // taken as local time would give 02:30.
    const double jd = JulianDayOf({2024, 3, 31, 1, 30});
    EXPECT_EQ(HourMinuteText(LocalDateTimeAt(testing::kPrague, jd)), u"03:30"_qs);
    EXPECT_EQ(HourMinuteText(LocalDateTimeAt(testing::kPrague, JulianDayOf({2024, 3, 31, 0, 30}))), u"01:30"_qs);
    // East of +12 h: 2024-01-14 23:00 UT is the 15th at noon in Auckland.
    EXPECT_EQ(ShortDateText(LocalDateTimeAt(testing::kAuckland, JulianDayOf({2024, 1, 14, 23, 0}))), u"15.01.2024"_qs);
    // Without a state the reading is universal time.
    EXPECT_EQ(HourMinuteText(LocalDateTimeAt(-1, jd)), u"01:30"_qs);
}

TEST_F(PeriodTest, ClicksFindTheMomentsOfTheirSource)
{
    ResultTable aspects;
    aspects.source = kSourceAspectsOverPeriod;
    aspects.setColumns({310, 295, 164, 0, 0}, 140);
    aspects.addRow();
    aspects.at(1, 1).text = PhraseText(291);
    aspects.at(2, 1).text = u"1.1.2000"_qs;
    aspects.at(4, 1).text = JulianDayText(2451545);

    ResultTable entries;
    entries.source = kSourceSignEntry;
    entries.setColumns({295, 164, 0, 0}, 140);
    entries.addRow();
    entries.at(2, 1).text = JulianDayText(2451600.5);
    entries.at(1, 1).text = PhraseText(293);

    ResultTable exact;
    exact.source = kSourceExactAspect;
    exact.setColumns({177, 112, 0}, 140);
    exact.addRow();
    exact.at(2, 1).text = JulianDayText(2451700.25);

    ResultTable ephemeris;
    ephemeris.source = kSourceEphemeris;
    ephemeris.setColumns({177, 194, 132}, 90);
    ephemeris.addRow();
    ephemeris.at(0, 1).comment = JulianDayText(2451800);
    ephemeris.at(2, 1).comment = JulianDayText(2451800.3);

    const struct Case {
        const ResultTable* table;
        int column, row;
        std::optional<double> expected;
    } cases[] = {
        {&aspects, 1, 1, std::nullopt},  // in force before the period: no moment
        {&aspects, 2, 1, 2451545},
        {&aspects, 0, 1, std::nullopt},
        {&aspects, 2, 0, std::nullopt},  // the header row
        {&entries, 0, 1, 2451600.5},
        {&entries, 1, 1, std::nullopt},  // still inside at the end
        {&entries, 2, 1, std::nullopt},
        {&exact, 0, 1, 2451700.25},
        {&exact, 1, 1, 2451700.25},
        {&exact, 2, 1, std::nullopt},
        {&ephemeris, 1, 1, 2451800},     // no comment: the row's date
        {&ephemeris, 2, 1, 2451800.3},
        {&ephemeris, 1, 0, std::nullopt},
        {&ephemeris, 1, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> got = ClickedMoment(*c.table, c.column, c.row);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << int(c.table->source) << " " << c.column << "," << c.row;
        if (got) {
            EXPECT_NEAR(*got, *c.expected, 1e-9);
        }
    }
}

}  // namespace
}  // namespace caelivo
