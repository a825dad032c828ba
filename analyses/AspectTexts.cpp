// analyses/AspectTexts.cpp - the interpretation texts of found aspects.
#include "analyses/AspectTexts.h"

#include "platform/db/Dataset.h"

#include <QHash>

namespace caelivo {
namespace {

// Turns the rows of an aspects-over-a-period table into headed interpretation texts. One pass over
// the rule records files the aspect rules under a packed key, and each result row then builds the
// same key from its aspectKeys entry to fetch its rules. A table from another search, or a rule
// set that is not open, gives an empty list.
constexpr int kAspectRule = 3;

quint64 keyOf(int transit, int aspect, int natal)
{
    // The aspect keeps 8 bits and the natal number 24, so neither spills into the next field: (5,
    // 3, 7) packs as 5 << 32 | 3 << 24 | 7.
    return (quint64(quint32(transit)) << 32) | (quint64(quint32(aspect) & 0xFF) << 24) | quint32(natal & 0xFFFFFF);
}

}  // namespace

std::vector<AspectText> AspectInterpretationTexts(const ResultTable& table, const db::Dataset& rules)
{
    std::vector<AspectText> texts;
    if (table.source != kSourceAspectsOverPeriod || !rules.isOpen()) return texts;
    const int typ = rules.requireField(QStringLiteral("Typ"));
    const int planet1 = rules.requireField(QStringLiteral("Planeta1"));
    const int aspect = rules.requireField(QStringLiteral("Aspekt"));
    const int planet2 = rules.requireField(QStringLiteral("Planeta2"));
    const int title = rules.requireField(QStringLiteral("Titul"));
    const int body = rules.requireField(QStringLiteral("Vyklad"));

    // Rows of each key in table order.
    QHash<quint64, QList<int>> index;
    const int count = rules.recordCount();
    for (int r = 0; r < count; ++r) {
        if (rules.valueAt(r, typ).toInt() != kAspectRule) continue;
        index[keyOf(rules.valueAt(r, planet1).toInt(), rules.valueAt(r, aspect).toInt(), rules.valueAt(r, planet2).toInt())]
            .append(r);
    }
    for (int row = 1; row < table.rowCount(); ++row) {
        const auto& k = table.aspectKeys[std::size_t(row)];
        const auto found = index.constFind(keyOf(k[0], k[1], k[2]));
        if (found == index.constEnd()) continue;
        // Columns 1 and 2 may hold phrase 291 or 293 instead of a date, so they are joined as
        // finished text.
        const QString stretch =
            QStringLiteral(" (") + table.at(1, row).text + QStringLiteral(" - ") + table.at(2, row).text + QLatin1Char(')');
        for (int r : *found)
            texts.push_back({rules.valueAt(r, title).toString() + stretch, rules.valueAt(r, body).toString()});
    }
    return texts;
}

}  // namespace caelivo
