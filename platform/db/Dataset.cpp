// platform/db/Dataset.cpp - rows of a table or query in memory: loading,
// values as the file holds them, the cursor, filters, edit states and the
// slots that posts and deletes change. Order and collation, locate indexes
// and the change log have files of their own; DatasetImpl.h describes the
// storage they share.
#include "platform/db/Dataset.h"
#include "platform/db/DatasetImpl.h"
#include "platform/db/StorageValue.h"

#include <atomic>
#include <cmath>

namespace caelivo::db {

using namespace detail;

namespace detail {

// SQLite's text of a REAL ("%!.15g": always with a decimal point).
QString realText(double d)
{
    QString s = QString::number(d, 'g', 15);
    if (s.contains(u"inf") || s.contains(u"nan"))
        return s;
    const qsizetype e = s.indexOf(u'e');
    if (!s.left(e < 0 ? s.size() : e).contains(u'.'))
        s.insert(e < 0 ? s.size() : e, QStringLiteral(".0"));
    return s;
}

// A text that SQLite would take as a number in a numeric column.
bool parseNumber(const QString& text, QVariant& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const qint64 i = t.toLongLong(&ok);
    if (ok) {
        out = QVariant(i);
        return true;
    }
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    out = QVariant(d);
    return true;
}

// Two stored values are the same when type and value agree.
bool sameStored(const QVariant& a, const QVariant& b)
{
    const int t = a.typeId();
    if (t != b.typeId())
        return false;
    switch (t) {
    case QMetaType::LongLong: return intOf(a) == intOf(b);
    case QMetaType::Double: return doubleOf(a) == doubleOf(b);
    case QMetaType::QString: return stringOf(a) == stringOf(b);
    case QMetaType::QByteArray: return bytesOf(a) == bytesOf(b);
    default: return true;  // both NULL
    }
}

}  // namespace detail

namespace {

// The affinity of a declared column type, by SQLite's own rules.
Affinity affinityOf(const QString& declaredType)
{
    const QString t = declaredType.toUpper();
    if (t.contains(u"INT"))
        return Affinity::Integer;
    if (t.contains(u"CHAR") || t.contains(u"CLOB") || t.contains(u"TEXT"))
        return Affinity::Text;
    if (t.isEmpty() || t.contains(u"BLOB"))
        return Affinity::Blob;
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB"))
        return Affinity::Real;
    return Affinity::Numeric;
}

// Turns what a caller hands to setValue() into the value the file will hold:
// INTEGER as qint64, REAL as double, TEXT as QString, BLOB as QByteArray,
// converted by the column's affinity as SQLite converts on write. Returns an
// invalid variant and sets `ok` false for a value SQLite cannot store.
QVariant storageValue(const QVariant& v, Affinity affinity, bool& ok)
{
    QVariant s = sqliteValue(v, ok);
    if (!ok || s.isNull())
        return {};

    switch (affinity) {
    case Affinity::Integer:
    case Affinity::Numeric:
        if (s.typeId() == QMetaType::QString)
            parseNumber(stringOf(s), s);
        if (qint64 i; s.typeId() == QMetaType::Double && integralValue(doubleOf(s), i))
            s = QVariant(i);
        break;
    case Affinity::Real:
        if (s.typeId() == QMetaType::QString)
            parseNumber(stringOf(s), s);
        if (s.typeId() == QMetaType::LongLong)
            s = QVariant(double(intOf(s)));
        break;
    case Affinity::Text:
        if (s.typeId() == QMetaType::LongLong)
            s = QVariant(QString::number(intOf(s)));
        else if (s.typeId() == QMetaType::Double)
            s = QVariant(realText(doubleOf(s)));
        break;
    case Affinity::Blob:
        break;
    }
    return s;
}

}  // namespace

// Takes freshly loaded rows into use: the chosen order, the cursor on
// the first row and (with `scrollEvent`) the after-scroll event.
void Dataset::Impl::showLoaded(Loaded&& loaded, bool scrollEvent)
{
    adopt(std::move(loaded));
    try {
        resolveOrder(orderNames);
    } catch (...) {
        q.close();
        throw;
    }
    arrange();
    placeCursor(kNoSlot, 0);
    atBof = true;
    if (scrollEvent)
        fire(q.afterScroll);
}

Dataset::Impl::Loaded Dataset::Impl::loadTable(Connection& connection, const QString& tableName) const
{
    Loaded l;
    const QueryResult info =
        connection.query(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), {tableName});
    if (info.rows.isEmpty())
        throw DbError(QStringLiteral("There is no table \"%1\" in data file %2").arg(tableName, connection.path()));
    int pkColumns = 0;
    for (const QVariantList& column : info.rows) {
        const QString field = column[0].toString();
        l.fields << field;
        l.affinity.push_back(affinityOf(column[1].toString()));
        l.language.push_back(languageOfColumn(field));
        if (column[2].toLongLong() > 0) {
            ++pkColumns;
            if (column[1].toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0)
                l.pkField = int(l.fields.size()) - 1;
        }
    }
    if (pkColumns != 1)
        l.pkField = -1;
    // A column may itself be named "rowid"; SQLite then answers to the
    // other two names of the row id.
    for (const char* alias : {"rowid", "_rowid_", "oid"})
        if (!l.fields.contains(QLatin1String(alias), Qt::CaseInsensitive)) {
            l.rowidName = QLatin1String(alias);
            break;
        }
    if (l.rowidName.isEmpty())
        throw DbError(QStringLiteral("Table \"%1\" hides its row id behind columns named rowid, _rowid_ and oid")
                          .arg(tableName));

