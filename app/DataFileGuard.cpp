// app/DataFileGuard.cpp - check, restore and back up the data files.
#include "app/DataFileGuard.h"

#include "app/DataFiles.h"
#include "forms/StartupMessages.h"
#include "platform/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <span>
#include <unistd.h>

namespace caelivo {
namespace {

constexpr int kFilesChecked = 5;  // personal, program, texty, lunar, kelt
// What SQLite keeps beside a data file: a file is never moved, restored or
// replaced without these, so no stale journal or log meets another file.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// Damage (restore from the copy) or a file that merely cannot be used now
// (locked, no permission, disk trouble: leave it alone).
DataFileCheck failure(const DbError& e)
{
    const bool damaged = e.kind() == DbError::Kind::NotADatabase || e.kind() == DbError::Kind::Damaged;
    return {damaged ? DataFileState::Damaged : DataFileState::Unusable, e.cause(), e.kind()};
}

// The kind of a failed system call, from its errno.
DbError::Kind kindOfErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return DbError::Kind::ReadOnly;
    case ENOSPC:
    case EDQUOT: return DbError::Kind::Full;
    case EBUSY: return DbError::Kind::Busy;
    default: return DbError::Kind::Other;
    }
}

QString systemCause(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString dataPath(const QString& dir, const QString& name)
{
    return QDir(dir).filePath(name + QStringLiteral(".dbm"));
}

QString backupPath(const QString& dir, const QString& name)
{
    return QDir(dir).filePath(QStringLiteral("BackUp/") + name + QStringLiteral(".dbm"));
}

QString previousPath(const QString& dir, const QString& name)
{
    return QDir(dir).filePath(QStringLiteral("BackUp/Previous/") + name + QStringLiteral(".dbm"));
}

// BackUp/<name>-damaged-<date-time>.dbm, with a number added while taken.
QString keptName(const QString& dir, const QString& name, const QDateTime& now)
{
    const QString stem = QDir(dir).filePath(QStringLiteral("BackUp/%1-damaged-%2")
                                                .arg(name, now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))));
    QString candidate = stem + QStringLiteral(".dbm");
    for (int n = 2; QFileInfo::exists(candidate); ++n) candidate = stem + QStringLiteral("-%1.dbm").arg(n);
    return candidate;
}

// Renames a file, replacing the target; the failure carries the rename's
// own cause.
void moveFile(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return;
    const int error = errno;
    const QString what = QStringLiteral("Cannot move %1 to %2: %3").arg(from, to, systemCause(error));
    throw DbError(what, kindOfErrno(error), what);
}

void removeFile(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT) return;
    const int error = errno;
    const QString what = QStringLiteral("Cannot remove %1: %2").arg(path, systemCause(error));
    throw DbError(what, kindOfErrno(error), what);
}

void makeDirectory(const QString& path)
{
    if (QFileInfo(path).isDir()) return;
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) return;
    const int error = errno;
    const QString what = QStringLiteral("Cannot create the folder %1: %2").arg(path, systemCause(error));
    throw DbError(what, kindOfErrno(error), what);
}

// Copies one data file through SQLite's online backup (temporary file, then
// rename).
void copyDataFile(const QString& from, const QString& to)
{
    db::Connection source;
    source.open(from, db::OpenMode::ReadOnly);
    source.backupTo(to);
}

// Refreshes BackUp/<name>.dbm from the data file. The fresh copy is written
// beside it first; only then does the old copy, with anything SQLite keeps
// beside it, move to BackUp/Previous, and the fresh one take its place.
void refreshCopy(const QString& dir, const QString& name)
{
    const QString copy = backupPath(dir, name);
    const QString fresh = copy + QStringLiteral(".tmp");
    copyDataFile(dataPath(dir, name), fresh);
    const auto dropFresh = qScopeGuard([&fresh] { QFile::remove(fresh); });
    if (QFileInfo::exists(copy)) {
        const QString previous = previousPath(dir, name);
        makeDirectory(QFileInfo(previous).path());
        for (const char* suffix : kSideFiles) removeFile(previous + QLatin1String(suffix));
        for (const char* suffix : kSideFiles)
            if (QFileInfo::exists(copy + QLatin1String(suffix)))
                moveFile(copy + QLatin1String(suffix), previous + QLatin1String(suffix));
        moveFile(copy, previous);
        try {
            moveFile(fresh, copy);
        } catch (const DbError&) {
            ::rename(QFile::encodeName(previous).constData(), QFile::encodeName(copy).constData());
            throw;
        }
        return;
    }
    moveFile(fresh, copy);
}

