// The chart summary and the directions window in the main window: their
// section buttons in every chart mode, the summary's cells read from
// hand-set counts, and the directions' user changes, each computing the
// transit chart once.
#include "analyses/Summary.h"
#include "analyses/windows/DirectionsWindow.h"
#include "analyses/windows/SummaryWindow.h"
#include "core/Phrases.h"
#include "drawing/ComputeDriver.h"
#include "forms/ChartTitle.h"
#include "forms/Commands.h"
#include "platform/ui/DateEdit.h"
#include "tests/app/MainWindowFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

namespace caelivo {
namespace {

constexpr const char* kSummaryButtons[] = {"CornerButton21", "CornerButton12", "CornerButton16"};

// Each test gets the running main window over seeded people. Seeding comes before start so that
// the window opens with them in place.
class SummaryDirectionsWindows : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        seedPeople();
        start();
        // A running timer would fire whenever a test lets the event loop run, as qWaitFor does,
        // and could come between two checks.
        window->TimerTadyTed->stop();
    }

    QPushButton* button(const char* name) const
    {
        return static_cast<QPushButton*>(window->control(QString::fromLatin1(name)));
    }
    // The chart mode `mode` as the user reaches it.
    void enterMode(int mode)
    {
        // Mode 0 is the state after start, with nobody loaded. Loading a person alone leads to
        // mode 2, and mode 1 is reached by way of the Label4 click that alone gives mode 3.
        if (mode == 0) return;
        loadPerson(103);
        if (mode == 1) {
            window->Label4Click();
            window->CornerButton14Click();
        } else if (mode == 3) {
            window->Label4Click();
        } else if (mode == 4) {
            window->Label5Click();
        }
        // A failed ASSERT leaves only this helper, not the calling test, which goes on.
        ASSERT_EQ(ChartMode, mode);
    }
    TFrmSumar* openSummary(const char* name = "CornerButton21")
    {
        button(name)->click();
        return FrmSumar.data();
    }
    static QString label(TFrmSumar* w, int n) { return w->Label[n]->text(); }
};

TEST_F(SummaryDirectionsWindows, SummaryOpensFromEachSectionInEveryMode)
{
    for (const char* name : kSummaryButtons) EXPECT_FALSE(IsUnbuilt(button(name))) << name;
    for (int mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        if (mode > 0) {
            // enterMode expects a freshly started window, so the window is restarted for each
            // later mode and its timer stopped again.
            closeWindowAndReset();
            start();
            window->TimerTadyTed->stop();
        }
        enterMode(mode);
        // Modes 3 and 4 set a second chart beside the natal one. The mode number is then also the
        // slot of that chart, which is why it is passed to ChartSimilarity below.
        const bool twoCharts = mode >= 3;
        for (const char* name : kSummaryButtons) {
            SCOPED_TRACE(name);
            // A QPointer turns null when its window is deleted. It has to be taken before the
            // click, which makes FrmSumar point to the new one.
            QPointer<TFrmSumar> previous = FrmSumar;
            TFrmSumar* w = openSummary(name);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_EQ(w->windowTitle(), PhraseText(655));
            // A second click replaces the open window.
            EXPECT_TRUE(QTest::qWaitFor([&] { return previous.isNull(); }, kHangMs));
            // Counted only after the wait, since the old window remains a child of the main window
            // until its deletion.
            EXPECT_EQ(window->findChildren<TFrmSumar*>().size(), 1);
            EXPECT_EQ(w->LabelJmeno->text(), ChartTitle());
            EXPECT_EQ(w->height(), twoCharts ? 470 : 640);
            EXPECT_EQ(w->Memo1->isVisible(), !twoCharts);
            if (twoCharts) {
                EXPECT_EQ(label(w, 57), PhraseText(505) + u": %1 %"_qs.arg(ChartSimilarity(mode).percent()));
                EXPECT_TRUE(label(w, 7).contains(u" - "_qs));
            } else {
                EXPECT_EQ(w->Memo1->toPlainText(), BalanceText[mode]);
                EXPECT_EQ(label(w, 57), PhraseText(165) + u":"_qs);
                EXPECT_FALSE(label(w, 7).contains(u" - "_qs));
            }
        }
        // Closing deletes the summary, so the pointer is watched for null; the directions window
        // is only hidden.
        QPointer<TFrmSumar> last = FrmSumar;
        last->Button1->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return last.isNull(); }, kHangMs));
    }
}