    const int nfields = int(l.fields.size());
    const QString quoted = Connection::quoteIdentifier(tableName);
    try {
        // The count is a cheap look at the table's b-tree and saves the
        // storage from growing row by row.
        const size_t expected = size_t(std::max<qint64>(0, connection.rowCount(tableName)));
        l.rowids.reserve(expected);
        l.values.reserve(expected * size_t(nfields));
        connection.readRows(QStringLiteral("SELECT %1, * FROM %2 ORDER BY %1").arg(l.rowidName, quoted), {},
                            [&](const RowCursor& row) {
                                if (row.columnCount() != nfields + 1)
                                    throw DbError(QStringLiteral("the table's columns changed while it was read"));
                                l.rowids.push_back(row.integer(0));
                                for (int i = 1; i <= nfields; ++i)
                                    l.values.push_back(row.value(i));
                            });
    } catch (const DbError& e) {
        throw DbError(QStringLiteral("Cannot load table \"%1\". %2").arg(tableName, e.message()), e.kind(), e.cause());
    }
    return l;
}

Dataset::Impl::Loaded Dataset::Impl::loadQuery(Connection& connection, const QString& sql, const QVariantList& params)
{
    Loaded l;
    l.fields = connection.forEachRow(sql, params, [&](std::span<QVariant> row) {
        l.rowids.push_back(0);
        for (QVariant& v : row)
            l.values.push_back(std::move(v));
    });
    for (const QString& field : std::as_const(l.fields)) {
        l.affinity.push_back(Affinity::Blob);
        l.language.push_back(languageOfColumn(field));
    }
    return l;
}

// Takes over freshly read rows; keeps name, order, filter, cached mode
// and events. Drops pending changes and indexes.
void Dataset::Impl::adopt(Loaded&& l)
{
    fields = std::move(l.fields);
    affinity = std::move(l.affinity);
    language = std::move(l.language);
    pkField = l.pkField;
    rowidName = std::move(l.rowidName);
    nf = int(fields.size());
    values = std::move(l.values);
    rowids = std::move(l.rowids);
    const size_t n = rowids.size();
    alive.assign(n, 1);
    pending.assign(n, None);
    passes.assign(n, 1);
    pos.assign(n, -1);
    log.clear();
    indexes.clear();
    sortKeys.clear();
    orderKeys.clear();
    buffer.clear();
    editSlot = kNoSlot;
    modified = false;
    state = DatasetState::Browse;
    cur = -1;
    touchRows();
}

