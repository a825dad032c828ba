// The colour window on the real main window: the colour combo, browsing
// entries without writing, user choices, the shipped schemes, saving,
// applying, deleting and renaming schemes, and a missing or damaged
// color.dbm. Settings and schemes are read back from the files with the
// SQLite C API.
#include "drawing/windows/ColourWindow.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/ChartPicture.h"
#include "drawing/DrawingSettings.h"
#include "platform/ui/ColorCombo.h"
#include "tests/app/MainWindowFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>

#include <sqlite3.h>

#include <map>
#include <set>
#include <string>

namespace caelivo {
namespace {

using Rows = std::map<std::string, std::string>;

// Key and value rows of a query on a file, through the SQLite C API.
Rows readPairs(const QString& file, const char* sql, sqlite3_int64 id = -1)
{
    Rows rows;
    sqlite3* db = nullptr;
    // A second, read-only connection sees just what the program has committed to the file, and
    // opening it this way cannot create a file that does not exist.
    EXPECT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // The default id of -1 means that the query has no parameter to bind.
    if (id >= 0) sqlite3_bind_int64(st, 1, id);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto text = [st](int c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            // A NULL column gives a null pointer, which must not reach the std::string
            // constructor, so it becomes the text "<null>", which a comparison can show.
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string("<null>");
        };
        // Two rows with the same key collapse into one here, the later replacing the earlier.
        // Tests that care about duplicates count the rows with colourRowCount() as well.
        rows[text(0)] = text(1);
    }
    // The statement has to be finalized first: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// Counts the commits of the connection it is installed on; `count` points to the test's own int,
// which must live as long as the hook does.
int commitHook(void* count)
{
    ++*static_cast<int*>(count);
    // Zero lets the commit go ahead; any other value would turn it into a rollback.
    return 0;
}

// The keys a complete scheme carries: every line colour, and the fill colour
// and fill flag of each entry with fill controls (the background has no flag).
std::set<std::string> everyColourKey()
{
    std::set<std::string> keys;
    for (int g = 0; g < kColourGroupCount; ++g)
        for (int e = 0; e < kColourEntryCount[g]; ++e) {
            keys.insert(LineColourKey(g, e).toStdString());
            const FillControls f = FillControlsOf(g, e);
            if (f != FillControls::None) keys.insert(FillColourKey(g, e).toStdString());
            if (f == FillControls::FillAndBox) keys.insert(FillFlagKey(g, e).toStdString());
        }
    return keys;
}

// Each stored text is shown with blue as the fallback, then compared with the text the combo would
// write back and the colour it stands for. One combo runs through all the cases, so a case must
// also replace whatever the one before it left selected.
TEST(ColorCombo, ShowsStoredTextsAndWritesNameOrHex)
{
    ui::ColorCombo combo;
    QSignalSpy chosen(&combo, &ui::ColorCombo::colorChosen);
    const struct {
        const char* stored;
        const char* written;
        QRgb rgba;
    } cases[] = {
        {"Red", "Red", 0xFFFF0000},
        {"darkslategray", "Darkslategray", 0xFF2F4F4F},
        {"Grey", "Grey", 0xFF808080},           // a second name of one colour stays as stored
        {"#FFFF0000", "Red", 0xFFFF0000},       // an opaque named colour writes its name
        {"#80FF0000", "#80FF0000", 0x80FF0000}, // transparency is kept
        {"#ff123456", "#FF123456", 0xFF123456},
        {"#00000000", "#00000000", 0x00000000},  // only opaque colours go by name
        {"nonsense", "Blue", 0xFF0000FF},        // unreadable: the fallback
        {"", "Blue", 0xFF0000FF},
    };
    for (const auto& c : cases) {
        combo.setColorText(QString::fromLatin1(c.stored), Qt::blue);
        EXPECT_EQ(combo.colorText().toStdString(), c.written) << c.stored;
        EXPECT_EQ(combo.color().rgba(), c.rgba) << c.stored;
    }
    EXPECT_EQ(chosen.count(), 0) << "showing a colour is no choice";
    // The entry of its own is one entry, reused.
    const int count = combo.count();
    // The count was taken after the loop had shown colours without a name, so the entry made for
    // them is already in it. Two more such colours must change that entry, not add to the list.
    combo.setColorText(QStringLiteral("#80000000"), Qt::blue);
    combo.setColorText(QStringLiteral("#40000000"), Qt::blue);
    EXPECT_EQ(combo.count(), count);
    EXPECT_EQ(combo.colorText(), u"#40000000"_qs);
}

// A key is accepted together with its value, so a good key with an unreadable colour is refused
// too. Accepted keys come back in one canonical spelling: "COLORPOZ2_29" with the value "0" gives
// "ColorPoz2_29".
TEST(ColourKeys, WhatASchemeMayCarry)
{
    const struct {
        const char* key;
        const char* value;
        const char* canonical;  // nullptr: refused
    } cases[] = {
        {"ColorC0_0", "Black", "ColorC0_0"},
        {"colorc0_10", "#80112233", "ColorC0_10"},
        {"COLORPOZ2_29", "0", "ColorPoz2_29"},
        {"ColorP2_16", "black", "ColorP2_16"},
        {"ColorC1_19", "Red", "ColorC1_19"},
        {"ColorC0_11", "Red", nullptr},   // group 0 has entries 0 to 10
        {"ColorC1_20", "Red", nullptr},
        {"ColorP1_0", "Red", nullptr},    // aspects have no fill
        {"ColorPoz1_0", "1", nullptr},
        {"ColorC2_05", "Red", nullptr},   // leading zero
        {"ColorC2_", "Red", nullptr},
        {"ColorC2_-1", "Red", nullptr},
        {"ColorC3_0", "Red", nullptr},
        {"Colour", "Red", nullptr},
        {"ColorC0_1", "notacolour", nullptr},
        {"ColorC0_1", "#FF12345", nullptr},
        {"ColorC0_1", "", nullptr},
        {"ColorPoz0_1", "2", nullptr},
        {"ColorPoz0_1", "Red", nullptr},
    };
    for (const auto& c : cases) {
        QString canonical;
        const bool ok = IsSchemeColourSetting(QString::fromLatin1(c.key), QString::fromLatin1(c.value), &canonical);
        EXPECT_EQ(ok, c.canonical != nullptr) << c.key << " = " << c.value;
        // The spelling is compared just when both sides accept the key, because a refused case has
        // a null pointer where the expected text would be.
        if (ok && c.canonical) {
            EXPECT_EQ(canonical.toStdString(), c.canonical);
        }
    }
}

// Adds the colour window to the main window fixture. What the program wrote is checked through
// settings() and schemeColours(), which read the files and not the program's memory. Tests seed
// the files before open() when the program should find the values at its start.
class ColourWindowTest : public caelivo::testing::MainWindowFixture {
protected:
    void open()
    {
        // A test may already have started the main window itself, and a second open() in the same
        // test reuses the one that is running.
        if (!window) start({1000, 800});
        colours = new TFrmColor(window);
        colours->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(colours, kHangMs));
    }
    void TearDown() override
    {
        // The colour window goes before the main window it belongs to. If it is already gone the
        // pointer is null, and deleting null does nothing.
        delete colours.data();
        MainWindowFixture::TearDown();
    }
    void choose(int group, int entry)
    {
        // The group comes first because it decides what the list holds: 11, 20 or 30 entries. Row
        // 29, for instance, exists in group 2 alone.
        colours->RadioTypItems->button(group)->click();
        colours->ListBox1->setCurrentRow(entry);
        ASSERT_EQ(colours->group(), group);
        ASSERT_EQ(colours->entry(), entry);
    }
    // A user's choice in a colour combo.
    static void pick(ui::ColorCombo* combo, const QString& text)
    {
        // Setting the text counts as showing a colour, not as choosing one, so the signal of a
        // user's choice is emitted by hand afterwards.
        combo->setColorText(text, Qt::black);
        emit combo->activated(combo->currentIndex());
    }
    Rows settings() const
    {
        return readPairs(dir.filePath(u"personal.dbm"_qs), "select Klic, Value from Sets");
    }
    Rows schemeColours(sqlite3_int64 id) const
    {
        return readPairs(dir.filePath(u"color.dbm"_qs), "select Klic, Barva from Color where ID = ?", id);
    }
    int colourRowCount(sqlite3_int64 id)
    {
        // Counts in SQL because the map from schemeColours() would hide a key stored twice.
        return sqlValue("color.dbm", u"select count(*) from Color where ID = ?"_qs, {id}).toInt();
    }
    int schemeRow(const QString& englishName) const
    {
        // Searches by the English name, so the result does not depend on the language on display.
        // The row is used as a row of Grid1 too, so table and grid must keep the same order. Gives
        // -1 if no scheme has the name.
        for (int r = 0; r < colours->TableSeznam.recordCount(); ++r)
            if (colours->TableSeznam.valueAt(r, colours->TableSeznam.fieldIndex(u"NazevEN"_qs)).toString() == englishName) return r;
        return -1;
    }
    void selectScheme(const QString& englishName)
    {
        const int row = schemeRow(englishName);
        ASSERT_GE(row, 0) << englishName.toStdString();
        colours->Grid1->setCurrentIndex(colours->Grid1->model()->index(row, 0));
    }
    QRgb backgroundPixel() const
    {
        // A point this close to the corner lies outside the drawing, so it shows the plain
        // background.
        return Image1().bitmap().pixel(2, 2);
    }

