// platform/db/DatasetImpl.h - the inside of a dataset, shared by the files
// that implement it: storage, order and view, cursor and edit state, the
// change log and the locate indexes. Not for use outside platform/db.
//
// Storage: one flat vector of values, fieldCount() per storage slot. A slot is
// never reused while the dataset is open, so slot numbers also give the load
// order, which breaks ties between rows the order holds equal. `order` lists
// the live slots in the current order, `view` those the filter lets through,
// and `pos` maps a slot to its place in `view` (-1 when hidden or deleted).
// Text sort keys are computed once per row and column; locate indexes hash the
// normalised key of every live slot and are kept up to date on every change.
//
// Every public operation finishes its own bookkeeping before it calls an event
// handler, and handlers are called through a copy, so a handler may move the
// cursor, post, apply or even replace itself.
#pragma once

#include "platform/db/Dataset.h"

#include <QCollator>

#include <algorithm>
#include <memory>
#include <vector>

namespace caelivo::db {

namespace detail {

// SQLite's column affinity, from the declared type by SQLite's own rules.
enum class Affinity : quint8 { Blob, Integer, Text, Real, Numeric };

// The language of a column by the suffix of its name (see setOrder);
// kInterface for a column that follows the interface language.
int languageOfColumn(const QString& name);

// ---- values -------------------------------------------------------------------

inline const QString& stringOf(const QVariant& v) { return *static_cast<const QString*>(v.constData()); }
inline const QByteArray& bytesOf(const QVariant& v) { return *static_cast<const QByteArray*>(v.constData()); }
inline qint64 intOf(const QVariant& v) { return *static_cast<const qint64*>(v.constData()); }
inline double doubleOf(const QVariant& v) { return *static_cast<const double*>(v.constData()); }

inline bool integralValue(double d, qint64& out)
{
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
        return false;
    const auto i = qint64(d);
    if (double(i) != d)
        return false;
    out = i;
    return true;
}

// SQLite's text of a REAL ("%!.15g": always with a decimal point).
QString realText(double d);
// A text that SQLite would take as a number in a numeric column.
bool parseNumber(const QString& text, QVariant& out);
// Two stored values are the same when type and value agree.
bool sameStored(const QVariant& a, const QVariant& b);

// Locate index over a list of fields: chained buckets of slots by key hash.
struct LocateIndex {
    std::vector<int> fields;
    bool caseInsensitive = false;
    std::vector<int> heads;       // bucket -> first slot, -1 for none
    std::vector<int> next;        // slot -> next slot in its bucket
    std::vector<quint64> hashes;  // slot -> hash of its key
    std::vector<quint8> member;   // slot -> in the index (its key has no NULL)
    // One-field indexes also keep integer keys here, so the commonest lookup
    // (a row by its integer ID) compares plain numbers.
    std::vector<quint8> isInt;    // slot -> its key is an integer
    std::vector<qint64> intKey;   // slot -> that integer
    qsizetype size = 0;
};

constexpr int kNoSlot = -1;
// Stands for the row being inserted when telling whether the cursor moved.
constexpr int kNewRow = -2;

}  // namespace detail

// ---- the dataset's state ------------------------------------------------------------

struct Dataset::Impl {
    enum Pending : quint8 { None = 0, Inserted = 1, Updated = 2 };

    struct Change {
        enum class Kind : quint8 { Insert, Update, Delete } kind;
        int slot;
        qint64 rowid;                // the row in the file (Update, Delete)
        std::vector<quint8> mask;    // the fields an Update writes
    };

    // What a table or query gives when read.
    struct Loaded {
        QStringList fields;
        std::vector<detail::Affinity> affinity;
        std::vector<int> language;
        int pkField = -1;
        QString rowidName;
        std::vector<QVariant> values;
        std::vector<qint64> rowids;
    };

    struct SortKeys {
        int field;
        int language;
        std::vector<QCollatorSortKey> keys;  // by slot
    };

