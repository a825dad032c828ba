// core/Dignities.cpp - essential dignities and strength points.
#include "core/Dignities.h"

#include "core/Angles.h"
#include "core/Aspects.h"
#include "core/Objects.h"
#include "core/Phrases.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <utility>

namespace caelivo {
namespace {

// Works out the standing of bodies 1 to 10 in a chart slot and turns it into text and points.
// CalcDignities sets the flags of each body from the longitudes, then writes their names to Sila.
// CalcPlanetScores reads those stored flags again, adds speed, direction, house, aspects and Sun
// distance, and stores the sum in Body. The two share only the global chart arrays, so stale flags
// give stale points.
constexpr int kNode = 11;
constexpr double kCazimi = 16.0 / 60.0;

// A set of signs 1..12 as bits.
using Signs = unsigned;

// Bit n stands for sign n and bit 0 stays unused: signs({1, 5, 9}) is 2 + 32 + 512 = 546.
constexpr Signs signs(std::initializer_list<int> list)
{
    Signs s = 0;
    for (int sign : list) s |= 1u << sign;
    return s;
}

// Sign 0, which bodySign gives for a body without a usable longitude, belongs to no set.
constexpr bool contains(Signs s, int sign)
{
    return sign >= 1 && sign <= 12 && (s >> sign & 1u);
}

// The sets of one body may overlap: Mercury in sign 6 has both domicile and exaltation.
struct SignDignities {
    Signs domicile, exaltation, detriment, fall, triplicity;
};

// Bodies 1 Sun .. 10 Pluto.
constexpr SignDignities kSignDignities[11] = {
    {},
    {signs({5}), signs({1}), signs({11}), signs({7}), signs({1, 5, 9})},
    {signs({4}), signs({2}), signs({10}), signs({8}), signs({4, 12})},
    {signs({3, 6}), signs({6}), signs({9, 12}), signs({12}), signs({3, 11})},
    {signs({2, 7}), signs({12}), signs({1, 8}), signs({6}), signs({2, 10})},
    {signs({1, 8}), signs({9, 10}), signs({2, 7}), signs({4}), signs({1, 5, 9})},
    {signs({9, 12}), signs({4}), signs({3, 6}), signs({10}), signs({1, 5, 9})},
    {signs({10, 11}), signs({7}), signs({4, 5}), signs({1}), signs({2, 10})},
    {signs({11}), signs({8}), signs({5}), signs({2}), signs({3, 11})},
    {signs({12}), signs({5, 9}), signs({6}), signs({3, 11}), signs({4, 12})},
    {signs({8}), signs({1, 8, 12}), signs({2}), signs({7}), signs({})},
};

struct Arc {
    double from, to;  // from included, to excluded
};

// Half-open arcs let neighbours meet without sharing a degree: 12 belongs to the term of body 3,
// not to the one of body 4 that ends there. No arc wraps past 360, so the longitude must already
// be reduced.
bool inArcs(double lon, std::initializer_list<Arc> arcs)
{
    return std::any_of(arcs.begin(), arcs.end(), [lon](const Arc& a) { return lon >= a.from && lon < a.to; });
}

// Decans of the outer bodies, which DecanRulers does not name.
bool rulesOuterDecan(int body, double lon)
{
    switch (body) {
    case 8: return inArcs(lon, {{80, 90}, {190, 200}, {300, 310}});
    case 9: return inArcs(lon, {{110, 120}, {220, 230}, {330, 340}});
    case 10: return inArcs(lon, {{0, 10}, {210, 220}, {250, 260}});
    default: return false;
    }
}

// Faces: the Chaldean order Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter
// takes the 10-degree faces from 0 Aries in turn, every 70 degrees again.
constexpr double kFaceStart[8] = {-1, 10, 40, 30, 20, 0, 60, 50};

// Tries six rounds of 70 degrees. At 155 the Sun matches with 10 + 2 * 70 = 150. In the last round
// only Mars still starts below 360, at 350, and so fills the circle's last face.
bool rulesFace(int body, double lon)
{
    // Also keeps the index inside kFaceStart, which ends at body 7.
    if (body < 1 || body > 7) return false;
    for (int u = 0; u <= 5; ++u) {
        const double from = kFaceStart[body] + 70.0 * u;
        if (lon >= from && lon < from + 10.0) return true;
    }
    return false;
}

// The arcs of bodies 3 to 7 together cover 0..360 with no gap or overlap, so an edit to one bound
// needs the same edit in its neighbour. Two arcs run across a sign boundary: 178 to 186 and 206 to
// 217.
bool inOwnTerm(int body, double lon)
{
    switch (body) {
    case 3:
        return inArcs(lon, {{12, 20}, {38, 45}, {60, 66}, {103, 109}, {138, 144}, {150, 156}, {186, 194},
                            {222, 229}, {257, 261}, {270, 277}, {300, 307}, {346, 349}});
    case 4:
        return inArcs(lon, {{6, 12}, {30, 38}, {72, 77}, {98, 103}, {126, 131}, {156, 166}, {201, 206},
                            {217, 222}, {252, 257}, {282, 291}, {307, 313}, {330, 341}});
    case 5:
        return inArcs(lon, {{20, 25}, {57, 60}, {77, 84}, {90, 98}, {144, 150}, {171, 178}, {206, 217},
                            {266, 270}, {296, 300}, {320, 325}, {349, 358}});
    case 6:
        return inArcs(lon, {{0, 6}, {45, 52}, {66, 72}, {109, 116}, {120, 126}, {166, 171}, {194, 201},
                            {229, 234}, {240, 252}, {277, 282}, {313, 320}, {341, 346}});
    case 7:
        return inArcs(lon, {{25, 30}, {52, 57}, {84, 90}, {116, 120}, {131, 138}, {178, 186}, {234, 240},
                            {261, 266}, {291, 296}, {325, 330}, {358, 360}});
    default: return false;
    }
}

// A body's longitude in 0..360, or NaN when it is not finite.
double bodyLongitude(int slot, int body)
{
    const double lon = BodyPositions[slot][body].delka;
    if (lon >= 0.0 && lon < 360.0) return lon;
    // NaN and the infinities fail the range test above and are told apart from finite values here.
    return std::isfinite(lon) ? NormalizeDegrees(lon) : std::numeric_limits<double>::quiet_NaN();
}

int bodySign(int slot, int body)
{
    const double lon = bodyLongitude(slot, body);
    return std::isnan(lon) ? 0 : SignOf(lon);
}

// The flag names in the order PL.Sila lists them, with their phrases; read
// once per computation, when first needed.
struct FlagName {
    DignityFlag flag;
    int phrase;
};
// The index into this table, not the flag's value, is what FlagTexts expects.
constexpr FlagName kFlagNames[] = {
    {Domicile, 996}, {Reception, 997}, {Exaltation, 998}, {Fall, 999},  {Detriment, 1000},
    {Triplicity, 1001}, {Decan, 1002}, {Face, 1003}, {Term, 1004}, {Peregrine, 1005},
};

// Serves all ten bodies of one CalcDignities call, so a phrase is read at most once per call and
// the next call reads it afresh. The separate loaded_ marks keep an empty phrase from being read
// again.
class FlagTexts {
public:
    const QString& operator[](int i)
    {
        if (!loaded_[i]) {
            texts_[i] = PhraseText(kFlagNames[i].phrase);
            loaded_[i] = true;
        }
        return texts_[i];
    }

private:
    QString texts_[std::size(kFlagNames)];
    bool loaded_[std::size(kFlagNames)] = {};
};

QString dignityText(const FixedArray<byte, 1, 13>& flags, FlagTexts& texts)
{
    QString text;
    text.reserve(80);
    for (int i = 0; i < int(std::size(kFlagNames)); ++i) {
        const DignityFlag flag = kFlagNames[i].flag;
        if (!flags[flag]) continue;
        text += texts[i];
        if (flag == Reception) {
            text += u' ';
            const int partner = flags[ReceptionPartner];
            if (KindOf(partner) == ObjectKind::Body) text += ObjectNames[partner];
        }
        text += u", ";
    }
    // Each name was added with a comma and a blank. Trimming drops the last blank and chop the
    // last comma; with no flags set, both leave the text empty.
    text = std::move(text).trimmed();
    text.chop(1);
    return text;
}

void setDignities(int slot, int body, FixedArray<byte, 1, 13>& f)
{
    // ReceptionPartner is left out on purpose of this reset, so its number means something only
    // while Reception is set.
    for (int i : {Domicile, Exaltation, Detriment, Fall, Reception, Triplicity, Decan, Face, Term, Peregrine})
        f[i] = 0;
    const double lon = bodyLongitude(slot, body);
    // Leaves after the reset, so such a body has no flag at all, not even Peregrine.
    if (std::isnan(lon)) return;
    const int sign = SignOf(lon);
    const SignDignities& d = kSignDignities[body];

    f[Domicile] = contains(d.domicile, sign);
    // Reception means that the ruler of this body's sign stands in a sign this body rules. With
    // the Sun in sign 4 and the Moon in sign 5, the Sun gets partner 2. A body cannot become its
    // own partner, since the signs both ruler tables give it are in its domicile set.
    if (!f[Domicile]) {
        const int ruler = ClassicSignRulers[sign];
        if (contains(d.domicile, bodySign(slot, ruler))) {
            f[Reception] = 1;
            f[ReceptionPartner] = static_cast<byte>(ruler);
        }
        // Tested second, so the co-ruler replaces the classic ruler as partner when both qualify.
        const int coRuler = SignCoRulers[sign];
        if (coRuler != 0 && contains(d.domicile, bodySign(slot, coRuler))) {
            f[Reception] = 1;
            f[ReceptionPartner] = static_cast<byte>(coRuler);
        }
    }
    f[Exaltation] = contains(d.exaltation, sign);
    // A reception cancels fall and detriment: Mars in sign 4 with the Moon in sign 1 scores +5 for
    // the reception and no -4 for the fall.
    if (!f[Reception]) {
        f[Fall] = contains(d.fall, sign);
        f[Detriment] = contains(d.detriment, sign);
    }
    f[Triplicity] = contains(d.triplicity, sign);
    const LongitudeRulers rulers = RulersOfLongitude(lon);
    // Two bodies can hold the same decan: at 85 degrees both Saturn and Uranus get the flag.
    f[Decan] = rulers.decan == body || rulers.decanOuter == body;
    f[Face] = rulers.face == body;
    f[Term] = rulers.term == body;
    // Triplicity and Term do not prevent Peregrine, so a body with Triplicity alone gets 3 - 5 =
    // -2. This line must stay last, as it reads the flags set above.
    f[Peregrine] = !(f[Domicile] || f[Exaltation] || f[Detriment] || f[Fall] || f[Reception] || f[Decan] || f[Face]);
}

// Points of the dignity flags, speed, direction and house of a shown body.
int bodyPoints(int slot, int body)
{
    // The points add up: the Sun at 125 degrees has Domicile, Triplicity and Decan, which makes 5
    // + 3 + 3 = 11.
    static constexpr struct {
        DignityFlag flag;
        int points;
    } kFlagPoints[] = {{Domicile, 5}, {Exaltation, 4}, {Detriment, -5}, {Fall, -4}, {Reception, 5},
                       {Triplicity, 3}, {Decan, 3},    {Face, 1},       {Term, 2},  {Peregrine, -5}};
    // Houses 1 to 12; 1 and 10 add nothing.
    static constexpr int kHousePoints[13] = {0, 0, 3, 1, 4, 3, -4, 4, -4, 2, 0, 4, -5};

    const auto& flags = DignityFlags[slot][body];
    const PL& p = BodyPositions[slot][body];
    int points = 0;
    for (const auto& fp : kFlagPoints)
        if (flags[fp.flag]) points += fp.points;
    // Both comparisons are written out so that a speed that is not a number adds nothing. A
    // negative speed counts as slow.
    if (p.rychlost > 1) points += 2;
    else if (p.rychlost <= 1) points -= 2;
    points += p.retr ? -5 : 4;
    // House numbers of a chart without known houses are left from an earlier
    // chart and count for nothing.
    if (HousesKnown[slot] && p.Dum >= 1 && p.Dum <= 12) points += kHousePoints[p.Dum];
    return points;
}

// Points of the distance from the Sun: cazimi (within 16 minutes of arc) and
// far from the Sun +5, combust (below 7 degrees) -5, below 12 degrees -4.
int sunDistancePoints(double d)
{
    // The smallest bound has to come first, or a distance of 0.2 degrees would count as combust.
    if (d <= kCazimi) return 5;
    if (d < 7.0) return -5;
    if (d < 12.0) return -4;
    if (d >= 12.0) return 5;
    return 0;  // not a number
}

// Points of an aspect with the ascending node, a benefic or a malefic.
int aspectPoints(int other, int kind)
{
    enum { K = 1, S = 2, Q = 3, T = 4, O = 5 };
    switch (other) {
    case kNode: return kind == K ? 3 : kind == O ? -3 : 0;
    case 4:
    case 6: return kind == K ? 5 : kind == S ? 3 : kind == T ? 4 : 0;
    case 5:
    case 7: return kind == K ? -5 : kind == Q ? -3 : kind == O ? -4 : 0;
    default: return 0;
    }
}

// The first list entry holding an object, 0 when none does.
int entryOf(int object)
{
    // Entries start at 1, which leaves 0 free to mean that the object is not listed.
    for (int e = 1; e <= ObjectList.high; ++e)
        if (ObjectList[e].Cislo == object) return e;
    return 0;
}

// Guards the public functions before they index by slot, because FixedArray checks bounds only
// when CAELIVO_CHECK_BOUNDS is defined.
bool validSlot(int slot)
{
    return slot >= 0 && slot <= DignityFlags.high;
}

}  // namespace

LongitudeRulers RulersOfLongitude(double lon)
{
    LongitudeRulers r;
    if (!std::isfinite(lon)) return r;
    if (!(lon >= 0.0 && lon < 360.0)) lon = NormalizeDegrees(lon);
    // 85 degrees gives index 8, which names body 7. The clamp holds the index within the 36
    // entries at the upper end of the circle.
    r.decan = DecanRulers[std::clamp(int(lon / 10.0), 0, 35)];
    for (int body = 8; body <= 10; ++body)
        if (rulesOuterDecan(body, lon)) r.decanOuter = static_cast<byte>(body);
    for (int body = 1; body <= 7; ++body) {
        // The tests for zero keep the first match and skip the arc searches once a ruler is found.
        if (r.face == 0 && rulesFace(body, lon)) r.face = static_cast<byte>(body);
        if (r.term == 0 && inOwnTerm(body, lon)) r.term = static_cast<byte>(body);
    }
    return r;
}

void CalcDignities(int slot)
{
    if (!validSlot(slot)) return;
    FlagTexts texts;
    for (int body = 1; body <= 10; ++body) {
        auto& flags = DignityFlags[slot][body];
        // Reads only longitudes, never another body's flags, so the order of the bodies does not
        // matter.
        setDignities(slot, body, flags);
        BodyPositions[slot][body].Sila = dignityText(flags, texts);
    }
}

void CalcPlanetScores(int slot)
{
    if (!validSlot(slot)) return;
    for (int body = 1; body <= 10; ++body) BodyPositions[slot][body].Body = 0;

    // Indexed by object number up to kNode; 0 marks an object that is hidden or not listed and is
    // skipped below. The columns are the same for all ten rows, so they are looked up once.
    int column[12] = {};
    for (int other : {kNode, 4, 5, 6, 7})
        column[other] = IsObjectShown(other, slot) ? entryOf(other) : 0;

    const double sun = BodyPositions[slot][kSun].delka;
    for (int body = 1; body <= 10; ++body) {
        int points = 0;
        if (IsObjectShown(body, slot)) {
            points += bodyPoints(slot, body);
            // Two-chart slots: the row is the natal body, the columns the
            // other chart's objects.
            const int row = entryOf(body);
            // The body's own number is skipped, in two-chart slots too.
            for (int other : {kNode, 4, 5, 6, 7})
                if (other != body && column[other] != 0)
                    points += aspectPoints(other, AspectGrid[slot][row][column[other]].Aspect);
        }
        // This and the Sun distance stand outside the test for shown bodies, so a hidden body
        // still gets them.
        if (body == kMoon) points += BodyPositions[slot][kMoon].Faze == 1 ? 2 : -2;
        // The Sun is left out because its distance of 0 from itself would count as cazimi.
        if (body != kSun) points += sunDistancePoints(ArcDistance(BodyPositions[slot][body].delka, sun));
        BodyPositions[slot][body].Body = points;
    }
}

}  // namespace caelivo
