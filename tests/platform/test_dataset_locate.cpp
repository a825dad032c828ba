// tests/platform/test_dataset_locate.cpp - exact and prefix locates and filters.
#include "platform/db/Dataset.h"
#include "tests/platform/DbTestFiles.h"

#include <gtest/gtest.h>

using namespace caelivo;
using namespace caelivo::db;
using namespace caelivo::db::testing;

namespace {

// Time changes by state and year; (1, 2000) occurs twice, and rows 4 and 5
// hold NULLs.
const char* kChanges = R"(
    CREATE TABLE LC(ID INTEGER PRIMARY KEY, Stat INTEGER, Rok INTEGER, Posun REAL, Nazev TEXT);
    INSERT INTO LC VALUES
      (1, 1, 2000, 1.0, 'Praha'),
      (2, 1, 2001, 1.5, 'praha'),
      (3, 2, 2000, 2.0, 'Brno'),
      (4, 2, 2001, NULL, NULL),
      (5, 2, NULL, 3.0, 'Ostrava'),
      (6, 1, 2000, 4.0, 'Plzeň');
)";

// Opens LC through a dataset before each test, so a test can move the cursor and check IDs. Row
// numbers start at 0 and follow the current order: with no order set, ID 1 is row 0 and ID 6 is
// row 5.
class DatasetLocate : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.create(kChanges);
        ds.openTable(t.connection, "LC");
        // Set after openTable, so scrolls counts the moves a test makes and nothing from the open
        // itself.
        ds.afterScroll = [this](Dataset&) { ++scrolls; };
    }

    qint64 id() const { return ds.value("ID").toLongLong(); }
    // Field 0 is ID, the first column of LC. Reading by row number leaves the cursor alone, so a
    // findRow result can be checked without a move.
    qint64 idAt(int recNo) const { return ds.valueAt(recNo, 0).toLongLong(); }

    // Declared before ds and therefore destroyed after it: the dataset goes away while its
    // connection still exists.
    TestFile t;
    Dataset ds{"LC"};
    int scrolls = 0;
};

}  // namespace

TEST_F(DatasetLocate, ExactLocateOnOneOrSeveralFields)
{
    ASSERT_TRUE(ds.locate("ID", 3));
    EXPECT_EQ(ds.text("Nazev"), "Brno");
    ASSERT_TRUE(ds.locate(QStringList{"Stat", "Rok"}, {2, 2001}));
    EXPECT_EQ(id(), 4);
    // Of two matches the first in current order wins.
    ASSERT_TRUE(ds.locate(QStringList{"Stat", "Rok"}, {1, 2000}));
    EXPECT_EQ(id(), 1);
    // By name the rows run NULL, Brno, Ostrava, Plzeň, Praha, praha, so of the two matches ID 6
    // now comes before ID 1.
    ds.setOrder("Nazev");
    ASSERT_TRUE(ds.locate(QStringList{"Stat", "Rok"}, {1, 2000}));
    EXPECT_EQ(id(), 6);
    // Fields and values pair up by position; swapping both lists alike finds the same row that
    // locate has just made current.
    EXPECT_EQ(ds.findRow(QStringList{"Rok", "Stat"}, {2000, 1}), ds.recNo());
}

TEST_F(DatasetLocate, NumbersMatchByValueWhateverTheirStorage)
{
    struct Case {
        const char* field;
        QVariant value;
        qint64 expectedId;  // 0: no match
    };
    // Rok 2001 stands in rows 2 and 4, and the first one is expected. 2000.5 must not be cut to
    // 2000, which would find row 1.
    const Case cases[] = {
        {"Rok", 2001.0, 2},
        {"Rok", qint64(2001), 2},
        {"Rok", 2001u, 2},
        {"Rok", 2000.5, 0},
        {"Posun", 2, 3},           // REAL 2.0 found by an integer
        {"Posun", 1.5f, 2},
        {"ID", QString("3"), 3},   // text written into an INTEGER column becomes a number
        {"ID", QString("3x"), 0},
        {"Nazev", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.toString().toStdString());
        // A miss is -1. The comparison below turns it into ID 0, so an unexpected miss fails the
        // check instead of reading row -1.
        const int p = ds.findRow(c.field, c.value);
        if (c.expectedId == 0)
            EXPECT_EQ(p, -1);
        else
            EXPECT_EQ(p >= 0 ? idAt(p) : 0, c.expectedId);
    }
}

