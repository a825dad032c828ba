// tests/people/test_timechangeswindow.cpp - the states and time-changes
// window and the state window on the main window's tables; what they write
// is read back from personal.dbm.
#include "core/Phrases.h"
#include "people/TimeChanges.h"
#include "people/ZoneOffset.h"
#include "people/windows/ZoneSpins.h"
#include "platform/ui/Shadow.h"
#include "tests/people/PersonsWindowFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace caelivo {
namespace {

using testing::PersonsWindowFixture;

class TimeChangesTest : public PersonsWindowFixture {
protected:
    // The time-changes window at a state and year, as the persons window asks.
    void openAt(int state, int year)
    {
        TimeChangesRequest = {true, state, year};
        showTimeChanges();
    }
    int lcRows(int state, int year)
    {
        return sqlValue("personal.dbm", u"select count(*) from LC where Stat = ? and Rok = ?"_qs, {state, year}).toInt();
    }
    QVariant lcValue(const char* column, int state, int year)
    {
        return sqlValue("personal.dbm", u"select %1 from LC where Stat = ? and Rok = ?"_qs.arg(QLatin1String(column)), {state, year});
    }
};

// A request opens the time-changes tab at its year only from 1900 to
// ThisYear + 5 (2029 with the clock in 2024).
TEST_F(TimeChangesTest, RequestedYearChoosesTheTab)
{
    startWithWindows();
    ASSERT_EQ(ThisYear, 2024);
    const struct {
        int year, tab, shown;
    } cases[] = {{2029, 1, 2029}, {1900, 1, 1900}, {2030, 0, 2024}, {1899, 0, 2024}};
    for (const auto& c : cases) {
        openAt(9001, c.year);
        EXPECT_EQ(lc->TabControl1->currentIndex(), c.tab) << c.year;
        EXPECT_EQ(lc->SpinBox1->value(), c.shown) << c.year;
        EXPECT_EQ(states().value(u"ID"_qs).toInt(), 9001);
        EXPECT_TRUE(TimeChangesFormOpen);
        lc->close();
        EXPECT_FALSE(TimeChangesFormOpen);
        EXPECT_FALSE(TimeChangesRequest.flag);
    }
}

// The rule fills period 1 for the state's zone; saved, it is one Typ 1 row
// that the zone lookup follows.
TEST_F(TimeChangesTest, EuropeanRuleForOneStateIsSavedAndLookedUp)
{
    startWithWindows();
    openAt(9003, 2021);
    run([&] { lc->Button5Click(); });
    EXPECT_TRUE(lc->EuropeanMode);
    EXPECT_EQ(lc->RadioItems->checkedId(), 2);
    EXPECT_TRUE(lc->CheckBox1->isChecked());
    EXPECT_TRUE(ui::Shadow::isLit(lc->Button7, ui::kShadowBlue));
    EXPECT_EQ(lc->DateTimeEdit1->dateTime(), QDateTime(QDate(2021, 3, 28), QTime(2, 0), Qt::UTC));
    EXPECT_EQ(lc->DateTimeEdit2->dateTime(), QDateTime(QDate(2021, 10, 31), QTime(3, 0), Qt::UTC));
    EXPECT_EQ(lc->SpinBox4->value(), 2);
    // Only this state: the group box off.
    lc->CheckBox1->setChecked(false);
    run([&] { lc->Button7Click(); });
    ASSERT_EQ(lcRows(9003, 2021), 1);
    EXPECT_EQ(lcValue("Typ", 9003, 2021).toInt(), 1);
    EXPECT_DOUBLE_EQ(lcValue("Posun1", 9003, 2021).toDouble(), 2);
    EXPECT_DOUBLE_EQ(ZoneOffsetAt(9003, dateTime(2021, 3, 28, 1, 59)), 1);
    EXPECT_DOUBLE_EQ(ZoneOffsetAt(9003, dateTime(2021, 3, 28, 2, 0)), 2);
    EXPECT_DOUBLE_EQ(ZoneOffsetAt(9003, dateTime(2021, 10, 31, 3, 0)), 2);
    EXPECT_DOUBLE_EQ(ZoneOffsetAt(9003, dateTime(2021, 10, 31, 3, 1)), 1);
}

// The group rule writes one Typ 1 row per state of the group, each by its
// own zone, replacing a row of that year, and leaves other states alone.
TEST_F(TimeChangesTest, GroupRuleWritesEveryGroupStateOnly)
{
    sql("personal.dbm", u"insert into Stat (ID, StatCZ, StatSK, StatEN, Zona, Skupina, Lock) values (9004, 'Vychod', 'Vychod', 'East', 2, 1, 0)"_qs);
    sql("personal.dbm", u"insert into LC (Stat, Rok, Typ, Standard) values (9004, 2022, 0, 5)"_qs);
    startWithWindows();
    const int groupStates = sqlValue("personal.dbm", u"select count(*) from Stat where Skupina = 1"_qs).toInt();
    const int before = sqlValue("personal.dbm", u"select count(*) from LC where Rok = 2022"_qs).toInt();
    const int groupBefore = sqlValue("personal.dbm", u"select count(*) from LC join Stat on Stat.ID = LC.Stat where Rok = 2022 and Skupina = 1"_qs).toInt();
    openAt(9003, 2022);
    run([&] { lc->Button5Click(); });
    run([&] { lc->Button7Click(); });
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from LC join Stat on Stat.ID = LC.Stat where Rok = 2022 and Skupina = 1 and Typ = 1"_qs).toInt(),
              groupStates);
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from LC where Rok = 2022"_qs).toInt(), before - groupBefore + groupStates);
    EXPECT_EQ(lcRows(9004, 2022), 1);
    EXPECT_DOUBLE_EQ(lcValue("Posun1", 9004, 2022).toDouble(), 3);
    EXPECT_EQ(DecodeDateTime(lcValue("Start1", 9004, 2022).toDouble()), (CalendarMoment{2022, 3, 27, 3, 0}));
    EXPECT_EQ(lcRows(9001, 2022), 0);
    EXPECT_EQ(states().value(u"ID"_qs).toInt(), 9003);
}

