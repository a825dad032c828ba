// Start-up: the shipped data files pass the check, and ./run's preparation
// of the data directory never replaces the user's files.
#include "app/DataFiles.h"
#include "app/DataFileGuard.h"
#include "platform/db/Connection.h"
#include "tests/fixtures/DataFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace caelivo;

namespace {

// A file that cannot be opened gives an empty array, which never equals a real 32-byte hash, so a
// comparison with an earlier hash also fails when the file has vanished.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A failed ASSERT_ here leaves only this helper, and the calling test goes on. The bytes are on
// disk once f is destroyed at the end.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class StartUp : public ::testing::Test {
protected:
    // The full set of files is built anew for each test, so a test may change or move what it
    // likes.
    void SetUp() override
    {
        ASSERT_TRUE(built.isValid());
        const QString error = caelivo::testing::buildDataFiles(built.path());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    QString builtFile(const QString& name) const { return built.filePath(name + u".dbm"_qs); }
    QTemporaryDir built;
};

TEST_F(StartUp, ShippedFilesAreUsable)
{
    for (const QString& name : DataFileNames())
        EXPECT_EQ(CheckDataFile(builtFile(name), name).state, DataFileState::Good) << name.toStdString();
}

TEST_F(StartUp, ChecksTellDamageFromAbsence)
{
    QTemporaryDir dir;
    QFile::copy(builtFile(u"program"_qs), dir.filePath(u"truncated.dbm"_qs));
    QFile truncated(dir.filePath(u"truncated.dbm"_qs));
    // 1536 bytes keep the 100-byte SQLite header, so the file still presents itself as a database
    // and only the lost pages give it away.
    ASSERT_TRUE(truncated.resize(1536));
    writeFile(dir.filePath(u"foreign.dbm"_qs), QByteArray("This is a letter, not a database.\n").repeated(200));
    // SQLite takes a 0-byte file for a valid database without tables, so the damage shows only as
    // the missing table Fraze.
    writeFile(dir.filePath(u"empty.dbm"_qs), {});

    // Each mention must occur in the reason; the empty one for the truncated file matches whatever
    // is said.
    const struct {
        const char* file;
        DataFileState state;
        const char* mention;
    } cases[] = {
        {"missing.dbm", DataFileState::Missing, "does not exist"},
        {"foreign.dbm", DataFileState::Damaged, "not a database"},
        {"truncated.dbm", DataFileState::Damaged, ""},
        {"empty.dbm", DataFileState::Damaged, "Fraze"},
    };
    for (const auto& c : cases) {
        const DataFileCheck check = CheckDataFile(dir.filePath(QString::fromUtf8(c.file)), u"program"_qs);
        EXPECT_EQ(check.state, c.state) << c.file;
        EXPECT_TRUE(check.reason.contains(QString::fromUtf8(c.mention))) << check.reason.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"missing.dbm"_qs))) << "checking creates nothing";
}

TEST_F(StartUp, PreparingTheDataDirectoryNeverReplacesTheUsersFiles)
{
    QTemporaryDir home;
    // Gives the script's exit code, or a negative number when bash cannot be started, so 0 means
    // it ran to its end.
    auto prepare = [&] {
        return QProcess::execute(u"bash"_qs, {QStringLiteral(CAELIVO_PREPARE_HOME), built.path(), home.path()});
    };
    ASSERT_EQ(prepare(), 0);
    for (const QString& name : DataFileNames()) EXPECT_TRUE(QFileInfo::exists(home.filePath(name + u".dbm"_qs)));

    // A changed personal.dbm stays as the user left it.
    db::Connection c;
    c.open(home.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
    c.exec(u"insert into Sets (Klic, Value) values ('Domov', '480')"_qs);
    c.close();
    const QByteArray changed = fileHash(home.filePath(u"personal.dbm"_qs));
    ASSERT_EQ(prepare(), 0);
    EXPECT_EQ(fileHash(home.filePath(u"personal.dbm"_qs)), changed);

    // A missing file with a backup is left for the program to restore.
    QDir(home.path()).mkdir(u"BackUp"_qs);
    // The move does two things at once: personal.dbm is now missing and its backup exists.
    ASSERT_TRUE(QFile::rename(home.filePath(u"personal.dbm"_qs), home.filePath(u"BackUp/personal.dbm"_qs)));
    ASSERT_EQ(prepare(), 0);
    EXPECT_FALSE(QFileInfo::exists(home.filePath(u"personal.dbm"_qs)));
}

}  // namespace
