// Rule editor's pure rules: which constellations allow a new text, the
// suggested title in the three languages, the filter over a rule table and
// the names of new rule tables.
#include "interpretations/RuleConstellation.h"

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "tests/fixtures/DataFiles.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>

namespace caelivo {
namespace {

// One line of the matrix: rows tells NewRuleEnabled whether the rule table already holds a match,
// and enabled is the answer it must give. The text in what is printed on failure.
struct NewCase {
    const char* what;
    Constellation c;
    bool rows;
    bool enabled;
};

// Arguments follow the field order of Constellation, and 0 means not chosen. The defaults let a
// case stop at its last chosen field: natal(1, 0, 0, 1, 2) is object 1 in aspect 1 with object 2,
// with no sign or house on either side.
Constellation natal(int p1, int z1, int h1, int a = 0, int p2 = 0, int z2 = 0, int h2 = 0)
{
    return {kRuleNatal, p1, z1, h1, a, p2, z2, h2};
}
// Here every field is written out, so the 7 that ends some partner cases is h2, the natal house,
// and not h1.
Constellation pair(int kind, int p1, int z1, int h1, int a, int p2, int z2, int h2)
{
    return {kind, p1, z1, h1, a, p2, z2, h2};
}

class NewRule : public ::testing::TestWithParam<NewCase> {};

TEST_P(NewRule, EnabledAsTheRulesSay)
{
    const NewCase& t = GetParam();
    EXPECT_EQ(NewRuleEnabled(t.c, t.rows), t.enabled) << t.what;
}

// The kinds follow different rules. A natal aspect pair needs the lower number first, so 1 with 2
// is enabled and 2 with 1 is not, and a matching row disables a new text. The partner kind accepts
// 5 with 2 and stays enabled although rows match. A change to one kind's rule must leave the other
// kinds' cases as they are.
INSTANTIATE_TEST_SUITE_P(
    Matrix, NewRule,
    ::testing::Values(
        NewCase{"Sun alone", natal(1, 0, 0), false, false},
        NewCase{"Sun in Aries, no row", natal(1, 1, 0), false, true},
        NewCase{"Sun in Aries, a row matches", natal(1, 1, 0), true, false},
        NewCase{"Sun in house 5", natal(1, 0, 5), false, true},
        NewCase{"no first object", natal(0, 1, 5), false, false},
        NewCase{"Sun conjunction Moon", natal(1, 0, 0, 1, 2), false, true},
        NewCase{"Moon conjunction Sun: higher number first", natal(2, 0, 0, 1, 1), false, false},
        NewCase{"an object with itself", natal(4, 0, 0, 1, 4), false, false},
        NewCase{"aspect without second object", natal(1, 0, 0, 1, 0), false, false},
        NewCase{"second object without aspect", natal(1, 1, 0, 0, 2), false, false},
        NewCase{"second sign without aspect", natal(1, 1, 0, 0, 0, 3), false, false},
        NewCase{"second house without aspect", natal(1, 1, 0, 0, 0, 0, 4), false, false},
        NewCase{"two cusps", natal(31, 0, 0, 1, 32), false, false},
        NewCase{"two fixed stars", natal(301, 0, 0, 1, 302), false, false},
        NewCase{"the two nodes", natal(11, 0, 0, 2, 12), false, false},
        NewCase{"two axes", natal(13, 0, 0, 3, 15), false, false},
        NewCase{"points 19 and 20", natal(19, 0, 0, 1, 20), false, false},
        NewCase{"a cusp with a first house", natal(31, 0, 2), false, false},
        NewCase{"a cusp in a sign", natal(31, 5, 0), false, true},
        NewCase{"Venus and cusp 1", natal(4, 0, 0, 1, 31), false, true},
        NewCase{"a body and a star", natal(1, 0, 0, 1, 301), false, true},
        NewCase{"partner: natal house only, rows exist", pair(kRulePartner, 4, 0, 0, 0, 0, 0, 7), true, true},
        NewCase{"partner: aspect and second object", pair(kRulePartner, 5, 0, 0, 4, 1, 0, 0), true, true},
        NewCase{"partner: lower second object allowed", pair(kRulePartner, 5, 0, 0, 4, 2, 0, 0), false, true},
        NewCase{"partner: aspect without second object", pair(kRulePartner, 5, 0, 0, 4, 0, 0, 0), false, false},
        NewCase{"partner: natal house with a first sign", pair(kRulePartner, 5, 1, 0, 0, 0, 0, 7), false, false},
        NewCase{"partner: natal house with a first house", pair(kRulePartner, 5, 0, 2, 0, 0, 0, 7), false, false},
        NewCase{"partner: natal house without first object", pair(kRulePartner, 0, 0, 0, 0, 0, 0, 7), false, false},
        NewCase{"transit: aspect pair without first object", pair(kRuleTransit, 0, 0, 0, 1, 2, 0, 0), false, false},
        NewCase{"transit: aspect pair", pair(kRuleTransit, 6, 0, 0, 3, 1, 0, 0), false, true},
        NewCase{"transit: object alone", pair(kRuleTransit, 6, 0, 0, 0, 0, 0, 0), false, false}));

// ---- titles --------------------------------------------------------------

// The phrase texts of one language column of the shipped phrase table.
std::function<QString(int)> phrasesOf(int column)
{
    // Filled on the first call and shared by the lookups of all three columns. Being static, it
    // outlives the returned functions and needs no capture.
    static QHash<int, QStringList> rows = [] {
        QHash<int, QStringList> r;
        QFile f(testing::dataSourcesDir() + QStringLiteral("/program/Fraze.tsv"));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return the hash. If the file can't be opened, the hash stays empty and the title cases
        // fail as well.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QStringList cells = line.split(QLatin1Char('\t'));
            bool ok = false;
            // Only lines that start with a number are kept. The empty piece after a final line
            // break, for example, fails the conversion and is skipped.
            const int id = cells.value(0).toInt(&ok);
            if (ok) r.insert(id, cells);
        }
        return r;
    }();
    // An unknown id gives an empty list and a missing column an empty string, so a gap in the
    // table shows up as missing words in a title, not as a crash.
    return [column](int id) { return rows.value(id).value(column); };
}

// Both arrays are indexed by language. Each TitleItems is written as first object, second object,
// aspect name; names that the constellation doesn't use stay empty.
struct TitleCase {
    const char* what;
    Constellation c;
    TitleItems items[3];   // CZ, SK, EN
    const char* title[3];  // CZ, SK, EN
};

class DefaultTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DefaultTitle, ReadsInEachLanguage)
{
    const TitleCase& t = GetParam();
    // Column 0 of the phrase table holds the id, so language 0 reads column 1 and language 2 reads
    // column 3.
    for (int language = 0; language < 3; ++language)
        EXPECT_EQ(BuildDefaultTitle(t.c, t.items[language], phrasesOf(language + 1)), QString::fromUtf8(t.title[language]))
            << t.what << ", language " << language;
}

