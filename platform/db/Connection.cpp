// platform/db/Connection.cpp - one SQLite data file: open, statements,
// transactions, integrity check and online backup.
//
// Statements run through sqlite3_prepare16 so QString text goes in without a
// conversion; single statements stay prepared in a small cache, because the
// dataset layer writes the same few statements many times in one apply.
#include "platform/db/Connection.h"
#include "platform/db/StorageValue.h"

#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace caelivo::db {

namespace {

QString sqliteCause(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// The kind of a failure, from SQLite's (extended) result code.
DbError::Kind kindOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return DbError::Kind::NotADatabase;
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return DbError::Kind::Damaged;
    case SQLITE_IOERR:
        // A read past the end: the file is shorter than its pages say.
        return code == SQLITE_IOERR_SHORT_READ ? DbError::Kind::Damaged : DbError::Kind::Other;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError::Kind::Busy;
    case SQLITE_READONLY:
        return DbError::Kind::ReadOnly;
    case SQLITE_FULL:
        return DbError::Kind::Full;
    case SQLITE_CONSTRAINT:
        return DbError::Kind::Constraint;
    default:
        return DbError::Kind::Other;
    }
}

// Statement texts appear in messages only when they cannot be prepared (a
// programming fault); they are shortened so the message stays readable.
QString shortSql(const QString& sql)
{
    QString s = sql.simplified();
    if (s.size() > 160)
        s = s.left(157) + QStringLiteral("...");
    return s;
}

quint32 bigEndian32(const uchar* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }

// SQLite reads a damaged file's first pages without complaint, so a file cut
// short is caught here: its header states the page count and page size.
// Returns the fault in words, or an empty text when the header shows none.
//
// The header and the size are read through the connection's own descriptor
// of the file. Opening and closing another one would drop every lock this
// process holds on the file (the locks belong to the process, and closing any
// descriptor releases them), so another program could fold and remove the
// write-ahead log from under a connection still writing into it.
QString truncationFault(sqlite3* db, const QString& path)
{
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return {};
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK || size == 0)
        return {};
    unsigned char head[100] = {};
    const int headSize = int(std::min<sqlite3_int64>(size, sizeof head));
    if (file->pMethods->xRead(file, head, headSize, 0) != SQLITE_OK)
        return {};
    if (std::memcmp(head, kMagic, std::min(headSize, 16)) != 0)
        return {};
    if (size < 100)
        return QStringLiteral("the file is truncated (%1 bytes, shorter than its header)").arg(size);
    // While a write-ahead log holds pages, the file may lag behind its header
    // until the log is folded back in; SQLite itself reads the pair.
    if (QFileInfo(path + QStringLiteral("-wal")).size() > 0)
        return {};
    qint64 pageSize = qint64(head[16]) << 8 | head[17];
    if (pageSize == 1)
        pageSize = 65536;
    const quint32 pages = bigEndian32(head + 28);
    // The page count is valid only when the change counter matches the
    // "version valid for" number; older writers left it stale.
    if (pages == 0 || bigEndian32(head + 24) != bigEndian32(head + 92))
        return {};
    const qint64 expected = qint64(pages) * pageSize;
    if (size < expected)
        return QStringLiteral("the file is truncated (%1 of %2 bytes)").arg(size).arg(expected);
    return {};
}

QVariant columnValue(sqlite3_stmt* st, int column)
{
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(st, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, column));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(st, column)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(st, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(st, column)));
    }
    default:
        return {};
    }
}

// Binds one value; returns SQLite's result code, or SQLITE_MISMATCH for a
// value of a type that has no SQLite counterpart.
int bindValue(sqlite3_stmt* st, int index, const QVariant& value)
{
    bool ok = false;
    const QVariant v = sqliteValue(value, ok);
    if (!ok)
        return SQLITE_MISMATCH;
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, index, v.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(st, index, v.toDouble());
    case QMetaType::QString: {
        const auto& s = *static_cast<const QString*>(v.constData());
        return sqlite3_bind_text16(st, index, s.constData(), int(s.size() * 2), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const auto& b = *static_cast<const QByteArray*>(v.constData());
        if (b.isEmpty())
            return sqlite3_bind_zeroblob(st, index, 0);
        return sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default:
        return sqlite3_bind_null(st, index);
    }
}

bool onlySpaceOrSemicolons(const QChar* p, const QChar* end)
{
    for (; p < end; ++p)
        if (!p->isSpace() && *p != u';')
            return false;
    return true;
}

// Finalizes a statement at the end of a scope.
struct Finalizer {
    sqlite3_stmt* st = nullptr;
    ~Finalizer() { sqlite3_finalize(st); }
};

// Resets a cached statement at the end of a scope, so it holds no read lock.
struct Resetter {
    sqlite3_stmt* st;
    ~Resetter()
    {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
};

// Runs a pragma that answers with one text (a journal mode); empty when it fails.
QString pragmaText(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return {};
    }
    Finalizer finalizer{st};
    QString answer;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        answer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    return rc == SQLITE_DONE ? answer : QString();
}

QString integrityReport(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
        const QString cause = sqliteCause(db);
        sqlite3_finalize(st);
        return cause;
    }
    Finalizer finalizer{st};
    QStringList lines;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    if (rc != SQLITE_DONE)
        return sqliteCause(db);
    return lines.join(u'\n');
}

}  // namespace

