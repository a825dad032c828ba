// tests/platform/test_connection.cpp - opening, statements, transactions,
// integrity check and backup of one SQLite data file.
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "tests/platform/DbTestFiles.h"
#include "tests/fixtures/Waiting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace caelivo;
using namespace caelivo::db;
using namespace caelivo::db::testing;

namespace {

// A file of several pages, so that cutting it short leaves a valid header.
const char* kManyPages = R"(
    CREATE TABLE Mista(ID INTEGER PRIMARY KEY AUTOINCREMENT, Nazev TEXT, Sirka REAL);
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
    INSERT INTO Mista(Nazev, Sirka) SELECT 'Místo číslo ' || i, i / 7.0 FROM n;
)";

// Size of the write-ahead log beside `file` (0 when there is none).
qint64 logSize(const QString& file) { return QFileInfo(file + "-wal").size(); }

bool hasSideFiles(const QString& file)
{
    return QFileInfo::exists(file + "-wal") || QFileInfo::exists(file + "-shm") || QFileInfo::exists(file + "-journal");
}

int rowsIn(const QString& file, const QString& table)
{
    Connection c;
    c.open(file, OpenMode::ReadOnly);
    EXPECT_EQ(c.integrityCheck(), "ok") << file.toStdString();
    return int(c.rowCount(table));
}

// Copies `from` alone (no side file) into a folder of its own, as a user or
// a file manager would copy a backup.
QString copiedAlone(const QString& from, const QTemporaryDir& into)
{
    const QString to = into.filePath(QFileInfo(from).fileName());
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to));
    return to;
}

::testing::AssertionResult throwsMentioning(const std::function<void()>& action, const QStringList& words)
{
    try {
        action();
    } catch (const DbError& e) {
        for (const QString& w : words)
            if (!e.message().contains(w))
                return ::testing::AssertionFailure() << "message \"" << e.message().toStdString()
                                                     << "\" lacks \"" << w.toStdString() << "\"";
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no DbError";
}

}  // namespace

TEST(Connection, OpeningAMissingFileFailsAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("personal.dbm");
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
        Connection c;
        EXPECT_TRUE(throwsMentioning([&] { c.open(path, mode); }, {path, "does not exist"}));
        EXPECT_FALSE(c.isOpen());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST(Connection, OpeningADamagedFileNamesFileAndFault)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.db");
    makeDatabase(good, kManyPages);
    const QByteArray bytes = readFile(good);
    ASSERT_GT(bytes.size(), 8 * 4096);

    struct Case {
        const char* name;
        QByteArray content;
        const char* fault;
    };
    const Case cases[] = {
        {"foreign.db", QByteArray("Jméno;Příjmení\nJan;Novák\n").repeated(40), "not a database"},
        {"half.db", bytes.left(bytes.size() / 2), "truncated"},
        {"header-only.db", bytes.left(60), "truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        writeFile(path, c.content);
        Connection connection;
        EXPECT_TRUE(throwsMentioning([&] { connection.open(path, OpenMode::ReadOnly); }, {path, c.fault}));
        EXPECT_FALSE(connection.isOpen());
        EXPECT_EQ(readFile(path), c.content);  // opening never writes
    }
    Connection connection;
    EXPECT_TRUE(throwsMentioning([&] { connection.open(dir.path(), OpenMode::ReadWrite); }, {dir.path(), "folder"}));
}

TEST(Connection, AnEmptyFileOpensAsAnEmptyDatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.db");
    writeFile(path, {});
    Connection c;
    c.open(path, OpenMode::ReadWrite);
    EXPECT_TRUE(c.tableNames().isEmpty());
    EXPECT_EQ(c.integrityCheck(), "ok");
    c.exec("CREATE TABLE Seznam(ID INTEGER PRIMARY KEY, Text TEXT)");
    EXPECT_EQ(c.tableNames(), QStringList{"Seznam"});
}

TEST(Connection, IntegrityCheckReportsOkOrTheFault)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.db");
    makeDatabase(good, kManyPages + QStringLiteral("CREATE INDEX MistaNazev ON Mista(Nazev);"));
    const QByteArray bytes = readFile(good);

    // A page of the index overwritten in the middle of the file: the header
    // and the schema still read, so only the check itself finds the damage.
    QByteArray scrambled = bytes;
    for (qsizetype i = scrambled.size() - 3 * 4096; i < scrambled.size() - 2 * 4096; ++i)
        scrambled[i] = char(i * 37);
    writeFile(dir.filePath("scrambled.db"), scrambled);
    writeFile(dir.filePath("foreign.db"), QByteArray("not a database at all, just words\n").repeated(20));
    writeFile(dir.filePath("half.db"), bytes.left(bytes.size() / 2));

    EXPECT_EQ(checkFileIntegrity(good), "ok");
    EXPECT_EQ(checkFileIntegrity(dir.filePath("foreign.db")), "file is not a database");
    EXPECT_TRUE(checkFileIntegrity(dir.filePath("half.db")).contains("truncated"));
    const QString missing = dir.filePath("missing.db");
    EXPECT_TRUE(checkFileIntegrity(missing).contains(missing));
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString report = checkFileIntegrity(dir.filePath("scrambled.db"));
    EXPECT_NE(report, "ok");
    EXPECT_FALSE(report.isEmpty());

    Connection c;
    c.open(good, OpenMode::ReadOnly);
    EXPECT_EQ(c.integrityCheck(), "ok");
    Connection damaged;
    damaged.open(dir.filePath("scrambled.db"), OpenMode::ReadOnly);
    EXPECT_EQ(damaged.integrityCheck(), report);
}

