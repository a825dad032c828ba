// tests/platform/test_dataset_order.cpp - loading a table, fields and values,
// and the switchable order with language-aware collation.
#include "platform/db/Dataset.h"
#include "tests/platform/DbTestFiles.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>

#include <algorithm>

using namespace caelivo;
using namespace caelivo::db;
using namespace caelivo::db::testing;

namespace {

// The values of one field in the dataset's current order.
QStringList column(const Dataset& ds, const QString& field)
{
    // Walks the rows by number, not by first and next, so the cursor stays where the test left it.
    // An unknown field throws in requireField, and a NULL comes out as an empty string.
    QStringList out;
    const int f = ds.requireField(field);
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.valueAt(r, f).toString();
    return out;
}

// Inserts `names` into `table`.`field` in the given order (rowid order).
void insertTexts(Connection& c, const QString& table, const QString& field, const QStringList& names)
{
    // The table and field names are pasted into the SQL without quotes, so they must be plain
    // identifiers; the text itself is bound, so quotes or accents in it need no care.
    for (const QString& n : names)
        c.exec(QStringLiteral("INSERT INTO %1(%2) VALUES (?)").arg(table, field), {n});
}

// Gives each test an empty file to fill with its own tables. The datasets are locals of the tests,
// so they are destroyed before the file and its connection.
class DatasetOrder : public ::testing::Test {
protected:
    // The interface language is static and shared by the datasets of the whole process. Without
    // this reset a test that changes it, or fails halfway, would alter the sorting in later tests.
    void TearDown() override { Dataset::setInterfaceLanguage(0); }
    TestFile t;
};

}  // namespace

TEST_F(DatasetOrder, RowsLoadInRowidOrderWithoutARowidField)
{
    // Row ids 5, 2 and 9 are inserted out of order, so loading by row id is told apart from
    // loading by insertion. In Odd a real column takes the name rowid, and _rowid_ still reaches
    // the row id itself.
    t.create(R"(CREATE TABLE Seznam(Typ INTEGER, Text TEXT);
                INSERT INTO Seznam(rowid, Typ, Text) VALUES (5, 1, 'pět'), (2, 2, 'dva'), (9, 3, 'devět');
                CREATE TABLE Odd("rowid" TEXT, b);
                INSERT INTO Odd(_rowid_, "rowid", b) VALUES (8, 'osm', 1), (3, 'tři', 2);)");
    Dataset ds("Seznam");
    ds.openTable(t.connection, "Seznam");
    EXPECT_EQ(ds.fieldNames(), (QStringList{"Typ", "Text"}));
    EXPECT_EQ(column(ds, "Text"), (QStringList{"dva", "pět", "devět"}));
    QList<qint64> rowids;
    for (ds.first(); !ds.eof(); ds.next())
        rowids << ds.rowId();
    EXPECT_EQ(rowids, (QList<qint64>{2, 5, 9}));

    // A column named rowid is an ordinary field; the row id comes by another name.
    Dataset odd;
    odd.openTable(t.connection, "Odd");
    EXPECT_EQ(column(odd, "rowid"), (QStringList{"tři", "osm"}));
    // The cursor stands on the first row after an open, here the one with row id 3, although its
    // field named rowid holds 'tři'.
    EXPECT_EQ(odd.rowId(), 3);
}

TEST_F(DatasetOrder, ATableNamedByANumberLoads)
{
    // A name made of digits is valid SQL only inside quotes, so this load works only if openTable
    // quotes the table name.
    t.create(R"(CREATE TABLE "123456"(Planeta INTEGER, Znameni INTEGER);
                INSERT INTO "123456" VALUES (1, 5), (2, 7);)");
    Dataset ds;
    ds.openTable(t.connection, "123456");
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.tableName(), "123456");
    EXPECT_EQ(column(ds, "Znameni"), (QStringList{"5", "7"}));
}

TEST_F(DatasetOrder, ValuesKeepTheirTypesAndNullIsInvalid)
{
    // One column for each SQLite storage class. Column n has no declared type and holds the NULL.
    t.create(R"(CREATE TABLE T(i INTEGER, r REAL, s TEXT, b BLOB, n);
                INSERT INTO T VALUES (7, 1.25, 'Žatec', x'0102', NULL);)");
    Dataset ds;
    ds.openTable(t.connection, "T");
    EXPECT_EQ(ds.value("i").typeId(), QMetaType::LongLong);
    EXPECT_EQ(ds.value("r").typeId(), QMetaType::Double);
    EXPECT_EQ(ds.value("s").typeId(), QMetaType::QString);
    EXPECT_EQ(ds.value("b").typeId(), QMetaType::QByteArray);
    // NULL is an invalid variant, which keeps it apart from 0 and from empty text; text() gives an
    // empty string for it, so code that has to know the difference must ask value().
    EXPECT_FALSE(ds.value("n").isValid());
    EXPECT_EQ(ds.text("n"), "");
    EXPECT_EQ(ds.text("s"), "Žatec");
}