// Prepared single statements by their text. A text is kept while the
// connection is open; the cache is emptied when it grows past kLimit.
struct Connection::StatementCache {
    static constexpr int kLimit = 256;
    QHash<QString, sqlite3_stmt*> statements;

    void clear()
    {
        for (sqlite3_stmt* st : std::as_const(statements))
            sqlite3_finalize(st);
        statements.clear();
    }
};

Connection::Connection() = default;
Connection::~Connection() { close(); }

void Connection::open(const QString& path, OpenMode mode)
{
    close();
    const QString failure = QStringLiteral("Cannot open data file %1: %2");
    const QFileInfo info(path);
    if (!info.exists())
        throw DbError(failure.arg(path, QStringLiteral("the file does not exist")));
    if (info.isDir())
        throw DbError(failure.arg(path, QStringLiteral("it is a folder, not a file")));

    // A reader of a writable file opens it for writing and refuses writes
    // itself (query_only): SQLite can then fold a write-ahead log into the
    // file and remove it when this is the last connection to close, instead
    // of leaving the log and its index beside the file.
    const bool readOnlyFile = mode == OpenMode::ReadOnly && !info.isWritable();
    // One thread at a time uses a connection, so SQLite's own locking of
    // every call is left out.
    const int flags = (readOnlyFile ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    if (const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr); rc != SQLITE_OK) {
        const QString cause = db ? sqliteCause(db) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DbError(failure.arg(path, cause), kindOf(rc), cause);
    }
    if (const QString fault = truncationFault(db, path); !fault.isEmpty()) {
        sqlite3_close(db);
        throw DbError(failure.arg(path, fault), DbError::Kind::Damaged, fault);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs_);
    if (mode == OpenMode::ReadOnly && !readOnlyFile)
        sqlite3_exec(db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
    // Reading the schema is the cheapest query that fails for a file that is
    // not a database or whose first pages are damaged.
    if (const int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        const QString cause = sqliteCause(db);
        sqlite3_close(db);
        throw DbError(failure.arg(path, cause), kindOf(rc), cause);
    }
    // A file opened for writing must take a write now: one that another
    // program is writing, or that is read-only, fails here rather than at the
    // first change. With a write-ahead log, reading alone would not notice.
    if (mode == OpenMode::ReadWrite) {
        if (const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
            const QString cause = sqliteCause(db);
            sqlite3_close(db);
            throw DbError(failure.arg(path, cause), kindOf(rc), cause);
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    db_ = db;
    path_ = path;
    mode_ = mode;
    cache_ = std::make_unique<StatementCache>();
}

void Connection::enableWriteAheadLog()
{
    requireOpen();
    if (mode_ == OpenMode::ReadOnly || writeAheadLog_)
        return;
    if (pragmaText(db_, "PRAGMA journal_mode=WAL").compare(u"wal", Qt::CaseInsensitive) != 0)
        return;
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    writeAheadLog_ = true;
}

void Connection::close()
{
    if (!db_)
        return;
    cache_->clear();
    cache_.reset();
    transactions_.clear();
    if (writeAheadLog_) {
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Folds the log into the file. While another connection reads, the
        // part it still needs stays in the log; the last connection to close
        // folds in the rest and removes the log, so the wait is skipped here.
        sqlite3_busy_timeout(db_, 0);
        sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        writeAheadLog_ = false;
    }
    sqlite3_close_v2(db_);  // rolls back an open transaction; the last connection removes the log
    db_ = nullptr;
}

void Connection::setBusyTimeout(int milliseconds)
{
    busyTimeoutMs_ = std::max(0, milliseconds);
    if (db_)
        sqlite3_busy_timeout(db_, busyTimeoutMs_);
}

void Connection::fail(const QString& what) const
{
    const QString cause = sqliteCause(db_);
    throw DbError(QStringLiteral("%1 %2: %3").arg(what, path_, cause), kindOf(sqlite3_extended_errcode(db_)), cause);
}

void Connection::requireOpen() const
{
    if (!db_)
        throw DbError(QStringLiteral("The data file is not open"));
}

int Connection::exec(const QString& sql, const QVariantList& params)
{
    return run(sql, params, QStringLiteral("Cannot write to data file"));
}

int Connection::run(const QString& sql, const QVariantList& params, const QString& failure)
{
    requireOpen();
    auto runOne = [&](sqlite3_stmt* st, qsizetype firstParam) {
        const int count = sqlite3_bind_parameter_count(st);
        for (int i = 0; i < count; ++i)
            if (bindValue(st, i + 1, params[firstParam + i]) != SQLITE_OK)
                fail(QStringLiteral("Cannot pass parameter %1 to data file").arg(firstParam + i + 1));
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            fail(failure);
    };
    auto wrongCount = [&](qsizetype wanted) {
        throw DbError(QStringLiteral("Statement \"%1\" takes %2 parameters, %3 given")
                          .arg(shortSql(sql)).arg(wanted).arg(params.size()));
    };

    const qint64 changesBefore = sqlite3_total_changes64(db_);
    if (sqlite3_stmt* st = cache_->statements.value(sql); st && !sqlite3_stmt_busy(st)) {
        Resetter resetter{st};
        if (sqlite3_bind_parameter_count(st) != params.size())
            wrongCount(sqlite3_bind_parameter_count(st));
        runOne(st, 0);
        return int(sqlite3_total_changes64(db_) - changesBefore);
    }

    // Prepare every statement of the text first, so that a syntax error or a
    // wrong parameter count stops it before anything runs.
    std::vector<sqlite3_stmt*> statements;
    struct FinalizeAll {
        std::vector<sqlite3_stmt*>& list;
        ~FinalizeAll()
        {
            for (sqlite3_stmt* st : list)
                sqlite3_finalize(st);
        }
    } finalizeAll{statements};
    const QChar* p = sql.constData();
    const QChar* const end = p + sql.size();
    qsizetype wanted = 0;
    while (p < end) {
        sqlite3_stmt* st = nullptr;
        const void* tail = nullptr;
        if (sqlite3_prepare16_v2(db_, p, int((end - p) * 2), &st, &tail) != SQLITE_OK)
            fail(QStringLiteral("Cannot prepare \"%1\" for data file").arg(shortSql(sql)));
        p = static_cast<const QChar*>(tail);
        if (!st)
            continue;  // a comment or blank after the last statement
        statements.push_back(st);
        wanted += sqlite3_bind_parameter_count(st);
        if (statements.size() == 1 && onlySpaceOrSemicolons(p, end))
            break;
    }
    if (wanted != params.size())
        wrongCount(wanted);
    if (statements.size() == 1 && !cache_->statements.contains(sql)) {
        sqlite3_stmt* st = statements.front();
        statements.clear();
        if (cache_->statements.size() >= StatementCache::kLimit)
            cache_->clear();
        cache_->statements.insert(sql, st);
        Resetter resetter{st};
        runOne(st, 0);
    } else {
        qsizetype used = 0;
        for (sqlite3_stmt* st : statements) {
            runOne(st, used);
            used += sqlite3_bind_parameter_count(st);
        }
    }
    return int(sqlite3_total_changes64(db_) - changesBefore);
}

QueryResult Connection::query(const QString& sql, const QVariantList& params) const
{
    QueryResult result;
    result.columns = forEachRow(sql, params, [&](std::span<QVariant> row) {
        result.rows.append(QVariantList(std::make_move_iterator(row.begin()), std::make_move_iterator(row.end())));
    });
    return result;
}

qint64 RowCursor::integer(int column) const { return sqlite3_column_int64(st_, column); }
QVariant RowCursor::value(int column) const { return columnValue(st_, column); }

bool RowCursor::isNumber(int column) const
{
    const int type = sqlite3_column_type(st_, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

double RowCursor::real(int column) const { return sqlite3_column_double(st_, column); }

bool RowCursor::isText(int column) const { return sqlite3_column_type(st_, column) == SQLITE_TEXT; }

QByteArrayView RowCursor::text(int column) const
{
    if (!isText(column)) return {};
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st_, column));
    return QByteArrayView(bytes, sqlite3_column_bytes(st_, column));
}

QStringList Connection::forEachRow(const QString& sql, const QVariantList& params,
                                   const std::function<void(std::span<QVariant>)>& row) const
{
    std::vector<QVariant> values;
    return readRows(sql, params, [&](const RowCursor& r) {
        values.resize(size_t(r.columnCount()));
        for (int c = 0; c < r.columnCount(); ++c)
            values[size_t(c)] = r.value(c);
        row(std::span<QVariant>(values));
    });
}

QStringList Connection::readRows(const QString& sql, const QVariantList& params,
                                 const std::function<void(const RowCursor&)>& row) const
{
    requireOpen();
    // A cached statement is used only when no other read is stepping it: the
    // row handler may run queries of its own.
    sqlite3_stmt* st = cache_->statements.value(sql);
    Finalizer owned;
    if (!st || sqlite3_stmt_busy(st)) {
        const void* tail = nullptr;
        st = nullptr;
        if (sqlite3_prepare16_v2(db_, sql.constData(), int(sql.size() * 2), &st, &tail) != SQLITE_OK) {
            sqlite3_finalize(st);
            fail(QStringLiteral("Cannot prepare \"%1\" for data file").arg(shortSql(sql)));
        }
        if (!st || !onlySpaceOrSemicolons(static_cast<const QChar*>(tail), sql.constData() + sql.size())) {
            sqlite3_finalize(st);
            throw DbError(QStringLiteral("A query takes exactly one statement: \"%1\"").arg(shortSql(sql)));
        }
        if (cache_->statements.contains(sql)) {
            owned.st = st;
        } else {
            if (cache_->statements.size() >= StatementCache::kLimit)
                cache_->clear();
            cache_->statements.insert(sql, st);
        }
    }
    Resetter resetter{st};
    const int wanted = sqlite3_bind_parameter_count(st);
    if (wanted != params.size())
        throw DbError(QStringLiteral("Statement \"%1\" takes %2 parameters, %3 given")
                          .arg(shortSql(sql)).arg(wanted).arg(params.size()));
    for (int i = 0; i < wanted; ++i)
        if (bindValue(st, i + 1, params[i]) != SQLITE_OK)
            fail(QStringLiteral("Cannot pass parameter %1 to data file").arg(i + 1));

    // The columns are read after the first step: a cached statement is
    // prepared again inside sqlite3_step when the schema changed since, and
    // "SELECT *" may then give other columns.
    int rc = sqlite3_step(st);
    const int columns = sqlite3_column_count(st);
    QStringList names;
    names.reserve(columns);
    for (int c = 0; c < columns; ++c)
        names << QString::fromUtf8(sqlite3_column_name(st, c));
    const RowCursor cursor(st, columns);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st))
        row(cursor);
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("Cannot read data file"));
    return names;
}