QString shownDateTime(const QDateTime& t)
{
    return QLocale().toString(t, QLocale::ShortFormat);
}

QString shownCause(const QString& dir, const DataFileCheck& c)
{
    return StartupCause(c.kind, c.reason, dir);
}

QString shownCause(const QString& dir, const DbError& e)
{
    return StartupCause(e.kind(), e.cause(), dir);
}

// A damaged file with a good copy is replaced by it and kept; the program
// ends either way.
void handleDamaged(const QString& dir, const QString& name, const DataFileCheck& check, const QDateTime& now)
{
    const QString path = dataPath(dir, name);
    const QString copy = backupPath(dir, name);
    const QString fault = path + QStringLiteral(": ") + shownCause(dir, check);
    if (!QFileInfo::exists(copy)) {
        ReportStartup(1200, fault);
        return;
    }
    if (const DataFileCheck c = CheckDataFile(copy, name); c.state != DataFileState::Good) {
        ReportStartup(1200, fault + u'\n' + copy + QStringLiteral(": ") + shownCause(dir, c));
        return;
    }
    const QString copyDate = shownDateTime(QFileInfo(copy).lastModified());
    QString kept;
    try {
        kept = RestoreFromBackup(dir, name, now);
    } catch (const DbError& e) {
        ReportStartup(2101, shownCause(dir, e), false, {path});
        return;
    }
    if (const DataFileCheck c = CheckDataFile(path, name); c.state != DataFileState::Good) {
        ReportStartup(1200, path + QStringLiteral(": ") + shownCause(dir, c));
        return;
    }
    ReportStartup(2100, shownCause(dir, check), false, {path, copyDate, kept});
}

// The tables and columns of `name`'s schema that the open file lacks, in
// words; empty when it has them all.
QString lackingSchema(const db::Connection& c, const QString& name)
{
    const QStringList tables = c.tableNames();
    QStringList missingTables;
    QStringList faults;
    for (const QStringList* list : {&RequiredTables(name), &OptionalTables(name)}) {
        const bool required = list == &RequiredTables(name);
        for (const QString& t : *list) {
            if (!tables.contains(t, Qt::CaseInsensitive)) {
                if (required) missingTables << t;
                continue;
            }
            const QStringList present = c.columnNames(t);
            QStringList missingColumns;
            for (const QString& column : RequiredColumns(name, t))
                if (!present.contains(column, Qt::CaseInsensitive)) missingColumns << column;
            if (!missingColumns.isEmpty())
                faults << QStringLiteral("table %1 lacks the columns %2").arg(t, missingColumns.join(QStringLiteral(", ")));
        }
    }
    if (!missingTables.isEmpty())
        faults.prepend(QStringLiteral("the file lacks the tables ") + missingTables.join(QStringLiteral(", ")));
    return faults.join(QStringLiteral("; "));
}

}  // namespace

DataFileCheck CheckDataFile(const QString& path, const QString& name)
{
    const QFileInfo info(path);
    if (!info.exists()) return {DataFileState::Missing, QStringLiteral("the file does not exist")};
    if (info.isDir()) return {DataFileState::Unusable, QStringLiteral("it is a folder, not a file")};

    QStringList report;
    QString lacking;
    try {
        db::Connection c;
        // Read-write: the first read rolls back a hot journal left by a crash.
        c.open(path, db::OpenMode::ReadWrite);
        c.forEachRow(QStringLiteral("PRAGMA integrity_check"), {},
                     [&](std::span<QVariant> row) { report << row[0].toString(); });
        if (report == QStringList{QStringLiteral("ok")}) lacking = lackingSchema(c, name);
    } catch (const DbError& e) {
        return failure(e);
    }
    if (report != QStringList{QStringLiteral("ok")})
        return {DataFileState::Damaged, QStringLiteral("the integrity check reports: ") + report.join(QStringLiteral("; ")),
                DbError::Kind::Damaged};
    if (!lacking.isEmpty()) return {DataFileState::Damaged, lacking, DbError::Kind::Damaged};
    return {};
}

DataFileCheck CheckWritable(const QString& path)
{
    // Whether SQLite's open for writing would succeed: one that fails would
    // leave the file read-only. Asked without opening the file, because
    // closing a descriptor of a data file drops the locks that any open
    // connection of this process holds on it.
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK | W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        return {DataFileState::Unusable, systemCause(error), kindOfErrno(error)};
    }
    // Every write needs a journal or log created beside the file.
    const QString folder = QFileInfo(path).absolutePath();
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        const int error = errno;
        return {DataFileState::Unusable, folder + QStringLiteral(": ") + systemCause(error), kindOfErrno(error)};
    }
    return {};
}

