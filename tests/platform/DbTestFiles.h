// tests/platform/DbTestFiles.h - SQLite files for the dataset-layer tests.
//
// Each test builds its files in its own temporary folder with the SQLite C
// API, so no test depends on shipped data or on another test.
#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace caelivo::db::testing {

// Creates (or extends) the database at `path` by running `sql`.
void makeDatabase(const QString& path, const QString& sql);

// Runs `sql` on `path` through a connection of its own; returns SQLite's
// message, empty when it went through.
QString runSql(const QString& path, const QString& sql);

// The text of `sqlite3 <path> .dump`, read by the sqlite3 program.
QString dumpOf(const QString& path);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// A second connection to a file that holds its write lock until released;
// `exclusive` also keeps readers out.
class Locker {
public:
    Locker(const QString& path, bool exclusive = false);
    ~Locker();
    void release();

private:
    struct sqlite3* db_ = nullptr;
};

// A temporary folder with a read-write connection to "test.db" in it.
struct TestFile {
    TestFile();
    QString path(const QString& name) const { return dir.filePath(name); }
    // Creates test.db from `sql` and opens `connection` on it (busy time-out 50 ms).
    void create(const QString& sql, OpenMode mode = OpenMode::ReadWrite);

    QTemporaryDir dir;
    QString file;
    Connection connection;
};

}  // namespace caelivo::db::testing
