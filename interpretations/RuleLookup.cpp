// interpretations/RuleLookup.cpp - indexes over the rule, symbolism and
// numerology tables and the typed lookups on them.
#include "interpretations/RuleLookup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace caelivo {

namespace {

// Stands for a key that is NULL or not a whole number: no lookup asks for it.
constexpr int kNoKey = INT_MIN;

// Reduces a stored value of any column type to an int key: 3.0 and "3" both give 3, while 3.5,
// "abc" and NULL give kNoKey. INT_MIN itself is refused in each branch because it is the marker,
// so a stored INT_MIN cannot pass for a real key.
int keyOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong: {
        const qint64 i = v.toLongLong();
        return i > INT_MIN && i <= INT_MAX ? int(i) : kNoKey;
    }
    case QMetaType::Int: return v.toInt() == INT_MIN ? kNoKey : v.toInt();
    case QMetaType::Double: {
        const double d = v.toDouble();
        // The range is tested before the cast, since converting a double outside the range of int
        // is undefined behaviour.
        return std::isfinite(d) && d == std::floor(d) && d > INT_MIN && d <= INT_MAX ? int(d) : kNoKey;
    }
    case QMetaType::QString: {
        bool ok = false;
        const int i = v.toString().toInt(&ok);
        // The ok flag matters because a failed toInt returns 0, and a 0 in a sign or house column
        // would then match every chart.
        return ok && i != INT_MIN ? i : kNoKey;
    }
    default: return kNoKey;
    }
}

// The field's position, or -1 when the table lacks it (its values then
// count as NULL).
int fieldOf(const db::Dataset& table, const char* name) { return table.fieldIndex(QLatin1String(name)); }

// A field of -1 gives an invalid QVariant, which keyOf turns into kNoKey through its default
// branch, so a missing column makes its key unmatchable instead of reading a wrong field.
QVariant valueOf(const db::Record& r, int field) { return field >= 0 ? r.value(field) : QVariant(); }

QString textOf(const db::Record& r, int field)
{
    const QVariant v = valueOf(r, field);
    return v.isValid() ? v.toString() : QString();
}

}  // namespace

// ---- rule texts ----------------------------------------------------------------

RuleTexts::RuleTexts(const db::Dataset& table)
{
    // A closed table leaves the index empty; every lookup on it then prints nothing and returns 0.
    if (!table.isOpen()) return;
    // The names must stay in the order of enum Key, because the position in this array is the
    // index into Row::key and also the sort priority.
    static const char* const names[KeyCount] = {"Typ",    "Planeta1", "Znameni1", "Dum1",
                                                "Aspekt", "Planeta2", "Znameni2", "Dum2"};
    std::array<int, KeyCount> fields{};
    for (int k = 0; k < KeyCount; ++k) fields[size_t(k)] = fieldOf(table, names[k]);
    const int titul = fieldOf(table, "Titul");
    const int vyklad = fieldOf(table, "Vyklad");
    table.forEachStoredRecord([&](const db::Record& r) {
        Row row;
        for (int k = 0; k < KeyCount; ++k) row.key[size_t(k)] = keyOf(valueOf(r, fields[size_t(k)]));
        // The index is taken before the push, so it names the entry added next. Only rows_ is
        // sorted afterwards; texts_ keeps the table's order and these indexes stay valid.
        row.text = int(texts_.size());
        texts_.push_back({textOf(r, titul), textOf(r, vyklad)});
        rows_.push_back(row);
    });
    // Stable: rows equal in every key keep the table's order.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
}

// Holds one index at a time, so switching between two datasets rebuilds it at each switch. The
// returned reference lives only until a later call rebuilds the index; callers should not keep it
// across a change of the table.
const RuleTexts& RuleTexts::Of(const db::Dataset& table)
{
    static const db::Dataset* cachedTable = nullptr;
    static quint64 cachedGeneration = 0;
    static std::unique_ptr<RuleTexts> cached;
    if (!cached || cachedTable != &table || cachedGeneration != table.generation()) {
        // The index is built before the cache keys are updated: if building throws, the old index
        // still stands beside the table and generation it belongs to.
        cached = std::make_unique<RuleTexts>(table);
        cachedTable = &table;
        cachedGeneration = table.generation();
    }
    return *cached;
}

