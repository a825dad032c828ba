// The period searches in the main window: the three commands that open
// them, the dialogs' runs (a second OK, a close during the search, a refused
// period), and the clicks of the result window, which open the chart of a
// moment in the natal or the transit slot.
#include "analyses/windows/AspectsOverPeriodWindow.h"
#include "analyses/windows/ConstellationWindow.h"
#include "analyses/windows/EphemerisWindow.h"
#include "analyses/windows/PeriodFrame.h"
#include "analyses/windows/ResultWindow.h"
#include "app/AnimationWindow.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/Commands.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/windows/ReportWindow.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/Grid.h"
#include "tests/app/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

namespace caelivo {
namespace {

// Drives the modal search dialogs from inside and checks what a run leaves behind. A command such
// as CornerButton26Click does not return while its dialog is open, so a test first stores a
// function in step; the fixture's repeating timer calls it during the dialog's loop, where it
// presses OK, looks at the state and rejects. Afterwards the test reads the message list, the
// result windows parented to the main window and the global slots such as ChartMode, Persons and
// ObjectActive. The click tests need no dialog: they fill a ResultTable by hand, show it and click
// its cells. Slot 2 holds the natal chart and slot 4 the transit chart throughout.
constexpr int kPrague = 84;

// The step lambdas capture locals of the test body by reference, so they may run only while that
// body is active. A test that opens a dialog has to set step before the command, or nothing is
// there to close the dialog again.
class SearchWindows : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        seedPeople();
        start();
        // The window's own timer is stopped so that none of its ticks falls between the steps of a
        // test.
        window->TimerTadyTed->stop();
        // Drives a modal dialog from inside its own loop.
        driver.setInterval(2);
        QObject::connect(&driver, &QTimer::timeout, [this] {
            // Tests without a dialog leave step empty, and calling an empty std::function throws,
            // hence the check.
            if (step) step();
        });
        driver.start();
    }
    void TearDown() override
    {
        // Stopped before the base class tears the window down: step still refers to locals of the
        // finished test body, and a tick in an event loop run there would use them.
        driver.stop();
        MainWindowFixture::TearDown();
    }

    QPushButton* button(const char* name) const
    {
        return static_cast<QPushButton*>(window->control(QString::fromLatin1(name)));
    }
    // Finds windows by parentage and not by visibility. A window that is merely hidden is still
    // counted, so an empty list means that the object itself is gone.
    QList<TFrmTabulka*> resultWindows() const { return window->findChildren<TFrmTabulka*>(); }
    // Stores the period in the settings from which the dialogs take it, so it must be called
    // before the dialog opens. Nothing is checked here: period(5, 2024, 4, 2024) stores a period
    // that ends before it begins, which one test needs.
    void period(int fromMonth, int fromYear, int toMonth, int toYear)
    {
        WriteSetting(u"ObdobiMesicOd"_qs, QString::number(fromMonth));
        WriteSetting(u"ObdobiRokOd"_qs, QString::number(fromYear));
        WriteSetting(u"ObdobiMesicDo"_qs, QString::number(toMonth));
        WriteSetting(u"ObdobiRokDo"_qs, QString::number(toYear));
    }
    // A result window of `source` for the natal person now loaded.
    TFrmTabulka* resultWindow(std::uint8_t source, const ResultTable& table)
    {
        // The window keeps the person it was opened for in IDOsoby. A test about another person
        // therefore opens the window first and loads the next person afterwards.
        TFrmTabulka* w = OpenResultWindow(window, source);
        w->ShowTable(table);
        return w;
    }
    // Builds a table with one result. Row 0 is the header, so the result is row 1, and its moment
    // stands as Julian day text in a column of its own behind the visible ones.
    static ResultTable momentTable(std::uint8_t source, double jd)
    {
        ResultTable t;
        t.source = source;
        // An exact aspect has one moment, kept in column 2. The entry tables have two, the entry's
        // in column 2 and the exit's in column 3; here the exit shows phrase 293 instead of a
        // date, so column 3 stays empty.
        if (source == kSourceExactAspect) {
            t.setColumns({177, 112, 0}, 140);
            t.addRow();
            t.at(0, 1).text = u"31.03.2024"_qs;
            t.at(2, 1).text = JulianDayText(jd);
        } else {
            t.setColumns({295, 164, 0, 0}, 140);
            t.addRow();
            t.at(2, 1).text = JulianDayText(jd);
            t.at(1, 1).text = PhraseText(293);
        }
        return t;
    }

