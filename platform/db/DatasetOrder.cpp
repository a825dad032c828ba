// platform/db/DatasetOrder.cpp - the order of a dataset: texts compared
// case-insensitively by the collation of their column's language (sort keys
// made once per row and column), numbers by value, NULL first, ties in load
// order; and the view of the rows the filter lets through, in that order.
#include "platform/db/DatasetImpl.h"

#include <QLocale>

#include <array>
#include <atomic>
#include <limits>
#include <thread>

namespace caelivo::db {

using namespace detail;

namespace {

// ---- languages and collation ------------------------------------------------

enum Language { kCzech = 0, kSlovak = 1, kEnglish = 2, kInterface = -1 };

std::atomic<int> gInterfaceLanguage{kCzech};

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

}  // namespace

namespace detail {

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

}  // namespace detail

// Resolves the order names against the fields; throws before changing
// anything when one is unknown.
void Dataset::Impl::resolveOrder(const QStringList& names)
{
    std::vector<int> resolved;
    for (const QString& n : names)
        resolved.push_back(requireField(n));
    orderNames = names;
    orderFields = std::move(resolved);
    ensureSortKeys();
}

QCollatorSortKey Dataset::Impl::sortKeyFor(int field, int lang, int slot) const
{
    const QVariant& v = at(slot, field);
    const Collation& c = collation(lang);
    return v.typeId() == QMetaType::QString ? c.collator.sortKey(stringOf(v)) : c.emptyKey;
}

namespace {

// A column this long has its sort keys made by several threads at once:
// making a key is most of the cost of a first order by a text column.
constexpr int kRowsForThreads = 8192;
constexpr unsigned kMaxThreads = 4;

}  // namespace

// The keys of one column for every slot, in slot order. Each thread uses a
// collator of its own (one collator is not to be used by two threads); keys
// of the same locale and settings compare alike whichever collator made them.
std::vector<QCollatorSortKey> Dataset::Impl::sortKeysOf(int field, int lang) const
{
    const Collation& c = collation(lang);
    const int n = slotCount();
    std::vector<QCollatorSortKey> keys(size_t(n), c.emptyKey);
    auto fill = [&](const QCollator& collator, int from, int to) {
        for (int s = from; s < to; ++s)
            if (const QVariant& v = at(s, field); v.typeId() == QMetaType::QString)
                keys[size_t(s)] = collator.sortKey(stringOf(v));
    };
    const unsigned threads = n < kRowsForThreads ? 1 : std::min(kMaxThreads, std::thread::hardware_concurrency());
    if (threads <= 1) {
        fill(c.collator, 0, n);
        return keys;
    }
    const int chunk = (n + int(threads) - 1) / int(threads);
    const QLocale locale = c.collator.locale();
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t)
        helpers.emplace_back([&, t] {
            QCollator own(locale);
            own.setCaseSensitivity(Qt::CaseInsensitive);
            fill(own, int(t) * chunk, std::min(n, int(t + 1) * chunk));
        });
    fill(c.collator, 0, std::min(n, chunk));
    for (std::thread& h : helpers)
        h.join();
    return keys;
}

void Dataset::Impl::ensureSortKeys()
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
            it->keys = sortKeysOf(field, lang);
        }
        orderKeys[k] = int(it - sortKeys.begin());
    }
}

// Whether the rows are already in the order of these names: the same
// fields, with keys of every row made in the language each now sorts by.
bool Dataset::Impl::orderIsCurrent(const QStringList& names) const
{
    if (names != orderNames || orderKeys.size() != orderFields.size())
        return false;
    for (size_t k = 0; k < orderFields.size(); ++k) {
        if (orderKeys[k] < 0)
            return false;
        const SortKeys& sk = sortKeys[size_t(orderKeys[k])];
        if (sk.field != orderFields[k] || sk.language != resolvedLanguage(language[size_t(sk.field)]) ||
            int(sk.keys.size()) != slotCount())
            return false;
    }
    return true;
}

inline int Dataset::Impl::rank(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Double: return 1;
    case QMetaType::QString: return 2;
    case QMetaType::QByteArray: return 3;
    default: return 0;
    }
}

inline int Dataset::Impl::compareNumbers(const QVariant& a, const QVariant& b)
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
inline bool Dataset::Impl::less(int a, int b) const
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

void Dataset::Impl::resort()
{
    order.clear();
    for (int s = 0; s < slotCount(); ++s)
        if (alive[size_t(s)])
            order.push_back(s);
    if (orderFields.size() == 1)
        sortByOneField();
    else
        std::sort(order.begin(), order.end(), [this](int a, int b) { return less(a, b); });
    rebuildView();
}

// The order of `less` by a single field (the usual case: a name column of
// a large table), with each slot's rank taken once rather than at every
// comparison, and the text keys compared straight from their column.
void Dataset::Impl::sortByOneField()
{
    struct Entry {
        int rank;
        int slot;
    };
    const int f = orderFields[0];
    std::vector<Entry> entries;
    entries.reserve(order.size());
    for (int s : order)
        entries.push_back({rank(at(s, f)), s});
    const QCollatorSortKey* keys = sortKeys[size_t(orderKeys[0])].keys.data();
    std::sort(entries.begin(), entries.end(), [this, f, keys](const Entry& x, const Entry& y) {
        if (x.rank != y.rank)
            return x.rank < y.rank;
        int c = 0;
        if (x.rank == 2)
            c = keys[x.slot].compare(keys[y.slot]);
        else if (x.rank == 1)
            c = compareNumbers(at(x.slot, f), at(y.slot, f));
        else if (x.rank == 3)
            c = bytesOf(at(x.slot, f)).compare(bytesOf(at(y.slot, f)));
        return c != 0 ? c < 0 : x.slot < y.slot;
    });
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].slot;
}

// Moves one slot to its place in the order (the view is rebuilt by the caller).
void Dataset::Impl::placeInOrder(int slot)
{
    if (auto it = std::find(order.begin(), order.end(), slot); it != order.end())
        order.erase(it);
    const auto at = std::lower_bound(order.begin(), order.end(), slot, [this](int a, int b) { return less(a, b); });
    order.insert(at, slot);
}

void Dataset::Impl::rebuildView()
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

// ---- ordering ------------------------------------------------------------------------------

void Dataset::setOrder(const QStringList& fields)
{
    QStringList names;
    for (const QString& f : fields)
        if (!f.trimmed().isEmpty())
            names << f.trimmed();
    if (!isOpen() || d->deferred()) {
        d->orderNames = names;  // checked against the fields when the rows are read
        return;
    }
    d->checkBrowseMode();
    // Posts, applies and deletions keep the rows in order: the same order
    // asked again (as a window does at every showing) sorts nothing.
    if (d->orderIsCurrent(names))
        return;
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

}  // namespace caelivo::db