// Shared search behind the five lookups: a binary search finds the first row of typ and planeta1,
// then the walk tests the remaining keys with match until either leading key changes. It relies on
// rows_ being sorted with Typ and Planeta1 first.
template <class Match>
int RuleTexts::scan(int typ, int planeta1, const Match& match, const RulePrinter& print) const
{
    // Rows of one Typ and Planeta1 are adjacent; inside them the key order is
    // the print order.
    auto lower = std::lower_bound(rows_.begin(), rows_.end(), std::pair(typ, planeta1), [](const Row& r, auto p) {
        return std::pair(r.key[Typ], r.key[Planeta1]) < p;
    });
    int printed = 0;
    for (auto it = lower; it != rows_.end() && it->key[Typ] == typ && it->key[Planeta1] == planeta1; ++it)
        if (match(it->key)) {
            // Counted even when print is empty, so a caller can pass no printer to learn only how
            // many rows apply.
            ++printed;
            if (print) print(texts_[size_t(it->text)]);
        }
    return printed;
}

namespace {

// A sign or house column that matches the value or holds 0 ("any").
bool anyOr(int stored, int value) { return stored == 0 || stored == value; }

}  // namespace

// General and specific rows all print, general ones first because 0 sorts lowest. For sign 5 and
// house 10, rows with sign and house (0,0), (0,10), (5,0) and (5,10) appear in that order, while
// (5,9) is left out.
int RuleTexts::ItemInSignAndHouse(int item, DZ dz, const RulePrinter& print) const
{
    return scan(kNatalRules, item, [&](const auto& k) {
        return anyOr(k[Znameni1], dz.Znameni) && anyOr(k[Dum1], dz.Dum) && k[Aspekt] == 0 && k[Planeta2] == 0 &&
               k[Dum2] == 0;
    }, print);
}

int RuleTexts::CuspInSign(int h, int sign, const RulePrinter& print) const
{
    // Cusps share the object number range, so cusp h is searched as an object in Planeta1. The
    // sign is compared without anyOr: a row with sign 0 does not apply here.
    return scan(kNatalRules, kCuspItemBase + h, [&](const auto& k) {
        return k[Znameni1] == sign && k[Dum1] == 0 && k[Aspekt] == 0 && k[Znameni2] == 0 && k[Dum2] == 0;
    }, print);
}

int RuleTexts::AspectPair(int item1, DZ dz1, int aspect, int item2, DZ dz2, const RulePrinter& print) const
{
    // Sign and house must be swapped along with the item, or they would be tested against the
    // other object's columns. Items 5 and 2 are searched as Planeta1 = 2, Planeta2 = 5. The
    // parameters are copies, so the caller's values stay as they were.
    if (item2 < item1) {
        std::swap(item1, item2);
        std::swap(dz1, dz2);
    }
    return scan(kNatalRules, item1, [&](const auto& k) {
        return anyOr(k[Znameni1], dz1.Znameni) && anyOr(k[Dum1], dz1.Dum) && k[Aspekt] == aspect &&
               k[Planeta2] == item2 && anyOr(k[Znameni2], dz2.Znameni) && anyOr(k[Dum2], dz2.Dum);
    }, print);
}

int RuleTexts::ItemInNatalHouse(int kind, int item, int natalHouse, const RulePrinter& print) const
{
    // All first-side conditions must be 0, so a row that also asks for a sign or an aspect is not
    // printed as a plain house text. The natal house is kept in Dum2, not Dum1.
    return scan(kind, item, [&](const auto& k) {
        return k[Znameni1] == 0 && k[Dum1] == 0 && k[Aspekt] == 0 && k[Planeta2] == 0 && k[Znameni2] == 0 &&
               k[Dum2] == natalHouse;
    }, print);
}

int RuleTexts::CrossAspect(int kind, int item, DZ dz, int aspect, int natalItem, DZ natalDz,
                           const RulePrinter& print) const
{
    // Unlike AspectPair, the items are not put in number order: Planeta1 is the partner or transit
    // item and Planeta2 the natal one, and swapping them would change the meaning.
    return scan(kind, item, [&](const auto& k) {
        return anyOr(k[Znameni1], dz.Znameni) && anyOr(k[Dum1], dz.Dum) && k[Aspekt] == aspect &&
               k[Planeta2] == natalItem && anyOr(k[Znameni2], natalDz.Znameni) && anyOr(k[Dum2], natalDz.Dum);
    }, print);
}

