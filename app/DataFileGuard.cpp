// app/DataFileGuard.cpp - check, restore and back up the data files at start.
#include "app/DataFileGuard.h"

#include "app/DataFiles.h"
#include "forms/StartupMessages.h"
#include "platform/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <span>

namespace caelivo {
namespace {

constexpr int kFilesChecked = 5;  // personal, program, texty, lunar, kelt
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// Damage (restore from the copy) or a file that merely cannot be used now
// (locked, no permission, disk trouble: leave it alone).
DataFileCheck failure(const DbError& e)
{
    const bool damaged = e.kind() == DbError::Kind::NotADatabase || e.kind() == DbError::Kind::Damaged;
    return {damaged ? DataFileState::Damaged : DataFileState::Unusable, e.cause()};
}

QString dataPath(const QString& dir, const QString& name)
{
    return QDir(dir).filePath(name + QStringLiteral(".dbm"));
}

QString backupPath(const QString& dir, const QString& name)
{
    return QDir(dir).filePath(QStringLiteral("BackUp/") + name + QStringLiteral(".dbm"));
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

void moveFile(const QString& from, const QString& to)
{
    if (!QFile::rename(from, to))
        throw DbError(QStringLiteral("Cannot move %1 to %2: %3").arg(from, to, QFile(from).errorString()));
}

// Copies one data file through SQLite's online backup (temporary file, then
// rename).
void copyDataFile(const QString& from, const QString& to)
{
    db::Connection source;
    source.open(from, db::OpenMode::ReadOnly);
    source.backupTo(to);
}

QString shownDateTime(const QDateTime& t)
{
    return QLocale().toString(t, QLocale::ShortFormat);
}

// A damaged file with a good copy is replaced by it and kept; the program
// ends either way.
void handleDamaged(const QString& dir, const QString& name, const QString& reason, const QDateTime& now)
{
    const QString path = dataPath(dir, name);
    const QString copy = backupPath(dir, name);
    if (!QFileInfo::exists(copy)) {
        ReportStartup(1200, path + QStringLiteral(": ") + reason);
        return;
    }
    if (const DataFileCheck c = CheckDataFile(copy, name); c.state != DataFileState::Good) {
        ReportStartup(1200, path + QStringLiteral(": ") + reason + u'\n' + copy + QStringLiteral(": ") + c.reason);
        return;
    }
    const QString copyDate = shownDateTime(QFileInfo(copy).lastModified());
    QString kept;
    try {
        kept = RestoreFromBackup(dir, name, now);
    } catch (const DbError& e) {
        ReportStartup(2101, e.message(), false, {path});
        return;
    }
    if (const DataFileCheck c = CheckDataFile(path, name); c.state != DataFileState::Good) {
        ReportStartup(1200, path + QStringLiteral(": ") + c.reason);
        return;
    }
    ReportStartup(2100, reason, false, {path, copyDate, kept});
}

}  // namespace

DataFileCheck CheckDataFile(const QString& path, const QString& name)
{
    const QFileInfo info(path);
    if (!info.exists()) return {DataFileState::Missing, QStringLiteral("the file does not exist")};
    if (info.isDir()) return {DataFileState::Unusable, QStringLiteral("it is a folder, not a file")};

    QStringList report;
    QStringList tables;
    try {
        db::Connection c;
        // Read-write: the first read rolls back a hot journal left by a crash.
        c.open(path, db::OpenMode::ReadWrite);
        c.forEachRow(QStringLiteral("PRAGMA integrity_check"), {},
                     [&](std::span<QVariant> row) { report << row[0].toString(); });
        if (report == QStringList{QStringLiteral("ok")}) tables = c.tableNames();
    } catch (const DbError& e) {
        return failure(e);
    }
    if (report != QStringList{QStringLiteral("ok")})
        return {DataFileState::Damaged, QStringLiteral("the integrity check reports: ") + report.join(QStringLiteral("; "))};
    QStringList missing;
    for (const QString& t : RequiredTables(name))
        if (!tables.contains(t, Qt::CaseInsensitive)) missing << t;
    if (!missing.isEmpty())
        return {DataFileState::Damaged, QStringLiteral("the file lacks the tables ") + missing.join(QStringLiteral(", "))};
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
        moveFile(side, (kept.isEmpty() ? keptName(dir, name, now) : kept) + QLatin1String(suffix));
    }
    copyDataFile(backupPath(dir, name), path);
    return kept;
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
    for (int i = 0; i < kFilesChecked; ++i) {
        const QString& name = DataFileNames()[i];
        const QString path = dataPath(dir, name);
        const QString copy = backupPath(dir, name);
        if (!QFileInfo::exists(path)) {
            if (!QFileInfo::exists(copy)) {
                ReportStartup(1203, path);
                return end();
            }
            if (const DataFileCheck c = CheckDataFile(copy, name); c.state != DataFileState::Good) {
                ReportStartup(1200, copy + QStringLiteral(": ") + c.reason);
                return end();
            }
            try {
                RestoreFromBackup(dir, name, now);
            } catch (const DbError& e) {
                ReportStartup(2101, e.message(), false, {path});
                return end();
            }
            out.restored << path;
        }
        const DataFileCheck check = CheckDataFile(path, name);
        if (check.state == DataFileState::Unusable) {
            ReportStartup(2101, check.reason, false, {path});
            return end();
        }
        if (check.state != DataFileState::Good) {
            handleDamaged(dir, name, check.reason, now);
            return end();
        }
        if (!out.backupDirectory) continue;
        try {
            copyDataFile(path, copy);
        } catch (const DbError& e) {
            ReportStartup(2102, e.message(), true, {path});
        }
    }
    return out;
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
            ReportStartup(2106, e.message(), true, {path});
        }
    }
}

}  // namespace caelivo
