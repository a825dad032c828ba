// Lookups of the interpretation texts: the five rule lookups over fixture
// rule rows, the degree symbolism, the numerology texts and the chart values
// they are given.
#include "interpretations/ChartItems.h"
#include "interpretations/RuleLookup.h"
#include "tests/interpretations/RulesFixture.h"

#include <cmath>

using namespace caelivo;
using namespace caelivo::testing;

namespace {

// Gives the eight key values of a rule row in table order: Typ, Planeta1, Znameni1, Dum1, Aspekt,
// Planeta2, Znameni2, Dum2. For example, 1, 4, 0, 0, 3, 31, 0, 0 is a natal rule for Venus in
// aspect 3, the square, to cusp 1 in any sign and house.
QVariantList keys(std::initializer_list<QVariant> k) { return QVariantList(k); }

using Lookup = std::function<int(const RuleTexts&, const RulePrinter&)>;

// Wrapping each call in one function type lets lookups with different parameters run through the
// same loop. The expected list fixes the titles, their order and, by its size, the returned count.
struct LookupCase {
    const char* what;
    Lookup lookup;
    QStringList expected;
};

}  // namespace

// One table holds rows of every shape; each case asks one lookup and names
// the rows it must print, in order.
TEST_F(RulesFixture, EachLookupPrintsItsMatchesInKeyOrder)
{
    // A null key is stored as SQL NULL. It must not count as 0, which would turn the row into one
    // for any sign.
    const QVariant null;
    // Many of these rows are near misses that differ from a match in one key, so a lookup that
    // skips a key prints an extra title and fails. The null sign and the text house appear in no
    // expected list.
    addRules({
        // Sun (1): sign and house texts, a general one last in the file.
        {keys({1, 1, 1, 5, 0, 0, 0, 0}), "sun aries h5"},
        {keys({1, 1, 1, 0, 0, 0, 0, 0}), "sun aries"},
        {keys({1, 1, 0, 0, 0, 0, 0, 0}), "sun any"},
        {keys({1, 1, 0, 7, 0, 0, 0, 0}), "sun h7"},
        {keys({1, 1, 2, 0, 0, 0, 0, 0}), "sun taurus"},
        {keys({1, 1, 1, 0, 0, 0, 3, 0}), "sun aries znameni2 ignored"},
        {keys({1, 1, 1, 0, 0, 0, 0, 4}), "sun aries dum2 set"},
        {keys({1, 1, null, 0, 0, 0, 0, 0}), "sun null sign"},
        {keys({1, 1, 1, QStringLiteral("x"), 0, 0, 0, 0}), "sun text house"},
        // Venus (4) everywhere.
        {keys({1, 4, 0, 0, 0, 0, 0, 0}), "venus any"},
        // Cusp 1 (31) in Leo, and a row with any sign that lookup 2 must not take.
        {keys({1, 31, 5, 0, 0, 0, 0, 0}), "asc leo"},
        {keys({1, 31, 0, 0, 0, 0, 0, 0}), "asc any"},
        {keys({1, 31, 5, 0, 0, 9, 0, 0}), "asc leo planeta2 ignored"},
        // Pairs, stored smaller item first.
        {keys({1, 1, 0, 0, 1, 2, 0, 0}), "sun conj moon"},
        {keys({1, 1, 1, 0, 1, 2, 4, 0}), "sun aries conj moon cancer"},
        {keys({1, 4, 0, 0, 3, 31, 0, 0}), "venus square asc"},
        {keys({1, 33, 0, 0, 5, 105, 0, 0}), "cusp3 opp asteroid5"},
        // Partner (2) and transit (3).
        {keys({2, 5, 0, 0, 0, 0, 0, 7}), "partner mars natal h7"},
        {keys({2, 5, 0, 0, 0, 0, 0, 8}), "partner mars natal h8"},
        {keys({3, 6, 0, 0, 2, 1, 0, 0}), "transit jupiter sext sun"},
        {keys({3, 6, 9, 0, 2, 1, 0, 0}), "transit jupiter sag sext sun"},
        {keys({3, 36, 0, 0, 1, 31, 0, 0}), "transit cusp6 conj natal asc"},
        {keys({3, 36, 0, 3, 1, 31, 0, 0}), "transit cusp6 h3"},
    });
    // A tie in every key keeps the file's order.
    addRules({{keys({1, 1, 0, 0, 0, 0, 0, 0}), "sun any second"}});
    openRules();
    const RuleTexts& rules = RuleTexts::Of(astro);

    // Places are written as {house, sign}. For {5, 1} the matches sort by sign and then house: (0,
    // 0) twice, (1, 0) twice, (1, 5). The row with Dum2 = 4 is left out, while a value in Znameni2
    // is ignored. When a pair is asked in reverse, each place moves with its item, so Moon and Sun
    // find the same rows as Sun and Moon.
    const LookupCase cases[] = {
        {"Sun in Aries, house 5",
         [](auto& r, auto& p) { return r.ItemInSignAndHouse(1, {5, 1}, p); },
         {"sun any", "sun any second", "sun aries", "sun aries znameni2 ignored", "sun aries h5"}},
        {"Sun in Aries without houses: only house-0 rows",
         [](auto& r, auto& p) { return r.ItemInSignAndHouse(1, {kNoHouse, 1}, p); },
         {"sun any", "sun any second", "sun aries", "sun aries znameni2 ignored"}},
        {"house 0 comes before house 7",
         [](auto& r, auto& p) { return r.ItemInSignAndHouse(1, {7, 3}, p); },
         {"sun any", "sun any second", "sun h7"}},
        {"Venus in any chart",
         [](auto& r, auto& p) { return r.ItemInSignAndHouse(4, {11, 9}, p); }, {"venus any"}},
        {"cusp 1 in Leo: exact sign only",
         [](auto& r, auto& p) { return r.CuspInSign(1, 5, p); }, {"asc leo", "asc leo planeta2 ignored"}},
        {"cusp 1 in Virgo", [](auto& r, auto& p) { return r.CuspInSign(1, 6, p); }, {}},
        {"Sun in Aries conjunct Moon in Cancer",
         [](auto& r, auto& p) { return r.AspectPair(1, {1, 1}, 1, 2, {4, 4}, p); },
         {"sun conj moon", "sun aries conj moon cancer"}},
        {"Moon conjunct Sun: asked the other way round",
         [](auto& r, auto& p) { return r.AspectPair(2, {4, 4}, 1, 1, {1, 1}, p); },
         {"sun conj moon", "sun aries conj moon cancer"}},
        {"cusp 1 square Venus: smaller number first",
         [](auto& r, auto& p) { return r.AspectPair(31, {kNoHouse, 5}, 3, 4, {2, 2}, p); }, {"venus square asc"}},
        {"asteroid 5 opposite cusp 3",
         [](auto& r, auto& p) { return r.AspectPair(105, {4, 8}, 5, 33, {kNoHouse, 2}, p); },
         {"cusp3 opp asteroid5"}},
        {"partner Mars in natal house 7",
         [](auto& r, auto& p) { return r.ItemInNatalHouse(kPartnerRules, 5, 7, p); }, {"partner mars natal h7"}},
        {"transit Mars in natal house 7: other kind",
         [](auto& r, auto& p) { return r.ItemInNatalHouse(kTransitRules, 5, 7, p); }, {}},
        {"transit Jupiter in Sagittarius sextile natal Sun",
         [](auto& r, auto& p) { return r.CrossAspect(kTransitRules, 6, {2, 9}, 2, 1, {10, 1}, p); },
         {"transit jupiter sext sun", "transit jupiter sag sext sun"}},
        {"transit cusp 6 conjunct natal cusp 1: cusps have house 0",
         [](auto& r, auto& p) { return r.CrossAspect(kTransitRules, 36, {0, 2}, 1, 31, {0, 7}, p); },
         {"transit cusp6 conj natal asc"}},
    };
    for (const LookupCase& c : cases) {
        // Adds the name of the case to any failure below, since all cases share the same two
        // checks.
        SCOPED_TRACE(c.what);
        QStringList printed;
        const int n = c.lookup(rules, [&](const RuleText& t) { printed << t.Titul; });
        EXPECT_EQ(printed, c.expected);
        // The returned number must equal the number of calls to the printer.
        EXPECT_EQ(n, c.expected.size());
    }
}