TEST_F(DatasetOrder, FieldNamesMatchWithoutLetterCase)
{
    t.create("CREATE TABLE Texty(OldID INTEGER, Text TEXT); INSERT INTO Texty VALUES (12, 'dvanáct');");
    Dataset ds;
    ds.openTable(t.connection, "Texty");
    EXPECT_EQ(ds.value("text").toString(), "dvanáct");
    EXPECT_EQ(ds.value("TEXT").toString(), "dvanáct");
    EXPECT_EQ(ds.value("OldId").toInt(), 12);
    EXPECT_EQ(ds.fieldIndex("oldid"), 0);
    // Letter case is ignored, but the whole name has to match: "Old" does not find OldID, and
    // fieldIndex answers -1 where requireField would throw.
    EXPECT_EQ(ds.fieldIndex("Old"), -1);
    EXPECT_TRUE(ds.locate("oldID", 12));
}

TEST_F(DatasetOrder, AnUnknownFieldNamesFieldAndTable)
{
    // One row is needed, because the filter case below fails only when the filter is run on a
    // record.
    t.create("CREATE TABLE Osoby(ID INTEGER PRIMARY KEY, Jmeno TEXT); INSERT INTO Osoby VALUES (1, 'Jan');");
    Dataset ds("FrmOsoby");
    ds.openTable(t.connection, "Osoby");
    // Each entry reaches the unknown field by another route. Where several fields are given, the
    // valid Jmeno comes first, so the check must go through the whole list before anything is
    // changed.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"requireField", [&] { ds.requireField("Prijmeni"); }},
        {"value", [&] { ds.value("Prijmeni"); }},
        {"text", [&] { ds.text("Prijmeni"); }},
        {"setValue", [&] { ds.edit(); ds.setValue("Prijmeni", "Novák"); }},
        {"setOrder", [&] { ds.setOrder("Jmeno;Prijmeni"); }},
        {"locate", [&] { ds.locate("Prijmeni", "Novák"); }},
        {"locate fields", [&] { ds.locate(QStringList{"Jmeno", "Prijmeni"}, {"Jan", "Novák"}); }},
        {"findRow", [&] { ds.findRow("Prijmeni", "Novák"); }},
        {"locatePrefix", [&] { ds.locatePrefix("Prijmeni", "N"); }},
        {"filter", [&] {
             // The error arises inside the filter function while a row is tested, and has to pass
             // through setFiltered to the caller.
             ds.setFilter([](const Record& r) { return r.text("Prijmeni").isEmpty(); });
             ds.setFiltered(true);
         }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        try {
            call();
            ADD_FAILURE() << "no DbError";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains("Prijmeni")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("Osoby")) << e.message().toStdString();
        }
        // The setValue case throws after edit() has begun, so the edit is dropped here and the
        // next call does not start in the middle of it.
        ds.cancel();
    }
    // A failed order change leaves the order as it was.
    EXPECT_TRUE(ds.order().isEmpty());
}

TEST_F(DatasetOrder, CzechColumnsSortCzech)
{
    t.create("CREATE TABLE Mista(NazevCZ TEXT);");
    insertTexts(t.connection, "Mista", "NazevCZ",
                {"Žatec", "ostrava", "Cheb", "Čáslav", "Zlín", "Hradec", "Šumperk", "Cvikov", "Řevnice", "Ivančice",
                 "Děčín", "Hodonín", "Chomutov", "Rokycany", "Strakonice"});
    Dataset ds;
    ds.openTable(t.connection, "Mista");
    ds.setOrder("NazevCZ");
    // In Czech č, ř, š and ž are letters of their own after c, r, s and z, and ch follows h:
    // Čáslav comes after Cvikov, and Cheb after Hradec. The lower-case 'ostrava' stands among the
    // capitals, since case is ignored.
    EXPECT_EQ(column(ds, "NazevCZ"),
              (QStringList{"Cvikov", "Čáslav", "Děčín", "Hodonín", "Hradec", "Cheb", "Chomutov", "Ivančice", "ostrava",
                           "Rokycany", "Řevnice", "Strakonice", "Šumperk", "Zlín", "Žatec"}));
}

