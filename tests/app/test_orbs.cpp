// The orb settings window on the real main window: cell validation with its
// mirror, the locked and diagonal cells, revert and close without a save,
// the save (settings and 108 rows, one transaction, read back from the file),
// a short table given its missing rows, settings out of range on show, and
// the aspects recomputed for stored persons only.
#include "drawing/windows/OrbWindow.h"
#include "core/Aspects.h"
#include "core/CoreInit.h"
#include "core/OrbDefaults.h"
#include "core/Phrases.h"
#include "platform/ui/FieldHint.h"
#include "tests/app/MainWindowFixture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

#include <sqlite3.h>

namespace caelivo {
namespace {

// Sets orbs in the dialog and checks them in three places: the text of the grid, the global
// OrbTable and the rows of Orbis in personal.dbm. Tests call open() first, which starts the main
// window if there is none, then drive the grid either by real keys or by calling its validation
// handler. The grid shows one group of 18 classes at a time, so a cell maps to OrbTable row group
// * 18 + row. Index order differs: the handler and shown() take the column first, OrbTable and
// Qt's item() the row first. The file is read over a connection of its own, so only committed data
// counts.
class OrbsTest : public caelivo::testing::MainWindowFixture {
protected:
    // The dialog is built on the main window, so it goes before the fixture takes that window
    // down. Nulling the pointer lets TearDown run again, which SettingsOutOfRangeShowTheirDefaults
    // relies on by calling it for each case.
    void TearDown() override
    {
        delete orbs;
        orbs = nullptr;
        MainWindowFixture::TearDown();
    }

    // Reuses a window and a dialog that already exist, so a second open() in a test shows the same
    // dialog object again.
    void open()
    {
        if (!window) start();
        if (!orbs) orbs = new TFrmOrbisy(window);
        orbs->show();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(orbs, kHangMs));
    }

    // Turns the column-first order of the handler into Qt's row-first item(). The cell must have
    // an item, since the pointer is used unchecked.
    QString shown(int column, int row) { return orbs->GridOrbis->item(row, column)->text(); }

    // Read back with the SQLite C API itself, apart from the program's layer.
    std::vector<std::vector<QString>> fileRows(const char* sql, const QString& param = {})
    {
        sqlite3* db = nullptr;
        const QByteArray path = dir.filePath(u"personal.dbm"_qs).toUtf8();
        std::vector<std::vector<QString>> rows;
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db);
            // SQLite hands out a handle even when opening fails, and it has to be closed all the
            // same.
            sqlite3_close(db);
            return rows;
        }
        sqlite3_stmt* st = nullptr;
        // After a failed prepare st stays null, sqlite3_step returns an error instead of
        // SQLITE_ROW, and the result is simply empty.
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        const QByteArray p = param.toUtf8();
        // The length is in bytes of the UTF-8 text, not in characters. SQLITE_TRANSIENT makes
        // SQLite keep its own copy.
        if (!param.isEmpty()) sqlite3_bind_text(st, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            rows.emplace_back();
            // A NULL column gives a null pointer, which fromUtf8 turns into an empty string, so
            // callers cannot tell NULL from empty text.
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                rows.back().push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }

    // A missing key and an empty value both come back as an empty string; the locked-file test
    // uses this to show that nothing was written.
    QString stored(const QString& key)
    {
        const auto rows = fileRows("select Value from Sets where Klic = ?", key);
        return rows.empty() ? QString() : rows[0][0];
    }

    // Table Orbis as the file holds it, rows in table order.
    std::vector<std::vector<int>> storedOrbs()
    {
        // The vectors count from 0 and OrbTable from 1, so OrbTable[r][c] is found at [r - 1][c -
        // 1].
        std::vector<std::vector<int>> rows;
        for (const auto& r : fileRows("select * from Orbis order by rowid")) {
            rows.emplace_back();
            for (const QString& v : r) rows.back().push_back(v.toInt());
        }
        return rows;
    }

    // Takes the row number as OrbTable counts it and leaves out index 0, so that the result
    // compares directly with one row of storedOrbs(), length included.
    static std::vector<int> tableRow(int r)
    {
        std::vector<int> row;
        for (int c = 1; c <= kOrbClasses; ++c) row.push_back(OrbTable[r][c]);
        return row;
    }

    // Runs over ordered pairs, so an aspect entered under both [a][b] and [b][a] counts twice. The
    // tests only ask whether the count is zero or unchanged.
    static int aspectCount(int slot)
    {
        int n = 0;
        for (int a = 1; a <= 42; ++a)
            for (int b = 1; b <= 42; ++b) n += AspectGrid[slot][a][b].Aspect != 0;
        return n;
    }

