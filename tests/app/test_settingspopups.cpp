// The settings pop-ups on the real main window: what each control stores
// (read back from personal.dbm with the SQLite C API), what it redraws and
// computes, the couplings of the drawing boxes and of the object list, the
// focus rule of the combos and the spin box, and stored values out of range.
#include "drawing/ComputeDriver.h"
#include "drawing/RedrawChart.h"
#include "app/FramePravy.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/ui/CheckGroup.h"
#include "tests/app/MainWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QButtonGroup>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace caelivo {
namespace {

using Snapshot = std::map<std::string, std::string>;

// Works the controls of the settings pop-ups on the real main window and checks three effects: the
// row written to Sets, the redraws and the chart computations. record() puts a new recording
// canvas under the chart image and notes the computation counter; redraws() and computed() then
// measure from that point, so it has to run before them. stored() reads the file through a
// separate connection, so a value that only changed in memory does not pass for a written one.
// Values the window should find at its start go in with setting() before start().
class SettingsTest : public caelivo::testing::MainWindowFixture {
protected:
    // The image holds a plain pointer to the recorder, so it is detached before the fixture closes
    // the window and before the recorder is destroyed.
    void TearDown() override
    {
        Image1().setCanvas(nullptr);
        MainWindowFixture::TearDown();
    }

    // Every row of Sets as the file holds it.
    Snapshot storedSettings() const
    {
        Snapshot rows;
        sqlite3* db = nullptr;
        // SQLite expects the file name in UTF-8, whatever the encoding of the platform.
        const QByteArray path = dir.filePath(u"personal.dbm"_qs).toUtf8();
        EXPECT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "select Klic, Value from Sets", -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
            // SQLite returns a null pointer for a NULL column, and a std::string must not be built
            // from one. The marker also keeps NULL apart from an empty text.
            const auto text = [st](int c) {
                const auto* t = sqlite3_column_text(st, c);
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string("<null>");
            };
            // Keys are folded to lower case here and in stored(), so a test may write BackDay
            // however the row spells it. Of two rows differing only in case, the one read last
            // would win.
            rows[QString::fromStdString(text(0)).toLower().toStdString()] = text(1);
        }
        // The statement goes first: sqlite3_close() refuses to close a connection with an
        // unfinished statement.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }
    // One key as the file holds it; "<missing>" without a row.
    std::string stored(const QString& key) const
    {
        // The file is read anew on each call, so a value is as fresh as the last write.
        const Snapshot rows = storedSettings();
        const auto it = rows.find(key.toLower().toStdString());
        return it == rows.end() ? "<missing>" : it->second;
    }

    // Starts a new measurement. Call it right before the action, after any preparation that draws
    // or computes, or that work is counted too.
    void record()
    {
        recorder.reset();
        recorder = std::make_unique<canvas::RecordingCanvas>();
        Image1().setCanvas(recorder.get());
        computations = ChartComputationCount();
    }
    // One redraw opens one scene, so scenes are counted rather than the many drawing calls inside
    // them.
    long redraws() const
    {
        return std::count_if(recorder->calls().begin(), recorder->calls().end(),
                             [](const canvas::Call& c) { return c.op == canvas::Op::BeginScene; });
    }
    // The counter runs on through the program, so the difference counts: 7 at record() and 9 now
    // make 2.
    long computed() const { return ChartComputationCount() - computations; }

    // Only an active window can give a widget the focus, so activation is awaited first. The
    // combos and the spin box store a change only while focused, which makes this a precondition
    // of their tests.
    void focus(QWidget* w)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kHangMs));
        w->setFocus();
        ASSERT_TRUE(w->hasFocus());
    }

    std::unique_ptr<canvas::RecordingCanvas> recorder;
    long computations = 0;
};

