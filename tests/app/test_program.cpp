// The program itself: started in a fresh data directory, without a display,
// and stopped by SIGTERM as a service manager would, it closes its main
// window as a user would and exits 0, also when the signal comes while it
// is still starting.
#include "app/DataFileGuard.h"
#include "forms/StartupMessages.h"
#include "platform/db/Connection.h"
#include "tests/fixtures/DataFiles.h"
#include "tests/fixtures/Waiting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace caelivo;
using caelivo::testing::kHangMs;

namespace {

const QByteArray kReadyLine = "Caelivo ready\n";
const QStringList kCheckedFiles = {u"personal"_qs, u"program"_qs, u"texty"_qs, u"lunar"_qs, u"kelt"_qs};

class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_EQ(caelivo::testing::buildDataFiles(home.path()), u"");
        program.setWorkingDirectory(home.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        // The first showing probes the news host: keep it on this machine.
        env.insert(u"CAELIVO_SERVICES_HOST"_qs, u"127.0.0.1"_qs);
        program.setProcessEnvironment(env);
        program.setProgram(QStringLiteral(CAELIVO_BINARY));
        program.start();
        ASSERT_TRUE(program.waitForStarted(kHangMs));
    }

    void TearDown() override
    {
        if (program.state() == QProcess::NotRunning) return;
        program.kill();
        program.waitForFinished(kHangMs);
    }

    // Waits for a program's ready line; false when it ended first.
    static bool waitUntilReady(QProcess& p)
    {
        QByteArray said;
        while (!said.contains(kReadyLine) && p.waitForReadyRead(kHangMs)) said += p.readAllStandardOutput();
        return said.contains(kReadyLine);
    }

    // Another start of the program in the same data directory.
    void startAnother(QProcess& another)
    {
        another.setWorkingDirectory(home.path());
        another.setProcessEnvironment(program.processEnvironment());
        another.setProgram(QStringLiteral(CAELIVO_BINARY));
        another.start();
        ASSERT_TRUE(another.waitForStarted(kHangMs));
    }

    // Ended by SIGTERM, the program exits 0 having stored the side panels'
    // widths, with good copies in BackUp.
    void endsCleanlyOnSigterm()
    {
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(kHangMs));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

        db::Connection personal;
        personal.open(home.filePath(u"personal.dbm"_qs), db::OpenMode::ReadOnly);
        for (const char* key : {"PanelLevy", "PanelPravy"}) {
            const auto rows = personal.query(u"select Value from Sets where Klic = ?"_qs, {QString::fromLatin1(key)}).rows;
            ASSERT_EQ(rows.size(), 1) << key;
            EXPECT_GT(rows[0][0].toInt(), 9) << key;
        }
        const QDir backUp(home.filePath(u"BackUp"_qs));
        for (const QString& name : kCheckedFiles)
            EXPECT_EQ(CheckDataFile(backUp.filePath(name + u".dbm"_qs), name).state, DataFileState::Good) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(backUp.filePath(u"color.dbm"_qs)));
    }

    QTemporaryDir home;
    QProcess program;
};

TEST_F(Program, StartsInAFreshDirectoryAndEndsCleanlyOnSigterm)
{
    // The program says when its main window is up (its first showing done,
    // the event loop running); the copies in BackUp exist by then.
    QByteArray said;
    while (!said.contains(kReadyLine) && program.waitForReadyRead(kHangMs)) said += program.readAllStandardOutput();
    ASSERT_TRUE(said.contains(kReadyLine)) << said.toStdString() << program.readAllStandardError().toStdString();
    ASSERT_EQ(QDir(home.filePath(u"BackUp"_qs)).entryList({u"*.dbm"_qs}, QDir::Files).size(), 5);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    endsCleanlyOnSigterm();
}

TEST_F(Program, ASigtermWhileItStartsEndsItOnceItsWindowIsUp)
{
    // BackUp appears while the main window checks the data files, before
    // it shows: the signal comes in the middle of the start.
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(home.filePath(u"BackUp"_qs)) && program.state() == QProcess::Running
           && waited.elapsed() < kHangMs)
        QThread::msleep(1);
    ASSERT_TRUE(QFileInfo::exists(home.filePath(u"BackUp"_qs))) << program.readAllStandardError().toStdString();
    endsCleanlyOnSigterm();
}

// A second start on the same data directory hands over to the running
// program (its window comes to the front) and ends at once, touching no
// data file; the first goes on and still ends cleanly.
TEST_F(Program, ASecondStartOnTheSameDirectoryHandsOverToTheRunningOne)
{
    ASSERT_TRUE(waitUntilReady(program)) << program.readAllStandardError().toStdString();
    const QDateTime backupTime = QFileInfo(home.filePath(u"BackUp/personal.dbm"_qs)).lastModified();
    QProcess second;
    startAnother(second);
    ASSERT_TRUE(second.waitForFinished(kHangMs));
    const QString said = QString::fromLocal8Bit(second.readAllStandardError());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(u"brought to the front"_qs)) << said.toStdString();
    EXPECT_FALSE(second.readAllStandardOutput().contains(kReadyLine));
    EXPECT_EQ(QFileInfo(home.filePath(u"BackUp/personal.dbm"_qs)).lastModified(), backupTime) << "no copy refreshed";
    ASSERT_EQ(program.state(), QProcess::Running);
    endsCleanlyOnSigterm();
}

// A program killed outright leaves its lock behind; the next start takes it
// over and runs.
TEST_F(Program, AStartAfterAKilledProgramTakesItsLockOver)
{
    ASSERT_TRUE(waitUntilReady(program)) << program.readAllStandardError().toStdString();
    program.kill();
    ASSERT_TRUE(program.waitForFinished(kHangMs));
    ASSERT_TRUE(QFileInfo::exists(home.filePath(u"caelivo.lock"_qs)));
    QProcess next;
    startAnother(next);
    EXPECT_TRUE(waitUntilReady(next)) << next.readAllStandardError().toStdString();
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(kHangMs));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.filePath(u"caelivo.lock"_qs))) << "released at the end";
}

// Without a screen anyone sees, a message of the start does not wait for a
// click that cannot come: it is on the error stream and the program ends.
TEST(ProgramWithoutDisplay, AStartThatCannotGoOnSaysWhyOnTheErrorStreamAndEnds)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_EQ(caelivo::testing::buildDataFiles(home.path()), u"");
    ASSERT_TRUE(QFile::remove(home.filePath(u"kelt.dbm"_qs)));  // and no copy in BackUp
    QProcess program;
    program.setWorkingDirectory(home.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(u"CAELIVO_SERVICES_HOST"_qs, u"127.0.0.1"_qs);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CAELIVO_BINARY), {});
    ASSERT_TRUE(program.waitForStarted(kHangMs));
    const bool ended = program.waitForFinished(kHangMs);
    if (!ended) {
        program.kill();
        program.waitForFinished(kHangMs);
    }
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    ASSERT_TRUE(ended) << "still waiting; it said: " << said.toStdString();
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(said.contains(home.filePath(u"kelt.dbm"_qs))) << said.toStdString();
    EXPECT_TRUE(said.contains(BuiltInStartupPhrase(1203, 0))) << said.toStdString();
}

}  // namespace