    // Owned by the test; null means that no dialog has been built yet.
    TFrmOrbisy* orbs = nullptr;
};

// Every class header shows whole in each language: no word is wider than
// its column and the wrapped name fits the header row.
TEST_F(OrbsTest, ClassHeadersShowWhole)
{
    for (const char* language : {"0", "1", "2"}) {
        // Written before open(), because each pass starts a new main window that must come up in
        // this language.
        setting(u"jazyk"_qs, QString::fromLatin1(language));
        open();
        QTableWidget* grid = orbs->GridOrbis;
        const QFontMetrics metrics(grid->font());
        // Column 0 holds the names of the rows, so the class headers begin at 1.
        for (int k = 1; k < grid->columnCount(); ++k) {
            const QString text = grid->item(0, k)->text();
            const int width = grid->columnWidth(k);
            for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                EXPECT_LT(metrics.horizontalAdvance(word), width - 4) << language << ": " << word.toStdString();
            // The height of 10000 sets no limit, so the rectangle comes back as tall as the
            // wrapped text needs at a width 4 pixels under the column's.
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, width - 4, 10000), Qt::TextWordWrap, text);
            EXPECT_LE(wrapped.height(), grid->rowHeight(0)) << language << ": " << text.toStdString();
        }
        delete orbs;
        orbs = nullptr;
        closeWindowAndReset();
    }
}

TEST_F(OrbsTest, CellValidationClampsKeepsNonNumbersAndMirrors)
{
    open();
    // Values are held to 0 to 12. Digits too many for an int are clamped by their sign, while
    // letters and fractions keep the old value. The cases run in order on one table, so each finds
    // what the one before it left.
    const struct {
        int group, column, row;
        const char* text;
        int expected;  // -1: the old value stays
    } cases[] = {
        {0, 3, 1, "15", 12},
        {0, 3, 1, "-3", 0},
        {0, 3, 1, "", 0},
        {0, 3, 1, " 7 ", 7},
        {0, 3, 1, "+4", 4},
        {1, 5, 2, "abc", -1},
        {1, 5, 2, "2.5", -1},
        {1, 5, 2, "99999999999999999999999", 12},
        {1, 5, 2, "-99999999999999999999999", 0},
        {1, 5, 2, "11", 11},
        {5, 18, 17, "6", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        orbs->ComboBox1->setCurrentIndex(c.group);
        // Called outright, so that the change of group does not depend on which combo signal the
        // window listens to.
        orbs->ComboBox1Change();
        // For group 1, column 5, row 2 the base is 18: the cell is OrbTable[20][5] and its mirror
        // OrbTable[23][2]. The mirror stays inside the group.
        const int base = c.group * 18;
        // Read before the edit, as the cases marked -1 expect exactly this value afterwards.
        const int old = OrbTable[base + c.row][c.column];
        const int expected = c.expected < 0 ? old : c.expected;
        orbs->GridOrbisCellEditValidateData(c.column, c.row, QString::fromLatin1(c.text));
        EXPECT_EQ(OrbTable[base + c.row][c.column], expected);
        EXPECT_EQ(OrbTable[base + c.column][c.row], expected);
        EXPECT_EQ(shown(c.column, c.row), QString::number(expected));
        EXPECT_EQ(shown(c.row, c.column), QString::number(expected));
    }
}

// Goes the user's way through the cell editor, where the validation test calls the handler itself.
TEST_F(OrbsTest, TypedCellOfTheSextileGroupChangesRows20And23)
{
    open();
    // Kept to show at the end that the 12 in the mirror cell came from this edit and was not there
    // before.
    const int row23col2 = OrbTable[23][2];
    orbs->ComboBox1->setCurrentIndex(1);
    orbs->ComboBox1Change();
    orbs->GridOrbis->setFocus();
    // Qt takes the row first here: row 2, column 5, which shown() calls (5, 2).
    orbs->GridOrbis->setCurrentCell(2, 5);
    orbs->GridOrbis->editItem(orbs->GridOrbis->item(2, 5));
    auto* editor = orbs->GridOrbis->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, u"15"_qs);
    // The editor accepts 15 as typed; the limit of 12 acts only when the edit is committed.
    ASSERT_EQ(editor->text(), u"15"_qs);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits the editor queued
    EXPECT_EQ(OrbTable[20][5], 12);
    EXPECT_EQ(OrbTable[23][2], 12);
    EXPECT_NE(row23col2, 12);
    EXPECT_EQ(shown(5, 2), u"12"_qs);
    EXPECT_EQ(shown(2, 5), u"12"_qs);
    EXPECT_EQ(OrbTable[2][5], DefaultOrb(2, 5));  // the conjunction group untouched
}