TEST_F(RulesFixture, TextsComeWithTheirTitle)
{
    addRules({{keys({1, 2, 0, 0, 0, 0, 0, 0}), "moon"}});
    openRules();
    QList<RuleText> got;
    RuleTexts::Of(astro).ItemInSignAndHouse(2, {1, 1}, [&](const RuleText& t) { got << t; });
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].Titul, "moon");
    // The fixture builds the body from the title, so "moon" comes with "moon text".
    EXPECT_EQ(got[0].Vyklad, "moon text");
}

// The rule editor keeps its own filter and current row on TableAstro; a
// lookup neither uses nor changes them, and sees a row posted after its
// first call.
TEST_F(RulesFixture, LookupLeavesFilterAndCursorAloneAndSeesNewRows)
{
    addRules({{keys({1, 1, 0, 0, 0, 0, 0, 0}), "sun"}, {keys({1, 2, 0, 0, 0, 0, 0, 0}), "moon"}});
    openRules();
    // The filter hides the Sun row, the very one looked up next. A lookup that walked the filtered
    // dataset would find nothing.
    astro.setFilter([](const db::Record& r) { return r.value(QStringLiteral("Planeta1")).toInt() == 2; });
    astro.setFiltered(true);
    ASSERT_EQ(astro.recordCount(), 1);
    const qint64 current = astro.rowId();

    // An empty printer is allowed: the matches are still counted, here 1.
    EXPECT_EQ(RuleTexts::Of(astro).ItemInSignAndHouse(1, {1, 1}, {}), 1);
    EXPECT_TRUE(astro.filtered());
    EXPECT_EQ(astro.recordCount(), 1);
    // The row id is compared as well as the count, because a moved cursor would leave the count
    // unchanged.
    EXPECT_EQ(astro.rowId(), current);

    astro.insert();
    const QVariantList values = keys({1, 1, 1, 0, 0, 0, 0, 0});
    const char* names[] = {"Typ", "Planeta1", "Znameni1", "Dum1", "Aspekt", "Planeta2", "Znameni2", "Dum2"};
    // Names and values are paired by index, so this list has to keep the order used by keys().
    for (int k = 0; k < 8; ++k) astro.setValue(QLatin1String(names[k]), values[k]);
    astro.setValue(QStringLiteral("Titul"), QStringLiteral("sun aries"));
    astro.post();
    // The rules are asked for again after post(). The new row must be found although the dataset
    // still filters for Planeta1 = 2.
    const RuleTexts& after = RuleTexts::Of(astro);
    EXPECT_EQ(collect([&](auto& p) { return after.ItemInSignAndHouse(1, {1, 1}, p); }),
              QStringList({"sun", "sun aries"}));
}

