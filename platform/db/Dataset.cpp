// platform/db/Dataset.cpp - rows of a table or query in memory, with a cursor,
// a switchable order, locate indexes, filters, edit states and a change log.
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
#include "platform/db/Dataset.h"
#include "platform/db/StorageValue.h"

#include <QCollator>
#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>

namespace caelivo::db {

namespace {

// SQLite's column affinity, from the declared type by SQLite's own rules.
enum class Affinity : quint8 { Blob, Integer, Text, Real, Numeric };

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

// ---- languages and collation ------------------------------------------------

enum Language { kCzech = 0, kSlovak = 1, kEnglish = 2, kInterface = -1 };

std::atomic<int> gInterfaceLanguage{kCzech};

// The suffix is matched with its letter case: Czech column names end in
// lower-case "en" often enough ("Den", "Stupen").
int languageOfColumn(const QString& name)
{
    if (name.endsWith(u"CZ"))
        return kCzech;
    if (name.endsWith(u"SK"))
        return kSlovak;
    if (name.endsWith(u"EN"))
        return kEnglish;
    return kInterface;
}

int resolvedLanguage(int columnLanguage)
{
    if (columnLanguage != kInterface)
        return columnLanguage;
    const int ui = gInterfaceLanguage.load(std::memory_order_relaxed);
    return ui == 0 ? kCzech : ui == 1 ? kSlovak : kEnglish;
}

struct Collation {
    QCollator collator;
    QCollatorSortKey emptyKey;  // stands in for values that are not texts
};

Collation makeCollation(QLocale locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QCollatorSortKey empty = collator.sortKey(QString());
    return {collator, empty};
}

const Collation& collation(int language)
{
    static const std::array<Collation, 3> collations{
        makeCollation(QLocale(QLocale::Czech, QLocale::Czechia)),
        makeCollation(QLocale(QLocale::Slovak, QLocale::Slovakia)),
        makeCollation(QLocale(QLocale::English, QLocale::UnitedStates)),
    };
    return collations[size_t(language)];
}

// ---- values -------------------------------------------------------------------

const QString& stringOf(const QVariant& v) { return *static_cast<const QString*>(v.constData()); }
const QByteArray& bytesOf(const QVariant& v) { return *static_cast<const QByteArray*>(v.constData()); }
qint64 intOf(const QVariant& v) { return *static_cast<const qint64*>(v.constData()); }
double doubleOf(const QVariant& v) { return *static_cast<const double*>(v.constData()); }

bool integralValue(double d, qint64& out)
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

// ---- exact keys -------------------------------------------------------------------

// One value of a locate key, normalised so that numbers compare by value
// whatever their storage (an integral REAL is held as its integer). Texts and
// blobs are views into variants that outlive the key.
struct Key {
    enum class Kind : quint8 { Null, Number, Text, Blob } kind = Kind::Null;
    bool isInt = true;
    qint64 i = 0;
    double r = 0;
    QStringView text;
    QByteArrayView blob;
};

void setNumber(Key& k, double d)
{
    k.kind = Key::Kind::Number;
    k.isInt = integralValue(d, k.i);
    k.r = d;
}

void setInteger(Key& k, qint64 i)
{
    k.kind = Key::Kind::Number;
    k.isInt = true;
    k.i = i;
}

// The key of a value as the dataset stores it.
Key storedKey(const QVariant& v)
{
    Key k;
    switch (v.typeId()) {
    case QMetaType::LongLong: setInteger(k, intOf(v)); break;
    case QMetaType::Double: setNumber(k, doubleOf(v)); break;
    case QMetaType::QString:
        k.kind = Key::Kind::Text;
        k.text = stringOf(v);
        break;
    case QMetaType::QByteArray:
        k.kind = Key::Kind::Blob;
        k.blob = bytesOf(v);
        break;
    default: break;
    }
    return k;
}

// The key of a search value. It is converted the way the column converts what
// is written into it, so "12" finds 12 in an INTEGER column; `scratch` holds a
// converted text. Only such conversions allocate.
Key searchKey(const QVariant& v, Affinity affinity, QString& scratch)
{
    Key k;
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return k;
    case QMetaType::LongLong: setInteger(k, intOf(v)); break;
    case QMetaType::Int: setInteger(k, v.toInt()); break;
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        setInteger(k, v.toLongLong());
        break;
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            setNumber(k, double(u));
        else
            setInteger(k, qint64(u));
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        setNumber(k, v.toDouble());
        break;
    case QMetaType::QByteArray:
        k.kind = Key::Kind::Blob;
        k.blob = bytesOf(v);
        return k;
    case QMetaType::QString:
        k.kind = Key::Kind::Text;
        k.text = stringOf(v);
        break;
    default:
        scratch = v.toString();
        k.kind = Key::Kind::Text;
        k.text = scratch;
    }