TEST(Connection, BackupEqualsItsSourceAndReplacesTheOldCopy)
{
    TestFile t;
    t.create(QString::fromUtf8(kManyPages) + R"(
        CREATE TABLE "123456"(Typ INTEGER, "Text" TEXT, Obraz BLOB);
        INSERT INTO "123456" VALUES (1, 'Žluťoučký kůň', x'00ff10'), (2, NULL, NULL);
    )");
    const QString target = t.path("BackUp/personal.dbm");
    QDir(t.dir.path()).mkdir("BackUp");
    writeFile(target, "an older copy");

    t.connection.backupTo(target);
    EXPECT_EQ(dumpOf(target), dumpOf(t.file));

    t.connection.exec(R"(INSERT INTO "123456" VALUES (3, 'později', NULL))");
    t.connection.backupTo(target);
    EXPECT_EQ(dumpOf(target), dumpOf(t.file));
    EXPECT_EQ(QDir(t.path("BackUp")).entryList(QDir::Files), QStringList{"personal.dbm"});  // no temporary left
}

TEST(Connection, AFailedBackupKeepsTheOldCopy)
{
    TestFile t;
    t.create("CREATE TABLE Stat(ID INTEGER PRIMARY KEY, Nazev TEXT); INSERT INTO Stat VALUES (1, 'Česko');");

    // The temporary file cannot be made (a folder of its name is in the way):
    // the old copy stays byte for byte.
    const QString target = t.path("old.dbm");
    writeFile(target, "the previous backup");
    QDir(t.dir.path()).mkdir("old.dbm.tmp");
    EXPECT_TRUE(throwsMentioning([&] { t.connection.backupTo(target); }, {target}));
    EXPECT_EQ(readFile(target), "the previous backup");

    // The target is a folder: the backup is written but cannot replace it.
    const QString folder = t.path("folder.dbm");
    QDir(t.dir.path()).mkdir("folder.dbm");
    EXPECT_TRUE(throwsMentioning([&] { t.connection.backupTo(folder); }, {folder}));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(folder + ".tmp"));

    // The target's folder is missing.
    const QString nowhere = t.path("missing/copy.dbm");
    EXPECT_TRUE(throwsMentioning([&] { t.connection.backupTo(nowhere); }, {nowhere}));
    EXPECT_FALSE(QFileInfo::exists(t.path("missing")));
}

TEST(Connection, IdentifiersAreQuoted)
{
    EXPECT_EQ(Connection::quoteIdentifier("Osoby"), "\"Osoby\"");
    EXPECT_EQ(Connection::quoteIdentifier("say \"hi\""), "\"say \"\"hi\"\"\"");

    TestFile t;
    t.create(R"(CREATE TABLE "123456"("Order" INTEGER, "we""ird" TEXT);
                CREATE TABLE "select"(a);
                CREATE TABLE apple(b);)");
    Connection& c = t.connection;
    EXPECT_EQ(c.tableNames(), (QStringList{"123456", "apple", "select"}));
    EXPECT_TRUE(c.hasTable("SELECT"));
    EXPECT_FALSE(c.hasTable("654321"));
    EXPECT_EQ(c.columnNames("123456"), (QStringList{"Order", "we\"ird"}));
    c.exec(QStringLiteral("INSERT INTO %1(%2, %3) VALUES (?, ?)")
               .arg(Connection::quoteIdentifier("123456"), Connection::quoteIdentifier("Order"),
                    Connection::quoteIdentifier("we\"ird")),
           {7, "x"});
    EXPECT_EQ(c.rowCount("123456"), 1);
    EXPECT_EQ(c.rowCount("select"), 0);
    EXPECT_TRUE(throwsMentioning([&] { c.columnNames("no such"); }, {"no such", t.file}));
}