TEST_F(RulesFixture, EmptyOrClosedTableFindsNothing)
{
    openRules();
    EXPECT_EQ(RuleTexts::Of(astro).ItemInSignAndHouse(1, {1, 1}, {}), 0);
    astro.close();
    // A closed table counts as one without rows: the result is 0, not an error.
    EXPECT_EQ(RuleTexts::Of(astro).ItemInSignAndHouse(1, {1, 1}, {}), 0);
}

// Charts without houses: the core keeps the houses of the chart computed
// before, so every object of such a slot, of any kind, takes house 13.
TEST_F(RulesFixture, ObjectsOfAChartWithoutHousesHaveHouse13)
{
    // Each kind of object gets its own house and sign, so a value read from the wrong array shows
    // up as a wrong number.
    placeBody(2, 1, 15.0, 1, 5);
    AsteroidPositions[2][3].Dum = 6;
    AsteroidPositions[2][3].znameni = 2;
    ArabicParts[2][1].Dum = 7;
    ArabicParts[2][1].znameni = 3;
    StarPositions[2][4].Dum = 8;
    StarPositions[2][4].znameni = 4;
    PointPositions[2][13].Dum = 1;
    PointPositions[2][13].znameni = 5;

    struct Case { int object, house, sign; };
    HousesKnown[2] = 1;
    // The object number selects the array: 103 is asteroid 3, 201 Arabic part 1, 304 star 4, while
    // 1 is a body and 13 a point.
    for (const Case c : {Case{1, 5, 1}, Case{103, 6, 2}, Case{201, 7, 3}, Case{304, 8, 4}, Case{13, 1, 5}}) {
        EXPECT_EQ(ReportObjectHouseAndSign(2, c.object).Dum, c.house) << c.object;
        EXPECT_EQ(ReportObjectHouseAndSign(2, c.object).Znameni, c.sign) << c.object;
    }
    // Only the flag changes; the houses stored above stay in place. The result must therefore come
    // from the flag, and the signs must remain as they were.
    HousesKnown[2] = 0;
    for (const Case c : {Case{1, 5, 1}, Case{103, 6, 2}, Case{201, 7, 3}, Case{304, 8, 4}, Case{13, 1, 5}}) {
        EXPECT_EQ(ReportObjectHouseAndSign(2, c.object).Dum, kNoHouse) << c.object;
        EXPECT_EQ(ReportObjectHouseAndSign(2, c.object).Znameni, c.sign) << c.object;
    }
    // Number 50 belongs to none of these kinds and gives sign 0. Object 0 has no longitude and
    // gives NaN, which WholeDegree turns into -1.
    EXPECT_EQ(ReportObjectHouseAndSign(2, 50).Znameni, 0);
    EXPECT_TRUE(std::isnan(ReportObjectLongitude(2, 0)));
}