void Dataset::Impl::touchRows()
{
    static std::atomic<quint64> last{0};
    generation = ++last;
}

// After open or refresh: order, filter and view from scratch.
void Dataset::Impl::arrange()
{
    refilter();
    resort();
}

bool Dataset::Impl::accepts(int slot, const RecordFilter& first, const RecordFilter& second) const
{
    if (!isFiltered)
        return true;
    const Record record(q, slot);
    return (!first || first(record)) && (!second || second(record));
}

bool Dataset::Impl::accepts(int slot) const
{
    const RecordFilter first = filter;
    const RecordFilter second = q.onFilterRecord;
    return accepts(slot, first, second);
}

void Dataset::Impl::refilter()
{
    const RecordFilter first = filter;
    const RecordFilter second = q.onFilterRecord;
    std::vector<quint8> result(size_t(slotCount()), 0);
    for (int s = 0; s < slotCount(); ++s)
        result[size_t(s)] = alive[size_t(s)] && accepts(s, first, second);
    passes.swap(result);
}

// Re-filters and keeps the current row when it stays visible, else goes
// to the first row.
void Dataset::Impl::applyFilterChange()
{
    checkBrowseMode();
    const int slot = currentSlot();
    refilter();
    rebuildView();
    if (slot >= 0 && pos[size_t(slot)] >= 0) {
        cur = pos[size_t(slot)];
        return;
    }
    const bool empty = view.empty();
    cur = empty ? -1 : 0;
    atEof = empty;
    atBof = true;
    if (currentSlot() != slot)
        fire(q.afterScroll);
}

int Dataset::Impl::appendSlot(std::vector<QVariant>&& rowValues, qint64 rowid)
{
    const int slot = slotCount();
    values.insert(values.end(), std::make_move_iterator(rowValues.begin()), std::make_move_iterator(rowValues.end()));
    rowids.push_back(rowid);
    alive.push_back(1);
    pending.push_back(None);
    passes.push_back(0);
    pos.push_back(-1);
    for (SortKeys& sk : sortKeys)
        sk.keys.push_back(sortKeyFor(sk.field, sk.language, slot));
    for (auto& ix : indexes)
        indexAdd(*ix, slot);
    touchRows();
    try {
        passes[size_t(slot)] = accepts(slot);
    } catch (...) {
        dropSlot(slot);  // a filter that fails leaves no half-added row behind
        throw;
    }
    return slot;
}

// Gives a slot new values and brings indexes, sort keys and the filter
// result up to date. Returns whether its place in the order may change.
bool Dataset::Impl::replaceSlot(int slot, std::vector<QVariant>&& rowValues)
{
    std::vector<quint8> changed(size_t(nf), 0);
    bool any = false;
    for (int f = 0; f < nf; ++f)
        any |= (changed[size_t(f)] = !sameStored(at(slot, f), rowValues[size_t(f)])) != 0;
    if (!any)
        return false;
    auto touches = [&](const std::vector<int>& list) {
        return std::any_of(list.begin(), list.end(), [&](int f) { return changed[size_t(f)] != 0; });
    };
    for (auto& ix : indexes)
        if (touches(ix->fields))
            indexRemove(*ix, slot);
    for (int f = 0; f < nf; ++f)
        at(slot, f) = std::move(rowValues[size_t(f)]);
    touchRows();
    for (auto& ix : indexes)
        if (touches(ix->fields))
            indexAdd(*ix, slot);
    for (SortKeys& sk : sortKeys)
        if (changed[size_t(sk.field)])
            sk.keys[size_t(slot)] = sortKeyFor(sk.field, sk.language, slot);
    passes[size_t(slot)] = accepts(slot);
    return touches(orderFields);
}

