// The main window's chart commands (combined, composite, swap, here and
// now, animation, close), the name edit icon and the keyboard menu, on the
// real widgets.
#include "app/AnimationWindow.h"
#include "app/FramePravy.h"
#include "core/Composite.h"
#include "core/Phrases.h"
#include "forms/Commands.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace caelivo {
namespace {

// Drives the real main window with mouse clicks and key presses, then checks what they left in the
// shared globals, above all the Persons slots, ChartMode and HousesKnown, and in the widgets.
// Slots and chart modes share one numbering: 0 here and now, 1 composite, 2 natal, 3 partner, 4
// transit. A person is loaded into the slot of the section that is open, so tests open a section
// before they load into it. SetUp seeds people, starts the window and stops its clock. The tests
// compare slots with copies taken before the command, because combine and swap overwrite slots in
// place.
class CommandsTest : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        seedPeople();
        start();
        // With the clock stopped, no tick recomputes the here-and-now chart in the middle of a
        // test. It also gives the later checks of isActive() a meaning: a running timer must have
        // been started after this point.
        window->TimerTadyTed->stop();
    }

    // The lookup is by object name and the cast is unchecked, so the name must belong to a
    // QPushButton.
    QPushButton* button(const char* name) const
    {
        return static_cast<QPushButton*>(window->control(QString::fromLatin1(name)));
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // The window must be active before the key is sent, or its shortcuts may not fire. A failed
    // wait ends this helper alone and not the calling test, so callers check the resulting mode or
    // state themselves.
    void press(QKeyCombination key)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kHangMs));
        QTest::keyClick(window, key.key(), key.keyboardModifiers());
    }
    // Natal person 103 (Millennium) and partner 101 (Anna Novak), the
    // partner section open.
    void natalAndPartner()
    {
        // The order matters: 103 goes to slot 2 while the natal section is open, and the click on
        // Label4 then makes slot 3 the target for 101.
        loadPerson(103);
        click(window->Label4);
        ASSERT_EQ(ChartMode, 3);
        loadPerson(101);
        ASSERT_EQ(Persons[3].ID, 101);
    }
    // Position of an object number in the 1-based list of 30 entries, or 0 when it is not listed.
    // Callers must rule out 0 before using it as an index.
    static int entryOf(int object)
    {
        for (int e = 1; e <= 30; ++e)
            if (ObjectList[e].Cislo == object) return e;
        return 0;
    }
};

// Universal calendar moment of a slot whose zone is 0.
CalendarMoment universalMoment(const Clovek& slot)
{
    return DecodeDateTime(CombineDateTime(slot.Datum, slot.Cas));
}

// Positive when a is the later moment. Near day 2.4 million a double resolves about 40
// microseconds, far finer than the one second the caller allows.
double secondsBetween(const CalendarMoment& a, const CalendarMoment& b)
{
    return (JulianDayOf(a) - JulianDayOf(b)) * 86400;
}

TEST_F(CommandsTest, BuiltCommandsAreEnabled)
{
    for (const char* name : {"CornerButton13", "CornerButton14", "CornerButton15", "CornerButton6", "CornerButton24", "ButtClose",
                             "CornerButton26", "CornerButton27", "CornerButton28", "CornerButton19", "CornerButton21",
                             "CornerButton23", "CornerButton25"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsUnbuilt(window->control(QString::fromLatin1(name))));
    }
    // Being built and being enabled are separate states, so the animation button is also checked
    // with a natal person loaded.
    loadPerson(103);
    EXPECT_TRUE(window->CornerButton24->isEnabled());
}