qint64 Connection::lastInsertRowId() const
{
    requireOpen();
    return sqlite3_last_insert_rowid(db_);
}

void Connection::begin()
{
    requireOpen();
    if (sqlite3_get_autocommit(db_)) {
        run(mode_ == OpenMode::ReadOnly ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"), {},
            QStringLiteral("Cannot start a transaction in data file"));
        transactions_.push_back(false);
    } else {
        run(QStringLiteral("SAVEPOINT caelivo_%1").arg(transactions_.size()), {},
            QStringLiteral("Cannot start a transaction in data file"));
        transactions_.push_back(true);
    }
}

void Connection::commit()
{
    requireOpen();
    if (transactions_.empty()) {
        if (sqlite3_get_autocommit(db_))
            throw DbError(QStringLiteral("No transaction to commit in data file %1").arg(path_));
        run(QStringLiteral("COMMIT"), {}, QStringLiteral("Cannot commit to data file"));
        return;
    }
    if (transactions_.back())
        run(QStringLiteral("RELEASE caelivo_%1").arg(transactions_.size() - 1), {},
            QStringLiteral("Cannot commit to data file"));
    else
        run(QStringLiteral("COMMIT"), {}, QStringLiteral("Cannot commit to data file"));
    transactions_.pop_back();  // only once the commit went through: a failed one is still open
}

