// tests/platform/test_dataset_edit.cpp - edit states, events, deletes, cached
// updates, locked and read-only files, and refresh.
#include "platform/db/Dataset.h"
#include "tests/platform/DbTestFiles.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace caelivo;
using namespace caelivo::db;
using namespace caelivo::db::testing;

namespace {

// The first insert gives Marie, Adam, Zuzana and Bohumil the IDs 1 to 4, and Bohumil is then
// deleted and put back under 4. Several tests rely on these numbers, and on AUTOINCREMENT handing
// out 5 for the next row. The CREATE TABLE must stay the first statement and hold no semicolon of
// its own, because the rollback test cuts the script at the first one to get the inserts alone.
const char* kPeople = R"(
    CREATE TABLE Osoby(ID INTEGER PRIMARY KEY AUTOINCREMENT, Jmeno TEXT NOT NULL, Kod TEXT UNIQUE,
                       Rok INTEGER DEFAULT 2000);
    INSERT INTO Osoby(Jmeno, Kod, Rok) VALUES ('Marie', 'M', 1940), ('Adam', 'A', 1990), ('Zuzana', 'Z', 1950),
                                              ('Bohumil', 'B', 1930);
    DELETE FROM Osoby WHERE ID = 4;
    INSERT INTO Osoby(ID, Jmeno, Kod, Rok) VALUES (4, 'Bohumil', 'B', 1930);
)";

// GoogleTest builds a new fixture object for each test, so rows, event handlers and the
// cached-updates mode set by one test do not reach the next.
class DatasetEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.create(kPeople);
        ds.openTable(t.connection, "Osoby");
    }

    // Names in the file, in ID order.
    QStringList namesInFile()
    {
        // Reads through the connection and not through the dataset, so changes still waiting in
        // the update cache do not show up here.
        QStringList names;
        for (const QVariantList& row : t.connection.query("SELECT Jmeno FROM Osoby ORDER BY ID").rows)
            names << row[0].toString();
        return names;
    }

    QStringList namesInOrder() const
    {
        // Walks the dataset's own rows in their current order; column 1 is Jmeno, after ID at 0.
        QStringList names;
        for (int r = 0; r < ds.recordCount(); ++r)
            names << ds.valueAt(r, 1).toString();
        return names;
    }

    // Records every event into `events`.
    void recordEvents()
    {
        // Builds one handler per event name. The inner lambda copies the name pointer, which stays
        // valid because the names are string literals, and it captures the fixture, so the
        // handlers outlive this method.
        auto note = [this](const char* name) { return [this, name](Dataset&) { events << name; }; };
        ds.beforeInsert = note("beforeInsert");
        ds.beforeEdit = note("beforeEdit");
        ds.beforePost = note("beforePost");
        ds.beforeDelete = note("beforeDelete");
        ds.afterPost = note("afterPost");
        ds.afterCancel = note("afterCancel");
        ds.afterDelete = note("afterDelete");
        ds.afterScroll = note("afterScroll");
    }

    ::testing::AssertionResult failsMentioning(const std::function<void()>& action, const QStringList& words)
    {
        // Passes when the action throws a DbError whose message contains all the words. The first
        // missing word is reported together with the full message, and an action that throws
        // nothing counts as a failure. An exception of a type not derived from DbError goes on to
        // the caller.
        try {
            action();
        } catch (const DbError& e) {
            for (const QString& w : words)
                if (!e.message().contains(w))
                    return ::testing::AssertionFailure() << e.message().toStdString() << " lacks " << w.toStdString();
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no DbError";
    }

    // Declared before the dataset, so that it is destroyed after it: the dataset is opened on this
    // object's connection.
    TestFile t;
    Dataset ds{"Osoby"};
    QStringList events;
};

// A commit hook for SQLite, which passes back the pointer given at registration. Returning 0 lets
// the commit go ahead; a nonzero value would turn it into a rollback.
int countCommit(void* counter)
{
    ++*static_cast<int*>(counter);
    return 0;
}

}  // namespace

