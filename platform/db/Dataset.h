// platform/db/Dataset.h - a table or query held in memory with a cursor.
//
// What the windows and the core read and edit their tables through: rows
// loaded in rowid order, an ordering that can be switched at run time (texts
// compared case-insensitively by the collation of the column's language), a
// current row, exact and prefix locates, filters given as predicates (never
// SQL built from user text), browse/edit/insert states with post, cancel and
// delete, before/after events, and cached updates that are applied to the
// file in one transaction.
//
// Rows are identified by SQLite's rowid; an edited or deleted row is written
// back by rowid, an inserted row gets its rowid (and its INTEGER PRIMARY KEY
// column) when it reaches the file.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace caelivo::db {

enum class DatasetState { Inactive, Browse, Edit, Insert };

class Dataset;

// Read access to one row, handed to filter predicates. `row` is the dataset's
// own storage index of the row (not a cursor position); only the dataset
// makes records.
class Record {
public:
    Record(const Dataset& ds, int row) : ds_(ds), row_(row) {}
    QVariant value(const QString& field) const;
    QVariant value(int fieldIndex) const;
    QString text(const QString& field) const;  // NULL gives ""
private:
    const Dataset& ds_;
    int row_;
};

struct LocateOptions {
    bool caseInsensitive = false;  // texts compared without letter case
};

// A pending change that applyUpdates dropped because its row was no longer
// in the file (another program deleted it or changed its key).
struct DroppedChange {
    QString table;
    QString row;    // the row's key column and value, e.g. "ID 12"
    qint64 rowid;
};

using DatasetEvent = std::function<void(Dataset&)>;
using RecordFilter = std::function<bool(const Record&)>;

class Dataset {
public:
    explicit Dataset(const QString& name = {});
    ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    // ---- opening -------------------------------------------------------
    // Loads every row of `table` in rowid order; posts and applies write back.
    void openTable(Connection& connection, const QString& table);
    // The same as openTable, with the rows read at the first use that needs
    // them (a value, the cursor, a locate, an edit ...) rather than now: for
    // large tables that the program's start does not read. Only the table's
    // existence is checked now. Order, filter and cached mode set before
    // the first use take effect when the rows are read; isOpen() is true
    // from this call on.
    void openTableOnFirstUse(Connection& connection, const QString& table);
    // False while a table opened for its first use has not read its rows;
    // true for every other open dataset. Asking reads nothing.
    bool rowsRead() const;
    // Loads the rows of a query; the dataset is then read-only.
    void openQuery(Connection& connection, const QString& sql, const QVariantList& params = {});
    void close();
    bool isOpen() const;
    // Reloads the rows from the file, keeping the current row when it still
    // exists. Pending cached updates are dropped, so apply them first.
    void refresh();

    const QString& name() const;
    const QString& tableName() const;
    Connection* connection() const;

    // ---- fields --------------------------------------------------------
    // Field names match without regard to letter case ("text" = "Text").
    int fieldCount() const;
    QStringList fieldNames() const;
    int fieldIndex(const QString& field) const;      // -1 when unknown
    int requireField(const QString& field) const;    // DbError naming it when unknown
    bool hasField(const QString& field) const { return fieldIndex(field) >= 0; }

    // Values of the current row (the edit buffer while editing or inserting).
    QVariant value(const QString& field) const;
    QVariant value(int fieldIndex) const;
    QString text(const QString& field) const;        // NULL gives ""
    void setValue(const QString& field, const QVariant& value);  // Edit/Insert only
    void setValue(int fieldIndex, const QVariant& value);
    qint64 rowId() const;                            // rowid of the current row, 0 for none

    // ---- cursor (over the rows the filter lets through, in current order) --
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    void first();
    void last();
    void next();      // past the last row: eof() becomes true, the row stays
    void prior();
    bool eof() const;
    bool bof() const;
    int recNo() const;                 // 0-based position, -1 when empty
    void moveTo(int recNo);
    QVariant valueAt(int recNo, int fieldIndex) const;  // no cursor move

    // ---- ordering ------------------------------------------------------
    // Orders by the listed fields ("Typ;Planeta1" splits at ';'); empty:
    // rowid order. Stable; the current row stays current. Text fields compare
    // case-insensitively with the collation of their language: a name ending
    // in CZ is Czech, SK Slovak, EN English, any other by the interface
    // language set with setInterfaceLanguage (0 Czech, 1 Slovak, other English).
    void setOrder(const QStringList& fields);
    void setOrder(const QString& fieldsSeparatedBySemicolon);
    QStringList order() const;
    static void setInterfaceLanguage(int language);

    // ---- locating --------------------------------------------------------
    // Exact match on one or more fields through an index that is kept up to
    // date; the first matching row in current order becomes current. A failed
    // locate keeps the cursor where it was.
    bool locate(const QString& field, const QVariant& value, LocateOptions options = {});
    bool locate(const QStringList& fields, const QVariantList& values, LocateOptions options = {});
    // The same search without moving the cursor: position or -1.
    int findRow(const QString& field, const QVariant& value, LocateOptions options = {}) const;
    int findRow(const QStringList& fields, const QVariantList& values, LocateOptions options = {}) const;
    // First row in current order whose text begins with `prefix`, letter case
    // ignored; characters match literally ('%', '_', quotes have no meaning).
    bool locatePrefix(const QString& field, const QString& prefix);

    // ---- filtering -------------------------------------------------------
    void setFilter(RecordFilter filter);   // takes effect while filtered()
    void setFiltered(bool on);
    bool filtered() const;

    // ---- reading past the filter ---------------------------------------------
    // Hands every stored row to `visit` in current order, whatever the filter,
    // without moving the cursor or touching an edit buffer: for readers that
    // keep an index of their own over the rows.
    void forEachStoredRecord(const std::function<void(const Record&)>& visit) const;
    // Changes whenever the stored rows do (open, close, refresh, a post or a
    // delete reaching them), never repeating a value in the process, so such a
    // reader can tell its index is out of date.
    quint64 generation() const;

    // ---- editing ---------------------------------------------------------
    DatasetState state() const;
    bool editing() const;  // in Edit or Insert: a row is being changed or added (reads no rows)
    void edit();
    void insert();    // a new empty row; it takes its place in the order on post
    void post();
    void cancel();
    void remove();    // deletes the current row

    // With cached updates on, posts and deletes are kept in a change log until
    // applyUpdates(); otherwise each post and delete reaches the file at once.
    void setCachedUpdates(bool on);
    bool cachedUpdates() const;
    bool hasPendingUpdates() const;
    int pendingUpdateCount() const;
    // Writes the change log in order inside one transaction and commits it.
    // On failure everything is rolled back, every change stays pending and a
    // DbError names the table and the cause. Inserted rows then hold their keys.
    // An edit whose row is no longer in the file cannot be written and would
    // block every later apply: it is dropped, its row leaves the dataset, and
    // it is returned so the caller can tell the user; the rest is written.
    // A delete of a row already gone counts as done.
    std::vector<DroppedChange> applyUpdates();

    // ---- events ------------------------------------------------------------
    // A SilentAbort thrown by a before-event leaves state and row unchanged and
    // propagates to the caller. Handlers may call back into the dataset (an
    // after-post handler may apply the updates).
    DatasetEvent beforeInsert, beforeEdit, beforePost, beforeDelete;
    DatasetEvent afterPost, afterCancel, afterDelete, afterScroll;
    RecordFilter onFilterRecord;   // runs as a second filter while filtered()

private:
    friend class Record;
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace caelivo::db