    std::function<void()> step;
    QTimer driver;
};

TEST_F(SearchWindows, TheThreeCommandsAreBuilt)
{
    for (const char* name : {"CornerButton26", "CornerButton27", "CornerButton28"})
        EXPECT_FALSE(IsUnbuilt(window->control(QString::fromLatin1(name)))) << name;
}

TEST_F(SearchWindows, AspectsOverAPeriodNeedAnAspectOfTheTransitChart)
{
    loadPerson(103);
    window->Label5Click();
    ASSERT_EQ(ChartMode, 4);
    // The first index is the slot, so this hides the aspects of the transit chart alone.
    for (int k = 1; k <= 20; ++k) AspectVisible[4][k] = 0;
    // step is still empty here. If the command opened the dialog in spite of the missing aspects,
    // nothing would close it and the test would hang instead of failing.
    window->CornerButton26Click();
    EXPECT_EQ(messages, QStringList{PhraseText(67)});
    EXPECT_TRUE(window->PanelAspekty->isVisible()) << "the aspects pop-up opens instead";
    // The dialog may not have been created yet, so a null pointer counts as not shown.
    EXPECT_TRUE(!FrmAspektyObdobi || !FrmAspektyObdobi->isVisible());

    // One visible aspect is enough for the command to go on to the dialog.
    AspectVisible[4][3] = 1;
    bool shown = false;
    step = [&] {
        if (FrmAspektyObdobi && FrmAspektyObdobi->isVisible()) {
            shown = true;
            FrmAspektyObdobi->reject();
        }
    };
    window->CornerButton26Click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window->PanelAspekty->isVisible());
}

TEST_F(SearchWindows, ConstellationSearchStoresAnUnsavedChartAsTheTemporaryPerson)
{
    ASSERT_EQ(ChartMode, 0);
    // An ID of -1 marks a chart that was never stored; after the command it must be positive and
    // equal to TemporaryPersonId.
    ASSERT_EQ(Persons[2].ID, -1);
    bool shown = false;
    step = [&] {
        if (FrmKonstelace && FrmKonstelace->isVisible()) {
            shown = true;
            FrmKonstelace->reject();
        }
    };
    window->CornerButton27Click();
    EXPECT_TRUE(shown);
    EXPECT_GT(Persons[2].ID, 0);
    EXPECT_EQ(TemporaryPersonId, Persons[2].ID);
    EXPECT_EQ(ChartMode, 2);

    // In the transit mode the command shows nothing.
    shown = false;
    // step stays set, so a dialog that opened by mistake would set shown again and be rejected at
    // once.
    window->Label5Click();
    ASSERT_EQ(ChartMode, 4);
    window->CornerButton27Click();
    EXPECT_FALSE(shown);
}

TEST_F(SearchWindows, EphemeridesCloseTheAnimationFirst)
{
    loadPerson(103);
    // The constructor is what sets the global pointer, which the lines below use without assigning
    // it.
    if (!FrmAnimace) new TFrmAnimace(window);
    window->CornerButton24Click();
    ASSERT_TRUE(FrmAnimace->isVisible());
    // Starts as true, so that a step which never gets to run cannot pass for a closed animation.
    bool animationOpen = true, shown = false;
    step = [&] {
        if (FrmEfemeridy && FrmEfemeridy->isVisible()) {
            shown = true;
            // Read before the reject, while the ephemeris dialog is on the screen: this proves
            // that the animation was closed before the dialog came up, not after it.
            animationOpen = FrmAnimace->isVisible();
            FrmEfemeridy->reject();
        }
    };
    window->CornerButton28Click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(animationOpen);
}