TEST_F(CommandsTest, CombinedChartIsTheMidpointMomentAndPlace)
{
    // Reference moments: Astronomical Algorithms (Meeus), chapter 7 - JD
    // 2436116.31 is 1957 October 4.81 UT; JD 2396822.375 is 1850-03-05 21:00.
    const struct {
        // The partner moment is one day after the natal one, so the midpoint lies half a day from
        // each. In the first row it is 2436116.31; Julian days begin at noon, so .31 is .81 of a
        // calendar day, or 69984 seconds, which gives 19:26:24.
        double natalJd, partnerJd;
        CalendarMoment expected;
        double natalLat, natalLon, partnerLat, partnerLon;
    } cases[] = {
        {2436115.81, 2436116.81, {1957, 10, 4, 19, 26, 24, 0}, 50, 14, -70, 0},
        {2396821.875, 2396822.875, {1850, 3, 5, 21, 0, 0, 0}, 10, 170, 20, -170},  // plain mean across 180
    };
    natalAndPartner();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.natalJd);
        // The first pass arrives in the partner section. The second arrives in mode 2, where the
        // previous combine left it, and has to go back.
        if (ChartMode != 3) click(window->Label4);
        // The previous pass left -2 here. With 103 restored, CombinedNatalId can be checked
        // against a real person again.
        Persons[2].ID = 103;
        Persons[2].Jmeno = u"Natal One"_qs;
        Persons[2].JD = c.natalJd;
        Persons[2].MistoSirka = c.natalLat;
        Persons[2].MistoDelka = c.natalLon;
        Persons[2].Dum = 7;
        Persons[3].Jmeno = u"Partner Two"_qs;
        Persons[3].JD = c.partnerJd;
        Persons[3].MistoSirka = c.partnerLat;
        Persons[3].MistoDelka = c.partnerLon;
        // A repeated combine starts from the natal chart saved by the first one, as the next test
        // shows. Clearing the saved copy makes this pass use the values just written to slot 2.
        window->PreCombineNatal.reset();

        click(button("CornerButton13"));

        const Clovek& s = Persons[2];
        // The combined chart replaces the natal chart in slot 2 and is marked by -2, which is why
        // the mode afterwards is 2 and not a mode of its own.
        EXPECT_EQ(s.ID, -2);
        EXPECT_EQ(s.Jmeno, PhraseText(95) + u": Natal One – Partner Two"_qs);
        EXPECT_EQ(s.Sex, 2);
        EXPECT_DOUBLE_EQ(s.JD, (c.natalJd + c.partnerJd) / 2);
        // The midpoint is stored as universal time. Zone 0 lets Datum and Cas be read below
        // without a shift.
        EXPECT_EQ(s.Zona, 0);
        EXPECT_EQ(s.CasNeznamy, 0);
        EXPECT_LE(std::abs(secondsBetween(universalMoment(s), c.expected)), 1.0);
        EXPECT_EQ(s.MistoID, -1);
        EXPECT_TRUE(s.MistoNazev.isEmpty());
        EXPECT_EQ(s.stat, -1);
        // First row: (50 - 70) / 2 = -10. Second row: (10 + 20) / 2 = 15.
        EXPECT_DOUBLE_EQ(s.MistoSirka, (c.natalLat + c.partnerLat) / 2);
        // The mean is arithmetic and does not take the shorter way round: 170 and -170 give 0, not
        // 180.
        EXPECT_DOUBLE_EQ(s.MistoDelka, (c.natalLon + c.partnerLon) / 2);
        // The 7 was written to the natal slot before the click, so the combine has to keep the
        // natal setting.
        EXPECT_EQ(s.Dum, 7);
        // Slot 2 no longer says whose chart it was, so the natal person's number is remembered
        // here for the way back.
        EXPECT_EQ(window->CombinedNatalId, 103);
        EXPECT_EQ(ChartMode, 2);
        EXPECT_EQ(window->OpenAccordionSection, 1);
        EXPECT_FALSE(window->CheckTadyTed->isChecked());
        EXPECT_TRUE(HousesKnown[2]);
        EXPECT_EQ(window->FramePravy1->LabelJmenoNativita->text(), s.Jmeno);
    }
}

