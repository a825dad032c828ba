// tests/data/test_datafiles.cpp - the shipped data files as mkdbm builds them,
// and mkdbm's refusal of bad sources. Each test builds what it needs into its
// own temporary folder through the fixture, the same step as the build.
#include "tests/fixtures/DataFiles.h"
#include "tests/fixtures/Waiting.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using caelivo::testing::buildDataFiles;
using caelivo::testing::dataFileNames;
using caelivo::testing::mkdbmPath;

// Tests two things: the built .dbm files, opened with SQLite and compared with expectations
// written out here, and mkdbm itself, run as a separate process on small sources. Tests of shipped
// files get a file through the DataFiles fixture, open a Db on it and compare rows read back as
// text. Tests of the tool write sources through the Mkdbm fixture, call runMkdbm and check exit
// code, messages and output. Both fixtures own a temporary folder, so a test may delete or insert
// rows freely. NULL is read as the marker below, which keeps it apart from an empty text.
const std::string kNull = "<NULL>";

// A read-write connection to one built file.
class Db {
public:
    // The flags leave out SQLITE_OPEN_CREATE, so a missing file is an error here and not a new
    // empty database whose queries would fail later with a less clear message. Tests also insert
    // and delete, hence read-write.
    explicit Db(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error("cannot open " + path.toStdString() + ": " + sqlite3_errmsg(db_));
    }
    // sqlite3_close_v2 accepts a null handle.
    ~Db() { sqlite3_close_v2(db_); }
    // A copy would hold the same handle, and both destructors would close it.
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Runs one statement with the texts bound to ?1, ?2, ...; returns the
    // result code of its step (SQLITE_DONE on success).
    int run(const std::string& sql, const std::vector<std::string>& texts = {})
    {
        // An error in the SQL throws from prepare; the returned code therefore speaks of the
        // execution alone, such as SQLITE_CONSTRAINT for a duplicate key.
        sqlite3_stmt* s = prepare(sql);
        // SQLite numbers parameters from 1, so texts[0] goes to ?1. SQLITE_TRANSIENT makes SQLite
        // take its own copy of the text.
        for (std::size_t i = 0; i < texts.size(); ++i)
            sqlite3_bind_text(s, int(i) + 1, texts[i].c_str(), -1, SQLITE_TRANSIENT);
        // One step runs an INSERT or DELETE to its end. The code is kept before the statement is
        // finalized, because the caller wants the result of the step.
        const int rc = sqlite3_step(s);
        sqlite3_finalize(s);
        return rc;
    }

    // Every row of a query, each value as text (kNull for NULL).
    std::vector<std::vector<std::string>> rows(const std::string& sql)
    {
        // Values come back in the order SQLite delivers them; a test that needs a certain order
        // either asks for it with ORDER BY or is testing the stored order itself.
        sqlite3_stmt* s = prepare(sql);
        std::vector<std::vector<std::string>> result;
        while (sqlite3_step(s) == SQLITE_ROW) {
            // The reference stays valid while the row is filled, since nothing else is added to
            // result until the next step.
            auto& row = result.emplace_back();
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                // SQLite turns numbers into text here: an INTEGER 3 reads "3" and a REAL 1000
                // reads "1000.0". The stored type is lost on the way, so tests that care about it
                // select typeof() next to the value. A null pointer means SQL NULL, while an empty
                // text gives "".
                const auto* text = sqlite3_column_text(s, c);
                row.push_back(text ? reinterpret_cast<const char*>(text) : kNull);
            }
        }
        sqlite3_finalize(s);
        return result;
    }

    // For queries that must yield exactly one row of one column; no row, or a second one, throws
    // instead of letting a test compare the wrong value.
    std::string value(const std::string& sql)
    {
        const auto r = rows(sql);
        if (r.size() != 1 || r[0].size() != 1)
            throw std::runtime_error("expected one value from: " + sql);
        return r[0][0];
    }

    // The first value of each row, in row order; further columns are ignored. NULL appears as
    // kNull here too.
    std::vector<std::string> column(const std::string& sql)
    {
        std::vector<std::string> values;
        for (const auto& row : rows(sql))
            values.push_back(row.at(0));
        return values;
    }

private:
    // Compiles the first statement of the text and hands it to the caller, who must finalize it.
    // The exception carries both the SQL and SQLite's message, so a misspelt column can be found
    // from the test log.
    sqlite3_stmt* prepare(const std::string& sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        return s;
    }

    sqlite3* db_ = nullptr;
};

// A file that cannot be opened gives the same empty array as an empty file. A comparison of two
// results therefore needs a check that one of them is not empty, as the rebuild test does.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces an existing file. A short write throws as well, so a test does not go on with a source
// that was cut off.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Gives each test its own folder, which QTemporaryDir removes with the fixture. A Db declared in a
// test body is closed before that, because the body ends before the fixture is destroyed.
class DataFiles : public ::testing::Test {
protected:
    // Puts the built <name>.dbm into this test's folder (mkdbm runs once per
    // program and name; the build's reproducibility has a test of its own)
    // and returns its path.
    QString built(const QString& name)
    {
        // An empty string means success. Failure is thrown because gtest's ASSERT macros cannot be
        // used in a function that returns a value; gtest reports the exception as a failed test.
        const QString error = caelivo::testing::copyDataFiles(dir_.path(), {name});
        if (!error.isEmpty())
            throw std::runtime_error(error.toStdString());
        return dir_.filePath(name + ".dbm");
    }

    QTemporaryDir dir_;
};

// ---------------------------------------------------------------------------
// Tables and columns, written out by hand as the program expects them.

struct TableCase {
    // The file name is given without ".dbm", as built() expects it.
    const char* file;
    const char* table;
    const char* columns;  // "name TYPE, name TYPE, ..." in table order
};