TEST_F(DatasetEdit, EventsRunInOrder)
{
    recordEvents();
    struct Case {
        const char* name;
        std::function<void()> action;
        QStringList expected;
    };
    // The cases run one after another on the same dataset, so each starts at the row where the one
    // before it stopped, and their order matters. For example, "first, last" expects three scrolls
    // because the case before it ends on the last row; starting on the first row, its opening
    // first() would not move. Where a case has to position itself first, it clears the events
    // afterwards so that this scroll is not counted.
    const Case cases[] = {
        {"edit and post", [&] { ds.edit(); ds.setValue("Rok", 1941); ds.post(); },
         {"beforeEdit", "beforePost", "afterPost"}},
        {"insert and post", [&] { ds.insert(); ds.setValue("Jmeno", "Karel"); ds.post(); },
         {"beforeInsert", "afterScroll", "beforePost", "afterPost"}},
        {"insert and cancel", [&] { ds.insert(); ds.cancel(); },
         {"beforeInsert", "afterScroll", "afterCancel", "afterScroll"}},
        {"edit and cancel", [&] { ds.edit(); ds.cancel(); }, {"beforeEdit", "afterCancel"}},
        {"moving posts a changed row", [&] { ds.first(); events.clear(); ds.edit(); ds.setValue("Rok", 1942); ds.next(); },
         {"beforeEdit", "beforePost", "afterPost", "afterScroll"}},
        {"moving drops an unchanged row", [&] { ds.edit(); ds.prior(); }, {"beforeEdit", "afterCancel", "afterScroll"}},
        {"delete", [&] { ds.remove(); }, {"beforeDelete", "afterDelete", "afterScroll"}},
        {"no move, no scroll", [&] { ds.last(); events.clear(); ds.next(); ds.last(); ds.moveTo(ds.recNo()); }, {}},
        {"first, last", [&] { ds.first(); ds.last(); ds.first(); }, {"afterScroll", "afterScroll", "afterScroll"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.action();
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(ds.state(), DatasetState::Browse);
    }
}

TEST_F(DatasetEdit, ASilentAbortLeavesStateAndRowUnchanged)
{
    // Zuzana is neither the first nor the last row, so an unwanted move in either direction would
    // show in the name check below.
    ASSERT_TRUE(ds.locate("Jmeno", "Zuzana"));
    auto abort = [](Dataset&) { throw SilentAbort(); };
    struct Case {
        const char* name;
        DatasetEvent* event;
        std::function<void()> prepare;
        std::function<void()> action;
        DatasetState state;
    };
    // Each case holds the address of the handler it sets, and the state expected after the abort.
    // Where the dataset is already editing, the abort has to leave it in Edit, not drop it to
    // Browse.
    const Case cases[] = {
        {"beforeEdit", &ds.beforeEdit, [] {}, [&] { ds.edit(); }, DatasetState::Browse},
        {"beforeInsert", &ds.beforeInsert, [] {}, [&] { ds.insert(); }, DatasetState::Browse},
        {"beforePost", &ds.beforePost, [&] { ds.edit(); ds.setValue("Rok", 1777); }, [&] { ds.post(); }, DatasetState::Edit},
        {"beforeDelete", &ds.beforeDelete, [] {}, [&] { ds.remove(); }, DatasetState::Browse},
        {"beforeDelete while editing", &ds.beforeDelete, [&] { ds.edit(); ds.setValue("Rok", 1888); },
         [&] { ds.remove(); }, DatasetState::Edit},
    };
    const QString fileBefore = dumpOf(t.file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before the aborting handler is installed, so the edit it may start goes through
        // normally.
        c.prepare();
        int scrolls = 0;
        ds.afterScroll = [&](Dataset&) { ++scrolls; };
        *c.event = abort;
        // Taken after the preparation, so in the two editing cases this is the typed value, 1777
        // or 1888, and not the 1950 in the file.
        const QVariant rokBefore = ds.value("Rok");
        EXPECT_THROW(c.action(), SilentAbort);
        *c.event = nullptr;
        EXPECT_EQ(ds.state(), c.state);
        EXPECT_EQ(ds.text("Jmeno"), "Zuzana");
        EXPECT_EQ(ds.value("Rok"), rokBefore);  // an edit buffer keeps what was typed
        EXPECT_EQ(ds.recordCount(), 4);
        EXPECT_EQ(scrolls, 0);
        // Throws away the typed value where an edit is still open, so the next case starts in
        // Browse with the stored row.
        ds.cancel();
    }
    // The typed 1777 and 1888 must not have reached the file, nor may the refused insert and
    // deletes have left a trace.
    EXPECT_EQ(dumpOf(t.file), fileBefore);
}

TEST_F(DatasetEdit, APostedRowTakesItsPlaceInTheOrderAndStaysCurrent)
{
    ds.setOrder("Jmeno");
    int scrolls = 0;
    ds.afterScroll = [&](Dataset&) { ++scrolls; };
    ds.insert();
    ds.setValue("Jmeno", "Karel");
    ds.post();
    EXPECT_EQ(namesInOrder(), (QStringList{"Adam", "Bohumil", "Karel", "Marie", "Zuzana"}));
    // Row numbers count from 0: Karel comes third, after Adam and Bohumil.
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(ds.text("Jmeno"), "Karel");

    ASSERT_TRUE(ds.locate("Jmeno", "Adam"));
    // The insert and the locate above may scroll. From here on, the count covers just the edit and
    // its post.
    scrolls = 0;
    ds.edit();
    ds.setValue("Jmeno", "Žofie");
    ds.post();
    EXPECT_EQ(namesInOrder(), (QStringList{"Bohumil", "Karel", "Marie", "Zuzana", "Žofie"}));
    EXPECT_EQ(ds.recNo(), 4);
    EXPECT_EQ(ds.value("ID").toInt(), 2);
    // The row went from place 0 to place 4, but it is still the same record, so following it is
    // not reported as a scroll.
    EXPECT_EQ(scrolls, 0);
    // The new name changes the place in the dataset's order but not the ID, so in ID order Žofie
    // still stands second, where Adam was.
    EXPECT_EQ(namesInFile(), (QStringList{"Marie", "Žofie", "Zuzana", "Bohumil", "Karel"}));
}

TEST_F(DatasetEdit, AnImmediatePostHoldsWhatTheFileHolds)
{
    ds.insert();
    ds.setValue("Jmeno", "Karel");
    ds.setValue("Kod", 77);  // a number written into a TEXT column is text
    ds.post();
    EXPECT_EQ(ds.value("ID").toLongLong(), 5);  // AUTOINCREMENT: 4 was used before
    EXPECT_EQ(ds.rowId(), 5);
    EXPECT_EQ(ds.value("Rok").toInt(), 2000);   // the column default
    EXPECT_EQ(ds.value("Kod"), QVariant(QString("77")));
    ds.edit();
    ds.setValue("Rok", "1999");
    // The text is converted to the column's integer type as soon as it is set, before the post.
    EXPECT_EQ(ds.value("Rok"), QVariant(qint64(1999)));
    ds.post();
    // typeof shows how SQLite stored the value, which a comparison of the number alone could miss.
    EXPECT_EQ(t.connection.query("SELECT Rok, typeof(Rok) FROM Osoby WHERE ID = 5").rows.front(),
              (QVariantList{qint64(1999), "integer"}));
}

TEST_F(DatasetEdit, DeletingMovesToTheNextRowOrThePreviousAtTheEnd)
{
    // Row 1 is Adam. Removing him brings up Zuzana as the next row; removing Bohumil at the end
    // then falls back to Zuzana as the previous one.
    ds.moveTo(1);
    ds.remove();
    EXPECT_EQ(ds.text("Jmeno"), "Zuzana");
    ds.last();
    ds.remove();
    EXPECT_EQ(ds.text("Jmeno"), "Zuzana");
    EXPECT_FALSE(ds.eof());
    // Two rows are left, Marie and Zuzana, so these two calls empty the table.
    ds.remove();
    ds.remove();
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.recNo(), -1);
    EXPECT_TRUE(namesInFile().isEmpty());
    EXPECT_THROW(ds.remove(), DbError);
    // Editing an empty dataset starts a new row.
    ds.edit();
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_THROW(ds.post(), DbError);  // Jmeno is NOT NULL
    // The failed post keeps the new row in its buffer, so filling in the missing name and posting
    // again is enough.
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    ds.setValue("Jmeno", "Eva");
    ds.post();
    EXPECT_EQ(namesInFile(), QStringList{"Eva"});
}

TEST_F(DatasetEdit, ChangingAFieldOutsideAnEditFails)
{
    EXPECT_TRUE(failsMentioning([&] { ds.setValue("Jmeno", "X"); }, {"Jmeno", "Osoby", "not being edited"}));
}

TEST_F(DatasetEdit, CachedUpdatesReachTheFileInOneTransaction)
{
    ds.setCachedUpdates(true);
    ASSERT_TRUE(ds.locate("Jmeno", "Adam"));
    ds.edit();
    ds.setValue("Rok", 1991);
    ds.post();
    ds.insert();
    ds.setValue("Jmeno", "Karel");
    ds.post();
    ASSERT_TRUE(ds.locate("Jmeno", "Marie"));
    ds.remove();
    EXPECT_EQ(ds.pendingUpdateCount(), 3);
    // The three posted changes are visible in the dataset, while the file still has its first four
    // names.
    EXPECT_EQ(namesInFile(), (QStringList{"Marie", "Adam", "Zuzana", "Bohumil"}));

    int commits = 0;
    // Counts the commits made on this connection during the apply. One commit for three changes
    // shows that they share a transaction.
    sqlite3_commit_hook(t.connection.handle(), countCommit, &commits);
    ds.applyUpdates();
    // Unregisters the hook, which holds a pointer to a local variable of this test.
    sqlite3_commit_hook(t.connection.handle(), nullptr, nullptr);
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(ds.hasPendingUpdates());
    EXPECT_EQ(namesInFile(), (QStringList{"Adam", "Zuzana", "Bohumil", "Karel"}));
    EXPECT_EQ(t.connection.query("SELECT Rok FROM Osoby WHERE ID = 2").rows.front().front().toInt(), 1991);
}

// Puts a change that breaks a constraint between two valid ones, so the rollback has to undo the
// change already written before it. The pending changes must survive the failure, and a corrected
// set must then apply.
TEST_F(DatasetEdit, AFailingApplyRollsBackEverything)
{
    struct Case {
        const char* name;
        std::function<void()> breakIt;  // the second of three changes
        std::function<void()> mendIt;
        const char* cause;
    };
    // With cached updates, post() does not check the file's constraints, so both broken rows can
    // be posted and fail later, in applyUpdates(). The second mend looks its row up by Kod,
    // because the row has no name by then. An ASSERT inside these lambdas leaves just the lambda,
    // not the test.
    const Case cases[] = {
        {"UNIQUE", [&] { ds.insert(); ds.setValue("Jmeno", "Karel"); ds.setValue("Kod", "Z"); ds.post(); },
         [&] { ASSERT_TRUE(ds.locate("Jmeno", "Karel")); ds.edit(); ds.setValue("Kod", "K"); ds.post(); },
         "UNIQUE constraint failed: Osoby.Kod"},
        {"NOT NULL", [&] { ASSERT_TRUE(ds.locate("Jmeno", "Zuzana")); ds.edit(); ds.setValue("Jmeno", QVariant()); ds.post(); },
         [&] { ASSERT_TRUE(ds.locate("Kod", "Z")); ds.edit(); ds.setValue("Jmeno", "Zuzka"); ds.post(); },
         "NOT NULL constraint failed: Osoby.Jmeno"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the starting rows for each case. Clearing sqlite_sequence makes the IDs begin
        // at 1 again, and section(';', 1) drops the CREATE TABLE, since the table already exists.
        makeDatabase(t.file, "DELETE FROM Osoby; DELETE FROM sqlite_sequence;" + QString(kPeople).section(';', 1));
        ds.refresh();
        ds.setCachedUpdates(true);
        const QString before = dumpOf(t.file);

        ASSERT_TRUE(ds.locate("Jmeno", "Adam"));
        ds.edit();
        ds.setValue("Rok", 1995);
        ds.post();
        c.breakIt();
        ASSERT_TRUE(ds.locate("Jmeno", "Bohumil"));
        ds.remove();
        ASSERT_EQ(ds.pendingUpdateCount(), 3);

        EXPECT_TRUE(failsMentioning([&] { ds.applyUpdates(); }, {"Osoby", c.cause}));
        // Adam's new year 1995 comes before the failing change, so an equal dump shows that it was
        // undone too.
        EXPECT_EQ(dumpOf(t.file), before);
        EXPECT_EQ(ds.pendingUpdateCount(), 3);
        // A transaction left open here would get in the way of the second apply below.
        EXPECT_FALSE(t.connection.inTransaction());

        c.mendIt();
        EXPECT_EQ(ds.pendingUpdateCount(), 3);  // the mend merges into the pending change
        ds.applyUpdates();
        EXPECT_FALSE(ds.hasPendingUpdates());
        EXPECT_EQ(t.connection.query("SELECT Rok FROM Osoby WHERE Jmeno = 'Adam'").rows.front().front().toInt(), 1995);
        EXPECT_FALSE(namesInFile().contains("Bohumil"));
        // Nothing is pending at this point, so the next case can refill the table and refresh with
        // the cache off.
        ds.setCachedUpdates(false);
    }
}

// Another connection deletes a row this dataset has a pending edit of (as a
// second program on the same file would): that change alone is dropped and
// returned, its row leaves the dataset, the others are written, and later
// applies are not blocked by it.
TEST_F(DatasetEdit, AnEditOfARowDeletedElsewhereIsDroppedAndTheRestIsWritten)
{
    ds.setCachedUpdates(true);
    ASSERT_TRUE(ds.locate("Jmeno", "Adam"));
    ds.edit();
    ds.setValue("Rok", 1991);
    ds.post();
    ASSERT_TRUE(ds.locate("Jmeno", "Zuzana"));
    ds.edit();
    ds.setValue("Rok", 1951);
    ds.post();
    ds.insert();
    ds.setValue("Jmeno", "Karel");
    ds.post();
    ASSERT_TRUE(ds.locate("Jmeno", "Bohumil"));
    ds.remove();
    // Two of the four pending changes now point at rows that are gone: the edit of Adam and the
    // delete of Bohumil.
    ASSERT_EQ(runSql(t.file, "DELETE FROM Osoby WHERE ID IN (2, 4)"), "");  // Adam, and Bohumil deleted twice

    std::vector<DroppedChange> dropped;
    ASSERT_NO_THROW(dropped = ds.applyUpdates());
    // Just Adam's edit is reported. The delete of Bohumil already has the result it wanted, so it
    // does not count as dropped.
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].table, "Osoby");
    EXPECT_EQ(dropped[0].row, "ID 2");
    EXPECT_EQ(dropped[0].rowid, 2);
    EXPECT_FALSE(ds.hasPendingUpdates());
    EXPECT_EQ(namesInFile(), (QStringList{"Marie", "Zuzana", "Karel"}));
    EXPECT_EQ(t.connection.query("SELECT Rok FROM Osoby WHERE Jmeno = 'Zuzana'").rows.front().front().toInt(), 1951);
    EXPECT_EQ(ds.findRow("Jmeno", "Adam"), -1) << "the dataset follows the file";
    EXPECT_EQ(ds.recordCount(), 3);

    ASSERT_TRUE(ds.locate("Jmeno", "Marie"));
    ds.edit();
    ds.setValue("Rok", 1941);
    ds.post();
    // An empty result means nothing was dropped; the earlier dropped edit is not reported a second
    // time.
    EXPECT_TRUE(ds.applyUpdates().empty());
    EXPECT_EQ(t.connection.query("SELECT Rok FROM Osoby WHERE Jmeno = 'Marie'").rows.front().front().toInt(), 1941);

    // Without a cache there is nothing to keep: the post fails and says why.
    ds.setCachedUpdates(false);
    // The row has to be current before it is deleted in the file, so that the dataset still holds
    // it when the edit starts.
    ASSERT_TRUE(ds.locate("Jmeno", "Karel"));
    ASSERT_EQ(runSql(t.file, "DELETE FROM Osoby WHERE Jmeno = 'Karel'"), "");
    ds.edit();
    ds.setValue("Rok", 2001);
    EXPECT_TRUE(failsMentioning([&] { ds.post(); }, {"Osoby", "no longer in the file"}));
}

