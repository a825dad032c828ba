// The object choice window on the real main window: the order of the saved
// list, hidden objects carried to their new entries, the refusals and their
// messages, asteroids without a row, Delete in the grids, the one
// transaction of a save, and the charts recomputed after it (the natal slot
// first in the two-chart and composite modes).
#include "drawing/ComputeDriver.h"
#include "drawing/windows/ObjectChoiceWindow.h"
#include "core/Phrases.h"
#include "platform/ui/CheckGroup.h"
#include "tests/app/MainWindowFixture.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <sqlite3.h>

#include <array>

namespace caelivo {
namespace {

class ObjectChoiceTest : public caelivo::testing::MainWindowFixture {
protected:
    // The choice window belongs to the main window, so it goes first. The pointer is cleared
    // because some tests call TearDown and SetUp between their cases, and the framework calls
    // TearDown once more at the end; a stale pointer would be deleted twice.
    void TearDown() override
    {
        delete choice;
        choice = nullptr;
        MainWindowFixture::TearDown();
    }

    // The object list stored as settings before the start: the numbers
    // given, then empty entries.
    void storeList(std::initializer_list<int> objects)
    {
        // All 30 entries are written, the unused ones as 0. A list of {1, 2} gives Objekt1 = 1,
        // Objekt2 = 2 and zeros for Objekt3 to Objekt30. Call it before start(), which reads the
        // settings.
        int j = 1;
        for (const int n : objects) setting(u"Objekt%1"_qs.arg(j++), QString::number(n));
        for (; j <= 30; ++j) setting(u"Objekt%1"_qs.arg(j), u"0"_qs);
    }

    void open()
    {
        start();
        choice = new TFrmVyber(window);
        choice->show();
        // The mouse clicks that follow need a window that is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(choice, kHangMs));
    }

    // The result is the id of the page's radio button. The limits belong to the lower page: 126
    // gives 2 and 127 gives 3; 201 gives 3 and 301 gives 4.
    static int typeOf(int n) { return n <= 10 ? 0 : n <= 20 ? 1 : n <= 126 ? 2 : n <= 272 ? 3 : 4; }

    // Column 1 holds the number of the object as text. The result is -1 if the grid does not list
    // it, and callers use that to check that an object is not offered.
    static int rowOf(QTableWidget* grid, int n)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 1)->text() == QString::number(n)) return r;
        return -1;
    }

    // Picks an object as the user does: its page, its row, the move button.
    void add(int n)
    {
        // The page has to be chosen before the row is looked up, because the grids list just the
        // objects of the current page.
        QTest::mouseClick(choice->Radio1Items->button(typeOf(n)), Qt::LeftButton);
        const int row = rowOf(choice->Grid1, n);
        ASSERT_GE(row, 0) << n;
        choice->Grid1->setCurrentCell(row, 0);
        QTest::mouseClick(choice->ButtonTam, Qt::LeftButton);
    }
    void remove(int n)
    {
        QTest::mouseClick(choice->Radio1Items->button(typeOf(n)), Qt::LeftButton);
        const int row = rowOf(choice->Grid2, n);
        ASSERT_GE(row, 0) << n;
        choice->Grid2->setCurrentCell(row, 0);
        QTest::mouseClick(choice->ButtonZpet, Qt::LeftButton);
    }

    QString stored(const QString& key) { return sqlValue("personal.dbm", u"select Value from Sets where Klic = ?"_qs, {key}).toString(); }

    // Empty entries hold 0 and are left out, so the result is the list in its saved order without
    // the unused tail.
    std::vector<int> listNumbers()
    {
        std::vector<int> numbers;
        for (const Objekt& e : ObjectList)
            if (e.Cislo) numbers.push_back(e.Cislo);
        return numbers;
    }

    TFrmVyber* choice = nullptr;
};

