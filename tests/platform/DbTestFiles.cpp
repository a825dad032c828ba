// tests/platform/DbTestFiles.cpp - SQLite files for the dataset-layer tests.
#include "tests/platform/DbTestFiles.h"
#include "tests/fixtures/Waiting.h"

#include <sqlite3.h>

#include <QFile>
#include <QProcess>

#include <stdexcept>

namespace caelivo::db::testing {

// Prepares and inspects SQLite files through the raw C API and the sqlite3 program, so test data
// does not depend on the Connection being tested. runSql reports failure as text, which
// makeDatabase turns into an exception; TestFile::create builds on that before opening its
// Connection. Locker holds a transaction open to keep its lock.
QString runSql(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    QString message;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 50);
        // Execution stops at the first failing statement, and the message is copied before closing
        // frees the handle.
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            message = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        message = QStringLiteral("cannot open %1").arg(path);
    }
    // A failed open usually still leaves a handle to close; closing null does nothing.
    sqlite3_close(db);
    return message;
}

void makeDatabase(const QString& path, const QString& sql)
{
    const QString message = runSql(path, sql);
    if (!message.isEmpty())
        throw std::runtime_error(("test data: " + message).toStdString());
}

QString dumpOf(const QString& path)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path, QStringLiteral(".dump")});
    // Also false when the program could not be started.
    if (!sqlite.waitForFinished(caelivo::testing::kHangMs) || sqlite.exitCode() != 0)
        throw std::runtime_error("sqlite3 .dump failed");
    return QString::fromUtf8(sqlite.readAllStandardOutput());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path).toStdString());
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as a failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

Locker::Locker(const QString& path, bool exclusive)
{
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot lock the test file");
}

Locker::~Locker() { release(); }

void Locker::release()
{
    // Lets the destructor follow an explicit release.
    if (!db_)
        return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

// Relies on dir being declared before file; only the path is set here.
TestFile::TestFile() : file(dir.filePath(QStringLiteral("test.db"))) {}

void TestFile::create(const QString& sql, OpenMode mode)
{
    // The file must exist first, since Connection refuses a missing one, even when mode is
    // read-only.
    makeDatabase(file, sql);
    connection.setBusyTimeout(50);
    connection.open(file, mode);
}

}  // namespace caelivo::db::testing