TEST_F(DatasetEdit, InsertedRowsHoldTheirKeysAfterApply)
{
    ds.setCachedUpdates(true);
    ds.setOrder("ID");
    ds.insert();
    ds.setValue("Jmeno", "Karel");
    ds.post();
    // The key is assigned by SQLite on the insert into the file, so until the apply the row has no
    // ID and its rowid reads as 0.
    EXPECT_FALSE(ds.value("ID").isValid());
    EXPECT_EQ(ds.rowId(), 0);
    EXPECT_EQ(ds.recNo(), 0);  // NULL sorts first until the key is known
    // Editing a row that is itself still pending changes that insert and does not queue a second
    // change, so the three new rows count as 3 below.
    ds.edit();
    ds.setValue("Kod", "K");
    ds.post();
    ds.insert();
    ds.setValue("Jmeno", "Dočasný");
    ds.post();
    ds.insert();
    ds.setValue("Jmeno", "Eva");
    ds.post();
    EXPECT_EQ(ds.pendingUpdateCount(), 3);
    ASSERT_TRUE(ds.locate("Jmeno", "Dočasný"));
    ds.remove();  // never written: just dropped
    EXPECT_EQ(ds.pendingUpdateCount(), 2);

    // Eva is to get key 6, but before the apply no row can be found under it.
    EXPECT_EQ(ds.findRow("ID", 6), -1);
    ASSERT_TRUE(ds.locate("Jmeno", "Karel"));
    ds.applyUpdates();
    EXPECT_EQ(ds.text("Jmeno"), "Karel");
    EXPECT_EQ(ds.value("ID").toLongLong(), 5);
    EXPECT_EQ(ds.rowId(), 5);
    // Once the key 5 is known, Karel moves from place 0 to place 4, behind IDs 1 to 4, and is
    // still the current row.
    EXPECT_EQ(ds.recNo(), 4);
    EXPECT_EQ(ds.text("Kod"), "K");
    // Rok was never set for this row, so 2000 is the column default, taken over from the file
    // after the insert.
    EXPECT_EQ(ds.value("Rok").toInt(), 2000);
    // The dropped row did not reach the file and used up no key, so Eva gets 6 and not 7.
    EXPECT_EQ(ds.valueAt(ds.findRow("ID", 6), 1).toString(), "Eva");
    EXPECT_EQ(namesInFile(), (QStringList{"Marie", "Adam", "Zuzana", "Bohumil", "Karel", "Eva"}));
    EXPECT_EQ(t.connection.query("SELECT Kod FROM Osoby WHERE ID = 5").rows.front().front().toString(), "K");
}

