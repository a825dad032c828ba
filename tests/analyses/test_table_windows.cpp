// The position tables and the aspect grid of the chart on display: their
// openers in every section and mode, the rows and cells read from a
// hand-set chart whose values all differ (so a swapped slot, object or
// index shows), the house names of each mode, the kinds of the aspect grid
// and their refill, bad records, and the real PDF and XLS files.
#include "analyses/windows/AspectGridWindow.h"
#include "analyses/windows/PositionsWindow.h"
#include "analyses/windows/RadioGroup.h"
#include "core/Objects.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/ChartTitle.h"
#include "forms/FrameTabUloz.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridHtml.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/export/ExportTools.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace caelivo {
namespace {

// The object list of every case: bodies 1 to 10 (Uranus at entry 7), the
// node, ASC and DSC, two asteroids, an Arabic part and a fixed star.
const std::vector<int> kList = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 102, 201, 301, 103};
// An object number, as without() expects. It equals its entry here because the first eleven
// entries of kList hold their own numbers; from entry 12 (object 13) on the two part.
constexpr int kUranus = 7;

// "12° 05´", written here apart from the formatters.
QString dm(int degrees, int minutes)
{
    // Minutes are padded to two digits and degrees are not: 90 and 0 give 90° 00´, 8 and 3 give 8°
    // 03´.
    return QStringLiteral("%1\u00B0 %2\u00B4").arg(degrees).arg(minutes, 2, 10, QLatin1Char('0'));
}