TEST_F(SearchWindows, ASecondOkDuringASearchStartsNothing)
{
    loadPerson(103);
    // Ten years give 3653 daily rows, enough work for the 2 ms timer to fire while the search is
    // still running.
    period(1, 2020, 12, 2029);
    int oks = 0, searchingSeen = 0;
    step = [&] {
        if (!FrmEfemeridy || !FrmEfemeridy->isVisible()) return;
        TFrameObdobi* frame = FrmEfemeridy->FrameObdobi1;
        // The branch for a running search comes first. It tries both ways to a second OK, the
        // button and the Return key, on each tick that finds the search active.
        if (frame->Searching()) {
            ++searchingSeen;
            EXPECT_FALSE(frame->Button1->isEnabled());
            QTest::mouseClick(frame->Button1, Qt::LeftButton);
            // The step never rejects this dialog. It has to close by itself when the search is
            // done, otherwise the command below would not return.
            QTest::keyClick(FrmEfemeridy, Qt::Key_Return);
        } else if (oks++ == 0) {
            // Queued, so that this timer runs again during the search.
            QTimer::singleShot(0, frame->Button1, &QPushButton::click);
        }
    };
    window->CornerButton28Click();
    EXPECT_GT(searchingSeen, 0);
    // A second search would have opened a second window, so the count of one is the real proof;
    // the disabled button alone would not show that the Return key was ignored.
    ASSERT_EQ(resultWindows().size(), 1);
    TFrmTabulka* result = resultWindows().front();
    EXPECT_TRUE(result->isVisible()) << "the result window outlives the dialog";
    // One row for each day and one for the header: 3653 + 1 = 3654.
    EXPECT_EQ(result->Grid1->rowCount(), DayCount({1, 2020, 12, 2029}) + 1);
    EXPECT_EQ(result->IDOdkud, kSourceEphemeris);
    EXPECT_FALSE(result->ButtVyklady->isVisible());
    result->close();
}

TEST_F(SearchWindows, ClosingTheDialogStopsTheSearchAndDiscardsItsWindow)
{
    loadPerson(103);
    window->Label5Click();
    // A hundred and one years, so that the search cannot be over before the step sees it running
    // and closes the dialog.
    period(1, 1950, 12, 2050);
    // Copied beforehand, because the search changes ObjectActive[2] in place and has to put it
    // back even when it is broken off.
    std::vector<int> natalChoice;
    for (int e = 1; e <= 30; ++e) natalChoice.push_back(ObjectActive[2][e]);
    bool narrowed = false, started = false;
    step = [&] {
        if (!FrmAspektyObdobi || !FrmAspektyObdobi->isVisible()) return;
        TFrameObdobi* frame = FrmAspektyObdobi->FrameObdobi1;
        if (frame->Searching()) {
            // Only the first natal object was checked, so during the run entry 1 must be on and
            // entry 3 off.
            narrowed = ObjectActive[2][1] == 1 && ObjectActive[2][3] == 0;
            // The window already exists while the search runs; that is why a close during the
            // search has something to discard.
            EXPECT_EQ(resultWindows().size(), 1);
            FrmAspektyObdobi->reject();
        } else if (!started) {
            // Set before the click is queued, so that a tick before the search begins does not
            // queue another one.
            started = true;
            FrmAspektyObdobi->CheckTranzit->setChecked(0, true);
            FrmAspektyObdobi->CheckNat->setChecked(0, true);
            QTimer::singleShot(0, frame->Button1, &QPushButton::click);
        }
    };
    window->CornerButton26Click();
    EXPECT_TRUE(narrowed) << "the natal choice is narrowed while the search runs";
    EXPECT_TRUE(resultWindows().isEmpty());
    for (int e = 1; e <= 30; ++e) EXPECT_EQ(ObjectActive[2][e], natalChoice[std::size_t(e - 1)]) << e;
}

TEST_F(SearchWindows, ARefusedPeriodMarksTheListAndKeepsTheSettings)
{
    loadPerson(103);
    window->Label5Click();
    period(5, 2024, 4, 2024);
    bool checked = false;
    step = [&] {
        // The flag goes up before the clicks, so the sequence runs once even if the timer fires
        // again while the dialog is still there.
        if (!FrmAspektyObdobi || !FrmAspektyObdobi->isVisible() || checked) return;
        checked = true;
        FrmAspektyObdobi->FrameObdobi1->Button1->click();  // nothing checked
        EXPECT_TRUE(FrmAspektyObdobi->ShadowTranzit->isEnabled());
        EXPECT_EQ(FrmAspektyObdobi->ShadowTranzit->color(), QColor(Qt::red));
        FrmAspektyObdobi->Button1Click();  // all transit objects: the mark goes
        EXPECT_FALSE(FrmAspektyObdobi->ShadowTranzit->isEnabled());
        // Fills the other list. With both lists filled the next OK gets past their check and comes
        // to the period.
        FrmAspektyObdobi->Button3Click();
        FrmAspektyObdobi->FrameObdobi1->Button1->click();  // May to April
        EXPECT_TRUE(resultWindows().isEmpty());
        FrmAspektyObdobi->reject();
    };
    window->CornerButton26Click();
    EXPECT_TRUE(checked);
    // The order tells which check spoke: phrase 1225 for the empty list first, then phrase 39 for
    // the period.
    EXPECT_EQ(messages, (QStringList{PhraseText(1225), PhraseText(39)}));
    // The refused months are still 5 and 4, so the refusal neither swapped nor reset them.
    EXPECT_EQ(ReadSetting(u"ObdobiMesicOd"_qs, {}), u"5"_qs);
    EXPECT_EQ(ReadSetting(u"ObdobiMesicDo"_qs, {}), u"4"_qs);
}

