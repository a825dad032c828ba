// Dignities and strength points of the ten bodies. Positions are set by
// hand; PL.Sila is checked in English with the shipped phrases, so each case
// shows the set flags in their order.
#include "CoreFixture.h"

#include "core/Dignities.h"
#include "core/Phrases.h"

#include <initializer_list>
#include <limits>
#include <utility>

using namespace caelivo;
using caelivo::testing::CoreFixture;

namespace {

// Stands for a body without a longitude; it must yield no dignities and no points for distance
// from the Sun.
constexpr double kNoLongitude = std::numeric_limits<double>::quiet_NaN();
// Sixteen arcminutes, about 0.2667 degree. The limit itself still counts as inside: the distance
// table expects +5 here and -5 at 0.27.
constexpr double kCazimi = 16.0 / 60.0;
// The values are array indices into the position, flag and name tables, so their order matters.
// Node can be an aspect partner but has no score of its own in these tests.
enum { Sun = 1, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Node };
enum { Conjunction = 1, Sextile = 2, Square = 3, Trine = 4, Opposition = 5 };

using Placement = std::initializer_list<std::pair<int, double>>;

// The calculations work on global tables. A test places the bodies, runs CalcDignities, which
// fills DignityFlags and Sila, and then CalcPlanetScores, which turns flags, motion, house and
// aspects into the points in Body.
class Dignities : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // The language has to be chosen before the names are fetched, because PhraseText reads the
        // current column. Bodies 1 to 10 take phrases 833 to 842.
        SelectLanguageColumns(2);
        for (int b = 1; b <= 10; ++b) ObjectNames[b] = PhraseText(832 + b);
        // Entry e holds object e: the ten bodies and the ascending node.
        for (int e = 1; e <= Node; ++e) ObjectList[e].Cislo = e;
        // Slots 0 to 4 are the ones that get dignities. Everything starts as shown, and tests hide
        // single objects afterwards.
        for (int s = 0; s <= 4; ++s)
            for (int e = 1; e <= Node; ++e) ObjectActive[s][e] = 1;
    }

    // Every body at 0 Aries except those listed.
    static void place(int slot, Placement placement)
    {
        // Resetting the longitudes first keeps the previous case's placement out of this one.
        // Speed, direction, house and phase are not touched, so tests that depend on them set them
        // separately.
        for (int b = 1; b <= 10; ++b) BodyPositions[slot][b].delka = 0;
        for (auto [body, longitude] : placement) BodyPositions[slot][body].delka = longitude;
    }
};

struct DignityCase {
    const char* name;
    // An initializer_list does not own its elements. Those of the static table live as long as the
    // table, so the copies made for the test parameters stay valid.
    Placement placement;
    int body;
    const char* sila;
    int partner;  // ReceptionPartner when a reception is found
};

// Signs follow from the longitude in steps of 30: the Sun at 305 is in Aquarius and Saturn at 130
// in Leo, each in a sign the other rules, hence the reception. The peregrine rows show that
// triplicity and term do not prevent that flag, while Uranus loses it on reaching its decan at 80.
const DignityCase kDignityCases[] = {
    {"Mars in Aries", {{Mars, 15}}, Mars, "Domicile, Triplicity", 0},
    {"Sun in Aquarius, Saturn in Leo", {{Sun, 305}, {Saturn, 130}, {Uranus, 50}}, Sun, "Mutual reception: Saturn",
     Saturn},
    {"Venus in Pisces, Neptune in Taurus", {{Venus, 345}, {Jupiter, 100}, {Neptune, 40}}, Venus,
     "Mutual reception: Neptune, Exaltation", Neptune},
    {"both rulers receive: the co-ruler wins", {{Venus, 345}, {Jupiter, 190}, {Neptune, 40}}, Venus,
     "Mutual reception: Neptune, Exaltation", Neptune},
    {"the classic ruler alone", {{Venus, 345}, {Jupiter, 190}, {Neptune, 100}}, Venus,
     "Mutual reception: Jupiter, Exaltation", Jupiter},
    {"Mercury in Pisces", {{Mercury, 335}, {Jupiter, 100}, {Neptune, 100}}, Mercury, "Fall, Detriment", 0},
    {"Sun at 10: second decan of Aries", {{Sun, 10}}, Sun, "Exaltation, Triplicity, Decan, Face", 0},
    {"Sun just below 10", {{Sun, 9.999}}, Sun, "Exaltation, Triplicity", 0},
    {"Venus at 6 is in its own term", {{Venus, 6}, {Jupiter, 6}}, Venus, "Detriment, Term", 0},
    {"Jupiter at 6 is not", {{Venus, 6}, {Jupiter, 6}}, Jupiter, "Triplicity, Peregrine", 0},
    {"peregrine with triplicity and term", {{Mercury, 302}, {Saturn, 100}, {Uranus, 100}}, Mercury,
     "Triplicity, Term, Peregrine", 0},
    {"Uranus in its decan", {{Uranus, 80}}, Uranus, "Triplicity, Decan", 0},
    {"Uranus below its decan", {{Uranus, 79.999}}, Uranus, "Triplicity, Peregrine", 0},
    {"Pluto at 360", {{Pluto, 360}}, Pluto, "Exaltation, Decan", 0},
    {"Sun at 360: no face at 360..370", {{Sun, 360}}, Sun, "Exaltation, Triplicity", 0},
    {"Moon at 360", {{Moon, 360}}, Moon, "Peregrine", 0},
    {"no longitude", {{Mars, kNoLongitude}}, Mars, "", 0},
};

