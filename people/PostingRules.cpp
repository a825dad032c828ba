// people/PostingRules.cpp - apply pending changes, commit, and tell the user
// when the file refuses them.
#include "people/PostingRules.h"

#include "core/DroppedChanges.h"
#include "people/PeopleHost.h"

namespace caelivo {

// Writes a table's cached changes to its file and turns a refusal into a message followed by
// ChangeNotSaved. OpenWithPostingRule hangs ApplyPendingUpdates on a table's post and delete;
// ApplyPendingAtClose runs it over several tables, absorbing each ChangeNotSaved. Messages need
// PeopleWindows to be set, while the exception is raised without it too.
void ApplyPendingUpdates(db::Dataset& table)
{
    if (!table.hasPendingUpdates())
        return;
    std::vector<db::DroppedChange> dropped;
    try {
        dropped = table.applyUpdates();
    } catch (const DbError& e) {
        ReportNotSaved(e);
    }
    if (PeopleWindows)
        for (const db::DroppedChange& change : dropped)
            PeopleWindows->showInformation(DroppedChangeText(change));
}

void OpenWithPostingRule(db::Dataset& table, db::Connection& file, const QString& name, const QString& order, bool cached,
                         RowsRead rows)
{
    table.setCachedUpdates(cached);
    table.setOrder(order);
    if (rows == RowsRead::AtFirstUse)
        table.openTableOnFirstUse(file, name);
    else
        table.openTable(file, name);
    table.afterPost = ApplyPendingUpdates;
    table.afterDelete = ApplyPendingUpdates;
}

void ReportNotSaved(const DbError& cause)
{
    if (PeopleWindows)
        PeopleWindows->showInformation(NotSavedText(cause));
    throw ChangeNotSaved(cause.message(), cause.kind(), cause.cause());
}

// Null and closed tables are skipped and don't spoil the result. An exception other than
// ChangeNotSaved ends the loop, leaving the later tables unapplied.
bool ApplyPendingAtClose(std::initializer_list<db::Dataset*> tables)
{
    bool all = true;
    for (db::Dataset* t : tables) {
        if (!t || !t->isOpen())
            continue;
        try {
            ApplyPendingUpdates(*t);
        } catch (const ChangeNotSaved&) {
            all = false;
        }
    }
    return all;
}

void TableNastavAfterPost(db::Dataset& sets)
{
    ApplyPendingUpdates(sets);
}

}  // namespace caelivo