// Used twice: TableColumns compares the columns of each entry, and EachFileHoldsExactlyItsTables
// takes from it the full set of tables a file may hold. A table added to a schema therefore needs
// an entry here, or the second test fails. Names are compared exactly, letter case included, as
// with TextEn in Numera.
const TableCase kTables[] = {
    {"personal", "Sets", "Klic TEXT, Value TEXT"},
    {"personal", "Orbis",
     "o1 INTEGER, o2 INTEGER, o3 INTEGER, o4 INTEGER, o5 INTEGER, o6 INTEGER, o7 INTEGER, o8 INTEGER, "
     "o9 INTEGER, o10 INTEGER, o11 INTEGER, o12 INTEGER, o13 INTEGER, o14 INTEGER, o15 INTEGER, "
     "o16 INTEGER, o17 INTEGER, o18 INTEGER"},
    {"personal", "PoznObjekt", "ID INTEGER, Pozice INTEGER, text TEXT"},
    {"personal", "Osoby",
     "ID INTEGER, Jmeno TEXT, Sex INTEGER, Datum REAL, Misto INTEGER, Zona REAL, Necas INTEGER, "
     "Adresa TEXT, Ulice TEXT, Mesto TEXT, PSC TEXT, Kraj TEXT, Stat TEXT, Mail TEXT, Web TEXT, "
     "Tel TEXT, OldID INTEGER"},
    {"personal", "Event",
     "ID INTEGER, Osoba INTEGER, Nazev TEXT, Datum REAL, Misto INTEGER, Zona REAL, Pozn TEXT"},
    {"personal", "Mista",
     "ID INTEGER, NazevCZ TEXT, NazevSK TEXT, NazevEN TEXT, Sirka REAL, Delka REAL, Stat INTEGER, "
     "OldID INTEGER"},
    {"personal", "Stat",
     "ID INTEGER, StatCZ TEXT, StatSK TEXT, StatEN TEXT, Zona REAL, Skupina INTEGER, Kod TEXT, "
     "PoznCZ TEXT, PoznSK TEXT, PoznEN TEXT, Lock INTEGER, OldID INTEGER"},
    {"personal", "LC",
     "Stat INTEGER, Rok INTEGER, Typ INTEGER, Standard REAL, Start1 REAL, Stop1 REAL, Posun1 REAL, "
     "Start2 REAL, Stop2 REAL, Posun2 REAL"},
    {"program", "Fraze", "ID INTEGER, CZ TEXT, SK TEXT, EN TEXT"},
    {"program", "Asteroid",
     "ID INTEGER, Nazev TEXT, JD REAL, Epoch INTEGER, m REAL, w REAL, n REAL, i REAL, e REAL, Den REAL"},
    {"program", "AsteroidEpoch", "Nazev TEXT, JD REAL, m REAL, w REAL, n REAL, i REAL, e REAL, Den REAL"},
    {"program", "Suma", "ID INTEGER, SumaCZ TEXT, SumaSK TEXT, SumaEN TEXT"},
    {"program", "GeoAlias", "Kod TEXT, Pole TEXT, Klic TEXT, Text TEXT"},
    {"texty", "Sady", "Nazev TEXT, Popis TEXT, Tbl TEXT"},
    {"texty", "Symbol", "Typ INTEGER, Uhel INTEGER, NoteCZ TEXT, NoteSK TEXT, NoteEN TEXT"},
    {"texty", "Numera",
     "Typ INTEGER, Cislo INTEGER, Krat INTEGER, TitulCZ TEXT, TitulSK TEXT, TitulEN TEXT, TextCZ TEXT, "
     "TextSK TEXT, TextEn TEXT"},
    {"texty", "RodarED",
     "Typ INTEGER, Planeta1 INTEGER, Znameni1 INTEGER, Dum1 INTEGER, Aspekt INTEGER, Planeta2 INTEGER, "
     "Znameni2 INTEGER, Dum2 INTEGER, Titul TEXT, Vyklad TEXT"},
    {"texty", "DozavIZ",
     "Typ INTEGER, Planeta1 INTEGER, Znameni1 INTEGER, Dum1 INTEGER, Aspekt INTEGER, Planeta2 INTEGER, "
     "Znameni2 INTEGER, Dum2 INTEGER, Titul TEXT, Vyklad TEXT"},
    {"texty", "VedudUZ",
     "Typ INTEGER, Planeta1 INTEGER, Znameni1 INTEGER, Dum1 INTEGER, Aspekt INTEGER, Planeta2 INTEGER, "
     "Znameni2 INTEGER, Dum2 INTEGER, Titul TEXT, Vyklad TEXT"},
    {"lunar", "Luna",
     "TextCZ TEXT, TextSK TEXT, TextEN TEXT, Tema INTEGER, Sestup INTEGER, Faze1 INTEGER, Faze2 INTEGER, "
     "Faze3 INTEGER, Faze4 INTEGER, Faze5 INTEGER, Faze6 INTEGER, Faze7 INTEGER, Faze8 INTEGER, "
     "M1 INTEGER, M2 INTEGER, M3 INTEGER, M4 INTEGER, M5 INTEGER, M6 INTEGER, M7 INTEGER, M8 INTEGER, "
     "M9 INTEGER, M10 INTEGER, M11 INTEGER, M12 INTEGER, Z1 INTEGER, Z2 INTEGER, Z3 INTEGER, "
     "Z4 INTEGER, Z5 INTEGER, Z6 INTEGER, Z7 INTEGER, Z8 INTEGER, Z9 INTEGER, Z10 INTEGER, "
     "Z11 INTEGER, Z12 INTEGER"},
    {"kelt", "Kelt", "ID INTEGER, StromCZ TEXT, StromSK TEXT, StromEN TEXT, TextCZ TEXT, TextSK TEXT, TextEN TEXT"},
    {"color", "Seznam", "ID INTEGER, NazevCZ TEXT, NazevSK TEXT, NazevEN TEXT"},
    {"color", "Color", "ID INTEGER, Klic TEXT, Barva TEXT"},
};

