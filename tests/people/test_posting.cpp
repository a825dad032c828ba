// Every post of a shared table reaches its file at once; a change the file
// refuses stays pending, is told with phrase 1610, and is written later.
#include "core/Phrases.h"
#include "core/Settings.h"
#include "people/PostingRules.h"
#include "tests/people/PeopleFixture.h"

namespace caelivo {
namespace {

// Drives posts of the states, clock changes and settings tables and compares three things: the
// rows held in memory, the rows SQL reads from the file, and the messages gathered in
// windows.messages. A removal or edit is first held as a pending update of its dataset. A post, or
// ApplyPendingAtClose, then tries to write what that dataset has pending. The tests follow this
// through success, refusal with a later retry, a read-only file and a row deleted by a second
// connection. Message counts build up within a test, so the list is cleared wherever a new count
// starts.
class Posting : public testing::PeopleFixture {
protected:
    db::Dataset& stat() { return people.TableStat; }
    db::Dataset& lc() { return people.TableLC; }

    // Reads column 0 of the row, which has to be the ID: the tests bind the result to Stat.ID and
    // to LC.Stat.
    int czechia() { return stat().valueAt(stat().findRow(QStringLiteral("Kod"), QStringLiteral("CZ")), 0).toInt(); }

    // Leaves the dataset standing on the CZ row, which later value() checks rely on. An exception
    // from post() passes through to the caller, so the helper can be wrapped in EXPECT_THROW.
    void editNote(const QString& text)
    {
        ASSERT_TRUE(stat().locate(QStringLiteral("Kod"), QStringLiteral("CZ")));
        stat().edit();
        stat().setValue(QStringLiteral("PoznSK"), text);
        stat().post();
    }