// post() calls the handler while it is itself still running, so it must cope with a handler that
// writes the cache, moves to another row or posts again.
TEST_F(DatasetEdit, AnAfterPostHandlerMayApplyAndMove)
{
    ds.setCachedUpdates(true);
    ds.afterPost = [](Dataset& d) {
        d.applyUpdates();
        d.locate("Jmeno", "Marie");
    };
    ds.insert();
    ds.setValue("Jmeno", "Karel");
    ds.post();
    EXPECT_FALSE(ds.hasPendingUpdates());
    // The handler's move stands: post() does not go back to the posted row afterwards.
    EXPECT_EQ(ds.text("Jmeno"), "Marie");
    EXPECT_EQ(namesInFile().last(), "Karel");

    // A handler that edits and posts again, once.
    bool again = true;
    ds.afterPost = [&](Dataset& d) {
        d.applyUpdates();
        // The nested post calls this same handler again. On the first call exchange returns true
        // and sets the flag to false, so the second call just applies the new Rok and the
        // recursion ends there.
        if (std::exchange(again, false)) {
            d.edit();
            d.setValue("Rok", 1000);
            d.post();
        }
    };
    ds.edit();
    ds.setValue("Kod", "MM");
    ds.post();
    // Kod comes from the outer post and Rok from the nested one; both have to be in the file.
    EXPECT_EQ(t.connection.query("SELECT Kod, Rok FROM Osoby WHERE ID = 1").rows.front(), (QVariantList{"MM", qint64(1000)}));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
}