TEST_F(SummaryDirectionsWindows, SummaryCellsOfDistinctCounts)
{
    enterMode(4);
    // Every count differs, natal from transit too, so a swapped index or
    // slot shows in its cell.
    int next = 1;
    // Natal counts become 1 to 20 and transit counts 21 to 40 in the order of the loops, so each
    // cell can be traced: Label7 is the first sign mode, 1 and 21, and Label19 its sum with the
    // first house mode, 1 + 4 = 5 and 21 + 24 = 45.
    for (int slot : {2, 4}) {
        for (int i = 1; i <= 3; ++i) SignModeCounts[slot][i] = next++;
        for (int i = 1; i <= 3; ++i) HouseModeCounts[slot][i] = next++;
        for (int i = 1; i <= 4; ++i) SignElementCounts[slot][i] = next++;
        for (int i = 1; i <= 4; ++i) HouseElementCounts[slot][i] = next++;
        for (int i = 1; i <= 2; ++i) PolarityCounts[slot][i] = next++;
        for (int i = 1; i <= 2; ++i) EastWestCounts[slot][i] = next++;
        for (int i = 1; i <= 2; ++i) NorthSouthCounts[slot][i] = next++;
        HousesKnown[slot] = 1;
    }
    Persons[4].Jmeno = u"<b>Ann & Bob</b>"_qs;
    TFrmSumar* w = openSummary("CornerButton16");
    const struct {
        int label;
        const char* text;
    } cells[] = {
        {7, "1 - 21"},   {8, "2 - 22"},   {9, "3 - 23"},   {15, "4 - 24"},  {16, "5 - 25"},  {17, "6 - 26"},
        {19, "5 - 45"},  {20, "7 - 47"},  {21, "9 - 49"},  {29, "7 - 27"},  {30, "8 - 28"},  {31, "9 - 29"},
        {32, "10 - 30"}, {34, "11 - 31"}, {35, "12 - 32"}, {36, "13 - 33"}, {37, "14 - 34"}, {39, "18 - 58"},
        {40, "20 - 60"}, {41, "22 - 62"}, {42, "24 - 64"}, {47, "15 - 35"}, {48, "16 - 36"}, {51, "17 - 37"},
        {52, "18 - 38"}, {55, "19 - 39"}, {56, "20 - 40"},
    };
    for (const auto& c : cells) EXPECT_EQ(label(w, c.label), QString::fromUtf8(c.text)) << "Label" << c.label;
    const struct {
        int label, phrase;
    } captions[] = {{3, 133}, {11, 136}, {18, 139}, {24, 144}, {28, 132}, {33, 161}, {45, 140}, {49, 142}, {53, 1392}};
    for (const auto& c : captions) EXPECT_EQ(label(w, c.label), PhraseText(c.phrase)) << "Label" << c.label;
    EXPECT_TRUE(w->LabelJmeno->text().startsWith(u"<b>Ann & Bob</b>"_qs));
    EXPECT_EQ(w->LabelJmeno->textFormat(), Qt::PlainText);

    // The natal chart without its houses and the transit chart without its
    // horizon: "?" on the side that lacks them.
    HousesKnown[2] = 0;
    for (int e = 1; e <= ObjectList.high; ++e)
        if (ObjectList[e].Cislo == 13) ObjectActive[4][e] = 0;
    // The click replaces the earlier window, so w must be taken again; the old pointer would
    // dangle.
    w = openSummary();
    EXPECT_EQ(label(w, 15), u"? - 24"_qs);
    EXPECT_EQ(label(w, 34), u"? - 31"_qs);
    EXPECT_EQ(label(w, 19), u"5 - 45"_qs);
    EXPECT_EQ(label(w, 51), u"17 - ?"_qs);
}

class DirectionsWindow : public SummaryDirectionsWindows {
protected:
    void SetUp() override
    {
        SummaryDirectionsWindows::SetUp();
        // The main window is the parent and deletes it, so the base set-up must have made that
        // first; the QPointer tells a hidden window from a deleted one.
        directions = new TFrmDirekce(window);
    }
    // Types a date into the date box as the user does.
    void typeDate(const QString& text)
    {
        directions->DateEdit1->setText(text);
        emit directions->DateEdit1->editingFinished();
    }
    QPointer<TFrmDirekce> directions;
};

