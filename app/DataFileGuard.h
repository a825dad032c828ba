// app/DataFileGuard.h - the data files at start and at close: check,
// restore, backups.
//
// Before anything opens them, the five files personal, program, texty, lunar
// and kelt (.dbm, in the data directory) are each
//   - restored from BackUp when missing (the program goes on and says so),
//   - refused when the program could not write to them (the file or its
//     folder write-protected): the program ends and nothing is touched,
//   - checked on a read-write connection, so that SQLite first rolls back the
//     hot journal a crash left behind (or takes in its write-ahead log); a
//     file that is not a database, fails the integrity check, or lacks a
//     table or a column of its schema counts as damaged (an empty file is a
//     valid empty database),
//   - when damaged: its BackUp copy is checked first; a good copy replaces
//     it, the damaged file and its journal or log are kept in BackUp under a
//     dated name, the user is told, and the program ends; without a good copy
//     the program ends and nothing is moved;
//   - when it cannot be opened at all (locked, I/O error): the program ends
//     and nothing is touched.
// Only when all five pass are their copies in BackUp refreshed; the copy
// being replaced is kept as BackUp/Previous/<name>.dbm (one generation).
// Every copy is written to a temporary file and renamed into place, so a
// failed copy keeps the old one. A file is never created by opening it.
#pragma once

#include "platform/db/DbError.h"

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
    DbError::Kind kind = DbError::Kind::Other;
};

// Checks one data file as described above. `name` is "personal" ... and
// selects the tables and columns the file must hold.
DataFileCheck CheckDataFile(const QString& path, const QString& name);

// Whether the program can write to the file and create its journal beside
// it: Good, or Unusable with the system's cause.
DataFileCheck CheckWritable(const QString& path);

struct DataFilesOutcome {
    bool goOn = true;       // false: the program ends (exit code 1)
    QStringList restored;   // paths of missing files that came back from BackUp
    bool backupDirectory = true;  // BackUp exists, copies were refreshed
};

// FormCreate's steps for the files of `dir`: BackUp, then for each of the
// five files restore and check, then the copies refreshed. Messages go to
// ReportStartup. `now` dates the name under which a damaged file is kept.
DataFilesOutcome PrepareDataFiles(const QString& dir, const QDateTime& now);

// The copies in BackUp refreshed from every one of the five files that
// passes the check (at a clean close, after the pending changes are
// written). A file that fails, or a copy that cannot be written, is named
// through ReportStartup as information; the old copy stays.
void RefreshBackups(const QString& dir);

// Copies BackUp/<name>.dbm over <name>.dbm of `dir`. Whatever is there of
// the file, its journal and its write-ahead log is first moved into BackUp
// under a name dated by `now` (a stale journal or log would otherwise be
// replayed into the restored file); returns that name, or "" when nothing
// was there. DbError with the failed operation's own cause when a move or
// the copy fails.
QString RestoreFromBackup(const QString& dir, const QString& name, const QDateTime& now);

// The dated copies of the six data files in BackDay (setting BackDay "1"):
// <name> + the locale's short date (characters not allowed in file names
// become "-") + ".dbm"; a copy of the same day is replaced; a file that does
// not exist is skipped. Messages go to ReportStartup.
void WriteDailyBackups(const QString& dir, const QDate& today);
QString DailyBackupName(const QString& name, const QDate& today);

}  // namespace caelivo