    struct WriteOp {
        Change::Kind kind;
        qint64 rowid;
        const QVariant* values;
        const std::vector<quint8>* mask;
    };

    struct Written {
        qint64 rowid;
        std::vector<QVariant> values;
        bool gone = false;  // an update whose row is no longer in the file
    };

    Impl(Dataset& owner, const QString& datasetName) : q(owner), name(datasetName) {}

    Dataset& q;
    QString name;
    QString table;
    Connection* conn = nullptr;
    bool fromQuery = false;
    QString querySql;
    QVariantList queryParams;

    QStringList fields;
    std::vector<detail::Affinity> affinity;
    std::vector<int> language;
    int pkField = -1;  // the INTEGER PRIMARY KEY column, which is the rowid
    QString rowidName;
    int nf = 0;

    std::vector<QVariant> values;
    std::vector<qint64> rowids;  // 0 for a row whose insert is pending
    std::vector<quint8> alive;
    std::vector<quint8> pending;
    std::vector<quint8> passes;
    std::vector<int> pos;
    std::vector<int> order;
    std::vector<int> view;
    int cur = -1;
    bool atEof = true;
    bool atBof = true;

    DatasetState state = DatasetState::Inactive;
    std::vector<QVariant> buffer;
    int editSlot = detail::kNoSlot;
    bool modified = false;
    int inBeforePost = 0;

    QStringList orderNames;
    std::vector<int> orderFields;
    std::vector<int> orderKeys;  // per order field: its entry in sortKeys
    std::vector<SortKeys> sortKeys;

    RecordFilter filter;
    bool isFiltered = false;

    bool cached = false;
    std::vector<Change> log;

    mutable std::vector<std::unique_ptr<detail::LocateIndex>> indexes;

    quint64 generation = 0;
    void touchRows();  // a new generation: the stored rows changed

    // A table opened for reading at its first use (openTableOnFirstUse):
    // set until its rows are read.
    Connection* deferredConn = nullptr;
    bool deferred() const { return deferredConn != nullptr; }
    void loadDeferred();
    // Every operation that reads or changes rows calls this first.
    void ensureLoaded()
    {
        if (deferredConn)
            loadDeferred();
    }

    // ---- basics ----
    int slotCount() const { return int(rowids.size()); }
    const QVariant& at(int slot, int field) const { return values[size_t(slot) * size_t(nf) + size_t(field)]; }
    QVariant& at(int slot, int field) { return values[size_t(slot) * size_t(nf) + size_t(field)]; }
    int currentSlot() const { return cur >= 0 && cur < int(view.size()) ? view[size_t(cur)] : detail::kNoSlot; }
    int shownRow() const { return state == DatasetState::Insert ? detail::kNewRow : currentSlot(); }
    bool editing() const { return state == DatasetState::Edit || state == DatasetState::Insert; }

    QString describe() const
    {
        if (!table.isEmpty() && !name.isEmpty() && name != table)
            return QStringLiteral("dataset \"%1\" (table \"%2\")").arg(name, table);
        if (!table.isEmpty())
            return QStringLiteral("table \"%1\"").arg(table);
        if (!name.isEmpty())
            return QStringLiteral("dataset \"%1\"").arg(name);
        return QStringLiteral("query dataset");
    }

    void requireActive() const
    {
        if (state == DatasetState::Inactive)
            throw DbError(QStringLiteral("The %1 is not open").arg(describe()));
    }

    void requireWritable() const
    {
        if (fromQuery)
            throw DbError(QStringLiteral("The %1 is read-only: it holds the rows of a query").arg(describe()));
    }