TEST_F(DatasetLocate, TextsMatchExactlyOrWithoutLetterCase)
{
    EXPECT_FALSE(ds.locate("Nazev", "PRAHA"));
    EXPECT_TRUE(ds.locate("Nazev", "praha"));
    EXPECT_EQ(id(), 2);
    const LocateOptions anyCase{true};
    // Without letter case both 'Praha' and 'praha' match, so the earlier row 1 wins, where the
    // exact search above found row 2.
    EXPECT_TRUE(ds.locate("Nazev", "PRAHA", anyCase));
    EXPECT_EQ(id(), 1);
    EXPECT_TRUE(ds.locate("Nazev", "PLZEŇ", anyCase));
    EXPECT_EQ(id(), 6);
    EXPECT_FALSE(ds.locate("Nazev", "Plzen", anyCase));  // letters with accents are other letters
    // The option touches the text part of the key; the number beside it is still compared by
    // value.
    EXPECT_TRUE(ds.locate(QStringList{"Stat", "Nazev"}, {2, "ostrava"}, anyCase));
    EXPECT_EQ(id(), 5);
}

TEST_F(DatasetLocate, NullNeverMatches)
{
    EXPECT_EQ(ds.findRow("Rok", QVariant()), -1);
    EXPECT_EQ(ds.findRow("Nazev", QVariant()), -1);
    // Row 5 has Stat 2 and a NULL Rok, yet it is no match: one null among the searched values is
    // enough to find nothing.
    EXPECT_EQ(ds.findRow(QStringList{"Stat", "Rok"}, {2, QVariant()}), -1);
    EXPECT_EQ(ds.findRow("Nazev", ""), -1);  // NULL is no empty text
    EXPECT_EQ(ds.findRow("Nazev", "", LocateOptions{true}), -1);
}

TEST_F(DatasetLocate, AFailedLocateKeepsTheCursorAndFindRowNeverMoves)
{
    ds.moveTo(2);
    // moveTo has itself scrolled, so the count starts again here; from this point no call may
    // raise it.
    scrolls = 0;
    EXPECT_FALSE(ds.locate("ID", 99));
    EXPECT_FALSE(ds.locate(QStringList{"Stat", "Rok"}, {3, 2000}));
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(ds.findRow("ID", 6), 5);
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_TRUE(ds.locate("ID", 3));  // the row already current
    EXPECT_EQ(scrolls, 0);
    // Two fields with one value is a wrong call and throws, unlike a search that merely finds
    // nothing and returns false.
    EXPECT_THROW(ds.locate(QStringList{"Stat", "Rok"}, {1}), DbError);
}

TEST_F(DatasetLocate, LocateSeesOnlyRowsTheFilterLetsThrough)
{
    ds.setFilter([](const Record& r) { return r.value("Stat").toInt() == 2; });
    ds.setFiltered(true);
    EXPECT_FALSE(ds.locate("ID", 1));
    EXPECT_EQ(ds.findRow(QStringList{"Stat", "Rok"}, {1, 2000}), -1);
    EXPECT_TRUE(ds.locate("Nazev", "ostrava", LocateOptions{true}));
    // The filter leaves IDs 3, 4 and 5, so Ostrava is row 2 here, though it is row 4 of the
    // unfiltered table.
    EXPECT_EQ(ds.recNo(), 2);
}

TEST_F(DatasetLocate, TheIndexFollowsPostsDeletesAndRefresh)
{
    const QStringList key{"Stat", "Rok"};
    const LocateOptions anyCase{true};
    ASSERT_GE(ds.findRow(key, {2, 2000}), 0);  // builds the indexes
    ASSERT_GE(ds.findRow("Nazev", "brno", anyCase), 0);

    // The edit changes both indexed keys of row 3. The old keys must stop matching as well as the
    // new ones start, or a search would lead to a row that no longer holds the value.
    ASSERT_TRUE(ds.locate("ID", 3));
    ds.edit();
    ds.setValue("Rok", 2005);
    ds.setValue("Nazev", "Jihlava");
    ds.post();
    EXPECT_EQ(ds.findRow(key, {2, 2000}), -1);
    EXPECT_EQ(idAt(ds.findRow(key, {2, 2005})), 3);
    EXPECT_EQ(ds.findRow("Nazev", "brno", anyCase), -1);
    EXPECT_EQ(idAt(ds.findRow("Nazev", "JIHLAVA", anyCase)), 3);

    ds.insert();
    ds.setValue("Stat", 9);
    ds.setValue("Rok", 1999);
    ds.post();
    // No ID was set, so it is read back after the post, while the cursor is on the new row.
    const qint64 inserted = id();
    EXPECT_EQ(idAt(ds.findRow(key, {9, 1999})), inserted);

    ASSERT_TRUE(ds.locate("ID", 1));
    ds.remove();
    // Rows 1 and 6 shared this key; with row 1 removed, the index must still lead to the other
    // one.
    EXPECT_EQ(idAt(ds.findRow(key, {1, 2000})), 6);

    // These changes bypass the dataset, so refresh has to bring them in. With row 1 removed
    // earlier and row 6 deleted here, no row with (1, 2000) is left.
    makeDatabase(t.file, "INSERT INTO LC(Stat, Rok, Nazev) VALUES (8, 1990, 'Opava'); DELETE FROM LC WHERE ID = 6;");
    ds.refresh();
    EXPECT_EQ(ds.findRow(key, {1, 2000}), -1);
    EXPECT_GE(ds.findRow(key, {8, 1990}), 0);
    EXPECT_GE(ds.findRow("Nazev", "OPAVA", anyCase), 0);
}