TEST_F(ObjectChoiceTest, SavedListFollowsObjectNumbersNotTheOrderOfChoosing)
{
    storeList({1, 2, 3, 4, 5, 6, 7, 11, 12, 13});
    open();
    add(101);
    add(8);
    // While the window is open, chosen objects are appended in the order of the clicks, behind the
    // ten stored ones. The save sorts them by number.
    ASSERT_EQ(choice->ChosenCodes.mid(10), (QStringList{u"101"_qs, u"8"_qs}));
    EXPECT_EQ(choice->Label3->text(), PhraseText(1430) + u": 12"_qs);
    QTest::mouseClick(choice->Button1, Qt::LeftButton);

    EXPECT_FALSE(choice->isVisible());
    EXPECT_EQ(listNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 101}));
    // Entries count from 1. The sorted list puts 8 at entry 8, moves 11 to 13 up to entries 9 to
    // 11, and leaves 101 as entry 12, whose name is the first asteroid's.
    EXPECT_EQ(ObjectList[12].Nazev, AsteroidNames[1]);
    EXPECT_EQ(stored(u"Objekt8"_qs), u"8"_qs);
    EXPECT_EQ(stored(u"Objekt12"_qs), u"101"_qs);
    EXPECT_EQ(stored(u"Objekt13"_qs), u"0"_qs);
    EXPECT_EQ(stored(u"UkazObjekt3X12"_qs), u"1"_qs);
    EXPECT_TRUE(messages.isEmpty());
    // The main window's object pop-up lists the new entries.
    ASSERT_EQ(window->CheckObjekty->count(), 12);
    // The pop-up counts from 0, so its item 7 is entry 8.
    EXPECT_EQ(window->CheckObjekty->itemText(7), ObjectNames[8]);
}

TEST_F(ObjectChoiceTest, HiddenObjectMovesWithItsEntryInThatSlotOnly)
{
    setting(u"UkazObjekt4X9"_qs, u"0"_qs);  // Neptune hidden in the transit slot
    open();
    ASSERT_EQ(ObjectList[9].Cislo, 9);
    // Without object 8 the later ones move up by one: Neptune goes from entry 9 to 8, Pluto from
    // 10 to 9, and entry 20 becomes empty.
    remove(8);
    QTest::mouseClick(choice->Button1, Qt::LeftButton);

    ASSERT_EQ(ObjectList[8].Cislo, 9);
    EXPECT_EQ(ObjectList[20].Cislo, 0);
    for (int slot = 0; slot <= 4; ++slot) {
        // The hidden mark belongs to the object and not to the position. In slot 4 it follows
        // Neptune to entry 8, and Pluto, now at entry 9 where the mark used to be, stays visible.
        EXPECT_EQ(ObjectVisible[slot][8], slot == 4 ? 0 : 1) << slot;
        EXPECT_EQ(ObjectVisible[slot][9], 1) << slot;  // Pluto
        EXPECT_EQ(stored(u"UkazObjekt%1X8"_qs.arg(slot)), slot == 4 ? u"0"_qs : u"1"_qs) << slot;
        EXPECT_EQ(stored(u"UkazObjekt%1X9"_qs.arg(slot)), u"1"_qs) << slot;
    }
    EXPECT_EQ(stored(u"Objekt20"_qs), u"0"_qs);
}

TEST_F(ObjectChoiceTest, DependenciesRefuseTheSaveShowThePointsAndWriteNothing)
{
    // Each list lacks an object that the added ones depend on: number 13 for the Arabic parts,
    // number 15 for 19 and 20. The third case lacks both and still expects a single message, 1425,
    // so the check for 15 comes first.
    const struct {
        const char* what;
        std::initializer_list<int> list;
        std::initializer_list<int> added;
        int phrase;
    } cases[] = {
        {"an Arabic part without ASC", {1, 2, 3, 4, 5, 6, 7}, {201}, 1426},
        {"the vertex without MC, with ASC", {1, 2, 3, 4, 5, 6, 7, 13}, {19}, 1425},
        {"antivertex without MC and a part without ASC", {1, 2, 3, 4, 5, 6, 7}, {20, 230}, 1425},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a fresh program and fresh data files, so the fixture is taken down and
        // set up again inside the test.
        TearDown();
        SetUp();
        messages.clear();
        storeList(c.list);
        open();
        // All settings are joined into one string, so a single changed, added or removed row shows
        // up in the comparison after the refusal.
        const QVariant before = sqlValue("personal.dbm", u"select group_concat(Klic || '=' || Value) from Sets"_qs);
        for (const int n : c.added) add(n);
        // The page is moved to 0 on purpose: page 1 afterwards can then come from nothing but the
        // refusal, which turns to the page where the missing point is offered.
        QTest::mouseClick(choice->Radio1Items->button(0), Qt::LeftButton);
        QTest::mouseClick(choice->Button1, Qt::LeftButton);

        EXPECT_EQ(messages, QStringList{PhraseText(c.phrase)});
        EXPECT_TRUE(choice->isVisible());
        EXPECT_EQ(choice->currentType(), 1);
        EXPECT_GE(rowOf(choice->Grid1, c.phrase == 1425 ? 15 : 13), 0);
        EXPECT_EQ(listNumbers().size(), c.list.size());
        EXPECT_EQ(sqlValue("personal.dbm", u"select group_concat(Klic || '=' || Value) from Sets"_qs), before);
    }
}

