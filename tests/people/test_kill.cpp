// A child posting persons and events is killed at random points, 100 times
// over on one file: afterwards the file passes the integrity check and holds
// every row whose post had returned. The kill points come from a seeded
// random number of reported posts (the seed is printed; set
// CAELIVO_KILL_SEED to repeat a run); the test waits on the child's lines.
// The children are forked from one loaded poster program, which reports how
// each of them ended.
#include "platform/db/Connection.h"
#include "tests/fixtures/DataFiles.h"
#include "tests/fixtures/Waiting.h"

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include <signal.h>

using namespace caelivo;
using caelivo::testing::kHangMs;

namespace {

constexpr int kKills = 100;
constexpr int kMostPostsBeforeAKill = 4;

struct Reported {
    QHash<qint64, bool> persons;
    QHash<qint64, qint64> events;  // key -> person
    QHash<qint64, int> edits;      // person -> last Adresa reported
};

std::uint32_t seedOfThisRun()
{
    const QByteArray given = qgetenv("CAELIVO_KILL_SEED");
    bool ok = false;
    const std::uint32_t seed = given.toUInt(&ok);
    return ok ? seed : std::random_device{}();
}

// The next line of the forking poster program, or an empty list when none
// came (a failure has been recorded then).
QList<QByteArray> nextLine(QProcess& posters)
{
    while (!posters.canReadLine()) {
        if (!posters.waitForReadyRead(kHangMs) && !posters.canReadLine()) {
            ADD_FAILURE() << "the poster program ended or hangs: " << posters.readAllStandardError().toStdString();
            return {};
        }
    }
    return posters.readLine().trimmed().split(' ');
}

// One child: forked, left to report `posts` returned posts, then killed.
void runAndKill(QProcess& posters, int posts, Reported& reported)
{
    ASSERT_EQ(posters.write("go\n"), 3);
    qint64 pid = 0;
    for (int seen = 0; seen < posts || pid == 0;) {
        const QList<QByteArray> words = nextLine(posters);
        ASSERT_GE(words.size(), 2);
        ASSERT_NE(words[0], "ended") << "it ended by itself: " << posters.readAllStandardError().toStdString();
        if (words[0] == "pid") {
            pid = words[1].toLongLong();
            continue;
        }
        if (seen == posts)
            continue;  // reported after the chosen kill point: not counted
        if (words[0] == "person")
            reported.persons.insert(words[1].toLongLong(), true);
        else if (words[0] == "event")
            reported.events.insert(words[1].toLongLong(), words[2].toLongLong());
        else if (words[0] == "edit")
            reported.edits.insert(words[1].toLongLong(), words[2].toInt());
        ++seen;
    }
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    // What the child reported between the kill point and its end is dropped.
    for (;;) {
        const QList<QByteArray> words = nextLine(posters);
        ASSERT_GE(words.size(), 2);
        if (words[0] == "ended") {
            ASSERT_EQ(words.join(' '), "ended signal " + QByteArray::number(SIGKILL))
                << posters.readAllStandardError().toStdString();
            return;
        }
    }
}

TEST(KillWhilePosting, EveryReturnedPostSurvivesAndTheFileStaysWhole)
{
    const std::uint32_t seed = seedOfThisRun();
    std::printf("kill test seed %u\n", seed);
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> posts(0, kMostPostsBeforeAKill);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(caelivo::testing::buildDataFiles(dir.path(), {QStringLiteral("personal")}), u"");
    {
        // Small tables, so that a hundred starts cost little.
        db::Connection file;
        file.open(dir.filePath(QStringLiteral("personal.dbm")), db::OpenMode::ReadWrite);
        file.exec(QStringLiteral("DELETE FROM Mista WHERE ID <> 479"));
        file.exec(QStringLiteral("DELETE FROM LC"));
        file.exec(QStringLiteral("VACUUM"));
    }

    QProcess posters;
    posters.start(QStringLiteral(CAELIVO_KILL_POSTER), {QStringLiteral("--fork"), dir.path()});
    ASSERT_TRUE(posters.waitForStarted(kHangMs));
    Reported reported;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        runAndKill(posters, posts(random), reported);
        if (HasFatalFailure()) return;
    }
    posters.closeWriteChannel();
    ASSERT_TRUE(posters.waitForFinished(kHangMs));
    ASSERT_EQ(posters.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(posters.exitCode(), 0) << posters.readAllStandardError().toStdString();

    db::Connection file;
    file.open(dir.filePath(QStringLiteral("personal.dbm")), db::OpenMode::ReadWrite);
    EXPECT_EQ(file.query(QStringLiteral("PRAGMA integrity_check")).rows.value(0).value(0).toString(), u"ok");
    for (auto it = reported.persons.cbegin(); it != reported.persons.cend(); ++it)
        EXPECT_EQ(file.query(QStringLiteral("SELECT count(*) FROM Osoby WHERE ID = ?"), {it.key()}).rows[0][0].toInt(), 1)
            << "person " << it.key();
    for (auto it = reported.events.cbegin(); it != reported.events.cend(); ++it)
        EXPECT_EQ(file.query(QStringLiteral("SELECT count(*) FROM Event WHERE ID = ? AND Osoba = ?"), {it.key(), it.value()})
                      .rows[0][0]
                      .toInt(),
                  1)
            << "event " << it.key();
    // A later edit may have reached the file before its report was read.
    for (auto it = reported.edits.cbegin(); it != reported.edits.cend(); ++it)
        EXPECT_GE(file.query(QStringLiteral("SELECT Adresa FROM Osoby WHERE ID = ?"), {it.key()}).rows.value(0).value(0).toInt(),
                  it.value())
            << "person " << it.key();
    EXPECT_FALSE(reported.persons.isEmpty());
    EXPECT_FALSE(reported.events.isEmpty());
}

}  // namespace
