// The data files at start: restore, check, backups. Every case works on real
// files built from data/ in a folder of its own; messages are recorded.
#include "app/DataFileGuard.h"
#include "app/DataFiles.h"
#include "forms/StartupMessages.h"
#include "platform/db/Connection.h"
#include "tests/fixtures/DataFiles.h"
#include "tests/fixtures/Waiting.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace caelivo;
using caelivo::testing::kHangMs;

namespace {

const QStringList kChecked = {u"personal"_qs, u"program"_qs, u"texty"_qs, u"lunar"_qs, u"kelt"_qs};
const QDateTime kNow(QDate(2024, 5, 1), QTime(10, 22, 33));

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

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
    QMap<QString, qint64> rows;
    for (const QString& t : c.tableNames()) rows[t] = c.rowCount(t);
    return rows;
}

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

void damage(const QString& path, const QString& name, Damage d)
{
    switch (d) {
    case Damage::Empty:
        ASSERT_TRUE(QFile(path).resize(0));
        break;
    case Damage::Header:
        writeBytes(path, 0, QByteArray(100, 'x'));
        break;
    case Damage::Truncated: {
        const qint64 page = pageSize(path);
        const qint64 size = QFileInfo(path).size();
        ASSERT_GE(size, 2 * page);
        ASSERT_TRUE(QFile(path).resize(size - page));
        break;
    }
    case Damage::BtreePage: {
        const qint64 page = pageSize(path);
        const qint64 root = firstTableRootPage(path, name);
        writeBytes(path, (root - 1) * page, QByteArray(16, '\xff'));
        break;
    }
    case Damage::NoTables: {
        ASSERT_TRUE(QFile::remove(path));
        QFile(path).open(QIODevice::WriteOnly);  // an empty database ...
        db::Connection c;
        c.open(path, db::OpenMode::ReadWrite);
        c.exec(u"create table Notes (a text)"_qs);  // ... with a table of another file
        break;
    }
    }
}

class DataFilesAtStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString error = caelivo::testing::buildDataFiles(dir.path());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        StartupMessageSink = [this](const StartupMessage& m) { messages.push_back(m); };
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override
    {
        StartupMessageSink = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    QString file(const QString& name) const { return dir.filePath(name + u".dbm"_qs); }
    QString copy(const QString& name) const { return dir.filePath(u"BackUp/"_qs + name + u".dbm"_qs); }
    QStringList keptFiles() const
    {
        return QDir(dir.filePath(u"BackUp"_qs)).entryList({u"*-damaged-*"_qs}, QDir::Files);
    }
    QList<int> phrases() const
    {
        QList<int> out;
        for (const StartupMessage& m : messages) out << m.phrase;
        return out;
    }
    DataFilesOutcome start() { return PrepareDataFiles(dir.path(), kNow); }

    QTemporaryDir dir;
    std::vector<StartupMessage> messages;
};

