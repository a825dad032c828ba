// Chart balance: the counts of a slot and the summary text. Suma is replaced
// by the fixture phrases "P1" to "P26", so the texts show which phrases were
// chosen, in which order and with which blanks.
#include "CoreFixture.h"

#include "core/Balance.h"
#include "core/Phrases.h"

#include <array>
#include <initializer_list>
#include <limits>

using namespace caelivo;
using caelivo::testing::CoreFixture;

namespace {

// These numbers serve both as object numbers in ObjectList and as indexes into PointPositions.
// ObjectActive goes by list entry instead, so the two must not be mixed.
constexpr int kAsc = 13, kDsc = 14, kMc = 15, kIc = 16;

class Balance : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        program.exec(u"DELETE FROM Suma"_qs);
        // The same text goes into all three language columns, so the expected strings do not
        // depend on the language selected below.
        for (int id = 1; id <= 26; ++id) {
            const QString p = QStringLiteral("P%1").arg(id);
            program.exec(u"INSERT INTO Suma (ID, SumaCZ, SumaSK, SumaEN) VALUES (?, ?, ?, ?)"_qs, {id, p, p, p});
        }
        // The rows were changed by direct SQL, so the tables are reopened before LoadSumaTexts
        // reads the phrases.
        reopenTables();
        SelectLanguageColumns(2);
        LoadSumaTexts();

        int entry = 0;
        // Entries 1 to 10 hold objects 1 to 10, but entries 11 to 14 hold objects 13 to 16. DSC,
        // object 14, therefore stands at entry 12.
        for (int object : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kAsc, kDsc, kMc, kIc}) ObjectList[++entry].Cislo = object;
        for (int s = 0; s <= 4; ++s)
            for (int e = 1; e <= 14; ++e) ObjectActive[s][e] = 1;
    }

    // Longitudes of the Sun to Pluto in slot s.
    static void placeBodies(int s, const std::array<double, 10>& longitudes)
    {
        for (int b = 1; b <= 10; ++b) BodyPositions[s][b].delka = longitudes[b - 1];
    }

    static void placeAxes(int s, double asc, double mc)
    {
        PointPositions[s][kAsc].delka = asc;
        // The opposite point is kept below 360: an ASC of 300 gives 120, and an ASC of exactly 180
        // gives 0 rather than 360.
        PointPositions[s][kDsc].delka = asc + 180 >= 360 ? asc - 180 : asc + 180;
        PointPositions[s][kMc].delka = mc;
        PointPositions[s][kIc].delka = mc + 180 >= 360 ? mc - 180 : mc + 180;
    }

    // Looks the object up by its number, because ObjectActive is indexed by list entry: hiding
    // object 14 clears entry 12. An object that is not listed changes nothing.
    static void hide(int s, int object)
    {
        for (int e = 1; e <= 30; ++e)
            if (ObjectList[e].Cislo == object) ObjectActive[s][e] = 0;
    }
};

// One body per sign from Aries to Capricorn: Sun Aries, Moon Taurus, Mercury
// Gemini, Venus Cancer, Mars Leo, Jupiter Virgo, Saturn Libra, Uranus
// Scorpio, Neptune Sagittarius, Pluto Capricorn.
constexpr std::array<double, 10> kOnePerSign = {10, 40, 70, 100, 130, 160, 190, 220, 250, 280};

// Copies a count array that starts at 1 into a std::array that starts at 0, so that one EXPECT_EQ
// compares all its counts and prints them together on failure.
template <int N>
std::array<int, N> counts(const FixedArray<byte, 1, N>& a)
{
    std::array<int, N> r{};
    for (int i = 1; i <= N; ++i) r[i - 1] = a[i];
    return r;
}

