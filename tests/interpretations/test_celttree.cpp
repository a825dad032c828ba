// The Celtic tree of a date, for every day of a leap and a common year, and
// the tree's row of Kelt.
#include "core/DateCodec.h"
#include "interpretations/CeltTree.h"
#include "tests/interpretations/RulesFixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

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

// A kelt.dbm edited by hand: NULL texts, a key twice, keys that are no
// whole numbers. The lookup takes the first row in the table's order whose
// ID is the tree, reads NULL as empty, and finds nothing for a missing tree.
TEST_F(RulesFixture, DamagedTreeRowsGiveTheFirstValidRow)
{
    kelt.exec(QStringLiteral("DROP TABLE Kelt"));
    kelt.exec(QStringLiteral("CREATE TABLE Kelt (ID, StromCZ TEXT, StromSK TEXT, StromEN TEXT, TextCZ TEXT, TextSK TEXT, "
                             "TextEN TEXT)"));
    kelt.exec(QStringLiteral("INSERT INTO Kelt (ID, StromCZ, StromEN, TextEN) VALUES "
                             "(3, 'B', 'Second hazel', 'second'), (3, 'A', 'First hazel', 'first'), "
                             "(4, 'C', NULL, NULL), ('5', 'D', 'Text key', 'five'), (6.5, 'E', 'Half', 'half'), "
                             "(NULL, 'F', 'No key', 'none'), ('x', 'G', 'Word key', 'word')"));
    db::Dataset table;
    table.setOrder(QStringLiteral("StromCZ"));
    table.openTable(kelt, QStringLiteral("Kelt"));
    const QString name = QStringLiteral("StromEN"), text = QStringLiteral("TextEN");
    const auto first = LookupCeltTree(table, 3, name, text);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Strom, "First hazel");
    EXPECT_EQ(first->Text, "first");
    const auto empty = LookupCeltTree(table, 4, name, text);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Strom.isEmpty());
    EXPECT_TRUE(empty->Text.isEmpty());
    for (int missing : {6, 7, 0, -1, 22}) EXPECT_FALSE(LookupCeltTree(table, missing, name, text)) << missing;
}

namespace {

// The trees of the traditional 21-tree calendar by number.
const char* const kTreeNamesEN[] = {"Oak",   "Olive tree", "Hazel",     "Rowan", "Maple",    "Walnut", "Poplar",
                                     "Chestnut", "Ash",    "Hornbeam",  "Fig tree", "Birch", "Beech",  "Apple tree",
                                     "Fir",   "Elm",        "Cypress",   "Cedar", "Pine",     "Willow", "Lime tree"};

int wordCount(const QString& text)
{
    return int(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
}

}  // namespace

// The shipped kelt.dbm: trees 1 to 21 named after the calendar's trees, a
// name and a text in each language, all different, texts of 120 to 250
// words in paragraphs whose line breaks arrive; every day of a leap year
// finds its tree's texts.
TEST(ShippedTrees, TwentyOneTreesInThreeLanguages)
{
    QTemporaryDir dir;
    ASSERT_EQ(copyDataFiles(dir.path(), {QStringLiteral("kelt")}), "");
    db::Connection file;
    file.open(dir.filePath(QStringLiteral("kelt.dbm")), db::OpenMode::ReadOnly);
    db::Dataset table;
    table.setOrder(QStringLiteral("StromCZ"));
    table.openTable(file, QStringLiteral("Kelt"));
    ASSERT_EQ(table.recordCount(), 21);
    for (int tree = 1; tree <= 21; ++tree) {
        SCOPED_TRACE(tree);
        const auto en = LookupCeltTree(table, tree, QStringLiteral("StromEN"), QStringLiteral("TextEN"));
        ASSERT_TRUE(en);
        EXPECT_EQ(en->Strom, QLatin1String(kTreeNamesEN[tree - 1]));
    }
    for (const char* language : {"CZ", "SK", "EN"}) {
        SCOPED_TRACE(language);
        const QString nameColumn = QStringLiteral("Strom") + QLatin1String(language);
        const QString textColumn = QStringLiteral("Text") + QLatin1String(language);
        QSet<QString> names, texts;
        for (table.first(); !table.eof(); table.next()) {
            const QString name = table.text(nameColumn), text = table.text(textColumn);
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(name.trimmed().isEmpty());
            EXPECT_GE(wordCount(text), 120);
            EXPECT_LE(wordCount(text), 250);
            EXPECT_GE(text.count(u'\n'), 1) << "paragraphs";
            EXPECT_FALSE(text.contains(QStringLiteral("\\n"))) << "an escape left in the text";
            names << name;
            texts << text;
        }
        EXPECT_EQ(names.size(), 21);
        EXPECT_EQ(texts.size(), 21);
    }
    // The three languages are three texts, not one copied.
    for (table.first(); !table.eof(); table.next()) {
        const QString cz = table.text(QStringLiteral("TextCZ")), sk = table.text(QStringLiteral("TextSK")),
                      en = table.text(QStringLiteral("TextEN"));
        EXPECT_NE(cz, sk);
        EXPECT_NE(cz, en);
        EXPECT_NE(sk, en);
    }
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
        const auto found = LookupCeltTree(table, CeltTreeSign(d), QStringLiteral("StromSK"), QStringLiteral("TextSK"));
        ASSERT_TRUE(found) << d.toString(Qt::ISODate).toStdString();
        ASSERT_FALSE(found->Text.isEmpty());
    }
}