TEST_F(CommandsTest, NatalSectionOfACombinedChartBringsTheNatalChartBack)
{
    // Each way from the combined chart back to the natal chart, and what
    // must hold afterwards. Natal 103, partner 101.
    enum Natal { Stored, Unsaved, Deleted };
    // Three sources for the way back are covered. A stored person can be read again by number, an
    // unsaved chart exists nowhere but in the copy kept before the combine, and a deleted person
    // can no longer be found.
    const struct {
        const char* name;
        Natal natal;
        bool combineTwice;
        int fromMode;  // where F5 or the natal header is used
    } cases[] = {
        {"F5 from the partner section", Stored, false, 3},
        {"F5 from the transit section", Stored, false, 4},
        {"header click in the natal section", Stored, false, 2},
        {"a second combine", Stored, true, 3},
        {"an unsaved natal chart", Unsaved, false, 3},
        {"an unsaved natal chart combined twice", Unsaved, true, 3},
        {"the natal person deleted meanwhile", Deleted, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row may have left another section open, and row 103 must go into slot 2.
        click(window->Label3);
        loadPerson(103);
        if (c.natal == Unsaved) {
            // The negative number has no row among the people, and the new name and a moment six
            // hours later differ from person 103. Reading 103 again instead of using the kept copy
            // would therefore show in the checks below.
            Persons[2].ID = -3;  // a moment from a result table
            Persons[2].Jmeno = u"Found moment"_qs;
            Persons[2].JD += 0.25;
        }
        // A copy by value, taken before the combine overwrites slot 2.
        const Clovek natal = Persons[2];
        click(window->Label4);
        ASSERT_EQ(ChartMode, 3);
        loadPerson(101);
        const Clovek partner = Persons[3];

        click(button("CornerButton13"));
        ASSERT_EQ(Persons[2].ID, -2);
        const double combinedJd = Persons[2].JD;
        const QString combinedName = Persons[2].Jmeno;
        if (c.combineTwice) {
            // The combine button is used from the partner section, so that section is opened again
            // while a combined chart is in place.
            press(Qt::Key_F6);
            ASSERT_EQ(ChartMode, 3);
            // Combining the combined chart itself would drift towards the partner: with the natal
            // at 0 and the partner at 100, the first result is 50 and a second would be 75. The
            // result has to stay at 50.
            click(button("CornerButton13"));
            // Still the midpoint of the natal chart and the partner.
            EXPECT_DOUBLE_EQ(Persons[2].JD, combinedJd);
            EXPECT_EQ(Persons[2].Jmeno, combinedName);
        }
        // This case must stay last in the table, because the rows before it load person 103. The
        // row is located first since remove() acts on the dataset's current row.
        if (c.natal == Deleted) {
            ASSERT_TRUE(window->tables().TableOsoby().locate(u"ID"_qs, 103));
            window->tables().TableOsoby().remove();
        }
        // For mode 2 nothing is pressed, since the combine already ended there.
        if (c.fromMode == 3) {
            press(Qt::Key_F6);
        } else if (c.fromMode == 4) {
            press(Qt::Key_F7);
        }
        ASSERT_EQ(ChartMode, c.fromMode);
        // Copied just before the return, so the comparison below covers the return alone and not
        // what opening the transit section did to slot 4.
        const Clovek transit = Persons[4];

        // From mode 2 the header of the section that is already open is clicked, so the click must
        // bring the natal chart back even though no section changes.
        if (c.fromMode == 2)
            click(window->Label3);
        else
            press(Qt::Key_F5);

        EXPECT_EQ(ChartMode, 2);
        EXPECT_EQ(window->OpenAccordionSection, 1);
        EXPECT_EQ(Persons[3].ID, partner.ID);
        EXPECT_EQ(Persons[3].Jmeno, partner.Jmeno);
        EXPECT_EQ(Persons[4].ID, transit.ID);
        EXPECT_DOUBLE_EQ(Persons[4].JD, transit.JD);
        // With the person gone, the combined chart stays in slot 2 and the person picker opens for
        // a new choice. The natal checks below cannot hold, so the row ends here.
        if (c.natal == Deleted) {
            EXPECT_EQ(Persons[2].ID, -2);
            EXPECT_TRUE(window->PanelOsoby->isVisible());
            continue;
        }
        EXPECT_EQ(Persons[2].ID, natal.ID);
        EXPECT_EQ(Persons[2].Jmeno, natal.Jmeno);
        EXPECT_DOUBLE_EQ(Persons[2].JD, natal.JD);
        EXPECT_EQ(Persons[2].MistoID, natal.MistoID);
        EXPECT_EQ(window->FramePravy1->LabelJmenoNativita->text(), natal.Jmeno);
        // Both memories of the combine are cleared with the return, the number and the kept copy.
        // Otherwise a later combine could start from an outdated natal chart.
        EXPECT_EQ(window->CombinedNatalId, -1);
        EXPECT_FALSE(window->PreCombineNatal.has_value());
    }
}

TEST_F(CommandsTest, CompositeChartHasNoMomentOfItsOwn)
{
    natalAndPartner();
    // Unlike the combined chart, the composite goes to slot 1 and leaves both source charts in
    // place.
    click(button("CornerButton14"));
    const Clovek& s = Persons[1];
    EXPECT_EQ(s.ID, -1);
    EXPECT_EQ(s.Jmeno, PhraseText(96) + u": Millennium – Anna Novak"_qs);
    EXPECT_EQ(s.Sex, 2);
    EXPECT_EQ(s.Datum, 1.0);
    // Marked as without a birth time, until the composite computation
    // finds houses in both charts and gives it their midpoint cusps.
    EXPECT_EQ(s.CasNeznamy, 0);
    EXPECT_TRUE(HousesKnown[1]);
    EXPECT_EQ(s.Cas, 0);
    EXPECT_EQ(s.JD, 0);
    EXPECT_EQ(s.Zona, 0);
    EXPECT_EQ(s.MistoID, -1);
    EXPECT_TRUE(s.MistoNazev.isEmpty());
    EXPECT_EQ(s.MistoSirka, 0);
    EXPECT_EQ(s.MistoDelka, 0);
    EXPECT_EQ(s.stat, -1);
    EXPECT_EQ(ChartMode, 1);
    EXPECT_EQ(window->OpenAccordionSection, 1);
    EXPECT_FALSE(window->CheckTadyTed->isChecked());
    // Each body is the midpoint of its two positions, not its position at a midpoint moment. Slots
    // 2 and 3 must therefore hold computed positions before slot 1 is filled.
    for (int body = 1; body <= 10; ++body) {
        SCOPED_TRACE(body);
        EXPECT_DOUBLE_EQ(BodyPositions[1][body].delka,
                         Midpoint(BodyPositions[2][body].delka, BodyPositions[3][body].delka));
    }
    // The natal and partner slots are untouched.
    EXPECT_EQ(Persons[2].ID, 103);
    EXPECT_EQ(Persons[3].ID, 101);
}

TEST_F(CommandsTest, SwapTakesTheNewNatalChartsBirthTimeIntoAccount)
{
    // Natal with a birth time, partner without one: after the swap the
    // natal chart has no houses, no angles and no Arabic parts.
    natalAndPartner();
    // Set directly in the slot, so the houses follow it when the swap recomputes the charts.
    Persons[3].CasNeznamy = 1;
    const Clovek natal = Persons[2];
    const Clovek partner = Persons[3];
    ASSERT_TRUE(HousesKnown[2]);
    const int asc = entryOf(13);
    // Guards the index: 0 would mean that the object is not in the list.
    ASSERT_GT(asc, 0);

    click(button("CornerButton15"));
    EXPECT_EQ(Persons[2].ID, partner.ID);
    EXPECT_EQ(Persons[3].ID, natal.ID);
    // The exchange goes through slot 1, so a composite chart held there is overwritten.
    EXPECT_EQ(Persons[1].ID, partner.ID);  // the spare holds the former partner
    EXPECT_DOUBLE_EQ(Persons[1].JD, partner.JD);
    EXPECT_FALSE(HousesKnown[2]);
    EXPECT_FALSE(ObjectActive[2][asc]);
    EXPECT_TRUE(HousesKnown[3]);
    EXPECT_EQ(ChartMode, 3);

    // A second swap must undo the first completely, including the houses and the angle that were
    // switched off.
    click(button("CornerButton15"));
    EXPECT_EQ(Persons[2].ID, natal.ID);
    EXPECT_DOUBLE_EQ(Persons[2].JD, natal.JD);
    EXPECT_EQ(Persons[3].ID, partner.ID);
    EXPECT_TRUE(HousesKnown[2]);
    // Compared with the visibility setting and not with true, because a hidden object stays
    // inactive even when the birth time is known.
    EXPECT_EQ(ObjectActive[2][asc], ObjectVisible[2][asc]);
}

TEST_F(CommandsTest, HereAndNowSwitch)
{
    // At start: the here-and-now chart, no natal person. Switching off
    // keeps it on and opens the person picker.
    ASSERT_TRUE(window->CheckTadyTed->isChecked());
    // Without a natal person there is no chart to switch to, so the click can only ask for one.
    ASSERT_EQ(Persons[2].ID, -1);
    click(window->CornerButton6);
    EXPECT_TRUE(window->CheckTadyTed->isChecked());
    EXPECT_TRUE(window->PanelOsoby->isVisible());
    EXPECT_EQ(ChartMode, 0);

    loadPerson(103);
    ASSERT_EQ(ChartMode, 2);
    ASSERT_FALSE(window->CheckTadyTed->isChecked());
    TFrameUlozOsoby* bar = window->FrameUlozOsoby1;
    // Buttons expected to be disabled while here and now is shown. CornerButton14 is left out
    // because it stays enabled, which is checked separately.
    const QList<QPushButton*> stored = {bar->CornerButton13, bar->CornerButton15, bar->CornerButton16,
                                        bar->CornerButton17, bar->CornerButton18};

    click(window->CornerButton6);
    EXPECT_TRUE(window->CheckTadyTed->isChecked());
    EXPECT_EQ(ChartMode, 0);
    EXPECT_TRUE(window->TimerTadyTed->isActive());
    EXPECT_FALSE(window->PanelOsoby->isVisible());
    EXPECT_FALSE(window->FramePravy1->CheckCasNeznamyNativita->isChecked());
    EXPECT_FALSE(window->FramePravy1->CheckCasNeznamyNativita->isEnabled());
    EXPECT_TRUE(window->FramePravy1->CheckDomyNativita->isEnabled());
    for (QPushButton* b : stored) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(bar->CornerButton14->isEnabled());
    EXPECT_EQ(Persons[0].MistoID, 479);  // the home place
    // The natal person stays in slot 2 while slot 0 is shown, so the next click can return to it
    // without loading.
    EXPECT_EQ(Persons[2].ID, 103);

    click(window->CornerButton6);
    EXPECT_FALSE(window->CheckTadyTed->isChecked());
    EXPECT_EQ(ChartMode, 2);
    EXPECT_TRUE(window->TimerTadyTed->isActive());  // the clock keeps running
    EXPECT_TRUE(window->FramePravy1->CheckCasNeznamyNativita->isEnabled());
    // Enabled again, except commands that are not built yet.
    for (QPushButton* b : stored) EXPECT_EQ(b->isEnabled(), !IsUnbuilt(b)) << b->objectName().toStdString();
    // The loop above would also pass if the whole list were unbuilt. This button must really come
    // back.
    EXPECT_TRUE(bar->CornerButton13->isEnabled());
    EXPECT_EQ(window->FramePravy1->LabelJmenoNativita->text(), u"Millennium");
}

TEST_F(CommandsTest, KeyboardMenuActsOnlyInItsModes)
{
    // Each row: how to get there, the key, and what must be true after it.
    const auto partner = [this] { natalAndPartner(); };
    const auto transit = [this] {
        loadPerson(103);
        click(window->Label5);
    };
    const auto composite = [this] {
        natalAndPartner();
        click(button("CornerButton14"));
    };
    const auto natal = [this] { loadPerson(103); };
    // Adds nothing to a fresh start, which means mode 0 with no natal person.
    const auto startState = [] {};
    const struct {
        const char* name;
        std::function<void()> setUp;
        QKeyCombination key;
        // Evaluated after the key press. The lambdas capture the fixture and not the window
        // pointer, so they see the window created for their own row.
        std::function<bool()> holds;
    } cases[] = {
        {"Ctrl+O in the natal section opens the person picker", natal, Qt::CTRL | Qt::Key_O,
         [this] { return window->PanelOsoby->isVisible(); }},
        {"Ctrl+O in the transit section does nothing", transit, Qt::CTRL | Qt::Key_O,
         [this] { return !window->PanelOsoby->isVisible() && ChartMode == 4; }},
        {"Ctrl+M in the natal section opens the place picker", natal, Qt::CTRL | Qt::Key_M,
         [this] { return window->PanelMista->isVisible(); }},
        {"Ctrl+M in the partner section does nothing", partner, Qt::CTRL | Qt::Key_M,
         [this] { return !window->PanelMista->isVisible(); }},
        {"F5 in the composite chart does nothing", composite, Qt::Key_F5,
         [this] { return ChartMode == 1 && !window->PanelOsoby->isVisible(); }},
        {"F5 in the here-and-now chart does nothing", startState, Qt::Key_F5,
         [this] { return ChartMode == 0 && !window->PanelOsoby->isVisible(); }},
        {"F5 in the partner section opens the natal one", partner, Qt::Key_F5,
         [this] { return ChartMode == 2 && window->OpenAccordionSection == 1; }},
        {"F6 in the partner section does nothing", partner, Qt::Key_F6,
         [this] { return ChartMode == 3 && Persons[3].ID == 101; }},
        {"F6 in the natal section opens the partner one", natal, Qt::Key_F6,
         [this] { return ChartMode == 3 && window->OpenAccordionSection == 2; }},
        {"F7 in the transit section does nothing", transit, Qt::Key_F7, [] { return ChartMode == 4; }},
        {"F7 in the natal section opens the transit one", natal, Qt::Key_F7,
         [this] { return ChartMode == 4 && window->OpenAccordionSection == 3; }},
        {"F8 in the composite chart only switches here and now on", composite, Qt::Key_F8,
         [this] { return ChartMode == 0 && window->CheckTadyTed->isChecked() && window->OpenAccordionSection == 1; }},
        {"F8 in the partner section: natal section, then here and now", partner, Qt::Key_F8,
         [this] { return ChartMode == 0 && window->CheckTadyTed->isChecked() && window->OpenAccordionSection == 1; }},
        {"F8 in the natal section switches here and now on", natal, Qt::Key_F8,
         [this] { return ChartMode == 0 && window->CheckTadyTed->isChecked(); }},
        {"F8 with no natal person keeps here and now and opens the picker", startState, Qt::Key_F8,
         [this] { return ChartMode == 0 && window->CheckTadyTed->isChecked() && window->PanelOsoby->isVisible(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new window and fresh core state, so no mode, slot or open panel carries
        // over. The window goes first, while the state it uses still exists. People are not seeded
        // again.
        delete window;
        window = nullptr;
        ResetCoreState();
        InitCore();
        start();
        // The stop in SetUp applied to the deleted window, so the new clock needs its own.
        window->TimerTadyTed->stop();
        c.setUp();
        // A picker left open by the preparation would make the "opens the picker" rows pass
        // without the key doing anything.
        window->HideAllPopups();
        press(c.key);
        EXPECT_TRUE(c.holds());
    }
}

TEST_F(CommandsTest, NameIconEditsTheCurrentFramesName)
{
    const struct {
        int mode;
        // A pointer to member names the frame without tying the table to a window object. It is
        // applied to the window where the result is compared.
        TFramePravy* TForm1::*edited;
    } cases[] = {{2, &TForm1::FramePravy1}, {3, &TForm1::FramePravy2}, {4, &TForm1::FramePravy3}};
    natalAndPartner();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QLabel* header = c.mode == 2 ? window->Label3 : c.mode == 3 ? window->Label4 : window->Label5;
        click(header);
        ASSERT_EQ(ChartMode, c.mode);
        // Start with all three names locked, so the one found unlocked was unlocked by this row's
        // trigger.
        for (TFramePravy* f : {window->FramePravy1, window->FramePravy2, window->FramePravy3})
            f->LabelJmenoNativita->setReadOnly(true);
        // The natal frame's icon, whichever frame is current.
        auto* icon = window->FramePravy1->LabelJmenoNativita->findChild<QAction*>(u"ImageControl1"_qs);
        ASSERT_NE(icon, nullptr);
        icon->trigger();
        for (TFramePravy* f : {window->FramePravy1, window->FramePravy2, window->FramePravy3})
            EXPECT_EQ(f->LabelJmenoNativita->isReadOnly(), f != window->*c.edited) << f->objectName().toStdString();
    }
    // An edited name is taken into the current slot.
    click(window->Label3);
    // The last row ended in the transit section with the natal name locked, so editing has to be
    // switched on again.
    window->FramePravy1->LabelJmenoNativita->findChild<QAction*>(u"ImageControl1"_qs)->trigger();
    QLineEdit* name = window->FramePravy1->LabelJmenoNativita;
    // The expected result is "Renamed" and not the old name with this added, so typing must
    // replace the text. Return commits it to slot 2.
    QTest::keyClicks(name, u"Renamed"_qs);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(Persons[2].Jmeno, u"Renamed");
}

TEST_F(CommandsTest, AnimationAndCloseButtons)
{
    new TFrmAnimace(window);
    loadPerson(103);
    // Opened on purpose, to show that starting the animation hides the picker.
    window->PanelOsoby->show();
    click(window->CornerButton24);
    EXPECT_TRUE(FrmAnimace->isVisible());
    EXPECT_FALSE(window->PanelOsoby->isVisible());
    FrmAnimace->close();

    // Comes last because the window is hidden afterwards and could take no more clicks.
    click(window->ButtClose);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace caelivo