// Object and aspect names are handed in, but signs and houses arrive as numbers: sign 5 must read
// "in Leo" and house 7 "VII". The aspect name comes with a capital and must appear in lower case,
// as in "Sun conjunction Moon in Leo". Without a first object the title is empty, even though sign
// 3 is chosen.
INSTANTIATE_TEST_SUITE_P(
    ThreeLanguages, DefaultTitle,
    ::testing::Values(
        TitleCase{"natal sign and house",
                  natal(1, 1, 5),
                  {{"Slunce", "", ""}, {"Slnko", "", ""}, {"Sun", "", ""}},
                  {"Slunce v Beranu a v domě V", "Slnko v Baranovi a v dome V", "Sun in Aries and in house V"}},
        TitleCase{"natal aspect with a second sign",
                  natal(1, 0, 0, 1, 2, 5),
                  {{"Slunce", "Měsíc", "Konjunkce"}, {"Slnko", "Mesiac", "Konjunkcia"}, {"Sun", "Moon", "Conjunction"}},
                  {"Slunce konjunkce Měsíc ve Lvu", "Slnko konjunkcia Mesiac v Levovi", "Sun conjunction Moon in Leo"}},
        TitleCase{"natal without first object", natal(0, 3, 0), {{}, {}, {}}, {"", "", ""}},
        TitleCase{"partner in a natal house",
                  pair(kRulePartner, 4, 0, 0, 0, 0, 0, 7),
                  {{"Venuše", "", ""}, {"Venuša", "", ""}, {"Venus", "", ""}},
                  {"Venuše partnera v domě VII nativity", "Venuša partnera v dome VII nativity",
                   "Venus of the partner in house VII of the natal chart"}},
        TitleCase{"partner aspect",
                  pair(kRulePartner, 5, 0, 0, 5, 2, 0, 0),
                  {{"Mars", "Měsíc", "Opozice"}, {"Mars", "Mesiac", "Opozícia"}, {"Mars", "Moon", "Opposition"}},
                  {"Mars partnera opozice Měsíc nativity", "Mars partnera opozícia Mesiac nativity",
                   "Mars of the partner opposition Moon of the natal chart"}},
        TitleCase{"transit aspect in a sign",
                  pair(kRuleTransit, 5, 10, 0, 3, 1, 0, 0),
                  {{"Mars", "Slunce", "Kvadratura"}, {"Mars", "Slnko", "Kvadratúra"}, {"Mars", "Sun", "Square"}},
                  {"Tranzity Mars v Kozorohu kvadratura Slunce k nativitě",
                   "Tranzity Mars v Kozorožcovi kvadratúra Slnko k nativite",
                   "Transits Mars in Capricorn square Sun to the natal chart"}}));

