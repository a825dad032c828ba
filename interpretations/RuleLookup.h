// interpretations/RuleLookup.h - finding the interpretation texts that apply
// to a chart: the rule texts of the active set (TableAstro), the degree
// symbolism (TableSymbol) and the numerology texts (TableNumera).
//
// Rule rows are keyed by Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2,
// Znameni2, Dum2; a 0 in a sign or house column means "any". Each lookup
// hands every matching row to the caller's printer in that key order, rows
// equal in all keys in the table's row order. A key that is NULL or not a
// whole number never matches. The lookups read the tables without touching
// their cursor or filter (the rule editor keeps its own filter on
// TableAstro), through an index rebuilt whenever the table's rows change.
#pragma once

#include "interpretations/ChartItems.h"
#include "platform/db/Dataset.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace caelivo {

// Typ of a rule row.
enum RuleKind { kNatalRules = 1, kPartnerRules = 2, kTransitRules = 3 };

struct RuleText {
    QString Titul;
    QString Vyklad;
};
using RulePrinter = std::function<void(const RuleText&)>;

// The rule rows of one table, sorted by their keys.
class RuleTexts {
public:
    // The index of `table` (a rule table dataset), built at the first call
    // and again whenever its rows have changed since.
    static const RuleTexts& Of(const db::Dataset& table);
    explicit RuleTexts(const db::Dataset& table);

    // Each returns the number of rows printed.
    // 1: item (object) in its sign and house.
    int ItemInSignAndHouse(int item, DZ dz, const RulePrinter& print) const;
    // 2: house cusp h (1..12) in its sign; the sign must match exactly.
    int CuspInSign(int h, int sign, const RulePrinter& print) const;
    // 3: two items of one chart in an aspect. Rows store the pair with the
    // smaller item number first, so the pair is looked up in that order
    // whichever way it is given.
    int AspectPair(int item1, DZ dz1, int aspect, int item2, DZ dz2, const RulePrinter& print) const;
    // 4: a partner or transit item (kind 2 or 3) in a natal house.
    int ItemInNatalHouse(int kind, int item, int natalHouse, const RulePrinter& print) const;
    // 5: a partner or transit item in an aspect to a natal item.
    int CrossAspect(int kind, int item, DZ dz, int aspect, int natalItem, DZ natalDz,
                    const RulePrinter& print) const;

    int size() const { return int(rows_.size()); }

private:
    enum Key { Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, KeyCount };
    struct Row {
        std::array<int, KeyCount> key;
        int text;  // into texts_
    };
    template <class Match>
    int scan(int typ, int planeta1, const Match& match, const RulePrinter& print) const;

    std::vector<Row> rows_;
    std::vector<RuleText> texts_;
};

// Degree symbolism: the text of whole degree 0..359 in system 1..3 in one
// language column, from the first row of that system and degree in the
// table's order. An empty text counts as none.
class DegreeTexts {
public:
    // The index of `table` (TableSymbol) for `column` (NoteColumn), rebuilt
    // when the rows or the column change.
    static const DegreeTexts& Of(const db::Dataset& table, const QString& column);
    DegreeTexts(const db::Dataset& table, const QString& column);

    // Empty when there is no text (also for a system or degree out of range).
    const QString& Text(int system, int degree) const;

private:
    std::array<std::array<QString, 360>, 3> texts_;
};

struct NumerologyText {
    QString Titul;
    QString Text;
};

// Numerology texts from TableNumera in the language columns titleColumn
// (TitulColumn) and textColumn (TextColumn): the first row with a text in
// that language, in the table's order, of vibration number v (Typ 1, Cislo v) or of digit b occurring k
// times (Typ 2, Cislo b, Krat k).
std::optional<NumerologyText> FindVibrationText(const db::Dataset& numera, int v, const QString& titleColumn,
                                                const QString& textColumn);
std::optional<NumerologyText> FindDigitText(const db::Dataset& numera, int b, int k, const QString& titleColumn,
                                            const QString& textColumn);

}  // namespace caelivo