class TableWindows : public caelivo::testing::MainWindowFixture {
protected:
    // The settings and the hand-set chart come after start(), which would otherwise replace them
    // with its own. The timer is stopped first, so that it cannot fire between the seeding and the
    // checks.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        seedPeople();
        start();
        window->TimerTadyTed->stop();
        WriteSetting(u"EkliptikDelka"_qs, u"1"_qs);  // longitudes as plain degrees and minutes
        DecimalDegrees = 0;
        SetFormatLocale(QLocale::c());  // the program's start chose the user's
        handSetChart();
    }
    // The table windows go before the base fixture removes the main window they belong to;
    // deleting is harmless when a pointer is already null. Both hooks are emptied because the
    // derived export fixture installs one that captures itself, and it must not outlive that
    // fixture.
    void TearDown() override
    {
        delete FrmPolohy.data();
        delete FrmAspektyNat.data();
        shell::SetOpenRecorder({});
        shell::SetSaveDialogHook({});
        MainWindowFixture::TearDown();
    }

    // Every slot 0..4 gets values of its own: body n of slot s stands at
    // 10n + s degrees with latitude n° s′, declination (20 + n)° s′.
    void handSetChart()
    {
        // Entries beyond the list must be emptied too: tests call this again for each case, and
        // one of them writes numbers into entries 20 and 21.
        for (int e = ObjectList.low; e <= ObjectList.high; ++e) ObjectList[e] = {};
        // The list is one-based, so kList[0] goes to entry 1. Behind the bodies entry and number
        // differ: object 13 is entry 12, 14 is 13, 102 is 14, 201 is 15, 301 is 16 and 103 is 17.
        // The aspect grids are indexed by these entries.
        for (std::size_t i = 0; i < kList.size(); ++i) ObjectList[int(i) + 1].Cislo = kList[i];
        for (int n = 1; n <= 10; ++n) ObjectNames[n] = QStringLiteral("Body%1").arg(n);
        for (int n = 11; n <= 20; ++n) ObjectNames[n] = QStringLiteral("Point%1").arg(n);
        // Asteroids, parts and stars are kept under the number less its hundreds: 102 reads
        // AsteroidNames[2], 201 reads PartNames[1] and 301 reads StarList[1].
        AsteroidNames[2] = u"Pallas"_qs;
        AsteroidNames[3] = u"Juno"_qs;
        PartNames[1] = u"Fortune"_qs;
        StarList[1].Nazev = u"Aldebaran"_qs;
        for (int k = 1; k <= 16; ++k) HouseSystemNames[k] = QStringLiteral("System%1").arg(k);
        for (int k = 1; k <= 20; ++k) AspectList[k] = {QStringLiteral("Aspect%1").arg(k), byte(k), QStringLiteral("A%1").arg(k)};
        for (int k = 1; k <= 4; ++k) ParallelKinds[k] = {QStringLiteral("Parallel%1").arg(k), QStringLiteral("P%1").arg(k)};
        for (int s = 0; s <= 4; ++s) {
            for (int n = 1; n <= 10; ++n) {
                // Body 8 of slot 3 gets longitude 83°, latitude 8° 03´, declination 28° 03´, speed
                // 0.803, house 8, natal house 5, ruler 3 and 108 points, which is the row expected
                // for mode 3.
                PL& p = BodyPositions[s][n];
                p.delka = 10 * n + s;
                p.sirka = n + s / 60.0;
                p.deklinace = 20 + n + s / 60.0;
                p.rychlost = n * 0.1 + s * 0.001;
                p.retr = byte(n % 2);
                p.Dum = byte(n);
                // 13 - n never equals n for a whole number, and neither does 11 - n for the ruler
                // below, so a column that reads the wrong field shows for every body.
                p.DumNat = byte(13 - n);
                p.Vladce = byte(11 - n);
                p.Sila = QStringLiteral("Dignity%1").arg(n);
                p.Body = 100 + n;
            }
            // Only the two asteroids in kList are set. Asteroid 2 of slot 4 stands at 200 + 20 + 4
            // = 224° with house 3 and natal house 7.
            for (int k = 2; k <= 3; ++k) {
                AsteroidPosition& a = AsteroidPositions[s][k];
                a = {};
                a.delka = 200 + k * 10 + s;
                a.sirka = k + s / 60.0;
                a.deklinace = 30 + k + s / 60.0;
                a.retr = 1;
                a.Vladce = byte(k);
                a.Dum = byte(k + 1);
                a.DumNat = byte(k + 5);
            }
            // After the longitude come the house in the point's own chart and the natal house.
            // They differ for each point, so the tables of modes 2 and 4 cannot show the same
            // number by chance.
            PointPositions[s][11] = {300.0 + s, 4, 9, 0};
            PointPositions[s][13] = {310.0 + s, 1, 7, 0};
            PointPositions[s][14] = {320.0 + s, 7, 1, 0};
            ArabicParts[s][1] = {330.0 + s, 5, 6, 0};
            StarPositions[s][1] = {340.0 + s, 8, 3, 0};
            // Cusp k stands at (k - 1) * 30 + s degrees. The modulo keeps the ruler within bodies
            // 1 to 10: cusp 4 gets 5, cusp 10 gets 1 and cusp 12 gets 3. The last two values are
            // the own and the natal house, 4 and 9 for cusp 4.
            for (int k = 1; k <= 12; ++k) Houses[s][k] = {k * 30.0 - 30 + s, 0, byte(k % 10 + 1), byte(k), byte(13 - k)};
            HousesKnown[s] = 1;
            HousesShown[s] = 1;
            // Each slot names another house system, so the label tells which slots it was built
            // from: slot 2 gives System3, slot 4 gives System5.
            Persons[s].Dum = byte(s + 1);
            activate(s, kList);
        }
    }

    // The listed objects of a slot are exactly `objects`; its counts follow.
    static void activate(int slot, const std::vector<int>& objects)
    {
        // Zeroed first because the loop below only adds, and a slot is activated more than once
        // within a test.
        for (int g = 1; g <= 6; ++g) ChartObjectCounts[slot][g] = 0;
        for (int e = ObjectList.low; e <= ObjectList.high; ++e) {
            const int n = ObjectList[e].Cislo;
            // The test for 0 keeps empty entries off. The flag is stored by entry, not by object
            // number, so the same object must sit at the same entry for every slot.
            const bool on = n != 0 && std::find(objects.begin(), objects.end(), n) != objects.end();
            ObjectActive[slot][e] = on;
            if (!on) continue;
            ++ChartObjectCounts[slot][kGroupAll];
            ++ChartObjectCounts[slot][CountGroupOf(n)];
        }
    }
    static std::vector<int> without(std::vector<int> objects, std::initializer_list<int> dropped)
    {
        // Works on the copy taken by value, so kList itself stays whole. Numbers that are not in
        // the list are passed over.
        for (int n : dropped) objects.erase(std::remove(objects.begin(), objects.end(), n), objects.end());
        return objects;
    }

    QPushButton* button(const char* name) const
    {
        // The cast is not checked at run time, so the name must be that of a push button of the
        // main window.
        return static_cast<QPushButton*>(window->control(QString::fromLatin1(name)));
    }
    TFrmPolohy* openPositions(int mode)
    {
        // The mode has to be set before the click, as the window is filled for the mode in force
        // when it opens. A window opened earlier is replaced, so pointers from a previous call
        // must not be used after this one.
        ChartMode = byte(mode);
        button("CornerButton19")->click();
        return FrmPolohy.data();
    }
    TFrmAspektyNat* openAspects(int mode)
    {
        ChartMode = byte(mode);
        button("CornerButton23")->click();
        return FrmAspektyNat.data();
    }
    // Lists compared as one text, so a failure prints them readably.
    static std::string joined(const QStringList& cells) { return cells.join(u" | "_qs).toStdString(); }
    // Grid cells are addressed column first, then row. Column 0, the object's name, is part of the
    // result.
    static QStringList row(const ui::Grid* g, int r)
    {
        QStringList cells;
        for (int c = 0; c < g->columnCount(); ++c) cells << g->cell(c, r);
        return cells;
    }
    static QStringList column(const ui::Grid* g, int c)
    {
        // Row 0, the header, is included; callers that compare only data drop it with mid(1).
        QStringList cells;
        for (int r = 0; r < g->rowCount(); ++r) cells << g->cell(c, r);
        return cells;
    }
    static void waitDeleted(const QPointer<QWidget>& w)
    {
        // The macro runs the event loop while it waits, which lets a pending deletion go through;
        // a plain check right after the click could still see the old window.
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), kHangMs);
    }
};

// ---- openers -------------------------------------------------------------------