TEST(ChartItems, WholeDegreeReducesIntoTheCircle)
{
    // The longitude is first brought into the circle and then cut, never rounded: 359.99 gives
    // 359, -0.5 becomes 359.5 and gives 359, and 720.25 becomes 0.25 and gives 0. NaN and infinity
    // give -1, which is no degree.
    const struct { double longitude; int degree; } cases[] = {
        {0.5, 0}, {359.7, 359}, {359.99, 359}, {360.0, 0}, {360.4, 0}, {-0.5, 359}, {720.25, 0}, {29.999, 29},
        {std::nan(""), -1}, {INFINITY, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeDegree(c.longitude), c.degree) << c.longitude;
}

// The cross-aspect grid keeps the natal item in the row, except between two
// cusps, where the slot's cusp is the row.
TEST(ChartItems, CrossAspectReadsTheTransposedCuspBlock)
{
    // Starts from an empty grid, so that a read of any cell not set below gives 0.
    ResetCoreState();
    AspectGrid[4][7][3].Aspect = 1;   // natal entry 7, transit entry 3
    AspectGrid[4][2][35].Aspect = 2;  // natal entry 2, transit cusp 5
    AspectGrid[4][40][9].Aspect = 3;  // natal cusp 10, transit entry 9
    AspectGrid[4][33][41].Aspect = 4; // transit cusp 3, natal cusp 11
    // The arguments are the slot, the slot's own item and the natal item. Items 3 and 7 therefore
    // read cell [7][3], with the natal one as the row.
    EXPECT_EQ(CrossAspect(4, 3, 7).Aspect, 1);
    EXPECT_EQ(CrossAspect(4, 35, 2).Aspect, 2);
    EXPECT_EQ(CrossAspect(4, 9, 40).Aspect, 3);
    EXPECT_EQ(CrossAspect(4, 33, 41).Aspect, 4);
    // Swapping two cusps asks for another pair, transit cusp 11 with natal cusp 3, whose cell was
    // never set.
    EXPECT_EQ(CrossAspect(4, 41, 33).Aspect, 0);
}

TEST_F(RulesFixture, DegreeSymbolism)
{
    const QVariant null;
    // Besides plain rows there are ones that must never be returned: type 4, degree 360 and a null
    // type. The nulls and empty texts check what one language gives when only another has a text.
    const struct { QVariant typ, uhel, cz, en; } rows[] = {
        {2, 0, "nula", "zero"},
        {2, 359, "posledni", "last"},
        {2, 17, "", "english only"},
        {2, 17, "duplicate", "duplicate"},  // a later duplicate: never reached
        {1, 100, "prvni", "first"},
        {1, 100, "druhy", "second"},
        {4, 5, "mimo", "out"},
        {2, 360, "mimo", "out"},
        {null, 5, "null", "null"},
        {3, 44, null, "no czech"},
    };
    // The case's own rows only, whatever degree texts the shipped file holds.
    texty.exec(QStringLiteral("DELETE FROM Symbol"));
    for (const auto& r : rows)
        texty.exec(QStringLiteral("INSERT INTO Symbol (Typ, Uhel, NoteCZ, NoteEN) VALUES (?,?,?,?)"),
                   {r.typ, r.uhel, r.cz, r.en});
    db::Dataset symbol;
    // Sorting by degree and type leaves rows with equal keys in file order, which decides between
    // "prvni" and "druhy".
    symbol.setOrder(QStringLiteral("Uhel;Typ"));
    symbol.openTable(texty, QStringLiteral("Symbol"));

    const DegreeTexts& cz = DegreeTexts::Of(symbol, QStringLiteral("NoteCZ"));
    EXPECT_EQ(cz.Text(2, WholeDegree(0.5)), "nula");
    EXPECT_EQ(cz.Text(2, WholeDegree(359.7)), "posledni");
    // 360.0 reduces to degree 0 and finds "nula"; the row stored under 360 is not reached.
    EXPECT_EQ(cz.Text(2, WholeDegree(360.0)), "nula");
    EXPECT_EQ(cz.Text(2, 17), "");  // the first row's text is empty: no text
    EXPECT_EQ(cz.Text(1, 100), "prvni");
    EXPECT_EQ(cz.Text(3, 44), "");
    // A row with type 4 and degree 5 exists, yet gives nothing, because the type is outside 1 to
    // 3.
    EXPECT_EQ(cz.Text(4, 5), "");
    EXPECT_EQ(cz.Text(0, 5), "");
    // -1 is what WholeDegree returns for a longitude that is not finite, so such a value can be
    // passed straight in.
    EXPECT_EQ(cz.Text(2, -1), "");
    const DegreeTexts& en = DegreeTexts::Of(symbol, QStringLiteral("NoteEN"));
    // The same first row is chosen as for Czech; only the column read from it differs.
    EXPECT_EQ(en.Text(2, 17), "english only");
    EXPECT_EQ(en.Text(3, 44), "no czech");
}

TEST_F(RulesFixture, NumerologyTexts)
{
    // Type 1 rows are vibration texts, found by number alone. Type 2 rows are digit texts, where
    // Krat says how often the digit occurs, and 0 occurrences has a text of its own.
    const struct { int typ, cislo, krat; const char* title; } rows[] = {
        {1, 7, 0, "vibration 7"}, {2, 4, 0, "four none"}, {2, 4, 2, "four twice"}, {1, 7, 0, "vibration 7 again"},
    };
    for (const auto& r : rows)
        texty.exec(QStringLiteral("INSERT INTO Numera (Typ, Cislo, Krat, TitulEN, TextEn) VALUES (?,?,?,?,?)"),
                   {r.typ, r.cislo, r.krat, QString::fromLatin1(r.title), QStringLiteral("text")});
    db::Dataset numera;
    numera.setOrder(QStringLiteral("Cislo;Krat"));
    numera.openTable(texty, QStringLiteral("Numera"));
    const QString title = QStringLiteral("TitulEN"), text = QStringLiteral("TextEn");

    auto vibration = FindVibrationText(numera, 7, title, text);
    ASSERT_TRUE(vibration);
    // Two rows fit vibration 7, and the one stored first is returned.
    EXPECT_EQ(vibration->Titul, "vibration 7");
    EXPECT_EQ(vibration->Text, "text");
    EXPECT_EQ(FindDigitText(numera, 4, 0, title, text)->Titul, "four none");
    EXPECT_EQ(FindDigitText(numera, 4, 2, title, text)->Titul, "four twice");
    // The number of occurrences must match exactly: there are rows for 0 and 2, and neither stands
    // in for 1.
    EXPECT_FALSE(FindDigitText(numera, 4, 1, title, text));
    // Number 4 exists only among the digit texts, so the vibration lookup must not take it.
    EXPECT_FALSE(FindVibrationText(numera, 4, title, text));
}