    // Turns null by itself when the window is deleted, whether by the test or by the program.
    QPointer<TFrmColor> colours;
};

// Checks the scheme file against the rules of the code: the same set of keys as everyColourKey(),
// values that IsSchemeColourSetting() accepts, and for scheme 1 the same colours as
// DefaultColorText().
TEST_F(ColourWindowTest, ShippedSchemesCarryEveryColourKeyNamedInThreeLanguages)
{
    open();
    const QString file = dir.filePath(u"color.dbm"_qs);
    const Rows names = readPairs(file, "select ID, NazevCZ || '|' || NazevSK || '|' || NazevEN from Seznam");
    ASSERT_EQ(names.size(), 3u);
    const std::set<std::string> keys = everyColourKey();
    for (const auto& [id, name] : names) {
        // Splitting at the bars and keeping the parts with a visible character gives 3 just when
        // no name is blank. A NULL name makes the whole SQL concatenation NULL, which arrives as
        // the single part "<null>" and fails.
        EXPECT_EQ(QString::fromStdString(name).split(u'|').filter(QRegularExpression(u"\\S"_qs)).size(), 3) << name;
        const Rows scheme = schemeColours(std::stoll(id));
        std::set<std::string> got;
        for (const auto& [k, v] : scheme) {
            got.insert(k);
            EXPECT_TRUE(IsSchemeColourSetting(QString::fromStdString(k), QString::fromStdString(v))) << name << ": " << k << " = " << v;
        }
        EXPECT_EQ(got, keys) << name;
        // The set comparison above cannot see a key stored twice; the row count can.
        EXPECT_EQ(colourRowCount(std::stoll(id)), int(keys.size())) << name << ": one row per key";
    }
    // The default scheme is the drawing's own defaults, fills on.
    const Rows defaults = schemeColours(1);
    const DrawingKey lines[3] = {DrawingKey::ColorC0_, DrawingKey::ColorC1_, DrawingKey::ColorC2_};
    // The middle element is a filler: group 1 has no fill controls, so the fill lookup below skips
    // it.
    const DrawingKey fills[3] = {DrawingKey::ColorP0_, DrawingKey::ColorP0_, DrawingKey::ColorP2_};
    for (int g = 0; g < kColourGroupCount; ++g)
        for (int e = 0; e < kColourEntryCount[g]; ++e) {
            const auto same = [&](const QString& key, const char* expected) {
                const auto found = defaults.find(key.toStdString());
                // Leaves just the lambda, which is enough to keep the end iterator from being
                // dereferenced in the next line.
                ASSERT_NE(found, defaults.end()) << key.toStdString();
                // Colour names may differ in letter case between the file and the code, so "black"
                // matches "Black".
                EXPECT_EQ(QString::fromStdString(found->second).compare(QLatin1String(expected), Qt::CaseInsensitive), 0)
                    << key.toStdString() << " " << found->second << " vs " << expected;
            };
            same(LineColourKey(g, e), DefaultColorText(lines[g], e));
            if (FillControlsOf(g, e) != FillControls::None) same(FillColourKey(g, e), DefaultColorText(fills[g], e));
            if (FillControlsOf(g, e) == FillControls::FillAndBox) same(FillFlagKey(g, e), "1");
        }
}

TEST_F(ColourWindowTest, OpensOnGroupZeroEntryZeroWithCaptionsAndEntryTexts)
{
    open();
    EXPECT_EQ(colours->group(), 0);
    EXPECT_EQ(colours->entry(), 0);
    EXPECT_EQ(colours->windowTitle(), PhraseText(1437));
    EXPECT_EQ(colours->Label1->text(), PhraseText(1438) + u':');
    const int counts[3] = {11, 20, 30};
    for (int g = 0; g < 3; ++g) {
        choose(g, 0);
        EXPECT_EQ(colours->ListBox1->count(), counts[g]);
        for (int e = 0; e < counts[g]; ++e) EXPECT_FALSE(colours->ListBox1->item(e)->text().trimmed().isEmpty()) << g << "/" << e;
    }
    // Relies on the loop above having ended on group 2.
    EXPECT_EQ(colours->ListBox1->item(20)->text(), u"Ceres"_qs);
    choose(0, 9);
    EXPECT_TRUE(colours->ListBox1->item(9)->text().endsWith(u" (R)"_qs));
    choose(1, 0);
    EXPECT_TRUE(colours->ListBox1->item(0)->text().endsWith(u"(0°)"_qs)) << colours->ListBox1->item(0)->text().toStdString();
}

// Every entry of the list shows whole, in each group and language.
TEST_F(ColourWindowTest, EntriesShowWholeInEveryLanguage)
{
    for (const char* language : {"0", "1", "2"}) {
        // Written before open(), which starts a new main window in each round because the previous
        // one was closed at the end of the loop body.
        setting(u"jazyk"_qs, QString::fromLatin1(language));
        open();
        for (int g = 0; g < 3; ++g) {
            choose(g, 0);
            QListWidget* list = colours->ListBox1;
            // An entry whose size hint is wider than the viewport would be cut off or need
            // scrolling.
            const int room = list->viewport()->width();
            for (int e = 0; e < list->count(); ++e)
                EXPECT_LE(list->sizeHintForIndex(list->model()->index(e, 0)).width(), room)
                    << language << ": " << list->item(e)->text().toStdString();
        }
        delete colours.data();
        // Without this, open() would find the main window still running and the next language
        // would not be tested from a fresh start.
        closeWindowAndReset();
    }
}

// A language switch while the window is open renames its captions and
// entries and keeps the entry being edited, so that the next choice is
// written to the entry whose colours are shown.
TEST_F(ColourWindowTest, FollowsALanguageSwitchKeepingTheChosenEntry)
{
    open();
    // An entry away from the start position, so that a window falling back to group 0, entry 0
    // would be noticed.
    choose(2, 3);
    const QString czechTitle = colours->windowTitle();
    const QString czechEntry = colours->ListBox1->item(3)->text();
    UiLanguage = 2;
    window->ApplyLanguage();
    // The window has to survive the switch; being closed or replaced would leave this pointer
    // null.
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->windowTitle(), PhraseText(1437));
    EXPECT_NE(colours->windowTitle(), czechTitle);
    EXPECT_EQ(colours->Label1->text(), PhraseText(1438) + u':');
    EXPECT_EQ(colours->RadioTypItems->button(1)->text(), PhraseText(318));
    EXPECT_EQ(colours->ListBox1->count(), 30);
    // The list counts from 0 and ObjectNames from 1, so row 3 shows name 4.
    EXPECT_EQ(colours->ListBox1->item(3)->text(), ObjectNames[4]);
    EXPECT_NE(colours->ListBox1->item(3)->text(), czechEntry);
    EXPECT_EQ(colours->group(), 2);
    EXPECT_EQ(colours->entry(), 3);
    const Rows before = settings();
    pick(colours->ColorCary, u"Crimson"_qs);
    Rows written = settings();
    EXPECT_EQ(written["ColorC2_3"], "Crimson");
    // Indexing the map with an absent key gives an empty string, so the two sides also agree when
    // the key was absent before and still is.
    EXPECT_EQ(written["ColorC2_0"], before.count("ColorC2_0") ? before.at("ColorC2_0") : "") << "the first entry took the choice";
}

