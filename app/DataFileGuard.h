// app/DataFileGuard.h - the data files at start: check, restore, backups.
//
// Before anything opens them, the five files personal, program, texty, lunar
// and kelt (.dbm, in the data directory) are each
//   - restored from BackUp when missing (the program goes on and says so),
//   - checked on a read-write connection, so that SQLite first rolls back the
//     hot journal a crash left behind; a file that is not a database, fails
//     the integrity check or lacks its tables (an empty file is a valid empty
//     database) counts as damaged,
//   - when damaged: its BackUp copy is checked first; a good copy replaces
//     it, the damaged file and its journal are kept in BackUp under a dated
//     name, the user is told, and the program ends; without a good copy the
//     program ends and nothing is moved;
//   - when it cannot be opened at all (locked, no permission, I/O error):
//     the program ends and nothing is touched;
//   - when good: copied into BackUp.
// Every copy is written to a temporary file and renamed over its target, so
// a failed copy keeps the old one. A file is never created by opening it.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace caelivo {

enum class DataFileState {
    Good,
    Missing,
    Damaged,   // restore from BackUp
    Unusable,  // locked, unreadable, unwritable: leave it alone
};

struct DataFileCheck {
    DataFileState state = DataFileState::Good;
    QString reason;  // in SQLite's or the system's words
};

// Checks one data file as described above. `name` is "personal" ... and
// selects the tables the file must hold.
DataFileCheck CheckDataFile(const QString& path, const QString& name);

struct DataFilesOutcome {
    bool goOn = true;       // false: the program ends (exit code 1)
    QStringList restored;   // paths of missing files that came back from BackUp
    bool backupDirectory = true;  // BackUp exists, copies were refreshed
};

// FormCreate's steps for the files of `dir`: BackUp, then for each of the
// five files restore, check and refresh. Messages go to ReportStartup.
// `now` dates the name under which a damaged file is kept.
DataFilesOutcome PrepareDataFiles(const QString& dir, const QDateTime& now);

// Copies BackUp/<name>.dbm over <name>.dbm of `dir`. Whatever is there of
// the file, its journal and its write-ahead log is first moved into BackUp
// under a name dated by `now` (a stale journal would otherwise be replayed
// into the restored file); returns that name, or "" when nothing was there.
// DbError when a move or the copy fails.
QString RestoreFromBackup(const QString& dir, const QString& name, const QDateTime& now);

// The dated copies of the six data files in BackDay (setting BackDay "1"):
// <name> + the locale's short date (characters not allowed in file names
// become "-") + ".dbm"; a copy of the same day is replaced; a file that does
// not exist is skipped. Messages go to ReportStartup.
void WriteDailyBackups(const QString& dir, const QDate& today);
QString DailyBackupName(const QString& name, const QDate& today);

}  // namespace caelivo
