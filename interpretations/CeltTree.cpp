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

// The tree of every month and day, laid out once from the ranges, so that
// a date costs one look-up.
struct TreeOfDay {
    unsigned char tree[13][32] = {};
    constexpr TreeOfDay()
    {
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day)
                for (const TreeRange& r : kTreeRanges)
                    if (dayKey(month, day) >= dayKey(r.fromMonth, r.fromDay) && dayKey(month, day) <= dayKey(r.toMonth, r.toDay))
                        tree[month][day] = static_cast<unsigned char>(r.tree);
    }
};
constexpr TreeOfDay kTreeOfDay;

int treeOf(int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? kTreeOfDay.tree[month][day] : 0;
}

}  // namespace

int CeltTreeSign(const QDate& date)
{
    if (!date.isValid()) return 0;
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    return treeOf(month, day);
}

int CeltTreeSign(double datum)
{
    // Beyond the codec's years the day number would not fit; NaN fails too.
    if (!(std::fabs(datum) < 4.0e6)) return 0;
    int year = 0, month = 0, day = 0;
    if (!DateOfDayNumber(static_cast<long>(DatePart(datum)), year, month, day)) return 0;
    return treeOf(month, day);
}

std::optional<CeltTree> LookupCeltTree(db::Dataset& kelt, int tree, const QString& nameColumn,
                                       const QString& textColumn)
{
    if (!kelt.isOpen() || tree < 1 || !kelt.locate(QStringLiteral("ID"), qint64(tree))) return std::nullopt;
    return CeltTree{tree, kelt.text(nameColumn), kelt.text(textColumn)};
}

}  // namespace caelivo
