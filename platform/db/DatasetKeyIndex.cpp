// platform/db/DatasetKeyIndex.cpp - locating rows: exact keys (numbers by
// value whatever their storage, texts with or without letter case) hashed
// into an index per list of fields, kept up to date on every change; and the
// prefix search.
#include "platform/db/DatasetImpl.h"

#include <QVarLengthArray>

#include <bit>
#include <climits>
#include <limits>

namespace caelivo::db {

using namespace detail;

namespace {

// ---- exact keys -------------------------------------------------------------------

// One value of a locate key, normalised so that numbers compare by value
// whatever their storage (an integral REAL is held as its integer). Texts and
// blobs are views into variants that outlive the key.
struct Key {
    enum class Kind : quint8 { Null, Number, Text, Blob } kind = Kind::Null;
    // Says which member holds a Number's value: i when true, r when false. It means nothing for
    // the other kinds, so readers test kind first.
    bool isInt = true;
    qint64 i = 0;
    double r = 0;
    QStringView text;
    QByteArrayView blob;
};

void setNumber(Key& k, double d)
{
    k.kind = Key::Kind::Number;
    // 3.0 becomes the integer 3 and so equals a stored 3, while 2.5, or a REAL beyond the qint64
    // range, keeps isInt false and is compared through r.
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
    // An invalid variant, which is how NULL is held, falls through to here and keeps the Null
    // kind.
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
        // Values from 2^63 up do not fit qint64 and would turn negative if cast, so they are
        // searched as REAL. integralValue refuses 2^63 as well, so isInt stays false for them.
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
        // Blobs return before the affinity step, so their bytes are compared unconverted whatever
        // the column.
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
        // A text that does not parse as a number stays a Text key and can still match a text held
        // in a numeric column. Returning a key made from the local variant is possible because a
        // number is copied into the key, not viewed.
        if (parseNumber(k.text.toString(), number))
            return storedKey(number);
    } else if (k.kind == Key::Kind::Number && affinity == Affinity::Text) {
        // An integer 5 searched in a TEXT column becomes "5". The text must live in the caller's
        // scratch, because the key keeps just a view of it after this function returns.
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
    // NULL equals nothing, not even another NULL.
    case Key::Kind::Null: return false;
    }
    return false;
}

// Spreads every input bit over the whole result. Buckets are chosen by the low bits of a hash, so
// keys that differ just in their high bits would otherwise pile up in one chain.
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
            // A surrogate pair is joined before folding, since half a pair has no case. U+10400
            // and U+10428 differ in case alone: they compare equal, and folding the whole code
            // point makes them hash alike too. The ++j steps over the low half.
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
    // Hashing the bits of a REAL agrees with comparing by value here: -0.0, whose bits differ from
    // those of 0.0, has already become the integer 0.
    case Key::Kind::Number: return mix(k.isInt ? quint64(k.i) : std::bit_cast<quint64>(k.r) ^ 0x5bd1e995ULL);
    case Key::Kind::Text: return mix(hashText(k.text, caseInsensitive) + 1);
    case Key::Kind::Blob: return mix(qHash(k.blob, 0) + 2);
    case Key::Kind::Null: break;
    }
    return 0;
}

// Depends on the order of the parts, so the values (1, 2) and (2, 1) normally hash apart. The row
// side and the search side must both start from 0 and go through the fields in the same order.
quint64 combine(quint64 h, quint64 part) { return mix(h * 31 + part); }

// The integer a search value holds, for the one-field integer path.
bool integerValue(const QVariant& v, qint64& out)
{
    // Other types, such as a Bool or the text "12", are not refused: find then takes its general
    // path, where searchKey converts them.
    switch (v.typeId()) {
    case QMetaType::Int: out = *static_cast<const int*>(v.constData()); return true;
    case QMetaType::LongLong: out = intOf(v); return true;
    case QMetaType::UInt: out = *static_cast<const uint*>(v.constData()); return true;
    default: return false;
    }
}

}  // namespace

// Returns false when any field of the key is NULL. Such a row is left out of the index, as no
// search could match it; h is then incomplete and must not be used.
bool Dataset::Impl::keyHash(const LocateIndex& ix, int slot, quint64& h) const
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

// The slot must not be in the index already. Linking it a second time could make its next entry
// point to itself, and a walk of that chain would not end; a changed row is therefore removed
// before it is added again.
void Dataset::Impl::indexAdd(LocateIndex& ix, int slot) const
{
    // Slots appended since the index was built lie beyond these arrays, so the arrays grow to
    // cover every slot before one is written.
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
        // Written on each add, because the slot may have held an integer before and a text now.
        ix.isInt[size_t(slot)] = k.kind == Key::Kind::Number && k.isInt;
        ix.intKey[size_t(slot)] = k.i;
    }
    // Keeps the average chain at one key or fewer: with 16 buckets, the seventeenth key doubles
    // them to 32. This comes before the bucket is chosen, as the mask changes, and before member
    // is set, so that rehash does not link this slot too.
    if (size_t(ix.size) >= ix.heads.size())
        rehash(ix, std::max<size_t>(16, ix.heads.size() * 2));
    // The mask replaces a modulo and needs a power of two as bucket count: with 16 buckets, hash
    // 37 gives 37 & 15 = 5.
    const size_t bucket = h & (ix.heads.size() - 1);
    ix.hashes[size_t(slot)] = h;
    ix.next[size_t(slot)] = ix.heads[bucket];
    ix.heads[bucket] = slot;
    ix.member[size_t(slot)] = 1;
    ++ix.size;
}

