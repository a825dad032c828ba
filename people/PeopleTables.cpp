// people/PeopleTables.cpp - opening the shared tables of states, places,
// clock changes, persons and events with their rules.
#include "people/PeopleTables.h"

#include "core/ChartModel.h"
#include "people/PersonsStore.h"
#include "people/PlacesStore.h"
#include "people/PostingRules.h"

namespace caelivo {
namespace {

// Places and clock changes are large and nothing of the start reads them:
// their rows are read at their first use.
enum class Rows { Now, AtFirstUse };

void openCached(db::Dataset& table, db::Connection& file, const QString& name, const QString& order, Rows rows = Rows::Now)
{
    table.setCachedUpdates(true);
    table.setOrder(order);
    if (rows == Rows::AtFirstUse) {
        table.openTableOnFirstUse(file, name);
        return;
    }
    table.openTable(file, name);
}

// Files made before Event.ID had an index get it at their first open; the
// new-key search and the event lookups go through it. A file that takes no
// writes now (read-only, or locked by another program) works without it,
// only slower.
void indexEventKeys(db::Connection& personal)
{
    try {
        personal.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS EventID ON Event (ID)"));
    } catch (const DbError& e) {
        if (e.kind() != DbError::Kind::ReadOnly && e.kind() != DbError::Kind::Busy)
            throw;
    }
}

}  // namespace

void OpenPeopleTables(db::Connection& personal, PeopleDatasets& t)
{
    indexEventKeys(personal);
    openCached(t.TableStat, personal, QStringLiteral("Stat"), StatColumn);
    openCached(t.TableMista, personal, QStringLiteral("Mista"), NazevColumn, Rows::AtFirstUse);
    openCached(t.TableLC, personal, QStringLiteral("LC"), QString(), Rows::AtFirstUse);
    openCached(t.TableOsoby, personal, QStringLiteral("Osoby"), QStringLiteral("Jmeno"));
    openCached(t.TableEvent, personal, QStringLiteral("Event"), QStringLiteral("Datum"));

    // Deletions of states and clock changes wait for the next post or the close.
    t.TableStat.afterPost = ApplyPendingUpdates;
    t.TableLC.afterPost = ApplyPendingUpdates;
    t.TableMista.beforePost = TableMistaBeforePost;
    t.TableMista.afterPost = TableMistaAfterPost;
    t.TableMista.afterScroll = TableMistaAfterScroll;

    t.TableOsoby.beforeInsert = TableOsobyBeforeEdit;
    t.TableOsoby.beforeEdit = TableOsobyBeforeEdit;
    t.TableOsoby.beforePost = TableOsobyBeforePost;
    t.TableOsoby.afterPost = TableOsobyAfterPost;
    t.TableOsoby.afterCancel = TableOsobyAfterPost;
    t.TableOsoby.beforeDelete = TableOsobyBeforeDelete;

    t.TableEvent.beforeInsert = TableEventBeforeEdit;
    t.TableEvent.beforeEdit = TableEventBeforeEdit;
    t.TableEvent.beforePost = TableEventBeforePost;
    t.TableEvent.afterPost = TableEventAfterPost;
    t.TableEvent.afterCancel = TableEventAfterPost;
    t.TableEvent.afterDelete = TableEventAfterDelete;
    t.TableEvent.afterScroll = TableEventAfterScroll;

    PeopleTables = {&personal, &t.TableStat, &t.TableMista, &t.TableLC, &t.TableOsoby, &t.TableEvent};
}

void ClosePeopleTables(PeopleDatasets& t)
{
    PeopleTables = {};
    for (db::Dataset* table : {&t.TableEvent, &t.TableOsoby, &t.TableLC, &t.TableMista, &t.TableStat}) {
        table->beforeInsert = table->beforeEdit = table->beforePost = table->beforeDelete = nullptr;
        table->afterPost = table->afterCancel = table->afterDelete = table->afterScroll = nullptr;
        table->close();
    }
}

}  // namespace caelivo