TEST(Connection, ValuesKeepTheirSqliteTypes)
{
    TestFile t;
    t.create("CREATE TABLE T(v);");
    Connection& c = t.connection;
    EXPECT_EQ(c.exec("INSERT INTO T VALUES (?); INSERT INTO T VALUES (?), (?); INSERT INTO T VALUES (?), (?)",
                     {QVariant(), 42, 2.5, QStringLiteral("Řevnice"), QByteArray("\x01\x02", 2)}),
              5);
    const QueryResult r = c.query("SELECT v FROM T ORDER BY rowid");
    ASSERT_EQ(r.columns, QStringList{"v"});
    ASSERT_EQ(r.rows.size(), 5);
    EXPECT_FALSE(r.rows[0][0].isValid());
    EXPECT_EQ(r.rows[1][0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(r.rows[1][0].toLongLong(), 42);
    EXPECT_EQ(r.rows[2][0].typeId(), QMetaType::Double);
    EXPECT_EQ(r.rows[2][0].toDouble(), 2.5);
    EXPECT_EQ(r.rows[3][0], QVariant(QStringLiteral("Řevnice")));
    EXPECT_EQ(r.rows[4][0], QVariant(QByteArray("\x01\x02", 2)));
    EXPECT_EQ(c.lastInsertRowId(), 5);
}

TEST(Connection, AQueryFollowsATableMadeAnew)
{
    TestFile t;
    t.create("CREATE TABLE Orbis(o1, o2, o3); INSERT INTO Orbis VALUES (1, 2, 3);");
    Connection& c = t.connection;
    EXPECT_EQ(c.query("SELECT * FROM Orbis").columns.size(), 3);
    c.exec("DROP TABLE Orbis");
    c.exec("CREATE TABLE Orbis(o1, o2)");
    EXPECT_EQ(c.query("SELECT * FROM Orbis").columns, (QStringList{"o1", "o2"}));
    c.exec("INSERT INTO Orbis VALUES (5, 6)");
    EXPECT_EQ(c.query("SELECT * FROM Orbis").rows, (QList<QVariantList>{{qint64(5), qint64(6)}}));
}

TEST(Connection, StatementFaultsAreReported)
{
    TestFile t;
    t.create("CREATE TABLE T(a UNIQUE);");
    Connection& c = t.connection;
    EXPECT_TRUE(throwsMentioning([&] { c.exec("INSERT INTO T VALUES (?)", {}); }, {"1 parameters", "0 given"}));
    EXPECT_TRUE(throwsMentioning([&] { c.exec("INSERT INTO Nowhere VALUES (1)"); }, {"Nowhere", t.file, "no such table"}));
    EXPECT_TRUE(throwsMentioning([&] { c.query("SELEC 1"); }, {"SELEC 1", "syntax error"}));
    c.exec("INSERT INTO T VALUES (1)");
    EXPECT_TRUE(throwsMentioning([&] { c.exec("INSERT INTO T VALUES (1)"); }, {t.file, "UNIQUE constraint failed: T.a"}));
    // A statement with too many values fails before any of the text runs.
    EXPECT_TRUE(throwsMentioning([&] { c.exec("INSERT INTO T VALUES (?); INSERT INTO T VALUES (?)", {5, 6, 7}); },
                                 {"3 given"}));
    EXPECT_EQ(c.rowCount("T"), 1);
}

TEST(Connection, AReadOnlyConnectionRefusesWrites)
{
    TestFile t;
    t.create("CREATE TABLE T(a);", OpenMode::ReadOnly);
    EXPECT_TRUE(t.connection.readOnly());
    EXPECT_TRUE(throwsMentioning([&] { t.connection.exec("INSERT INTO T VALUES (1)"); }, {t.file, "readonly"}));
    EXPECT_EQ(t.connection.rowCount("T"), 0);
}

TEST(Connection, ALockedFileFailsToBeginAndLaterSucceeds)
{
    TestFile t;
    t.create("CREATE TABLE T(a);");
    Locker locker(t.file);
    EXPECT_TRUE(throwsMentioning([&] { t.connection.begin(); }, {t.file, "database is locked"}));
    EXPECT_FALSE(t.connection.inTransaction());
    locker.release();
    t.connection.begin();
    t.connection.exec("INSERT INTO T VALUES (1)");
    t.connection.commit();
    EXPECT_EQ(t.connection.rowCount("T"), 1);
}

TEST(Connection, ANestedTransactionUndoesOnlyItsOwnPart)
{
    TestFile t;
    t.create("CREATE TABLE T(a);");
    Connection& c = t.connection;
    c.begin();
    c.exec("INSERT INTO T VALUES (1)");
    c.begin();
    c.exec("INSERT INTO T VALUES (2)");
    c.rollback();
    EXPECT_TRUE(c.inTransaction());
    c.begin();
    c.exec("INSERT INTO T VALUES (3)");
    c.commit();
    c.commit();
    EXPECT_FALSE(c.inTransaction());
    const QueryResult r = c.query("SELECT a FROM T ORDER BY a");
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0][0].toInt(), 1);
    EXPECT_EQ(r.rows[1][0].toInt(), 3);
    EXPECT_TRUE(throwsMentioning([&] { c.commit(); }, {"No transaction"}));
}