    // Expects exactly one message since the last clear. The size check is an ASSERT because the
    // next lines read messages[0]. The cause is matched without regard to case, as its wording
    // comes from the database.
    void expectToldOnce(const QString& cause)
    {
        ASSERT_EQ(windows.messages.size(), 1);
        EXPECT_TRUE(windows.messages[0].startsWith(PhraseText(1610) + u'\n')) << windows.messages[0].toStdString();
        EXPECT_TRUE(windows.messages[0].contains(cause, Qt::CaseInsensitive)) << windows.messages[0].toStdString();
    }
};

TEST_F(Posting, APostReachesTheFileTogetherWithAnEarlierPendingDelete)
{
    // States: the deletion of Andorra waits for the next post.
    ASSERT_TRUE(stat().locate(QStringLiteral("Kod"), QStringLiteral("AD")));
    // Removes the row in memory only; the file still counts 1 until the post below.
    stat().remove();
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Stat WHERE Kod = 'AD'")), 1);
    editNote(QStringLiteral("Poznámka"));
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Stat WHERE Kod = 'AD'")), 0);
    EXPECT_EQ(fileValue(QStringLiteral("SELECT PoznSK FROM Stat WHERE Kod = 'CZ'")).toString(), u"Poznámka");

    // Clock changes.
    const int cz = czechia();
    ASSERT_TRUE(lc().locate({QStringLiteral("Stat"), QStringLiteral("Rok")}, {cz, 2019}));
    lc().remove();
    // A different row of the same state: the 2019 deletion has to go out with the post of the 2020
    // edit.
    ASSERT_TRUE(lc().locate({QStringLiteral("Stat"), QStringLiteral("Rok")}, {cz, 2020}));
    lc().edit();
    lc().setValue(QStringLiteral("Posun1"), 3);
    lc().post();
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM LC WHERE Stat = ? AND Rok = 2019"), {cz}), 0);
    EXPECT_EQ(fileValue(QStringLiteral("SELECT Posun1 FROM LC WHERE Stat = ? AND Rok = 2020"), {cz}).toDouble(), 3);

    // Settings.
    WriteSetting(QStringLiteral("Old"), QStringLiteral("1"));
    ASSERT_TRUE(core.TableNastav.locate(QStringLiteral("Klic"), QStringLiteral("Old")));
    core.TableNastav.remove();
    // Writing another key is the post that carries the deletion of Old to the file.
    WriteSetting(QStringLiteral("Domov"), QStringLiteral("480"));
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Sets WHERE Klic = 'Old'")), 0);
    EXPECT_EQ(fileValue(QStringLiteral("SELECT Value FROM Sets WHERE Klic = 'Domov'")).toString(), u"480");

    EXPECT_FALSE(stat().hasPendingUpdates() || lc().hasPendingUpdates() || core.TableNastav.hasPendingUpdates());
    EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(Posting, ADeletedClockChangeWaitsForTheNextPostOrTheClose)
{
    const int cz = czechia();
    ASSERT_TRUE(lc().locate({QStringLiteral("Stat"), QStringLiteral("Rok")}, {cz, 2021}));
    lc().remove();
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM LC WHERE Stat = ? AND Rok = 2021"), {cz}), 1);
    // Pending updates belong to one dataset, so a post of Stat leaves the LC deletion waiting and
    // the count stays 1.
    editNote(QStringLiteral("a post of another table"));
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM LC WHERE Stat = ? AND Rok = 2021"), {cz}), 1);
    EXPECT_TRUE(ApplyPendingAtClose({&stat(), &core.TableNastav, &lc(), &people.TableOsoby, &people.TableEvent}));
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM LC WHERE Stat = ? AND Rok = 2021"), {cz}), 0);
}

// Each way a file refuses a write: the post raises ChangeNotSaved, the user
// sees 1610 with the cause, the change stays in memory and pending, and once
// the file takes writes again the next post writes it with its own.
TEST_F(Posting, ARefusedChangeIsToldKeptAndWrittenWithTheNextPost)
{
    // One way to make the file refuse and to undo it. Both functions get both connections, since
    // the cause may lie in the tables' own connection or in a second one; lambdas without captures
    // convert to these pointers.
    struct Refusal {
        const char* what;
        const char* cause;
        void (*refuse)(db::Connection& file, db::Connection& other);
        void (*allow)(db::Connection& file, db::Connection& other);
    };
    const Refusal refusals[] = {
        {"the file is full", "full",
         [](db::Connection& file, db::Connection&) {
             const qint64 pages = file.query(QStringLiteral("PRAGMA page_count")).rows[0][0].toLongLong();
             file.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
         },
         [](db::Connection& file, db::Connection&) { file.exec(QStringLiteral("PRAGMA max_page_count = 1073741823")); }},
        {"a trigger rejects the row", "rejected",
         [](db::Connection& file, db::Connection&) {
             // Fires only for notes beginning with x, which the big text does.
             file.exec(QStringLiteral("CREATE TRIGGER NoX BEFORE UPDATE ON Stat WHEN NEW.PoznSK LIKE 'x%' "
                                      "BEGIN SELECT RAISE(ABORT, 'rejected'); END"));
         },
         [](db::Connection& file, db::Connection&) { file.exec(QStringLiteral("DROP TRIGGER NoX")); }},
        {"another program locks the file", "locked",
         [](db::Connection&, db::Connection& other) { other.exec(QStringLiteral("BEGIN EXCLUSIVE")); },
         [](db::Connection&, db::Connection& other) { other.rollback(); }},
    };
    // More than the file's free pages hold: the full file (first) needs new ones.
    const QString big = QStringLiteral("x").repeated(200000);
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        windows.messages.clear();
        db::Connection other;
        other.open(path(u"personal.dbm"), db::OpenMode::ReadWrite);
        r.refuse(personal, other);
        EXPECT_THROW(editNote(big), ChangeNotSaved);
        expectToldOnce(QLatin1String(r.cause));
        EXPECT_TRUE(stat().hasPendingUpdates());
        EXPECT_EQ(stat().value(QStringLiteral("PoznSK")).toString(), big) << "kept in memory";

        r.allow(personal, other);
        // Lifting the obstacle writes nothing by itself; the file keeps the old note until the
        // next post.
        EXPECT_NE(fileValue(QStringLiteral("SELECT PoznSK FROM Stat WHERE Kod = 'CZ'")).toString(), big);
        // The post is made on another row, so the CZ note can reach the file only as the update
        // left pending.
        ASSERT_TRUE(stat().locate(QStringLiteral("Kod"), QStringLiteral("AD")));
        stat().edit();
        stat().setValue(QStringLiteral("PoznSK"), QStringLiteral("y"));
        stat().post();
        EXPECT_FALSE(stat().hasPendingUpdates());
        EXPECT_EQ(fileValue(QStringLiteral("SELECT PoznSK FROM Stat WHERE Kod = 'CZ'")).toString(), big);
        EXPECT_EQ(fileValue(QStringLiteral("SELECT PoznSK FROM Stat WHERE Kod = 'AD'")).toString(), u"y");
        // Without this the file would already hold the big text when the next case checks that it
        // does not.
        editNote(QString());  // back to a small row for the next case
    }
}

TEST_F(Posting, AReadOnlyFileKeepsEveryChange)
{
    // The datasets are closed before their connection and opened again after it, so they work on
    // the read-only one.
    ClosePeopleTables(people);
    CloseCoreTables(core);
    personal.close();
    personal.open(path(u"personal.dbm"), db::OpenMode::ReadOnly);
    OpenCoreTables(personal, program, core, TableNastavAfterPost);
    OpenPeopleTables(personal, people);

    EXPECT_THROW(editNote(QStringLiteral("z")), ChangeNotSaved);
    expectToldOnce(QStringLiteral("readonly"));
    EXPECT_TRUE(stat().hasPendingUpdates());

    // Settings go through the same rule.
    try {
        WriteSetting(QStringLiteral("Domov"), QStringLiteral("480"));
        ADD_FAILURE() << "the write should have failed";
    } catch (const DbError& e) {
        // Caught by hand rather than with EXPECT_THROW, because the text must name the table.
        EXPECT_TRUE(e.message().contains(u"Sets")) << e.message().toStdString();
    }
    // One message from the note and one from the setting.
    EXPECT_EQ(windows.messages.size(), 2);
    // The fallback is 479, so 480 can come only from the row in memory.
    EXPECT_EQ(ReadSetting(QStringLiteral("Domov"), QStringLiteral("479")), u"480") << "kept in memory";

    // At close every table is tried; the failures are told and reported.
    windows.messages.clear();
    // Stat and the settings each have a change pending and LC has none, hence two messages; the
    // second shows that the first failure did not end the round.
    EXPECT_FALSE(ApplyPendingAtClose({&stat(), &core.TableNastav, &lc()}));
    EXPECT_EQ(windows.messages.size(), 2);
}

// Two programs on one file: the other deletes a state while this one has
// an edit of it to write. The edit is dropped with a message naming the row,
// the pending deletion goes in, and later posts are not blocked.
TEST_F(Posting, AnEditOfARowDeletedByAnotherProgramIsDroppedAndToldAlone)
{
    ASSERT_TRUE(stat().locate(QStringLiteral("Kod"), QStringLiteral("AD")));
    stat().remove();
    const int cz = czechia();
    db::Connection other;
    other.open(path(u"personal.dbm"), db::OpenMode::ReadWrite);
    // Deletes the row behind the dataset's back: it is still in memory, so editNote can find and
    // edit it.
    other.exec(QStringLiteral("DELETE FROM Stat WHERE ID = ?"), {cz});

    // Unlike a refused write, a row that is gone raises nothing.
    EXPECT_NO_THROW(editNote(QStringLiteral("lost")));
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0], PhraseText(2372).arg(QStringLiteral("ID %1").arg(cz), QStringLiteral("Stat")));
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Stat WHERE Kod = 'AD'")), 0) << "the other change went in";
    EXPECT_FALSE(stat().hasPendingUpdates());
    // The row leaves memory too, so it cannot be edited again.
    EXPECT_EQ(stat().findRow(QStringLiteral("ID"), cz), -1);

    windows.messages.clear();
    ASSERT_TRUE(stat().locate(QStringLiteral("Kod"), QStringLiteral("SK")));
    stat().edit();
    stat().setValue(QStringLiteral("PoznSK"), QStringLiteral("ďalšia"));
    EXPECT_NO_THROW(stat().post());
    EXPECT_TRUE(windows.messages.isEmpty());
    EXPECT_EQ(fileValue(QStringLiteral("SELECT PoznSK FROM Stat WHERE Kod = 'SK'")).toString(), u"ďalšia");
}

TEST_F(Posting, NothingPendingWritesNothing)
{
    // Makes any UPDATE of Stat fail, so a needless write of a row would show up as an error.
    personal.exec(QStringLiteral("CREATE TRIGGER NoWrites BEFORE UPDATE ON Stat BEGIN SELECT RAISE(ABORT, 'no'); END"));
    ApplyPendingUpdates(stat());
    // A null entry in the list is passed over and does not turn the result false.
    EXPECT_TRUE(ApplyPendingAtClose({&stat(), &lc(), nullptr}));
    EXPECT_TRUE(windows.messages.isEmpty());
}

}  // namespace
}  // namespace caelivo