// The entries fall into three kinds: no fill controls, a fill colour alone, and a fill colour with
// its box. The label Label2 goes with the fill colour. Both ends of each group are covered, along
// with places where the kind changes.
TEST_F(ColourWindowTest, FillControlsByEntry)
{
    open();
    const struct {
        int group, entry;
        bool fill, box;
    } cases[] = {
        {0, 0, true, false},  // the background is always filled
        {0, 1, true, true},   {0, 4, true, true},  {0, 5, false, false}, {0, 6, true, true},
        {0, 7, true, true},   {0, 8, false, false}, {0, 10, false, false},
        {1, 0, false, false}, {1, 19, false, false},
        {2, 0, true, true},   {2, 5, false, false}, {2, 8, false, false}, {2, 9, true, true},
        {2, 16, true, true},  {2, 18, false, false}, {2, 27, false, false}, {2, 29, true, true},
    };
    for (const auto& c : cases) {
        choose(c.group, c.entry);
        EXPECT_EQ(colours->ColorPozadi->isVisible(), c.fill) << c.group << "/" << c.entry;
        EXPECT_EQ(colours->Label2->isVisible(), c.fill) << c.group << "/" << c.entry;
        EXPECT_EQ(colours->CheckBox1->isVisible(), c.box) << c.group << "/" << c.entry;
    }
}