// gtest finds this by the argument's type and prints "personal.Sets" for a failing case instead of
// the raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.file << "." << c.table; }

class TableColumns : public DataFiles, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableColumns, HasExactlyTheListedColumnsAndTypes)
{
    const TableCase& c = GetParam();
    Db db(built(c.file));
    std::string actual;
    for (const auto& row :
         db.rows(std::string("SELECT name, type FROM pragma_table_info('") + c.table + "')"))
        actual += (actual.empty() ? "" : ", ") + row[0] + " " + row[1];
    EXPECT_EQ(actual, c.columns);
}

INSTANTIATE_TEST_SUITE_P(AllTables, TableColumns, ::testing::ValuesIn(kTables),
                         [](const auto& info) {
                             // gtest wants unique names of letters, digits and underscores, so the
                             // dot used by PrintTo cannot serve here. The result is for example
                             // personal_Sets.
                             return std::string(info.param.file) + "_" + info.param.table;
                         });

// Leaves out SQLite's own tables, such as sqlite_sequence, which exists once a table uses
// AUTOINCREMENT. The underscore is a wildcard in LIKE, so it is escaped; otherwise a table named
// "sqlitex1" would be left out too.
std::vector<std::string> userTables(Db& db)
{
    return db.column("SELECT name FROM sqlite_master WHERE type = 'table' "
                     "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
}

TEST_F(DataFiles, EachFileHoldsExactlyItsTablesAndPassesIntegrityCheck)
{
    // The loop below opens all files, so a failed build stops the test here with the builder's own
    // message.
    ASSERT_EQ(buildDataFiles(dir_.path()), "");
    for (const QString& name : dataFileNames()) {
        SCOPED_TRACE(name.toStdString());
        std::set<std::string> expected;
        for (const auto& c : kTables)
            if (name == c.file)
                expected.insert(c.table);
        Db db(dir_.filePath(name + ".dbm"));
        const auto tables = userTables(db);
        // Compared as sets, so both a missing and an unexpected table fail, and the order of the
        // entries in kTables does not matter.
        EXPECT_EQ(std::set<std::string>(tables.begin(), tables.end()), expected);
        EXPECT_EQ(db.value("PRAGMA integrity_check"), "ok");
    }
}

// ---------------------------------------------------------------------------
// Shipped rows.

TEST_F(DataFiles, FrazeHoldsEveryListedPhraseOnceInAllThreeLanguages)
{
    // Two single numbers and five ranges with both ends included: 2 + 19 + 12 + 28 + 9 + 16 = 86
    // phrases. Numbers between the ranges, such as 852, are not looked at.
    std::vector<int> ids = {161, 1268};
    for (auto [first, last] : {std::pair{833, 851}, {858, 869}, {894, 921}, {987, 995}, {1086, 1101}})
        for (int id = first; id <= last; ++id)
            ids.push_back(id);

    Db db(built("program"));
    for (int id : ids) {
        SCOPED_TRACE(id);
        const auto rows = db.rows("SELECT typeof(CZ), CZ, typeof(SK), SK, typeof(EN), EN FROM Fraze WHERE ID = " +
                                  std::to_string(id));
        // Catches both a missing number and one given twice. It must stop the test, since rows[0]
        // is read next.
        ASSERT_EQ(rows.size(), 1u);
        // The six columns are pairs of type and value: k = 0 is Czech, 2 Slovak, 4 English. The
        // type is checked as well because a NULL would arrive as the non-empty marker "<NULL>" and
        // pass the second check alone.
        for (int k = 0; k < 6; k += 2) {
            EXPECT_EQ(rows[0][k], "text");
            EXPECT_FALSE(rows[0][k + 1].empty());
        }
    }
}

// Anchors at both ends of each numbered block: a row shifted by one number
// would give every sign, object or aspect the name of its neighbour.
TEST_F(DataFiles, FrazeBlocksStartAndEndWhereTheNumbersSay)
{
    struct Phrase {
        int id;
        const char *cz, *sk, *en;
    };
    // Inner anchors help to find where a shift begins. Scorpio is the eighth sign, so it stands at
    // 858 + 7 = 865 in the block of full names and at 894 + 7 = 901 in the block of short ones.
    const Phrase anchors[] = {
        {161, "Domy", "Domy", "Houses"},
        {833, "Slunce", "Slnko", "Sun"},
        {849, "Černá Luna (Lilith)", "Čierna Luna (Lilith)", "Black Moon Lilith"},
        {850, "Vertex", "Vertex", "Vertex"},
        {851, "Antivertex", "Antivertex", "Antivertex"},
        {858, "Beran", "Baran", "Aries"},
        {865, "Štír", "Škorpión", "Scorpio"},
        {869, "Ryby", "Ryby", "Pisces"},
        {894, "Ber", "Bar", "Ari"},
        {901, "Ští", "Ško", "Sco"},
        {905, "Ryb", "Ryb", "Pis"},
        {907, "Regiomontanus", "Regiomontanus", "Regiomontanus"},
        {987, "Konjunkce", "Konjunkcia", "Conjunction"},
        {991, "Opozice", "Opozícia", "Opposition"},
        {1086, "Bílá Luna (Selena)", "Biela Luna (Selena)", "White Moon Selena"},
        {1087, "Kvintil", "Kvintil", "Quintile"},
        {1101, "Undecil", "Undecil", "Undecile"},
    };
    Db db(built("program"));
    for (const auto& p : anchors) {
        SCOPED_TRACE(p.id);
        const auto rows = db.rows("SELECT CZ, SK, EN FROM Fraze WHERE ID = " + std::to_string(p.id));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{p.cz, p.sk, p.en}));
    }
    // The last number of the range that starts at 894; here the English text alone is compared.
    EXPECT_EQ(db.value("SELECT EN FROM Fraze WHERE ID = 921"), "Equal houses from the ascending node");
}