TEST_F(DatasetEdit, ALockedFileFailsTheWriteAndALaterOneSucceeds)
{
    // The two rounds write different values, so a round that wrote nothing could not pass on what
    // the earlier one left.
    for (bool exclusive : {false, true}) {
        SCOPED_TRACE(exclusive ? "exclusive" : "immediate");
        // Cached: the change stays pending.
        ds.setCachedUpdates(true);
        // Found by ID, because the first round changes the name.
        ASSERT_TRUE(ds.locate("ID", 2));
        ds.edit();
        ds.setValue("Rok", exclusive ? 1801 : 1800);
        ds.post();
        auto locker = std::make_unique<Locker>(t.file, exclusive);
        EXPECT_TRUE(failsMentioning([&] { ds.applyUpdates(); }, {"Osoby", t.file, "database is locked"}));
        EXPECT_EQ(ds.pendingUpdateCount(), 1);
        // Destroying the locker frees the file, and the same pending change can then be applied
        // without being entered again.
        locker.reset();
        ds.applyUpdates();
        EXPECT_FALSE(ds.hasPendingUpdates());

        // Immediate: the edit stays in its buffer.
        ds.setCachedUpdates(false);
        ds.edit();
        ds.setValue("Jmeno", exclusive ? "Adéla" : "Adámek");
        locker = std::make_unique<Locker>(t.file, exclusive);
        EXPECT_TRUE(failsMentioning([&] { ds.post(); }, {"Osoby", "database is locked"}));
        EXPECT_EQ(ds.state(), DatasetState::Edit);
        locker.reset();
        ds.post();
        // Index 1 in ID order is the row with ID 2.
        EXPECT_EQ(namesInFile()[1], exclusive ? "Adéla" : "Adámek");
    }
    EXPECT_EQ(t.connection.query("SELECT Rok FROM Osoby WHERE ID = 2").rows.front().front().toInt(), 1801);
}

