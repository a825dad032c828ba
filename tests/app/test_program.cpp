// The program itself: started in a fresh data directory, without a display,
// and stopped by SIGTERM as a service manager would, it closes its main
// window as a user would and exits 0.
#include "app/DataFileGuard.h"
#include "platform/db/Connection.h"
#include "tests/fixtures/DataFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace caelivo;

namespace {

const QStringList kChecked = {u"personal"_qs, u"program"_qs, u"texty"_qs, u"lunar"_qs, u"kelt"_qs};

TEST(Program, StartsInAFreshDirectoryAndEndsCleanlyOnSigterm)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_EQ(caelivo::testing::buildDataFiles(home.path()), u"");

    QProcess program;
    program.setWorkingDirectory(home.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    // The first showing probes the news host: keep it on this machine.
    env.insert(u"CAELIVO_SERVICES_HOST"_qs, u"127.0.0.1"_qs);
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(CAELIVO_BINARY));
    program.start();
    ASSERT_TRUE(program.waitForStarted());

    // The main window is up once its first showing has stored nothing yet
    // and the copies in BackUp exist; give it time to draw.
    QElapsedTimer waited;
    waited.start();
    const QDir backUp(home.filePath(u"BackUp"_qs));
    while (backUp.entryList({u"*.dbm"_qs}, QDir::Files).size() < 5 && waited.elapsed() < 90000) QThread::msleep(50);
    ASSERT_EQ(backUp.entryList({u"*.dbm"_qs}, QDir::Files).size(), 5);
    QThread::msleep(1500);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();

    program.terminate();  // SIGTERM
    ASSERT_TRUE(program.waitForFinished(90000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    db::Connection personal;
    personal.open(home.filePath(u"personal.dbm"_qs), db::OpenMode::ReadOnly);
    for (const char* key : {"PanelLevy", "PanelPravy"}) {
        const auto rows = personal.query(u"select Value from Sets where Klic = ?"_qs, {QString::fromLatin1(key)}).rows;
        ASSERT_EQ(rows.size(), 1) << key;
        EXPECT_GT(rows[0][0].toInt(), 9) << key;
    }
    for (const QString& name : kChecked)
        EXPECT_EQ(CheckDataFile(backUp.filePath(name + u".dbm"_qs), name).state, DataFileState::Good) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(backUp.filePath(u"color.dbm"_qs)));
}

}  // namespace
