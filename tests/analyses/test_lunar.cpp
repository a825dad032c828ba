// The lunar calendar's own cases: coverage of the month's first and last
// hours, the neighbouring years, a state whose clock changes on the day of
// an event, sidereal signs, the margin setting, the texts of the Moon column
// and the activities offered from fixture rows and from the shipped table.
// Reference moments in universal time are the published ones (new moon
// 2024-12-01 06:21, 2024-12-30 22:27 and full moon 2025-03-14 06:55 UT);
// the node of 2024-01-31 20:18 UT is the library ephemeris' (libswe).
#include "analyses/LunarCalendar.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "core/Sidereal.h"
#include "core/TimeSearch.h"
#include "tests/analyses/SearchFixture.h"
#include "tests/fixtures/DataFiles.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cmath>

namespace caelivo {
namespace {

using testing::kPrague;

constexpr std::int32_t kUniversal = 0;     // no state: local time is universal time
constexpr std::int32_t kShiftingState = 9001;

double At(int y, int mo, int d, int h, int mi) { return EncodeDateTime({y, mo, d, h, mi}); }

class LunarCalendarTest : public testing::SearchFixture {
protected:
    // A state 5 hours east that moves its clock to 6 hours at 2025-03-14
    // 08:00 local: that day's full moon (06:55 UT) is 12:55 local, but
    // read as a local time, 06:55 lies before the change.
    void prepareFile(db::Connection& c) override
    {
        c.exec(QStringLiteral("INSERT INTO Stat (ID, StatCZ, StatSK, StatEN, Zona) VALUES (?, 'Zkouška', 'Skúška', 'Test', 5)"),
               {kShiftingState});
        c.exec(QStringLiteral("INSERT INTO LC (Stat, Rok, Typ, Standard, Start1, Stop1, Posun1) VALUES (?, 2025, 1, 5, ?, ?, 6)"),
               {kShiftingState, At(2025, 3, 14, 8, 0), At(2025, 12, 31, 23, 59)});
    }