TEST_F(SettingsTest, FirstShowingLoadsTheProgramControlsAndHidesThem)
{
    setting(u"jazyk"_qs, u"1"_qs);
    setting(u"vzhled"_qs, u"3"_qs);
    setting(u"BackDay"_qs, u"1"_qs);
    start();
    EXPECT_FALSE(window->PanelProgram->isVisible());
    EXPECT_EQ(window->ComboStat->currentIndex(), 1);
    EXPECT_EQ(window->ComboVzhled->currentIndex(), 3);
    EXPECT_TRUE(window->CheckBackDay->isChecked());
    EXPECT_EQ(stored(u"jazyk"_qs), "1");
    EXPECT_EQ(stored(u"vzhled"_qs), "3");
    // The flag is set once the first showing is over; until then the language combo ignores
    // changes, such as those made while it is being filled.
    EXPECT_TRUE(window->LanguageComboLive);
}

// A user's click on each box: the key it stores and the redraws it makes.
TEST_F(SettingsTest, DrawingAndProgramBoxesStoreTheirFlagAndRedraw)
{
    start();
    window->CornerButton22Click();
    const struct {
        QCheckBox* box;
        const char* key;
        int redraws;
    } cases[] = {
        {window->CheckBox7, "InfoText", 1},
        {window->CheckBox8, "VnitrniKruh", 1},
        {window->CheckDekany, "KreslitDekany", 1},
        {window->CheckAspektSymbolMys, "AspektSymbolMys", 1},
        {window->CheckBox6, "MysAspektOnly", 1},
        {window->CheckBackDay, "BackDay", 0},
        {window->CheckJPGBW, "JPGBW", 0},
        {window->CheckJPGOpen, "JPGOpen", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A click on a disabled box does nothing, and two of these boxes can be disabled by
        // others.
        ASSERT_TRUE(c.box->isEnabled());
        // Two clicks store both states whatever the box started with, and leave it as it was for
        // the next row.
        for (int round = 0; round < 2; ++round) {
            record();
            c.box->click();
            EXPECT_EQ(stored(QString::fromLatin1(c.key)), c.box->isChecked() ? "1" : "0");
            EXPECT_EQ(redraws(), c.redraws);
            EXPECT_EQ(computed(), 0);
        }
    }
}

TEST_F(SettingsTest, AstrologyBoxesAndOrientation)
{
    start();
    window->CornerButton20Click();
    // One measurement spans the three clicks below: neither box may redraw or compute, however
    // often it is clicked.
    record();
    window->CheckBox1->click();
    EXPECT_EQ(stored(u"EkliptikDelka"_qs), "1");
    window->CheckBox2->click();
    EXPECT_EQ(stored(u"StupneDecimal"_qs), "1");
    EXPECT_EQ(DecimalDegrees, 1);
    window->CheckBox2->click();
    EXPECT_EQ(DecimalDegrees, 0);
    EXPECT_EQ(redraws(), 0);
    EXPECT_EQ(computed(), 0);

    record();
    window->RadioOrientace1Items->button(1)->click();
    EXPECT_EQ(stored(u"Orientace"_qs), "1");
    EXPECT_EQ(redraws(), 1);
    // From code: no handler.
    window->RadioOrientace1Items->button(0)->setChecked(true);
    // Button 0 is selected now, yet the file still holds 1 and no second redraw came: setChecked()
    // sends no clicked signal.
    EXPECT_EQ(stored(u"Orientace"_qs), "1");
    EXPECT_EQ(redraws(), 1);
}

TEST_F(SettingsTest, DayAndNightRuleRecomputesOnlyChartsWithParts)
{
    // Adds object 201 to the list before the start, so that the chart has a part for the day and
    // night rule to act on.
    setting(u"Objekt21"_qs, u"201"_qs);
    start();
    ASSERT_GT(ChartObjectCounts[0][5], 0);
    window->CornerButton20Click();
    record();
    window->CheckDenNoc->click();
    EXPECT_EQ(stored(u"DenNoc"_qs), "1");
    EXPECT_EQ(computed(), 1);

    for (int e = 1; e <= 30; ++e)
        if (ObjectList[e].Cislo == 201) ObjectVisible[0][e] = 0;
    // The flags were set directly and not through the object list, so the filter is run by hand to
    // take them in before the next click.
    FilterComputableObjects();
    record();
    window->CheckDenNoc->click();
    // The flag is stored even when nothing in the chart depends on it; only the computation is
    // left out.
    EXPECT_EQ(stored(u"DenNoc"_qs), "0");
    EXPECT_EQ(computed(), 0);
    EXPECT_EQ(redraws(), 0);
}

TEST_F(SettingsTest, OpeningThePopupsChangesNoStoredValueAndDrawsNothing)
{
    const struct {
        const char* key;
        const char* value;
    } values[] = {
        {"AspektyAccu", "1"}, {"MysAspekt", "0"},     {"MysAspektOnly", "1"}, {"AspektSymbol", "1"},
        {"AspektSymbolMys", "1"}, {"KreslitDekany", "1"}, {"InfoText", "0"},   {"VnitrniKruh", "0"},
        {"EkliptikDelka", "1"}, {"StupneDecimal", "1"}, {"DenNoc", "1"},       {"PreferDum", "7"},
        {"PreferDumKruh", "9"}, {"Orientace", "1"},     {"Sider", "1"},        {"JarniBod", "300"},
        {"vzhled", "2"},        {"BackDay", "1"},       {"ZoomObjektu", "13"}, {"Vladce1", "5"},
        {"KreslitAspekty0", "0"}, {"AspektDum0", "0"},
    };
    for (const auto& v : values) setting(QString::fromLatin1(v.key), QString::fromLatin1(v.value));
    start();
    // Taken after the start, so that rows the start itself may write are not blamed on the
    // pop-ups. Comparing the whole map also finds a row that was added or removed.
    const Snapshot before = storedSettings();
    record();
    window->CornerButton1Click();
    window->CornerButton20Click();
    window->CornerButton22Click();
    EXPECT_EQ(storedSettings(), before);
    EXPECT_EQ(redraws(), 0);
    EXPECT_EQ(computed(), 0);

    // The controls show the stored values.
    EXPECT_FALSE(window->PanelAstrologie->isVisible());
    // Opening the drawing pop-up has closed the astrology one.
    EXPECT_TRUE(window->PanelKresli->isVisible());
    // House systems are stored from 1 and combo items count from 0, so 7 shows as item 6.
    EXPECT_EQ(window->ComboNastavDomy->currentIndex(), 6);
    // The list for the circle begins with system 5: the stored 9 is item 9 - 5 = 4.
    EXPECT_EQ(window->ComboNastavDomyKruh->currentIndex(), 4);
    EXPECT_EQ(window->ComboNastavDomyKruh->count(), 12);
    EXPECT_EQ(window->ComboVladce->currentIndex(), 4);
    EXPECT_TRUE(window->RadioOrientace1Items->button(1)->isChecked());
    EXPECT_EQ(window->SpinBoxJaro->value(), 300);
    EXPECT_TRUE(window->SpinBoxJaro->isEnabled());
    EXPECT_EQ(window->TrackBar1->value(), 13);
    EXPECT_FALSE(window->FramePravy1->CheckKresliAspekty->isChecked());
    // AspektyAccu on, MysAspekt off: CheckBox6 stays enabled and set.
    EXPECT_TRUE(window->CheckBox6->isEnabled());
    EXPECT_TRUE(window->CheckBox6->isChecked());
    // MysAspekt is off, so this box is disabled, but it keeps its tick: loading must not clear
    // what the user once stored.
    EXPECT_FALSE(window->CheckAspektSymbolMys->isEnabled());
    EXPECT_TRUE(window->CheckAspektSymbolMys->isChecked());
    EXPECT_EQ(DecimalDegrees, 1);

    // The next change of CheckBox4 disables and clears it.
    record();
    // A click, unlike loading, also clears the dependent box and stores its 0. Both changes
    // together make one redraw.
    window->CheckBox4->click();
    EXPECT_FALSE(window->CheckBox6->isEnabled());
    EXPECT_FALSE(window->CheckBox6->isChecked());
    EXPECT_EQ(stored(u"MysAspektOnly"_qs), "0");
    EXPECT_EQ(stored(u"AspektyAccu"_qs), "0");
    EXPECT_EQ(redraws(), 1);
}

// A box loaded off disables its dependents without clearing their stored
// values.
TEST_F(SettingsTest, ReopeningAfterAStoredChangeKeepsTheDependentValues)
{
    start();
    window->CornerButton22Click();
    ASSERT_TRUE(window->CheckBox5->isChecked());
    // Written past the box while the pop-up is open, so the box is out of date until the pop-up is
    // opened again.
    WriteSettingFlag(u"MysAspekt"_qs, false);
    // Taken after the write above, so that any difference comes from the reopening alone.
    const Snapshot before = storedSettings();
    record();
    window->CornerButton22Click();
    EXPECT_EQ(storedSettings(), before);
    EXPECT_EQ(redraws(), 0);
    EXPECT_FALSE(window->CheckBox5->isChecked());
    EXPECT_TRUE(window->CheckBox6->isEnabled());  // follows CheckBox4 alone on opening
    EXPECT_TRUE(window->CheckBox6->isChecked());
    EXPECT_FALSE(window->CheckAspektSymbolMys->isEnabled());
    EXPECT_TRUE(window->CheckAspektSymbolMys->isChecked());
}

TEST_F(SettingsTest, MouseAspectsBoxCouplesItsTwoDependents)
{
    start();
    window->CornerButton22Click();
    ASSERT_TRUE(window->CheckBox6->isChecked());  // MysAspektOnly is on by default here
    ASSERT_TRUE(window->CheckAspektSymbolMys->isChecked());
    record();
    window->CheckBox5->click();
    for (QCheckBox* b : {window->CheckBox6, window->CheckAspektSymbolMys}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    }
    EXPECT_EQ(stored(u"MysAspekt"_qs), "0");
    EXPECT_EQ(stored(u"MysAspektOnly"_qs), "0");
    EXPECT_EQ(stored(u"AspektSymbolMys"_qs), "0");
    // Three stored values changed, but the picture is drawn once: clearing the dependents must not
    // redraw for each of them.
    EXPECT_EQ(redraws(), 1);

    window->CheckBox5->click();
    // Switching the box on again enables the two dependents but does not bring back their ticks,
    // as those were cleared and stored as 0.
    for (QCheckBox* b : {window->CheckBox6, window->CheckAspektSymbolMys}) {
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    }

    // Aspect symbols off: their hover box goes too.
    window->CheckAspektSymbolMys->click();
    // The hover box was ticked just before, so the 0 found for it below comes from this click.
    window->CheckAspektSymbol->click();
    EXPECT_FALSE(window->CheckAspektSymbolMys->isEnabled());
    EXPECT_EQ(stored(u"AspektSymbolMys"_qs), "0");
    EXPECT_EQ(stored(u"AspektSymbol"_qs), "0");
}

TEST_F(SettingsTest, CombosStoreOnlyWhileFocused)
{
    start();
    window->CornerButton20Click();
    QComboBox* systems = window->ComboNastavDomy;
    // Without the focus the change counts as made by code and is not stored.
    systems->setCurrentIndex(3);
    EXPECT_EQ(stored(u"PreferDum"_qs), "<missing>");
    focus(systems);
    // Item 5 is stored as 6, one more than its index.
    systems->setCurrentIndex(5);
    EXPECT_EQ(stored(u"PreferDum"_qs), "6");
    focus(window->ComboNastavDomyKruh);
    window->ComboNastavDomyKruh->setCurrentIndex(2);
    // This list starts at system 5, so item 2 is stored as 2 + 5 = 7.
    EXPECT_EQ(stored(u"PreferDumKruh"_qs), "7");

    // Aries: the key is Vladce1.
    focus(window->ComboVladce);
    window->ComboVladce->setCurrentIndex(3);
    EXPECT_EQ(stored(u"Vladce1"_qs), "4");
    EXPECT_EQ(SignRulers[1], 4);
    // Another sign shows its ruler; its key is written only by a ruler choice.
    WriteSetting(u"Vladce3"_qs, u"6"_qs);
    // The combo shows the ruler held in memory, so the row written above has to be loaded before
    // the sign is changed.
    LoadSignRulers();
    focus(window->ComboZnameniVladce);
    // Item 2 is the third sign, whose key is Vladce3. Its ruler 6 appears as item 5, and showing
    // it must not write anything.
    window->ComboZnameniVladce->setCurrentIndex(2);
    EXPECT_EQ(window->ComboVladce->currentIndex(), 5);
    EXPECT_EQ(stored(u"Vladce3"_qs), "6");
    focus(window->ComboVladce);
    // The choice goes to the sign now shown: Vladce3 becomes 2, while Vladce1 keeps the 4 chosen
    // earlier.
    window->ComboVladce->setCurrentIndex(1);
    EXPECT_EQ(stored(u"Vladce3"_qs), "2");
    EXPECT_EQ(stored(u"Vladce1"_qs), "4");
}

TEST_F(SettingsTest, SiderealSwitchAndVernalYear)
{
    seedPeople();
    start();
    window->CornerButton20Click();
    QSpinBox* year = window->SpinBoxJaro;
    EXPECT_FALSE(year->isEnabled());

    record();
    window->CheckSider->click();
    EXPECT_EQ(stored(u"Sider"_qs), "1");
    EXPECT_TRUE(year->isEnabled());
    EXPECT_EQ(computed(), 1);  // the here-and-now chart

    // A value written while the spin box has no focus stores no year.
    year->setValue(500);
    // Row still missing: the box shows 500, but only a change made with the focus in it is stored.
    EXPECT_EQ(stored(u"JarniBod"_qs), "<missing>");
    focus(year);
    year->setValue(285);
    EXPECT_EQ(stored(u"JarniBod"_qs), "285");

    // Two-chart modes compute the natal chart first.
    loadPerson(103);
    // The mode is set by hand below, so the transit slot has to be filled first; the section
    // switch is not there to do it.
    window->InitTransitSlot();
    ChartMode = 4;
    window->ShowChartInPanel();
    // Takes the focus off the spin box, which stores its value while it has it. The measurement
    // starts only after this, leaving out the preparation.
    window->setFocus();
    record();
    window->CheckSider->click();
    // Two computations for one click: the natal chart, then the transit.
    EXPECT_EQ(computed(), 2);
    EXPECT_EQ(stored(u"Sider"_qs), "0");

    // The composite chart: the flag only.
    ChartMode = 1;
    record();
    window->CheckSider->click();
    EXPECT_EQ(stored(u"Sider"_qs), "1");
    EXPECT_EQ(computed(), 0);
    EXPECT_EQ(redraws(), 0);

    // Before the main window is ready nothing happens.
    MainFormReady = 0;
    window->CheckSider->click();
    // The click turned the box over, but the file keeps the old flag: the handler stops while the
    // window is not ready.
    EXPECT_EQ(stored(u"Sider"_qs), "1");
    // The flag is global, so it is put back before the fixture closes the window.
    MainFormReady = 1;
}

TEST_F(SettingsTest, ObjectListCouplesPartsToAscendantAndVertexToMidheaven)
{
    const char* const extra[] = {"201", "202", "203"};
    // Entries 21 to 23 of the list get the objects 201 to 203; they have to be there before the
    // start reads the list.
    for (int i = 0; i < 3; ++i) setting(QStringLiteral("Objekt%1").arg(21 + i), QString::fromLatin1(extra[i]));
    start();
    // Turns an object number into its list entry, counted from 1; 0 means the object is not in the
    // list.
    const auto entryOf = [](int object) {
        for (int e = 1; e <= 30; ++e)
            if (ObjectList[e].Cislo == object) return e;
        return 0;
    };
    // The 0 in the key is the chart mode and the number after X the list entry: entry 21 in mode 0
    // is UkazObjekt0X21.
    const auto key = [](int e) { return QStringLiteral("UkazObjekt0X%1").arg(e); };
    ui::CheckGroup* list = window->CheckObjekty;
    window->CornerButton11Click(window->FramePravy1);
    ASSERT_EQ(list->count(), 23);
    const int asc = entryOf(13), mc = entryOf(15), vertex = entryOf(19), anti = entryOf(20);

    record();
    // Items of the control count from 0 and list entries from 1, hence the - 1 here and below.
    list->item(asc - 1)->click();
    // Switching the ascendant off takes the three parts along, yet the chart is computed once for
    // the four changes.
    EXPECT_EQ(computed(), 1);
    for (int object : {13, 201, 202, 203}) {
        const int e = entryOf(object);
        EXPECT_FALSE(list->isChecked(e - 1)) << object;
        EXPECT_EQ(ObjectVisible[0][e], 0) << object;
        EXPECT_EQ(stored(key(e)), "0") << object;
    }
    EXPECT_EQ(ChartObjectCounts[0][5], 0);

    // The way back is narrower: a part switched on brings the ascendant with it, but not the other
    // parts, so the count of parts becomes 1 and not 3.
    list->item(entryOf(202) - 1)->click();
    EXPECT_TRUE(list->isChecked(asc - 1));
    EXPECT_EQ(stored(key(asc)), "1");
    EXPECT_EQ(stored(key(entryOf(202))), "1");
    EXPECT_EQ(stored(key(entryOf(201))), "0");
    EXPECT_EQ(ChartObjectCounts[0][5], 1);

    // The second group works alike: the midheaven takes objects 19 and 20 off with it, and 20
    // alone brings it back while 19 stays off.
    list->item(mc - 1)->click();
    for (int e : {mc, vertex, anti}) {
        EXPECT_FALSE(list->isChecked(e - 1));
        EXPECT_EQ(stored(key(e)), "0");
    }
    list->item(anti - 1)->click();
    EXPECT_TRUE(list->isChecked(mc - 1));
    EXPECT_EQ(stored(key(mc)), "1");
    EXPECT_EQ(stored(key(vertex)), "0");
}

TEST_F(SettingsTest, AspectListStoresPerModeAndRecomputes)
{
    start();
    window->CornerButton12Click(window->FramePravy1);
    ui::CheckGroup* list = window->CheckAspekty;
    ASSERT_EQ(list->count(), 20);
    record();
    // Item 7 counts from 0 and is kind 8, stored under UkazAspekt0X8 for mode 0.
    list->item(7)->click();  // kind 8, off by default
    EXPECT_EQ(stored(u"UkazAspekt0X8"_qs), "1");
    EXPECT_EQ(AspectVisible[0][8], 1);
    EXPECT_EQ(computed(), 1);
    list->item(0)->click();
    EXPECT_EQ(stored(u"UkazAspekt0X1"_qs), "0");
    EXPECT_EQ(AspectVisible[0][1], 0);
    // Mode 2 keeps its own flag for kind 1, so the change in mode 0 does not reach it.
    EXPECT_EQ(AspectVisible[2][1], 1);
}

// Stored values out of range select the default item, never none.
TEST_F(SettingsTest, OutOfRangeValuesShowTheDefaults)
{
    // Each value misses its range in its own way: style 7 where the items end at 4, circle system
    // 3 below the first one offered, which is 5, and a glyph size that is no number.
    const struct {
        const char* key;
        const char* value;
    } bad[] = {{"vzhled", "7"},     {"PreferDum", "20"}, {"PreferDumKruh", "3"}, {"Orientace", "5"},
               {"JarniBod", "5000"}, {"jazyk", "7"},     {"ZoomObjektu", "x"},   {"Vladce1", "12"}};
    for (const auto& b : bad) setting(QString::fromLatin1(b.key), QString::fromLatin1(b.value));
    start();
    // The number is kept in memory as it was stored; only the combo below falls back to a valid
    // item.
    EXPECT_EQ(UiLanguage, 7);
    window->CornerButton1Click();
    window->CornerButton20Click();
    window->CornerButton22Click();
    EXPECT_EQ(window->ComboStat->currentIndex(), 2);  // English
    EXPECT_EQ(window->ComboVzhled->currentIndex(), 0);
    EXPECT_EQ(window->ComboNastavDomy->currentIndex(), 0);
    EXPECT_EQ(window->ComboNastavDomyKruh->currentIndex(), 0);
    EXPECT_EQ(window->ComboVladce->currentIndex(), 0);
    EXPECT_TRUE(window->RadioOrientace1Items->button(0)->isChecked());
    EXPECT_EQ(window->SpinBoxJaro->value(), 221);
    // The slider counts tenths, so 10 is a zoom of 1.0.
    EXPECT_EQ(window->TrackBar1->value(), 10);
}

TEST_F(SettingsTest, LanguageChoiceTakesTheLanguagesSetAndClosingAppliesIt)
{
    start();
    window->CornerButton1Click();
    // No focus is needed here: this combo is guarded by LanguageComboLive instead, and so reacts
    // to a change made by code.
    window->ComboStat->setCurrentIndex(1);
    EXPECT_EQ(stored(u"jazyk"_qs), "1");
    EXPECT_EQ(UiLanguage, 1);
    EXPECT_EQ(stored(u"Sada"_qs), "DozavIZ");
    EXPECT_EQ(static_cast<QPushButton*>(window->control(u"CornerButton1"_qs))->text(), u"Nastavenie programu"_qs);
    // The captions have changed already, but the language counts as applied only when the pop-up
    // is closed.
    EXPECT_EQ(window->AppliedLanguage, 0);
    window->ButtonZavriNastaveni->click();
    EXPECT_EQ(window->AppliedLanguage, 1);
    EXPECT_FALSE(window->PanelProgram->isVisible());

    // Before the first showing has ended the combo does nothing.
    window->LanguageComboLive = false;
    // With the flag off, neither the file nor UiLanguage follows the combo, although it now shows
    // item 0.
    window->ComboStat->setCurrentIndex(0);
    EXPECT_EQ(stored(u"jazyk"_qs), "1");
    EXPECT_EQ(UiLanguage, 1);
}

TEST_F(SettingsTest, EnglishWithoutItsSetKeepsTheActiveSet)
{
    // Dropped before the start, so that the choice of English finds no table to switch to.
    sql("texty.dbm", u"drop table VedudUZ"_qs);
    start();
    window->CornerButton1Click();
    window->ComboStat->setCurrentIndex(2);
    EXPECT_EQ(UiLanguage, 2);
    EXPECT_EQ(static_cast<QPushButton*>(window->control(u"CornerButton1"_qs))->text(), u"Program settings"_qs);
    // The language changes without its set: the stored name and the table in use both stay with
    // the old one, so they cannot drift apart.
    EXPECT_EQ(stored(u"Sada"_qs), "RodarED");
    EXPECT_EQ(window->tables().TableAstro.tableName(), u"RodarED"_qs);
}

TEST_F(SettingsTest, CaptionsFollowTheLanguage)
{
    setting(u"vzhled"_qs, u"2"_qs);
    start();
    // Reads a caption by the kind of control: text of a button or label, title of a group box. A
    // name that finds nothing falls through to the marker, as qobject_cast of null is null.
    const auto text = [this](const char* name) {
        QWidget* w = window->control(QString::fromLatin1(name));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
        return u"<no control>"_qs;
    };
    // Two languages in turn, so a caption that was set once and never changed again fails in one
    // of the rounds.
    for (int language : {2, 0}) {
        SCOPED_TRACE(language);
        UiLanguage = byte(language);
        // The language is set directly, so both steps that follow a choice are called by hand
        // before captions and phrases are compared.
        window->ApplyLanguage();
        window->LocaliseMainForm();
        const struct {
            const char* control;
            int phrase;
        } rows[] = {{"Label15", 1006}, {"CheckBackDay", 1121}, {"ButtVerze3", 1162},     {"ButtColor", 1437},
                    {"CheckBox4", 1176}, {"CheckBox6", 1177},  {"CheckAspektSymbolMys", 1177}, {"CheckBox1", 1180},
                    {"RadioOrientace1", 391}, {"RadioOrientace1Item1", 1182}, {"Label20", 132}, {"Label11", 1185}};
        for (const auto& r : rows) {
            // Without this an empty caption would match a missing phrase.
            EXPECT_FALSE(PhraseText(r.phrase).isEmpty()) << r.phrase;
            EXPECT_EQ(text(r.control), PhraseText(r.phrase)) << r.control;
        }
        EXPECT_EQ(text("RadioOrientace1Item0"), u"ASC – DSC"_qs);
        // The five style names are the phrases 1164 to 1168 in order. Renaming the items must keep
        // the selected one, and the check after the loop shows that it stores nothing either.
        for (int i = 0; i <= 4; ++i) EXPECT_EQ(window->ComboVzhled->itemText(i), PhraseText(1164 + i));
        EXPECT_EQ(window->ComboVzhled->currentIndex(), 2);
    }
    EXPECT_EQ(stored(u"vzhled"_qs), "2");
}

TEST_F(SettingsTest, StyleChoiceStoresAndAppliesTheStyle)
{
    start();
    window->CornerButton1Click();
    window->ComboVzhled->setCurrentIndex(4);  // Fusion without a sheet
    EXPECT_EQ(stored(u"vzhled"_qs), "4");
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    // Opening again shows the choice and stores nothing new.
    window->CornerButton1Click();
    EXPECT_EQ(window->ComboVzhled->currentIndex(), 4);
    EXPECT_TRUE(window->ButtVerze3->isEnabled());
}

TEST_F(SettingsTest, GlyphSizeStoresTenthsAndRedraws)
{
    start();
    window->CornerButton22Click();
    record();
    window->TrackBar1->setValue(14);
    // The slider's tenths are stored as they are, 14, and give a zoom of 14 / 10 = 1.4.
    EXPECT_EQ(stored(u"ZoomObjektu"_qs), "14");
    EXPECT_EQ(redraws(), 1);
    EXPECT_DOUBLE_EQ(ObjectZoom, 1.4);
}

// On fresh data files (no drawing key stored), opening each pop-up and
// closing it untouched leaves personal.dbm byte for byte as it was and the
// picture as it was drawn.
TEST_F(SettingsTest, EachPopupOpenedAndClosedUntouchedChangesNothing)
{
    start();
    // Reads the write-ahead log along with the main file, because SQLite can leave committed
    // changes there for a while. A file that does not exist adds nothing.
    const auto fileBytes = [this] {
        QByteArray all;
        for (const char* name : {"personal.dbm", "personal.dbm-wal"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            if (f.open(QIODevice::ReadOnly)) all += f.readAll();
        }
        return all;
    };
    // Redraws first, so that a setting changed without a redraw still shows in the picture. The
    // copy is separate from the bitmap that the next redraw paints on.
    const auto picture = [] {
        RedrawChart();
        return Image1().bitmap().copy();
    };
    TForm1* w = window;
    const struct {
        const char* name;
        std::function<void()> open;
        QPushButton* close;
    } popups[] = {
        {"program", [w] { w->CornerButton1Click(); }, w->ButtonZavriNastaveni},
        {"astrology", [w] { w->CornerButton20Click(); }, w->Button3},
        {"drawing", [w] { w->CornerButton22Click(); }, w->Button5},
    };
    for (const auto& p : popups) {
        // Bytes and picture are taken anew for each pop-up, so a change is reported under the name
        // of the one that made it.
        const QByteArray before = fileBytes();
        const QImage drawn = picture();
        p.open();
        // Seen before and gone after the click, the close button shows that the pop-up really
        // opened and closed; otherwise unchanged files would prove nothing.
        ASSERT_TRUE(p.close->isVisible()) << p.name;
        QTest::mouseClick(p.close, Qt::LeftButton);
        EXPECT_FALSE(p.close->isVisible()) << p.name;
        EXPECT_EQ(fileBytes(), before) << p.name;
        EXPECT_TRUE(picture() == drawn) << p.name;
    }
}

}  // namespace
}  // namespace caelivo