TEST_F(ObjectChoiceTest, ThirtyOneObjectsAndSunToSaturnAreRefusedUranusGoes)
{
    open();  // the default list: objects 1 to 20
    // The 20 objects of the default list and ten stars make 30, the limit. That has to pass
    // without a message, and the next star is refused and not added.
    for (int star = 301; star <= 310; ++star) add(star);
    ASSERT_EQ(choice->ChosenCodes.size(), 30);
    ASSERT_TRUE(messages.isEmpty());
    add(311);
    EXPECT_EQ(messages, QStringList{PhraseText(1428)});
    EXPECT_EQ(choice->ChosenCodes.size(), 30);
    EXPECT_FALSE(choice->ChosenCodes.contains(u"311"_qs));

    // Objects 1 to 7 must stay and 8 is the first that may go. A refused object is still in the
    // list afterwards, so the last check expects the same value as the refusal.
    const struct {
        int object;
        bool refused;
    } removals[] = {{2, true}, {1, true}, {7, true}, {8, false}, {310, false}};
    for (const auto& r : removals) {
        messages.clear();
        remove(r.object);
        EXPECT_EQ(messages, r.refused ? QStringList{PhraseText(1429)} : QStringList{}) << r.object;
        EXPECT_EQ(choice->ChosenCodes.contains(QString::number(r.object)), r.refused) << r.object;
    }
}

TEST_F(ObjectChoiceTest, DeleteInEitherGridAndCloseChangeNothing)
{
    open();
    // Taking out object 9 gives the left grid a row on page 0, so both grids have a current row
    // when Delete is pressed.
    remove(9);
    QTest::mouseClick(choice->Radio1Items->button(0), Qt::LeftButton);
    for (QTableWidget* grid : {choice->Grid1, choice->Grid2}) {
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        const QStringList before = choice->ChosenCodes;
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_EQ(choice->ChosenCodes, before);
    }
    // Closing by this button drops the choice: object 9 is still in the list in use although it
    // was taken out in the window, and the window's own list is emptied.
    QTest::mouseClick(choice->Button2, Qt::LeftButton);
    EXPECT_FALSE(choice->isVisible());
    EXPECT_EQ(ObjectList[9].Cislo, 9);
    EXPECT_TRUE(stored(u"Objekt9"_qs).isEmpty());  // never written
    EXPECT_TRUE(choice->ChosenCodes.isEmpty());
}

TEST_F(ObjectChoiceTest, AsteroidsWithoutARowAreNotOfferedButAChosenOneCanGo)
{
    // A limit of -1 means no limit, so everything after the first 24 rows goes and asteroids 101
    // to 124 remain.
    sql("program.dbm", u"delete from Asteroid where ID in (select ID from Asteroid order by ID limit -1 offset 24)"_qs);
    storeList({1, 2, 3, 4, 5, 6, 7, 126});  // chosen before its row went
    open();
    QTest::mouseClick(choice->Radio1Items->button(2), Qt::LeftButton);
    // The left grid offers the 24 asteroids that have a row, and the right one shows 126, which is
    // still chosen although its row is gone.
    EXPECT_EQ(choice->Grid1->rowCount() + choice->Grid2->rowCount(), 25);
    EXPECT_LT(rowOf(choice->Grid1, 125), 0);
    EXPECT_GE(rowOf(choice->Grid1, 124), 0);
    const QList<int> offered = ObjectsOfType(2);
    EXPECT_EQ(offered.size(), 24);
    EXPECT_EQ(offered.back(), 124);
    remove(126);
    EXPECT_FALSE(choice->ChosenCodes.contains(u"126"_qs));
}