TEST(DefaultTitleLength, NeverLongerThanTheTitleColumn)
{
    // The name alone is over the limit: 300 characters plus the words for the sign must come back
    // as exactly 255.
    const QString longName(300, QLatin1Char('x'));
    EXPECT_EQ(BuildDefaultTitle(natal(1, 1, 0), {longName, {}, {}}, phrasesOf(3)).size(), 255);
}

// ---- the editor's filter ------------------------------------------------------

class FilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty string from buildDataFiles counts as success; any other text is shown by the
        // failing assertion and ends the setup.
        ASSERT_EQ(testing::buildDataFiles(dir.path(), {QStringLiteral("texty")}), QString());
        file.open(dir.filePath(QStringLiteral("texty.dbm")), db::OpenMode::ReadWrite);
        file.exec(QStringLiteral("DELETE FROM RodarED"));
        // Titles name each row; NULL and text keys must match nothing chosen.
        file.exec(QStringLiteral("INSERT INTO RodarED (Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, Titul) VALUES "
                                 "(1,1,1,0,0,0,0,0,'sun aries'), (1,1,1,5,0,0,0,0,'sun aries h5'), (1,1,0,5,0,0,0,0,'sun h5'),"
                                 "(1,1,NULL,5,0,0,0,0,'sun null sign'), (1,'x',1,0,0,0,0,0,'text key'), (2,1,1,0,0,0,0,0,'partner'),"
                                 "(NULL,1,1,0,0,0,0,0,'null kind'), (1,2,1,0,0,0,0,0,'moon')"));
        // Opened after the inserts, so the eight rows are in the table when the dataset first
        // reads it.
        rules.openTable(file, QStringLiteral("RodarED"));
    }
    QStringList titles(const Constellation& c)
    {
        // The filter is replaced on every call, so one test can ask for several constellations in
        // turn. Titles come back in the dataset's order, which the exact list comparisons rely on.
        rules.setFilter(ConstellationFilter(rules, c));
        rules.setFiltered(true);
        QStringList t;
        for (rules.first(); !rules.eof(); rules.next()) t << rules.text(QStringLiteral("Titul"));
        return t;
    }
    // Members are destroyed in reverse order: the dataset goes first, then the connection, and the
    // directory is removed last, when nothing holds its file open. Keep this order.
    QTemporaryDir dir;
    db::Connection file;
    db::Dataset rules;
};