// An orb typed with a decimal comma reaches the validation as typed and is
// refused with a note; one beyond the range is stored as 12 with a note.
TEST_F(OrbsTest, ATypedDecimalOrbIsRefusedWithANote)
{
    open();
    // The refusals come first, while the cell still has its loaded value; 15 comes last because it
    // changes the cell.
    const struct {
        const char* typed;
        int stored;   // -1: the old value stays
        int phrase;   // of the note
    } cases[] = {{"12,5", -1, 2384}, {"7.5", -1, 2384}, {"15", 12, 2385}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int old = OrbTable[2][5];
        // Clears the note of the case before, so that the one found later belongs to this case.
        ui::HideFieldHint(orbs);
        orbs->GridOrbis->setFocus();
        orbs->GridOrbis->setCurrentCell(2, 5);
        orbs->GridOrbis->editItem(orbs->GridOrbis->item(2, 5));
        QLineEdit* editor = nullptr;  // the open one: a closed editor lingers hidden
        for (QLineEdit* e : orbs->GridOrbis->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view commits the editor queued
        const int expected = c.stored < 0 ? old : c.stored;
        EXPECT_EQ(OrbTable[2][5], expected);
        EXPECT_EQ(shown(5, 2), QString::number(expected));
        const QLabel* note = ui::FieldHintOf(orbs);
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        // Both phrases take the typed text first and then the value the cell ends up with: the old
        // one after a refusal, 12 after a clamp.
        EXPECT_EQ(note->text(), c.stored < 0 ? PhraseText(c.phrase).arg(QString::fromLatin1(c.typed)).arg(old)
                                             : PhraseText(c.phrase).arg(QString::fromLatin1(c.typed)).arg(c.stored));
    }
}

TEST_F(OrbsTest, DiagonalHasNoMirrorAndStarsWithStarsAreLocked)
{
    open();
    // With row and column equal, the mirror is the cell itself.
    orbs->GridOrbisCellEditValidateData(4, 4, u"9"_qs);
    EXPECT_EQ(OrbTable[4][4], 9);
    EXPECT_EQ(shown(4, 4), u"9"_qs);
    EXPECT_FALSE(orbs->GridOrbis->item(18, 18)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(orbs->GridOrbis->item(17, 18)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(orbs->GridOrbis->item(0, 3)->flags() & Qt::ItemIsEditable);
    // Class numbers are not object numbers: class 11 stands for objects 11 and 12 together, and
    // class 15 is headed by object 21.
    EXPECT_EQ(shown(11, 0), ObjectNames[11] + u", "_qs + ObjectNames[12]);
    EXPECT_EQ(shown(0, 15), ObjectNames[21]);
}

TEST_F(OrbsTest, RevertAndCloseWithoutSaveRestoreTheStoredOrbs)
{
    open();
    const int stored = OrbTable[1][2];
    orbs->GridOrbisCellEditValidateData(2, 1, u"0"_qs);
    // Button3 puts the loaded orbs back and leaves the dialog open; Button2 does the same and
    // closes it.
    QTest::mouseClick(orbs->Button3, Qt::LeftButton);
    EXPECT_TRUE(orbs->isVisible());
    EXPECT_EQ(OrbTable[1][2], stored);
    EXPECT_EQ(shown(2, 1), QString::number(stored));

    orbs->GridOrbisCellEditValidateData(2, 1, u"0"_qs);
    QTest::mouseClick(orbs->Button2, Qt::LeftButton);
    EXPECT_FALSE(orbs->isVisible());
    EXPECT_EQ(OrbTable[1][2], stored);

    // After a save, closing keeps what is in OrbTable, later edits included.
    open();
    orbs->GridOrbisCellEditValidateData(2, 1, u"1"_qs);
    QTest::mouseClick(orbs->Button1, Qt::LeftButton);
    // Edited after the save: closing keeps this 2 in memory while the file still holds the saved
    // 1.
    orbs->GridOrbisCellEditValidateData(2, 1, u"2"_qs);
    QTest::mouseClick(orbs->Button2, Qt::LeftButton);
    EXPECT_EQ(OrbTable[1][2], 2);
    EXPECT_EQ(storedOrbs()[0][1], 1);
}

// SQLite calls this at each commit on the connection. Returning 0 lets the commit go through; any
// other value would turn it into a rollback.
int countCommit(void* commits)
{
    ++*static_cast<int*>(commits);
    return 0;
}

TEST_F(OrbsTest, SaveWritesSettingsAndEveryRowInOneTransaction)
{
    open();
    orbs->ComboBox1->setCurrentIndex(5);
    orbs->ComboBox1Change();
    // Column 1, row 2 of group 5: rows 92 and 91 of OrbTable, since the base is 90.
    orbs->GridOrbisCellEditValidateData(1, 2, u"3"_qs);
    orbs->TrackBar1->setValue(80);
    orbs->TrackBar2->setValue(35);
    orbs->SpinBox1->setValue(4);
    EXPECT_EQ(orbs->Label4->text(), u"(80 %)"_qs);
    int commits = 0;
    // Set on the program's own connection and only around the click. Statements committing one by
    // one would each raise the count, so 1 proves a single transaction.
    sqlite3_commit_hook(window->tables().FDConnectionPesrsonal.handle(), countCommit, &commits);
    QTest::mouseClick(orbs->Button1, Qt::LeftButton);
    // Taken off again because commits is a local variable that the hook must not outlive.
    sqlite3_commit_hook(window->tables().FDConnectionPesrsonal.handle(), nullptr, nullptr);
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(orbs->isVisible());
    EXPECT_TRUE(orbs->OrbsSaved);

    EXPECT_EQ(stored(u"orbis_partner"_qs), u"80"_qs);
    EXPECT_EQ(stored(u"orbis_tranzit"_qs), u"35"_qs);
    EXPECT_EQ(stored(u"DeklOrbis"_qs), u"4"_qs);
    const auto rows = storedOrbs();
    ASSERT_EQ(rows.size(), 108u);
    for (int r = 1; r <= 108; ++r) EXPECT_EQ(rows[size_t(r - 1)], tableRow(r)) << r;
    EXPECT_EQ(rows[91][0], 3);  // row 92 = group 5, class 2, column 1
    EXPECT_EQ(rows[90][1], 3);  // its mirror, row 91 column 2
}

TEST_F(OrbsTest, SaveOnAShortTableAppendsTheMissingRows)
{
    start();
    // The file loses its last nine rows while the program runs.
    sql("personal.dbm", u"delete from Orbis where rowid in (select rowid from Orbis order by rowid desc limit 9)"_qs);
    // The rows went over another connection, so the program's table has to read the file again
    // before it counts 99.
    window->tables().TableOrbis().refresh();
    ASSERT_EQ(window->tables().TableOrbis().recordCount(), 99);
    open();
    orbs->ComboBox1->setCurrentIndex(5);
    orbs->ComboBox1Change();
    orbs->GridOrbisCellEditValidateData(17, 17, u"1"_qs);  // row 107
    // Row 99 is the last one still in the file, while row 107 has to be appended, so the save must
    // handle both kinds.
    orbs->GridOrbisCellEditValidateData(3, 9, u"2"_qs);    // rows 99 and 93
    QTest::mouseClick(orbs->Button1, Qt::LeftButton);

    const auto rows = storedOrbs();
    ASSERT_EQ(rows.size(), 108u);
    for (int r = 1; r <= 108; ++r) EXPECT_EQ(rows[size_t(r - 1)], tableRow(r)) << r;
    EXPECT_EQ(rows[106][16], 1);
    EXPECT_EQ(rows[98][2], 2);
    // A fresh load reads the same orbs.
    const auto before = Core.OrbTable;
    // Loads through the program itself, where storedOrbs() went around it.
    LoadOrbTable();
    for (int r = 1; r <= 108; ++r) EXPECT_EQ(tableRow(r), [&] {
        std::vector<int> v;
        for (int c = 1; c <= 18; ++c) v.push_back(before[r][c]);
        return v;
    }()) << r;
}

TEST_F(OrbsTest, ALockedFileIsReportedAndTheSaveCanBeRepeated)
{
    open();
    const int shipped = OrbTable[1][2];
    orbs->GridOrbisCellEditValidateData(2, 1, u"0"_qs);
    orbs->TrackBar1->setValue(70);
    {
        db::Connection other;  // another program holds the write lock
        other.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
        other.begin();
        QTest::mouseClick(orbs->Button1, Qt::LeftButton);
        // Frees the file, so that the second click can save.
        other.rollback();
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PhraseText(1610))) << messages[0].toStdString();
    // The cause in the interface language, SQLite's words in brackets.
    EXPECT_TRUE(messages[0].contains(PhraseText(2362) + u" (database is locked)"_qs)) << messages[0].toStdString();
    EXPECT_FALSE(orbs->OrbsSaved);
    // Neither the orb nor the setting reached the file, so the failed save left no half behind.
    EXPECT_EQ(storedOrbs()[0][1], shipped);
    EXPECT_TRUE(stored(u"orbis_partner"_qs).isEmpty());

    // Nothing is entered again: the edits must have outlived the failure in OrbTable and on the
    // slider.
    QTest::mouseClick(orbs->Button1, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(orbs->OrbsSaved);
    EXPECT_EQ(storedOrbs()[0][1], 0);
    EXPECT_EQ(stored(u"orbis_partner"_qs), u"70"_qs);
}

TEST_F(OrbsTest, SettingsOutOfRangeShowTheirDefaults)
{
    // The sliders accept 0 to 100 and otherwise show 50. The declination shows 1 for 9, rounds 2.6
    // to 3 and lets 0 stand.
    const struct {
        const char *partner, *transit, *declination;
        int partnerShown, transitShown, declinationShown;
    } cases[] = {
        {"80", "20", "3", 80, 20, 3},
        {"250", "-1", "9", 50, 50, 1},
        {"abc", "", "2.6", 50, 50, 3},
        {"100", "0", "0", 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner);
        // Gives each case a fresh fixture. The framework's own SetUp before the first case and
        // TearDown after the last keep the pairs balanced.
        TearDown();
        SetUp();
        messages.clear();
        setting(u"orbis_partner"_qs, QString::fromLatin1(c.partner));
        setting(u"orbis_tranzit"_qs, QString::fromLatin1(c.transit));
        setting(u"DeklOrbis"_qs, QString::fromLatin1(c.declination));
        open();
        EXPECT_EQ(orbs->TrackBar1->value(), c.partnerShown);
        EXPECT_EQ(orbs->TrackBar2->value(), c.transitShown);
        EXPECT_EQ(orbs->SpinBox1->value(), c.declinationShown);
        EXPECT_EQ(orbs->Label6->text(), u"(%1 %)"_qs.arg(c.transitShown));
        EXPECT_EQ(orbs->ComboBox1->currentIndex(), 0);
    }
}

TEST_F(OrbsTest, SaveRecomputesTheAspectsOfStoredPersonsOnly)
{
    seedPeople();
    start();
    loadPerson(103);
    ASSERT_GT(aspectCount(2), 0);
    // Both passes use the same window and dialog: first with the person as loaded, then with its
    // ID set to -1.
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        if (!stored) {
            // The shipped orbs again, the natal chart now unsaved.
            Persons[2].ID = -1;
            // The first pass saved zeros everywhere. Without the default orbs and a new
            // calculation the second would start with no aspects, and could not show that they are
            // kept.
            for (int r = 1; r <= 108; ++r)
                for (int c = 1; c <= 18; ++c) OrbTable[r][c] = DefaultOrb(r, c);
            CalcAspects(2);
            ASSERT_GT(aspectCount(2), 0);
        }
        open();
        for (int g = 0; g < 6; ++g) {
            orbs->ComboBox1->setCurrentIndex(g);
            orbs->ComboBox1Change();
            // Half the grid with its diagonal is enough, 171 of 324 cells, because each edit
            // writes its mirror too.
            for (int r = 1; r <= 18; ++r)
                for (int c = r; c <= 18; ++c) orbs->GridOrbisCellEditValidateData(c, r, u"0"_qs);
        }
        // Counted after the edits and before the click, so the comparison measures the save alone.
        const int before = aspectCount(2);
        QTest::mouseClick(orbs->Button1, Qt::LeftButton);
        EXPECT_EQ(aspectCount(2), stored ? 0 : before);
        EXPECT_EQ(aspectCount(0), 0);
        QTest::mouseClick(orbs->Button2, Qt::LeftButton);
    }
}

TEST_F(OrbsTest, CommandShowsTheWindowModally)
{
    start();
    orbs = new TFrmOrbisy(window);
    bool wasModal = false;
    // Queued before the click, because a modal loop would hold that click until the dialog closes.
    // The timer fires inside the loop, notes the state and closes the dialog.
    QTimer::singleShot(0, orbs, [this, &wasModal] {
        wasModal = orbs->isVisible() && orbs->isModal();
        QTest::mouseClick(orbs->Button2, Qt::LeftButton);
    });
    // static_cast checks nothing, so the control of this name has to be a push button.
    QPushButton* button = static_cast<QPushButton*>(window->control(u"CornerButton5"_qs));
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(orbs->isVisible());
}

}  // namespace
}  // namespace caelivo