void Connection::rollback()
{
    requireOpen();
    const QString failure = QStringLiteral("Cannot roll back in data file");
    if (transactions_.empty()) {
        if (!sqlite3_get_autocommit(db_))
            run(QStringLiteral("ROLLBACK"), {}, failure);
        return;
    }
    const bool savepoint = transactions_.back();
    const QString name = QStringLiteral("caelivo_%1").arg(transactions_.size() - 1);
    transactions_.pop_back();
    // Some errors (a full disk, an I/O fault) end the whole transaction inside
    // SQLite; there is nothing left to undo then.
    if (sqlite3_get_autocommit(db_)) {
        transactions_.clear();
        return;
    }
    if (savepoint)
        run(QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name), {}, failure);
    else
        run(QStringLiteral("ROLLBACK"), {}, failure);
}

bool Connection::writable() const { return db_ && sqlite3_db_readonly(db_, "main") == 0; }

bool Connection::inTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

QStringList Connection::tableNames() const
{
    QStringList names;
    forEachRow(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                              "ORDER BY name COLLATE NOCASE, name"),
               {}, [&](std::span<QVariant> row) { names << row[0].toString(); });
    return names;
}

bool Connection::hasTable(const QString& table) const
{
    bool found = false;
    forEachRow(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table},
               [&](std::span<QVariant>) { found = true; });
    return found;
}