// The checks of a year's save, in order, and what they accept.
TEST_F(TimeChangesTest, SaveChecksPeriodsAndOffsets)
{
    startWithWindows();
    openAt(9001, 2023);
    const auto at = [](int m, int d, int h) { return EncodeDateTime({2023, m, d, h}); };
    const struct {
        const char* name;
        int item;
        double wholeYear;
        double s1, e1, p1, s2, e2, p2;
        int phrase;  // 0: saved
    } cases[] = {
        {"whole year equal to the zone", 1, 1, 0, 0, 0, 0, 0, 0, 1297},
        {"whole year of its own", 1, 3, 0, 0, 0, 0, 0, 0, 0},
        {"period ending at its start", 2, 0, at(5, 1, 0), at(5, 1, 0), 2, 0, 0, 0, 39},
        {"period offset equal to the zone", 2, 0, at(3, 1, 0), at(10, 1, 0), 1, 0, 0, 0, 1297},
        {"second period starting inside the first", 3, 0, at(3, 1, 0), at(10, 1, 0), 2, at(5, 1, 0), at(11, 1, 0), 3, 1298},
        {"second period ending inside the first", 3, 0, at(3, 1, 0), at(10, 1, 0), 2, at(1, 1, 0), at(5, 1, 0), 3, 1298},
        {"second period enclosing the first", 3, 0, at(5, 1, 0), at(6, 1, 0), 2, at(3, 1, 0), at(10, 1, 0), 3, 0},
        {"second period from the first one's end", 3, 0, at(3, 1, 0), at(6, 1, 0), 2, at(6, 1, 0), at(10, 1, 0), 3, 0},
    };
    for (const auto& c : cases) {
        messages.clear();
        lc->RadioItems->button(c.item)->setChecked(true);
        run([&] { lc->RadioGroup1RadioButtonChange(c.item); });
        lc->WholeYear->showComputed(c.wholeYear);
        lc->Period1->showComputed(c.p1);
        lc->Period2->showComputed(c.p2);
        if (c.s1 != 0) {
            lc->DateTimeEdit1->showComputed(c.s1);
            lc->DateTimeEdit2->showComputed(c.e1);
        }
        if (c.s2 != 0) {
            lc->DateTimeEdit3->showComputed(c.s2);
            lc->DateTimeEdit4->showComputed(c.e2);
        }
        run([&] { lc->Button7Click(); });
        if (c.phrase) {
            ASSERT_EQ(messages.size(), 1) << c.name;
            EXPECT_EQ(messages[0], PhraseText(c.phrase)) << c.name;
        } else {
            EXPECT_TRUE(messages.isEmpty()) << c.name;
            EXPECT_EQ(lcRows(9001, 2023), 1) << c.name;
            EXPECT_EQ(lcValue("Typ", 9001, 2023).toInt(), c.item - 1) << c.name;
        }
    }
}

