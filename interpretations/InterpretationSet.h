// interpretations/InterpretationSet.h - the active interpretation set.
//
// The rule texts of the reports live in one table of texty.dbm per set;
// table Sady lists the sets (Tbl names the table). TableAstro shows the
// active set's table, every report and editor reads it, and setting Sada
// remembers it.
#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace caelivo {

inline const QString kDefaultInterpretationSet = QStringLiteral("RodarED");

// Whether `tableName` is a rule table of texty.dbm: it exists (its name
// compared as SQLite does, numbers included) and has every column of the
// shipped sets' tables.
bool IsRuleTable(const db::Connection& texty, const QString& tableName);

// Makes the set whose rule table is `tableName` active: only a rule table is
// taken; then Sady's cursor goes to its row, setting Sada is stored, a
// pending edit of the old table is posted into the old table, and TableAstro
// opens the new one. False, with nothing changed, for a table that does not
// exist or is no rule table.
bool SelectInterpretationSet(const QString& tableName);

}  // namespace caelivo