void Dataset::Impl::dropSlot(int slot)
{
    touchRows();
    for (auto& ix : indexes)
        indexRemove(*ix, slot);
    alive[size_t(slot)] = 0;
    passes[size_t(slot)] = 0;
    pending[size_t(slot)] = None;
    if (auto it = std::find(order.begin(), order.end(), slot); it != order.end())
        order.erase(it);
    for (size_t v = 0; v < size_t(nf); ++v)
        values[size_t(slot) * size_t(nf) + v] = QVariant();
    rebuildView();
    pos[size_t(slot)] = -1;
}

// ---- Record -------------------------------------------------------------------------

QVariant Record::value(const QString& field) const { return ds_.d->at(row_, ds_.d->requireField(field)); }

QVariant Record::value(int fieldIndex) const
{
    if (fieldIndex < 0 || fieldIndex >= ds_.d->nf)
        throw DbError(QStringLiteral("Field number %1 is outside the %2").arg(fieldIndex).arg(ds_.d->describe()));
    return ds_.d->at(row_, fieldIndex);
}

QString Record::text(const QString& field) const
{
    const QVariant v = value(field);
    return v.isValid() ? v.toString() : QString();
}

// ---- opening --------------------------------------------------------------------------

Dataset::Dataset(const QString& name) : d(std::make_unique<Impl>(*this, name)) {}

Dataset::~Dataset() = default;

void Dataset::openTable(Connection& connection, const QString& table)
{
    Impl::Loaded loaded = d->loadTable(connection, table);
    close();
    d->conn = &connection;
    d->table = table;
    d->fromQuery = false;
    d->showLoaded(std::move(loaded));
}

void Dataset::openTableOnFirstUse(Connection& connection, const QString& table)
{
    if (!connection.hasTable(table))
        throw DbError(QStringLiteral("There is no table \"%1\" in data file %2").arg(table, connection.path()));
    close();
    d->conn = &connection;
    d->table = table;
    d->fromQuery = false;
    d->deferredConn = &connection;
}

// Reads the rows of a table opened for its first use, as openTable would
// have; a failure leaves it waiting, so the next use tries again. The
// cursor lands on the first row without an after-scroll event: the open
// that event belongs to happened earlier, and the use that reads the rows
// is not a move.
void Dataset::Impl::loadDeferred()
{
    Loaded loaded = loadTable(*deferredConn, table);
    deferredConn = nullptr;
    showLoaded(std::move(loaded), false);
}

void Dataset::openQuery(Connection& connection, const QString& sql, const QVariantList& params)
{
    Impl::Loaded loaded = Impl::loadQuery(connection, sql, params);
    close();
    d->conn = &connection;
    d->table.clear();
    d->fromQuery = true;
    d->querySql = sql;
    d->queryParams = params;
    d->showLoaded(std::move(loaded));
}

void Dataset::close()
{
    // Closing drops the edit buffer and pending changes without events.
    d->deferredConn = nullptr;
    d->state = DatasetState::Inactive;
    d->values.clear();
    d->rowids.clear();
    d->alive.clear();
    d->pending.clear();
    d->passes.clear();
    d->pos.clear();
    d->order.clear();
    d->view.clear();
    d->buffer.clear();
    d->log.clear();
    d->indexes.clear();
    d->sortKeys.clear();
    d->orderKeys.clear();
    d->orderFields.clear();
    d->fields.clear();
    d->affinity.clear();
    d->language.clear();
    d->nf = 0;
    d->cur = -1;
    d->atEof = d->atBof = true;
    d->touchRows();
    d->editSlot = kNoSlot;
    d->modified = false;
}

bool Dataset::isOpen() const { return d->state != DatasetState::Inactive || d->deferred(); }
bool Dataset::rowsRead() const { return d->state != DatasetState::Inactive; }