// Entry A with a fill, B with the fill off, C without a fill key: browsing
// writes nothing, and C shows the drawing's default fill.
TEST_F(ColourWindowTest, BrowsingWritesNothingAndAMissingKeyShowsTheDrawingsDefault)
{
    setting(u"ColorP2_0"_qs, u"Navy"_qs);         // A: Sun
    setting(u"ColorPoz2_1"_qs, u"0"_qs);          // B: Moon, fill off
    setting(u"ColorP2_1"_qs, u"Orange"_qs);
    setting(u"ColorC2_3"_qs, u"#80112233"_qs);    // D: Venus, half transparent
    // LIKE ignores the case of ASCII letters, so the keys go in whatever spelling they are stored.
    sql("personal.dbm", u"delete from Sets where Klic like 'ColorP2_2' or Klic like 'ColorC2_2' or Klic like 'ColorPoz2_2'"_qs);
    open();
    // Taken after opening, so the comparison at the end covers the browsing alone.
    const Rows before = settings();

    choose(2, 0);
    EXPECT_EQ(colours->ColorPozadi->colorText(), u"Navy"_qs);
    EXPECT_TRUE(colours->ColorPozadi->isEnabled());
    choose(2, 1);
    EXPECT_EQ(colours->ColorPozadi->colorText(), u"Orange"_qs);
    EXPECT_FALSE(colours->ColorPozadi->isEnabled());
    // The box means "no fill": it is checked when the stored flag is "0". The fill colour stays on
    // display but cannot be changed.
    EXPECT_TRUE(colours->CheckBox1->isChecked());
    choose(2, 2);  // C: Mercury, no keys at all
    EXPECT_EQ(colours->ColorPozadi->colorText(), QString::fromLatin1(DefaultColorText(DrawingKey::ColorP2_, 2)));
    EXPECT_EQ(colours->ColorCary->colorText(), QString::fromLatin1(DefaultColorText(DrawingKey::ColorC2_, 2)));
    EXPECT_TRUE(colours->ColorPozadi->isEnabled());
    EXPECT_FALSE(colours->CheckBox1->isChecked());
    choose(2, 3);
    EXPECT_EQ(colours->ColorCary->colorText(), u"#80112233"_qs);
    for (int g = 0; g < 3; ++g) choose(g, 0);

    EXPECT_EQ(settings(), before);
    EXPECT_TRUE(messages.isEmpty());
}