// Finds the chain by the hash kept at the time of adding, not by the row's values, so it works
// even when those have changed. A slot that was left out, for a NULL key say, is ignored.
void Dataset::Impl::indexRemove(LocateIndex& ix, int slot)
{
    if (size_t(slot) >= ix.member.size() || !ix.member[size_t(slot)])
        return;
    // The link is either the bucket's head or some slot's next entry, so first and later slots are
    // unlinked alike. In the chain 7, 3, removing 3 sets next[7] to -1.
    int* link = &ix.heads[ix.hashes[size_t(slot)] & (ix.heads.size() - 1)];
    while (*link != slot)
        link = &ix.next[size_t(*link)];
    *link = ix.next[size_t(slot)];
    ix.member[size_t(slot)] = 0;
    --ix.size;
}

// Relinks the members from their kept hashes without reading a row. The bucket count must be a
// power of two. Chain order may change, which does no harm because searches pick by position.
void Dataset::Impl::rehash(LocateIndex& ix, size_t buckets)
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

LocateIndex& Dataset::Impl::indexFor(const int* fieldList, int n, bool caseInsensitive) const
{
    // The order of the fields counts: a search on fields 1, 2 and one on 2, 1 each build their own
    // index.
    for (const auto& ix : indexes)
        if (ix->caseInsensitive == caseInsensitive && int(ix->fields.size()) == n &&
            std::equal(fieldList, fieldList + n, ix->fields.begin()))
            return *ix;
    auto ix = std::make_unique<LocateIndex>();
    ix->fields.assign(fieldList, fieldList + n);
    ix->caseInsensitive = caseInsensitive;
    // Sized so that filling it needs no rehash: 100 slots give 128 buckets.
    ix->heads.assign(std::bit_ceil(std::max<size_t>(16, size_t(slotCount()))), -1);
    for (int s = 0; s < slotCount(); ++s)
        indexAdd(*ix, s);
    indexes.push_back(std::move(ix));
    return *indexes.back();
}

// Position of the first visible row, in current order, whose fields equal
// the values; -1 when there is none.
int Dataset::Impl::find(const int* fieldList, const QVariant* searchValues, int n, bool caseInsensitive) const
{
    // TEXT columns are kept off the integer path because they hold 5 as "5", which searchKey has
    // to produce first.
    if (qint64 i; n == 1 && affinity[size_t(fieldList[0])] != Affinity::Text && integerValue(searchValues[0], i))
        return findInteger(fieldList[0], i, caseInsensitive);
    QVarLengthArray<Key, 4> keys(n);
    // Must live as long as the keys, which may hold views into these strings.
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
        // The index knows nothing of filter or order; pos supplies both. If the matching slots
        // stand at positions 40, 12 and -1 (hidden), the result is 12.
        const int p = pos[size_t(s)];
        if (ix.hashes[size_t(s)] != h || p < 0 || p >= best)
            continue;
        bool match = true;
        // Equal hashes do not prove equal keys, so the values themselves decide.
        for (int i = 0; i < n && match; ++i)
            match = sameKey(storedKey(at(s, fieldList[i])), keys[i], caseInsensitive);
        if (match)
            best = p;
    }
    return best == INT_MAX ? -1 : best;
}

int Dataset::Impl::findInteger(int field, qint64 value, bool caseInsensitive) const
{
    Key key;
    setInteger(key, value);
    // Must give the same hash as keyHash does for a one-field integer key, since both paths share
    // one index. Letter case has no effect on numbers and serves here to pick that index.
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

int Dataset::Impl::findByNames(const QStringList& names, const QVariant* searchValues, qsizetype count, bool caseInsensitive) const
{
    requireActive();
    // find reads one value for each field name, so a shorter value list would be read past its
    // end.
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

// ---- locating -------------------------------------------------------------------------------

bool Dataset::locate(const QString& field, const QVariant& value, LocateOptions options)
{
    d->ensureLoaded();
    d->requireActive();
    // Comes before the search because posting an edit can change the row's values and place, which
    // would make a position found earlier stale. An open edit is thus posted or cancelled even if
    // the locate then fails.
    d->checkBrowseMode();
    const int p = findRow(field, value, options);
    if (p < 0)
        return false;
    d->moveCursor(p, false, false);
    return true;
}

bool Dataset::locate(const QStringList& fields, const QVariantList& values, LocateOptions options)
{
    d->ensureLoaded();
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
    // Reads a deferred table's rows even though the method is const. An open edit is left alone,
    // and the search sees the stored values, not those in the edit buffer.
    d->ensureLoaded();
    d->requireActive();
    const int f = d->requireField(field);
    return d->find(&f, &value, 1, options.caseInsensitive);
}

int Dataset::findRow(const QStringList& fields, const QVariantList& values, LocateOptions options) const
{
    d->ensureLoaded();
    return d->findByNames(fields, values.constData(), values.size(), options.caseInsensitive);
}

bool Dataset::locatePrefix(const QString& field, const QString& prefix)
{
    d->ensureLoaded();
    d->requireActive();
    d->checkBrowseMode();
    const int f = d->requireField(field);
    const int n = int(d->view.size());
    // Walks the visible rows in order without an index, so the first hit is the right one and the
    // cost grows with the row count.
    for (int p = 0; p < n; ++p) {
        const QVariant& v = d->at(d->view[size_t(p)], f);
        bool match;
        // Numbers are matched by their text, so the prefix "12" finds 12 and 125. A NULL matches
        // just the empty prefix.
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

}  // namespace caelivo::db