void Dataset::refresh()
{
    if (d->deferred())
        return;  // nothing read yet: the first use reads the file as it is then
    d->requireActive();
    d->checkBrowseMode();
    const int slot = d->currentSlot();
    const qint64 keepRowid = slot >= 0 ? d->rowids[size_t(slot)] : 0;
    const int keepPos = d->cur;
    Impl::Loaded loaded = d->fromQuery ? Impl::loadQuery(*d->conn, d->querySql, d->queryParams)
                                       : d->loadTable(*d->conn, d->table);
    const QStringList keepOrder = d->orderNames;
    d->adopt(std::move(loaded));
    try {
        d->resolveOrder(keepOrder);
    } catch (...) {
        close();
        throw;
    }
    d->arrange();
    int found = -1;
    if (keepRowid != 0)
        for (int s = 0; s < d->slotCount() && found < 0; ++s)
            if (d->rowids[size_t(s)] == keepRowid)
                found = s;
    d->placeCursor(found, keepPos);
    // The values under the cursor may have changed even when the row did not.
    d->fire(afterScroll);
}

const QString& Dataset::name() const { return d->name; }
const QString& Dataset::tableName() const { return d->table; }
Connection* Dataset::connection() const { return d->conn; }

// ---- fields -------------------------------------------------------------------------------

int Dataset::fieldCount() const
{
    d->ensureLoaded();
    return d->nf;
}
QStringList Dataset::fieldNames() const
{
    d->ensureLoaded();
    return d->fields;
}
int Dataset::fieldIndex(const QString& field) const
{
    d->ensureLoaded();
    return d->fieldIndex(field);
}
int Dataset::requireField(const QString& field) const
{
    d->ensureLoaded();
    return d->requireField(field);
}

QVariant Dataset::value(const QString& field) const
{
    d->ensureLoaded();
    d->requireActive();
    return value(d->requireField(field));
}

QVariant Dataset::value(int fieldIndex) const
{
    d->ensureLoaded();
    d->requireActive();
    if (fieldIndex < 0 || fieldIndex >= d->nf)
        throw DbError(QStringLiteral("Field number %1 is outside the %2").arg(fieldIndex).arg(d->describe()));
    if (d->editing())
        return d->buffer[size_t(fieldIndex)];
    const int slot = d->currentSlot();
    return slot >= 0 ? d->at(slot, fieldIndex) : QVariant();
}

QString Dataset::text(const QString& field) const
{
    const QVariant v = value(field);
    return v.isValid() ? v.toString() : QString();
}

void Dataset::setValue(const QString& field, const QVariant& value)
{
    d->ensureLoaded();
    d->requireActive();
    setValue(d->requireField(field), value);
}

void Dataset::setValue(int fieldIndex, const QVariant& value)
{
    d->ensureLoaded();
    d->requireActive();
    if (fieldIndex < 0 || fieldIndex >= d->nf)
        throw DbError(QStringLiteral("Field number %1 is outside the %2").arg(fieldIndex).arg(d->describe()));
    const QString& field = d->fields.at(fieldIndex);
    if (!d->editing())
        throw DbError(QStringLiteral("Cannot change field \"%1\" of the %2: the row is not being edited")
                          .arg(field, d->describe()));
    bool ok = true;
    QVariant stored = storageValue(value, d->affinity[size_t(fieldIndex)], ok);
    if (!ok)
        throw DbError(QStringLiteral("Field \"%1\" of the %2 cannot hold a value of type %3")
                          .arg(field, d->describe(), QString::fromLatin1(value.typeName())));
    d->buffer[size_t(fieldIndex)] = std::move(stored);
    d->modified = true;
}

qint64 Dataset::rowId() const
{
    d->ensureLoaded();
    if (d->state == DatasetState::Edit)
        return d->rowids[size_t(d->editSlot)];
    if (d->state != DatasetState::Browse)
        return 0;
    const int slot = d->currentSlot();
    return slot >= 0 ? d->rowids[size_t(slot)] : 0;
}

// ---- cursor -------------------------------------------------------------------------------

