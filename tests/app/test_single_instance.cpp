// One program per data directory: the lock a running program holds, the
// refusal when its holder does not answer, and a stale lock taken over.
// Starting the program twice (hand-over) is in test_program.
#include "app/SingleInstance.h"
#include "forms/StartupMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace caelivo;

namespace {

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StartupMessageSink = [this](const StartupMessage& m) { told.push_back(m); };
    }
    void TearDown() override { StartupMessageSink = nullptr; }

    QString lockPath() const { return dir.filePath(DataDirectoryLock::lockFileName()); }

    int argc = 1;
    char name[8] = "caelivo";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    QTemporaryDir dir;
    std::vector<StartupMessage> told;
};

TEST_F(SingleInstance, TheOwnerHoldsTheLockUntilItEnds)
{
    {
        DataDirectoryLock lock;
        EXPECT_EQ(lock.claim(dir.path(), {}), DataDirectoryLock::Outcome::Owner);
        EXPECT_TRUE(QFileInfo::exists(lockPath()));
    }
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
    EXPECT_TRUE(told.empty());
}

// Another program holds the lock (alive, here this test) and nobody answers
// on the directory's socket: the start is refused with phrase 2374 naming
// the directory.
TEST_F(SingleInstance, ALockWhoseHolderDoesNotAnswerRefusesTheStart)
{
    QLockFile other(lockPath());
    ASSERT_TRUE(other.tryLock(0));
    DataDirectoryLock lock;
    EXPECT_EQ(lock.claim(dir.path(), {}), DataDirectoryLock::Outcome::Refused);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].phrase, 2374);
    EXPECT_FALSE(told[0].information);
    EXPECT_TRUE(told[0].text.contains(QDir::toNativeSeparators(dir.path()))) << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.startsWith(BuiltInStartupPhrase(2374, 0).left(20))) << told[0].text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(lockPath())) << "the holder's lock stays";
}

// A program killed while it held the directory leaves its lock file; its
// process is gone, so the next start takes the lock over.
TEST_F(SingleInstance, ALockLeftByAKilledProgramIsTakenOver)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile held(lockPath());
        ::_exit(held.tryLock(0) ? 0 : 1);  // ends without releasing it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(lockPath()));

    DataDirectoryLock lock;
    EXPECT_EQ(lock.claim(dir.path(), {}), DataDirectoryLock::Outcome::Owner);
    EXPECT_TRUE(told.empty());
}

}  // namespace
