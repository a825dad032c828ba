// The date calculator in the main window: opened from the extra menu, both
// tabs computed at showing and by the field that changed, the typed
// amounts, the result's text, and the result opened as the transit chart
// and as a chart of its own, before 1900 too.
#include "analyses/windows/CalculatorWindow.h"
#include "analyses/windows/RadioGroup.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace caelivo {
namespace {

class CalculatorTest : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        seedPeople();
        start();
        window->TimerTadyTed->stop();
        language(2);  // English numbers and dates unless a case says otherwise
        calc = new TFrmKalkulacka(window);
    }
    void TearDown() override
    {
        delete calc;
        MainWindowFixture::TearDown();
    }
    void language(int l)
    {
        UiLanguage = byte(l);
        window->ApplyLanguage();
        window->LocaliseMainForm();
    }
    void open()
    {
        window->MenuItem11->trigger();
        ASSERT_TRUE(calc->isVisible());
    }
    void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // A date typed into a field and committed as the user does.
    void typeDate(ui::DateEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void setBase(QDate d, QTime t)
    {
        calc->DateEdit3->setDate(d);
        calc->TimeEdit3->setTime(t);
    }
    QString row(int r) const { return calc->Grid1->item(r, 1)->text(); }

    TFrmKalkulacka* calc = nullptr;
};

TEST_F(CalculatorTest, MenuOpensItAndShowingComputesBothTabs)
{
    loadPerson(103);  // Millennium, 2000-01-01 12:00, place Testov
    open();
    EXPECT_EQ(calc->windowTitle(), PhraseText(1471));
    // First moment now (10:00 in Prague), second the chart's: both tabs show
    // results, whichever tab is active.
    EXPECT_EQ(calc->DateEdit1->date(), QDate(2024, 5, 1));
    EXPECT_EQ(calc->DateEdit2->date(), QDate(2000, 1, 1));
    EXPECT_EQ(calc->DateEdit3->date(), QDate(2000, 1, 1));
    EXPECT_FALSE(row(1).isEmpty());
    EXPECT_EQ(calc->Label10->text(), PhraseText(1113) + u", 01/01/2000 12:00:00"_qs);
    EXPECT_TRUE(calc->SpeedButton[3]->isEnabled());
    EXPECT_TRUE(calc->Button2->isEnabled());

    // A date of the other tab recomputes that tab.
    calc->TabControl1->setCurrentIndex(0);
    setBase(QDate(2020, 3, 1), QTime(12, 0));
    calc->Radio1->item(1)->click();
    type(calc->NumberBox[2], u"1"_qs);
    EXPECT_EQ(calc->Label10->text(), PhraseText(1113) + u", 29/02/2020 12:00:00"_qs);
    calc->TabControl1->setCurrentIndex(1);
    calc->DateEdit1->setDate(QDate(2000, 1, 1));
    calc->TimeEdit1->setTime(QTime(0, 0));
    calc->DateEdit2->setDate(QDate(2001, 1, 1));
    calc->TimeEdit2->setTime(QTime(0, 0));
    EXPECT_EQ(row(1), u"366.0000000"_qs);

    // Shown again from the menu: closed first, the first moment back to now.
    calc->DateEdit1->setDate(QDate(1999, 9, 9));
    window->MenuItem11->trigger();
    EXPECT_EQ(calc->DateEdit1->date(), QDate(2024, 5, 1));
}