    int fieldIndex(const QString& field) const
    {
        // The exact spelling is by far the common case and the cheapest test.
        for (int i = 0; i < nf; ++i)
            if (fields.at(i) == field)
                return i;
        for (int i = 0; i < nf; ++i)
            if (fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    int requireField(const QString& field) const
    {
        const int i = fieldIndex(field);
        if (i < 0)
            throw DbError(QStringLiteral("Unknown field \"%1\" in %2").arg(field, describe()));
        return i;
    }

    void fire(const DatasetEvent& event)
    {
        if (event) {
            const DatasetEvent handler = event;  // the handler may replace itself
            handler(q);
        }
    }

    // Moves the cursor; afterScroll runs when the current row changed.
    void moveCursor(int position, bool eof, bool bof)
    {
        const int before = shownRow();
        cur = position;
        atEof = eof;
        atBof = bof;
        if (currentSlot() != before)
            fire(q.afterScroll);
    }

    // Puts the cursor on `slot` when it is visible, else on the row now at
    // `fallback`; no event.
    void placeCursor(int slot, int fallback)
    {
        const int n = int(view.size());
        if (slot >= 0 && pos[size_t(slot)] >= 0)
            cur = pos[size_t(slot)];
        else
            cur = n == 0 ? -1 : std::clamp(fallback, 0, n - 1);
        atEof = atBof = n == 0;
    }

    // Leaves Edit or Insert the way a move does: a changed buffer is posted,
    // an unchanged one dropped. Not while a before-post handler runs, which
    // would post again.
    void checkBrowseMode()
    {
        if (!editing() || inBeforePost > 0)
            return;
        if (modified)
            q.post();
        else
            q.cancel();
    }

    // ---- rows: loading, filter and slots (Dataset.cpp) ----
    void showLoaded(Loaded&& loaded, bool scrollEvent = true);
    Loaded loadTable(Connection& connection, const QString& tableName) const;
    static Loaded loadQuery(Connection& connection, const QString& sql, const QVariantList& params);
    void adopt(Loaded&& l);
    void arrange();
    bool accepts(int slot, const RecordFilter& first, const RecordFilter& second) const;
    bool accepts(int slot) const;
    void refilter();
    void applyFilterChange();
    int appendSlot(std::vector<QVariant>&& rowValues, qint64 rowid);
    bool replaceSlot(int slot, std::vector<QVariant>&& rowValues);
    void dropSlot(int slot);

    // ---- order and collation (DatasetOrder.cpp) ----
    void resolveOrder(const QStringList& names);
    QCollatorSortKey sortKeyFor(int field, int lang, int slot) const;
    std::vector<QCollatorSortKey> sortKeysOf(int field, int lang) const;
    void ensureSortKeys();
    // Inline, defined in DatasetOrder.cpp only: the sort calls them for every
    // comparison.
    static inline int rank(const QVariant& v);
    static inline int compareNumbers(const QVariant& a, const QVariant& b);
    inline bool less(int a, int b) const;
    void resort();
    void sortByOneField();
    bool orderIsCurrent(const QStringList& names) const;
    void placeInOrder(int slot);
    void rebuildView();

    // ---- locate indexes (DatasetKeyIndex.cpp) ----
    bool keyHash(const detail::LocateIndex& ix, int slot, quint64& h) const;
    void indexAdd(detail::LocateIndex& ix, int slot) const;
    static void indexRemove(detail::LocateIndex& ix, int slot);
    static void rehash(detail::LocateIndex& ix, size_t buckets);
    detail::LocateIndex& indexFor(const int* fieldList, int n, bool caseInsensitive) const;
    int find(const int* fieldList, const QVariant* searchValues, int n, bool caseInsensitive) const;
    int findInteger(int field, qint64 value, bool caseInsensitive) const;
    int findByNames(const QStringList& names, const QVariant* searchValues, qsizetype count, bool caseInsensitive) const;

    // ---- writing and the change log (DatasetChangeLog.cpp) ----
    Written writeOne(const WriteOp& op);
    std::vector<Written> write(const std::vector<WriteOp>& ops);
    void rollbackAfterFailure();
    DroppedChange droppedChange(int slot) const;
    Change* changeOf(int slot);
    void forgetChange(int slot);
    int postInsert();
    int postEdit();
};

}  // namespace caelivo::db
