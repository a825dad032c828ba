// The data files at start: restore, check, backups. Every case works on real
// files built from data/ in a folder of its own; messages are recorded.
#include "app/DataFileGuard.h"
#include "app/DataFiles.h"
#include "app/SharedTables.h"
#include "core/DataSchemas.h"
#include "core/FailureCause.h"
#include "forms/StartupMessages.h"
#include "platform/db/Connection.h"
#include "tests/fixtures/DataFiles.h"
#include "tests/fixtures/Waiting.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace caelivo;
using caelivo::testing::kHangMs;

namespace {

// color.dbm is left out on purpose: it gets no copy in BackUp, only one in BackDay. That is why
// the daily backups count six files and this list five.
const QStringList kChecked = {u"personal"_qs, u"program"_qs, u"texty"_qs, u"lunar"_qs, u"kelt"_qs};
// The time is handed to every start, so no result depends on the clock. It also means that several
// files kept aside in one test all carry the same moment.
const QDateTime kNow(QDate(2024, 5, 1), QTime(10, 22, 33));

// A fingerprint of a file's bytes, to tell whether it changed. The file is
// mapped rather than read, and hashed with MD5 (no attacker here, only
// change), so the megabytes of a data file are neither copied nor
// allocated under the sanitizers at every look.
QByteArray fileFingerprint(const QString& path)
{
    // A file that cannot be opened gives an empty array. Two looks at an absent file therefore
    // compare equal, which the tests use to show that it is still absent.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // An empty file cannot be mapped: it is read, as is one that fails to map.
    if (const uchar* bytes = f.size() > 0 ? f.map(0, f.size()) : nullptr)
        return QCryptographicHash::hash(QByteArrayView(bytes, f.size()), QCryptographicHash::Md5);
    // The mapped bytes above belong to f and end with it, so the hash is finished before the
    // function returns; only the digest leaves.
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
}

// ReadWrite does not truncate: the bytes replace what lies at the offset and the rest of the file
// stays. A file that does not exist is created, which is how the tests plant a stale journal or a
// plain file where a folder should be.
void writeBytes(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every table of a data file with its row count: what a copy must hold.
QMap<QString, qint64> tableRows(const QString& path)
{
    db::Connection c;
    c.open(path, db::OpenMode::ReadOnly);
    // The map is ordered by table name, so two files compare equal whatever order their tables
    // were created in. Only names and counts are compared, not the contents of the rows.
    QMap<QString, qint64> rows;
    for (const QString& t : c.tableNames()) rows[t] = c.rowCount(t);
    return rows;
}

// Asks SQLite itself, so it must run while the file is still sound; damage() reads it before it
// writes anything.
qint64 pageSize(const QString& path)
{
    db::Connection c;
    c.open(path, db::OpenMode::ReadOnly);
    return c.query(u"pragma page_size"_qs).rows[0][0].toLongLong();
}

// The root page of the file's first required table.
qint64 firstTableRootPage(const QString& path, const QString& name)
{
    db::Connection c;
    c.open(path, db::OpenMode::ReadOnly);
    return c.query(u"select rootpage from sqlite_master where name = ?"_qs, {RequiredTables(name).first()})
        .rows[0][0]
        .toLongLong();
}

// Empty and NoTables leave something SQLite can open, so only a look at the tables finds them. The
// others break the bytes of the file: its header, its length or a page.
enum class Damage { Empty, Header, Truncated, BtreePage, NoTables };

const char* damageName(Damage d)
{
    switch (d) {
    case Damage::Empty: return "0-byte";
    case Damage::Header: return "overwritten header";
    case Damage::Truncated: return "truncated";
    case Damage::BtreePage: return "corrupted b-tree page";
    case Damage::NoTables: return "no tables";
    }
    return "";
}

// The file must be sound when this is called, since Truncated and BtreePage first read its page
// size through SQLite. A failed ASSERT_ ends only this helper, so callers that depend on the
// damage check for it themselves.
void damage(const QString& path, const QString& name, Damage d)
{
    switch (d) {
    case Damage::Empty:
        ASSERT_TRUE(QFile(path).resize(0));
        break;
    case Damage::Header:
        // The SQLite header is the first 100 bytes and begins with the magic string, so without it
        // the file is no longer recognised as a database at all.
        writeBytes(path, 0, QByteArray(100, 'x'));
        break;
    case Damage::Truncated: {
        const qint64 page = pageSize(path);
        const qint64 size = QFileInfo(path).size();
        // At least two pages are needed so that the first, with the header and the schema,
        // survives the cut. With pages of 4096 bytes, a file of 40960 becomes 36864: a whole
        // number of pages, but one fewer than the file had.
        ASSERT_GE(size, 2 * page);
        ASSERT_TRUE(QFile(path).resize(size - page));
        break;
    }
    case Damage::BtreePage: {
        const qint64 page = pageSize(path);
        const qint64 root = firstTableRootPage(path, name);
        // Pages are counted from 1, so root page 3 with pages of 4096 bytes starts at offset 8192.
        // The 16 bytes cover the start of the page with its type byte, and 0xff is no valid b-tree
        // type. Page 1 holds the schema table, so another table's root lies behind it and the file
        // header stays whole.
        writeBytes(path, (root - 1) * page, QByteArray(16, '\xff'));
        break;
    }
    case Damage::NoTables: {
        // What results is a sound SQLite file that merely holds the wrong table, so an integrity
        // check alone would pass it.
        ASSERT_TRUE(QFile::remove(path));
        QFile(path).open(QIODevice::WriteOnly);  // an empty database ...
        db::Connection c;
        c.open(path, db::OpenMode::ReadWrite);
        c.exec(u"create table Notes (a text)"_qs);  // ... with a table of another file
        break;
    }
    }
}

// While it lives, a process running as root acts as an ordinary user on the
// files of `dir` (given to that user), so that write protection holds for it
// as it does for everyone else.
class ActingAsUser {
public:
    static constexpr uid_t kNobody = 65534;
    // An ordinary user is already bound by the permissions, so nothing is done for one. Root
    // ignores them, and a write-protected file would be no obstacle. The files stay with the other
    // user afterwards; root can still reach them.
    explicit ActingAsUser(const QString& dir)
    {
        if (::geteuid() != 0) return;
        // Hidden entries and subfolders are included, so journals and everything in BackUp change
        // hands too. The iterator does not return the folder itself, which is why that is given
        // away separately.
        QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        ::chown(QFile::encodeName(dir).constData(), kNobody, kNobody);
        while (it.hasNext()) ::chown(QFile::encodeName(it.next()).constData(), kNobody, kNobody);
        // The group goes first: once the effective user is no longer root, the process may not
        // change its group freely. Only the effective ids change, so the way back to root stays
        // open.
        active_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    ~ActingAsUser()
    {
        if (!active_) return;
        // The reverse order of the constructor: the user id comes back first, because only root
        // may then take the root group again.
        [[maybe_unused]] const int u = ::seteuid(0);
        [[maybe_unused]] const int g = ::setegid(0);
    }
    // A copy would switch back to root when it ended, while the first object still promises the
    // ordinary user.
    ActingAsUser(const ActingAsUser&) = delete;
    ActingAsUser& operator=(const ActingAsUser&) = delete;

private:
    // Stays false when the process was not root, so that the destructor does not try to become
    // root.
    bool active_ = false;
};

class DataFilesAtStart : public ::testing::Test {
protected:
    // Each test gets its own copy of the data files and no BackUp folder: the first start() has to
    // make it. The sink and the default locale are global to the process, so TearDown puts both
    // back.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString error = caelivo::testing::copyDataFiles(dir.path());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        StartupMessageSink = [this](const StartupMessage& m) { messages.push_back(m); };
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override
    {
        // The recorder holds a pointer to this fixture, so it must be gone before the fixture is.
        StartupMessageSink = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    QString file(const QString& name) const { return dir.filePath(name + u".dbm"_qs); }
    QString copy(const QString& name) const { return dir.filePath(u"BackUp/"_qs + name + u".dbm"_qs); }
    // The faulty files that a start moved aside, known by their names. The list is empty while
    // BackUp does not exist.
    QStringList keptFiles() const
    {
        return QDir(dir.filePath(u"BackUp"_qs)).entryList({u"*-damaged-*"_qs}, QDir::Files);
    }
    // The phrase numbers in the order the messages came. Comparing the whole list also shows that
    // nothing else was said.
    QList<int> phrases() const
    {
        QList<int> out;
        for (const StartupMessage& m : messages) out << m.phrase;
        return out;
    }
    // One call stands for one start of the program. Messages pile up over several calls, so a test
    // that starts more than once clears them before the start it judges.
    DataFilesOutcome start() { return PrepareDataFiles(dir.path(), kNow); }

    QTemporaryDir dir;
    std::vector<StartupMessage> messages;
};

TEST_F(DataFilesAtStart, FirstStartCreatesBackUpAndCopiesEveryCheckedFile)
{
    // Nothing is in BackUp yet, so every copy found below comes from this one start.
    const DataFilesOutcome out = start();
    EXPECT_TRUE(out.goOn);
    EXPECT_TRUE(out.restored.isEmpty());
    EXPECT_TRUE(messages.empty());
    for (const QString& name : kChecked) {
        EXPECT_EQ(CheckDataFile(copy(name), name).state, DataFileState::Good) << name.toStdString();
        EXPECT_EQ(tableRows(copy(name)), tableRows(file(name))) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(copy(u"color"_qs))) << "color.dbm is copied only into BackDay";
}

TEST_F(DataFilesAtStart, MissingFileWithCopyIsRestoredAndStartGoesOn)
{
    // Fills BackUp; without this start there would be nothing to restore from.
    ASSERT_TRUE(start().goOn);
    for (const QString& name : kChecked) {
        messages.clear();
        ASSERT_TRUE(QFile::remove(file(name)));
        // A stale journal of the lost file must not be replayed into the copy.
        writeBytes(file(name) + u"-journal"_qs, 0, QByteArray(512, '\x01'));
        const DataFilesOutcome out = start();
        EXPECT_TRUE(out.goOn) << name.toStdString();
        // The list must hold exactly this file: the other four are present and may not be reported
        // as restored.
        EXPECT_EQ(out.restored, QStringList{file(name)});
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(CheckDataFile(file(name), name).state, DataFileState::Good);
        EXPECT_FALSE(QFileInfo::exists(file(name) + u"-journal"_qs));
    }
}

TEST_F(DataFilesAtStart, MissingFileWithoutCopyEndsAndCreatesNothing)
{
    for (const QString& name : kChecked) {
        messages.clear();
        const QString path = file(name);
        const QString moved = path + u".away"_qs;
        ASSERT_TRUE(QFile::rename(path, moved));
        // The result is ignored because there may be no copy to remove: no start in this test is
        // expected to succeed.
        QFile::remove(copy(name));
        const DataFilesOutcome out = start();
        EXPECT_FALSE(out.goOn);
        EXPECT_EQ(phrases(), QList<int>{1203});
        EXPECT_TRUE(messages.front().text.contains(path));
        EXPECT_FALSE(QFileInfo::exists(path));
        // QFile::rename does not overwrite, so it would also fail if the start had left a file at
        // the old place. With the file back, the next round lacks only its own file.
        ASSERT_TRUE(QFile::rename(moved, path));
    }
}

TEST_F(DataFilesAtStart, DamagedFileIsReplacedByItsCopyKeptAndTheProgramEnds)
{
    const Damage kinds[] = {Damage::Empty, Damage::Header, Damage::Truncated, Damage::BtreePage, Damage::NoTables};
    ASSERT_TRUE(start().goOn);
    db::Connection c;
    c.open(file(u"personal"_qs), db::OpenMode::ReadWrite);
    c.exec(u"insert into Osoby (Jmeno, Datum, Misto) values ('Marie Nová', 30000.5, 1)"_qs);
    c.close();
    // Without this second start the copy would still lack the new person, and the restores below
    // would lose her.
    ASSERT_TRUE(start().goOn);  // the new person reaches the copy
    for (const QString& name : kChecked) {
        for (const Damage kind : kinds) {
            SCOPED_TRACE(name.toStdString() + ": " + damageName(kind));
            messages.clear();
            // Taken while the copy is good. The start that meets the damage must read this copy
            // and not refresh it from the faulty file.
            const QByteArray copyBefore = fileFingerprint(copy(name));
            const QStringList keptBefore = keptFiles();
            damage(file(name), name, kind);
            // Makes sure that the damage took effect; otherwise the start would have nothing to do
            // and the checks below would blame the wrong place.
            ASSERT_NE(CheckDataFile(file(name), name).state, DataFileState::Good);

            const DataFilesOutcome out = start();
            EXPECT_FALSE(out.goOn);
            ASSERT_EQ(phrases(), QList<int>{2100});
            const QString text = messages.front().text;
            EXPECT_TRUE(text.contains(file(name))) << text.toStdString();
            QStringList added = keptFiles();
            // Kept files are never cleared in this test, so only the new one counts. All starts
            // share kNow: if the second damaged personal.dbm were kept under the name of the
            // first, nothing would be added here and the size would be 0, not 1.
            for (const QString& k : keptBefore) added.removeOne(k);
            ASSERT_EQ(added.size(), 1);
            EXPECT_TRUE(text.contains(u"BackUp/"_qs + added.first())) << text.toStdString();
            EXPECT_EQ(fileFingerprint(copy(name)), copyBefore) << "the good copy is never overwritten";

            messages.clear();
            // The start that restored the file ended the program, so it takes the next one to show
            // that the restored file is accepted without a word.
            EXPECT_TRUE(start().goOn);
            EXPECT_TRUE(messages.empty());
        }
    }
    // personal.dbm has been damaged and restored five times by now. The new person must be there
    // once, and the total of 2 is she and the one person the file held before.
    c.open(file(u"personal"_qs), db::OpenMode::ReadOnly);
    EXPECT_EQ(c.query(u"select count(*) from Osoby where Jmeno = 'Marie Nová'"_qs).rows[0][0].toInt(), 1);
    EXPECT_EQ(c.rowCount(u"Osoby"_qs), 2);
}

TEST_F(DataFilesAtStart, DamagedFileWithDamagedCopyEndsAndMovesNothing)
{
    ASSERT_TRUE(start().goOn);
    for (const QString& name : kChecked) {
        messages.clear();
        // File and copy are damaged in different ways, so neither can stand in for the other.
        damage(file(name), name, Damage::Header);
        damage(copy(name), name, Damage::Empty);
        // Taken after the damage: what must stay unchanged is the faulty file itself, since with
        // no good copy it may be all the user has left.
        const QByteArray before = fileFingerprint(file(name));
        const DataFilesOutcome out = start();
        EXPECT_FALSE(out.goOn);
        EXPECT_EQ(phrases(), QList<int>{1200});
        EXPECT_EQ(fileFingerprint(file(name)), before);
        EXPECT_TRUE(QFileInfo::exists(copy(name)));
        EXPECT_TRUE(keptFiles().isEmpty());
        // Put this file right for the next one.
        QFile::remove(file(name));
        QFile::remove(copy(name));
        ASSERT_TRUE(caelivo::testing::copyDataFiles(dir.path(), {name}).isEmpty());
        // This start makes a new copy of the file just put right, so the next round again has a
        // single broken pair.
        ASSERT_TRUE(start().goOn);
    }
}

TEST_F(DataFilesAtStart, HotJournalOfAKilledWriterIsRolledBackWithoutRestore)
{
    ASSERT_TRUE(start().goOn);
    const QString path = file(u"personal"_qs);
    // The writer has to be a process of its own: a connection in this test could not be killed in
    // the middle of a transaction without ending the test.
    QProcess writer;
    writer.setProgram(u"sqlite3"_qs);
    writer.setArguments({path});
    writer.start();
    ASSERT_TRUE(writer.waitForStarted(kHangMs));
    // One committed row, then a large transaction that spills into the file,
    // killed before it ends.
    writer.write("insert into Osoby (Jmeno) values ('committed');\n"
                 "pragma cache_size = 2;\n"
                 "begin;\n"
                 "with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000)\n"
                 "  insert into Osoby (Jmeno, Adresa) select 'uncommitted', printf('%0500d', i) from n;\n"
                 "select 'ready';\n");
    // Each statement runs in turn, so the word comes only after the rows of the open transaction
    // were inserted. With a cache of 2 pages and 20000 rows of some 500 characters, about 10 MB,
    // most pages have by then been written to the file itself. A wait that times out ends the
    // loop, and the check below shows what was said.
    QByteArray said;
    while (!said.contains("ready\n") && writer.waitForReadyRead(kHangMs)) said += writer.readAll();
    ASSERT_TRUE(said.contains("ready\n")) << said.toStdString();
    // A kill leaves SQLite no chance to roll back or delete its journal, so the file holds half a
    // transaction that only the journal can undo.
    writer.kill();
    writer.waitForFinished(kHangMs);
    ASSERT_TRUE(QFileInfo::exists(path + u"-journal"_qs)) << "the writer left a hot journal";

    // The file is repairable, not damaged: SQLite rolls the journal back when the file is next
    // read. A start that judged it without its journal, or deleted the journal, would restore
    // needlessly or keep the uncommitted rows.
    const DataFilesOutcome out = start();
    EXPECT_TRUE(out.goOn);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(keptFiles().isEmpty());
    db::Connection c;
    c.open(path, db::OpenMode::ReadOnly);
    EXPECT_EQ(c.query(u"select count(*) from Osoby where Jmeno = 'committed'"_qs).rows[0][0].toInt(), 1);
    EXPECT_EQ(c.query(u"select count(*) from Osoby where Jmeno = 'uncommitted'"_qs).rows[0][0].toInt(), 0);
}

TEST_F(DataFilesAtStart, LockedFileEndsWithItsNameAndIsLeftAlone)
{
    ASSERT_TRUE(start().goOn);
    db::Connection other;
    other.open(file(u"texty"_qs), db::OpenMode::ReadWrite);
    // SQLite keeps two connections apart even within one process, so this one stands for another
    // program. With the exclusive lock held, others cannot even read the file.
    other.exec(u"begin exclusive"_qs);
    const QByteArray before = fileFingerprint(copy(u"texty"_qs));
    const DataFilesOutcome out = start();
    // The lock is released before the checks, so nothing below has to work against it.
    other.rollback();
    EXPECT_FALSE(out.goOn);
    ASSERT_EQ(phrases(), QList<int>{2101});
    EXPECT_TRUE(messages.front().text.contains(file(u"texty"_qs)));
    EXPECT_TRUE(messages.front().text.contains(u"locked"_qs)) << messages.front().text.toStdString();
    // The cause in the user's language, SQLite's words in brackets.
    EXPECT_TRUE(messages.front().text.contains(BuiltInStartupPhrase(2362, 0) + u" (database is locked)"_qs))
        << messages.front().text.toStdString();
    // A lock passes, so a locked file must not be treated as a damaged one: nothing is moved aside
    // and nothing is restored.
    EXPECT_TRUE(keptFiles().isEmpty());
    EXPECT_EQ(fileFingerprint(copy(u"texty"_qs)), before);
}

TEST_F(DataFilesAtStart, FailedRefreshKeepsTheOldCopyAndGoesOn)
{
    ASSERT_TRUE(start().goOn);
    // Compared at the end: the refresh may fail, but it may not cost the copy that was there.
    const QByteArray before = fileFingerprint(copy(u"program"_qs));
    // The copy is written to a temporary file first; a folder in its way
    // makes the write fail.
    ASSERT_TRUE(QDir().mkdir(copy(u"program"_qs) + u".tmp"_qs));
    db::Connection c;
    c.open(file(u"program"_qs), db::OpenMode::ReadWrite);
    // File and copy now differ, so a refresh that got through after all would change the copy's
    // fingerprint.
    c.exec(u"update Fraze set EN = 'changed' where ID = 72"_qs);
    c.close();
    const DataFilesOutcome out = start();
    EXPECT_TRUE(out.goOn);
    ASSERT_EQ(phrases(), QList<int>{2102});
    // The data file itself is sound, so the message only informs and does not end the start.
    EXPECT_TRUE(messages.front().information);
    EXPECT_TRUE(messages.front().text.contains(file(u"program"_qs)));
    EXPECT_EQ(fileFingerprint(copy(u"program"_qs)), before);
}

// A damaged file that cannot be moved aside (BackUp write-protected): the
// message gives the failed rename's own cause, and nothing is lost.
TEST_F(DataFilesAtStart, AFailedMoveIsToldWithItsOwnCause)
{
    ASSERT_TRUE(start().goOn);
    damage(file(u"lunar"_qs), u"lunar"_qs, Damage::Header);
    const QByteArray before = fileFingerprint(file(u"lunar"_qs));
    // Read and execute without write: the copies in the folder can still be opened and checked,
    // but no entry can be added, so the damaged file cannot be moved in.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(u"BackUp"_qs), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                                      QFile::ExeOther));
    // Declared outside the block so that the result can be judged once the process has its own
    // rights back.
    DataFilesOutcome out;
    {
        ActingAsUser user(dir.path());
        out = start();
    }
    // Write permission comes back before any check can leave the test, so that the temporary
    // folder can be deleted.
    QFile::setPermissions(dir.filePath(u"BackUp"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(out.goOn);
    ASSERT_EQ(phrases(), QList<int>{2101});
    const QString text = messages.front().text;
    EXPECT_TRUE(text.contains(u"Permission denied"_qs)) << text.toStdString();
    // Qt's text for a file object that has recorded no error; it would appear if the message were
    // built from an object other than the one whose rename failed.
    EXPECT_FALSE(text.contains(u"Unknown error"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(BuiltInStartupPhrase(2363, 0))) << text.toStdString();
    EXPECT_EQ(fileFingerprint(file(u"lunar"_qs)), before);
    // The copy must still be good, because the user will need it once the folder can be written
    // again.
    EXPECT_EQ(CheckDataFile(copy(u"lunar"_qs), u"lunar"_qs).state, DataFileState::Good);
}

// Every person deleted by another tool reaches BackUp at the next start; the
// copy before it stays in BackUp/Previous, so the loss can be undone by hand.
TEST_F(DataFilesAtStart, TheCopyBeforeTheLastRefreshIsKeptInPrevious)
{
    ASSERT_TRUE(start().goOn);
    const qint64 persons = tableRows(file(u"personal"_qs)).value(u"Osoby"_qs);
    // With no persons to begin with, the copies before and after the deletion would look the same.
    ASSERT_GT(persons, 0);
    db::Connection c;
    c.open(file(u"personal"_qs), db::OpenMode::ReadWrite);
    c.exec(u"delete from Osoby"_qs);
    c.close();
    // The deletion is a valid change, so this start copies it to BackUp. The copy from the first
    // start, still with all the persons, moves to Previous.
    ASSERT_TRUE(start().goOn);
    EXPECT_EQ(tableRows(copy(u"personal"_qs)).value(u"Osoby"_qs), 0);
    const QString previous = dir.filePath(u"BackUp/Previous/personal.dbm"_qs);
    EXPECT_EQ(CheckDataFile(previous, u"personal"_qs).state, DataFileState::Good);
    EXPECT_EQ(tableRows(previous).value(u"Osoby"_qs), persons);
    // Only personal.dbm was changed, yet each checked file has its earlier copy: the second start
    // moved them all on.
    for (const QString& name : kChecked)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"BackUp/Previous/"_qs + name + u".dbm"_qs))) << name.toStdString();
}

// A file whose last writes are still in its write-ahead log is sound: the
// check passes and the copy holds those writes. A stale log left beside the
// old copy goes to Previous with it and never meets the fresh copy.
TEST_F(DataFilesAtStart, WriteAheadLogsAreTakenInAndNeverMeetAnotherFile)
{
    ASSERT_TRUE(start().goOn);
    // The copy in BackUp with a log of its own that a crash left behind.
    {
        db::Connection stale;
        stale.open(copy(u"personal"_qs), db::OpenMode::ReadWrite);
        stale.query(u"pragma journal_mode = wal"_qs);
        // Keeps the insert in the log. With automatic checkpoints SQLite might move it into the
        // file and the log would no longer matter.
        stale.query(u"pragma wal_autocheckpoint = 0"_qs);
        stale.exec(u"insert into Osoby (Jmeno) values ('only in the old copy')"_qs);
        // The log is copied while the connection is open, because closing the last connection
        // writes the log into the database and deletes it. After the block it is put back beside
        // the copy, as a crash would have left it.
        ASSERT_TRUE(QFile::copy(copy(u"personal"_qs) + u"-wal"_qs, dir.filePath(u"stale-wal"_qs)));
    }
    ASSERT_TRUE(QFile::copy(dir.filePath(u"stale-wal"_qs), copy(u"personal"_qs) + u"-wal"_qs));

    // This connection stays open during the start, so that its row is still in the log and not in
    // personal.dbm. A copy made from the bytes of the file alone would miss it.
    db::Connection writer;
    writer.open(file(u"personal"_qs), db::OpenMode::ReadWrite);
    writer.query(u"pragma journal_mode = wal"_qs);
    writer.query(u"pragma wal_autocheckpoint = 0"_qs);
    writer.exec(u"insert into Osoby (Jmeno) values ('in the log')"_qs);
    // Shows that the log really holds something before the start is judged by it.
    ASSERT_GT(QFileInfo(file(u"personal"_qs) + u"-wal"_qs).size(), 0);

    const DataFilesOutcome out = start();
    EXPECT_TRUE(out.goOn);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(keptFiles().isEmpty());
    writer.close();
    // A log left here would belong to the old copy; SQLite could try to apply it to the fresh one
    // beside it.
    EXPECT_FALSE(QFileInfo::exists(copy(u"personal"_qs) + u"-wal"_qs));
    EXPECT_EQ(CheckDataFile(copy(u"personal"_qs), u"personal"_qs).state, DataFileState::Good);
    db::Connection c;
    c.open(copy(u"personal"_qs), db::OpenMode::ReadOnly);
    // One row from the live log, none from the old copy: the fresh copy was made from the file
    // with its own log and nothing else.
    EXPECT_EQ(c.query(u"select count(*) from Osoby where Jmeno = 'in the log'"_qs).rows[0][0].toInt(), 1);
    EXPECT_EQ(c.query(u"select count(*) from Osoby where Jmeno = 'only in the old copy'"_qs).rows[0][0].toInt(), 0);
}

// program.dbm and its copy both without the phrase column of the chosen
// language: the start ends before any copy is touched, and the message comes
// from the built-in texts, so the user still reads it.
TEST_F(DataFilesAtStart, APhraseColumnMissingEverywhereEndsWithTheBuiltInMessage)
{
    ASSERT_TRUE(start().goOn);
    for (const QString& path : {file(u"program"_qs), copy(u"program"_qs)}) {
        db::Connection c;
        c.open(path, db::OpenMode::ReadWrite);
        // CZ is the column of language 0, the one used when personal.dbm names no other. With the
        // column gone from the copy as well, restoring it would not help.
        c.exec(u"alter table Fraze drop column CZ"_qs);
    }
    // Taken after the column was dropped: even a copy that is no use must not be overwritten by a
    // faulty file.
    const QByteArray copyBefore = fileFingerprint(copy(u"program"_qs));
    const DataFilesOutcome out = start();
    EXPECT_FALSE(out.goOn);
    ASSERT_EQ(phrases(), QList<int>{1200});
    EXPECT_TRUE(messages.front().text.startsWith(BuiltInStartupPhrase(1200, 0))) << messages.front().text.toStdString();
    EXPECT_TRUE(messages.front().text.contains(u"Fraze"_qs)) << messages.front().text.toStdString();
    EXPECT_EQ(fileFingerprint(copy(u"program"_qs)), copyBefore);
}

// Past the start-up check (a file protected in the meantime), the tables
// still never open on a connection that cannot write.
TEST_F(DataFilesAtStart, TablesNeverOpenOnAReadOnlyConnection)
{
    for (const QString& name : {u"personal"_qs, u"kelt"_qs}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QFile::setPermissions(file(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // OpenSharedTables is given no folder, so the test's own is made the current one. That
        // holds for the whole process, so the old one is remembered and set again in every round.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        SharedTables tables;
        // The error is stored and judged only after the tables are closed and the folder and the
        // permissions are back; a failed ASSERT_ before that would leave them changed for later
        // tests.
        std::optional<DbError> refused;
        {
            ActingAsUser user(dir.path());
            try {
                OpenSharedTables(tables);
            } catch (const DbError& e) {
                refused = e;
            }
        }
        // Runs in both cases, since the opening may have failed after some of the tables were
        // already open.
        CloseSharedTables(tables);
        QDir::setCurrent(previous);
        // Makes the file writable again so that in the next round kelt.dbm alone is protected, and
        // the error can only be about it.
        ASSERT_TRUE(QFile::setPermissions(file(name), QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(refused.has_value()) << "the tables opened on a read-only connection";
        EXPECT_EQ(refused->kind(), DbError::Kind::ReadOnly);
        EXPECT_TRUE(refused->message().contains(name + u".dbm"_qs)) << refused->message().toStdString();
    }
}

// The check knows each file's tables and columns from the schemas built into
// the program; they must be what SQLite makes of the same schemas.
TEST_F(DataFilesAtStart, TheBuiltInSchemasReadAsSQLiteReadsThem)
{
    for (const QString& name : caelivo::testing::dataFileNames()) {
        db::Connection c;
        c.open(file(name), db::OpenMode::ReadOnly);
        QStringList tables = c.tableNames();
        // SQLite makes this table by itself for AUTOINCREMENT columns, so no schema declares it.
        tables.removeAll(u"sqlite_sequence"_qs);
        QStringList declared = SchemaTables(name);
        // The order of the tables does not matter, so both lists are sorted. The columns further
        // down are compared as they stand, with their order.
        tables.sort(Qt::CaseInsensitive);
        declared.sort(Qt::CaseInsensitive);
        EXPECT_EQ(declared, tables) << name.toStdString();
        for (const QString& t : tables) EXPECT_EQ(SchemaColumns(name, t), c.columnNames(t)) << name.toStdString() << " " << t.toStdString();
    }
}

TEST_F(DataFilesAtStart, BackUpThatCannotBeCreatedIsReportedAndStartGoesOn)
{
    // A plain file under the folder's name: the folder can be neither found nor created. The data
    // files are sound, so the program may run, only without copies.
    writeBytes(dir.filePath(u"BackUp"_qs), 0, "a file, not a folder");
    const DataFilesOutcome out = start();
    EXPECT_TRUE(out.goOn);
    EXPECT_FALSE(out.backupDirectory);
    EXPECT_EQ(phrases(), QList<int>{1202});
}

TEST_F(DataFilesAtStart, DailyBackupsNameTheDateAndSkipMissingFiles)
{
    const QDate day(2024, 5, 1);
    // The name follows the default locale's short date. The slashes of 5/1/24 cannot stand in a
    // file name and become dashes, giving 5-1-24; the Czech 01.05.24 keeps its dots.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // short date 5/1/24
    EXPECT_EQ(DailyBackupName(u"personal"_qs, day), u"personal5-1-24.dbm");
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    EXPECT_EQ(DailyBackupName(u"kelt"_qs, day), u"kelt01.05.24.dbm");

    WriteDailyBackups(dir.path(), day);
    QDir backDay(dir.filePath(u"BackDay"_qs));
    // The five checked files and color.dbm.
    EXPECT_EQ(backDay.entryList(QDir::Files).size(), 6);
    EXPECT_TRUE(messages.empty());

    // The same day again replaces the copies; a missing color.dbm is skipped,
    // never created.
    for (const QString& f : backDay.entryList(QDir::Files)) QFile::remove(backDay.filePath(f));
    // BackDay was emptied just before, so what is counted next comes from the second call alone:
    // six files less color.dbm makes five.
    ASSERT_TRUE(QFile::remove(file(u"color"_qs)));
    WriteDailyBackups(dir.path(), day);
    EXPECT_EQ(backDay.entryList(QDir::Files).size(), 5);
    EXPECT_FALSE(QFileInfo::exists(file(u"color"_qs)));
}

TEST_F(DataFilesAtStart, BackDayThatCannotBeCreatedIsInformation)
{
    // A plain file takes the folder's place, so no daily copy can be written. The user is told,
    // but merely as information.
    writeBytes(dir.filePath(u"BackDay"_qs), 0, "a file");
    WriteDailyBackups(dir.path(), QDate(2024, 5, 1));
    ASSERT_EQ(phrases(), QList<int>{1205});
    EXPECT_TRUE(messages.front().information);
}

TEST_F(DataFilesAtStart, MessagesReadTheirPhrasesOrFallBackToTheBuiltInTexts)
{
    db::Connection program;
    program.open(file(u"program"_qs), db::OpenMode::ReadOnly);
    // The built-in texts must be the same as those in program.dbm for every phrase and language;
    // otherwise the user would read different words depending on whether the file can be read.
    for (const int id : BuiltInStartupPhrases())
        for (int language = 0; language < 3; ++language) {
            // The position is the number of the language: 0 is CZ, 1 is SK, 2 is EN. A column name
            // cannot be bound as a parameter, so it is put into the statement; the ID is bound.
            const char* column[] = {"CZ", "SK", "EN"};
            const auto rows =
                program.query(u"select %1 from Fraze where ID = ?"_qs.arg(QLatin1String(column[language])), {id}).rows;
            ASSERT_EQ(rows.size(), 1) << id;
            EXPECT_EQ(rows[0][0].toString(), BuiltInStartupPhrase(id, language)) << id << " " << language;
        }
    // Closed here because the same file is overwritten further down.
    program.close();

    db::Connection personal;
    personal.open(file(u"personal"_qs), db::OpenMode::ReadWrite);
    // The setting jazyk holds the language number, so 2 asks for the EN column.
    personal.exec(u"insert into Sets (Klic, Value) values ('jazyk', '2')"_qs);
    personal.close();
    EXPECT_EQ(StartupPhrase(1203, dir.path()), BuiltInStartupPhrase(1203, 2));
    // program.dbm unreadable: the built-in text, still in the chosen language.
    writeBytes(file(u"program"_qs), 0, QByteArray(100, 'x'));
    EXPECT_EQ(StartupPhrase(1203, dir.path()), BuiltInStartupPhrase(1203, 2));
    // personal.dbm unreadable too: Czech.
    writeBytes(file(u"personal"_qs), 0, QByteArray(100, 'x'));
    // The language itself is stored in personal.dbm, so with that file unreadable too only the
    // default, language 0, is left.
    EXPECT_EQ(StartupPhrase(1203, dir.path()), BuiltInStartupPhrase(1203, 0));

    // The first value contains %2 on purpose. If the values were put in one after another, the
    // second would land inside the first and give aDATEb; all must be filled in at once. Both
    // files are unreadable by now, so the text is the built-in Czech one.
    ReportStartup(2100, u"detail"_qs, false, {u"a%2b"_qs, u"DATE"_qs, u"KEPT"_qs}, dir.path());
    // Only the report counts: the lookups of phrases above, even the failing ones, may not send
    // messages of their own.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(u"Datový soubor a%2b byl"_qs)) << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.endsWith(u"\ndetail"_qs));
}

}  // namespace

namespace {

// Copies everything below the folder, so BackUp and BackUp/Previous come along. QFile::copy does
// not overwrite, so the target has to be new. A failed ASSERT_ in a subfolder ends only that level
// of the recursion.
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& e : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = QDir(to).filePath(e.fileName());
        if (e.isDir())
            copyTree(e.filePath(), target);
        else
            ASSERT_TRUE(QFile::copy(e.filePath(), target)) << target.toStdString();
    }
}

// The first four reuse damage() or remove the file; the rest concern contents, permissions or the
// copy. Each value needs its row in kFaultRows and its case in applyFault.
enum class Fault {
    Missing, Empty, Truncated, Garbage, Foreign, TableMissing, ColumnMissing,
    ReadOnlyFile, ReadOnlyDirectory, BackupAlsoDamaged, BothMissing,
};

// What the start does with the file: brings its copy back, refuses to touch
// anything, or restores it and keeps the faulty one.
enum class Outcome { Restored, RestoredAndKept, Untouched };

struct FaultRow {
    Fault fault;
    const char* name;
    bool goOn;
    int phrase;  // the message, 0 for none
    Outcome outcome;
    // Not looked at for the missing file, which gives no message, nor when both are missing, where
    // the message names no cause; Other only fills the place there.
    DbError::Kind cause;  // the kind named in the message
};

// Only a missing file with a good copy lets the start go on. A fault in the contents is put right
// but ends the program, so that the user learns of it. Where nothing can be written or no good
// copy exists, the files stay as they are.
const FaultRow kFaultRows[] = {
    {Fault::Missing, "missing", true, 0, Outcome::Restored, DbError::Kind::Other},
    {Fault::Empty, "empty", false, 2100, Outcome::RestoredAndKept, DbError::Kind::Damaged},
    {Fault::Truncated, "truncated", false, 2100, Outcome::RestoredAndKept, DbError::Kind::Damaged},
    {Fault::Garbage, "garbage", false, 2100, Outcome::RestoredAndKept, DbError::Kind::NotADatabase},
    {Fault::Foreign, "foreign", false, 2100, Outcome::RestoredAndKept, DbError::Kind::Damaged},
    {Fault::TableMissing, "table missing", false, 2100, Outcome::RestoredAndKept, DbError::Kind::Damaged},
    {Fault::ColumnMissing, "column missing", false, 2100, Outcome::RestoredAndKept, DbError::Kind::Damaged},
    {Fault::ReadOnlyFile, "read-only file", false, 2367, Outcome::Untouched, DbError::Kind::ReadOnly},
    {Fault::ReadOnlyDirectory, "read-only directory", false, 2367, Outcome::Untouched, DbError::Kind::ReadOnly},
    {Fault::BackupAlsoDamaged, "backup also damaged", false, 1200, Outcome::Untouched, DbError::Kind::NotADatabase},
    {Fault::BothMissing, "both missing", false, 1203, Outcome::Untouched, DbError::Kind::Other},
};

// A table and a column of each file that the program reads.
struct FileColumn {
    const char* file;
    const char* table;
    const char* column;
};
const FileColumn kDroppedColumns[] = {
    {"personal", "Sets", "Value"}, {"program", "Fraze", "CZ"}, {"texty", "Sady", "Tbl"},
    {"lunar", "Luna", "Tema"},     {"kelt", "Kelt", "TextEN"},
};

// The flag picks which half of the pair is returned: for lunar, true gives Luna and false gives
// Tema. A file not in the table gives an empty string, so a new file in the test needs a row of
// its own.
QString droppedColumn(const QString& name, bool table)
{
    for (const FileColumn& c : kDroppedColumns)
        if (name == QLatin1String(c.file)) return QLatin1String(table ? c.table : c.column);
    return {};
}

// Every data file under every fault, on real files: one data directory that
// has started once (BackUp filled, a person added and copied), then the
// fault, then a start. The table says what the start must do; in no row is
// a good copy overwritten.
class EveryFileEveryFault : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        StartupMessageSink = [this](const StartupMessage& m) { messages.push_back(m); };
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // The started directory is the same for every file, so it is made
        // once and only read after that: each row works on a copy of it.
        if (!pristine) {
            // Set before the steps that may fail, so a failure is not tried again for each file;
            // pristineReady then makes every later test fail with the reason.
            pristine = std::make_unique<QTemporaryDir>();
            ASSERT_TRUE(pristine->isValid());
            ASSERT_EQ(caelivo::testing::copyDataFiles(pristine->path()), u"");
            ASSERT_TRUE(PrepareDataFiles(pristine->path(), kNow).goOn);
            db::Connection c;
            c.open(QDir(pristine->path()).filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
            c.exec(u"insert into Osoby (Jmeno, Datum, Misto) values ('Marie Nová', 30000.5, 1)"_qs);
            c.close();
            // The second start carries the new person into BackUp and moves the first copy to
            // Previous, so both exist before any fault is applied.
            ASSERT_TRUE(PrepareDataFiles(pristine->path(), kNow).goOn);
            pristineReady = true;
        }
        ASSERT_TRUE(pristineReady) << "the started data directory could not be made";
        // The two starts above ran with the recorder in place, so anything they said is dropped.
        messages.clear();
    }
    // Static members would otherwise live until the process ends; this deletes the shared folder
    // after the last test of the suite.
    static void TearDownTestSuite() { pristine.reset(); }
    void TearDown() override
    {
        StartupMessageSink = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    void applyFault(const QString& dir, const QString& name, Fault fault)
    {
        const QString path = QDir(dir).filePath(name + u".dbm"_qs);
        const QString copy = QDir(dir).filePath(u"BackUp/"_qs + name + u".dbm"_qs);
        switch (fault) {
        case Fault::Missing: ASSERT_TRUE(QFile::remove(path)); break;
        case Fault::Empty: damage(path, name, Damage::Empty); break;
        case Fault::Truncated: damage(path, name, Damage::Truncated); break;
        case Fault::Garbage: damage(path, name, Damage::Header); break;
        case Fault::Foreign: {
            // A sound database of another file under this one's name.
            const QString other = name == u"kelt" ? u"lunar"_qs : u"kelt"_qs;
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::copy(QDir(dir).filePath(other + u".dbm"_qs), path));
            break;
        }
        case Fault::TableMissing: {
            db::Connection c;
            c.open(path, db::OpenMode::ReadWrite);
            // The last required table, whereas the b-tree damage strikes the first: the check has
            // to go through the whole list.
            c.exec(u"drop table %1"_qs.arg(RequiredTables(name).last()));
            break;
        }
        case Fault::ColumnMissing: {
            db::Connection c;
            c.open(path, db::OpenMode::ReadWrite);
            c.exec(u"alter table %1 drop column %2"_qs.arg(droppedColumn(name, true), droppedColumn(name, false)));
            break;
        }
        case Fault::ReadOnlyFile: ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)); break;
        case Fault::ReadOnlyDirectory:
            // The files keep their own permissions, but nothing can be created beside them. SQLite
            // needs that for its journal, so the files cannot be written either.
            ASSERT_TRUE(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                                       QFile::ReadOther | QFile::ExeOther));
            break;
        case Fault::BackupAlsoDamaged:
            // Both lose their header, which is why the row expects NotADatabase as the cause.
            damage(path, name, Damage::Header);
            damage(copy, name, Damage::Header);
            break;
        case Fault::BothMissing:
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::remove(copy));
            break;
        }
    }

    static inline std::unique_ptr<QTemporaryDir> pristine;
    // Becomes true only at the very end of the preparation, so a directory left half made is never
    // used.
    static inline bool pristineReady = false;
    std::vector<StartupMessage> messages;
};

TEST_P(EveryFileEveryFault, RestoresWhatItCanKeepsWhatItMovesAndSaysWhy)
{
    const QString name = GetParam();
    for (const FaultRow& row : kFaultRows) {
        SCOPED_TRACE(name.toStdString() + ": " + row.name);
        messages.clear();
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        // A subfolder, because copyTree makes its own target and the permissions of the data
        // directory can be taken away without touching the temporary folder around it.
        const QString dir = work.filePath(u"data"_qs);
        copyTree(pristine->path(), dir);
        const QString path = QDir(dir).filePath(name + u".dbm"_qs);
        const QString copy = QDir(dir).filePath(u"BackUp/"_qs + name + u".dbm"_qs);
        const QString previous = QDir(dir).filePath(u"BackUp/Previous/"_qs + name + u".dbm"_qs);
        // Taken before the fault, while the values below are taken after it. The two differ only
        // where the fault strikes the copy itself.
        const QByteArray goodCopy = fileFingerprint(copy);
        applyFault(dir, name, row.fault);
        const QByteArray fileBefore = fileFingerprint(path);
        const QByteArray copyBefore = fileFingerprint(copy);
        const QByteArray previousBefore = fileFingerprint(previous);
        const QStringList backUpBefore = QDir(QDir(dir).filePath(u"BackUp"_qs)).entryList(QDir::Files);

        DataFilesOutcome out;
        {
            const bool readOnly = row.fault == Fault::ReadOnlyFile || row.fault == Fault::ReadOnlyDirectory;
            // Optional, so that only the read-only rows change the user; the block ends the change
            // before the results are looked at.
            std::optional<ActingAsUser> user;
            // The whole temporary folder is given away, not just data inside it: it is private to
            // its owner, and the other user could not pass through it to reach the files.
            if (readOnly) user.emplace(work.path());
            out = PrepareDataFiles(dir, kNow);
        }
        // Gives the write permission back, without which the files in the folder could not be
        // deleted at the end of the row.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // What the user is told.
        EXPECT_EQ(out.goOn, row.goOn);
        if (row.phrase == 0) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            const StartupMessage& m = messages.front();
            EXPECT_EQ(m.phrase, row.phrase);
            // In a write-protected directory no file can be written, so the start stops at the
            // first one it checks, personal.dbm, whichever file this test is about.
            const QString named = row.fault == Fault::ReadOnlyDirectory ? QDir(dir).filePath(u"personal.dbm"_qs) : path;
            EXPECT_TRUE(m.text.contains(named)) << m.text.toStdString();
            if (row.fault != Fault::BothMissing) {
                // The cause's phrase is read from the same directory as the message, so both come
                // in the same language.
                EXPECT_TRUE(m.text.contains(StartupPhrase(CausePhrase(row.cause), dir))) << m.text.toStdString();
            }
        }

        // What is restored and what is kept.
        const QDir backUp(QDir(dir).filePath(u"BackUp"_qs));
        QStringList added = backUp.entryList(QDir::Files);
        // What remains are the files the start added to BackUp. Folders such as Previous are not
        // listed.
        for (const QString& f : backUpBefore) added.removeOne(f);
        switch (row.outcome) {
        case Outcome::Restored:
            EXPECT_EQ(out.restored, QStringList{path});
            // The copy is compared by its tables and row counts, so the restored file need not
            // match it byte for byte.
            EXPECT_EQ(tableRows(path), tableRows(copy));
            EXPECT_TRUE(added.isEmpty()) << added.join(u' ').toStdString();
            break;
        case Outcome::RestoredAndKept:
            EXPECT_EQ(CheckDataFile(path, name).state, DataFileState::Good);
            EXPECT_EQ(tableRows(path), tableRows(copy));
            ASSERT_EQ(added.size(), 1) << added.join(u' ').toStdString();
            EXPECT_TRUE(added.first().startsWith(name + u"-damaged-"_qs));
            EXPECT_EQ(fileFingerprint(backUp.filePath(added.first())), fileBefore) << "the faulty file is kept as it was";
            EXPECT_TRUE(messages.front().text.contains(backUp.filePath(added.first())));
            break;
        case Outcome::Untouched:
            // Also holds when both are missing: each fingerprint is then empty, so equality means
            // that no file was created.
            EXPECT_EQ(fileFingerprint(path), fileBefore);
            EXPECT_TRUE(added.isEmpty()) << added.join(u' ').toStdString();
            break;
        }
        // No good copy is overwritten: neither the copy nor the one before it.
        EXPECT_EQ(fileFingerprint(copy), copyBefore);
        EXPECT_EQ(fileFingerprint(previous), previousBefore);
        // In these two rows the fault itself changed or removed the copy, so it cannot match the
        // good one. In the others the copy must still be, byte for byte, what it was before the
        // fault.
        if (row.fault != Fault::BackupAlsoDamaged && row.fault != Fault::BothMissing) {
            EXPECT_EQ(fileFingerprint(copy), goodCopy);
        }
    }
}

// The same five names as kChecked, each run through all eleven rows, which makes 55 starts. The
// name also becomes the test's name, where GoogleTest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DataFiles, EveryFileEveryFault,
                         ::testing::Values(u"personal"_qs, u"program"_qs, u"texty"_qs, u"lunar"_qs, u"kelt"_qs),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
