// platform/db/DatasetChangeLog.cpp - writing a dataset's rows to its file:
// a post or delete at once, or, with cached updates, kept in a change log and
// applied in order inside one transaction; each written row is read back.
#include "platform/db/DatasetImpl.h"

namespace caelivo::db {

using namespace detail;

Dataset::Impl::Written Dataset::Impl::writeOne(const WriteOp& op)
{
    const QString quoted = Connection::quoteIdentifier(table);
    qint64 rowid = op.rowid;
    if (op.kind == Change::Kind::Delete) {
        conn->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted, rowidName), {rowid});
        return {rowid, {}};
    }
    if (op.kind == Change::Kind::Insert) {
        // NULL fields are left out so that column defaults and the
        // INTEGER PRIMARY KEY are filled in by SQLite.
        QStringList columns;
        QVariantList params;
        for (int f = 0; f < nf; ++f)
            if (op.values[f].isValid()) {
                columns << Connection::quoteIdentifier(fields.at(f));
                params << op.values[f];
            }
        if (columns.isEmpty())
            conn->exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted));
        else
            conn->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(quoted, columns.join(u','), QStringList(params.size(), QStringLiteral("?")).join(u',')),
                       params);
        rowid = conn->lastInsertRowId();
    } else {
        QStringList sets;
        QVariantList params;
        for (int f = 0; f < nf; ++f)
            if ((*op.mask)[size_t(f)]) {
                sets << Connection::quoteIdentifier(fields.at(f)) + QStringLiteral(" = ?");
                params << op.values[f];
            }
        params << rowid;
        const int changed = conn->exec(
            QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(quoted, sets.join(u','), rowidName), params);
        if (changed == 0)
            return {rowid, {}, true};  // the row went from the file meanwhile
        if (pkField >= 0 && (*op.mask)[size_t(pkField)] && op.values[pkField].typeId() == QMetaType::LongLong)
            rowid = intOf(op.values[pkField]);
    }
    // Read the row back: defaults, triggers and SQLite's conversions make
    // the file's values the ones to hold.
    Written written{rowid, {}};
    conn->forEachRow(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoted, rowidName), {rowid},
                     [&](std::span<QVariant> row) {
                         written.values.assign(std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
                     });
    if (int(written.values.size()) != nf)
        throw DbError(QStringLiteral("row %1 cannot be read back; the table changed since it was loaded").arg(rowid));
    return written;
}

// Writes the operations in one transaction; on any failure rolls back and
// raises a DbError naming the table and the cause.
std::vector<Dataset::Impl::Written> Dataset::Impl::write(const std::vector<WriteOp>& ops)
{
    std::vector<Written> written;
    written.reserve(ops.size());
    try {
        conn->begin();
        for (const WriteOp& op : ops)
            written.push_back(writeOne(op));
        conn->commit();
    } catch (const DbError& e) {
        rollbackAfterFailure();
        throw DbError(QStringLiteral("Changes to table \"%1\" were not saved. %2").arg(table, e.message()), e.kind(),
                      e.cause());
    } catch (...) {
        rollbackAfterFailure();
        throw;
    }
    return written;
}

void Dataset::Impl::rollbackAfterFailure()
{
    // The write's own error is the one to report; a rollback that fails
    // as well (the file gone) adds nothing the user can act on.
    try {
        conn->rollback();
    } catch (const DbError&) {
    }
}

Dataset::Impl::Change* Dataset::Impl::changeOf(int slot)
{
    if (pending[size_t(slot)] == None)
        return nullptr;
    for (Change& c : log)
        if (c.slot == slot && c.kind != Change::Kind::Delete)
            return &c;
    return nullptr;
}

void Dataset::Impl::forgetChange(int slot)
{
    log.erase(std::remove_if(log.begin(), log.end(),
                             [&](const Change& c) { return c.slot == slot && c.kind != Change::Kind::Delete; }),
              log.end());
    pending[size_t(slot)] = None;
}

int Dataset::Impl::postInsert()
{
    std::vector<QVariant> row = buffer;
    if (cached) {
        const int slot = appendSlot(std::move(row), 0);
        pending[size_t(slot)] = Inserted;
        log.push_back({Change::Kind::Insert, slot, 0, {}});
        return slot;
    }
    std::vector<Written> w = write({{Change::Kind::Insert, 0, buffer.data(), nullptr}});
    return appendSlot(std::move(w.front().values), w.front().rowid);
}

