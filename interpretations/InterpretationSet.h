// interpretations/InterpretationSet.h - the active interpretation set.
//
// The rule texts of the reports live in one table of texty.dbm per set;
// table Sady lists the sets (Tbl names the table). TableAstro shows the
// active set's table, every report and editor reads it, and setting Sada
// remembers it.
#pragma once

#include "interpretations/RuleConstellation.h"
#include "platform/db/Connection.h"

#include <QString>

#include <cstdint>

namespace caelivo {

inline const QString kDefaultInterpretationSet = QStringLiteral("RodarED");

// 1 while the set dialog is to create a new set, 0 while it edits the
// current one; the rule editor sets it before showing the dialog.
inline std::uint8_t NewSetMode = 0;

// Where the names of new rule tables are drawn from (tests put their own).
inline RandomDraw RuleTableRandom = SystemRandomDraw();

// Whether `tableName` is a rule table of texty.dbm: it exists (its name
// compared as SQLite does, numbers included) and has every column of the
// shipped sets' tables.
bool IsRuleTable(const db::Connection& texty, const QString& tableName);

// Makes the set whose rule table is `tableName` active: only a rule table is
// taken; then Sady's cursor goes to its row, setting Sada is stored, a
// pending edit of the old table is posted into the old table, and TableAstro
// opens the new one, its rows read at their first use. False, with nothing
// changed, for a table that does not exist or is no rule table.
bool SelectInterpretationSet(const QString& tableName);

// The statement that makes an empty rule table of that name.
QString CreateRuleTableSql(const QString& tableName);

// Makes a new set: a rule table under a fresh decimal name (NewRuleTableName
// with `random`) and its Sady row (`name`, `description`), both in one
// transaction of texty.dbm; then a pending insert of TableSada (the set
// dialog's row) is cancelled, TableSada reloaded and the new set made
// active. Returns the table name. DbError when no fresh name was drawn or
// the file refuses: then nothing is written and TableSada keeps its pending
// row, so the typed name and description stay.
QString CreateInterpretationSet(const QString& name, const QString& description, const RandomDraw& random);

// Deletes the set of Sady row `sadyRowId` whose rule table is `tableName`:
// a pending edit of the table being dropped is cancelled (one of another
// table is posted), then its rows, its table (when it exists) and its Sady
// row go in one transaction. TableSada is reloaded and the first set by
// name that can be opened becomes active. Returns the table name of the
// first set by name when that one could not be opened (a missing or damaged
// table), else empty. DbError, nothing deleted, when the file refuses.
QString DeleteInterpretationSet(qint64 sadyRowId, const QString& tableName);

// Moves TableSada's cursor to the row with that rowid; false when it is gone.
bool LocateSetRow(qint64 sadyRowId);

}  // namespace caelivo