// Each way a file fails, made for real, gives its kind. The cause is SQLite's
// words alone; the message names the file (and the table) as well.
TEST(Connection, AFailureTellsItsKind)
{
    using Kind = DbError::Kind;
    struct Case {
        const char* what;
        Kind kind;
        const char* cause;
        std::function<void(TestFile&)> fail;
    };
    const Case cases[] = {
        {"a text file", Kind::NotADatabase, "file is not a database",
         [](TestFile& t) {
             writeFile(t.file, QByteArray("Jméno;Příjmení\nJan;Novák\n").repeated(200));
             t.connection.open(t.file, OpenMode::ReadWrite);
         }},
        {"a file cut short", Kind::Damaged, "truncated",
         [](TestFile& t) {
             makeDatabase(t.file, kManyPages);
             const QByteArray bytes = readFile(t.file);
             writeFile(t.file, bytes.left(bytes.size() / 2));
             t.connection.open(t.file, OpenMode::ReadOnly);
         }},
        {"a table page overwritten", Kind::Damaged, "malformed",
         [](TestFile& t) {
             // Header and schema (page 1) stay whole, so the file opens and
             // the damage shows when the table is read.
             makeDatabase(t.file, kManyPages);
             QByteArray bytes = readFile(t.file);
             for (qsizetype i = 4096; i < bytes.size(); ++i)
                 bytes[i] = char(i * 37);
             writeFile(t.file, bytes);
             t.connection.open(t.file, OpenMode::ReadOnly);
             t.connection.query("SELECT sum(length(Nazev)) FROM Mista");
         }},
        {"a file another connection is writing", Kind::Busy, "database is locked",
         [](TestFile& t) {
             t.create("CREATE TABLE T(a);");
             Locker locker(t.file);
             t.connection.exec("INSERT INTO T VALUES (1)");
         }},
        {"a file with a write-ahead log that another connection is writing, opened for writing", Kind::Busy,
         "database is locked",
         [](TestFile& t) {
             t.create("CREATE TABLE T(a);");
             t.connection.enableWriteAheadLog();
             Locker locker(t.file);
             Connection second;
             second.setBusyTimeout(50);
             second.open(t.file, OpenMode::ReadWrite);
         }},
        {"a file opened read-only", Kind::ReadOnly, "readonly",
         [](TestFile& t) {
             t.create("CREATE TABLE T(a);", OpenMode::ReadOnly);
             t.connection.exec("INSERT INTO T VALUES (1)");
         }},
        {"a row the table refuses", Kind::Constraint, "UNIQUE constraint failed: T.a",
         [](TestFile& t) {
             t.create("CREATE TABLE T(a UNIQUE); INSERT INTO T VALUES (1);");
             t.connection.exec("INSERT INTO T VALUES (1)");
         }},
        {"a file at its page limit", Kind::Full, "full",
         [](TestFile& t) {
             t.create("CREATE TABLE T(a);");
             const qint64 pages = t.connection.query("PRAGMA page_count").rows[0][0].toLongLong();
             t.connection.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
             t.connection.exec("INSERT INTO T VALUES (?)", {QByteArray(100000, 'x')});
         }},
        {"a row a dataset applies that the table refuses", Kind::Constraint, "UNIQUE constraint failed: T.a",
         [](TestFile& t) {
             t.create("CREATE TABLE T(a UNIQUE); INSERT INTO T VALUES (1);");
             Dataset ds;
             ds.setCachedUpdates(true);
             ds.openTable(t.connection, "T");
             ds.insert();
             ds.setValue("a", 1);
             ds.post();
             ds.applyUpdates();
         }},
        {"a table that is not there", Kind::Other, "no such table: Nowhere",
         [](TestFile& t) {
             t.create("CREATE TABLE T(a);");
             t.connection.exec("INSERT INTO Nowhere VALUES (1)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFile t;
        try {
            c.fail(t);
            ADD_FAILURE() << "no DbError";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.message().toStdString();
            EXPECT_TRUE(e.cause().contains(c.cause)) << e.cause().toStdString();
            EXPECT_FALSE(e.cause().contains(t.file)) << e.cause().toStdString();
            EXPECT_TRUE(e.message().contains(t.file)) << e.message().toStdString();
        }
    }
}

// A program killed while its file is open in the log mode: every commit
// before the kill is there when the file is next opened.
TEST(Connection, AKilledWriterLosesNoCommittedChange)
{
    TestFile t;
    t.create("CREATE TABLE Osoby(ID INTEGER PRIMARY KEY, Jmeno TEXT);");
    t.connection.close();
    constexpr int kCommits = 50;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Connection c;
        c.open(t.file, OpenMode::ReadWrite);
        c.enableWriteAheadLog();
        for (int i = 0; i < kCommits; ++i)
            c.exec("INSERT INTO Osoby(Jmeno) VALUES (?)", {QStringLiteral("Osoba %1").arg(i)});
        c.begin();  // a change under way when the program dies
        c.exec("INSERT INTO Osoby(Jmeno) VALUES ('uncommitted')");
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GT(logSize(t.file), 0) << "the commits should wait in the log";

    EXPECT_EQ(rowsIn(t.file, "Osoby"), kCommits);
    Connection c;
    c.open(t.file, OpenMode::ReadWrite);
    EXPECT_EQ(c.query("SELECT count(*) FROM Osoby WHERE Jmeno = 'uncommitted'").rows[0][0].toInt(), 0);
}

// A backup taken in the middle of a session, while the latest commits are
// still in the log, is one whole file: copied alone it opens, passes the
// check and holds every commit. Taken through the session's own connection
// and through a second, read-only one, as the start-up check does.
TEST(Connection, ABackupInTheMiddleOfASessionIsWholeOnItsOwn)
{
    for (bool throughSecondConnection : {false, true}) {
        SCOPED_TRACE(throughSecondConnection ? "second connection" : "session's connection");
        TestFile t;
        t.create(kManyPages);
        Connection& session = t.connection;
        session.enableWriteAheadLog();
        ASSERT_TRUE(session.writeAheadLog());
        session.exec("INSERT INTO Mista(Nazev, Sirka) VALUES ('Nové místo', 1.5)");
        session.begin();
        session.exec("UPDATE Mista SET Sirka = -Sirka WHERE ID <= 1000");
        session.commit();
        ASSERT_GT(logSize(t.file), 0);

        const QString target = t.path("BackUp.dbm");
        if (throughSecondConnection) {
            Connection reader;
            reader.open(t.file, OpenMode::ReadOnly);
            reader.backupTo(target);
        } else {
            session.backupTo(target);
        }
        EXPECT_FALSE(hasSideFiles(target));
        QTemporaryDir elsewhere;
        const QString alone = copiedAlone(target, elsewhere);
        EXPECT_EQ(rowsIn(alone, "Mista"), 2001);
        EXPECT_EQ(dumpOf(alone), dumpOf(t.file));
        Connection copy;
        copy.open(alone, OpenMode::ReadOnly);
        EXPECT_EQ(copy.query("PRAGMA journal_mode").rows[0][0].toString(), "delete");
        EXPECT_EQ(copy.query("SELECT count(*) FROM Mista WHERE Sirka < 0").rows[0][0].toInt(), 1000);
        copy.close();
        EXPECT_FALSE(hasSideFiles(alone));
    }
}

// Closing folds the log back into the file: afterwards the file copied
// alone holds every commit and has no side file. With a second connection
// still open (a writer, or a reader such as the backup of the start-up
// check), the last one to close does it.
TEST(Connection, ClosingFoldsTheLogIntoTheFile)
{
    for (int second : {0, 1, 2}) {
        SCOPED_TRACE(second == 0 ? "alone" : second == 1 ? "a second writer open" : "a reader open");
        TestFile t;
        t.create("CREATE TABLE Nastav(Klic TEXT PRIMARY KEY, Hodnota TEXT);");
        t.connection.enableWriteAheadLog();
        Connection other;
        const bool secondOpen = second != 0;
        if (secondOpen)
            other.open(t.file, second == 1 ? OpenMode::ReadWrite : OpenMode::ReadOnly);
        for (int i = 0; i < 20; ++i)
            t.connection.exec("INSERT INTO Nastav VALUES (?, ?)", {QStringLiteral("Klic%1").arg(i), i});
        t.connection.close();
        if (secondOpen) {
            EXPECT_EQ(other.rowCount("Nastav"), 20);
            other.close();
        }
        EXPECT_FALSE(hasSideFiles(t.file));
        QTemporaryDir elsewhere;
        EXPECT_EQ(rowsIn(copiedAlone(t.file, elsewhere), "Nastav"), 20);
        // A later reader alone leaves no side file behind either.
        EXPECT_EQ(rowsIn(t.file, "Nastav"), 20);
        EXPECT_FALSE(hasSideFiles(t.file));
    }
}

namespace {

// The rows of `table` as another program sees them: the sqlite3 program
// opens the file, counts and closes it. Being the last to close, it folds the
// log into the file and removes it unless this process still holds its locks.
int rowsSeenByAnotherProcess(const QString& file, const QString& table)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {file, QStringLiteral("SELECT count(*) FROM %1").arg(table)});
    if (!sqlite.waitForFinished(caelivo::testing::kHangMs) || sqlite.exitCode() != 0) {
        ADD_FAILURE() << "sqlite3 failed: " << sqlite.readAllStandardError().toStdString();
        return -1;
    }
    return sqlite.readAllStandardOutput().trimmed().toInt();
}

}  // namespace

// A session writing its file in the log mode, while something else in the
// process opens and closes the same file: the session keeps its locks, so
// another program that opens and closes the file beside it neither folds
// nor removes the log under it, and sees every commit made after that too.
TEST(Connection, ASecondOpenerInTheProcessLeavesTheSessionItsLocks)
{
    const QString target = QStringLiteral("BackUp.dbm");
    const struct Case {
        const char* what;
        std::function<void(TestFile&)> open;
    } cases[] = {
        {"a read-only connection", [](TestFile& t) { Connection r; r.open(t.file, OpenMode::ReadOnly); }},
        {"a read-write connection", [](TestFile& t) { Connection w; w.open(t.file, OpenMode::ReadWrite); }},
        {"the check of the file", [](TestFile& t) { EXPECT_EQ(checkFileIntegrity(t.file), "ok"); }},
        {"the session's own check", [](TestFile& t) { EXPECT_EQ(t.connection.integrityCheck(), "ok"); }},
        {"a backup through a second connection",
         [&target](TestFile& t) {
             Connection r;
             r.open(t.file, OpenMode::ReadOnly);
             r.backupTo(t.path(target));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFile t;
        t.create("CREATE TABLE Osoby(ID INTEGER PRIMARY KEY, Jmeno TEXT);");
        Connection& session = t.connection;
        session.enableWriteAheadLog();
        ASSERT_TRUE(session.writeAheadLog());
        session.exec("INSERT INTO Osoby(Jmeno) VALUES ('první')");

        c.open(t);
        session.exec("INSERT INTO Osoby(Jmeno) VALUES ('druhá')");
        EXPECT_EQ(rowsSeenByAnotherProcess(t.file, "Osoby"), 2);
        // The log the session writes into is still the file's own log.
        EXPECT_GT(logSize(t.file), 0);
        EXPECT_NO_THROW(session.exec("INSERT INTO Osoby(Jmeno) VALUES ('třetí')"));
        EXPECT_EQ(rowsSeenByAnotherProcess(t.file, "Osoby"), 3);
        EXPECT_NO_THROW(session.exec("INSERT INTO Osoby(Jmeno) VALUES ('čtvrtá')"));
        session.close();
        EXPECT_EQ(rowsIn(t.file, "Osoby"), 4);
        if (QFileInfo::exists(t.path(target))) {
            EXPECT_FALSE(hasSideFiles(t.path(target)));
            EXPECT_EQ(rowsIn(t.path(target), "Osoby"), 1);
        }
    }
}