TEST_F(DirectionsWindow, EachUserChangeComputesTheTransitChartOnce)
{
    enterMode(4);
    EXPECT_FALSE(IsUnbuilt(button("CornerButton25")));
    const double natal = Persons[2].JD;
    long before = ChartComputationCount();
    button("CornerButton25")->click();
    ASSERT_TRUE(directions->isVisible());
    EXPECT_TRUE(directions->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(directions->windowTitle(), PhraseText(1246));
    EXPECT_EQ(ChartComputationCount() - before, 1);
    EXPECT_EQ(Persons[4].JD, natal);
    EXPECT_TRUE(directions->DirectionByAge);

    const auto change = [&](const std::function<void()>& user) {
        before = ChartComputationCount();
        user();
        return ChartComputationCount() - before;
    };
    EXPECT_EQ(change([&] { directions->SpinBox1->setValue(30); }), 1);
    EXPECT_EQ(Persons[4].JD, natal + 30);

    const QDate mid(2010, 6, 15);
    EXPECT_EQ(change([&] { typeDate(directions->DateEdit1->textOf(mid)); }), 1);
    EXPECT_FALSE(directions->DirectionByAge);
    // One year of life counts as one day: the days from birth to midnight of the date are divided
    // by the tropical year of 365.24219 days.
    EXPECT_NEAR(Persons[4].JD, natal + (JulianDayOf({2010, 6, 15}) - natal) / 365.24219, 1e-8);

    // Years beyond the range: the nearest end of it, then one computation.
    const struct {
        const char* typed;
        QDate taken;
    } years[] = {{"3005", QDate(3000, 12, 31)}, {"0", QDate(1, 1, 1)}, {"12000", QDate(3000, 12, 31)}};
    for (const auto& y : years) {
        SCOPED_TRACE(y.typed);
        // Day 7 and month 3 cannot be confused with 2005, so only the year is replaced. The whole
        // date moves to the end of the range: 7 March 3005 gives 31 December 3000, not 7 March
        // 3000. Year 0 stands between the two high years, so each entry changes the date.
        const QString text = directions->DateEdit1->textOf(QDate(2005, 3, 7)).replace(u"2005"_qs, QString::fromLatin1(y.typed));
        EXPECT_EQ(change([&] { typeDate(text); }), 1);
        EXPECT_EQ(directions->DateEdit1->date(), y.taken);
        const CalendarMoment d{y.taken.year(), y.taken.month(), y.taken.day()};
        EXPECT_NEAR(Persons[4].JD, natal + (JulianDayOf(d) - natal) / 365.24219, 1e-8);
    }
    // A text that is no date keeps the date and computes nothing.
    const double directed = Persons[4].JD;
    EXPECT_EQ(change([&] { typeDate(u"31.2.abc"_qs); }), 0);
    EXPECT_EQ(Persons[4].JD, directed);
    // Back to the age.
    EXPECT_EQ(change([&] { directions->SpinBox1->setValue(31); }), 1);
    // The age set was 31 rather than 30 because the spin box still held 30, and a QSpinBox signals
    // only a changed value.
    EXPECT_TRUE(directions->DirectionByAge);
    EXPECT_EQ(Persons[4].JD, natal + 31);

    // Closing hides; the values stay and the next showing directs by age.
    directions->Button1->click();
    EXPECT_FALSE(directions->isVisible());
    ASSERT_FALSE(directions.isNull());
    // A wiped Julian day makes sure the value checked below comes from the new showing and not
    // from the earlier one.
    Persons[4].JD = 0;
    EXPECT_EQ(change([&] { button("CornerButton25")->click(); }), 1);
    EXPECT_EQ(directions->SpinBox1->value(), 31);
    EXPECT_EQ(Persons[4].JD, natal + 31);
}

TEST_F(DirectionsWindow, NatalAndPartnerSectionsCloseIt)
{
    const std::function<void()> switches[] = {[this] { window->Label3Click(); }, [this] { window->Label4Click(); }};
    for (const auto& open : switches) {
        enterMode(4);
        button("CornerButton25")->click();
        ASSERT_TRUE(directions->isVisible());
        open();
        EXPECT_FALSE(directions->isVisible());
        EXPECT_NE(ChartMode, 4);
    }
}

TEST_F(DirectionsWindow, ADirectedDateBeyondTheCalendarIsReported)
{
    loadPerson(106);  // born on 31 December 3000
    // enterMode would load person 103, so the transit mode is entered directly.
    window->Label5Click();
    button("CornerButton25")->click();
    // Copied after the opening, which directs to age 0 and so stays inside the calendar.
    const Clovek shown = Persons[4];
    const long before = ChartComputationCount();
    // 31 December 3000 plus 5 days is 5 January 3001, past the last date.
    directions->SpinBox1->setValue(5);
    EXPECT_EQ(ChartComputationCount(), before);
    EXPECT_EQ(Persons[4].JD, shown.JD);
    EXPECT_EQ(Persons[4].Datum, shown.Datum);
    // last() must not be called on an empty list, so this check has to stop the test.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith(PhraseText(1188)));
}

TEST_F(DirectionsWindow, ALanguageSwitchRenamesTheOpenWindowsAndKeepsTheirValues)
{
    enterMode(4);
    button("CornerButton25")->click();
    directions->SpinBox1->setValue(12);
    TFrmSumar* w = openSummary();
    const QString values = label(w, 7);
    const int percent = ChartSimilarity(4).percent();
    // Read after both windows are open, since opening the directions and setting the age each
    // compute.
    const long computed = ChartComputationCount();
    UiLanguage = 2;
    window->ApplyLanguage();
    // The expected texts are literals, not PhraseText, so a phrase lookup that kept the old
    // language would be noticed.
    EXPECT_EQ(w->windowTitle(), u"Summary"_qs);
    EXPECT_EQ(label(w, 3), u"Cardinal"_qs);
    EXPECT_EQ(label(w, 1), u"Quality:"_qs);
    EXPECT_EQ(label(w, 57), u"Similarity: %1 %"_qs.arg(percent));
    EXPECT_EQ(label(w, 7), values);
    EXPECT_EQ(directions->windowTitle(), u"Secondary progressions"_qs);
    EXPECT_EQ(directions->Label1->text(), u"Age:"_qs);
    EXPECT_EQ(directions->SpinBox1->value(), 12);
    // Renaming computes nothing.
    EXPECT_EQ(ChartComputationCount(), computed);
}

}  // namespace
}  // namespace caelivo
