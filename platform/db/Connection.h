// platform/db/Connection.h - one open SQLite data file.
//
// Opens an existing file by path (never creates one), runs SQL with bound
// parameters, lists tables and columns, checks integrity and writes an online
// backup. Every failure raises DbError naming the file and SQLite's cause,
// with the kind of failure read from SQLite's result code.
// Identifiers are always quoted: user rule tables are named by numbers.
#pragma once

#include "platform/db/DbError.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QList>

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace caelivo::db {

enum class OpenMode { ReadOnly, ReadWrite };

// The row a query stands on, read column by column without a copy of the
// whole row: for readers that keep the values their own way. Valid only
// inside the row handler of Connection::readRows.
class RowCursor {
public:
    int columnCount() const { return columns_; }
    qint64 integer(int column) const;  // the value as an integer (NULL 0)
    QVariant value(int column) const;  // as QueryResult holds it
    // Whether the value is stored as an INTEGER or a REAL, and the value as a
    // double: numbers read without a QVariant each.
    bool isNumber(int column) const;
    double real(int column) const;
    // The UTF-8 bytes of a TEXT value (empty for any other type), valid until
    // the handler returns.
    QByteArrayView text(int column) const;
    bool isText(int column) const;
private:
    friend class Connection;
    RowCursor(sqlite3_stmt* statement, int columns) : st_(statement), columns_(columns) {}
    sqlite3_stmt* st_;
    int columns_;
};

// One result of Connection::query: column names and rows of values
// (NULL is an invalid QVariant; INTEGER qint64, REAL double, TEXT QString,
// BLOB QByteArray).
struct QueryResult {
    QStringList columns;
    QList<QVariantList> rows;
};

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file. A missing file raises DbError and
    // creates nothing. Opening checks that the file is readable as a database.
    void open(const QString& path, OpenMode mode);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const QString& path() const { return path_; }
    bool readOnly() const { return mode_ == OpenMode::ReadOnly; }
    // False when SQLite could open the file for reading only (the file or its
    // folder is write-protected), even though writing was asked for.
    bool writable() const;
    sqlite3* handle() const { return db_; }

    // How long a write waits for another connection's lock before it fails.
    void setBusyTimeout(int milliseconds);

    // Switches a file opened for writing to a write-ahead log with normal
    // syncing: a commit appends to the log and waits for no disk sync, a
    // killed program loses no committed change, a power cut may lose the last
    // commits but leaves the file whole. The file keeps the mode; close()
    // folds the log back into the file, and the last connection to close
    // removes it, so that between sessions the file is complete on its own.
    // A file that another connection keeps from switching stays as it was
    // (as safe, only slower to commit).
    void enableWriteAheadLog();
    bool writeAheadLog() const { return writeAheadLog_; }

    // Runs one statement with positional parameters (?); returns the number
    // of rows changed. A text of several statements runs them in turn, each
    // taking its share of the parameters in order.
    int exec(const QString& sql, const QVariantList& params = {});
    QueryResult query(const QString& sql, const QVariantList& params = {}) const;
    // Runs a query and hands each row to `row` as it is read (values as in
    // query(); the handler may move them out). Returns the column names.
    QStringList forEachRow(const QString& sql, const QVariantList& params,
                           const std::function<void(std::span<QVariant> row)>& row) const;
    // The same with each row handed over as a cursor.
    QStringList readRows(const QString& sql, const QVariantList& params,
                         const std::function<void(const RowCursor& row)>& row) const;
    qint64 lastInsertRowId() const;

    // begin() takes the write lock at once (BEGIN IMMEDIATE), so a file that
    // another program is writing fails here rather than halfway through.
    // Inside an open transaction begin() sets a savepoint instead, and the
    // matching commit() or rollback() releases or undoes only that part.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    QStringList tableNames() const;          // user tables, in name order
    bool hasTable(const QString& table) const;  // letter case ignored
    QStringList columnNames(const QString& table) const;
    qint64 rowCount(const QString& table) const;

    // "ok", or SQLite's own text of what is wrong.
    QString integrityCheck() const;

    // Copies the whole database into `target` through SQLite's online backup:
    // written to a temporary file beside the target and renamed over it only
    // when complete, so a failed backup leaves the old copy as it was. The
    // copy holds every committed change (the log's too) in one file with a
    // rollback journal, so it can be copied or restored on its own.
    void backupTo(const QString& target) const;

    static QString quoteIdentifier(const QString& name);

private:
    struct StatementCache;

    [[noreturn]] void fail(const QString& what) const;
    void requireOpen() const;
    int run(const QString& sql, const QVariantList& params, const QString& failure);

    sqlite3* db_ = nullptr;
    QString path_;
    OpenMode mode_ = OpenMode::ReadOnly;
    int busyTimeoutMs_ = 2000;
    bool writeAheadLog_ = false;
    std::vector<bool> transactions_;  // open levels: true for a savepoint
    std::unique_ptr<StatementCache> cache_;
};

// Integrity check of a file without keeping it open: "ok" or the fault in
// words (a missing file, a file that is not a database, SQLite's report).
QString checkFileIntegrity(const QString& path);

}  // namespace caelivo::db