QString RestoreFromBackup(const QString& dir, const QString& name, const QDateTime& now)
{
    const QString path = dataPath(dir, name);
    QString kept;
    if (QFileInfo::exists(path)) {
        kept = keptName(dir, name, now);
        moveFile(path, kept);
    }
    for (const char* suffix : kSideFiles) {
        const QString side = path + QLatin1String(suffix);
        if (!QFileInfo::exists(side)) continue;
        if (kept.isEmpty()) kept = keptName(dir, name, now);
        moveFile(side, kept + QLatin1String(suffix));
    }
    copyDataFile(backupPath(dir, name), path);
    return QFileInfo::exists(kept) ? kept : QString();
}

DataFilesOutcome PrepareDataFiles(const QString& dir, const QDateTime& now)
{
    DataFilesOutcome out;
    const QString backUp = QDir(dir).filePath(QStringLiteral("BackUp"));
    if (!QFileInfo(backUp).isDir() && !QDir().mkdir(backUp)) {
        ReportStartup(1202, backUp, true);
        out.backupDirectory = false;
    }
    const auto end = [&out] {
        out.goOn = false;
        return out;
    };
    QStringList passed;
    for (int i = 0; i < kFilesChecked; ++i) {
        const QString& name = DataFileNames()[i];
        const QString path = dataPath(dir, name);
        const QString copy = backupPath(dir, name);
        bool restored = false;
        if (!QFileInfo::exists(path)) {
            if (!QFileInfo::exists(copy)) {
                ReportStartup(1203, path);
                return end();
            }
            if (const DataFileCheck c = CheckDataFile(copy, name); c.state != DataFileState::Good) {
                ReportStartup(1200, copy + QStringLiteral(": ") + shownCause(dir, c));
                return end();
            }
            try {
                RestoreFromBackup(dir, name, now);
            } catch (const DbError& e) {
                ReportStartup(2101, shownCause(dir, e), false, {path});
                return end();
            }
            out.restored << path;
            restored = true;
        }
        if (const DataFileCheck w = CheckWritable(path); w.state != DataFileState::Good) {
            ReportStartup(2367, shownCause(dir, w), false, {path});
            return end();
        }
        const DataFileCheck check = CheckDataFile(path, name);
        if (check.state == DataFileState::Unusable) {
            ReportStartup(2101, shownCause(dir, check), false, {path});
            return end();
        }
        if (check.state != DataFileState::Good) {
            handleDamaged(dir, name, check, now);
            return end();
        }
        // A file just restored is its copy already.
        if (!restored) passed << name;
    }
    if (!out.backupDirectory) return out;
    for (const QString& name : passed) {
        try {
            refreshCopy(dir, name);
        } catch (const DbError& e) {
            ReportStartup(2102, shownCause(dir, e), true, {dataPath(dir, name)});
        }
    }
    return out;
}

void RefreshBackups(const QString& dir)
{
    if (!QFileInfo(QDir(dir).filePath(QStringLiteral("BackUp"))).isDir()) return;
    for (int i = 0; i < kFilesChecked; ++i) {
        const QString& name = DataFileNames()[i];
        const QString path = dataPath(dir, name);
        if (const DataFileCheck c = CheckDataFile(path, name); c.state != DataFileState::Good) {
            ReportStartup(2102, shownCause(dir, c), true, {path});
            continue;
        }
        try {
            refreshCopy(dir, name);
        } catch (const DbError& e) {
            ReportStartup(2102, shownCause(dir, e), true, {path});
        }
    }
}

QString DailyBackupName(const QString& name, const QDate& today)
{
    QString date = QLocale().toString(today, QLocale::ShortFormat);
    for (QChar& c : date)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = u'-';
    return name + date + QStringLiteral(".dbm");
}

void WriteDailyBackups(const QString& dir, const QDate& today)
{
    const QString backDay = QDir(dir).filePath(QStringLiteral("BackDay"));
    if (!QFileInfo(backDay).isDir() && !QDir().mkdir(backDay)) {
        ReportStartup(1205, backDay, true);
        return;
    }
    for (const QString& name : DataFileNames()) {
        const QString path = dataPath(dir, name);
        if (!QFileInfo::exists(path)) continue;  // never create a file by opening it
        try {
            copyDataFile(path, QDir(backDay).filePath(DailyBackupName(name, today)));
        } catch (const DbError& e) {
            ReportStartup(2106, shownCause(dir, e), true, {path});
        }
    }
}

}  // namespace caelivo