// A 0 leaves its column free, so sign 1 without a house also lists the row in house 5, and house 5
// without a sign also lists the row whose sign is NULL. The kind is compared even when all else is
// 0, which is why the partner filter finds one row.
TEST_F(FilterTest, ChosenValuesMustMatchOthersAreFree)
{
    EXPECT_EQ(titles(natal(1, 1, 0)), (QStringList{"sun aries", "sun aries h5"}));
    EXPECT_EQ(titles(natal(1, 0, 5)), (QStringList{"sun aries h5", "sun h5", "sun null sign"}));
    EXPECT_EQ(titles(pair(kRulePartner, 0, 0, 0, 0, 0, 0, 0)), QStringList{"partner"});
}

// With sign 1 chosen, a NULL sign drops out, and a NULL kind drops out because the kind always
// counts. The row with 'x' as its first object is lost only once object 1 is chosen.
TEST_F(FilterTest, NullOrTextKeysNeverMatchAChosenValue)
{
    const QStringList all = titles(natal(0, 1, 0));
    EXPECT_FALSE(all.contains("sun null sign"));
    EXPECT_FALSE(all.contains("null kind"));
    EXPECT_TRUE(all.contains("text key"));  // Planeta1 is not chosen here
    EXPECT_FALSE(titles(natal(1, 1, 0)).contains("text key"));
}

// ---- names of new rule tables --------------------------------------------------

TEST(RuleTableName, DrawReadAsSigned32BitsAndMadePositive)
{
    // Draws from 2147483648 up wrap to negative numbers: 3567587327 - 4294967296 = -727379969,
    // which gives the name 727379969. Two draws can therefore share a name, as 2147483647 and
    // 2147483649 do here.
    const struct {
        std::uint64_t draw;
        const char* name;
    } cases[] = {
        {0, "0"},
        {2147483647, "2147483647"},
        {2147483648, "2147483648"},  // -2^31: its absolute value needs 64 bits
        {2147483649, "2147483647"},
        {3567587327, "727379969"},  // the highest draw
    };
    for (const auto& c : cases) EXPECT_EQ(RuleTableNameFromDraw(c.draw), QString::fromLatin1(c.name)) << c.draw;
}

TEST(RuleTableName, DrawsAgainWhileTheNameIsATable)
{
    // The names 5 and 7 are reported as taken, so the third draw is the first usable one.
    std::deque<std::uint64_t> draws{5, 7, 9};
    std::vector<std::uint64_t> bounds;
    const auto random = [&](std::uint64_t bound) {
        bounds.push_back(bound);
        const auto d = draws.front();
        draws.pop_front();
        return d;
    };
    const QString name = NewRuleTableName(random, [](const QString& n) { return n == u"5" || n == u"7"; });
    EXPECT_EQ(name, QStringLiteral("9"));
    // Three calls, each with the full range: a name that is taken does not narrow the next draw.
    EXPECT_EQ(bounds, std::vector<std::uint64_t>(3, kRuleTableNameRange));
}

// The number of attempts is bounded, so a source that keeps giving taken names ends in an empty
// name and not in an endless loop. Callers must check for the empty name before they create a
// table.
TEST(RuleTableName, GivesUpWhenEveryDrawIsTaken)
{
    int calls = 0;
    // The comma counts the call and then yields 42, cast so that the lambda returns the 64-bit
    // type of a draw.
    const QString name = NewRuleTableName([&](std::uint64_t) { return ++calls, std::uint64_t(42); },
                                          [](const QString&) { return true; });
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(calls, kRuleTableNameAttempts);
}

}  // namespace
}  // namespace caelivo