// Shipped texts use typographic quotes and hold no tab, carriage return or
// blank or line break at either end: a slip in a hand-edited row file shows
// up here. A line break inside a text parts its paragraphs, with no empty
// paragraph and no blank at a paragraph's ends.
TEST_F(DataFiles, EveryShippedTextIsClean)
{
    ASSERT_EQ(buildDataFiles(dir_.path()), "");
    // Counts the texts examined. Without it the nested loops would pass silently if the queries
    // for tables or columns found nothing.
    int texts = 0;
    for (const QString& name : dataFileNames()) {
        Db db(dir_.filePath(name + ".dbm"));
        for (const auto& table : userTables(db)) {
            // Goes by the declared type, so a new TEXT column is covered without a change here.
            // Columns and tables are quoted in the next query because a column may bear a name
            // such as "text".
            for (const auto& column :
                 db.column("SELECT name FROM pragma_table_info('" + table + "') WHERE type = 'TEXT'")) {
                // NULL is left out, as a column may be optional. Columns that need a text in every
                // row are checked by LanguageColumns and the Sady test.
                for (const auto& text :
                     db.column("SELECT \"" + column + "\" FROM \"" + table + "\" WHERE \"" + column +
                               "\" IS NOT NULL")) {
                    SCOPED_TRACE(name.toStdString() + " " + table + "." + column + ": " + text);
                    ++texts;
                    // Searching byte by byte works for UTF-8, because the bytes of a multi-byte
                    // letter are never equal to an ASCII character.
                    EXPECT_EQ(text.find_first_of("'\"\t\r"), std::string::npos);
                    for (const char* slip : {"\n\n", " \n", "\n "}) EXPECT_EQ(text.find(slip), std::string::npos) << slip;
                    EXPECT_FALSE(text.empty());
                    EXPECT_EQ(std::string(" \n").find(text.front()), std::string::npos);
                    EXPECT_EQ(std::string(" \n").find(text.back()), std::string::npos);
                }
            }
        }
    }
    EXPECT_GT(texts, 0) << "no shipped text was looked at";
}

// Each language column of the shipped texts: every row has a text, and no
// text holds a letter of the other language (Czech ä ô ľ ĺ ŕ, Slovak ě ř ů),
// an ASCII quote or the ordinal sign "º" written where a degree sign "°" is
// meant.
struct LanguageColumnCase {
    // One language column to check. The table must have an ID column, as the test selects and
    // sorts by it.
    const char* file;
    const char* table;
    const char* column;
    const char16_t* foreign;  // letters of the other language
};

// Both letter cases are listed because the search is case-sensitive. Each letter is a single
// UTF-16 unit, which lets the test go through a text one QChar at a time.
const char16_t kCzechForeign[] = u"äôľĺŕÄÔĽĹŔ";
const char16_t kSlovakForeign[] = u"ěřůĚŘŮ";
// Added to the forbidden letters of every column, English included. The ordinal sign is written as
// an escape because it is hard to tell from a degree sign on screen.
const char16_t kEveryLanguageForbidden[] = u"'\"\u00ba";

const LanguageColumnCase kLanguageColumns[] = {
    {"program", "Fraze", "CZ", kCzechForeign},       {"program", "Fraze", "SK", kSlovakForeign},
    {"program", "Fraze", "EN", u""},                 {"program", "Suma", "SumaCZ", kCzechForeign},
    {"program", "Suma", "SumaSK", kSlovakForeign},   {"program", "Suma", "SumaEN", u""},
    {"color", "Seznam", "NazevCZ", kCzechForeign},   {"color", "Seznam", "NazevSK", kSlovakForeign},
    {"color", "Seznam", "NazevEN", u""},
};

void PrintTo(const LanguageColumnCase& c, std::ostream* os) { *os << c.table << "." << c.column; }

class LanguageColumns : public DataFiles, public ::testing::WithParamInterface<LanguageColumnCase> {};