// A choice needs no confirmation: one signal from the combo has to reach both the settings file
// and the picture.
TEST_F(ColourWindowTest, AChoiceIsWrittenAtOnceAndRedrawn)
{
    open();
    choose(0, 0);
    pick(colours->ColorPozadi, u"Lightblue"_qs);
    EXPECT_EQ(settings()["ColorP0_0"], "Lightblue");
    EXPECT_EQ(backgroundPixel(), QColor(u"lightblue"_qs).rgb());

    // A transparent line colour chosen again keeps its alpha.
    setting(u"ColorC2_3"_qs, u"#80112233"_qs);
    // The row was changed while the program was running, so its settings table has to be read
    // again before the entry is shown.
    window->tables().TableNastav().refresh();
    choose(2, 3);
    // Activates the entry already selected without changing it. The half transparent value must
    // come back as it was, not as an opaque colour.
    emit colours->ColorCary->activated(colours->ColorCary->currentIndex());
    EXPECT_EQ(settings()["ColorC2_3"], "#80112233");
    pick(colours->ColorCary, u"Crimson"_qs);
    EXPECT_EQ(settings()["ColorC2_3"], "Crimson");
}

TEST_F(ColourWindowTest, NoFillBoxWritesTheFlagAndTheShownFill)
{
    // The pattern covers both ColorP2_0 and ColorPoz2_0, so entry 0 of group 2 starts with neither
    // a fill colour nor a flag.
    sql("personal.dbm", u"delete from Sets where Klic like 'ColorP%2_0'"_qs);
    open();
    choose(2, 0);
    colours->CheckBox1->click();
    EXPECT_EQ(settings()["ColorPoz2_0"], "0");
    EXPECT_FALSE(colours->ColorPozadi->isEnabled());
    EXPECT_EQ(settings().count("ColorP2_0"), 0u) << "switching the fill off stores no colour";
    // Another entry with the fill off, and back: still disabled.
    setting(u"ColorPoz2_1"_qs, u"0"_qs);
    window->tables().TableNastav().refresh();
    choose(2, 1);
    EXPECT_FALSE(colours->ColorPozadi->isEnabled());
    choose(2, 0);
    EXPECT_FALSE(colours->ColorPozadi->isEnabled());
    EXPECT_TRUE(colours->CheckBox1->isChecked());
    // The second click unchecks the box, which turns the fill back on. From here the file has to
    // hold the flag "1" and also a colour, since none was stored before.
    colours->CheckBox1->click();
    EXPECT_EQ(settings()["ColorPoz2_0"], "1");
    EXPECT_EQ(settings()["ColorP2_0"], "Yellow") << "the fill shown (the default) is stored";
    EXPECT_TRUE(colours->ColorPozadi->isEnabled());
}