TEST_F(Balance, SignCountsAddTheSunAndTheMoonOnceMoreEvenWhenHidden)
{
    placeBodies(2, kOnePerSign);
    // Ten bodies give a total of 12, as the Sun and the Moon weigh 2 each. The cardinal signs hold
    // the Sun twice, Venus, Saturn and Pluto, which makes 5; the Moon's second count raises the
    // fixed signs from 3 to 4.
    CountSignModes(2);
    CountSignElements(2);
    CountPolarity(2);
    EXPECT_EQ(counts(SignModeCounts[2]), (std::array{5, 4, 3}));
    EXPECT_EQ(counts(SignElementCounts[2]), (std::array{4, 4, 2, 2}));
    EXPECT_EQ(counts(PolarityCounts[2]), (std::array{6, 6}));

    // Hiding takes away a body's ordinary count but not the extra one of the Sun and the Moon. The
    // total falls from 12 to 9: one each for the Sun, the Moon and Mercury.
    hide(2, 1);
    hide(2, 2);
    hide(2, 3);
    CountSignModes(2);
    CountSignElements(2);
    CountPolarity(2);
    EXPECT_EQ(counts(SignModeCounts[2]), (std::array{4, 3, 2})) << "the hidden Sun and Moon once, Mercury not";
    EXPECT_EQ(counts(SignElementCounts[2]), (std::array{3, 3, 1, 2}));
    EXPECT_EQ(counts(PolarityCounts[2]), (std::array{4, 5}));
}

TEST_F(Balance, HouseCountsOnlyWithKnownHousesAndValidHouseNumbers)
{
    // Houses of the Sun to Pluto in order. 0 and 13 lie just outside the valid range 1 to 12 and
    // must add to no count.
    const int houses[10] = {1, 5, 9, 12, 12, 0, 13, 2, 6, 10};
    for (int b = 1; b <= 10; ++b) BodyPositions[0][b].Dum = byte(houses[b - 1]);
    // A leftover value shows that counting clears the old result even when the houses are not
    // known, instead of returning early with it in place.
    HouseModeCounts[0][1] = 9;
    CountHouseModes(0);
    CountHouseElements(0);
    EXPECT_EQ(counts(HouseModeCounts[0]), (std::array{0, 0, 0})) << "houses not known";
    EXPECT_EQ(counts(HouseElementCounts[0]), (std::array{0, 0, 0, 0}));

    HousesKnown[0] = 1;
    CountHouseModes(0);
    CountHouseElements(0);
    // Sun 1 and Moon 5 twice; Jupiter (0) and Saturn (13) nowhere.
    EXPECT_EQ(counts(HouseModeCounts[0]), (std::array{3, 3, 4}));
    // Houses 1, 5 and 9 hold the Sun twice, the Moon twice and Mercury, which makes 5. Houses 2, 6
    // and 10 hold one body each, and house 12 holds Venus and Mars.
    EXPECT_EQ(counts(HouseElementCounts[0]), (std::array{5, 3, 0, 2}));
}

TEST_F(Balance, LongitudeOf360CountsAsAriesAndANonFiniteOneNowhere)
{
    // The Moon and the composite Sun can stand at exactly 360.
    for (int slot : {0, 1}) {
        placeBodies(slot, kOnePerSign);
        BodyPositions[slot][slot == 0 ? 2 : 1].delka = 360;
        BodyPositions[slot][3].delka = std::numeric_limits<double>::quiet_NaN();
        CountSignModes(slot);
        CountSignElements(slot);
        CountPolarity(slot);
        // In slot 1 it is the Sun that stands at 360 while the Moon stays in Taurus, so fire has
        // the Sun twice, Mars and Neptune, 4 in all.
        const int fire = slot == 0 ? 6 : 4;  // Sun, Moon (twice each), Mars, Neptune
        EXPECT_EQ(SignElementCounts[slot][1], fire) << "slot " << slot;
        EXPECT_EQ(SignElementCounts[slot][3], 1) << "Saturn alone; Mercury has no sign";
        // 11 is the usual 12 less Mercury, whose NaN longitude must not fall into some sign by a
        // conversion to int.
        EXPECT_EQ(SignModeCounts[slot][1] + SignModeCounts[slot][2] + SignModeCounts[slot][3], 11);
    }
}