TEST_F(CalculatorTest, TypedAmountsAndResults)
{
    open();
    setBase(QDate(2000, 1, 1), QTime(0, 0));
    calc->Radio1->item(0)->click();
    const struct {
        const char* what;
        int box;
        const char* text;
        const char* shown;    // the box afterwards
        const char* result;   // after the weekday
    } cases[] = {
        {"a year", 1, "1", "1", "31/12/2000 05:48:45"},
        {"a sign computes nothing", 1, "-2", "-2", "31/12/2000 05:48:45"},
        {"letters compute nothing", 1, "x", "x", "31/12/2000 05:48:45"},
        {"back to nothing", 1, "0", "0", "01/01/2000"},
        {"3e9 minutes", 4, "3000000000", "3000000000", "22/12/7703 08:00:00"},
        {"too large is the maximum", 4, "9999999999", "4200000000", "24/07/9985 16:00:00"},
    };
    for (const auto& c : cases) {
        type(calc->NumberBox[c.box], QString::fromLatin1(c.text));
        EXPECT_EQ(calc->NumberBox[c.box]->text(), QString::fromLatin1(c.shown)) << c.what;
        EXPECT_TRUE(calc->Label10->text().endsWith(QString::fromLatin1(c.result))) << c.what << ": "
                                                                                  << calc->Label10->text().toStdString();
    }
    // Past 9999: the result is refused and cannot be used.
    type(calc->NumberBox[1], u"8000"_qs);
    EXPECT_EQ(calc->Label10->text(), PhraseText(1485));
    EXPECT_FALSE(calc->SpeedButton[10]->isEnabled());
    EXPECT_FALSE(calc->Button2->isEnabled());
    EXPECT_EQ(calc->CalcResult, 0);
}

TEST_F(CalculatorTest, ChartButtonsFollowTheYearAndThePlace)
{
    loadPerson(103);
    open();
    setBase(QDate(3000, 12, 31), QTime(12, 0));
    type(calc->NumberBox[2], u"1"_qs);  // into 3001
    EXPECT_TRUE(calc->SpeedButton[10]->isEnabled());
    EXPECT_FALSE(calc->Button2->isEnabled());
    EXPECT_FALSE(calc->Button3->isEnabled());
    type(calc->NumberBox[2], u"0"_qs);
    EXPECT_TRUE(calc->Button3->isEnabled());
    // A natal slot without a stored place.
    Persons[2].MistoID = -1;
    type(calc->NumberBox[2], u"2"_qs);
    type(calc->NumberBox[2], u"0"_qs);
    EXPECT_FALSE(calc->Button2->isEnabled());
    EXPECT_FALSE(calc->Button3->isEnabled());
}

TEST_F(CalculatorTest, TypedYearOutsideTheChartYearsIsClamped)
{
    open();
    const struct {
        const char* typed;
        QDate expected;
    } cases[] = {
        {"15/06/3100", QDate(3000, 6, 15)},
        {"29/02/3200", QDate(3000, 2, 28)},
        {"29/02/2024", QDate(2024, 2, 29)},
    };
    calc->TimeEdit3->setTime(QTime(7, 30, 45));
    for (const auto& c : cases) {
        typeDate(calc->DateEdit3, QString::fromLatin1(c.typed));
        EXPECT_EQ(calc->DateEdit3->date(), c.expected) << c.typed;
    }
    EXPECT_EQ(calc->TimeEdit3->time(), QTime(7, 30));
}

