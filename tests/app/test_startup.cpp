// Start-up: the data files of the working directory as the program finds
// them, and the preparation of the data directory by ./run.
#include "app/DataFiles.h"
#include "app/StartReport.h"
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "tests/fixtures/DataFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace caelivo;

namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class StartUp : public ::testing::Test {
protected:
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
        EXPECT_TRUE(DataFileFault(builtFile(name), name).isEmpty()) << name.toStdString();
}

TEST_F(StartUp, FaultsNameTheFileAndTheCause)
{
    QTemporaryDir dir;
    QFile::copy(builtFile(u"program"_qs), dir.filePath(u"truncated.dbm"_qs));
    QFile truncated(dir.filePath(u"truncated.dbm"_qs));
    ASSERT_TRUE(truncated.resize(1536));
    writeFile(dir.filePath(u"foreign.dbm"_qs), QByteArray("This is a letter, not a database.\n").repeated(200));
    writeFile(dir.filePath(u"empty.dbm"_qs), {});

    const struct {
        const char* file;
        const char* mention;
    } cases[] = {
        {"missing.dbm", "missing"},
        {"foreign.dbm", "foreign.dbm"},
        {"truncated.dbm", "truncated.dbm"},
        {"empty.dbm", "Fraze"},
    };
    for (const auto& c : cases) {
        const QString fault = DataFileFault(dir.filePath(QString::fromUtf8(c.file)), u"program"_qs);
        EXPECT_TRUE(fault.startsWith(QString::fromUtf8(c.file))) << fault.toStdString();
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.mention))) << fault.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"missing.dbm"_qs))) << "checking creates nothing";
}

TEST_F(StartUp, ReportListsChecksTablesAndSignNamesInThreeLanguages)
{
    ResetCoreState();
    InitCore();
    const QString report = DataDirectoryReport(built.path());
    for (const QString& name : DataFileNames()) EXPECT_TRUE(report.contains(name + u".dbm"_qs)) << name.toStdString();
    EXPECT_TRUE(report.contains(u"Fraze: "_qs));
    EXPECT_TRUE(report.contains(u"Beran, Býk"_qs)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"Baran, Býk"_qs));
    EXPECT_TRUE(report.contains(u"Aries, Taurus"_qs));
    EXPECT_FALSE(report.contains(u"lacks"_qs));
}

TEST_F(StartUp, PreparingTheDataDirectoryNeverReplacesTheUsersFiles)
{
    QTemporaryDir home;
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
    ASSERT_TRUE(QFile::rename(home.filePath(u"personal.dbm"_qs), home.filePath(u"BackUp/personal.dbm"_qs)));
    ASSERT_EQ(prepare(), 0);
    EXPECT_FALSE(QFileInfo::exists(home.filePath(u"personal.dbm"_qs)));
}

}  // namespace