int Dataset::recordCount() const
{
    d->ensureLoaded();
    return isOpen() ? int(d->view.size()) : 0;
}

void Dataset::first()
{
    d->ensureLoaded();
    d->requireActive();
    d->checkBrowseMode();
    const bool empty = d->view.empty();
    d->moveCursor(empty ? -1 : 0, empty, true);
}

void Dataset::last()
{
    d->ensureLoaded();
    d->requireActive();
    d->checkBrowseMode();
    const bool empty = d->view.empty();
    d->moveCursor(int(d->view.size()) - 1, true, empty);
}

void Dataset::next()
{
    d->ensureLoaded();
    d->requireActive();
    d->checkBrowseMode();
    if (d->cur + 1 < int(d->view.size()))
        d->moveCursor(d->cur + 1, false, false);
    else
        d->atEof = true;
}

void Dataset::prior()
{
    d->ensureLoaded();
    d->requireActive();
    d->checkBrowseMode();
    if (d->cur > 0)
        d->moveCursor(d->cur - 1, false, false);
    else
        d->atBof = true;
}

bool Dataset::eof() const
{
    d->ensureLoaded();
    return !isOpen() || d->atEof || d->view.empty();
}
bool Dataset::bof() const
{
    d->ensureLoaded();
    return !isOpen() || d->atBof || d->view.empty();
}
int Dataset::recNo() const
{
    d->ensureLoaded();
    return isOpen() && !d->view.empty() ? d->cur : -1;
}

void Dataset::moveTo(int recNo)
{
    d->ensureLoaded();
    d->requireActive();
    if (recNo < 0 || recNo >= int(d->view.size()))
        throw DbError(QStringLiteral("Row %1 is outside the %2 of %3 rows").arg(recNo).arg(d->describe()).arg(d->view.size()));
    d->checkBrowseMode();
    if (recNo >= int(d->view.size()))  // a posted row may have left the view
        recNo = int(d->view.size()) - 1;
    d->moveCursor(recNo, false, false);
}

QVariant Dataset::valueAt(int recNo, int fieldIndex) const
{
    d->ensureLoaded();
    if (recNo < 0 || recNo >= int(d->view.size()) || fieldIndex < 0 || fieldIndex >= d->nf)
        throw DbError(QStringLiteral("Row %1, field %2 is outside the %3").arg(recNo).arg(fieldIndex).arg(d->describe()));
    return d->at(d->view[size_t(recNo)], fieldIndex);
}

// ---- filtering ------------------------------------------------------------------------------

void Dataset::setFilter(RecordFilter filter)
{
    std::swap(d->filter, filter);
    if (!isOpen() || d->deferred() || !d->isFiltered)
        return;
    try {
        d->applyFilterChange();
    } catch (...) {
        d->filter = std::move(filter);  // a predicate that fails leaves the old one in force
        throw;
    }
}

void Dataset::setFiltered(bool on)
{
    const bool before = d->isFiltered;
    d->isFiltered = on;
    if (!isOpen() || d->deferred())
        return;
    try {
        d->applyFilterChange();
    } catch (...) {
        d->isFiltered = before;
        throw;
    }
}

bool Dataset::filtered() const { return d->isFiltered; }

void Dataset::forEachStoredRecord(const std::function<void(const Record&)>& visit) const
{
    d->ensureLoaded();
    // A copy: the visitor may not change the rows, but it may read the
    // dataset in ways that rebuild the order.
    const std::vector<int> rows = d->order;
    for (const int slot : rows)
        if (d->alive[size_t(slot)]) visit(Record(*this, slot));
}

quint64 Dataset::generation() const
{
    d->ensureLoaded();
    return d->generation;
}

// ---- editing --------------------------------------------------------------------------------

DatasetState Dataset::state() const
{
    d->ensureLoaded();
    return d->state;
}

bool Dataset::editing() const
{
    return d->editing();
}