    const bool numeric = affinity == Affinity::Integer || affinity == Affinity::Numeric || affinity == Affinity::Real;
    if (k.kind == Key::Kind::Text && numeric) {
        QVariant number;
        if (parseNumber(k.text.toString(), number))
            return storedKey(number);
    } else if (k.kind == Key::Kind::Number && affinity == Affinity::Text) {
        scratch = k.isInt ? QString::number(k.i) : realText(k.r);
        k.kind = Key::Kind::Text;
        k.text = scratch;
    }
    return k;
}

bool sameKey(const Key& a, const Key& b, bool caseInsensitive)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case Key::Kind::Number: return a.isInt == b.isInt && (a.isInt ? a.i == b.i : a.r == b.r);
    case Key::Kind::Text:
        return caseInsensitive ? a.text.compare(b.text, Qt::CaseInsensitive) == 0 : a.text == b.text;
    case Key::Kind::Blob: return a.blob == b.blob;
    case Key::Kind::Null: return false;
    }
    return false;
}

quint64 mix(quint64 x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Case-insensitive hashing folds each code point exactly as QString's
// case-insensitive comparison does, so equal texts hash alike.
quint64 hashText(QStringView s, bool caseInsensitive)
{
    quint64 h = 14695981039346656037ULL;
    const qsizetype n = s.size();
    for (qsizetype j = 0; j < n; ++j) {
        char32_t c = s[j].unicode();
        if (caseInsensitive) {
            if (QChar::isHighSurrogate(c) && j + 1 < n && s[j + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(char16_t(c), s[++j].unicode());
            c = QChar::toCaseFolded(c);
        }
        h = (h ^ c) * 1099511628211ULL;
    }
    return h;
}

quint64 hashKey(const Key& k, bool caseInsensitive)
{
    switch (k.kind) {
    case Key::Kind::Number: return mix(k.isInt ? quint64(k.i) : std::bit_cast<quint64>(k.r) ^ 0x5bd1e995ULL);
    case Key::Kind::Text: return mix(hashText(k.text, caseInsensitive) + 1);
    case Key::Kind::Blob: return mix(qHash(k.blob, 0) + 2);
    case Key::Kind::Null: break;
    }
    return 0;
}

quint64 combine(quint64 h, quint64 part) { return mix(h * 31 + part); }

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

// The integer a search value holds, for the one-field integer path.
bool integerValue(const QVariant& v, qint64& out)
{
    switch (v.typeId()) {
    case QMetaType::Int: out = *static_cast<const int*>(v.constData()); return true;
    case QMetaType::LongLong: out = intOf(v); return true;
    case QMetaType::UInt: out = *static_cast<const uint*>(v.constData()); return true;
    default: return false;
    }
}

constexpr int kNoSlot = -1;
// Stands for the row being inserted when telling whether the cursor moved.
constexpr int kNewRow = -2;

}  // namespace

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
        std::vector<Affinity> affinity;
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
    std::vector<Affinity> affinity;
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
    int editSlot = kNoSlot;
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

    mutable std::vector<std::unique_ptr<LocateIndex>> indexes;

    // ---- basics ----
    int slotCount() const { return int(rowids.size()); }
    const QVariant& at(int slot, int field) const { return values[size_t(slot) * size_t(nf) + size_t(field)]; }
    QVariant& at(int slot, int field) { return values[size_t(slot) * size_t(nf) + size_t(field)]; }
    int currentSlot() const { return cur >= 0 && cur < int(view.size()) ? view[size_t(cur)] : kNoSlot; }
    int shownRow() const { return state == DatasetState::Insert ? kNewRow : currentSlot(); }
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

    // Takes freshly loaded rows into use: the chosen order, the cursor on
    // the first row and the after-scroll event.
    void showLoaded(Loaded&& loaded)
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
        fire(q.afterScroll);
    }

    // ---- loading ----
    Loaded loadTable(Connection& connection, const QString& tableName) const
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

        const qsizetype nfields = l.fields.size();
        const QString quoted = Connection::quoteIdentifier(tableName);
        try {
            connection.forEachRow(QStringLiteral("SELECT %1, * FROM %2 ORDER BY %1").arg(l.rowidName, quoted), {},
                                  [&](std::span<QVariant> row) {
                                      if (qsizetype(row.size()) != nfields + 1)
                                          throw DbError(QStringLiteral("the table's columns changed while it was read"));
                                      l.rowids.push_back(row[0].toLongLong());
                                      for (size_t i = 1; i < row.size(); ++i)
                                          l.values.push_back(std::move(row[i]));
                                  });
        } catch (const DbError& e) {
            throw DbError(QStringLiteral("Cannot load table \"%1\". %2").arg(tableName, e.message()), e.kind(), e.cause());
        }
        return l;
    }

    static Loaded loadQuery(Connection& connection, const QString& sql, const QVariantList& params)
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
    void adopt(Loaded&& l)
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
    }

    // Resolves the order names against the fields; throws before changing
    // anything when one is unknown.
    void resolveOrder(const QStringList& names)
    {
        std::vector<int> resolved;
        for (const QString& n : names)
            resolved.push_back(requireField(n));
        orderNames = names;
        orderFields = std::move(resolved);
        ensureSortKeys();
    }

    // After open or refresh: order, filter and view from scratch.
    void arrange()
    {
        refilter();
        resort();
    }

    // ---- order ----
    QCollatorSortKey sortKeyFor(int field, int lang, int slot) const
    {
        const QVariant& v = at(slot, field);
        const Collation& c = collation(lang);
        return v.typeId() == QMetaType::QString ? c.collator.sortKey(stringOf(v)) : c.emptyKey;
    }

    void ensureSortKeys()
    {
        orderKeys.assign(orderFields.size(), -1);
        for (size_t k = 0; k < orderFields.size(); ++k) {
            const int field = orderFields[k];
            const int lang = resolvedLanguage(language[size_t(field)]);
            auto it = std::find_if(sortKeys.begin(), sortKeys.end(), [&](const SortKeys& s) { return s.field == field; });
            if (it == sortKeys.end()) {
                sortKeys.push_back({field, -1, {}});
                it = sortKeys.end() - 1;
            }
            if (it->language != lang || int(it->keys.size()) != slotCount()) {
                it->language = lang;
                it->keys.clear();
                it->keys.reserve(size_t(slotCount()));
                for (int s = 0; s < slotCount(); ++s)
                    it->keys.push_back(sortKeyFor(field, lang, s));
            }
            orderKeys[k] = int(it - sortKeys.begin());
        }
    }

    static int rank(const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Double: return 1;
        case QMetaType::QString: return 2;
        case QMetaType::QByteArray: return 3;
        default: return 0;
        }
    }

    static int compareNumbers(const QVariant& a, const QVariant& b)
    {
        const bool ai = a.typeId() == QMetaType::LongLong;
        const bool bi = b.typeId() == QMetaType::LongLong;
        if (ai && bi)
            return intOf(a) < intOf(b) ? -1 : intOf(a) > intOf(b);
        // long double holds every qint64 exactly.
        const long double x = ai ? static_cast<long double>(intOf(a)) : doubleOf(a);
        const long double y = bi ? static_cast<long double>(intOf(b)) : doubleOf(b);
        return x < y ? -1 : x > y;
    }

    // The current order: NULL first, then numbers, texts by collation, blobs;
    // ties in load order. With no order fields, rowid order (pending inserts last).
    bool less(int a, int b) const
    {
        for (size_t k = 0; k < orderFields.size(); ++k) {
            const int f = orderFields[k];
            const QVariant& x = at(a, f);
            const QVariant& y = at(b, f);
            const int rx = rank(x);
            const int ry = rank(y);
            if (rx != ry)
                return rx < ry;
            int c = 0;
            if (rx == 1) {
                c = compareNumbers(x, y);
            } else if (rx == 2) {
                const auto& keys = sortKeys[size_t(orderKeys[k])].keys;
                c = keys[size_t(a)].compare(keys[size_t(b)]);
            } else if (rx == 3) {
                c = bytesOf(x).compare(bytesOf(y));
            }
            if (c != 0)
                return c < 0;
        }
        if (orderFields.empty()) {
            const qint64 ra = rowids[size_t(a)] ? rowids[size_t(a)] : std::numeric_limits<qint64>::max();
            const qint64 rb = rowids[size_t(b)] ? rowids[size_t(b)] : std::numeric_limits<qint64>::max();
            if (ra != rb)
                return ra < rb;
        }
        return a < b;
    }

    void resort()
    {
        order.clear();
        for (int s = 0; s < slotCount(); ++s)
            if (alive[size_t(s)])
                order.push_back(s);
        std::sort(order.begin(), order.end(), [this](int a, int b) { return less(a, b); });
        rebuildView();
    }

    // Moves one slot to its place in the order (the view is rebuilt by the caller).
    void placeInOrder(int slot)
    {
        if (auto it = std::find(order.begin(), order.end(), slot); it != order.end())
            order.erase(it);
        const auto at = std::lower_bound(order.begin(), order.end(), slot, [this](int a, int b) { return less(a, b); });
        order.insert(at, slot);
    }

    void rebuildView()
    {
        view.clear();
        view.reserve(order.size());
        for (int s : order) {
            if (passes[size_t(s)]) {
                pos[size_t(s)] = int(view.size());
                view.push_back(s);
            } else {
                pos[size_t(s)] = -1;
            }
        }
    }

    // ---- filter ----
    bool accepts(int slot, const RecordFilter& first, const RecordFilter& second) const
    {
        if (!isFiltered)
            return true;
        const Record record(q, slot);
        return (!first || first(record)) && (!second || second(record));
    }

    bool accepts(int slot) const
    {
        const RecordFilter first = filter;
        const RecordFilter second = q.onFilterRecord;
        return accepts(slot, first, second);
    }

    void refilter()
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
    void applyFilterChange()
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

    // ---- locate indexes ----
    bool keyHash(const LocateIndex& ix, int slot, quint64& h) const
    {
        h = 0;
        for (int f : ix.fields) {
            const Key k = storedKey(at(slot, f));
            if (k.kind == Key::Kind::Null)
                return false;
            h = combine(h, hashKey(k, ix.caseInsensitive));
        }
        return true;
    }

    void indexAdd(LocateIndex& ix, int slot) const
    {
        if (ix.next.size() < size_t(slotCount())) {
            ix.next.resize(size_t(slotCount()), -1);
            ix.hashes.resize(size_t(slotCount()), 0);
            ix.member.resize(size_t(slotCount()), 0);
            ix.isInt.resize(size_t(slotCount()), 0);
            ix.intKey.resize(size_t(slotCount()), 0);
        }
        quint64 h;
        if (!alive[size_t(slot)] || !keyHash(ix, slot, h))
            return;
        if (ix.fields.size() == 1) {
            const Key k = storedKey(at(slot, ix.fields.front()));
            ix.isInt[size_t(slot)] = k.kind == Key::Kind::Number && k.isInt;
            ix.intKey[size_t(slot)] = k.i;
        }
        if (size_t(ix.size) >= ix.heads.size())
            rehash(ix, std::max<size_t>(16, ix.heads.size() * 2));
        const size_t bucket = h & (ix.heads.size() - 1);
        ix.hashes[size_t(slot)] = h;
        ix.next[size_t(slot)] = ix.heads[bucket];
        ix.heads[bucket] = slot;
        ix.member[size_t(slot)] = 1;
        ++ix.size;
    }

    static void indexRemove(LocateIndex& ix, int slot)
    {
        if (size_t(slot) >= ix.member.size() || !ix.member[size_t(slot)])
            return;
        int* link = &ix.heads[ix.hashes[size_t(slot)] & (ix.heads.size() - 1)];
        while (*link != slot)
            link = &ix.next[size_t(*link)];
        *link = ix.next[size_t(slot)];
        ix.member[size_t(slot)] = 0;
        --ix.size;
    }

    static void rehash(LocateIndex& ix, size_t buckets)
    {
        ix.heads.assign(buckets, -1);
        for (size_t s = 0; s < ix.member.size(); ++s) {
            if (!ix.member[s])
                continue;
            const size_t bucket = ix.hashes[s] & (buckets - 1);
            ix.next[s] = ix.heads[bucket];
            ix.heads[bucket] = int(s);
        }
    }

    LocateIndex& indexFor(const int* fieldList, int n, bool caseInsensitive) const
    {
        for (const auto& ix : indexes)
            if (ix->caseInsensitive == caseInsensitive && int(ix->fields.size()) == n &&
                std::equal(fieldList, fieldList + n, ix->fields.begin()))
                return *ix;
        auto ix = std::make_unique<LocateIndex>();
        ix->fields.assign(fieldList, fieldList + n);
        ix->caseInsensitive = caseInsensitive;
        ix->heads.assign(std::bit_ceil(std::max<size_t>(16, size_t(slotCount()))), -1);
        for (int s = 0; s < slotCount(); ++s)
            indexAdd(*ix, s);
        indexes.push_back(std::move(ix));
        return *indexes.back();
    }

    // Position of the first visible row, in current order, whose fields equal
    // the values; -1 when there is none.
    int find(const int* fieldList, const QVariant* searchValues, int n, bool caseInsensitive) const
    {
        if (qint64 i; n == 1 && affinity[size_t(fieldList[0])] != Affinity::Text && integerValue(searchValues[0], i))
            return findInteger(fieldList[0], i, caseInsensitive);
        QVarLengthArray<Key, 4> keys(n);
        QVarLengthArray<QString, 4> scratch(n);
        quint64 h = 0;
        for (int i = 0; i < n; ++i) {
            keys[i] = searchKey(searchValues[i], affinity[size_t(fieldList[i])], scratch[i]);
            if (keys[i].kind == Key::Kind::Null)
                return -1;
            h = combine(h, hashKey(keys[i], caseInsensitive));
        }
        const LocateIndex& ix = indexFor(fieldList, n, caseInsensitive);
        int best = INT_MAX;
        for (int s = ix.heads[h & (ix.heads.size() - 1)]; s >= 0; s = ix.next[size_t(s)]) {
            const int p = pos[size_t(s)];
            if (ix.hashes[size_t(s)] != h || p < 0 || p >= best)
                continue;
            bool match = true;
            for (int i = 0; i < n && match; ++i)
                match = sameKey(storedKey(at(s, fieldList[i])), keys[i], caseInsensitive);
            if (match)
                best = p;
        }
        return best == INT_MAX ? -1 : best;
    }

    int findInteger(int field, qint64 value, bool caseInsensitive) const
    {
        Key key;
        setInteger(key, value);
        const quint64 h = combine(0, hashKey(key, caseInsensitive));
        const LocateIndex& ix = indexFor(&field, 1, caseInsensitive);
        int best = INT_MAX;
        for (int s = ix.heads[h & (ix.heads.size() - 1)]; s >= 0; s = ix.next[size_t(s)]) {
            const int p = pos[size_t(s)];
            if (ix.hashes[size_t(s)] == h && p >= 0 && p < best && ix.isInt[size_t(s)] && ix.intKey[size_t(s)] == value)
                best = p;
        }
        return best == INT_MAX ? -1 : best;
    }

    int findByNames(const QStringList& names, const QVariant* searchValues, qsizetype count, bool caseInsensitive) const
    {
        requireActive();
        if (names.isEmpty() || names.size() != count)
            throw DbError(QStringLiteral("A locate in the %1 takes one value per field (%2 fields, %3 values)")
                              .arg(describe())
                              .arg(names.size())
                              .arg(count));
        QVarLengthArray<int, 4> fieldList;
        for (const QString& name : names)
            fieldList.append(requireField(name));
        return find(fieldList.constData(), searchValues, int(fieldList.size()), caseInsensitive);
    }

    // ---- slots ----
    int appendSlot(std::vector<QVariant>&& rowValues, qint64 rowid)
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
    bool replaceSlot(int slot, std::vector<QVariant>&& rowValues)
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
        for (auto& ix : indexes)
            if (touches(ix->fields))
                indexAdd(*ix, slot);
        for (SortKeys& sk : sortKeys)
            if (changed[size_t(sk.field)])
                sk.keys[size_t(slot)] = sortKeyFor(sk.field, sk.language, slot);
        passes[size_t(slot)] = accepts(slot);
        return touches(orderFields);
    }

    void dropSlot(int slot)
    {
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

    // ---- writing ----
    Written writeOne(const WriteOp& op)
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
                throw DbError(QStringLiteral("row %1 is no longer in the file").arg(rowid));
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
    std::vector<Written> write(const std::vector<WriteOp>& ops)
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

    void rollbackAfterFailure()
    {
        // The write's own error is the one to report; a rollback that fails
        // as well (the file gone) adds nothing the user can act on.
        try {
            conn->rollback();
        } catch (const DbError&) {
        }
    }

    Change* changeOf(int slot)
    {
        if (pending[size_t(slot)] == None)
            return nullptr;
        for (Change& c : log)
            if (c.slot == slot && c.kind != Change::Kind::Delete)
                return &c;
        return nullptr;
    }

    void forgetChange(int slot)
    {
        log.erase(std::remove_if(log.begin(), log.end(),
                                 [&](const Change& c) { return c.slot == slot && c.kind != Change::Kind::Delete; }),
                  log.end());
        pending[size_t(slot)] = None;
    }

    int postInsert()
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

    int postEdit()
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
            rowids[size_t(slot)] = w.front().rowid;
            row = std::move(w.front().values);
        }
        replaceSlot(slot, std::move(row));
        return slot;
    }
};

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
    d->editSlot = kNoSlot;
    d->modified = false;
}