// GoogleTest finds this overload through the namespace of DignityCase and prints the name instead
// of the raw bytes of the record.
void PrintTo(const DignityCase& c, std::ostream* os) { *os << c.name; }

class DignityCases : public Dignities, public ::testing::WithParamInterface<DignityCase> {};

TEST_P(DignityCases, FlagsAndText)
{
    const DignityCase& c = GetParam();
    place(0, c.placement);
    auto& flags = DignityFlags[0][c.body];
    flags[ReceptionPartner] = 99;  // bytes 6 to 8 keep what they held
    flags[7] = 7;
    flags[8] = 8;
    CalcDignities(0);
    // Comparing the whole string also fixes the order of the flags and their separators.
    EXPECT_EQ(BodyPositions[0][c.body].Sila, QString::fromUtf8(c.sila));
    // Without a reception the old partner byte stays, so ReceptionPartner means something only
    // while the Reception flag is set.
    EXPECT_EQ(flags[ReceptionPartner], c.partner ? c.partner : 99);
    EXPECT_EQ(flags[7], 7);
    EXPECT_EQ(flags[8], 8);
}

INSTANTIATE_TEST_SUITE_P(Positions, DignityCases, ::testing::ValuesIn(kDignityCases));

TEST_F(Dignities, ReceptionKeepsFallAndDetrimentAwayAndReadsTheCurrentLanguage)
{
    place(2, {{Sun, 305}, {Saturn, 130}, {Uranus, 50}});
    CalcDignities(2);
    const auto& sun = DignityFlags[2][Sun];
    EXPECT_EQ(sun[Reception], 1);
    // Aquarius lies opposite the Sun's own sign Leo, so without the reception this flag would be
    // set.
    EXPECT_EQ(sun[Detriment], 0) << "the Sun is in Aquarius";
    EXPECT_EQ(sun[Peregrine], 0);

    SelectLanguageColumns(0);
    // ObjectNames holds text already fetched, so it must be reloaded after the switch. The second
    // CalcDignities then rebuilds Sila with phrase 839, Saturn's name (832 + 7).
    for (int b = 1; b <= 10; ++b) ObjectNames[b] = PhraseText(832 + b);
    CalcDignities(2);
    EXPECT_EQ(BodyPositions[2][Sun].Sila, PhraseText(997) + u' ' + PhraseText(839));
}

// Every degree lies in the term of exactly one of Mercury to Saturn.
TEST_F(Dignities, TermsCoverTheZodiacOnce)
{
    for (int half = 0; half < 720; ++half) {
        const double lon = half / 2.0;
        // With all five on the same degree, the number of Term flags set is the number of owners
        // of that degree: 0 would be a gap, 2 an overlap.
        place(1, {{Mercury, lon}, {Venus, lon}, {Mars, lon}, {Jupiter, lon}, {Saturn, lon}});
        CalcDignities(1);
        int terms = 0;
        for (int b = Mercury; b <= Saturn; ++b) terms += DignityFlags[1][b][Term];
        ASSERT_EQ(terms, 1) << lon;
        ASSERT_EQ(DignityFlags[1][Sun][Term] + DignityFlags[1][Moon][Term] + DignityFlags[1][Pluto][Term], 0);
    }
}