// Follows one scheme through its creation and its overwriting. Settings that are no colour keys,
// or whose value cannot be read, are left out of the saved scheme.
TEST_F(ColourWindowTest, SavingUnderANameInOneTransactionAndOverwritingItInAnotherCase)
{
    setting(u"ColorC0_0"_qs, u"Teal"_qs);
    setting(u"ColorFremd"_qs, u"Red"_qs);          // not a colour setting
    setting(u"ColorC0_1"_qs, u"unreadable"_qs);
    open();
    EXPECT_FALSE(colours->Button2->isEnabled());
    colours->Edit1->setText(u"   "_qs);
    EXPECT_FALSE(colours->Button2->isEnabled()) << "a blank name saves nothing";

    int commits = 0;
    // The hook sits on the program's own connection to the scheme file. A single commit for a save
    // means that the name and its colour rows are stored together or not at all.
    sqlite3_commit_hook(colours->FDConnectionColor.handle(), commitHook, &commits);
    colours->Edit1->setText(u"  Večerní  "_qs);
    ASSERT_TRUE(colours->Button2->isEnabled());
    colours->Button2->click();
    EXPECT_EQ(commits, 1);
    const QVariant id = sqlValue("color.dbm", u"select ID from Seznam where NazevCZ = 'Večerní'"_qs);
    ASSERT_TRUE(id.isValid()) << "the name is trimmed";
    // A new scheme gets the typed name in all three languages.
    EXPECT_EQ(sqlValue("color.dbm", u"select NazevSK || NazevEN from Seznam where ID = ?"_qs, {id}).toString(), u"VečerníVečerní"_qs);
    Rows saved = schemeColours(id.toLongLong());
    EXPECT_EQ(saved["ColorC0_0"], "Teal");
    EXPECT_EQ(saved.count("ColorFremd"), 0u);
    EXPECT_EQ(saved.count("ColorC0_1"), 0u);
    const int rows = colourRowCount(id.toLongLong());
    EXPECT_EQ(rows, int(saved.size())) << "one row per key";

    // The same name in other letters (Unicode): the same scheme, its names kept.
    sql("personal.dbm", u"update Sets set Value = 'Olive' where Klic = 'ColorC0_0'"_qs);
    window->tables().TableNastav().refresh();
    // SQLite's built-in comparisons fold just ASCII letters, so Č and Í would not match their
    // small forms there. The match needs Unicode case folding.
    colours->Edit1->setText(u"VEČERNÍ"_qs);
    colours->Button2->click();
    EXPECT_EQ(commits, 2);
    // Three shipped schemes and the one saved above; the second save added none.
    EXPECT_EQ(sqlValue("color.dbm", u"select count(*) from Seznam"_qs).toInt(), 4);
    EXPECT_EQ(sqlValue("color.dbm", u"select NazevCZ from Seznam where ID = ?"_qs, {id}).toString(), u"Večerní"_qs);
    // An unchanged count shows that the old colour rows were replaced and not added to.
    EXPECT_EQ(colourRowCount(id.toLongLong()), rows);
    EXPECT_EQ(schemeColours(id.toLongLong())["ColorC0_0"], "Olive");

    // A name of 150 characters keeps its first 100.
    colours->Edit1->setText(QString(150, u'x'));
    colours->Button2->click();
    EXPECT_EQ(sqlValue("color.dbm", u"select length(NazevEN) from Seznam where NazevEN like 'xxx%'"_qs).toInt(), kSchemeNameLength);
    // The counter is a local variable, while the connection lives on until the window is torn
    // down, so the hook must go first.
    sqlite3_commit_hook(colours->FDConnectionColor.handle(), nullptr, nullptr);
}

TEST_F(ColourWindowTest, ApplyingWritesTheSchemeInOneTransactionRedrawsAndKeepsOtherKeys)
{
    // Scheme 3 is Dark. It loses one key, and the settings get a value of their own for that key,
    // which applying the scheme must leave alone.
    sql("color.dbm", u"delete from Color where ID = 3 and Klic = 'ColorC1_0'"_qs);
    setting(u"ColorC1_0"_qs, u"Chartreuse"_qs);
    open();
    selectScheme(u"Dark"_qs);
    int commits = 0;
    sqlite3_commit_hook(window->tables().FDConnectionPesrsonal.handle(), commitHook, &commits);
    colours->Button3->click();
    sqlite3_commit_hook(window->tables().FDConnectionPesrsonal.handle(), nullptr, nullptr);
    EXPECT_EQ(commits, 1);

    const Rows now = settings();
    for (const auto& [k, v] : schemeColours(3)) EXPECT_EQ(now.at(k), v) << k;
    EXPECT_EQ(now.at("ColorC1_0"), "Chartreuse") << "a key the scheme lacks keeps its value";
    EXPECT_EQ(backgroundPixel(), 0xFF1C1F26u);
    // The name of the applied scheme appears in the edit box in the interface language, which is
    // the name a later save would go to.
    EXPECT_EQ(colours->Edit1->text(), colours->TableSeznam.text(colours->SchemeNameColumn));
    EXPECT_EQ(colours->ColorPozadi->colorText(), u"#FF1C1F26"_qs) << "the entry is shown again";
    EXPECT_TRUE(messages.isEmpty());
}

// The file refuses one key halfway through the scheme: the apply is undone
// as a whole, says so, and the settings in the file and in memory stay as
// they were.
TEST_F(ColourWindowTest, AnApplyThatFailsHalfwayChangesNothing)
{
    // The program may write the key as a new row or as a change to an existing one, so both events
    // get a trigger. Each %1 is replaced, giving for example "refuse_insert before insert on
    // Sets".
    for (const char* event : {"insert", "update"})
        sql("personal.dbm", u"create trigger refuse_%1 before %1 on Sets when new.Klic = 'ColorC1_5' "
                            "begin select raise(abort, 'refused'); end"_qs.arg(QLatin1String(event)));
    open();
    const Rows before = settings();
    // Read through the program's settings, not from the file, so that the two can be compared
    // separately after the failure.
    const QString background = ReadSetting(u"ColorP0_0"_qs, u"-"_qs);
    selectScheme(u"Dark"_qs);
    colours->Button3->click();
    ASSERT_EQ(messages.size(), 1);
    // RAISE(ABORT) undoes just the statement it stops and leaves the transaction open. Rows
    // written before it disappear because the program rolls the transaction back.
    EXPECT_TRUE(messages[0].contains(u"refused"_qs)) << messages[0].toStdString();
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(ReadSetting(u"ColorP0_0"_qs, u"-"_qs), background) << "memory agrees with the file";
    // Changes still waiting in the table could otherwise reach the file with the next write.
    EXPECT_FALSE(window->tables().TableNastav().hasPendingUpdates());
}