void Dataset::edit()
{
    d->ensureLoaded();
    d->requireActive();
    d->requireWritable();
    if (d->editing())
        return;
    if (d->currentSlot() < 0) {  // nothing to edit: an empty dataset starts a new row
        insert();
        return;
    }
    d->fire(beforeEdit);
    const int slot = d->currentSlot();  // the handler may have moved the cursor
    if (slot < 0 || d->editing())
        return;
    d->buffer.assign(d->values.begin() + qsizetype(slot) * d->nf, d->values.begin() + qsizetype(slot + 1) * d->nf);
    d->editSlot = slot;
    d->modified = false;
    d->state = DatasetState::Edit;
}

void Dataset::insert()
{
    d->ensureLoaded();
    d->requireActive();
    d->requireWritable();
    d->checkBrowseMode();
    if (d->editing())
        return;
    d->fire(beforeInsert);
    if (d->editing())
        return;
    d->buffer.assign(size_t(d->nf), QVariant());
    d->editSlot = kNoSlot;
    d->modified = false;
    d->state = DatasetState::Insert;
    d->fire(afterScroll);  // the cursor stands on the new row
}

void Dataset::post()
{
    d->ensureLoaded();
    d->requireActive();
    if (!d->editing())
        return;
    if (d->inBeforePost == 0) {
        ++d->inBeforePost;
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{d->inBeforePost};
        d->fire(beforePost);
        if (!d->editing())  // the handler ended the edit itself
            return;
    }
    const bool inserting = d->state == DatasetState::Insert;
    const int previous = d->cur;
    // A failed write raises here, with state and buffer as they were.
    const int slot = inserting ? d->postInsert() : d->postEdit();
    d->state = DatasetState::Browse;
    d->buffer.clear();
    d->editSlot = kNoSlot;
    d->modified = false;
    d->placeInOrder(slot);
    d->rebuildView();
    const bool hidden = d->pos[size_t(slot)] < 0;  // the filter no longer lets the row through
    d->placeCursor(slot, previous);
    if (!hidden)
        d->atEof = d->atBof = false;
    d->fire(afterPost);
    if (hidden)
        d->fire(afterScroll);
}

void Dataset::cancel()
{
    d->ensureLoaded();
    d->requireActive();
    if (!d->editing())
        return;
    const bool wasInsert = d->state == DatasetState::Insert;
    d->state = DatasetState::Browse;
    d->buffer.clear();
    d->editSlot = kNoSlot;
    d->modified = false;
    d->fire(afterCancel);
    if (wasInsert)
        d->fire(afterScroll);  // back on the row that was current before insert()
}

void Dataset::remove()
{
    d->ensureLoaded();
    d->requireActive();
    d->requireWritable();
    if (d->state == DatasetState::Insert) {
        cancel();
        return;
    }
    if (d->currentSlot() < 0)
        throw DbError(QStringLiteral("There is no row to delete in the %1").arg(d->describe()));
    d->fire(beforeDelete);
    const int slot = d->state == DatasetState::Edit ? d->editSlot : d->currentSlot();
    if (slot < 0)
        return;
    if (d->cached) {
        const bool wasInserted = d->pending[size_t(slot)] == Impl::Inserted;
        d->forgetChange(slot);
        if (!wasInserted)  // a row never written needs no delete
            d->log.push_back({Impl::Change::Kind::Delete, slot, d->rowids[size_t(slot)], {}});
    } else {
        d->write({{Impl::Change::Kind::Delete, d->rowids[size_t(slot)], nullptr, nullptr}});
    }
    const int at = d->pos[size_t(slot)] >= 0 ? d->pos[size_t(slot)] : d->cur;
    d->state = DatasetState::Browse;
    d->buffer.clear();
    d->editSlot = kNoSlot;
    d->modified = false;
    d->dropSlot(slot);
    d->placeCursor(kNoSlot, at);
    d->fire(afterDelete);
    d->fire(afterScroll);
}

}  // namespace caelivo::db