TEST_F(Dignities, ScoreOfAShownBody)
{
    // The base is 13. Speed 1.2 adds 2, while 1.0 and 0.3 take 2 off; direct motion adds 4 and
    // retrograde takes 5 off. So 1.2 and direct gives 19, and 0.3 and retrograde gives 13 - 2 - 5
    // = 6. Known houses then shift the 19: the 12th by -5, the 4th by +4.
    const struct {
        double speed;
        int retrograde, housesKnown, house, points;
    } cases[] = {
        // Mars in Aries, 85 degrees from the Sun: domicile 5 + triplicity 3
        // + far from the Sun 5, then speed, direction and house.
        {1.2, 0, 0, 12, 19},  // houses not known: the house counts for nothing
        {1.2, 0, 1, 1, 19},   {1.2, 0, 1, 10, 19}, {1.2, 0, 1, 12, 14}, {1.2, 0, 1, 4, 23}, {1.2, 0, 1, 7, 23},
        {1.2, 0, 1, 11, 23},  {1.2, 0, 1, 2, 22},  {1.2, 0, 1, 5, 22},  {1.2, 0, 1, 9, 21}, {1.2, 0, 1, 3, 20},
        {1.2, 0, 1, 6, 15},   {1.2, 0, 1, 8, 15},  {1.2, 0, 1, 0, 19},  {1.2, 1, 0, 0, 10}, {1.0, 0, 0, 0, 15},
        {0.3, 1, 0, 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed << " retrograde " << c.retrograde << " house "
                                          << c.house << (c.housesKnown ? "" : " (not known)"));
        // Positions come first, then the fields place() leaves alone. CalcDignities must run
        // before the scores, which count its flags.
        place(0, {{Sun, 100}, {Mars, 15}});
        PL& mars = BodyPositions[0][Mars];
        mars.rychlost = c.speed;
        mars.retr = byte(c.retrograde);
        mars.Dum = byte(c.house);
        HousesKnown[0] = byte(c.housesKnown);
        CalcDignities(0);
        CalcPlanetScores(0);
        EXPECT_EQ(mars.Body, c.points);
    }
}

TEST_F(Dignities, PeregrineBodyKeepsItsTriplicityAndTermPoints)
{
    place(0, {{Sun, 100}, {Mercury, 302}, {Saturn, 100}, {Uranus, 100}});
    PL& mercury = BodyPositions[0][Mercury];
    // Only the speed is set; the expected direct points rely on retr still being 0.
    mercury.rychlost = 1.2;
    CalcDignities(0);
    CalcPlanetScores(0);
    // Triplicity 3 + term 2 - peregrine 5, speed 2, direct 4, 158 degrees
    // from the Sun 5.
    EXPECT_EQ(mercury.Body, 11);
}

TEST_F(Dignities, SlotsWithoutDignitiesAreLeftAlone)
{
    // Slots 5 and 6 exist but carry no dignities; -1 is no index at all, so both routines have to
    // return before touching a table.
    for (int slot : {-1, 5, 6}) {
        CalcDignities(slot);
        CalcPlanetScores(slot);
    }
    EXPECT_EQ(BodyPositions[5][Sun].Body, 0);
    EXPECT_TRUE(BodyPositions[6][Sun].Sila.isEmpty());
}