// A long column has its sort keys made in parts at once; the order must be
// the one a single collator gives, across the parts, with NULL first and
// equal names in load order.
TEST_F(DatasetOrder, ALongColumnSortsAsOneCollatorSortsIt)
{
    // 15 names with 53 possible numbers give 795 different texts, which repeat every 795 rows. Row
    // i = 1 takes names[7] and 7919 % 53 = 22, so it is 'Cvikov 22', and so is i = 796. Equal
    // texts thus lie far apart in the load.
    const QStringList names{"Žatec", "ostrava", "Cheb", "Čáslav", "Zlín", "Hradec", "Šumperk", "Cvikov",
                            "Řevnice", "Ivančice", "Děčín", "Hodonín", "Chomutov", "Rokycany", "Strakonice"};
    t.create("CREATE TABLE Mista(ID INTEGER PRIMARY KEY, NazevCZ TEXT);");
    QList<QVariant> inserted;
    // One transaction for the 20000 inserts; otherwise SQLite would commit after each of them,
    // which is very slow.
    t.connection.begin();
    for (int i = 0; i < 20000; ++i) {
        // Every 997th row is NULL, starting with row 0, which makes 21 of them spread over the
        // whole column.
        const QVariant name = i % 997 == 0 ? QVariant()
                                           : QVariant(names[(i * 7) % names.size()] + u' ' + QString::number(i * 7919 % 53));
        t.connection.exec("INSERT INTO Mista(NazevCZ) VALUES (?)", {name});
        inserted << name;
    }
    t.connection.commit();

    QCollator czech{QLocale(QLocale::Czech, QLocale::Czechia)};
    czech.setCaseSensitivity(Qt::CaseInsensitive);
    QList<QVariant> expected = inserted;
    // The expected order is built from the values in load order, and the stable sort keeps equal
    // ones that way.
    std::stable_sort(expected.begin(), expected.end(), [&](const QVariant& a, const QVariant& b) {
        // NULL goes before any text, and two NULLs count as equal. Returning true for both would
        // break the strict ordering that std::stable_sort requires.
        if (a.isNull() || b.isNull())
            return a.isNull() && !b.isNull();
        return czech.compare(a.toString(), b.toString()) < 0;
    });
    QStringList expectedTexts;
    for (const QVariant& v : expected)
        expectedTexts << v.toString();

    Dataset ds;
    ds.openTable(t.connection, "Mista");
    ds.setOrder("NazevCZ");
    EXPECT_EQ(column(ds, "NazevCZ"), expectedTexts);
    // Equal names keep their load order.
    const int id = ds.requireField("ID");
    // Equal texts look alike in the comparison above even if their rows are swapped, so the IDs,
    // which rise in load order, are compared too. Two NULLs are also equal as variants, so those
    // rows are covered.
    for (int r = 1; r < ds.recordCount(); ++r)
        if (ds.valueAt(r, 1) == ds.valueAt(r - 1, 1)) {
            ASSERT_LT(ds.valueAt(r - 1, id).toLongLong(), ds.valueAt(r, id).toLongLong()) << r;
        }
}

TEST_F(DatasetOrder, SlovakAndEnglishColumnsSortByTheirLanguage)
{
    t.create("CREATE TABLE Mista(NazevSK TEXT, NazevEN TEXT);");
    // Slovak: ä after a, č after c, ch after h, ô after o, š after s, ž after z.
    insertTexts(t.connection, "Mista", "NazevSK",
                {"Žilina", "Chtelnica", "Mäta", "Hlohovec", "Čadca", "Ôčová", "Osturňa", "Cífer", "Šaľa", "Senica",
                 "Matúškovo", "Zvolen", "Mazurka"});
    Dataset sk;
    sk.openTable(t.connection, "Mista");
    sk.setOrder("NazevSK");
    // Mäta follows Mazurka because ä sorts as a letter after a, not as an accented a; likewise
    // Ôčová follows Osturňa. The ú in Matúškovo is no separate letter, so that name stays before
    // Mazurka.
    EXPECT_EQ(column(sk, "NazevSK"),
              (QStringList{"Cífer", "Čadca", "Hlohovec", "Chtelnica", "Matúškovo", "Mazurka", "Mäta", "Osturňa", "Ôčová",
                           "Senica", "Šaľa", "Zvolen", "Žilina"}));

    // English: accents only break ties; letter case never counts, so equal
    // words keep their load order.
    t.connection.exec("DELETE FROM Mista");
    insertTexts(t.connection, "Mista", "NazevEN", {"banana", "Zebra", "éclair", "apple", "cherry", "Čáslav", "Apple", "Eagle"});
    Dataset en;
    en.openTable(t.connection, "Mista");
    en.setOrder("NazevEN");
    // 'apple' was inserted before 'Apple' and stays first. Čáslav sorts as if written with a plain
    // c, between banana and cherry, and éclair follows Eagle because c comes after a.
    EXPECT_EQ(column(en, "NazevEN"), (QStringList{"apple", "Apple", "banana", "Čáslav", "cherry", "Eagle", "éclair", "Zebra"}));
}