TEST_P(LanguageColumns, HoldATextInEveryRowAndNoForeignOrMisusedCharacter)
{
    const auto& c = GetParam();
    // fromUtf16 reads up to the terminating zero, so the empty list of the English columns adds
    // nothing and the shared characters remain.
    const QString forbidden = QString::fromUtf16(c.foreign) + QString::fromUtf16(kEveryLanguageForbidden);
    Db db(built(c.file));
    const auto rows = db.rows(std::string("SELECT ID, \"") + c.column + "\" FROM \"" + c.table + "\" ORDER BY ID");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        SCOPED_TRACE("ID " + row[0] + ": " + row[1]);
        // NULL has to be checked by its marker: "<NULL>" is not empty, so the next check would
        // accept it.
        EXPECT_NE(row[1], kNull);
        EXPECT_FALSE(row[1].empty());
        // Collects each offending character once, in order of appearance, so the failure message
        // shows which characters to look for instead of just saying that there is one.
        QString found;
        for (const QChar ch : QString::fromStdString(row[1]))
            if (forbidden.contains(ch) && !found.contains(ch)) found += ch;
        EXPECT_EQ(found.toStdString(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedTexts, LanguageColumns, ::testing::ValuesIn(kLanguageColumns),
                         [](const auto& info) { return std::string(info.param.table) + "_" + info.param.column; });

// Each set's rule table exists; the rows shipped in it all carry a text.
TEST_F(DataFiles, SadyRegistersTheThreeLanguageSetsWithTheirRuleTables)
{
    Db db(built("texty"));
    // Read without ORDER BY on purpose of the comparison below: the sets are expected in the order
    // in which the rows are stored.
    const auto sets = db.rows("SELECT Tbl, Nazev, Popis FROM Sady");
    ASSERT_EQ(sets.size(), 3u);
    const char* expected[] = {"RodarED", "DozavIZ", "VedudUZ"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(sets[i][0], expected[i]);
        EXPECT_NE(sets[i][1], kNull);
        EXPECT_NE(sets[i][2], kNull);
        // Counts the rows without a text, so a rule table with no rows passes. A table that does
        // not exist makes prepare throw, which also fails the test.
        EXPECT_EQ(db.value(std::string("SELECT count(*) FROM \"") + expected[i] +
                           "\" WHERE Vyklad IS NULL OR Vyklad = ''"),
                  "0");
    }
}

// ---------------------------------------------------------------------------
// Column behaviour the program relies on.

struct TextColumnCase {
    const char* file;
    const char* table;
    const char* column;
    // Named so that the insert can satisfy the constraint; the test gives this column the number
    // 1.
    const char* required;  // a NOT NULL column that must be given, or ""
};

void PrintTo(const TextColumnCase& c, std::ostream* os) { *os << c.table << "." << c.column; }

class TextColumns : public DataFiles, public ::testing::WithParamInterface<TextColumnCase> {};

// A note "0123" or a postal code "01001" must come back as written; a column
// of NUMERIC affinity would store the number 123.
TEST_P(TextColumns, KeepDigitTextsAsText)
{
    const auto& c = GetParam();
    Db db(built(c.file));
    // Builds the optional second column. PoznObjekt gives INSERT INTO "PoznObjekt" ("text", "ID")
    // VALUES (?1, 1), while Osoby, with an empty name here, gives INSERT INTO "Osoby" ("PSC")
    // VALUES (?1).
    const std::string required = *c.required ? std::string(", \"") + c.required + "\"" : "";
    const std::string requiredValue = *c.required ? ", 1" : "";
    // Leaves the inserted row as the sole one, so the query below needs no condition.
    ASSERT_EQ(db.run(std::string("DELETE FROM \"") + c.table + "\""), SQLITE_DONE) << "the shipped rows";
    ASSERT_EQ(db.run(std::string("INSERT INTO \"") + c.table + "\" (\"" + c.column + "\"" + required +
                         ") VALUES (?1" + requiredValue + ")",
                     {"0123"}),
              SQLITE_DONE);
    // The type is asked for from SQLite because rows() returns numbers as text too. In a column of
    // NUMERIC affinity the result would be "integer" and "123".
    const auto rows =
        db.rows(std::string("SELECT typeof(\"") + c.column + "\"), \"" + c.column + "\" FROM \"" + c.table + "\"");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"text", "0123"}));
}

INSTANTIATE_TEST_SUITE_P(
    NotesAndTexts, TextColumns,
    ::testing::Values(TextColumnCase{"personal", "PoznObjekt", "text", "ID"},
                      TextColumnCase{"personal", "Osoby", "PSC", ""},
                      TextColumnCase{"personal", "Event", "Pozn", ""},
                      TextColumnCase{"texty", "RodarED", "Vyklad", ""},
                      TextColumnCase{"texty", "DozavIZ", "Vyklad", ""},
                      TextColumnCase{"texty", "VedudUZ", "Vyklad", ""},
                      TextColumnCase{"kelt", "Kelt", "TextCZ", ""}),
    [](const auto& info) { return std::string(info.param.table) + "_" + info.param.column; });

TEST_F(DataFiles, SetsKeysAreUniqueRegardlessOfLetterCase)
{
    Db db(built("personal"));
    // The second insert differs from this one in letter case alone and must be refused. The lookup
    // with mixed case then shows that the comparison ignores case as well and that the first value
    // was kept. "jazyk2" shows that a longer key with the same beginning is still accepted.
    ASSERT_EQ(db.run("INSERT INTO Sets (Klic, Value) VALUES (?1, ?2)", {"jazyk", "1"}), SQLITE_DONE);
    EXPECT_EQ(db.run("INSERT INTO Sets (Klic, Value) VALUES (?1, ?2)", {"JAZYK", "2"}), SQLITE_CONSTRAINT);
    EXPECT_EQ(db.value("SELECT Value FROM Sets WHERE Klic = 'JaZyK'"), "1");
    EXPECT_EQ(db.run("INSERT INTO Sets (Klic, Value) VALUES (?1, ?2)", {"jazyk2", "2"}), SQLITE_DONE);
}

// A fresh install shows the usual rulers of the signs: Mars, Venus, Mercury,
// Moon, Sun, Mercury, Venus, Pluto, Jupiter, Saturn, Uranus, Neptune.
TEST_F(DataFiles, SignRulersShipWithTheUsualBodies)
{
    Db db(built("personal"));
    // Body numbers in sign order, as texts because Value is a TEXT column. Sign 1 reads the key
    // Vladce1 and expects "5", which is Mars in the list above; sign 8 expects "10", Pluto.
    const char* const rulers[] = {"5", "4", "3", "2", "1", "3", "4", "10", "6", "7", "8", "9"};
    for (int sign = 1; sign <= 12; ++sign)
        EXPECT_EQ(db.value("SELECT Value FROM Sets WHERE Klic = 'Vladce" + std::to_string(sign) + "'"),
                  rulers[sign - 1])
            << "sign " << sign;
}

struct KeyCase {
    const char* file;
    const char* table;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.table; }

class AutoincrementKeys : public DataFiles, public ::testing::WithParamInterface<KeyCase> {};