bool Dataset::isOpen() const { return d->state != DatasetState::Inactive; }

void Dataset::refresh()
{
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

int Dataset::fieldCount() const { return d->nf; }
QStringList Dataset::fieldNames() const { return d->fields; }
int Dataset::fieldIndex(const QString& field) const { return d->fieldIndex(field); }
int Dataset::requireField(const QString& field) const { return d->requireField(field); }

QVariant Dataset::value(const QString& field) const
{
    d->requireActive();
    return value(d->requireField(field));
}

QVariant Dataset::value(int fieldIndex) const
{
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
    d->requireActive();
    setValue(d->requireField(field), value);
}

void Dataset::setValue(int fieldIndex, const QVariant& value)
{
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
    if (d->state == DatasetState::Edit)
        return d->rowids[size_t(d->editSlot)];
    if (d->state != DatasetState::Browse)
        return 0;
    const int slot = d->currentSlot();
    return slot >= 0 ? d->rowids[size_t(slot)] : 0;
}

// ---- cursor -------------------------------------------------------------------------------

int Dataset::recordCount() const { return isOpen() ? int(d->view.size()) : 0; }

void Dataset::first()
{
    d->requireActive();
    d->checkBrowseMode();
    const bool empty = d->view.empty();
    d->moveCursor(empty ? -1 : 0, empty, true);
}

void Dataset::last()
{
    d->requireActive();
    d->checkBrowseMode();
    const bool empty = d->view.empty();
    d->moveCursor(int(d->view.size()) - 1, true, empty);
}

void Dataset::next()
{
    d->requireActive();
    d->checkBrowseMode();
    if (d->cur + 1 < int(d->view.size()))
        d->moveCursor(d->cur + 1, false, false);
    else
        d->atEof = true;
}

void Dataset::prior()
{
    d->requireActive();
    d->checkBrowseMode();
    if (d->cur > 0)
        d->moveCursor(d->cur - 1, false, false);
    else
        d->atBof = true;
}

bool Dataset::eof() const { return !isOpen() || d->atEof || d->view.empty(); }
bool Dataset::bof() const { return !isOpen() || d->atBof || d->view.empty(); }
int Dataset::recNo() const { return isOpen() && !d->view.empty() ? d->cur : -1; }

void Dataset::moveTo(int recNo)
{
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
    if (recNo < 0 || recNo >= int(d->view.size()) || fieldIndex < 0 || fieldIndex >= d->nf)
        throw DbError(QStringLiteral("Row %1, field %2 is outside the %3").arg(recNo).arg(fieldIndex).arg(d->describe()));
    return d->at(d->view[size_t(recNo)], fieldIndex);
}

// ---- ordering ------------------------------------------------------------------------------

void Dataset::setOrder(const QStringList& fields)
{
    QStringList names;
    for (const QString& f : fields)
        if (!f.trimmed().isEmpty())
            names << f.trimmed();
    if (!isOpen()) {
        d->orderNames = names;  // checked against the fields on open
        return;
    }
    d->checkBrowseMode();
    const int slot = d->currentSlot();
    d->resolveOrder(names);
    d->resort();
    d->placeCursor(slot, d->cur);
}

void Dataset::setOrder(const QString& fieldsSeparatedBySemicolon)
{
    setOrder(fieldsSeparatedBySemicolon.split(u';', Qt::SkipEmptyParts));
}

QStringList Dataset::order() const { return d->orderNames; }

void Dataset::setInterfaceLanguage(int language) { gInterfaceLanguage.store(language, std::memory_order_relaxed); }

// ---- locating -------------------------------------------------------------------------------

bool Dataset::locate(const QString& field, const QVariant& value, LocateOptions options)
{
    d->requireActive();
    d->checkBrowseMode();
    const int p = findRow(field, value, options);
    if (p < 0)
        return false;
    d->moveCursor(p, false, false);
    return true;
}

bool Dataset::locate(const QStringList& fields, const QVariantList& values, LocateOptions options)
{
    d->requireActive();
    d->checkBrowseMode();
    const int p = findRow(fields, values, options);
    if (p < 0)
        return false;
    d->moveCursor(p, false, false);
    return true;
}

int Dataset::findRow(const QString& field, const QVariant& value, LocateOptions options) const
{
    d->requireActive();
    const int f = d->requireField(field);
    return d->find(&f, &value, 1, options.caseInsensitive);
}

int Dataset::findRow(const QStringList& fields, const QVariantList& values, LocateOptions options) const
{
    return d->findByNames(fields, values.constData(), values.size(), options.caseInsensitive);
}

bool Dataset::locatePrefix(const QString& field, const QString& prefix)
{
    d->requireActive();
    d->checkBrowseMode();
    const int f = d->requireField(field);
    const int n = int(d->view.size());
    for (int p = 0; p < n; ++p) {
        const QVariant& v = d->at(d->view[size_t(p)], f);
        bool match;
        if (v.typeId() == QMetaType::QString)
            match = QStringView(stringOf(v)).startsWith(prefix, Qt::CaseInsensitive);
        else if (!v.isValid())
            match = prefix.isEmpty();
        else
            match = v.toString().startsWith(prefix, Qt::CaseInsensitive);
        if (match) {
            d->moveCursor(p, false, false);
            return true;
        }
    }
    return false;
}

// ---- filtering ------------------------------------------------------------------------------

void Dataset::setFilter(RecordFilter filter)
{
    std::swap(d->filter, filter);
    if (!isOpen() || !d->isFiltered)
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
    if (!isOpen())
        return;
    try {
        d->applyFilterChange();
    } catch (...) {
        d->isFiltered = before;
        throw;
    }
}

bool Dataset::filtered() const { return d->isFiltered; }

// ---- editing --------------------------------------------------------------------------------

DatasetState Dataset::state() const { return d->state; }

void Dataset::edit()
{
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

void Dataset::applyUpdates()
{
    d->requireActive();
    d->checkBrowseMode();
    if (d->log.empty())
        return;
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
    for (size_t i = 0; i < done.size(); ++i) {
        const Impl::Change& c = done[i];
        if (c.kind == Impl::Change::Kind::Delete)
            continue;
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
}

}  // namespace caelivo::db