TEST_F(TableWindows, EachSectionButtonOpensItsWindowInEveryModeAndASecondClickReplacesIt)
{
    const struct {
        const char* button;
        bool positions;
    } buttons[] = {
        {"CornerButton19", true},  {"CornerButton11", true},  {"CornerButton17", true},
        {"CornerButton23", false}, {"CornerButton10", false}, {"CornerButton18", false},
    };
    for (const auto& b : buttons) {
        for (int mode = 0; mode <= 4; ++mode) {
            SCOPED_TRACE(QStringLiteral("%1 mode %2").arg(QLatin1String(b.button)).arg(mode).toStdString());
            ChartMode = byte(mode);
            EXPECT_TRUE(button(b.button)->isEnabled());
            button(b.button)->click();
            // Held in a QPointer, which turns null once the widget is destroyed; waitDeleted
            // depends on that. The cast gives both branches of the choice a common type.
            QPointer<QWidget> first = b.positions ? static_cast<QWidget*>(FrmPolohy.data()) : FrmAspektyNat.data();
            ASSERT_TRUE(first);
            EXPECT_TRUE(first->isVisible());
            EXPECT_EQ(first->parentWidget(), window);
            EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
            // Integer centres may be off by a pixel or so when the sizes are odd, hence a small
            // allowance in place of equality.
            EXPECT_LE((first->geometry().center() - window->geometry().center()).manhattanLength(), 4);
            button(b.button)->click();
            QPointer<QWidget> second = b.positions ? static_cast<QWidget*>(FrmPolohy.data()) : FrmAspektyNat.data();
            ASSERT_TRUE(second);
            EXPECT_NE(second.data(), first.data());
            waitDeleted(first);
            // Counts both window classes together, so neither a leftover of the replaced window
            // nor a window of the other kind may remain.
            EXPECT_EQ(window->findChildren<TFrmPolohy*>().size() + window->findChildren<TFrmAspektyNat*>().size(), 1);
            // Only direct children are searched, so a button of the same name inside a nested
            // frame cannot be taken for the window's own. Closing here lets the next mode start
            // with no window open.
            second->findChild<QPushButton*>(u"Button1"_qs, Qt::FindDirectChildrenOnly)->click();
            waitDeleted(second);
        }
    }
}

// ---- position tables ----------------------------------------------------------