TEST_F(SearchWindows, NothingFoundClosesTheResultWindowAndTellsSo)
{
    loadPerson(103);  // the Sun near 281 degrees
    window->Label5Click();
    // Leaves the conjunction as the single visible aspect. With the Sun near 281 degrees and Pluto
    // near 300 they are about 19 degrees apart, too far for a hit in that month.
    for (int k = 1; k <= 20; ++k) AspectVisible[4][k] = k == 1;
    period(2, 2024, 2, 2024);  // Pluto near 300 degrees
    // Turns an object number into its position in a dialog's list, as setChecked wants it. The
    // lists hold indexes into ObjectList, so the number is looked up through that table; -1 means
    // that the object is not offered.
    const auto indexOf = [](const std::vector<int>& entries, int object) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (ObjectList[entries[i]].Cislo == object) return int(i);
        return -1;
    };
    bool ran = false, stillOpen = false;
    step = [&] {
        if (!FrmAspektyObdobi || !FrmAspektyObdobi->isVisible() || FrmAspektyObdobi->FrameObdobi1->Searching()) return;
        // Second phase. The queued click may not have run yet, in which case no message has come
        // and the step waits for a later tick; once the message is there, the dialog is seen still
        // open and then rejected.
        if (ran) {
            if (messages.isEmpty()) return;
            stillOpen = true;
            FrmAspektyObdobi->reject();
            return;
        }
        ran = true;
        FrmAspektyObdobi->CheckTranzit->setChecked(indexOf(FrmAspektyObdobi->TransitEntries, 10), true);
        FrmAspektyObdobi->CheckNat->setChecked(indexOf(FrmAspektyObdobi->NatalEntries, 1), true);
        QTimer::singleShot(0, FrmAspektyObdobi->FrameObdobi1->Button1, &QPushButton::click);
    };
    window->CornerButton26Click();
    EXPECT_TRUE(ran);
    EXPECT_EQ(messages, QStringList{PhraseText(1228)});
    EXPECT_TRUE(stillOpen) << "the dialog stays open for another choice";
    EXPECT_TRUE(resultWindows().isEmpty());
}

TEST_F(SearchWindows, ConstellationDialogFollowsTheNatalSlot)
{
    loadPerson(103);  // a man
    // The two slots get different sexes, so the state of the check box tells which of them the
    // dialog reads.
    Persons[0].Sex = 0;
    // The here-and-now slot shows fewer objects than the natal chart.
    for (int e = 4; e <= 30; ++e) ObjectActive[0][e] = 0;
    int natalObjects = 0;
    // Entries whose object number is not positive are left out of the expected count, even if they
    // are marked active.
    for (int e = 1; e <= 30; ++e) natalObjects += ObjectActive[2][e] && ObjectList[e].Cislo > 0;
    // The current mode points at slot 0, while the dialog must still take its natal data from slot
    // 2.
    ChartMode = 0;
    std::vector<bool> fertileEnabled;
    int offered = 0;
    step = [&] {
        if (!FrmKonstelace || !FrmKonstelace->isVisible()) return;
        fertileEnabled.push_back(FrmKonstelace->CheckPlodne->isEnabled());
        offered = FrmKonstelace->ComboNatObjekt->count();
        FrmKonstelace->reject();
    };
    if (!FrmKonstelace) new TFrmKonstelace(window);
    // Called directly and not through the command, so the dialog opens while the mode is still 0.
    FrmKonstelace->exec();
    // The same dialog object is shown a second time, so the check box must be set anew on each
    // opening and not just in the constructor.
    Persons[2].Sex = 0;
    FrmKonstelace->exec();
    EXPECT_EQ(fertileEnabled, (std::vector<bool>{false, true})) << "the natal person's sex, not the here and now's";
    EXPECT_EQ(offered, natalObjects);
}