int countCommit(void* commits)
{
    // Returning 0 lets the commit go on; any other value would make SQLite turn it into a
    // rollback.
    ++*static_cast<int*>(commits);
    return 0;
}

TEST_F(ObjectChoiceTest, SaveIsOneTransaction)
{
    open();
    add(301);
    int commits = 0;
    // The hook has to sit on the connection that does the saving. It is removed right after the
    // click because it points to a local variable.
    sqlite3_commit_hook(window->tables().FDConnectionPesrsonal.handle(), countCommit, &commits);
    QTest::mouseClick(choice->Button1, Qt::LeftButton);
    sqlite3_commit_hook(window->tables().FDConnectionPesrsonal.handle(), nullptr, nullptr);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(stored(u"Objekt21"_qs), u"301"_qs);
    EXPECT_EQ(stored(u"UkazObjekt0X21"_qs), u"1"_qs);
}

TEST_F(ObjectChoiceTest, ALockedFileIsReportedAndTheWindowStaysOpen)
{
    open();
    add(301);
    {
        db::Connection other;  // another program holds the write lock
        other.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
        other.begin();
        // The click falls while the other connection holds the lock, so the save fails with a
        // message and nothing of it is stored.
        QTest::mouseClick(choice->Button1, Qt::LeftButton);
        other.rollback();
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PhraseText(1610))) << messages[0].toStdString();
    EXPECT_TRUE(choice->isVisible());
    EXPECT_TRUE(stored(u"Objekt21"_qs).isEmpty());

    // The lock is gone and the choice was kept, so a second click in the same window completes the
    // save.
    QTest::mouseClick(choice->Button1, Qt::LeftButton);
    EXPECT_FALSE(choice->isVisible());
    EXPECT_EQ(stored(u"Objekt21"_qs), u"301"_qs);
}

// The command recomputes the slots a mode reads before the shown one: a new
// natal object has the position a fresh computation of the natal slot gives.
TEST_F(ObjectChoiceTest, CommandComputesTheNatalSlotFirstInEveryMode)
{
    const struct {
        const char* what;
        int mode;
    } cases[] = {{"partner", 3}, {"transit", 4}, {"composite", 1}, {"natal", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        messages.clear();
        seedPeople();
        start();
        choice = new TFrmVyber(window);
        loadPerson(103);
        if (c.mode == 3) window->Label4Click();
        if (c.mode == 4) window->Label5Click();
        // The composite case loads the partner the normal way and then sets the mode directly.
        if (c.mode == 1) {
            window->Label4Click();
            ChartMode = 1;
            Persons[1].ID = -1;
        }
        ASSERT_EQ(ChartMode, c.mode);
        // Star 305 has index 5 in the positions. It is not in the default list, so 0.0 here shows
        // that its position has not been computed yet.
        ASSERT_EQ(StarPositions[2][5].delka, 0.0);
        // The click on the command does not return before the choice window is closed. The
        // choosing is therefore queued first and runs in the event loop of the command.
        QTimer::singleShot(0, choice, [this] {
            add(305);
            QTest::mouseClick(choice->Button1, Qt::LeftButton);
        });
        QTest::mouseClick(window->control(u"CornerButton7"_qs), Qt::LeftButton);

        ASSERT_EQ(ObjectList[21].Cislo, 305);
        const double natal = StarPositions[2][5].delka;
        const double partner = StarPositions[3][5].delka;
        EXPECT_NE(natal, 0.0);
        EXPECT_NE(StarPositions[0][5].delka, 0.0);  // the here-and-now slot too
        // A fresh computation has to give exactly the value the command left behind. Exact
        // comparison is right here, since the same input goes through the same calculation. The
        // partner slot is checked just in the two modes that use it.
        ComputeChart(2);
        EXPECT_EQ(StarPositions[2][5].delka, natal);
        if (c.mode == 1 || c.mode == 3) {
            ComputeChart(3);
            EXPECT_EQ(StarPositions[3][5].delka, partner);
        }
    }
}

}  // namespace
}  // namespace caelivo