// Person notes are files named by ID, so a deleted person's number must not
// come back with the next new row.
TEST_P(AutoincrementKeys, AreNotReusedAfterDeletingTheLastRow)
{
    const auto& c = GetParam();
    const std::string table = std::string("\"") + c.table + "\"";
    Db db(built(c.file));
    // Shipped rows come first; new keys follow the highest of them.
    const int shipped = std::stoi(db.value("SELECT coalesce(max(ID), 0) FROM " + table));
    const std::string newRows = " WHERE ID > " + std::to_string(shipped) + " ORDER BY ID";
    // The n-th key after the shipped rows: with 200 as the highest shipped ID, key(1) is "201".
    auto key = [&](int n) { return std::to_string(shipped + n); };
    // DEFAULT VALUES names no column, so it works for all four tables as long as no column demands
    // a value.
    ASSERT_EQ(db.run("INSERT INTO " + table + " DEFAULT VALUES"), SQLITE_DONE);
    ASSERT_EQ(db.run("INSERT INTO " + table + " DEFAULT VALUES"), SQLITE_DONE);
    EXPECT_EQ(db.column("SELECT ID FROM " + table + newRows), (std::vector<std::string>{key(1), key(2)}));
    ASSERT_EQ(db.run("DELETE FROM " + table + " WHERE ID = " + key(2)), SQLITE_DONE);
    ASSERT_EQ(db.run("INSERT INTO " + table + " DEFAULT VALUES"), SQLITE_DONE);
    // After the second new row is deleted, the next one must get the third number. With 0 shipped
    // rows the keys go 1, 2, then 1, 3. A plain INTEGER PRIMARY KEY would take the highest
    // existing key plus one and give 2 again.
    EXPECT_EQ(db.column("SELECT ID FROM " + table + newRows), (std::vector<std::string>{key(1), key(3)}));
}

INSTANTIATE_TEST_SUITE_P(Keys, AutoincrementKeys,
                         ::testing::Values(KeyCase{"personal", "Osoby"}, KeyCase{"personal", "Mista"},
                                           KeyCase{"personal", "Stat"}, KeyCase{"color", "Seznam"}),
                         [](const auto& info) { return std::string(info.param.table); });

struct OrderCase {
    const char* file;
    const char* table;
    const char* column;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.table << "." << c.column; }

class TableOrder : public DataFiles, public ::testing::WithParamInterface<OrderCase> {};

// Orbis, LC and Color have no key: their rows are read back in the order
// they were written, also when only one column is asked for (LC's index on
// Stat and Rok may serve a query of those columns alone, so Typ is read).
TEST_P(TableOrder, IsInsertionOrder)
{
    const auto& c = GetParam();
    Db db(built(c.file));
    ASSERT_EQ(db.run(std::string("DELETE FROM \"") + c.table + "\""), SQLITE_DONE) << "the shipped rows";
    // Neither ascending nor descending, and with 1 given twice, so a sorted result or a table that
    // drops or refuses duplicates would be noticed.
    for (const char* v : {"3", "1", "2", "1"})
        ASSERT_EQ(db.run(std::string("INSERT INTO \"") + c.table + "\" (\"" + c.column + "\") VALUES (?1)", {v}),
                  SQLITE_DONE);
    // No ORDER BY, since the stored order is what is being tested. The values are bound as texts,
    // stored as the column demands and read back as texts.
    EXPECT_EQ(db.column(std::string("SELECT \"") + c.column + "\" FROM \"" + c.table + "\""),
              (std::vector<std::string>{"3", "1", "2", "1"}));
}

INSTANTIATE_TEST_SUITE_P(PlainTables, TableOrder,
                         ::testing::Values(OrderCase{"personal", "Orbis", "o1"},
                                           OrderCase{"personal", "LC", "Typ"},
                                           OrderCase{"color", "Color", "ID"}),
                         [](const auto& info) { return std::string(info.param.table); });

// ---------------------------------------------------------------------------
// The build step itself, on small sources of its own.

struct RunResult {
    // The tool's own exit code, or -1 when it crashed.
    int exitCode;
    std::string errors;
};

// Runs the tool to its end and returns what it wrote to standard error. A program that cannot be
// started or that exceeds kHangMs throws. A crash is given as -1, so it cannot pass for the exit
// code 1 that the tests expect for a refused source.
RunResult runMkdbm(const QString& source, const QString& output)
{
    QProcess p;
    p.start(mkdbmPath(), {source, output});
    if (!p.waitForFinished(caelivo::testing::kHangMs))
        throw std::runtime_error("mkdbm did not finish: " + p.errorString().toStdString());
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError()).toStdString()};
}

// The schema for cases that bring none of their own. Three columns of different types let a row
// show how whole numbers, texts and decimal numbers are treated.
const char* const kNamesSchema = "-- a small table for the tool's tests\n"
                                 "CREATE TABLE Names (ID INTEGER, Name TEXT, Weight REAL);\n";

// Source folder and output file lie side by side in the temporary folder. The output must stay
// outside the source folder, where mkdbm refuses files it does not expect, as the StrayFile case
// shows.
class Mkdbm : public ::testing::Test {
protected:
    // May be called repeatedly: mkpath succeeds when the folder is there, and a file of the same
    // name is replaced, which lets a test correct its source and build again.
    void writeSource(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(source());
        writeFile(source() + "/" + file, bytes);
    }
    QString source() const { return dir_.filePath("src"); }
    QString output() const { return dir_.filePath("out.dbm"); }

    QTemporaryDir dir_;
};