TEST_F(TableWindows, PlanetRowsTakeEachObjectsOwnValuesInEveryMode)
{
    // Uranus is not listed: the row after Saturn is Neptune's own.
    const struct {
        // Mode m reads slot m, seen in the last digit of the degrees. Mode 1 has dashes for
        // direction and speed. Modes 3 and 4 show the natal house, 13 - 8 = 5 for body 8, under
        // another header.
        int mode;
        bool natalHouses;
        const char* houseHeaderOf;  // "199" or "313"
        QStringList neptune;        // row of body 8
        QStringList pallas;         // row of asteroid 102
    } cases[] = {
        {0, true, "199", {u"Body8"_qs, dm(80, 0), u"\u2192"_qs, dm(8, 0), dm(28, 0), u"0.800"_qs, u"8"_qs, u"Body3"_qs, u"Dignity8"_qs, u"108"_qs},
         {u"Pallas"_qs, dm(220, 0), u"\u2190"_qs, dm(2, 0), dm(32, 0), u"---"_qs, u"3"_qs, u"Body2"_qs, u"---"_qs, u"---"_qs}},
        {1, true, "199", {u"Body8"_qs, dm(81, 0), u"---"_qs, dm(8, 1), dm(28, 1), u"---"_qs, u"8"_qs, u"Body3"_qs, u"Dignity8"_qs, u"108"_qs},
         {u"Pallas"_qs, dm(221, 0), u"---"_qs, dm(2, 1), dm(32, 1), u"---"_qs, u"3"_qs, u"Body2"_qs, u"---"_qs, u"---"_qs}},
        {2, true, "199", {u"Body8"_qs, dm(82, 0), u"\u2192"_qs, dm(8, 2), dm(28, 2), u"0.802"_qs, u"8"_qs, u"Body3"_qs, u"Dignity8"_qs, u"108"_qs},
         {u"Pallas"_qs, dm(222, 0), u"\u2190"_qs, dm(2, 2), dm(32, 2), u"---"_qs, u"3"_qs, u"Body2"_qs, u"---"_qs, u"---"_qs}},
        {3, true, "313", {u"Body8"_qs, dm(83, 0), u"\u2192"_qs, dm(8, 3), dm(28, 3), u"0.803"_qs, u"5"_qs, u"Body3"_qs, u"Dignity8"_qs, u"108"_qs},
         {u"Pallas"_qs, dm(223, 0), u"\u2190"_qs, dm(2, 3), dm(32, 3), u"---"_qs, u"7"_qs, u"Body2"_qs, u"---"_qs, u"---"_qs}},
        {4, false, "313", {u"Body8"_qs, dm(84, 0), u"\u2192"_qs, dm(8, 4), dm(28, 4), u"0.804"_qs, u"?"_qs, u"Body3"_qs, u"Dignity8"_qs, u"108"_qs},
         {u"Pallas"_qs, dm(224, 0), u"\u2190"_qs, dm(2, 4), dm(32, 4), u"---"_qs, u"?"_qs, u"Body2"_qs, u"---"_qs, u"---"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        handSetChart();
        activate(c.mode, without(kList, {kUranus}));
        // Must follow handSetChart, which marks the houses of every slot as known. In mode 4 the
        // question mark comes from slot 2, although slot 4 itself still has houses.
        HousesKnown[2] = c.natalHouses;
        TFrmPolohy* w = openPositions(c.mode);
        ASSERT_TRUE(w);
        const ui::Grid* g = w->GridPLanety;
        // Nine bodies and two asteroids under the header row.
        ASSERT_EQ(g->rowCount(), 12);
        EXPECT_EQ(g->cell(6, 0), PhraseText(QByteArray(c.houseHeaderOf).toInt()));
        // With number 7 dropped, bodies 1 to 6 fill rows 1 to 6 and body 8 moves up to row 7. A
        // table that used the row as body number would show body 7 here.
        EXPECT_EQ(g->cell(0, 7), u"Body8"_qs);
        EXPECT_EQ(joined(row(g, 7)), joined(c.neptune));
        EXPECT_EQ(joined(row(g, 10)), joined(c.pallas));
        // Object 103 is the last entry of the list, behind the points, the part and the star; it
        // still follows 102 directly, since those go to another tab.
        EXPECT_EQ(g->cell(0, 11), u"Juno"_qs);
        EXPECT_EQ(w->TabControl1->tabText(0), PhraseText(1389));
        EXPECT_EQ(w->TabControl1->currentIndex(), 0);
    }
}

TEST_F(TableWindows, TabsFollowAsteroidsHousesAndOtherPoints)
{
    // The first tab has caption 1389 while an asteroid is listed and 156 when none is. The second
    // tab needs known houses, and the third at least one point, part or star.
    const struct {
        const char* what;
        std::vector<int> listed;
        bool housesKnown;
        int firstCaption;
        bool housesTab, othersTab;
    } cases[] = {
        {"everything", kList, true, 1389, true, true},
        {"no asteroids", without(kList, {102, 103}), true, 156, true, true},
        {"birth time unknown", kList, false, 1389, false, true},
        {"no points, parts or stars", without(kList, {11, 13, 14, 201, 301}), true, 1389, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        handSetChart();
        activate(2, c.listed);
        HousesKnown[2] = c.housesKnown;
        TFrmPolohy* w = openPositions(2);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->TabControl1->tabText(0), PhraseText(c.firstCaption));
        EXPECT_EQ(w->TabControl1->isTabEnabled(1), c.housesTab);
        EXPECT_EQ(w->TabControl1->isTabEnabled(2), c.othersTab);
        // A disabled tab is left unfilled.
        if (!c.housesTab) {
            EXPECT_TRUE(w->GridDomy->cell(1, 1).isEmpty());
        }
        if (!c.othersTab) {
            // Only the header row is left.
            EXPECT_EQ(w->GridBody->rowCount(), 1);
        }
        if (!c.housesKnown) {
            // The bodies are still listed when the birth time is unknown; just their house is
            // replaced.
            EXPECT_EQ(w->GridPLanety->cell(6, 1), u"?"_qs);
        }
    }
}

TEST_F(TableWindows, HouseTableNamesTheSystemsOfTheChartsItsCuspsComeFrom)
{
    // Slot s uses system s + 1; the composite's cusps are natal and partner
    // midpoints, so it names the natal (3) and the partner (4) system.
    const struct {
        // The last cell of cusp 4 is its own house 4 in modes 0 to 2 and the natal house 13 - 4 =
        // 9 in modes 3 and 4. The longitude comes from the mode's own slot throughout.
        int mode;
        const char* label;
        int lastHeader;
        QStringList cuspFour;
    } cases[] = {
        {0, "System1", 1263, {u"IV"_qs, dm(90, 0), u"Body5"_qs, u"4"_qs}},
        {1, "System3 - System4", 1263, {u"IV"_qs, dm(91, 0), u"Body5"_qs, u"4"_qs}},
        {2, "System3", 1263, {u"IV"_qs, dm(92, 0), u"Body5"_qs, u"4"_qs}},
        {3, "System3 - System4", 313, {u"IV"_qs, dm(93, 0), u"Body5"_qs, u"9"_qs}},
        {4, "System3 - System5", 313, {u"IV"_qs, dm(94, 0), u"Body5"_qs, u"9"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        handSetChart();
        // Set after handSetChart, which gives slot 1 system 2. A label that read the composite's
        // own slot would then come out without a name.
        Persons[1].Dum = 0;  // the composite command sets no system of its own
        TFrmPolohy* w = openPositions(c.mode);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->LabelSystem->text(), PhraseText(155) + u": "_qs + QString::fromUtf8(c.label));
        EXPECT_EQ(w->GridDomy->rowCount(), 13);
        EXPECT_EQ(w->GridDomy->cell(3, 0), PhraseText(c.lastHeader));
        EXPECT_EQ(joined(row(w->GridDomy, 4)), joined(c.cuspFour));
        EXPECT_EQ(w->GridDomy->cell(0, 12), u"XII"_qs);
    }
}

TEST_F(TableWindows, OtherPointsShowPartsOnlyWithTheAscendantListed)
{
    // The third case reads the natal field of each point, so its houses 9, 7, 1, 6, 3 stand where
    // the own ones would be 4, 1, 7, 5, 8.
    const struct {
        const char* what;
        int mode;
        std::vector<int> listed;
        QStringList names;
        QStringList houses;
    } cases[] = {
        // ASC listed, DSC not: the part and the star after it are shown.
        {"ASC without DSC", 2, without(kList, {14}), {u"Point11"_qs, u"Point13"_qs, u"Fortune"_qs, u"Aldebaran"_qs}, {u"4"_qs, u"1"_qs, u"5"_qs, u"8"_qs}},
        {"no ASC", 2, without(kList, {13}), {u"Point11"_qs, u"Point14"_qs, u"Aldebaran"_qs}, {u"4"_qs, u"7"_qs, u"8"_qs}},
        {"transit: natal houses", 4, kList, {u"Point11"_qs, u"Point13"_qs, u"Point14"_qs, u"Fortune"_qs, u"Aldebaran"_qs}, {u"9"_qs, u"7"_qs, u"1"_qs, u"6"_qs, u"3"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        handSetChart();
        activate(c.mode, c.listed);
        TFrmPolohy* w = openPositions(c.mode);
        ASSERT_TRUE(w);
        const ui::Grid* g = w->GridBody;
        ASSERT_EQ(g->rowCount(), c.names.size() + 1);
        EXPECT_EQ(joined(column(g, 0).mid(1)), joined(c.names));
        EXPECT_EQ(joined(column(g, 2).mid(1)), joined(c.houses));
        EXPECT_EQ(g->cell(2, 0), PhraseText(c.mode >= 3 ? 313 : 334));
        // The star comes last in every case, so its row equals the number of names; in mode 2 it
        // stands at 340 + 2 = 342°.
        EXPECT_EQ(g->cell(1, int(c.names.size())), dm(340 + c.mode, 0));  // the star's longitude in its slot
    }
}

TEST_F(TableWindows, BadRecordsGiveEmptyCellsAndSpeedTakesTheLocaleSeparator)
{
    handSetChart();
    // Rulers are bodies 1 to 10, so 0 and 11 test both sides of the range just outside it; the 200
    // for a cusp further down is far beyond it.
    BodyPositions[2][1].Vladce = 0;
    BodyPositions[2][2].Vladce = 11;
    BodyPositions[2][3].delka = std::numeric_limits<double>::quiet_NaN();
    BodyPositions[2][4].rychlost = std::numeric_limits<double>::infinity();
    BodyPositions[2][5].rychlost = -1.23456;
    Houses[2][1].Vladce = 200;
    // There are 16 system names, so 17 lies one past the end, and 0 for slot 3 lies just before
    // the start.
    Persons[2].Dum = 17;
    Persons[3].Dum = 0;
    // Entries of numbers that name no object, marked active, are skipped.
    ObjectList[20].Cislo = 50;
    // Entries 20 and 21 are free, as kList ends at 17. They are switched on directly rather than
    // through activate, so the object counts do not include them and the tables have to pass over
    // the entries by themselves.
    ObjectList[21].Cislo = 400;
    ObjectActive[2][20] = ObjectActive[2][21] = 1;
    SetFormatLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    TFrmPolohy* w = openPositions(2);
    ASSERT_TRUE(w);
    const ui::Grid* g = w->GridPLanety;
    // Header, ten bodies and two asteroids; the other table has its header and five rows. The two
    // invalid entries add no row to either.
    EXPECT_EQ(g->rowCount(), 13);
    EXPECT_EQ(w->GridBody->rowCount(), 6);
    EXPECT_EQ(g->cell(7, 1), QString());
    EXPECT_EQ(g->cell(7, 2), QString());
    EXPECT_EQ(g->cell(1, 3), QString());
    EXPECT_EQ(g->cell(5, 4), QString());
    // Rounded to three decimals, -1.23456 becomes -1.235, written with the Czech comma. The cell
    // below is body 1 of slot 2: 0.1 + 0.002 = 0.102.
    EXPECT_EQ(g->cell(5, 5), u"-1,235"_qs);
    EXPECT_EQ(g->cell(5, 1), u"0,102"_qs);
    EXPECT_EQ(w->GridDomy->cell(2, 1), QString());
    EXPECT_EQ(w->LabelSystem->text(), PhraseText(155) + u": "_qs);
    TFrmAspektyNat* a = openAspects(2);
    ASSERT_TRUE(a);
    // Seventeen valid entries and the header.
    EXPECT_EQ(a->GridAspekty->rowCount(), 18);
    w = openPositions(3);
    // Both names are missing, so only the separator between them remains.
    EXPECT_EQ(w->LabelSystem->text(), PhraseText(155) + u":  - "_qs);
}

TEST_F(TableWindows, NamesWithMarkupCharactersStayLiteral)
{
    handSetChart();
    ObjectNames[1] = u"Sun <&> R&D"_qs;
    Persons[2].Jmeno = u"Tom & <Jerry>"_qs;
    TFrmPolohy* w = openPositions(2);
    ASSERT_TRUE(w);
    // Read back through CellPlainText because a grid cell may carry markup; the name has to come
    // out with its angle brackets and ampersand unchanged.
    EXPECT_EQ(ui::CellPlainText(w->GridPLanety->cell(0, 1)), u"Sun <&> R&D"_qs);
    EXPECT_TRUE(w->FrameTabUloz1->LabelJmeno->text().startsWith(u"Tom & <Jerry>"_qs));
    // A QLabel left on automatic format could take a name with tags for rich text and hide part of
    // it.
    EXPECT_EQ(w->FrameTabUloz1->LabelJmeno->textFormat(), Qt::PlainText);
    TFrmAspektyNat* a = openAspects(2);
    ASSERT_TRUE(a);
    EXPECT_EQ(ui::CellPlainText(a->GridAspekty->cell(1, 0)), u"Sun <&> R&D"_qs);
}

// ---- aspect grid ---------------------------------------------------------------

// Cell (i, j) of slot s holds aspect 1 + (i + j) mod 20 with an orb of i°
// and j′ and a distance of s°, so every cell names its own indices.
void fillAspectGrids()
{
    // Indices 1 to 30 are object entries and 31 to 42 the house cusps, so cusp 5 is index 35.
    for (int s = 0; s <= 4; ++s)
        for (int i = 1; i <= 42; ++i)
            for (int j = 1; j <= 42; ++j) {
                // The aspect number depends on i + j alone and is the same for (1, 12) and (12,
                // 1): 1 + 13 = 14. The orb, 1° 12´ against 12° 01´, tells which index came first.
                AspectGrid[s][i][j] = {byte(1 + (i + j) % 20), double(s), i + j / 60.0, 8};
                // Parallels have no cusps, so their grids end at 30. Declination uses kinds 1 and
                // 2 and latitude kinds 3 and 4; the pair (2, 14) has an even sum and gets 1 and 3,
                // while (14, 17) gets 2 and 4.
                if (i <= 30 && j <= 30) {
                    DeclinationParallels[s][i][j] = {byte(1 + (i + j) % 2), i + j / 60.0};
                    LatitudeParallels[s][i][j] = {byte(3 + (i + j) % 2), i + j / 60.0};
                }
            }
}

QString aspectText(int i, int j)
{
    // Repeats the rule of fillAspectGrids, so the two must be changed together. For (14, 12) the
    // text is A7 with 14° 12´ in brackets.
    return QStringLiteral("A%1 (%2)").arg(1 + (i + j) % 20).arg(dm(i, j));
}

TEST_F(TableWindows, OneChartGridHeadsBothAxesAndAddsCuspColumns)
{
    const struct {
        const char* what;
        bool houses;
    } cases[] = {{"with houses", true}, {"birth time unknown", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        handSetChart();
        fillAspectGrids();
        // Entries with gaps between them: a grid that used its row and column as indices would
        // read (1, 3) where (1, 12) is expected.
        activate(0, {1, 2, 13, 102});  // entries 1, 2, 12, 14
        HousesKnown[0] = c.houses;
        TFrmAspektyNat* w = openAspects(0);
        ASSERT_TRUE(w);
        const ui::Grid* g = w->GridAspekty;
        ASSERT_EQ(g->rowCount(), 5);
        // Known houses add twelve columns to the header and the four objects, 17 in all, but no
        // rows.
        ASSERT_EQ(g->columnCount(), c.houses ? 17 : 5);
        EXPECT_EQ(joined(column(g, 0)), joined((QStringList{QString(), u"Body1"_qs, u"Body2"_qs, u"Point13"_qs, u"Pallas"_qs})));
        EXPECT_EQ(joined(row(g, 0).mid(0, 5)), joined(column(g, 0)));
        EXPECT_EQ(g->cell(2, 2), QString());  // an object against itself
        // The row's entry is the first index and the column's the second: row 1 is entry 1 and
        // column 3 is entry 12. The next check looks at the other side of the diagonal, where
        // Pallas, entry 14, is the row.
        EXPECT_EQ(g->cell(3, 1), aspectText(1, 12));
        EXPECT_EQ(g->cell(1, 4), aspectText(14, 1));
        // The comment gives the full aspect name, the orb and the distance, which is 0° because
        // fillAspectGrids stores the slot number there.
        EXPECT_EQ(g->comment(3, 1), u"Aspect14, "_qs + PhraseText(311) + u": "_qs + dm(1, 12) + u", "_qs + PhraseText(312) +
                                        u": "_qs + dm(0, 0));
        EXPECT_EQ(g->commentColor(3, 1), QColor(135, 206, 235));
        if (c.houses) {
            EXPECT_EQ(g->cell(5, 0), HouseCaption(1));
            // Column 16 is the twelfth cusp, index 30 + 12 = 42, and row 3 is object 13 at entry
            // 12.
            EXPECT_EQ(g->cell(16, 3), aspectText(12, 42));
        }
    }
}

TEST_F(TableWindows, TwoChartGridReadsTheCrossGridByNatalEntryFirstAndTheCuspBlockTurned)
{
    handSetChart();
    fillAspectGrids();
    // More natal rows than transit columns.
    activate(2, {1, 2, 3, 102});            // entries 1, 2, 3, 14
    // The natal chart of slot 2 heads the rows and the transits of slot 4 the columns. Lists of
    // unequal length expose a grid sized from the wrong chart.
    activate(4, {2, 13});                   // entries 2, 12
    TFrmAspektyNat* w = openAspects(4);
    ASSERT_TRUE(w);
    const ui::Grid* g = w->GridAspekty;
    // Here the natal cusps form rows as well, below the four objects, while the transit cusps form
    // columns behind the two objects.
    ASSERT_EQ(g->rowCount(), 4 + 12 + 1);
    ASSERT_EQ(g->columnCount(), 2 + 12 + 1);
    EXPECT_EQ(joined(column(g, 0).mid(0, 6)), joined((QStringList{QString(), u"Body1"_qs, u"Body2"_qs, u"Body3"_qs, u"Pallas"_qs, HouseCaption(1)})));
    EXPECT_EQ(joined(row(g, 0).mid(0, 4)), joined((QStringList{QString(), u"Body2"_qs, u"Point13"_qs, HouseCaption(1)})));
    // Wherever an object takes part, the natal index comes first. In the cusp block the transit
    // cusp does: natal cusp 2 against transit cusp 9 is read from (39, 32), not (32, 39).
    const struct {
        const char* what;
        int column, row;
        QString text;
    } cells[] = {
        {"natal object against object, equal entries too", 1, 2, aspectText(2, 2)},
        {"natal Pallas against transit ASC", 2, 4, aspectText(14, 12)},
        {"natal object against transit cusp 5", 2 + 5, 3, aspectText(3, 35)},
        {"natal cusp 7 against transit object", 2, 4 + 7, aspectText(37, 12)},
        {"natal cusp 2 against transit cusp 9", 2 + 9, 4 + 2, aspectText(39, 32)},
        {"natal cusp 12 against transit cusp 1", 2 + 1, 4 + 12, aspectText(31, 42)},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(g->cell(c.column, c.row), c.text);
    }
    // Without natal houses: no natal cusp rows; the transit cusps stay.
    w->close();
    // This clears the shown flag and leaves HousesKnown at 1, so the natal cusp rows depend on it
    // too.
    HousesShown[2] = 0;
    w = openAspects(4);
    EXPECT_EQ(w->GridAspekty->rowCount(), 5);
    EXPECT_EQ(w->GridAspekty->columnCount(), 15);
}

TEST_F(TableWindows, ParallelGridsTakeBodiesAndAsteroidsWithTheirOwnPunctuation)
{
    handSetChart();
    fillAspectGrids();
    activate(2, {1, 2, 3, 13, 102});   // entries 1, 2, 3, 12, 14; the ASC takes no part
    // Object 13 takes no part, so one column is left beside the names.
    activate(3, {2, 13});
    activate(4, {3, 13, 103});         // entries 3, 12, 17
    const struct {
        // The kind is the index of the radio button: 1 for declination, 2 for latitude. Columns
        // are counted with the header, and the cell is given as column, then row. Only latitude in
        // mode 4 puts a colon before the orb in its comment; the other cases have a comma.
        int mode, kind;
        int rows, columns;
        int column, row;
        QString text, comment;
    } cases[] = {
        {2, 1, 5, 5, 4, 2, u"P1 ("_qs + dm(2, 14) + u")"_qs, u"Parallel1, "_qs + PhraseText(311) + u", "_qs + dm(2, 14)},
        {2, 2, 5, 5, 4, 2, u"P3 ("_qs + dm(2, 14) + u")"_qs, u"Parallel3, "_qs + PhraseText(311) + u", "_qs + dm(2, 14)},
        // All four natal rows against a single transit body column.
        {3, 1, 5, 2, 1, 4, u"P1 ("_qs + dm(14, 2) + u")"_qs, u"Parallel1, "_qs + PhraseText(311) + u", "_qs + dm(14, 2)},
        {4, 2, 5, 3, 2, 4, u"P4 ("_qs + dm(14, 17) + u")"_qs, u"Parallel4, "_qs + PhraseText(311) + u": "_qs + dm(14, 17)},
        {4, 1, 5, 3, 1, 1, u"P1 ("_qs + dm(1, 3) + u")"_qs, u"Parallel1, "_qs + PhraseText(311) + u", "_qs + dm(1, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1 kind %2").arg(c.mode).arg(c.kind).toStdString());
        TFrmAspektyNat* w = openAspects(c.mode);
        ASSERT_TRUE(w);
        // The window opens with longitude aspects; the click refills the grid already shown, so
        // the counts are read after it.
        w->RadioTypAspektu->item(c.kind)->click();
        const ui::Grid* g = w->GridAspekty;
        EXPECT_EQ(g->rowCount(), c.rows);
        EXPECT_EQ(g->columnCount(), c.columns);
        EXPECT_EQ(g->cell(c.column, c.row), c.text);
        EXPECT_EQ(g->comment(c.column, c.row), c.comment);
        EXPECT_FALSE(column(g, 0).contains(u"Point13"_qs));
    }
}

TEST_F(TableWindows, KindSwitchClearsAndRefillsFromTheChartNowShown)
{
    handSetChart();
    fillAspectGrids();
    Persons[2].Jmeno = u"Natal"_qs;
    Persons[4].Jmeno = u"Transit"_qs;
    TFrmAspektyNat* w = openAspects(2);
    ASSERT_TRUE(w);
    const QString natalTitle = w->FrameTabUloz1->LabelJmeno->text();
    EXPECT_EQ(natalTitle, ChartTitle());
    // Values that no parallel fills: a stale text or comment would stay.
    w->GridAspekty->setCell(16, 1, u"stale"_qs);
    // Confirms that the longitude grid did set comments, without which the later check for their
    // absence would prove nothing.
    ASSERT_TRUE(w->GridAspekty->hasComment(16, 2));
    // The main window moves on to the transit chart with fewer objects.
    ChartMode = 4;
    // The open window is left alone here; it has to pick up the new mode and lists at the next
    // change of kind.
    activate(4, {1, 2});
    // With kind 0 everywhere the new grid has no text of its own, so whatever is found in it must
    // come from the earlier fill.
    for (int i = 1; i <= 30; ++i)
        for (int j = 1; j <= 30; ++j) DeclinationParallels[4][i][j].Kind = 0;
    // Declination in mode 4: two transit columns against ten bodies and two asteroids of the natal
    // chart, each with its header.
    w->RadioTypAspektu->item(1)->click();
    const ui::Grid* g = w->GridAspekty;
    EXPECT_EQ(g->columnCount(), 3);
    EXPECT_EQ(g->rowCount(), 13);  // all listed natal bodies and asteroids
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 1; c < g->columnCount(); ++c) {
            EXPECT_EQ(g->cell(c, r), QString());
            EXPECT_FALSE(g->hasComment(c, r));
        }
    // The title is renewed along with the grid, not only when the window opens.
    EXPECT_NE(w->FrameTabUloz1->LabelJmeno->text(), natalTitle);
    EXPECT_EQ(w->FrameTabUloz1->LabelJmeno->text(), ChartTitle());
    // Back to longitude: the two-chart filler of the new mode.
    w->RadioTypAspektu->item(0)->click();
    // Entry 1 against itself is empty in a one-chart grid, so a text here shows that the grid for
    // two charts was used.
    EXPECT_EQ(g->cell(1, 1), aspectText(1, 1));
}

TEST_F(TableWindows, AspectNumbersBeyondTheListLeaveTheCellEmpty)
{
    handSetChart();
    fillAspectGrids();
    // The list has 20 aspects: 21 is the first number past it and 255 the largest a byte can hold.
    // Kind 5 is likewise one past the four parallel kinds.
    AspectGrid[2][1][2].Aspect = 21;
    AspectGrid[2][1][3].Aspect = 255;
    DeclinationParallels[2][2][1].Kind = 5;
    TFrmAspektyNat* w = openAspects(2);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GridAspekty->cell(2, 1), QString());
    EXPECT_EQ(w->GridAspekty->cell(3, 1), QString());
    EXPECT_FALSE(w->GridAspekty->hasComment(2, 1));
    // The neighbour in the same row keeps its text, so a bad number empties its own cell and not
    // the rest of the row.
    EXPECT_EQ(w->GridAspekty->cell(4, 1), aspectText(1, 4));
    w->RadioTypAspektu->item(1)->click();
    // Row 2 and column 1, that is the pair (2, 1) whose kind was set to 5.
    EXPECT_EQ(w->GridAspekty->cell(1, 2), QString());
}

// ---- exports -------------------------------------------------------------------

class TableExports : public TableWindows {
protected:
    void SetUp() override
    {
        TableWindows::SetUp();
        SelectLanguageColumns(0);
        // Takes the place of opening the saved file on the desktop and reports success.
        shell::SetOpenRecorder([](const QUrl&) { return true; });
        // Reads target at the moment of saving, so a test sets it before it clicks. As the hook
        // holds this fixture's address, the base TearDown has to clear it.
        shell::SetSaveDialogHook([this](const shell::SaveRequest&) { return target; });
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // LibreOffice's reading of an XLS as CSV, split into cells.
    QList<QStringList> libreOfficeCsv(const QString& xls)
    {
        // A profile of its own inside the test's directory keeps the conversion apart from the
        // user's settings and from an instance already running.
        const QString profile = QUrl::fromLocalFile(path(u"profile"_qs)).toString();
        const auto run = caelivo::testing::runTool(
            u"soffice"_qs,
            {u"-env:UserInstallation="_qs + profile, u"--headless"_qs, u"--convert-to"_qs,
             u"csv:Text - txt - csv (StarCalc):44,34,76"_qs, u"--outdir"_qs, dir.path(), xls},
            300000);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The converted file keeps the base name and goes to dir, so the XLS must lie there as
        // well for this path to match.
        QFile csv(QString(xls).replace(u".xls"_qs, u".csv"_qs));
        // An empty list then fails the row count check of the caller.
        if (!csv.open(QIODevice::ReadOnly)) return {};
        QList<QStringList> rows;
        // A plain split at commas that knows nothing of quoting, so the cells compared must not
        // contain a comma. That is also why this fixture keeps the C locale for its numbers.
        for (const QString& line : QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts))
            rows << line.split(u',');
        return rows;
    }
    static bool portrait(const QString& pdf)
    {
        const QString info = caelivo::testing::pdfInfo(pdf);
        const QRegularExpression size(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_qs);
        const auto m = size.match(info);
        // Width comes first in the page size, so 595 x 842 counts as portrait.
        return m.hasMatch() && m.captured(1).toDouble() < m.captured(2).toDouble();
    }
    QString target;
};

TEST_F(TableExports, PositionTabsSaveInPortraitAndTheAspectGridInLandscape)
{
    handSetChart();
    fillAspectGrids();
    // Letters beyond ASCII show whether the PDF's text can be read back with its accents.
    Persons[2].Jmeno = u"Jiří Šťastný"_qs;
    ObjectNames[1] = u"Slunce"_qs;
    TFrmPolohy* w = openPositions(2);
    ASSERT_TRUE(w);
    const QString title = w->FrameTabUloz1->LabelJmeno->text();
    const struct {
        // One text found only through the tab's own data: the arrow of odd bodies and the
        // asteroids, the longitude of cusp 4 in slot 2, and the star's name.
        int tab;
        QString expected;
    } tabs[] = {{0, u"\u2190"_qs}, {1, dm(92, 0)}, {2, u"Aldebaran"_qs}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        // The save button exports the tab in front, so it is chosen first; each PDF gets its own
        // name, so that a file from an earlier round cannot satisfy the existence check.
        w->TabControl1->setCurrentIndex(t.tab);
        target = path(QStringLiteral("tab%1.pdf").arg(t.tab));
        w->FrameTabUloz1->Button2->click();
        ASSERT_TRUE(QFile::exists(target));
        EXPECT_TRUE(portrait(target));
        const QString text = caelivo::testing::pdfPageText(target, 1);
        EXPECT_TRUE(text.contains(u"Jiří Šťastný"_qs)) << text.toStdString();
        EXPECT_TRUE(text.contains(t.expected)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"\u00B0"_qs));
    }
    EXPECT_TRUE(caelivo::testing::pdfPageText(path(u"tab0.pdf"_qs), 1).contains(PhraseText(197)));

    // The spreadsheet of the houses tab reads back as the grid's texts.
    w->TabControl1->setCurrentIndex(1);
    target = path(u"houses.xls"_qs);
    w->FrameTabUloz1->Button3->click();
    ASSERT_TRUE(QFile::exists(target));
    const QList<QStringList> csv = libreOfficeCsv(target);
    ASSERT_EQ(csv.size(), w->GridDomy->rowCount());
    // The header row is compared too, since both sides start at row 0.
    for (int r = 0; r < csv.size(); ++r) EXPECT_EQ(joined(csv[r]), joined(row(w->GridDomy, r))) << r;

    TFrmAspektyNat* a = openAspects(4);
    ASSERT_TRUE(a);
    target = path(u"aspects.pdf"_qs);
    a->FrameTabUloz1->Button2->click();
    ASSERT_TRUE(QFile::exists(target));
    EXPECT_FALSE(portrait(target));
    // The bracket belongs to the search: the short name A2 is followed by it directly, so A20 does
    // not match.
    EXPECT_TRUE(caelivo::testing::pdfPageText(target, 1).contains(u"A2 ("_qs));
    target = path(u"aspects.xls"_qs);
    a->FrameTabUloz1->Button3->click();
    const QList<QStringList> aspects = libreOfficeCsv(target);
    ASSERT_EQ(aspects.size(), a->GridAspekty->rowCount());
    // One row is enough to show that cells keep their columns; row 3 is the third natal body
    // against every transit object and cusp.
    EXPECT_EQ(joined(aspects[3]), joined(row(a->GridAspekty, 3)));
    EXPECT_NE(title, QString());
}

}  // namespace
}  // namespace caelivo