TEST_F(DatasetLocate, PrefixLocateIgnoresCaseAndTakesEveryCharacterLiterally)
{
    TestFile names;
    names.create(R"(CREATE TABLE Mista(NazevCZ TEXT);
                    INSERT INTO Mista VALUES ('žlutý'), ('O''Brien'), ('100% bavlna'), ('1000 mil'), ('axb'),
                                             ('a_b'), ('Žatec'), ('%procenta'), (NULL), ('Ostrava');)");
    // Hides the fixture's dataset; this test works on its own table.
    Dataset ds;
    ds.openTable(names.connection, "Mista");
    struct Case {
        const char* prefix;
        const char* expected;  // nullptr: no match
    };
    // The signs of SQL patterns and quoting stand for themselves. "A_" must pass over the earlier
    // 'axb' to reach 'a_b', "%" must not stop at the first row, and a doubled quote is two
    // characters. "zl" misses 'žlutý' because ž is not z.
    const Case cases[] = {
        {"o'b", "O'Brien"}, {"100%", "100% bavlna"}, {"1000", "1000 mil"}, {"A_", "a_b"},  {"%", "%procenta"},
        {"ža", "Žatec"},    {"ŽL", "žlutý"},         {"x%", nullptr},      {"_", nullptr}, {"o''", nullptr},
        {"zl", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        // Row 3 is '1000 mil'. Starting there each time shows that a failed search leaves the
        // cursor where it was.
        ds.moveTo(3);
        EXPECT_EQ(ds.locatePrefix("NazevCZ", c.prefix), c.expected != nullptr);
        EXPECT_EQ(ds.text("NazevCZ"), c.expected ? c.expected : "1000 mil");
    }
    // The first match in current order.
    EXPECT_TRUE(ds.locatePrefix("NazevCZ", "ž"));
    EXPECT_EQ(ds.text("NazevCZ"), "žlutý");
    // In load order 'žlutý' is row 0; in Czech order 'Žatec' precedes it, so the same prefix now
    // finds another row.
    ds.setOrder("NazevCZ");
    EXPECT_TRUE(ds.locatePrefix("NazevCZ", "ž"));
    EXPECT_EQ(ds.text("NazevCZ"), "Žatec");
}

TEST_F(DatasetLocate, FiltersLimitCountAndNavigation)
{
    ds.setFilter([](const Record& r) { return r.value("Stat").toInt() == 1; });
    EXPECT_EQ(ds.recordCount(), 6);  // not filtered yet
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 3);
    QList<qint64> seen;
    for (ds.first(); !ds.eof(); ds.next())
        seen << id();
    EXPECT_EQ(seen, (QList<qint64>{1, 2, 6}));

    // onFilterRecord narrows further while filtered.
    ds.onFilterRecord = [](const Record& r) { return r.text("Nazev").startsWith("P"); };
    // Assigning the callback is a plain field write, so filtering is switched on again to apply
    // it. Of IDs 1, 2 and 6, 'praha' fails the capital P, which leaves two.
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 2);
    ds.last();
    EXPECT_EQ(id(), 6);

    // Turning the filter off keeps the current row.
    ds.setFiltered(false);
    EXPECT_EQ(ds.recordCount(), 6);
    EXPECT_EQ(id(), 6);
    EXPECT_EQ(ds.recNo(), 5);

    // A new filter keeps the current row when it passes; a row it hides
    // gives way to the first row that passes.
    ds.onFilterRecord = nullptr;
    ASSERT_TRUE(ds.locate("ID", 5));
    ds.setFilter([](const Record& r) { return r.value("Posun").toDouble() >= 2; });
    ds.setFiltered(true);
    EXPECT_EQ(id(), 5);
    EXPECT_EQ(ds.recordCount(), 3);
    // Filtering is already on, so the new filter acts at once. It passes IDs 1, 3 and 6 and hides
    // the current row 5, and the cursor goes to ID 1.
    ds.setFilter([](const Record& r) { return r.value("Rok").toInt() == 2000; });
    EXPECT_EQ(id(), 1);
    ds.setFilter([](const Record& r) { return r.value("Stat").toInt() == 7; });
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_TRUE(ds.eof());
    // With no row to stand on, an open dataset gives an invalid value rather than an error.
    EXPECT_FALSE(ds.value("ID").isValid());
}