TEST_F(DatasetEdit, AReadOnlyFileRefusesEveryWrite)
{
    // Declared before the dataset that uses it, so it is destroyed after it.
    Connection readOnly;
    readOnly.open(t.file, OpenMode::ReadOnly);
    Dataset ro("Osoby");
    ro.openTable(readOnly, "Osoby");
    // Editing works on a buffer and succeeds even here; the refusal comes when the post has to
    // write.
    ro.edit();
    ro.setValue("Rok", 1);
    EXPECT_TRUE(failsMentioning([&] { ro.post(); }, {t.file, "readonly"}));
    EXPECT_EQ(ro.state(), DatasetState::Edit);
    ro.cancel();
    EXPECT_TRUE(failsMentioning([&] { ro.remove(); }, {t.file, "readonly"}));
    ro.setCachedUpdates(true);
    ro.insert();
    ro.setValue("Jmeno", "Karel");
    // This post goes to the cache, so it succeeds, and the error moves to applyUpdates(), which
    // keeps the change pending.
    ro.post();
    EXPECT_TRUE(failsMentioning([&] { ro.applyUpdates(); }, {"Osoby", t.file, "readonly"}));
    EXPECT_EQ(ro.pendingUpdateCount(), 1);
    EXPECT_EQ(namesInFile().size(), 4);
}

