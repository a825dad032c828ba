// The Celtic tree of a date, for every day of a leap and a common year, and
// the tree's row of Kelt.
#include "core/DateCodec.h"
#include "interpretations/CeltTree.h"
#include "tests/interpretations/RulesFixture.h"

using namespace caelivo;
using namespace caelivo::testing;

namespace {

// The first day of each tree's run through the calendar year, taken from the
// tree horoscope's table of dates; a tree holds every day up to the next
// entry's first day.
struct Start { int month, day, tree; };
constexpr Start kStarts[] = {
    {1, 1, 14},  {1, 2, 15},   {1, 12, 16},  {1, 25, 17},  {2, 4, 7},    {2, 9, 18},   {2, 19, 19},
    {3, 1, 20},  {3, 11, 21},  {3, 21, 1},   {3, 22, 3},   {4, 1, 4},    {4, 11, 5},   {4, 21, 6},
    {5, 1, 7},   {5, 15, 8},   {5, 25, 9},   {6, 4, 10},   {6, 14, 11},  {6, 24, 12},  {6, 25, 14},
    {7, 5, 15},  {7, 15, 16},  {7, 26, 17},  {8, 5, 7},    {8, 14, 18},  {8, 24, 19},  {9, 3, 20},
    {9, 13, 21}, {9, 23, 2},   {9, 24, 3},   {10, 4, 4},   {10, 14, 5},  {10, 24, 6},  {11, 12, 8},
    {11, 22, 9}, {12, 2, 10},  {12, 12, 11}, {12, 22, 13}, {12, 23, 14},
};

int expectedTree(const QDate& d)
{
    int tree = 0;
    for (const Start& s : kStarts)
        if (QDate(d.year(), s.month, s.day) <= d) tree = s.tree;
    return tree;
}

}  // namespace

TEST(CeltTree, EveryDayOfALeapAndACommonYear)
{
    for (int year : {2024, 2023}) {
        int days = 0;
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1), ++days) {
            ASSERT_EQ(CeltTreeSign(d), expectedTree(d)) << d.toString(Qt::ISODate).toStdString();
            const double datum = EncodeDateTime({d.year(), d.month(), d.day()});
            ASSERT_EQ(CeltTreeSign(datum), expectedTree(d)) << d.toString(Qt::ISODate).toStdString();
        }
        EXPECT_EQ(days, QDate::isLeapYear(year) ? 366 : 365);
    }
}

TEST(CeltTree, DatesBeforeTheEpochAndInvalidInput)
{
    // Dates before 1899-12-30 have negative day counts.
    EXPECT_EQ(CeltTreeSign(EncodeDateTime({4, 2, 29})), 19);
    EXPECT_EQ(CeltTreeSign(EncodeDateTime({1899, 6, 24})), 12);
    EXPECT_EQ(CeltTreeSign(QDate()), 0);
    EXPECT_EQ(CeltTreeSign(std::nan("")), 0);
    EXPECT_EQ(CeltTreeSign(1e12), 0);
}

TEST_F(RulesFixture, TreeRowByIdStaysCurrent)
{
    kelt.exec(QStringLiteral("INSERT INTO Kelt (ID, StromCZ, StromEN, TextCZ, TextEN) VALUES (3, 'Líska', 'Hazel', "
                             "'řádek 1\nřádek 2', 'line 1\nline 2'), (5, 'Jeřáb', 'Rowan', 'a', 'b')"));
    db::Dataset table;
    table.setOrder(QStringLiteral("StromCZ"));
    table.openTable(kelt, QStringLiteral("Kelt"));
    const auto hazel = LookupCeltTree(table, 3, QStringLiteral("StromEN"), QStringLiteral("TextEN"));
    ASSERT_TRUE(hazel);
    EXPECT_EQ(hazel->Strom, "Hazel");
    EXPECT_EQ(hazel->Text, "line 1\nline 2");
    EXPECT_EQ(table.value(QStringLiteral("ID")).toInt(), 3);
    EXPECT_FALSE(LookupCeltTree(table, 4, QStringLiteral("StromEN"), QStringLiteral("TextEN")));
    EXPECT_EQ(table.value(QStringLiteral("ID")).toInt(), 3);
    EXPECT_FALSE(LookupCeltTree(table, 0, QStringLiteral("StromEN"), QStringLiteral("TextEN")));
}
