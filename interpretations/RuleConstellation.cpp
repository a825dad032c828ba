// interpretations/RuleConstellation.cpp - filter, New rule, default title and
// table names of the rule editor.
#include "interpretations/RuleConstellation.h"

#include "core/Formatting.h"

#include <QRandomGenerator>
#include <QStringList>

#include <cstdlib>

namespace caelivo {
namespace {

// Supports the rule editor: it turns a chosen constellation into a record filter, decides whether
// a new rule may be made from it, composes a default title and draws a name for a rule table. A
// key of 0 means not chosen throughout. The functions keep no state; phrases, random numbers and
// the table check are passed in by the caller.
constexpr int kFirstCusp = 31, kLastCusp = 42;

bool isCusp(int n) { return n >= kFirstCusp && n <= kLastCusp; }
bool bothIn(int a, int b, int lo, int hi) { return a >= lo && a <= hi && b >= lo && b <= hi; }

// The key of one record as a number; false for NULL or a value that is no
// whole number, which then equals no chosen value.
bool keyOf(const db::Record& r, int field, int& out)
{
    const QVariant v = r.value(field);
    if (v.isNull()) return false;
    bool ok = false;
    out = v.toInt(&ok);
    return ok;
}

}  // namespace

std::array<int, 8> ConstellationKeys(const Constellation& c)
{
    // The order must match kRuleKeyColumns, because ConstellationFilter pairs the two by index.
    return {c.kind + 1, c.planet1, c.sign1, c.house1, c.aspect, c.planet2, c.sign2, c.house2};
}

db::RecordFilter ConstellationFilter(const db::Dataset& rules, const Constellation& c)
{
    // Only the chosen keys are tested; Typ always is.
    struct Test {
        int field, value;
    };
    std::vector<Test> tests;
    const std::array<int, 8> keys = ConstellationKeys(c);
    // With only planet1 = 5 and sign1 = 3 chosen, three tests result: the kind, the planet and the
    // sign. Unchosen keys accept any value, NULL included.
    for (int i = 0; i < 8; ++i)
        if (i == 0 || keys[i] != 0) tests.push_back({rules.requireField(kRuleKeyColumns[i]), keys[i]});
    // The filter owns its field numbers and values, so it stays usable after the constellation is
    // gone.
    return [tests = std::move(tests)](const db::Record& r) {
        for (const Test& t : tests) {
            int v = 0;
            if (!keyOf(r, t.field, v) || v != t.value) return false;
        }
        return true;
    };
}

bool NewRuleEnabled(const Constellation& c, bool filteredHasRows)
{
    if (c.kind != kRuleNatal) {
        // A text without its partner or transit object is found by no lookup.
        if (c.planet1 == 0) return false;
        // Kinds other than natal allow just two shapes: a full aspect pair, or planet1 with house2
        // and nothing else. For these, existing rows don't matter.
        const bool aspectPair = c.aspect != 0 && c.planet2 != 0;
        const bool natalHouseOnly =
            c.house2 != 0 && c.aspect == 0 && c.planet2 == 0 && c.sign1 == 0 && c.sign2 == 0 && c.house1 == 0;
        return aspectPair || natalHouseOnly;
    }
    if (filteredHasRows || c.planet1 == 0) return false;
    if (c.sign1 == 0 && c.house1 == 0 && c.aspect == 0) return false;
    // The second side has meaning only through an aspect, so its keys are refused without one; the
    // next line demands the reverse.
    if (c.aspect == 0 && (c.planet2 != 0 || c.sign2 != 0 || c.house2 != 0)) return false;
    if (c.aspect != 0 && c.planet2 == 0) return false;
    if (isCusp(c.planet1) && c.house1 != 0) return false;
    const int a = c.planet1, b = c.planet2;
    if (isCusp(a) && isCusp(b)) return false;
    if (a > 300 && b > 300) return false;
    // Two objects from the same one of these ranges can't form a pair: 13 with 16 is refused, 12
    // with 13 is not.
    if (bothIn(a, b, 11, 12) || bothIn(a, b, 13, 16) || bothIn(a, b, 19, 20)) return false;
    // A pair is accepted in ascending order only, so 3 with 7 passes while 7 with 3 and 3 with 3
    // don't.
    if (b != 0 && b <= a) return false;
    return true;
}

QString BuildDefaultTitle(const Constellation& c, const TitleItems& items, const std::function<QString(int)>& phrase)
{
    QStringList t;
    const auto sign = [&](int z) { t << phrase(869 + z); };
    const auto house = [&](int h) { t << phrase(419) + QLatin1Char(' ') + RomanNumeral(h); };
    // The joining phrase 517 appears only between a sign and a house when both are chosen.
    const auto signAndHouse = [&](int z, int h) {
        if (z != 0) sign(z);
        if (z != 0 && h != 0) t << phrase(517);
        if (h != 0) house(h);
    };
    const QString aspect = items.aspect.toLower();
    switch (c.kind) {
    case kRuleNatal:
        if (c.planet1 == 0) return {};
        t << items.object1;
        signAndHouse(c.sign1, c.house1);
        if (c.aspect != 0) {
            t << aspect << items.object2;
            signAndHouse(c.sign2, c.house2);
        }
        break;
    case kRulePartner:
        if (c.planet1 != 0) {
            t << items.object1 << phrase(519);
            signAndHouse(c.sign1, c.house1);
            // Without an aspect nothing would separate the two sides, so the joining phrase goes
            // before the second sign.
            if (c.aspect == 0 && c.sign2 != 0) t << phrase(517);
            if (c.aspect != 0) t << aspect;
            if (c.planet2 != 0) t << items.object2 << phrase(518);
            signAndHouse(c.sign2, c.house2);
        }
        // Phrase 518 normally follows the second object; when there is none, it closes the title
        // instead.
        if (c.planet2 == 0) t << phrase(518);
        break;
    default:
        if (c.planet1 != 0) {
            t << phrase(331) << items.object1;
            signAndHouse(c.sign1, c.house1);
            if (c.aspect == 0 && c.sign2 != 0) t << phrase(517);
            if (c.aspect != 0) t << aspect;
            if (c.planet2 != 0) t << items.object2;
            signAndHouse(c.sign2, c.house2);
        }
        t << phrase(420);
        break;
    }
    // Empty pieces are dropped before joining, as each would leave a doubled space.
    t.removeAll(QString());
    // The title column holds at most 255 characters.
    return t.join(QLatin1Char(' ')).left(255);
}

RandomDraw SystemRandomDraw()
{
    return [](std::uint64_t bound) { return QRandomGenerator::system()->bounded(quint64(bound)); };
}

QString RuleTableNameFromDraw(std::uint64_t draw)
{
    // The low 32 bits are read as signed and the sign is dropped: 4294967295 becomes -1 and gives
    // "1". Widening to long long first matters for 2147483648, whose negative has no positive
    // counterpart in 32 bits.
    const auto asSigned = static_cast<std::int32_t>(static_cast<std::uint32_t>(draw));
    return QString::number(std::llabs(static_cast<long long>(asSigned)));
}

QString NewRuleTableName(const RandomDraw& random, const std::function<bool(const QString&)>& isTable)
{
    // The attempts are limited, so the search ends even if every drawn name is taken; the caller
    // then gets an empty name and must check for it.
    for (int attempt = 0; attempt < kRuleTableNameAttempts; ++attempt) {
        const QString name = RuleTableNameFromDraw(random(kRuleTableNameRange));
        if (!isTable(name)) return name;
    }
    return {};
}

}  // namespace caelivo