TEST_F(DatasetEdit, RefreshKeepsTheCurrentRow)
{
    ds.setOrder("Jmeno");
    ASSERT_TRUE(ds.locate("Jmeno", "Marie"));
    int scrolls = 0;
    ds.afterScroll = [&](Dataset&) { ++scrolls; };
    // By name the order is now Adam, Alena, Bohumil, Marta, Zuzana. The current row is found again
    // by its identity and not by its old name or place, so it goes from 2 to 3.
    makeDatabase(t.file, "UPDATE Osoby SET Jmeno = 'Marta' WHERE ID = 1; INSERT INTO Osoby(Jmeno) VALUES ('Alena');");
    ds.refresh();
    EXPECT_EQ(ds.value("ID").toInt(), 1);
    EXPECT_EQ(ds.text("Jmeno"), "Marta");
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_EQ(ds.recordCount(), 5);
    EXPECT_EQ(scrolls, 1);

    // The current row deleted elsewhere: the row now at its place.
    makeDatabase(t.file, "DELETE FROM Osoby WHERE ID = 1;");
    // The row at 3 is gone and Zuzana has moved up from 4 to 3, so the row number stays and the
    // record changes.
    ds.refresh();
    EXPECT_EQ(ds.text("Jmeno"), "Zuzana");
    EXPECT_EQ(ds.recNo(), 3);
}