TEST_F(Balance, HalvesOfTheChart)
{
    placeBodies(2, kOnePerSign);
    placeAxes(2, 0, 270);  // ASC 0, DSC 180, MC 270, IC 90
    // The first count of EastWestCounts is the half from DSC through MC to ASC, the second the
    // half of houses 1 to 6. NorthSouthCounts is divided by the meridian: its second count is the
    // half from IC through DSC to MC.
    CountEastWest(2);
    CountNorthSouth(2);
    // ASC to DSC (houses 1-6): Sun and Moon (2 each) and Mercury to Jupiter.
    EXPECT_EQ(counts(EastWestCounts[2]), (std::array{4, 8}));
    // IC to MC (houses 4-9): Venus to Neptune; the rest is the eastern half.
    EXPECT_EQ(counts(NorthSouthCounts[2]), (std::array{6, 6}));

    // Here ASC is greater than DSC, so a plain test for a longitude between the two would find
    // nothing; the arc has to be followed across 360.
    placeAxes(2, 300, 210);  // ASC 300, DSC 120: the arc passes 0 Aries
    CountEastWest(2);
    CountNorthSouth(2);
    EXPECT_EQ(counts(EastWestCounts[2]), (std::array{6, 6})) << "300..360 and 0..120: Sun, Moon, Mercury, Venus";
    EXPECT_EQ(counts(NorthSouthCounts[2]), (std::array{5, 7})) << "IC 30 to MC 210: Moon, Mercury to Saturn";

    // Unlike the sign counts, the halves drop the extra weight along with the body: the second
    // half falls from 6 to Mercury and Venus.
    hide(2, 1);
    hide(2, 2);
    CountEastWest(2);
    EXPECT_EQ(counts(EastWestCounts[2]), (std::array{6, 2})) << "hidden Sun and Moon weigh nothing here";

    // Without both ends of an axis there is no half to count. A hidden end and a non-finite
    // longitude each give zeros, not the counts of the call before.
    hide(2, kDsc);
    CountEastWest(2);
    EXPECT_EQ(counts(EastWestCounts[2]), (std::array{0, 0})) << "DSC hidden";
    PointPositions[2][kMc].delka = std::numeric_limits<double>::infinity();
    CountNorthSouth(2);
    EXPECT_EQ(counts(NorthSouthCounts[2]), (std::array{0, 0}));
}

TEST_F(Balance, SlotsWithoutBalanceAreLeftAlone)
{
    // -1 and 5 lie just outside slots 0 to 4, which have a balance. The call must return without
    // writing to a text.
    for (int slot : {-1, 5, 6}) CalcChartBalance(slot);
    for (int slot = 0; slot <= 4; ++slot) EXPECT_TRUE(caelivo::BalanceText[slot].isEmpty()) << slot;
}

struct TextCase {
    const char* name;
    // The first phrase follows from polarity and eastWest added together, first less second: 3 to
    // 5 gives P1, 6 to 9 P2, 10 or more P3, the negative side P4 to P6, and -2 to 2 P7. A lead of
    // 4 in northSouth adds P8 or P9; with a lead of 4 in eastWest as well, one of P10 to P13
    // follows.
    std::array<int, 2> polarity, eastWest, northSouth;
    // Signs and houses are added before comparing. A lead of 4 makes a quality dominant, as in the
    // last case with 5, 9 and 0, but 3 does not. A lacking one must likewise lie well below the
    // next lowest.
    std::array<int, 3> signModes, houseModes;
    // Also added together, but a smaller margin decides: 5 against 3 is enough for fire to
    // dominate. Equal greatest or equal least sums choose no phrase.
    std::array<int, 4> signElements, houseElements;
    const char* text;
};