TEST_F(Mkdbm, StoresEachFieldByItsColumnTypeInFileOrder)
{
    writeSource("schema.sql", kNamesSchema);
    // The header names the columns in another order than the schema, so fields must be assigned by
    // name. Empty fields become NULL, "0123" stays a text with its leading zero, and 1e3 is read
    // as the decimal number 1000.0.
    writeSource("Names.tsv", "Name\tID\tWeight\n"
                             "0123\t3\t-0.25\n"
                             "\t1\t\n"
                             "Žluťoučký kůň\t2\t1e3\n");
    // Neither an older output nor a leftover .part file may stop the build or get into its result.
    writeFile(output(), "an older file");
    writeFile(output() + ".part", "left over from a killed build");

    const auto r = runMkdbm(source(), output());
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_FALSE(QFile::exists(output() + ".part"));
    Db db(output());
    // Without ORDER BY the rows come as they were stored; the IDs 3, 1, 2 show that the order of
    // the file is kept and not that of the numbers.
    EXPECT_EQ(db.rows("SELECT typeof(ID), ID, typeof(Name), Name, typeof(Weight), Weight FROM Names"),
              (std::vector<std::vector<std::string>>{
                  {"integer", "3", "text", "0123", "real", "-0.25"},
                  {"integer", "1", "null", kNull, "null", kNull},
                  {"integer", "2", "text", "Žluťoučký kůň", "real", "1000.0"},
              }));
}

// Texts keep their line breaks through the \n escape, and a table's rows may
// come from several files, <Table>.<part>.tsv, loaded in file-name order.
TEST_F(Mkdbm, ResolvesEscapesAndLoadsATablesPartsInNameOrder)
{
    writeSource("schema.sql", kNamesSchema);
    // Written before part A, so loading in order of creation would fail. By name the order is
    // Names.A.tsv, Names.B.tsv, Names.tsv, because "t" sorts after "A" and "B"; the row with ID 0
    // therefore comes last.
    writeSource("Names.B.tsv", "ID\tName\n3\tthird\n");
    // C++ halves the backslashes first: the file holds a backslash and n between the two lines,
    // and doubled backslashes around Temp. mkdbm then turns these into a line break and single
    // backslashes.
    writeSource("Names.A.tsv", "ID\tName\n1\tfirst line\\nsecond line\n2\tC:\\\\Temp\\\\\n");
    writeSource("Names.tsv", "ID\tName\n0\twhole\n");

    const auto r = runMkdbm(source(), output());
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    Db db(output());
    EXPECT_EQ(db.rows("SELECT ID, Name FROM Names"),
              (std::vector<std::vector<std::string>>{
                  {"1", "first line\nsecond line"},
                  {"2", "C:\\Temp\\"},
                  {"3", "third"},
                  {"0", "whole"},
              }));
}

// checks.sql queries the loaded rows: a row returned fails the build with
// its text and the query's line; rows that pass build the file.
TEST_F(Mkdbm, ChecksOfTheLoadedRowsFailTheBuild)
{
    writeSource("schema.sql", kNamesSchema);
    writeSource("Names.tsv", "ID\tName\n1\tAnna\n2\t\n");
    writeSource("checks.sql", "-- every name given\n"
                              "SELECT 'no rows' WHERE (SELECT count(*) FROM Names) = 0;\n\n"
                              "SELECT 'name ' || ID || ' is empty' FROM Names WHERE Name IS NULL;\n");
    writeFile(output(), "the file built before");
    const auto refused = runMkdbm(source(), output());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.errors.find("checks.sql:4: name 2 is empty"), std::string::npos) << refused.errors;
    EXPECT_EQ(fileBytes(output()), "the file built before");

    // The same checks now find nothing to report, so this build succeeds and replaces the old
    // file.
    writeSource("Names.tsv", "ID\tName\n1\tAnna\n2\tBob\n");
    const auto built = runMkdbm(source(), output());
    ASSERT_EQ(built.exitCode, 0) << built.errors;
    // The temporary connection closes at the end of this statement, before mkdbm runs again on the
    // same output.
    EXPECT_EQ(Db(output()).value("SELECT count(*) FROM Names"), "2");

    // A valid SQL statement that returns no row, so it would not fail as a finding. It has to be
    // refused because it changes the data.
    writeSource("checks.sql", "DELETE FROM Names;\n");
    const auto writing = runMkdbm(source(), output());
    EXPECT_EQ(writing.exitCode, 1);
    EXPECT_NE(writing.errors.find("checks.sql:1: a check must only read"), std::string::npos) << writing.errors;
}

// One source mkdbm must refuse. The message is searched for within standard error, so it may be
// just the beginning of the real one.
struct BadSource {
    const char* name;
    const char* schema;  // nullptr: the Names table
    const char* tsvFile;
    const char* tsv;
    const char* message;  // expected in mkdbm's "file:line: what"
};