// Readers with an index of their own see every stored row past the filter,
// in the current order, and a generation that moves with every change of
// the rows and with nothing else.
TEST_F(DatasetEdit, StoredRowsPastTheFilterAndTheirGeneration)
{
    ds.setOrder("Jmeno");
    // Adam alone has Kod A, so one row is shown while four are stored.
    ds.setFilter([](const Record& r) { return r.text("Kod") == "A"; });
    ds.setFiltered(true);
    const int shown = ds.recordCount();
    // Reads the dataset anew at each call, so the checks further down see the rows as they are at
    // that moment.
    auto stored = [this] {
        QStringList names;
        ds.forEachStoredRecord([&](const Record& r) { names << r.text("Jmeno"); });
        return names;
    };
    const QStringList all = stored();
    EXPECT_GT(all.size(), shown);
    QStringList sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(all, sorted);

    quint64 g = ds.generation();
    ds.first();
    ds.next();
    ds.setFiltered(false);
    ds.setOrder("Rok");
    EXPECT_EQ(ds.generation(), g);  // moves, filters and orders leave the rows as they are

    ds.edit();
    ds.setValue("Jmeno", "Zdenek");
    EXPECT_EQ(ds.generation(), g);  // an edit not yet posted is no stored row
    ds.post();
    EXPECT_NE(ds.generation(), g);
    EXPECT_TRUE(stored().contains("Zdenek"));

    g = ds.generation();
    // The posted row is still current, so this removes Zdenek.
    ds.remove();
    EXPECT_NE(ds.generation(), g);
    EXPECT_FALSE(stored().contains("Zdenek"));

    g = ds.generation();
    ds.close();
    // Closing takes the rows away, so a reader that compares generations learns that its index is
    // out of date.
    EXPECT_NE(ds.generation(), g);
    EXPECT_TRUE(stored().isEmpty());
}