TEST_F(DatasetOrder, OtherTextColumnsSortByTheInterfaceLanguage)
{
    // "Misten" ends in a lower-case "en": it is no English column.
    t.create("CREATE TABLE T(Nazev TEXT, Misten TEXT);");
    // These four names tell the two languages apart: Czech puts Cheb last and Čáslav after Cvikov,
    // while English puts Čáslav first and Cheb before Cvikov.
    const QStringList names{"Cheb", "Hradec", "Cvikov", "Čáslav"};
    for (const QString& n : names)
        t.connection.exec("INSERT INTO T VALUES (?, ?)", {n, n});
    const QStringList czech{"Cvikov", "Čáslav", "Hradec", "Cheb"};
    const QStringList english{"Čáslav", "Cheb", "Cvikov", "Hradec"};
    struct Case {
        int language;
        QStringList expected;
    };
    for (const Case& c : {Case{0, czech}, Case{1, czech}, Case{2, english}, Case{7, english}}) {
        SCOPED_TRACE(c.language);
        // Set before setOrder, which sorts by the language in force when it is called. Codes 0 and
        // 1 give the Czech order, 2 and 7 the English one.
        Dataset::setInterfaceLanguage(c.language);
        Dataset ds;
        ds.openTable(t.connection, "T");
        ds.setOrder("Nazev");
        EXPECT_EQ(column(ds, "Nazev"), c.expected);
        ds.setOrder("Misten");
        EXPECT_EQ(column(ds, "Misten"), c.expected);
    }
}