TEST_F(SearchWindows, NoObjectToSearchIsToldAndNothingRuns)
{
    loadPerson(103);
    for (int e = 1; e <= 30; ++e) ObjectActive[2][e] = 0;
    bool pressed = false;
    step = [&] {
        if (!FrmEfemeridy || !FrmEfemeridy->isVisible() || pressed) return;
        pressed = true;
        EXPECT_EQ(FrmEfemeridy->Objects.size(), 0u);
        // With no object to search, the click must end in the message and leave the dialog open
        // for the reject that follows.
        FrmEfemeridy->FrameObdobi1->Button1->click();
        FrmEfemeridy->reject();
    };
    window->CornerButton28Click();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(messages, QStringList{PhraseText(2242)});
    EXPECT_TRUE(resultWindows().isEmpty());
}

TEST_F(SearchWindows, ConstellationClicksOpenTheTransitChartAtTheMoment)
{
    // 2024-03-31 01:30 UT: 03:30 summer time in Prague.
    const double jd = JulianDayOf({2024, 3, 31, 1, 30});
    // Column 1 is clicked only for the exact aspect, where both visible columns belong to one
    // moment. In the entry tables it stands for the exit, which has no moment here.
    const struct Case {
        std::uint8_t source;
        bool settingsOpen;
        int column;
    } cases[] = {
        {kSourceExactAspect, false, 0},
        {kSourceExactAspect, true, 1},
        {kSourceSignEntry, false, 0},
        {kSourceHouseEntry, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.source) * 10 + c.settingsOpen);
        // The previous case ended in the transit mode, and each case has to start from the natal
        // one.
        if (ChartMode == 4) window->Label3Click();
        loadPerson(103);
        // Set after loadPerson, which fills the slot and would replace the value.
        Persons[2].stat = kPrague;
        ASSERT_EQ(ChartMode, 2);
        if (c.settingsOpen) window->Label6Click();
        TFrmTabulka* result = resultWindow(c.source, momentTable(c.source, jd));
        messages.clear();
        result->Grid1CellClick(c.column, 1);
        EXPECT_TRUE(messages.isEmpty()) << "the table's own person: no question";
        EXPECT_EQ(ChartMode, 4);
        const Clovek& t = Persons[4];
        // 1e-9 of a day is under a tenth of a millisecond, so a moment rounded to the minute or
        // second on its way through the mode switch would be noticed.
        EXPECT_NEAR(t.JD, jd, 1e-9) << "the switch to the transit mode kept the moment";
        // The clocks changed at 01:00 universal time that day, so 01:30 already counts as summer
        // time: +2 hours, 03:30.
        EXPECT_EQ(t.Zona, 2);
        EXPECT_EQ(DecodeDateTime(CombineDateTime(t.Datum, t.Cas)), (CalendarMoment{2024, 3, 31, 3, 30}));
        EXPECT_EQ(t.stat, kPrague);
        EXPECT_EQ(t.MistoID, Persons[2].MistoID);
        EXPECT_EQ(t.Jmeno, PhraseText(534) + u": "_qs + Persons[2].Jmeno);
        result->close();
    }
}

TEST_F(SearchWindows, AnotherPersonIsReloadedAfterAsking)
{
    const double jd = JulianDayOf({2010, 6, 1, 12, 0});
    // Yes reloads the table's person and opens the transit chart; No leaves person 101 and mode 2
    // alone; Yes for a person who no longer exists brings a second message and also changes
    // nothing.
    const struct Case {
        int answer;
        bool deleted;
        QStringList messages;
        std::int64_t natal;
        int mode;
    } cases[] = {
        {kAnswerYes, false, {PhraseText(1398)}, 103, 4},
        {kAnswerNo, false, {PhraseText(1398)}, 101, 2},
        {kAnswerYes, true, {PhraseText(1398), PhraseText(1397)}, 101, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer * 10 + c.deleted);
        loadPerson(103);
        // Opened while 103 is loaded; loading 101 afterwards is what makes the click ask.
        TFrmTabulka* result = resultWindow(kSourceSignEntry, momentTable(kSourceSignEntry, jd));
        loadPerson(101);
        const double transitBefore = Persons[4].JD;
        // An ID that no stored person has stands for a deleted one.
        if (c.deleted) result->IDOsoby = 99999;
        answer = c.answer;
        messages.clear();
        result->Grid1CellClick(0, 1);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(Persons[2].ID, c.natal);
        EXPECT_EQ(ChartMode, c.mode);
        if (c.mode == 4)
            EXPECT_NEAR(Persons[4].JD, jd, 1e-9);
        else
            EXPECT_EQ(Persons[4].JD, transitBefore);
        result->close();
        if (ChartMode == 4) window->Label3Click();
    }
}