TEST_F(Dignities, DistanceFromTheSunCountsEvenForAHiddenBody)
{
    // The distance is the shorter arc in either direction, so 359.9 and 0.1 are 0.2 apart. Up to
    // 16 arcminutes gives +5, then below 7 degrees -5, from 7 to below 12 -4, and from 12 on +5.
    // An unknown Sun gives 0.
    const struct {
        double sun, mercury;
        int points;
    } cases[] = {
        {100, 100.2, 5}, {100.2, 100, 5},   {0, kCazimi, 5},  {kCazimi, 0, 5},  {0, 0.27, -5},   {359.9, 0.1, 5},
        {100, 105, -5},  {105, 100, -5},    {100, 106.999, -5}, {100, 107, -4}, {107, 100, -4},  {100, 110, -4},
        {110, 100, -4},  {100, 111.999, -4}, {100, 112, 5},   {112, 100, 5},    {0, 180, 5},     {kNoLongitude, 10, 0},
    };
    // Hiding Mercury removes its other points, leaving the distance alone in Body.
    ObjectActive[0][Mercury] = 0;
    for (const auto& c : cases) {
        place(0, {{Sun, c.sun}, {Mercury, c.mercury}});
        CalcDignities(0);
        CalcPlanetScores(0);
        EXPECT_EQ(BodyPositions[0][Mercury].Body, c.points) << "Sun " << c.sun << ", Mercury " << c.mercury;
    }
    ObjectActive[0][Sun] = 0;
    CalcPlanetScores(0);
    EXPECT_EQ(BodyPositions[0][Sun].Body, 0) << "a hidden Sun scores nothing";
}

TEST_F(Dignities, MoonPhaseCountsEvenForAHiddenMoon)
{
    ObjectActive[3][Moon] = 0;
    place(3, {{Sun, 100}, {Moon, 280}});  // opposite: +5
    // Phase code 1 adds 2 to the 5 for distance, making 7; codes 0 and 2 take 2 off, making 3.
    const struct {
        int phase, points;
    } cases[] = {{1, 7}, {0, 3}, {2, 3}};
    for (const auto& c : cases) {
        BodyPositions[3][Moon].Faze = byte(c.phase);
        CalcDignities(3);
        CalcPlanetScores(3);
        EXPECT_EQ(BodyPositions[3][Moon].Body, c.points) << "phase " << c.phase;
    }
}

TEST_F(Dignities, AspectsWithTheNodeTheBeneficsAndTheMalefics)
{
    // The points are the change that one aspect makes to the body's score. Venus and Jupiter give
    // 5, 4 and 3 for conjunction, trine and sextile; Mars and Saturn take 5, 4 and 3 for
    // conjunction, opposition and square. A body paired with itself in the other chart gives
    // nothing.
    const struct {
        int slot, body, other, kind, points;
    } cases[] = {
        {0, Sun, Node, Conjunction, 3}, {0, Sun, Node, Opposition, -3}, {0, Sun, Node, Square, 0},
        {0, Sun, Venus, Conjunction, 5}, {0, Sun, Venus, Sextile, 3}, {0, Sun, Venus, Trine, 4},
        {0, Sun, Venus, Square, 0}, {0, Moon, Jupiter, Trine, 4}, {0, Venus, Jupiter, Conjunction, 5},
        {0, Jupiter, Venus, Sextile, 3}, {0, Sun, Mars, Conjunction, -5}, {0, Sun, Mars, Square, -3},
        {0, Sun, Mars, Opposition, -4}, {0, Sun, Mars, Trine, 0}, {0, Mars, Saturn, Opposition, -4},
        {0, Saturn, Mars, Square, -3}, {0, Sun, Moon, Conjunction, 0},
        // Two charts: the natal body's row against the other chart's columns.
        {3, Mars, Venus, Conjunction, 5}, {3, Venus, Mars, Conjunction, -5}, {3, Venus, Venus, Conjunction, 0},
        {3, Saturn, Saturn, Opposition, 0}, {4, Pluto, Node, Conjunction, 3},
    };
    // The node has no score, so it reads as 0 before and after.
    const auto score = [](int slot, int body) { return body <= 10 ? BodyPositions[slot][body].Body : 0; };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << ": " << c.body << " with " << c.other << " kind "
                                          << c.kind);
        place(c.slot, {{Sun, 100}});
        // Cells outlive a case, and a leftover aspect would enter the next baseline.
        for (auto& row : AspectGrid[c.slot]) row.fill(AspectCell{});
        CalcDignities(c.slot);
        // This first run is the baseline without aspects. The difference taken below holds because
        // scoring starts afresh on each call; if it added to the old Body, the whole baseline
        // would be counted again.
        CalcPlanetScores(c.slot);
        const int body = score(c.slot, c.body), other = score(c.slot, c.other);
        AspectGrid[c.slot][c.body][c.other].Aspect = byte(c.kind);
        CalcPlanetScores(c.slot);
        EXPECT_EQ(score(c.slot, c.body) - body, c.points);
        if (c.other != c.body) {
            EXPECT_EQ(score(c.slot, c.other), other) << "only a body's own row counts";
        }
    }

    // A partner that is not shown contributes nothing.
    place(0, {{Sun, 100}});
    for (auto& row : AspectGrid[0]) row.fill(AspectCell{});
    CalcDignities(0);
    CalcPlanetScores(0);
    const int before = BodyPositions[0][Sun].Body;
    // With Venus shown this cell would add 5, as in the table above.
    AspectGrid[0][Sun][Venus].Aspect = Conjunction;
    ObjectActive[0][Venus] = 0;
    CalcPlanetScores(0);
    EXPECT_EQ(BodyPositions[0][Sun].Body, before);
}