TEST_F(ColourWindowTest, ApplyingSkipsAndCountsRowsThatAreNoColourSetting)
{
    // Five of these six rows must be skipped: a key that is no colour, an entry out of range, an
    // unreadable colour, a flag other than 0 or 1, and a NULL key. The sixth is valid despite its
    // small letters, so the message below counts 5.
    sql("color.dbm", u"insert into Color (ID, Klic, Barva) values (2, 'Jazyk', '1'), (2, 'ColorC0_99', 'Red'), "
                     "(2, 'ColorC0_1', 'nonsense'), (2, 'ColorPoz2_0', '2'), (2, NULL, 'Red'), (2, 'colorc0_9', 'Gold')"_qs);
    open();
    const Rows before = settings();
    selectScheme(u"For printing"_qs);
    colours->Button3->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], PhraseText(2175).arg(5));
    const Rows now = settings();
    EXPECT_EQ(now.count("Jazyk"), before.count("Jazyk"));
    // Compared with the earlier state because the language key may or may not be stored at this
    // point.
    if (before.count("Jazyk")) {
        EXPECT_EQ(now.at("Jazyk"), before.at("Jazyk"));
    }
    EXPECT_EQ(now.count("ColorC0_99"), 0u);
    EXPECT_EQ(now.at("ColorC0_1"), "Firebrick") << "the scheme's readable row stands";
    EXPECT_EQ(now.at("ColorPoz2_0"), "0");
    EXPECT_EQ(now.at("ColorC0_9"), "Gold") << "keys match without letter case";
}

// Deletes down to one scheme. A scheme leaves both tables, Seznam with its name and Color with its
// rows; the last one stays complete.
TEST_F(ColourWindowTest, DeletingAskesAndKeepsTheLastScheme)
{
    open();
    selectScheme(u"Dark"_qs);
    // Set before the click, because the answer is taken while the click is being handled.
    answer = kAnswerNo;
    colours->Button4->click();
    EXPECT_EQ(colourRowCount(3), int(everyColourKey().size()));

    answer = kAnswerYes;
    colours->Button4->click();
    EXPECT_EQ(messages.last(), PhraseText(2177));
    EXPECT_EQ(colourRowCount(3), 0);
    EXPECT_FALSE(sqlValue("color.dbm", u"select ID from Seznam where ID = 3"_qs).isValid());

    selectScheme(u"For printing"_qs);
    colours->Button4->click();
    EXPECT_EQ(colourRowCount(2), 0);
    messages.clear();
    colours->Button4->click();
    // The list holds just this one message, so the program did not ask whether to delete before it
    // refused.
    EXPECT_EQ(messages, QStringList{PhraseText(1452)});
    EXPECT_EQ(sqlValue("color.dbm", u"select count(*) from Seznam"_qs).toInt(), 1);
    EXPECT_EQ(colourRowCount(1), int(everyColourKey().size()));
}

TEST_F(ColourWindowTest, SchemeNamesInCzechOrder)
{
    setting(u"jazyk"_qs, u"0"_qs);
    // The colour rows go as well, so none are left without a scheme.
    sql("color.dbm", u"delete from Color; delete from Seznam"_qs);
    for (const char* name : {"Indigo", "chladné", "Hnědé", "Čisté", "cyan", "Zelené", "Žluté"})
        sql("color.dbm", u"insert into Seznam (NazevCZ, NazevSK, NazevEN) values (?1, ?1, ?1)"_qs, {QString::fromUtf8(name)});
    open();
    ASSERT_EQ(colours->SchemeNameColumn, u"NazevCZ"_qs);
    QStringList shown;
    for (int r = 0; r < colours->Grid1->model()->rowCount(); ++r) shown << colours->Grid1->model()->index(r, 0).data().toString();
    // Czech sorts "ch" as a letter of its own after "h", and Č and Ž after C and Z, without regard
    // to case. So "chladné" stands between "Hnědé" and "Indigo", and "cyan" comes before "Čisté".
    // Sorting by character codes would give another order.
    EXPECT_EQ(shown, (QStringList{u"cyan"_qs, u"Čisté"_qs, u"Hnědé"_qs, u"chladné"_qs, u"Indigo"_qs, u"Zelené"_qs, u"Žluté"_qs}));
}