TEST_F(SearchWindows, AspectRowsOpenNoonOfTheirDay)
{
    loadPerson(103);
    ResultTable t;
    t.source = kSourceAspectsOverPeriod;
    // Columns 3 and 4 hold the Julian days of the first and the last day. Column 3 is left empty
    // here, as the aspect was in force before the period began.
    t.setColumns({310, 295, 164, 0, 0}, 140);
    t.addRow();
    t.at(0, 1).text = u"Slunce trigon Slunce"_qs;
    t.at(1, 1).text = PhraseText(291);
    t.at(2, 1).text = u"02.06.2010"_qs;
    // 12:00 local time at +1 of the first day, the 2nd of June 2010.
    t.at(4, 1).text = JulianDayText(JulianDayOf({2010, 6, 2, 11, 0}));
    // The key gives the transit object, the aspect and the natal object of row 1; index 0 belongs
    // to the header.
    t.aspectKeys[1] = {1, 4, 1};
    t.widths = {200, 140, 140, 0, 0};
    TFrmTabulka* result = resultWindow(kSourceAspectsOverPeriod, t);
    // The second grid is never shown. It carries the keys as text, one row for each row of the
    // table with the header, so that row numbers agree in both grids.
    EXPECT_FALSE(result->Grid2->isVisible());
    EXPECT_EQ(result->Grid2->rowCount(), 2);
    EXPECT_EQ((QStringList{result->Grid2->cell(0, 1), result->Grid2->cell(1, 1), result->Grid2->cell(2, 1)}),
              (QStringList{u"1"_qs, u"4"_qs, u"1"_qs}));
    EXPECT_EQ(result->Grid1->columnWidth(3), 0);
    EXPECT_EQ(result->Grid1->columnWidth(0), 200);
    EXPECT_TRUE(result->ButtVyklady->isVisible());
    EXPECT_FALSE(IsUnbuilt(result->ButtVyklady));

    result->Grid1CellClick(1, 1);  // in force before the period: no moment
    EXPECT_EQ(ChartMode, 2);
    EXPECT_TRUE(messages.isEmpty());

    // In mode 2 the table asks before it goes to the transit mode.
    answer = kAnswerYes;
    // This click goes through the mouse and not through Grid1CellClick, which also tests the
    // grid's own hit test. It is sent to the viewport, whose coordinates the cell rectangle uses.
    const QRect cell = result->Grid1->cellRect(2, 1);
    QTest::mouseClick(result->Grid1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(messages, QStringList{PhraseText(1396)});
    EXPECT_EQ(ChartMode, 4);
    const Clovek& transit = Persons[4];
    EXPECT_EQ(DecodeDateTime(CombineDateTime(transit.Datum, transit.Cas)), (CalendarMoment{2010, 6, 2, 12, 0}));
    EXPECT_EQ(transit.Jmeno, PhraseText(534) + u": "_qs + Persons[2].Jmeno);
    result->close();
}

// The texts button writes the rules of the found aspects into the report
// window: the title, the table's title, each rule's title with its stretch
// and its text; a row without a rule adds nothing.
TEST_F(SearchWindows, TextsOfTheFoundAspectsGoToTheReportWindow)
{
    loadPerson(103);
    window->tables().FDConnectionTexty.exec(
        u"insert into RodarED values (3, 1, 0, 0, 4, 1, 0, 0, 'Slunce trigon Slunce', 'Řádek jedna\nřádek <dva> & tři')"_qs);
    // The table was opened before the row was inserted, so without the refresh the new rule would
    // not be found.
    InterpretationTables->TableAstro.refresh();
    ResultTable t;
    t.source = kSourceAspectsOverPeriod;
    // The angle brackets here, and the ampersand in the rule's text, would vanish or change if
    // they reached the rich text editor as markup. They must come out as plain characters.
    t.title = u"Aspekty <tranzitů>"_qs;
    t.setColumns({310, 295, 164, 0, 0}, 140);
    // The inserted rule fits the first key only; the second has another transit object and so
    // stays without a text.
    for (const std::array<int, 3> key : {std::array<int, 3>{1, 4, 1}, std::array<int, 3>{2, 4, 1}}) {
        const int k = t.addRow();
        t.at(0, k).text = u"aspekt"_qs;
        t.at(1, k).text = u"01.06.2010"_qs;
        t.at(2, k).text = u"03.06.2010"_qs;
        t.aspectKeys[std::size_t(k)] = key;
    }
    new TFrmTextyVykladu(window);
    TFrmTabulka* result = resultWindow(kSourceAspectsOverPeriod, t);
    result->ButtVykladyClick();
    EXPECT_TRUE(FrmTextyVykladu->isVisible());
    const QString text = FrmTextyVykladu->RTF1->toPlainText();
    EXPECT_EQ(text.split(u'\n').mid(0, 7),
              (QStringList{PhraseText(577), u""_qs, u"Aspekty <tranzitů>"_qs, u""_qs,
                           u"Slunce trigon Slunce (01.06.2010 - 03.06.2010)"_qs, u"Řádek jedna"_qs, u"řádek <dva> & tři"_qs}));
    EXPECT_EQ(text.count(u"Slunce trigon Slunce ("_qs), 1) << "the second row has no rule";
    FrmTextyVykladu->close();
    result->close();
}

TEST_F(SearchWindows, EphemerisClicksOpenAMomentChartAtTheHerePlace)
{
    const double day = JulianDayOf({2024, 3, 31, 11, 0});
    const double event = JulianDayOf({2024, 3, 31, 1, 30});
    ResultTable t;
    t.source = kSourceEphemeris;
    t.fixedColumns = 1;
    t.setColumns({177, 194, 132}, 90);
    t.addRow();
    t.at(0, 1).text = u"31.03.2024"_qs;
    // Unlike the other tables, an ephemeris keeps its moments in the comments of cells. The first
    // column's comment is the sample of the day, and an event cell has its own.
    t.at(0, 1).comment = JulianDayText(day);
    t.at(2, 1).text = u"Beran 03:30"_qs;
    t.at(2, 1).comment = JulianDayText(event);
    Persons[0].stat = kPrague;
    TFrmTabulka* result = resultWindow(kSourceEphemeris, t);
    EXPECT_FALSE(result->ButtSada->isVisible());
    EXPECT_EQ(result->Grid1->comment(2, 1), JulianDayText(event));
    EXPECT_EQ(result->Grid1->commentColor(2, 1), QColor::fromRgba(0xFF87CEEB));
    EXPECT_EQ(result->Grid1->cellLayout(1, 0).alignment & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
    EXPECT_EQ(result->Grid1->cellLayout(1, 1).alignment & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignRight));

    // The arguments are column and row, so this is row 0, which has no moment; the ID -3 of a
    // moment chart must not appear.
    result->Grid1CellClick(1, 0);  // the header row
    EXPECT_NE(Persons[2].ID, -3);

    // Column 1 has no comment of its own and falls back to the day's sample, 11:00 universal time
    // or 13:00 in Prague. Column 2 uses its own event, 01:30 or 03:30.
    for (const auto& [column, expected, local] :
         {std::tuple{1, day, CalendarMoment{2024, 3, 31, 13, 0}}, std::tuple{2, event, CalendarMoment{2024, 3, 31, 3, 30}}}) {
        result->Grid1CellClick(column, 1);
        const Clovek& s = Persons[2];
        EXPECT_EQ(s.ID, -3);
        EXPECT_EQ(s.Jmeno, PhraseText(204));
        EXPECT_EQ(s.Sex, 2);
        EXPECT_NEAR(s.JD, expected, 1e-9);
        EXPECT_EQ(DecodeDateTime(CombineDateTime(s.Datum, s.Cas)), local);
        EXPECT_EQ(s.stat, kPrague);
        // The place comes from slot 0, not from the natal person who was loaded before the click.
        EXPECT_EQ(s.MistoID, Persons[0].MistoID);
        EXPECT_EQ(ChartMode, 2);
        EXPECT_EQ(window->OpenAccordionSection, 1);
        EXPECT_FALSE(window->CheckTadyTed->isChecked());
        EXPECT_TRUE(HousesKnown[2]);
    }
    result->close();
}

}  // namespace
}  // namespace caelivo