TEST_F(DataFilesAtStart, FirstStartCreatesBackUpAndCopiesEveryCheckedFile)
{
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
    ASSERT_TRUE(start().goOn);
    for (const QString& name : kChecked) {
        messages.clear();
        ASSERT_TRUE(QFile::remove(file(name)));
        // A stale journal of the lost file must not be replayed into the copy.
        writeBytes(file(name) + u"-journal"_qs, 0, QByteArray(512, '\x01'));
        const DataFilesOutcome out = start();
        EXPECT_TRUE(out.goOn) << name.toStdString();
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
        QFile::remove(copy(name));
        const DataFilesOutcome out = start();
        EXPECT_FALSE(out.goOn);
        EXPECT_EQ(phrases(), QList<int>{1203});
        EXPECT_TRUE(messages.front().text.contains(path));
        EXPECT_FALSE(QFileInfo::exists(path));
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
    ASSERT_TRUE(start().goOn);  // the new person reaches the copy
    for (const QString& name : kChecked) {
        for (const Damage kind : kinds) {
            SCOPED_TRACE(name.toStdString() + ": " + damageName(kind));
            messages.clear();
            const QByteArray copyBefore = fileHash(copy(name));
            const QStringList keptBefore = keptFiles();
            damage(file(name), name, kind);
            ASSERT_NE(CheckDataFile(file(name), name).state, DataFileState::Good);

            const DataFilesOutcome out = start();
            EXPECT_FALSE(out.goOn);
            ASSERT_EQ(phrases(), QList<int>{2100});
            const QString text = messages.front().text;
            EXPECT_TRUE(text.contains(file(name))) << text.toStdString();
            QStringList added = keptFiles();
            for (const QString& k : keptBefore) added.removeOne(k);
            ASSERT_EQ(added.size(), 1);
            EXPECT_TRUE(text.contains(u"BackUp/"_qs + added.first())) << text.toStdString();
            EXPECT_EQ(fileHash(copy(name)), copyBefore) << "the good copy is never overwritten";

            messages.clear();
            EXPECT_TRUE(start().goOn);
            EXPECT_TRUE(messages.empty());
        }
    }
    c.open(file(u"personal"_qs), db::OpenMode::ReadOnly);
    EXPECT_EQ(c.query(u"select count(*) from Osoby where Jmeno = 'Marie Nová'"_qs).rows[0][0].toInt(), 1);
    EXPECT_EQ(c.rowCount(u"Osoby"_qs), 2);
}

TEST_F(DataFilesAtStart, DamagedFileWithDamagedCopyEndsAndMovesNothing)
{
    ASSERT_TRUE(start().goOn);
    for (const QString& name : kChecked) {
        messages.clear();
        damage(file(name), name, Damage::Header);
        damage(copy(name), name, Damage::Empty);
        const QByteArray before = fileHash(file(name));
        const DataFilesOutcome out = start();
        EXPECT_FALSE(out.goOn);
        EXPECT_EQ(phrases(), QList<int>{1200});
        EXPECT_EQ(fileHash(file(name)), before);
        EXPECT_TRUE(QFileInfo::exists(copy(name)));
        EXPECT_TRUE(keptFiles().isEmpty());
        // Put this file right for the next one.
        QFile::remove(file(name));
        QFile::remove(copy(name));
        ASSERT_TRUE(caelivo::testing::buildDataFiles(dir.path(), {name}).isEmpty());
        ASSERT_TRUE(start().goOn);
    }
}

TEST_F(DataFilesAtStart, HotJournalOfAKilledWriterIsRolledBackWithoutRestore)
{
    ASSERT_TRUE(start().goOn);
    const QString path = file(u"personal"_qs);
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
    QByteArray said;
    while (!said.contains("ready\n") && writer.waitForReadyRead(kHangMs)) said += writer.readAll();
    ASSERT_TRUE(said.contains("ready\n")) << said.toStdString();
    writer.kill();
    writer.waitForFinished(kHangMs);
    ASSERT_TRUE(QFileInfo::exists(path + u"-journal"_qs)) << "the writer left a hot journal";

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
    other.exec(u"begin exclusive"_qs);
    const QByteArray before = fileHash(copy(u"texty"_qs));
    const DataFilesOutcome out = start();
    other.rollback();
    EXPECT_FALSE(out.goOn);
    ASSERT_EQ(phrases(), QList<int>{2101});
    EXPECT_TRUE(messages.front().text.contains(file(u"texty"_qs)));
    EXPECT_TRUE(messages.front().text.contains(u"locked"_qs)) << messages.front().text.toStdString();
    EXPECT_TRUE(keptFiles().isEmpty());
    EXPECT_EQ(fileHash(copy(u"texty"_qs)), before);
}

TEST_F(DataFilesAtStart, FailedRefreshKeepsTheOldCopyAndGoesOn)
{
    ASSERT_TRUE(start().goOn);
    const QByteArray before = fileHash(copy(u"program"_qs));
    // The copy is written to a temporary file first; a folder in its way
    // makes the write fail.
    ASSERT_TRUE(QDir().mkdir(copy(u"program"_qs) + u".tmp"_qs));
    db::Connection c;
    c.open(file(u"program"_qs), db::OpenMode::ReadWrite);
    c.exec(u"update Fraze set EN = 'changed' where ID = 72"_qs);
    c.close();
    const DataFilesOutcome out = start();
    EXPECT_TRUE(out.goOn);
    ASSERT_EQ(phrases(), QList<int>{2102});
    EXPECT_TRUE(messages.front().information);
    EXPECT_TRUE(messages.front().text.contains(file(u"program"_qs)));
    EXPECT_EQ(fileHash(copy(u"program"_qs)), before);
}

TEST_F(DataFilesAtStart, BackUpThatCannotBeCreatedIsReportedAndStartGoesOn)
{
    writeBytes(dir.filePath(u"BackUp"_qs), 0, "a file, not a folder");
    const DataFilesOutcome out = start();
    EXPECT_TRUE(out.goOn);
    EXPECT_FALSE(out.backupDirectory);
    EXPECT_EQ(phrases(), QList<int>{1202});
}

TEST_F(DataFilesAtStart, DailyBackupsNameTheDateAndSkipMissingFiles)
{
    const QDate day(2024, 5, 1);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // short date 5/1/24
    EXPECT_EQ(DailyBackupName(u"personal"_qs, day), u"personal5-1-24.dbm");
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    EXPECT_EQ(DailyBackupName(u"kelt"_qs, day), u"kelt01.05.24.dbm");

    WriteDailyBackups(dir.path(), day);
    QDir backDay(dir.filePath(u"BackDay"_qs));
    EXPECT_EQ(backDay.entryList(QDir::Files).size(), 6);
    EXPECT_TRUE(messages.empty());

    // The same day again replaces the copies; a missing color.dbm is skipped,
    // never created.
    for (const QString& f : backDay.entryList(QDir::Files)) QFile::remove(backDay.filePath(f));
    ASSERT_TRUE(QFile::remove(file(u"color"_qs)));
    WriteDailyBackups(dir.path(), day);
    EXPECT_EQ(backDay.entryList(QDir::Files).size(), 5);
    EXPECT_FALSE(QFileInfo::exists(file(u"color"_qs)));
}

TEST_F(DataFilesAtStart, BackDayThatCannotBeCreatedIsInformation)
{
    writeBytes(dir.filePath(u"BackDay"_qs), 0, "a file");
    WriteDailyBackups(dir.path(), QDate(2024, 5, 1));
    ASSERT_EQ(phrases(), QList<int>{1205});
    EXPECT_TRUE(messages.front().information);
}

TEST_F(DataFilesAtStart, MessagesReadTheirPhrasesOrFallBackToTheBuiltInTexts)
{
    db::Connection program;
    program.open(file(u"program"_qs), db::OpenMode::ReadOnly);
    for (const int id : BuiltInStartupPhrases())
        for (int language = 0; language < 3; ++language) {
            const char* column[] = {"CZ", "SK", "EN"};
            const auto rows =
                program.query(u"select %1 from Fraze where ID = ?"_qs.arg(QLatin1String(column[language])), {id}).rows;
            ASSERT_EQ(rows.size(), 1) << id;
            EXPECT_EQ(rows[0][0].toString(), BuiltInStartupPhrase(id, language)) << id << " " << language;
        }
    program.close();

    db::Connection personal;
    personal.open(file(u"personal"_qs), db::OpenMode::ReadWrite);
    personal.exec(u"insert into Sets (Klic, Value) values ('jazyk', '2')"_qs);
    personal.close();
    EXPECT_EQ(StartupPhrase(1203, dir.path()), BuiltInStartupPhrase(1203, 2));
    // program.dbm unreadable: the built-in text, still in the chosen language.
    writeBytes(file(u"program"_qs), 0, QByteArray(100, 'x'));
    EXPECT_EQ(StartupPhrase(1203, dir.path()), BuiltInStartupPhrase(1203, 2));
    // personal.dbm unreadable too: Czech.
    writeBytes(file(u"personal"_qs), 0, QByteArray(100, 'x'));
    EXPECT_EQ(StartupPhrase(1203, dir.path()), BuiltInStartupPhrase(1203, 0));

    ReportStartup(2100, u"detail"_qs, false, {u"a%2b"_qs, u"DATE"_qs, u"KEPT"_qs}, dir.path());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(u"Datový soubor a%2b byl"_qs)) << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.endsWith(u"\ndetail"_qs));
}

}  // namespace