// Edits the name through the grid's model, as typing into the cell would. A blank name is refused
// and blanks around a name are trimmed.
TEST_F(ColourWindowTest, RenamingChangesOnlyTheInterfaceLanguagesName)
{
    open();
    const QString column = colours->SchemeNameColumn;
    const int row = schemeRow(u"Dark"_qs);
    ASSERT_GE(row, 0);
    QAbstractItemModel* model = colours->Grid1->model();
    const QVariantList before = {sqlValue("color.dbm", u"select NazevCZ || NazevSK || NazevEN from Seznam where ID = 3"_qs)};
    model->setData(model->index(row, 0), u"   "_qs);
    EXPECT_EQ(sqlValue("color.dbm", u"select NazevCZ || NazevSK || NazevEN from Seznam where ID = 3"_qs), before[0]);
    model->setData(model->index(row, 0), u"  Noc  "_qs);
    EXPECT_EQ(sqlValue("color.dbm", u"select %1 from Seznam where ID = 3"_qs.arg(column)).toString(), u"Noc"_qs);
    for (const QString& other : {u"NazevCZ"_qs, u"NazevSK"_qs, u"NazevEN"_qs})
        if (other != column) {
            EXPECT_NE(sqlValue("color.dbm", u"select %1 from Seznam where ID = 3"_qs.arg(other)).toString(), u"Noc"_qs);
        }
}

// Goes through the button of the main window and the global FrmColor, not through the fixture's
// open(), to test how the program itself creates and disposes of the window.
TEST_F(ColourWindowTest, TheDrawingPopupsButtonOpensOneWindowAnewEachTime)
{
    start({1000, 800});
    ASSERT_TRUE(window->ButtColor->isEnabled());
    window->PanelKresli->show();
    window->ButtColor->click();
    ASSERT_TRUE(FrmColor);
    EXPECT_TRUE(FrmColor->isVisible());
    EXPECT_FALSE(window->PanelKresli->isVisible());
    EXPECT_EQ(FrmColor->parentWidget(), window);
    EXPECT_TRUE(FrmColor->windowFlags() & Qt::WindowStaysOnTopHint);
    QPointer<TFrmColor> first = FrmColor.data();
    // Moves the first window to group 2, so that the second one starting on group 0 shows it is
    // new and not the old one shown again.
    first->RadioTypItems->button(2)->click();

    window->ButtColor->click();
    // The old window is deleted through the event loop and not within the click, so the test waits
    // for its pointer to turn null.
    QTRY_VERIFY_WITH_TIMEOUT(!first, kHangMs);
    ASSERT_TRUE(FrmColor);
    EXPECT_EQ(FrmColor->group(), 0) << "each opening starts on group 0, entry 0";
    EXPECT_EQ(FrmColor->entry(), 0);
    EXPECT_EQ(window->findChildren<TFrmColor*>().size(), 1);
    FrmColor->Button1->click();
    QTRY_VERIFY_WITH_TIMEOUT(!FrmColor, kHangMs);
    EXPECT_TRUE(messages.isEmpty());
}

// A missing or damaged color.dbm: the colours stay editable, the schemes are
// off, the message names the file, and no file is made.
TEST_F(ColourWindowTest, WithoutAUsableSchemeFileColoursStayEditable)
{
    const struct {
        const char* what;
        QByteArray content;  // empty: no file
    } cases[] = {{"missing", {}}, {"damaged", QByteArray("this is not a database", 22)}};
    // Started once, with the scheme file still in order. The file is then replaced under the
    // running program, and each open() below meets the changed one.
    start({1000, 800});
    for (const auto& c : cases) {
        QFile::remove(dir.filePath(u"color.dbm"_qs));
        if (!c.content.isEmpty()) {
            QFile f(dir.filePath(u"color.dbm"_qs));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        messages.clear();
        open();
        // The message may come after the window is already on display, so it is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, kHangMs);
        EXPECT_TRUE(messages[0].contains(u"color.dbm"_qs)) << c.what;
        EXPECT_FALSE(colours->schemesAvailable());
        for (QWidget* w : {static_cast<QWidget*>(colours->Edit1), static_cast<QWidget*>(colours->Button2),
                           static_cast<QWidget*>(colours->Button3), static_cast<QWidget*>(colours->Button4),
                           static_cast<QWidget*>(colours->Grid1)})
            EXPECT_FALSE(w->isEnabled()) << c.what << " " << w->objectName().toStdString();
        // An entry with a line colour and no fill. Its colour goes to the personal settings file,
        // which does not depend on the scheme file.
        choose(0, 8);
        pick(colours->ColorCary, u"Maroon"_qs);
        EXPECT_EQ(settings()["ColorC0_8"], "Maroon") << c.what;
        // The absent file must not have been created, and the damaged one must still be there.
        EXPECT_EQ(QFile::exists(dir.filePath(u"color.dbm"_qs)), !c.content.isEmpty()) << c.what;
        colours->close();
    }
}

}  // namespace
}  // namespace caelivo
