// interpretations/CeltTree.cpp - the tree of a date and its row of Kelt.
#include "interpretations/CeltTree.h"

#include "core/DateCodec.h"

#include <cmath>

namespace caelivo {

namespace {

// One range of days, month and day at both ends, inclusive. An end day of
// 31 in February stands for the month's last day.
struct TreeRange {
    int tree;
    int fromMonth, fromDay, toMonth, toDay;
};

// The trees by date, as the tree horoscope assigns them.
constexpr TreeRange kTreeRanges[] = {
    {1, 3, 21, 3, 21},   {2, 9, 23, 9, 23},   {12, 6, 24, 6, 24},  {13, 12, 22, 12, 22},
    {3, 3, 22, 3, 31},   {3, 9, 24, 10, 3},   {4, 4, 1, 4, 10},    {4, 10, 4, 10, 13},
    {5, 4, 11, 4, 20},   {5, 10, 14, 10, 23}, {6, 4, 21, 4, 30},   {6, 10, 24, 11, 11},
    {7, 5, 1, 5, 14},    {7, 8, 5, 8, 13},    {7, 2, 4, 2, 8},     {8, 5, 15, 5, 24},
    {8, 11, 12, 11, 21}, {9, 5, 25, 6, 3},    {9, 11, 22, 12, 1},  {10, 6, 4, 6, 13},
    {10, 12, 2, 12, 11}, {11, 6, 14, 6, 23},  {11, 12, 12, 12, 21}, {14, 6, 25, 7, 4},
    {14, 12, 23, 12, 31}, {14, 1, 1, 1, 1},   {15, 7, 5, 7, 14},   {15, 1, 2, 1, 11},
    {16, 7, 15, 7, 25},  {16, 1, 12, 1, 24},  {17, 7, 26, 8, 4},   {17, 1, 25, 2, 3},
    {18, 8, 14, 8, 23},  {18, 2, 9, 2, 18},   {19, 8, 24, 9, 2},   {19, 2, 19, 2, 31},
    {20, 9, 3, 9, 12},   {20, 3, 1, 3, 10},   {21, 9, 13, 9, 22},  {21, 3, 11, 3, 20},
};

constexpr int dayKey(int month, int day) { return month * 100 + day; }

}  // namespace

int CeltTreeSign(const QDate& date)
{
    if (!date.isValid()) return 0;
    const int key = dayKey(date.month(), date.day());
    for (const TreeRange& r : kTreeRanges)
        if (key >= dayKey(r.fromMonth, r.fromDay) && key <= dayKey(r.toMonth, r.toDay)) return r.tree;
    return 0;
}

int CeltTreeSign(double datum)
{
    if (!std::isfinite(datum)) return 0;
    try {
        const CalendarMoment m = DecodeDateTime(DatePart(datum));
        return CeltTreeSign(QDate(m.year, m.month, m.day));
    } catch (const DateRangeError&) {
        return 0;
    }
}

std::optional<CeltTree> LookupCeltTree(db::Dataset& kelt, int tree, const QString& nameColumn,
                                       const QString& textColumn)
{
    if (!kelt.isOpen() || tree < 1 || !kelt.locate(QStringLiteral("ID"), qint64(tree))) return std::nullopt;
    return CeltTree{tree, kelt.text(nameColumn), kelt.text(textColumn)};
}

}  // namespace caelivo