// Shipped double summer time (period 2 inside period 1) shows as two
// changes; saving it as it is is refused, as the rule for periods says.
TEST_F(TimeChangesTest, NestedPeriodsShowAndAreRefusedOnSave)
{
    sql("personal.dbm", u"insert into LC (Stat, Rok, Typ, Standard, Start1, Stop1, Posun1, Start2, Stop2, Posun2) values (9002, 1947, 2, 0, ?, ?, 1, ?, ?, 2)"_qs,
        {dateTime(1947, 3, 16, 2), dateTime(1947, 11, 2, 3), dateTime(1947, 4, 13, 2), dateTime(1947, 8, 10, 3)});
    startWithWindows();
    openAt(9002, 1947);
    EXPECT_EQ(lc->RadioItems->checkedId(), 3);
    EXPECT_TRUE(lc->PanelPeriod2->isVisible());
    EXPECT_EQ(lc->SpinBox6->value(), 2);
    run([&] { lc->Button7Click(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], PhraseText(1298));
}

// A row of an unknown type shows as no change; empty bounds as 1 January.
TEST_F(TimeChangesTest, UnknownTypeAndEmptyBounds)
{
    sql("personal.dbm", u"insert into LC (Stat, Rok, Typ) values (9001, 1950, 7), (9002, 1950, 1)"_qs);
    startWithWindows();
    openAt(9001, 1950);
    EXPECT_EQ(lc->RadioItems->checkedId(), 0);
    lc->close();
    openAt(9002, 1950);
    EXPECT_EQ(lc->RadioItems->checkedId(), 2);
    EXPECT_EQ(lc->DateTimeEdit1->dateTime(), QDateTime(QDate(1950, 1, 1), QTime(0, 0), Qt::UTC));
}

// A period date typed into another year goes back into the chosen year;
// 29 February into a year without it becomes 28 February.
TEST_F(TimeChangesTest, DatesStayInTheChosenYear)
{
    startWithWindows();
    openAt(9001, 2023);
    lc->RadioItems->button(2)->setChecked(true);
    run([&] { lc->RadioGroup1RadioButtonChange(2); });
    lc->DateTimeEdit1->setDateTime(QDateTime(QDate(2024, 2, 29), QTime(13, 30), Qt::UTC));
    EXPECT_EQ(lc->DateTimeEdit1->dateTime(), QDateTime(QDate(2023, 2, 28), QTime(13, 30), Qt::UTC));
    lc->DateTimeEdit2->setDateTime(QDateTime(QDate(2020, 7, 4), QTime(1, 0), Qt::UTC));
    EXPECT_EQ(lc->DateTimeEdit2->dateTime(), QDateTime(QDate(2023, 7, 4), QTime(1, 0), Qt::UTC));
}

// Stored values the user did not touch are saved back as they were: an
// offset of -0:44:30 (shown "-0" hours) and bounds with seconds.
TEST_F(TimeChangesTest, UntouchedValuesAreWrittenBackExactly)
{
    const double monrovia = -(44.5 / 60);
    const double start = EncodeDateTime({1960, 4, 1, 2, 0, 30});
    sql("personal.dbm", u"insert into Stat (ID, StatCZ, StatSK, StatEN, Zona, Skupina, Lock) values (9005, 'Monrovia', 'Monrovia', 'Monrovia', ?, 0, 0)"_qs,
        {monrovia});
    sql("personal.dbm", u"insert into LC (Stat, Rok, Typ, Standard, Start1, Stop1, Posun1) values (9005, 1960, 1, ?, ?, ?, ?)"_qs,
        {monrovia, start, dateTime(1960, 9, 1, 3), monrovia + 0.5});
    startWithWindows();
    openAt(9005, 1960);
    EXPECT_EQ(lc->SpinBox4->text(), u"-0"_qs);
    EXPECT_TRUE(lc->Label3->text().endsWith(FormatZoneOffset(monrovia)));
    run([&] { lc->Button7Click(); });
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_DOUBLE_EQ(lcValue("Posun1", 9005, 1960).toDouble(), monrovia + 0.5);
    EXPECT_DOUBLE_EQ(lcValue("Start1", 9005, 1960).toDouble(), start);

    // The state window writes its zone back the same way.
    states().locate(u"ID"_qs, 9005);
    NewStateMode = 0;
    newStat->show();
    EXPECT_EQ(newStat->SpinBox1->text(), u"-0"_qs);
    run([&] { newStat->Button1Click(); });
    EXPECT_DOUBLE_EQ(sqlValue("personal.dbm", u"select Zona from Stat where ID = 9005"_qs).toDouble(), monrovia);
}

// The state window's checks: a name, zones up to +14:00, the European rule
// from -1:00 east; a new state is no built-in one.
TEST_F(TimeChangesTest, StateWindowChecks)
{
    startWithWindows();
    const struct {
        const char* name;
        int hours, minutes;
        bool european;
        int phrase;  // 0: saved
    } cases[] = {
        {"", 1, 0, false, 1352},        {"Kiribati", 14, 0, false, 0}, {"Chatham", 13, 15, false, 0},
        {"Beyond", 14, 15, false, 1353}, {"Westish", -1, 15, true, 1353}, {"Azores", -1, 0, true, 0},
    };
    for (const auto& c : cases) {
        messages.clear();
        NewStateMode = 1;
        newStat->show();
        newStat->LabelEdit1->setText(QString::fromUtf8(c.name));
        newStat->SpinBox1->setValue(c.hours);
        newStat->SpinBox2->setValue(c.minutes);
        newStat->CheckBox1->setChecked(c.european);
        newStat->EditKod->setText(u"KI"_qs);
        run([&] { newStat->Button1Click(); });
        if (c.phrase) {
            ASSERT_EQ(messages.size(), 1) << c.name;
            EXPECT_EQ(messages[0], PhraseText(c.phrase)) << c.name;
            EXPECT_TRUE(newStat->isVisible()) << c.name;
            newStat->close();
        } else {
            EXPECT_TRUE(messages.isEmpty()) << c.name;
            const QVariantList row = {QString::fromUtf8(c.name)};
            EXPECT_DOUBLE_EQ(sqlValue("personal.dbm", u"select Zona from Stat where StatEN = ?"_qs, row).toDouble(),
                             OffsetOfSpins(c.hours, c.minutes)) << c.name;
            EXPECT_EQ(sqlValue("personal.dbm", u"select Lock from Stat where StatEN = ?"_qs, row).toInt(), 0) << c.name;
            EXPECT_EQ(sqlValue("personal.dbm", u"select Kod from Stat where StatCZ = ?"_qs, row).toString(), u"KI"_qs) << c.name;
        }
    }
    // The code: letters only, upper case, two at most.
    newStat->show();
    newStat->EditKod->clear();
    newStat->EditKod->setFocus();
    QTest::keyClicks(newStat->EditKod, u"c1zq"_qs);
    EXPECT_EQ(newStat->EditKod->text(), u"CZ"_qs);
    newStat->close();
}

// Deleting: a built-in state and a state with places are refused (the
// places' cursor stays); otherwise the state's clock changes leave the file
// at once.
TEST_F(TimeChangesTest, DeletingStates)
{
    sql("personal.dbm", u"insert into Stat (ID, StatCZ, StatSK, StatEN, Zona, Skupina, Lock) values (9006, 'Prazdny', 'Prazdny', 'Empty', 3, 0, 0), (9007, 'Vestaveny', 'Vestaveny', 'Builtin', 3, 0, 1)"_qs);
    sql("personal.dbm", u"insert into LC (Stat, Rok, Typ, Standard) values (9006, 2000, 0, 4), (9006, 2001, 0, 4)"_qs);
    startWithWindows();
    places().locate(u"ID"_qs, 990102);
    const struct {
        int state;
        int phrase;  // 0: deleted
    } cases[] = {{9007, 1291}, {9001, 1292}, {9006, 0}};
    for (const auto& c : cases) {
        messages.clear();
        openAt(c.state, 2000);
        run([&] { lc->Button3Click(); });
        ASSERT_FALSE(messages.isEmpty()) << c.state;
        if (c.phrase) {
            EXPECT_EQ(messages[0], PhraseText(c.phrase)) << c.state;
            EXPECT_EQ(places().value(u"ID"_qs).toInt(), 990102) << c.state;
        } else {
            EXPECT_TRUE(messages[0].startsWith(PhraseText(1293))) << c.state;
            EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from LC where Stat = 9006"_qs).toInt(), 0);
            EXPECT_EQ(changes().findRow(u"Stat"_qs, 9006), -1);
        }
        lc->close();
    }
}

// Esc empties the search and leaves the window open; the notes are saved
// when the state changes.
TEST_F(TimeChangesTest, EscapeEmptiesTheSearchAndNotesAreKept)
{
    startWithWindows();
    openAt(9001, 2024);
    lc->TabControl1->setCurrentIndex(0);
    lc->Edit1->setFocus();
    QTest::keyClicks(lc->Edit1, u"Zer"_qs);
    EXPECT_EQ(states().value(u"ID"_qs).toInt(), 9002);
    QTest::keyClick(lc->Edit1, Qt::Key_Escape);
    EXPECT_TRUE(lc->Edit1->text().isEmpty());
    EXPECT_TRUE(lc->isVisible());

    states().locate(u"ID"_qs, 9001);
    run([&] { lc->ShowStateTimeChanges(); });
    lc->Memo1->setFocus();
    QTest::keyClicks(lc->Memo1, u"Since 1979"_qs);
    EXPECT_EQ(lc->Memo1->toPlainText(), u"Since 1979"_qs);
    lc->SpinBox1->setValue(2020);
    EXPECT_EQ(states().text(u"PoznEN"_qs), u"Since 1979"_qs);
    EXPECT_EQ(sqlValue("personal.dbm", u"select PoznEN from Stat where ID = 9001"_qs).toString(), u"Since 1979"_qs);
}

}  // namespace
}  // namespace caelivo