    static const LunarDay& Day(int d) { return LunarMonth().LunarDays[d + LunarMonth().PhaseMarginDays]; }
};

// Events close to the ends of the month and in the neighbouring year.
TEST_F(LunarCalendarTest, EventsAtTheEdgesOfTheMonth)
{
    struct Case {
        const char* what;
        int year, month, margin, day;
        int kind;           // 2 new moon, 6 full moon, 0 node
        double expected;    // universal date-time
    } cases[] = {
        {"morning new moon on day 1 without margin", 2024, 12, 0, 1, 2, At(2024, 12, 1, 6, 21)},
        {"morning new moon on day 1 with margin", 2024, 12, 3, 1, 2, At(2024, 12, 1, 6, 21)},
        {"node in the last evening of the month", 2024, 1, 0, 31, 0, At(2024, 1, 31, 20, 18)},
        {"full moon on the morning of the 14th", 2025, 3, 0, 14, 6, At(2025, 3, 14, 6, 55)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComputeLunarMonth(c.year, c.month, c.margin, kUniversal);
        const LunarDay& day = Day(c.day);
        const double shown = c.kind == 0 ? day.NodeTime : day.PhaseTime;
        if (c.kind != 0) {
            EXPECT_TRUE(day.Faze[c.kind]);
        }
        EXPECT_NEAR(shown, c.expected, 5.0 / 1440);
    }
}

// The new moon of 2024-12-30 marks the first days of January 2025 as after
// new moon, without the waxing mark, as far as the margin reaches.
TEST_F(LunarCalendarTest, NewMoonOfThePreviousYearMarksTheFirstDays)
{
    for (int margin : {0, 2, 6}) {
        ComputeLunarMonth(2025, 1, margin, kUniversal);
        const int marked = std::max(0, margin - 1);  // Dec 31 takes the first marked day
        // Up to the 6th: the full moon of the 13th marks six days before it.
        for (int d = 1; d <= 6; ++d) {
            SCOPED_TRACE("margin " + std::to_string(margin) + " day " + std::to_string(d));
            EXPECT_EQ(Day(d).Faze[3], d <= marked);
            EXPECT_EQ(Day(d).Faze[4], d > marked);
            EXPECT_FALSE(Day(d).Faze[8]);
        }
    }
}

// A found moment turns local by the offset in force at that universal
// moment: after the clock change, not by reading it as a local time.
TEST_F(LunarCalendarTest, EventTakesTheOffsetInForceAtItsUniversalMoment)
{
        ComputeLunarMonth(2025, 3, 3, kUniversal);
    const double universal = Day(14).PhaseTime;
    ASSERT_TRUE(Day(14).Faze[6]);
    ComputeLunarMonth(2025, 3, 3, kShiftingState);
    ASSERT_TRUE(Day(14).Faze[6]);
    EXPECT_NEAR(Day(14).PhaseTime, universal + 6.0 / 24, 0.5 / 86400);
}

TEST_F(LunarCalendarTest, SiderealIngressesWhereTheSiderealLongitudeEntersTheSign)
{
    WriteSettingFlag(QStringLiteral("Sider"), true);
    int checked = 0;
    for (int month : {2, 7}) {
        ComputeLunarMonth(2025, month, 3, kUniversal);
        for (int d = 1; d <= LunarMonth().DaysInShownMonth; ++d) {
            const LunarDay& day = Day(d);
            if (day.IngressTime == 0) continue;
            const double jd = DateTimeToJulianDay(day.IngressTime);
            const double boundary = (day.Sign - 1) * 30.0;
            auto offset = [&](double t) { return std::remainder(ToSidereal(ObjectLongitudeAt(2, t), t) - boundary, 360.0); };
            EXPECT_LT(offset(jd - 2.0 / 1440), 0) << d;
            EXPECT_GT(offset(jd + 2.0 / 1440), 0) << d;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
    // Every day has a sign, the days before the first ingress that of the
    // day before it.
    for (int d = 1; d <= LunarMonth().DaysInShownMonth; ++d) EXPECT_GE(Day(d).Sign, 1) << d;
}

TEST_F(LunarCalendarTest, MarginSettingOutsideItsRangeIsTheDefault)
{
    const struct {
        const char* stored;
        int margin;
    } cases[] = {{"0", 0}, {"6", 6}, {" 4 ", 4}, {"7", 3}, {"-1", 3}, {"2.5", 3}, {"x", 3}, {"", 3}};
    for (const auto& c : cases) {
        WriteSetting(QStringLiteral("PredNov"), QString::fromLatin1(c.stored));
        EXPECT_EQ(LunarMarginSetting(), c.margin) << c.stored;
    }
    ComputeLunarMonth(2025, 2, 40, kUniversal);
    EXPECT_EQ(LunarMonth().PhaseMarginDays, 6);
}

TEST_F(LunarCalendarTest, YearsOutsideTheCalendarAreClamped)
{
    ComputeLunarMonth(0, 1, 6, kUniversal);
    EXPECT_EQ(LunarMonth().Year, 1);
    ComputeLunarMonth(3001, 12, 6, kUniversal);
    EXPECT_EQ(LunarMonth().Year, 3000);
    for (int d = 1; d <= 31; ++d) EXPECT_GE(Day(d).Sign, 1) << d;
}

TEST_F(LunarCalendarTest, MoonColumnTexts)
{
    ComputeLunarMonth(2024, 12, 3, kUniversal);
    const QStringList cells = LunarMoonColumn();
    ASSERT_EQ(cells.size(), 31);
    // Day 1: new moon in bold with its time, no waxing or waning words.
    EXPECT_TRUE(cells[0].contains(QStringLiteral("<b>06:2"))) << cells[0].toStdString();
    EXPECT_TRUE(cells[0].contains(PhraseText(90) + QStringLiteral(" ☻"))) << cells[0].toStdString();
    EXPECT_FALSE(cells[0].contains(PhraseText(87) + QStringLiteral(" ↑")));
    // Day 5 is waxing only, day 2 after new moon only.
    EXPECT_TRUE(cells[4].contains(PhraseText(87) + QStringLiteral(" ↑"))) << cells[4].toStdString();
    EXPECT_TRUE(cells[1].contains(PhraseText(1115) + QStringLiteral(" ↑")));
    EXPECT_FALSE(cells[1].contains(PhraseText(87) + QStringLiteral(" ↑")));
    // Every day names its sign and direction.
    for (int d = 1; d <= 31; ++d) {
        EXPECT_TRUE(cells[d - 1].contains(SignNames[Day(d).Sign])) << d;
        EXPECT_TRUE(cells[d - 1].contains(PhraseText(Day(d).Ascending ? 1119 : 1120))) << d;
    }
    const QStringList dates = LunarDateColumn();
    EXPECT_EQ(dates[0], QStringLiteral("<b>") + FormatShortDate(QDate(2024, 12, 1)) + QStringLiteral("</b><br>") + PhraseText(1107));
    EXPECT_TRUE(dates[6].endsWith(PhraseText(1113)));  // Saturday 7 December
}

// Fixture rows of Luna: which are offered on which day.
class LunarActivitiesTest : public LunarCalendarTest {
protected:
    void SetUp() override
    {
        LunarCalendarTest::SetUp();
        ASSERT_EQ(testing::copyDataFiles(dir.path(), {QStringLiteral("lunar")}), QString());
        lunar.open(path(u"lunar.dbm"), db::OpenMode::ReadWrite);
        lunar.exec(QStringLiteral("DELETE FROM Luna"));
    }

    // A row for every month, sign and phase, then `changes` applied to it.
    void addRow(const QVariant& cz, const QVariant& en, int sestup, const QString& changes = {})
    {
        QString cols = QStringLiteral("TextCZ, TextEN, Tema, Sestup");
        QString vals = QStringLiteral("?, ?, 1, ?");
        for (const QString& prefix : {QStringLiteral("Faze"), QStringLiteral("M"), QStringLiteral("Z")})
            for (int i = 1; i <= (prefix == QStringLiteral("Faze") ? 8 : 12); ++i) {
                cols += QStringLiteral(", %1%2").arg(prefix).arg(i);
                vals += QStringLiteral(", 1");
            }
        lunar.exec(QStringLiteral("INSERT INTO Luna (%1) VALUES (%2)").arg(cols, vals), {cz, en, sestup});
        if (!changes.isEmpty()) lunar.exec(QStringLiteral("UPDATE Luna SET %1 WHERE rowid = last_insert_rowid()").arg(changes));
    }

    QStringList activities(const QString& column)
    {
        table.openTable(lunar, QStringLiteral("Luna"));
        return LunarActivitiesColumn(table, column);
    }

    db::Connection lunar;
    db::Dataset table{QStringLiteral("Luna")};
};

TEST_F(LunarActivitiesTest, RowsOfferedByMonthSignPhaseDirectionAndLanguage)
{
    for (int k = 0; k <= 3; ++k) WriteSettingFlag(QStringLiteral("NeGarden%1").arg(k), false);
    addRow(QStringLiteral("Vždy"), QStringLiteral("Always"), 0);
    addRow(QStringLiteral("Jen česky"), QVariant(), 0);
    addRow(QStringLiteral("Stoupá"), QStringLiteral("Ascending"), 1);
    addRow(QStringLiteral("Klesá"), QStringLiteral("Descending"), 2);
    addRow(QStringLiteral("Bez znamení"), QStringLiteral("No sign"), 0, QStringLiteral("Z1=0,Z2=0,Z3=0,Z4=0,Z5=0,Z6=0,Z7=0,Z8=0,Z9=0,Z10=0,Z11=0,Z12=0"));
    addRow(QStringLiteral("Leden"), QStringLiteral("January"), 0, QStringLiteral("M12=0"));
    addRow(QStringLiteral("Bez novu"), QStringLiteral("No new moon"), 0, QStringLiteral("Faze2=0"));
    addRow(QStringLiteral("a < b & c\n <B>d</b><br>"), QStringLiteral("   "), 0);
    addRow(QStringLiteral("Divné"), QStringLiteral("Odd"), 7, QStringLiteral("M12=NULL, Faze1='x'"));
    ComputeLunarMonth(2024, 12, 3, kUniversal);
    const QStringList cz = activities(QStringLiteral("TextCZ"));
    const QStringList en = activities(QStringLiteral("TextEN"));
    ASSERT_EQ(en.size(), 31);
    for (int d = 1; d <= 31; ++d) {
        const LunarDay& day = Day(d);
        SCOPED_TRACE(d);
        EXPECT_TRUE(en[d - 1].startsWith(QStringLiteral("Always<br>")));
        EXPECT_FALSE(en[d - 1].contains(QStringLiteral("Jen")));
        EXPECT_TRUE(cz[d - 1].contains(QStringLiteral("Jen česky<br>")));
        EXPECT_EQ(en[d - 1].contains(QStringLiteral("Ascending")), day.Ascending);
        EXPECT_EQ(en[d - 1].contains(QStringLiteral("Descending")), !day.Ascending);
        EXPECT_FALSE(en[d - 1].contains(QStringLiteral("No sign")));
        EXPECT_FALSE(en[d - 1].contains(QStringLiteral("January")));
        EXPECT_EQ(en[d - 1].contains(QStringLiteral("No new moon")), !day.Faze[2]);
        EXPECT_FALSE(en[d - 1].contains(QStringLiteral("Odd")));
        EXPECT_FALSE(en[d - 1].contains(QStringLiteral("<br><br>")));  // the blank English text adds nothing
        EXPECT_TRUE(cz[d - 1].contains(QStringLiteral("a < b & c <\u200BB>d<\u200B/b><\u200Bbr><br>"))) << cz[d - 1].toStdString();
    }
    // The table is left selecting the rows with an English text.
    EXPECT_TRUE(table.filtered());
    EXPECT_EQ(table.recordCount(), 8);
}

TEST_F(LunarActivitiesTest, UnsuitableDaysByTheFourSettings)
{
    addRow(QStringLiteral("Vždy"), QStringLiteral("Always"), 0);
    ComputeLunarMonth(2025, 3, 3, kUniversal);
    const struct {
        int setting;
        bool (*marks)(const LunarDay&);
    } reasons[] = {
        {0, [](const LunarDay& d) { return d.TurnTime != 0; }},
        {1, [](const LunarDay& d) { return d.NodeTime != 0; }},
        {2, [](const LunarDay& d) { return d.Apogee || d.Perigee; }},
        {3, [](const LunarDay& d) { return d.QuarterTime != 0; }},
    };
    for (const auto& only : reasons) {
        for (int k = 0; k <= 3; ++k) WriteSettingFlag(QStringLiteral("NeGarden%1").arg(k), k == only.setting);
        const QStringList cells = activities(QStringLiteral("TextEN"));
        int unsuitable = 0;
        for (int d = 1; d <= 31; ++d) {
            const bool expected = only.marks(Day(d));
            EXPECT_EQ(cells[d - 1], expected ? QStringLiteral("<b>") + PhraseText(1123) + QStringLiteral("</b>") : QStringLiteral("Always<br>"))
                << "setting " << only.setting << " day " << d;
            unsuitable += expected;
        }
        EXPECT_GE(unsuitable, 2) << "March 2025 has at least two days of each reason";
    }
}

// The shipped activities: complete rows that follow the traditional rules,
// each offered somewhere in 2025 and every month offering some.
TEST(ShippedLuna, RowsAreCompleteAndFollowTheRules)
{
    QTemporaryDir dir;
    ASSERT_EQ(testing::copyDataFiles(dir.path(), {QStringLiteral("lunar")}), QString());
    db::Connection c;
    c.open(dir.filePath(QStringLiteral("lunar.dbm")), db::OpenMode::ReadOnly);
    db::Dataset luna(QStringLiteral("Luna"));
    luna.openTable(c, QStringLiteral("Luna"));
    ASSERT_GE(luna.recordCount(), 60);
    ASSERT_LE(luna.recordCount(), 90);
    auto flag = [&](const QString& f) { return luna.value(f).toInt() == 1; };
    for (luna.first(); !luna.eof(); luna.next()) {
        const QString en = luna.value(QStringLiteral("TextEN")).toString();
        SCOPED_TRACE(en.toStdString());
        for (const char* col : {"TextCZ", "TextSK", "TextEN"}) {
            const QString t = luna.value(QString::fromLatin1(col)).toString();
            EXPECT_FALSE(t.trimmed().isEmpty());
            EXPECT_LE(t.size(), 80);
            EXPECT_EQ(t, t.simplified());
        }
        EXPECT_EQ(luna.value(QStringLiteral("Tema")).toInt(), 1);
        int phases = 0, months = 0, signs = 0;
        for (int i = 1; i <= 8; ++i) phases += flag(QStringLiteral("Faze%1").arg(i));
        for (int i = 1; i <= 12; ++i) months += flag(QStringLiteral("M%1").arg(i));
        for (int i = 1; i <= 12; ++i) signs += flag(QStringLiteral("Z%1").arg(i));
        EXPECT_GT(phases, 0);
        EXPECT_GT(months, 0);
        EXPECT_GT(signs, 0);
        if (flag(QStringLiteral("Faze4"))) {
            EXPECT_TRUE(flag(QStringLiteral("Faze3")) && flag(QStringLiteral("Faze5")));
        }
        if (flag(QStringLiteral("Faze8"))) {
            EXPECT_TRUE(flag(QStringLiteral("Faze1")) && flag(QStringLiteral("Faze7")));
        }
        EXPECT_GE(luna.value(QStringLiteral("Sestup")).toInt(), 0);
        EXPECT_LE(luna.value(QStringLiteral("Sestup")).toInt(), 2);
    }
}

TEST_F(LunarActivitiesTest, EveryShippedRowIsOfferedIn2025AndEveryMonthHasActivities)
{
    lunar.close();
    ASSERT_EQ(testing::copyDataFiles(dir.path(), {QStringLiteral("lunar")}), QString());
    lunar.open(path(u"lunar.dbm"), db::OpenMode::ReadOnly);
    table.openTable(lunar, QStringLiteral("Luna"));
    QSet<QString> offered;
    for (int month = 1; month <= 12; ++month) {
        ComputeLunarMonth(2025, month, LunarMarginSetting(), kPrague);
        int inMonth = 0;
        for (const QString& cell : LunarActivitiesColumn(table, QStringLiteral("TextEN")))
            for (const QString& text : cell.split(QStringLiteral("<br>"), Qt::SkipEmptyParts))
                if (text != QStringLiteral("<b>") + PhraseText(1123) + QStringLiteral("</b>")) {
                    offered.insert(text);
                    ++inMonth;
                }
        EXPECT_GT(inMonth, 0) << "month " << month;
    }
    table.setFiltered(false);
    for (table.first(); !table.eof(); table.next()) {
        const QString text = LunarCellText(table.value(QStringLiteral("TextEN")).toString());
        EXPECT_TRUE(offered.contains(text)) << text.toStdString();
    }
}

}  // namespace
}  // namespace caelivo