const BadSource kBadSources[] = {
    {"Apostrophe", nullptr, "Names.tsv", "ID\tName\tWeight\n1\tAnna\t1.5\n2\tO'Brien\t2\n",
     "Names.tsv:3: ASCII quote '"},
    {"DoubleQuote", nullptr, "Names.tsv", "ID\tName\tWeight\n1\tthe \"big\" one\t1\n", "Names.tsv:2: ASCII quote \""},
    {"TooFewFields", nullptr, "Names.tsv", "ID\tName\tWeight\n1\tAnna\t1\n2\tBob\n", "Names.tsv:3: expected 3 fields, found 2"},
    {"TabInsideText", nullptr, "Names.tsv", "ID\tName\tWeight\n1\tAnna\tMaria\t1\n", "Names.tsv:2: expected 3 fields, found 4"},
    {"EmptyLine", nullptr, "Names.tsv", "ID\tName\tWeight\n1\tAnna\t1\n\n2\tBob\t2\n", "Names.tsv:3: expected 3 fields, found 1"},
    {"UnknownColumn", nullptr, "Names.tsv", "ID\tName\tHeight\n1\tAnna\t1\n", "Names.tsv:1: unknown column 'Height'"},
    {"ColumnTwice", nullptr, "Names.tsv", "ID\tName\tID\n1\tAnna\t1\n", "Names.tsv:1: column ID named twice"},
    {"NotAWholeNumber", nullptr, "Names.tsv", "ID\tName\tWeight\n1\tAnna\t1\n2.5\tBob\t2\n", "Names.tsv:3: '2.5' is not a whole number"},
    {"DecimalComma", nullptr, "Names.tsv", "ID\tName\tWeight\n1\tAnna\t1,5\n", "Names.tsv:2: '1,5' is not a number"},
    {"TrailingBlankAfterNumber", nullptr, "Names.tsv", "ID\tName\tWeight\n1 \tAnna\t1\n", "Names.tsv:2: '1 ' is not a whole number"},
    {"CarriageReturn", nullptr, "Names.tsv", "ID\tName\tWeight\r\n1\tAnna\t1\r\n", "Names.tsv:1: carriage return"},
    {"InvalidUtf8", nullptr, "Names.tsv", "ID\tName\tWeight\n1\tAnna\t1\n2\tB\xC3\x28\t2\n", "Names.tsv:3: not valid UTF-8"},
    {"NoSuchTable", nullptr, "Others.tsv", "ID\n1\n", "Others.tsv:1: schema.sql creates no table Others"},
    {"SqlError", "CREATE TABLE Names (ID INTEGER);\n\nCREATE TABLE Broken (ID INTEGER,, Name TEXT);\n",
     "Names.tsv", "ID\n1\n", "schema.sql:3: "},
    {"MemoColumn", "CREATE TABLE Notes (\n  ID INTEGER,\n  text memo\n);\n", "Notes.tsv", "ID\n1\n",
     "schema.sql:1: column text of table Notes is declared 'MEMO'"},
    {"StrayFile", nullptr, "Names.csv", "ID,Name\n", "Names.csv: unexpected file"},
    {"UnknownEscape", nullptr, "Names.tsv", "ID\tName\tWeight\n1\tC:\\Temp\t1\n", "Names.tsv:2: unknown escape \\T"},
    {"BackslashAtTheEnd", nullptr, "Names.A.tsv", "ID\tName\tWeight\n1\tAnna\\\t1\n",
     "Names.A.tsv:2: backslash at the end of a text"},
    {"PartOfAnUnknownTable", nullptr, "Others.A.tsv", "ID\n1\n", "Others.A.tsv:1: schema.sql creates no table Others"},
};

void PrintTo(const BadSource& c, std::ostream* os) { *os << c.name; }

class MkdbmRefuses : public Mkdbm, public ::testing::WithParamInterface<BadSource> {};

// A bad source fails with its place named, leaves no .part file behind and
// keeps the file built before.
TEST_P(MkdbmRefuses, BadSourceAndKeepsTheOldOutput)
{
    const auto& c = GetParam();
    // Cases about the schema itself bring their own; the others use the Names table, so that the
    // fault under test is the one in the data file.
    writeSource("schema.sql", c.schema ? c.schema : kNamesSchema);
    writeSource(c.tsvFile, c.tsv);
    writeFile(output(), "the file built before");

    const auto r = runMkdbm(source(), output());
    // Exactly 1: a crash would give -1, and a test for "not 0" would let it through.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    EXPECT_FALSE(QFile::exists(output() + ".part"));
    // The rollback journal that SQLite keeps beside a database during a transaction, here for the
    // .part file.
    EXPECT_FALSE(QFile::exists(output() + ".part-journal"));
    EXPECT_EQ(fileBytes(output()), "the file built before");
}

INSTANTIATE_TEST_SUITE_P(Sources, MkdbmRefuses, ::testing::ValuesIn(kBadSources),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of MkdbmRefuses, which always starts with an older output: here a refused source
// must not leave a new or partial file under the output name.
TEST_F(Mkdbm, LeavesNoFileWhenThereWasNoneBefore)
{
    writeSource("schema.sql", kNamesSchema);
    writeSource("Names.tsv", "ID\tName\tWeight\n1\tO'Brien\t1\n");
    EXPECT_EQ(runMkdbm(source(), output()).exitCode, 1);
    EXPECT_FALSE(QFile::exists(output()));
    EXPECT_FALSE(QFile::exists(output() + ".part"));
}

// The same sources give the same bytes, whether built afresh or over an
// existing file, so shipped files and test fixtures are reproducible.
TEST_F(DataFiles, RebuildGivesByteIdenticalFiles)
{
    // The second folder covers a build from nothing, while building again into dir_ covers one
    // over existing files.
    QTemporaryDir other;
    ASSERT_EQ(buildDataFiles(dir_.path()), "");
    std::map<QString, QByteArray> first;
    // The bytes are read into memory first, because the third build writes over these files.
    for (const QString& name : dataFileNames())
        first[name] = fileBytes(dir_.filePath(name + ".dbm"));
    ASSERT_EQ(buildDataFiles(other.path()), "");
    ASSERT_EQ(buildDataFiles(dir_.path()), "");
    for (const QString& name : dataFileNames()) {
        SCOPED_TRACE(name.toStdString());
        // fileBytes returns an empty array for a file it cannot read; without this check, files
        // missing in all builds would compare as equal.
        EXPECT_FALSE(first[name].isEmpty());
        EXPECT_EQ(fileBytes(other.filePath(name + ".dbm")), first[name]);
        EXPECT_EQ(fileBytes(dir_.filePath(name + ".dbm")), first[name]);
    }
}

// A misspelt name must come back as an error that contains it, and no file of that name may
// appear.
TEST_F(DataFiles, FixtureReportsAnUnknownFileName)
{
    const QString error = buildDataFiles(dir_.path(), {"nosuch"});
    EXPECT_TRUE(error.contains("nosuch")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dir_.filePath("nosuch.dbm")));
}

} // namespace