QStringList Connection::columnNames(const QString& table) const
{
    QStringList names;
    forEachRow(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table},
               [&](std::span<QVariant> row) { names << row[0].toString(); });
    if (names.isEmpty())
        throw DbError(QStringLiteral("There is no table \"%1\" in data file %2").arg(table, path_));
    return names;
}

qint64 Connection::rowCount(const QString& table) const
{
    qint64 count = 0;
    forEachRow(QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(table)), {},
               [&](std::span<QVariant> row) { count = row[0].toLongLong(); });
    return count;
}

QString Connection::integrityCheck() const
{
    if (!db_)
        return QStringLiteral("the data file is not open");
    if (const QString fault = truncationFault(db_, path_); !fault.isEmpty())
        return fault;
    return integrityReport(db_);
}

void Connection::backupTo(const QString& target) const
{
    requireOpen();
    const QString failure = QStringLiteral("Cannot back up data file %1 to %2: %3");
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == QFileInfo(path_).canonicalFilePath())
        throw DbError(failure.arg(path_, target, QStringLiteral("the target is the data file itself")));

    // The backup reads the log as well; the checkpoint keeps the log short
    // and the file itself near the copy.
    if (writeAheadLog_ && sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);

    const QString temp = target + QStringLiteral(".tmp");
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(temp + QLatin1String(suffix));

    sqlite3* dest = nullptr;
    auto abandon = [&](const QString& cause, DbError::Kind kind) {
        sqlite3_close(dest);
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(temp + QLatin1String(suffix));
        throw DbError(failure.arg(path_, target, cause), kind, cause);
    };
    if (const int rc = sqlite3_open_v2(temp.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        rc != SQLITE_OK)
        abandon(dest ? sqliteCause(dest) : QStringLiteral("out of memory"), kindOf(rc));

    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", db_, "main");
    if (!backup)
        abandon(sqliteCause(dest), kindOf(sqlite3_extended_errcode(dest)));
    // Another connection writing the source makes a step busy; wait for it as
    // long as a write would.
    const QDeadlineTimer deadline(busyTimeoutMs_);
    int rc;
    while ((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        if (deadline.hasExpired())
            break;
        sqlite3_sleep(10);
    }
    const int finish = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        abandon(finish != SQLITE_OK ? sqliteCause(dest) : QString::fromUtf8(sqlite3_errstr(rc)),
                kindOf(finish != SQLITE_OK ? finish : rc));
    // The copy takes the source's log mode with its pages; a copy is one
    // whole file with a rollback journal.
    if (pragmaText(dest, "PRAGMA journal_mode=DELETE").compare(u"delete", Qt::CaseInsensitive) != 0)
        abandon(sqliteCause(dest), kindOf(sqlite3_extended_errcode(dest)));
    if (const int closed = sqlite3_close(dest); closed != SQLITE_OK)
        abandon(sqliteCause(dest), kindOf(closed));
    dest = nullptr;

    // rename() replaces the old copy in one step: a reader sees the old or the
    // new file, never a mixture.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0)
        abandon(QString::fromLocal8Bit(std::strerror(errno)), DbError::Kind::Other);
}

QString Connection::quoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString checkFileIntegrity(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("the file %1 does not exist").arg(path);
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a file").arg(path);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const QString cause = db ? sqliteCause(db) : QStringLiteral("out of memory");
        sqlite3_close(db);
        return cause;
    }
    if (const QString fault = truncationFault(db, path); !fault.isEmpty()) {
        sqlite3_close(db);
        return fault;
    }
    const QString report = integrityReport(db);
    sqlite3_close(db);
    return report;
}

}  // namespace caelivo::db