TEST(DignityPhrases, ShippedInEveryLanguage)
{
    // Declared before the connection, so the connection is destroyed first and the file is closed
    // by the time the directory is removed.
    QTemporaryDir dir;
    ASSERT_EQ(caelivo::testing::buildDataFiles(dir.path(), {u"program"_qs}), u""_qs);
    db::Connection shipped;
    shipped.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadOnly);
    for (int id = 992; id <= 1005; ++id) {
        const auto rows = shipped.query(u"SELECT CZ, SK, EN FROM Fraze WHERE ID = ?"_qs, {id}).rows;
        // Must stop the test on failure, since rows[0] is read next.
        ASSERT_EQ(rows.size(), 1) << id;
        for (int c = 0; c < 3; ++c) EXPECT_FALSE(rows[0][c].toString().isEmpty()) << id << " column " << c;
    }
}

}  // namespace

// The rulers of a longitude at the edges of decans, faces and terms.
TEST(LongitudeRulers, EdgesOfDecansFacesAndTerms)
{
    // Lower edges belong to the new part: Jupiter's term ends just before 6, where that of Venus
    // begins. A 0 in the second place means the decan has no outer ruler. Longitudes fold to one
    // turn, so 725 reads as 5, and NaN leaves all four at 0.
    const struct {
        double lon;
        LongitudeRulers rulers;  // decan, outer decan ruler, face, term
    } cases[] = {
        {0, {Mars, Pluto, Mars, Jupiter}},
        {5.999, {Mars, Pluto, Mars, Jupiter}},
        {6, {Mars, Pluto, Mars, Venus}},
        {10, {Sun, 0, Sun, Venus}},
        {85, {Saturn, Uranus, Sun, Saturn}},
        {359.5, {Mars, 0, Mars, Saturn}},
        {360, {Mars, Pluto, Mars, Jupiter}},
        {-0.5, {Mars, 0, Mars, Saturn}},
        {725, {Mars, Pluto, Mars, Jupiter}},
        {kNoLongitude, {}},
    };
    for (const auto& c : cases) {
        const LongitudeRulers r = RulersOfLongitude(c.lon);
        EXPECT_EQ(r, c.rulers) << c.lon << ": " << int(r.decan) << ' ' << int(r.decanOuter) << ' ' << int(r.face)
                               << ' ' << int(r.term);
    }
}

// The dignity flags of decan, face and term name exactly the rulers of the
// body's longitude, at every half degree.
TEST_F(Dignities, FlagsAgreeWithTheRulersOfTheLongitude)
{
    for (int half = 0; half < 720; ++half) {
        const double lon = half / 2.0;
        for (int b = Sun; b <= Pluto; ++b) BodyPositions[3][b].delka = lon;
        CalcDignities(3);
        const LongitudeRulers r = RulersOfLongitude(lon);
        // A zero product would mean that a ruler is absent. decanOuter is left out because 0 is a
        // regular value for it.
        ASSERT_NE(r.decan * r.face * r.term, 0) << lon;
        for (int b = Sun; b <= Pluto; ++b) {
            // A decan may have two rulers, so two bodies can carry this flag at once. Bodies count
            // from 1, so an outer ruler of 0 matches none.
            ASSERT_EQ(DignityFlags[3][b][Decan], b == r.decan || b == r.decanOuter) << lon << " body " << b;
            ASSERT_EQ(DignityFlags[3][b][Face], b == r.face) << lon << " body " << b;
            ASSERT_EQ(DignityFlags[3][b][Term], b == r.term) << lon << " body " << b;
        }
    }
}