// The initialisers follow the order of the members, and empty braces leave zeros. Cases about one
// rule keep the other counts level, so P7 opens most of the texts.
const TextCase kTextCases[] = {
    {"all zero", {0, 0}, {0, 0}, {0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, "P7 "},
    {"outward 3", {3, 0}, {0, 0}, {0, 0}, {}, {}, {}, {}, "P1 "},
    {"outward 5", {3, 1}, {3, 0}, {0, 0}, {}, {}, {}, {}, "P1 "},
    {"outward 6", {6, 0}, {0, 0}, {0, 0}, {}, {}, {}, {}, "P2 "},
    {"outward 9", {6, 0}, {3, 0}, {0, 0}, {}, {}, {}, {}, "P2 "},
    {"outward 10", {10, 0}, {0, 0}, {0, 0}, {}, {}, {}, {}, "P3 "},
    {"inward 3", {0, 3}, {0, 0}, {0, 0}, {}, {}, {}, {}, "P4 "},
    {"inward 6", {0, 3}, {0, 3}, {0, 0}, {}, {}, {}, {}, "P5 "},
    {"inward 10", {0, 12}, {0, 0}, {0, 0}, {}, {}, {}, {}, "P6 "},
    {"difference 2", {2, 0}, {0, 0}, {0, 0}, {}, {}, {}, {}, "P7 "},
    {"difference -2", {4, 6}, {0, 0}, {0, 0}, {}, {}, {}, {}, "P7 "},
    {"east by 4", {0, 0}, {0, 0}, {5, 1}, {}, {}, {}, {}, "P7 P8 "},
    {"east by 3", {0, 0}, {0, 0}, {4, 1}, {}, {}, {}, {}, "P7 "},
    {"west", {0, 0}, {0, 0}, {0, 4}, {}, {}, {}, {}, "P7 P9 "},
    {"houses 1-3", {4, 0}, {0, 4}, {4, 0}, {}, {}, {}, {}, "P7 P8 P10 "},
    {"houses 4-6", {4, 0}, {0, 4}, {0, 4}, {}, {}, {}, {}, "P7 P9 P11 "},
    {"houses 7-9", {0, 4}, {4, 0}, {0, 4}, {}, {}, {}, {}, "P7 P9 P12 "},
    {"houses 10-12", {0, 4}, {4, 0}, {4, 0}, {}, {}, {}, {}, "P7 P8 P13 "},
    {"equal greatest qualities", {}, {}, {}, {5, 5, 2}, {}, {}, {}, "P7 "},
    {"cardinal dominant", {}, {}, {}, {6, 2, 1}, {2, 0, 0}, {}, {}, "P7 P14 "},
    {"mutable dominant", {}, {}, {}, {1, 2, 9}, {}, {}, {}, "P7 P16 "},
    {"cardinal lacking", {}, {}, {}, {1, 6, 6}, {}, {}, {}, "P7 P17 "},
    {"fixed lacking", {}, {}, {}, {6, 1, 3}, {0, 0, 3}, {}, {}, "P7 P18 "},
    {"mutable lacking: only its blank", {}, {}, {}, {6, 6, 1}, {}, {}, {}, "P7  "},
    {"margin 3 is not enough", {}, {}, {}, {4, 4, 1}, {}, {}, {}, "P7 "},
    {"fire dominant", {}, {}, {}, {}, {}, {5, 3, 1, 1}, {}, "P7 P19 "},
    {"earth dominant", {}, {}, {}, {}, {}, {0, 2, 0, 0}, {0, 2, 0, 0}, "P7 P20 "},
    {"fire lacking", {}, {}, {}, {}, {}, {1, 3, 3, 3}, {}, "P7 P23 "},
    {"water lacking", {}, {}, {}, {}, {}, {3, 1, 3, 0}, {0, 2, 0, 0}, "P7 P26 "},
    {"air dominant, earth lacking", {}, {}, {}, {}, {}, {2, 0, 4, 2}, {1, 0, 2, 1}, "P7 P21 P24 "},
    {"water dominant, air lacking", {}, {}, {}, {}, {}, {2, 2, 0, 5}, {}, "P7 P22 P25 "},
    {"every rule in its order",
     {3, 3}, {6, 0}, {5, 0}, {3, 5, 0}, {2, 4, 0}, {2, 0, 4, 2}, {1, 0, 2, 1}, "P2 P8 P13 P15  P21 P24 "},
};

// GoogleTest finds this overload through the namespace of TextCase, so it has to stay beside the
// type. A failing case is then shown by its name.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The text needs only the phrases and the counts: no data files.
class BalanceText : public ::testing::TestWithParam<TextCase> {
protected:
    void SetUp() override
    {
        ResetCoreState();
        for (int id = 1; id <= 26; ++id) BalancePhrases[id] = QStringLiteral("P%1").arg(id);
    }
};

TEST_P(BalanceText, PhrasesInRuleOrderEachWithOneBlank)
{
    const TextCase& c = GetParam();
    const int s = 3;
    for (int i = 1; i <= 2; ++i) {
        PolarityCounts[s][i] = byte(c.polarity[i - 1]);
        EastWestCounts[s][i] = byte(c.eastWest[i - 1]);
        NorthSouthCounts[s][i] = byte(c.northSouth[i - 1]);
    }
    for (int i = 1; i <= 3; ++i) {
        SignModeCounts[s][i] = byte(c.signModes[i - 1]);
        HouseModeCounts[s][i] = byte(c.houseModes[i - 1]);
    }
    for (int i = 1; i <= 4; ++i) {
        SignElementCounts[s][i] = byte(c.signElements[i - 1]);
        HouseElementCounts[s][i] = byte(c.houseElements[i - 1]);
    }
    // Called directly, because CalcChartBalance would count from the positions and overwrite the
    // counts set above.
    BuildBalanceText(s);
    EXPECT_EQ(caelivo::BalanceText[s], QString::fromLatin1(c.text));
}

INSTANTIATE_TEST_SUITE_P(Rules, BalanceText, ::testing::ValuesIn(kTextCases));

TEST_F(Balance, ChartWithEveryBodyInOddSignsAboveTheHorizon)
{
    // Libra, Sagittarius and Aquarius, all between DSC 180 and ASC 0.
    placeBodies(4, {185, 190, 245, 250, 305, 310, 200, 255, 315, 205});
    placeAxes(4, 0, 270);
    // Runs the whole path from positions through counts to text. The lead of the cardinal signs is
    // only 3, so no phrase for a quality appears.
    CalcChartBalance(4);
    EXPECT_EQ(counts(PolarityCounts[4]), (std::array{12, 0}));
    EXPECT_EQ(counts(EastWestCounts[4]), (std::array{12, 0}));
    EXPECT_EQ(counts(NorthSouthCounts[4]), (std::array{3, 9}));
    EXPECT_EQ(counts(SignModeCounts[4]), (std::array{6, 3, 3}));
    EXPECT_EQ(counts(SignElementCounts[4]), (std::array{3, 0, 9, 0}));
    // A - B = 24: strong stress outward; west by 6; houses 7-9; air dominant.
    EXPECT_EQ(caelivo::BalanceText[4], u"P3 P9 P12 P21 "_qs);
    EXPECT_FALSE(BodyPositions[4][1].Sila.isEmpty()) << "the dignities are computed last";
}

TEST(BalancePhrases, ShippedInEveryLanguage)
{
    QTemporaryDir dir;
    ASSERT_EQ(caelivo::testing::buildDataFiles(dir.path(), {u"program"_qs}), u""_qs);
    db::Connection shipped;
    shipped.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadOnly);
    // Ordered by rowid, so the check against i + 1 shows that the IDs run from 1 to 26 without a
    // gap in stored order.
    const auto rows = shipped.query(u"SELECT ID, SumaCZ, SumaSK, SumaEN FROM Suma ORDER BY rowid"_qs).rows;
    ASSERT_EQ(rows.size(), 26);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(rows[i][0].toInt(), i + 1);
        for (int c = 1; c <= 3; ++c) EXPECT_FALSE(rows[i][c].toString().isEmpty()) << i + 1 << " column " << c;
    }
}

}  // namespace