TEST_F(DatasetOrder, SeveralFieldsOrderStablyWithNullFirstAndNumbersByValue)
{
    // Typ has no declared type, so numbers, a text and a NULL can stand side by side in it as they
    // were written.
    t.create(R"(CREATE TABLE Aspekty(Typ, Uhel REAL, Nazev TEXT);
                INSERT INTO Aspekty VALUES
                  (10, 90, 'a'), (2, 60, 'b'), (2, 60, 'c'), (NULL, 0, 'd'), (2.5, 0, 'e'),
                  (2, NULL, 'f'), (10, 30, 'g'), ('text', 0, 'h'), (2, 60, 'i');)");
    Dataset ds;
    ds.openTable(t.connection, "Aspekty");
    ds.setOrder("Typ;Uhel");
    // NULL before numbers before texts; 2 < 2.5 < 10; equal rows in load order.
    EXPECT_EQ(column(ds, "Nazev"), (QStringList{"d", "f", "b", "c", "i", "e", "g", "a", "h"}));
    EXPECT_EQ(ds.order(), (QStringList{"Typ", "Uhel"}));
    ds.setOrder(QStringList{"Uhel"});
    // Uhel alone: f has NULL, then d, e and h share 0, g has 30, b, c and i share 60, and a has
    // 90.
    EXPECT_EQ(column(ds, "Nazev"), (QStringList{"f", "d", "e", "h", "g", "b", "c", "i", "a"}));
    // An empty order is no error: it brings back the load order.
    ds.setOrder(QString());
    EXPECT_EQ(column(ds, "Nazev"), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
}

TEST_F(DatasetOrder, SwitchingTheOrderKeepsTheCurrentRow)
{
    t.create(R"(CREATE TABLE Osoby(ID INTEGER PRIMARY KEY, Jmeno TEXT, Rok INTEGER);
                INSERT INTO Osoby(Jmeno, Rok) VALUES ('Zuzana', 1950), ('Adam', 1990), ('Marie', 1940), ('Bohumil', 1930);)");
    Dataset ds;
    ds.openTable(t.connection, "Osoby");
    int scrolls = 0;
    ds.afterScroll = [&](Dataset&) { ++scrolls; };
    ASSERT_TRUE(ds.locate("Jmeno", "Marie"));
    EXPECT_EQ(scrolls, 1);
    ds.setOrder("Jmeno");
    EXPECT_EQ(ds.text("Jmeno"), "Marie");
    // By name the rows are Adam, Bohumil, Marie, Zuzana, so Marie is row 2. By year they are
    // Bohumil, Marie, Zuzana, Adam, so she is row 1. The row number changes while the current
    // record does not.
    EXPECT_EQ(ds.recNo(), 2);
    ds.setOrder("Rok");
    EXPECT_EQ(ds.text("Jmeno"), "Marie");
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(scrolls, 1);  // the row never changed
    // The next row is taken from the new order: after Marie (1940) comes Zuzana (1950). By name
    // Zuzana would follow too, but from row 2.
    ds.next();
    EXPECT_EQ(ds.text("Jmeno"), "Zuzana");
}

// The same order asked again: rows moved by posts stay where the order
// puts them, and a column that sorts by the interface language sorts anew
// once that language changed.
TEST_F(DatasetOrder, TheSameOrderAgainFollowsPostsAndTheInterfaceLanguage)
{
    t.create("CREATE TABLE T(ID INTEGER PRIMARY KEY, Misten TEXT);");
    for (const char* n : {"Cheb", "Hradec", "Cvikov", "Čáslav"})
        t.connection.exec("INSERT INTO T(Misten) VALUES (?)", {QString::fromUtf8(n)});
    Dataset::setInterfaceLanguage(0);
    Dataset ds;
    ds.openTable(t.connection, "T");
    ds.setOrder("Misten");
    EXPECT_EQ(column(ds, "Misten"), (QStringList{"Cvikov", "Čáslav", "Hradec", "Cheb"}));
    ASSERT_TRUE(ds.locate("Misten", "Hradec"));
    ds.edit();
    ds.setValue("Misten", "Aš");
    ds.post();
    // The posted row has left its old place between Čáslav and Cheb and is now first. The cursor
    // goes with it, from row 2 to row 0.
    ds.setOrder("Misten");
    EXPECT_EQ(ds.text("Misten"), "Aš");
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_EQ(column(ds, "Misten"), (QStringList{"Aš", "Cvikov", "Čáslav", "Cheb"}));
    Dataset::setInterfaceLanguage(2);
    // The field list is unchanged, but a call with the same fields cannot simply be skipped: the
    // language behind the sort keys is another one, and Cheb has to move ahead of Cvikov.
    ds.setOrder("Misten");
    EXPECT_EQ(column(ds, "Misten"), (QStringList{"Aš", "Čáslav", "Cheb", "Cvikov"}));
    Dataset::setInterfaceLanguage(0);
}

TEST_F(DatasetOrder, AnOrderSetBeforeOpeningAppliesOnOpen)
{
    t.create(R"(CREATE TABLE T(NazevCZ TEXT); INSERT INTO T VALUES ('Žatec'), ('Cheb'), ('Hradec');)");
    Dataset ds;
    // No table is open yet, so the name cannot be checked here. It is matched at the open, without
    // regard to letter case.
    ds.setOrder("nazevcz");
    ds.openTable(t.connection, "T");
    EXPECT_EQ(column(ds, "NazevCZ"), (QStringList{"Hradec", "Cheb", "Žatec"}));
    EXPECT_EQ(ds.text("NazevCZ"), "Hradec");

    Dataset wrong;
    wrong.setOrder("Nazev");
    // The unknown field comes to light at the open, which then fails as a whole and leaves the
    // dataset closed, not open in some other order.
    EXPECT_THROW(wrong.openTable(t.connection, "T"), DbError);
    EXPECT_FALSE(wrong.isOpen());
}

TEST_F(DatasetOrder, AQueryDatasetLoadsAndIsReadOnly)
{
    t.create(R"(CREATE TABLE Stat(ID INTEGER PRIMARY KEY, Nazev TEXT, Zona REAL);
                INSERT INTO Stat VALUES (1, 'Česko', 1), (2, 'Slovensko', 1), (3, 'Anglie', 0);)");
    Dataset ds("Zony");
    // The value 1 is bound to the question mark and selects Česko and Slovensko. The query's own
    // ORDER BY decides the load order, so the higher ID comes first.
    ds.openQuery(t.connection, "SELECT Nazev, Zona * 60 AS Minuty FROM Stat WHERE Zona = ? ORDER BY ID DESC", {1});
    EXPECT_EQ(ds.fieldNames(), (QStringList{"Nazev", "Minuty"}));
    EXPECT_EQ(column(ds, "Nazev"), (QStringList{"Slovensko", "Česko"}));
    EXPECT_EQ(ds.value("minuty").toDouble(), 60.0);
    try {
        ds.edit();
        ADD_FAILURE() << "no DbError";
    } catch (const DbError& e) {
        // The rows come from a query, so the error is expected to carry the name given to the
        // dataset.
        EXPECT_TRUE(e.message().contains("Zony"));
    }
    EXPECT_THROW(ds.insert(), DbError);
    EXPECT_THROW(ds.remove(), DbError);
}
