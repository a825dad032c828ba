// people/PostingRules.h - every post of a shared table reaches its file at once.
//
// The shared tables hold cached updates. One routine writes a table's pending
// changes to the file in one transaction and commits them; it is the
// after-post handler of Sets, Stat, LC, PoznObjekt, Symbol, Numera, Luna and
// Kelt, the after-post and after-delete handler of the active rule table and
// of Sady, the after-delete handler of Luna, and it runs inside the rules of
// persons, events and places. A table without cached updates has nothing
// pending, so there it does nothing.
//
// A write that the file refuses (read-only, locked, full, a rejecting
// trigger) is rolled back and every change stays pending in the table, to be
// written with the next post or at close; the user is told with phrase 1610
// and the cause, and the writer gets ChangeNotSaved. An edit whose row another
// program deleted is dropped and told by itself (phrase 2372, naming the row);
// the other changes are written.
#pragma once

#include "core/NotSaved.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"

#include <initializer_list>

namespace caelivo {

// Applies the pending changes of `table` and commits them; nothing when
// nothing is pending. ChangeNotSaved when the file refuses them.
void ApplyPendingUpdates(db::Dataset& table);

// When a table's rows are read: at its opening, or at their first use (large
// tables that nothing of the start reads).
enum class RowsRead { AtOpening, AtFirstUse };

// Opens `name` of `file` in `order` with the rule that every post and delete
// reaches the file at once (without a cache nothing is pending and the rule
// does nothing).
void OpenWithPostingRule(db::Dataset& table, db::Connection& file, const QString& name, const QString& order, bool cached,
                         RowsRead rows = RowsRead::AtOpening);

// Tells the user that a change was not saved (phrase 1610 and the cause) and
// raises ChangeNotSaved; for the rules that write with SQL of their own.
[[noreturn]] void ReportNotSaved(const DbError& cause);

// At close: applies each table's pending changes in the order given, going on
// past a table that fails (the user is told of each). True when all reached
// their files.
bool ApplyPendingAtClose(std::initializer_list<db::Dataset*> tables);

// After every post of Sets: apply and commit the pending change, so that
// each settings write reaches personal.dbm before the writer returns.
void TableNastavAfterPost(db::Dataset& sets);

}  // namespace caelivo
