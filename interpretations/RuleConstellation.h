// interpretations/RuleConstellation.h - the constellation a rule text is
// written for, as the rule editor chooses it: which rows of a rule table it
// lists, whether a new text may be added for it, the title a new text is
// offered, and the name of a new set's rule table.
//
// Everything here is a pure function of its arguments (phrase texts and the
// random source are passed in), so the rules can be checked case by case.
#pragma once

#include "platform/db/Dataset.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace caelivo {

// Kinds of rule texts: the rule editor's radio index; a row stores index + 1.
enum RuleEditorKind : int { kRuleNatal = 0, kRulePartner = 1, kRuleTransit = 2 };

// The chosen constellation. Objects are object numbers (house cusp k is
// 30 + k); signs and houses 1 to 12; aspect kinds 1 to 12; 0 means "not
// chosen" everywhere.
struct Constellation {
    int kind = kRuleNatal;
    int planet1 = 0, sign1 = 0, house1 = 0;
    int aspect = 0;
    int planet2 = 0, sign2 = 0, house2 = 0;
    bool operator==(const Constellation&) const = default;
};

// The rule table's key columns in index order.
inline const QStringList kRuleKeyColumns = {QStringLiteral("Typ"),     QStringLiteral("Planeta1"), QStringLiteral("Znameni1"),
                                            QStringLiteral("Dum1"),    QStringLiteral("Aspekt"),   QStringLiteral("Planeta2"),
                                            QStringLiteral("Znameni2"), QStringLiteral("Dum2")};

// The constellation's values in the order of kRuleKeyColumns, kind stored as
// index + 1.
std::array<int, 8> ConstellationKeys(const Constellation& c);

// The editor's filter: a row passes when its Typ is kind + 1 and every
// chosen (non-zero) value equals its column; the others may hold anything.
// A NULL or non-numeric key never equals a chosen value. Field positions are
// looked up once, for the dataset the predicate is made for.
db::RecordFilter ConstellationFilter(const db::Dataset& rules, const Constellation& c);

// Whether New may add a text for `c`, given whether the filtered rule table
// already holds a row. Natal texts: a first object with a sign, a house or
// an aspect; a second item only with an aspect, and then a second object of
// a higher number; never two cusps, two fixed stars, the two nodes, two axes
// or the points 19 and 20 together; no first house for a cusp; and no row
// yet. Partner and transit texts: a first object, and either an aspect with
// a second object or only a natal house (no aspect, second object, signs or
// first house); existing rows do not matter.
bool NewRuleEnabled(const Constellation& c, bool filteredHasRows);

// The texts BuildDefaultTitle puts together: the chosen items of the two
// object boxes and of the aspect box as the boxes show them.
struct TitleItems {
    QString object1, object2, aspect;
};

// The suggested title of a new text, pieces joined by single blanks: object,
// sign ("in Leo", phrase 869 + sign), house (phrase 419 + Roman numeral),
// aspect in lower case; partner texts say whose each object is (phrases
// 519, 518), transit texts begin with phrase 331 and end with phrase 420.
// `phrase` returns a phrase's text in the language wanted.
QString BuildDefaultTitle(const Constellation& c, const TitleItems& items, const std::function<QString(int)>& phrase);

// ---- names of new rule tables ------------------------------------------------

// Draws a whole number uniformly from 0 to bound - 1.
using RandomDraw = std::function<std::uint64_t(std::uint64_t bound)>;
// The program's own source: the system's random generator.
RandomDraw SystemRandomDraw();

inline constexpr std::uint64_t kRuleTableNameRange = 3'567'587'328ULL;
inline constexpr int kRuleTableNameAttempts = 1000;

// The table name one draw gives: the number read as a signed 32-bit integer,
// its absolute value taken in 64 bits (so -2^31 gives 2147483648), in decimal.
QString RuleTableNameFromDraw(std::uint64_t draw);

// A decimal table name drawn from `random` that `isTable` does not know yet;
// drawn again while it names a table, at most kRuleTableNameAttempts times.
// Empty when every draw named an existing table.
QString NewRuleTableName(const RandomDraw& random, const std::function<bool(const QString&)>& isTable);

}  // namespace caelivo