int Dataset::Impl::postEdit()
{
    const int slot = editSlot;
    std::vector<quint8> mask(size_t(nf), 0);
    bool any = false;
    for (int f = 0; f < nf; ++f)
        any |= (mask[size_t(f)] = !sameStored(buffer[size_t(f)], at(slot, f))) != 0;
    if (!any)
        return slot;
    std::vector<QVariant> row;
    if (cached) {
        if (pending[size_t(slot)] == Updated) {
            Change* c = changeOf(slot);
            for (int f = 0; f < nf; ++f)
                c->mask[size_t(f)] |= mask[size_t(f)];
        } else if (pending[size_t(slot)] == None) {
            log.push_back({Change::Kind::Update, slot, rowids[size_t(slot)], std::move(mask)});
            pending[size_t(slot)] = Updated;
        }
        // A pending insert writes the row's latest values when applied.
        row = buffer;
    } else {
        std::vector<Written> w = write({{Change::Kind::Update, rowids[size_t(slot)], buffer.data(), &mask}});
        if (w.front().gone)
            throw DbError(QStringLiteral("Changes to %1 were not saved: row %2 is no longer in the file")
                              .arg(describe())
                              .arg(rowids[size_t(slot)]));
        rowids[size_t(slot)] = w.front().rowid;
        row = std::move(w.front().values);
    }
    replaceSlot(slot, std::move(row));
    return slot;
}

void Dataset::setCachedUpdates(bool on)
{
    if (!on && !d->log.empty())
        throw DbError(QStringLiteral("The %1 has %2 changes not yet written; apply them before turning cached updates off")
                          .arg(d->describe())
                          .arg(d->log.size()));
    d->cached = on;
}

bool Dataset::cachedUpdates() const { return d->cached; }
bool Dataset::hasPendingUpdates() const { return !d->log.empty(); }
int Dataset::pendingUpdateCount() const { return int(d->log.size()); }

std::vector<DroppedChange> Dataset::applyUpdates()
{
    if (d->deferred())
        return {};  // rows never read hold no changes
    d->requireActive();
    d->checkBrowseMode();
    if (d->log.empty())
        return {};
    std::vector<Impl::WriteOp> ops;
    ops.reserve(d->log.size());
    for (const Impl::Change& c : d->log) {
        const QVariant* rowValues = c.kind == Impl::Change::Kind::Delete ? nullptr : &d->at(c.slot, 0);
        ops.push_back({c.kind, c.rowid, rowValues, &c.mask});
    }
    // A failure raises here with every change still pending.
    std::vector<Impl::Written> written = d->write(ops);

    const std::vector<Impl::Change> done = std::move(d->log);
    d->log.clear();
    const int slot = d->currentSlot();
    std::vector<int> moved;
    std::vector<DroppedChange> dropped;
    for (size_t i = 0; i < done.size(); ++i) {
        const Impl::Change& c = done[i];
        if (c.kind == Impl::Change::Kind::Delete)
            continue;
        if (written[i].gone) {
            // Deleted elsewhere: the table follows the file and the change goes.
            dropped.push_back(d->droppedChange(c.slot));
            d->dropSlot(c.slot);
            continue;
        }
        d->pending[size_t(c.slot)] = Impl::None;
        const bool newRowid = d->rowids[size_t(c.slot)] != written[i].rowid;
        d->rowids[size_t(c.slot)] = written[i].rowid;
        if (d->replaceSlot(c.slot, std::move(written[i].values)) || (newRowid && d->orderFields.empty()))
            moved.push_back(c.slot);
    }
    if (moved.size() > 8) {
        d->resort();
    } else {
        for (int s : moved)
            d->placeInOrder(s);
        d->rebuildView();
    }
    d->placeCursor(slot, d->cur);
    if (d->currentSlot() != slot)
        d->fire(afterScroll);
    return dropped;
}

// Names a row by its key: the INTEGER PRIMARY KEY, else the first column.
DroppedChange Dataset::Impl::droppedChange(int slot) const
{
    const int keyField = pkField >= 0 ? pkField : 0;
    const QVariant& key = at(slot, keyField);
    return {table, QStringLiteral("%1 %2").arg(fields.at(keyField), key.isNull() ? QStringLiteral("NULL") : key.toString()),
            rowids[size_t(slot)]};
}

}  // namespace caelivo::db