// The result as the transit chart and as a chart of its own; a moment before
// 1900 keeps its time of day in both.
TEST_F(CalculatorTest, ResultOpensAsTransitAndAsNatalChart)
{
    const struct {
        QDate date;
        QTime time;
        int hours;
        QDate resultDate;
        QTime resultTime;
    } cases[] = {
        {QDate(2020, 3, 1), QTime(12, 0), 1, QDate(2020, 3, 1), QTime(13, 0)},
        {QDate(1850, 6, 1), QTime(10, 0), 1, QDate(1850, 6, 1), QTime(11, 0)},
    };
    for (const auto& c : cases) {
        loadPerson(103);
        open();
        setBase(c.date, c.time);
        type(calc->NumberBox[3], QString::number(c.hours));
        ASSERT_TRUE(calc->Button2->isEnabled());
        QTest::mouseClick(calc->Button2, Qt::LeftButton);
        EXPECT_EQ(ChartMode, 4);
        const Clovek& t = Persons[4];
        EXPECT_EQ(DateOfDateTime(t.Datum), c.resultDate);
        EXPECT_EQ(TimeOfDateTime(t.Cas), c.resultTime);
        EXPECT_EQ(t.MistoID, 990101);
        EXPECT_EQ(t.Zona, 1);  // state 9001
        EXPECT_NEAR(t.JD, LocalToJulianDay(CombineDateTime(t.Datum, t.Cas), 1), 1e-9);
        EXPECT_EQ(t.Jmeno, PhraseText(534) + u": Millennium"_qs);

        QTest::mouseClick(calc->Button3, Qt::LeftButton);
        EXPECT_EQ(ChartMode, 2);
        const Clovek& n = Persons[2];
        EXPECT_EQ(n.ID, -3);
        EXPECT_EQ(n.Jmeno, PhraseText(1489));
        EXPECT_EQ(DateOfDateTime(n.Datum), c.resultDate);
        EXPECT_EQ(TimeOfDateTime(n.Cas), c.resultTime);
        EXPECT_EQ(n.MistoID, Persons[0].MistoID);
        EXPECT_FALSE(window->CheckTadyTed->isChecked());
        calc->close();
    }
}

TEST_F(CalculatorTest, CzechRows)
{
    language(0);
    open();
    calc->DateEdit1->setDate(QDate(2000, 1, 1));
    calc->TimeEdit1->setTime(QTime(0, 0));
    calc->DateEdit2->setDate(QDate(2001, 1, 1));
    calc->TimeEdit2->setTime(QTime(0, 0));
    EXPECT_EQ(row(2), u"8\u00a0784,0000000"_qs);
    EXPECT_EQ(calc->Grid1->item(1, 0)->text(), PhraseText(1476) + u":   "_qs);
}

}  // namespace
}  // namespace caelivo

namespace caelivo {
namespace {

// The position is kept in the settings when the window closes and used at
// the next showing; a position on no screen comes back onto the screen.
TEST_F(CalculatorTest, PositionKeptInTheSettings)
{
    open();
    calc->move(120, 90);
    calc->close();
    EXPECT_EQ(ReadSettingInt(u"KalkulLeft"_qs, -1), calc->x());
    EXPECT_EQ(ReadSettingInt(u"KalkulTop"_qs, -1), calc->y());
    WriteSetting(u"KalkulLeft"_qs, u"-20000"_qs);
    WriteSetting(u"KalkulTop"_qs, u"not a number"_qs);
    open();
    const QRect screen = calc->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(calc->pos())) << calc->x() << "," << calc->y();
}

}  // namespace
}  // namespace caelivo

namespace caelivo {
namespace {

// The extra menu: its items in order with their captions, every item
// enabled but the lunar calendar's, which enables its own item.
TEST_F(CalculatorTest, ExtraMenuItems)
{
    const QList<QAction*> items = window->PopupMenuExtra->actions();
    const struct {
        const char* name;
        int phrase;
        bool enabled;
    } expected[] = {{"MenuItem10", 1134, false}, {"MenuItem15", 833, true}, {"MenuItem11", 1471, true},
                    {"MenuItem12", 1490, true}, {"MenuItem13", 1496, true}};
    ASSERT_EQ(items.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(items[i]->text(), PhraseText(expected[i].phrase)) << expected[i].name;
        if (i != 0) {
            EXPECT_EQ(items[i]->isEnabled(), expected[i].enabled) << expected[i].name;
        }
    }
    // Button7 pops the menu up under itself.
    QTest::mouseClick(window->Button7, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->PopupMenuExtra->isVisible(); }, kHangMs));
    EXPECT_GE(window->PopupMenuExtra->y(), window->Button7->mapToGlobal(QPoint(0, 0)).y());
    window->PopupMenuExtra->hide();
}

}  // namespace
}  // namespace caelivo