// ---- degree symbolism --------------------------------------------------------------

DegreeTexts::DegreeTexts(const db::Dataset& table, const QString& column)
{
    if (!table.isOpen()) return;
    const int typ = fieldOf(table, "Typ");
    const int uhel = fieldOf(table, "Uhel");
    const int note = table.fieldIndex(column);
    // Marks degrees already taken, apart from their text: a first row with an empty text still
    // claims its degree, and a later row does not fill it.
    std::array<std::array<bool, 360>, 3> seen{};
    table.forEachStoredRecord([&](const db::Record& r) {
        const int system = keyOf(valueOf(r, typ));
        const int degree = keyOf(valueOf(r, uhel));
        // This also drops kNoKey, which is negative, before the values are used as array indexes.
        if (system < 1 || system > 3 || degree < 0 || degree > 359) return;
        bool& first = seen[size_t(system - 1)][size_t(degree)];
        if (first) return;  // a later duplicate of the same degree is never reached
        first = true;
        texts_[size_t(system - 1)][size_t(degree)] = textOf(r, note);
    });
}

const DegreeTexts& DegreeTexts::Of(const db::Dataset& table, const QString& column)
{
    static const db::Dataset* cachedTable = nullptr;
    static quint64 cachedGeneration = 0;
    static QString cachedColumn;
    static std::unique_ptr<DegreeTexts> cached;
    // The column is part of the cache key because the index holds the texts of one language only;
    // a change of language must rebuild it even when the rows are unchanged.
    if (!cached || cachedTable != &table || cachedGeneration != table.generation() || cachedColumn != column) {
        cached = std::make_unique<DegreeTexts>(table, column);
        cachedTable = &table;
        cachedGeneration = table.generation();
        cachedColumn = column;
    }
    return *cached;
}

const QString& DegreeTexts::Text(int system, int degree) const
{
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const QString none;
    if (system < 1 || system > 3 || degree < 0 || degree > 359) return none;
    return texts_[size_t(system - 1)][size_t(degree)];
}

// ---- numerology ------------------------------------------------------------------------

namespace {

// Scans the table at every call, without an index. A negative krat leaves the Krat column
// unchecked.
std::optional<NumerologyText> findNumera(const db::Dataset& numera, int typ, int cislo, int krat,
                                         const QString& titleColumn, const QString& textColumn)
{
    if (!numera.isOpen()) return std::nullopt;
    const int fTyp = fieldOf(numera, "Typ");
    const int fCislo = fieldOf(numera, "Cislo");
    const int fKrat = fieldOf(numera, "Krat");
    const int fTitle = numera.fieldIndex(titleColumn);
    const int fText = numera.fieldIndex(textColumn);
    std::optional<NumerologyText> found;
    numera.forEachStoredRecord([&](const db::Record& r) {
        // The callback cannot stop the iteration, so once a text is found the remaining rows are
        // passed over here and the first match stands.
        if (found || keyOf(valueOf(r, fTyp)) != typ || keyOf(valueOf(r, fCislo)) != cislo) return;
        if (krat >= 0 && keyOf(valueOf(r, fKrat)) != krat) return;
        // A row without a text in this language says nothing: a later row
        // of the same key may.
        QString text = textOf(r, fText);
        if (text.isEmpty()) return;
        found = NumerologyText{textOf(r, fTitle), std::move(text)};
    });
    return found;
}

}  // namespace

std::optional<NumerologyText> FindVibrationText(const db::Dataset& numera, int v, const QString& titleColumn,
                                                const QString& textColumn)
{
    // Vibration texts have no repeat count, hence -1: whatever Krat holds, even NULL, does not
    // matter.
    return findNumera(numera, 1, v, -1, titleColumn, textColumn);
}

std::optional<NumerologyText> FindDigitText(const db::Dataset& numera, int b, int k, const QString& titleColumn,
                                            const QString& textColumn)
{
    // Here Krat must equal k, so a digit that occurs 0 times has its own text, and a row with a
    // NULL Krat is never found.
    return findNumera(numera, 2, b, k, titleColumn, textColumn);
}

}  // namespace caelivo
