// tests/drawing/FixtureCharts.cpp - the charts of the drawing pictures.
#include "FixtureCharts.h"

#include "core/Aspects.h"
#include "core/ChartModel.h"
#include "core/CoreInit.h"

#include <cmath>

namespace caelivo::testing {
namespace {

// A longitude is in degrees from 0 up to 360. The object number also decides which table place()
// writes to.
struct Placed {
    int object;
    double longitude;
    bool retrograde;
};

// Natal: a stellium in Aries (Sun, Mercury, Venus, Mars, Chiron, a star),
// Jupiter and Saturn retrograde.
const Placed kNatal[] = {
    {1, 15.2, false},  {2, 131.7, false}, {3, 8.4, true},     {4, 22.9, false},  {5, 18.1, false},
    {6, 251.3, true},  {7, 301.8, true},  {8, 46.2, false},   {9, 329.5, false}, {10, 274.6, true},
    {11, 101.4, false}, {12, 281.4, false}, {13, 196.3, false}, {14, 16.3, false}, {15, 108.9, false},
    {16, 288.9, false}, {17, 162.0, false}, {18, 233.5, false}, {19, 57.1, false}, {20, 237.1, false},
};
// As in the natal table, objects 11 and 12, 13 and 14, 15 and 16, 19 and 20 lie exactly 180
// degrees apart, for example 320.4 and 140.4. Change both of a pair together, and remember that
// setHouses() takes its cusps from 13 and 15.
const Placed kTransit[] = {
    {1, 264.8, false}, {2, 12.4, false},  {3, 281.0, true},   {4, 230.6, false}, {5, 133.9, true},
    {6, 75.3, true},   {7, 341.2, false}, {8, 53.7, true},    {9, 354.1, false}, {10, 299.8, false},
    {11, 16.0, true},  {12, 196.0, true}, {13, 320.4, false}, {14, 140.4, false}, {15, 241.7, false},
    {16, 61.7, false}, {17, 205.5, false}, {18, 99.3, false}, {19, 120.8, false}, {20, 300.8, false},
};

// Objects 11 to 20 keep their own number as the index in PointPositions. The retrograde flag is
// stored for objects 1 to 10 only.
void place(int slot, const Placed& p)
{
    if (p.object <= 10) {
        BodyPositions[slot][p.object].delka = p.longitude;
        BodyPositions[slot][p.object].retr = p.retrograde;
    } else {
        PointPositions[slot][p.object].delka = p.longitude;
    }
}

// Positions of the asteroids, parts and stars: spread evenly, a few bunched
// near the stellium.
void placeTheRest(int slot, double shift)
{
    // With shift 0 asteroid 1 lands at 17 + 61.3 = 78.3 degrees. Every fourth one from the first
    // is retrograde: 1, 5, 9 and so on to 25.
    for (int n = 1; n <= 26; ++n) {
        AsteroidPositions[slot][n].delka = std::fmod(17.0 + 61.3 * n + shift, 360.0);
        AsteroidPositions[slot][n].retr = n % 4 == 1;
    }
    for (int n = 1; n <= 72; ++n) ArabicParts[slot][n].delka = std::fmod(151.0 + 47.9 * n + shift, 360.0);
    // The factor n - 1 puts star 1 at 14.0 degrees with shift 0, inside the natal stellium.
    for (int n = 1; n <= 65; ++n) StarPositions[slot][n].delka = std::fmod(14.0 + 83.7 * (n - 1) + shift, 360.0);
}

void setPerson(int slot, const char16_t* name, double date, double time, double zone, const char16_t* place,
               double latitude, double longitude)
{
    Clovek& p = Persons[slot];
    // Every slot gets the same ID; the persons differ by name, time and place.
    p.ID = 1;
    p.Jmeno = QString::fromUtf16(name);
    p.Datum = date;
    p.Cas = time;
    p.Zona = zone;
    p.Dum = 1;
    p.MistoNazev = QString::fromUtf16(place);
    p.MistoSirka = latitude;
    p.MistoDelka = longitude;
}

// Unequal houses from the ascendant and the MC of the slot.
void setHouses(int slot)
{
    // Reads positions that place() must have written before.
    const double asc = PointPositions[slot][13].delka;
    const double mc = PointPositions[slot][15].delka;
    // Entry 0 only fills the place so that the index is the house number. The natal slot, with
    // 196.3 and 108.9, gets cusps 1 to 3 at 196.3, 228.3 and 257.3, and cusps 4 to 6 at 288.9,
    // 319.9 and 350.9.
    const double cusps[7] = {0, asc, asc + 32, asc + 61, mc + 180, mc + 211, mc + 242};
    for (int i = 1; i <= 6; ++i) {
        Houses[slot][i].delka = std::fmod(cusps[i] + 360, 360.0);
        // The opposite cusp lies half a circle away, so cusp 10 falls back on the MC: 288.9 + 180
        // = 468.9, which wraps to 108.9.
        Houses[slot][i + 6].delka = std::fmod(cusps[i] + 180, 360.0);
    }
    HousesKnown[slot] = 1;
    HousesShown[slot] = 1;
}

}  // namespace

// Slots 3 and 4 get equal positions but different persons. The houses come last because they are
// derived from the positions.
void LoadFixtureCharts()
{
    for (const Placed& p : kNatal) place(2, p);
    for (const Placed& p : kTransit) {
        place(3, p);
        place(4, p);
    }
    placeTheRest(2, 0);
    placeTheRest(3, 100);
    placeTheRest(4, 100);
    // The numbered names go in first and the real ones replace some of them; the other way round
    // the real names would be lost.
    for (int n = 1; n <= 26; ++n) AsteroidNames[n] = QStringLiteral("Asteroid %1").arg(n);
    AsteroidNames[1] = u"Ceres"_qs;
    AsteroidNames[5] = u"Astraea"_qs;
    AsteroidNames[6] = u"Hebe"_qs;
    AsteroidNames[17] = u"Chiron"_qs;
    for (int n = 1; n <= 72; ++n) PartNames[n] = QStringLiteral("Pars %1").arg(n);
    PartNames[10] = u"Štěstí"_qs;
    PartNames[11] = u"Část ducha"_qs;
    for (int n = 1; n <= 65; ++n) StarList[n].Nazev = QStringLiteral("Star %1").arg(n);
    StarList[1].Nazev = u"Alpheratz"_qs;
    StarList[2].Nazev = u"Algol"_qs;
    HouseSystemNames[1] = u"Placidus"_qs;

    setPerson(2, u"Jiří Šťastný", 29718, 0.3125, 1, u"Český Krumlov", 48.8109, 14.3152);
    setPerson(3, u"Eliška Dvořáková", 45000, 0.55, 2, u"Brno", 49.1951, 16.6068);
    setPerson(4, u"Tranzit", 46000, 0.5, 1, u"Praha", 50.0755, 14.4378);
    for (const int s : {2, 3, 4}) setHouses(s);
}

void ChooseObjects(const std::vector<int>& objects)
{
    // All thirty entries are written, so a short list chosen after a long one leaves nothing
    // behind. Objects past the thirtieth are ignored.
    for (int j = 1; j <= 30; ++j) {
        ObjectList[j].Cislo = j <= int(objects.size()) ? objects[j - 1] : 0;
        for (int s = 0; s <= 4; ++s) ObjectActive[s][j] = j <= int(objects.size());
    }
}

std::vector<int> DefaultObjects()
{
    std::vector<int> objects;
    for (int n = 1; n <= 20; ++n) objects.push_back(n);
    return objects;
}

// Objects 18 and 20 are left out to make room for the others. The numbers above 100 include ones
// with real names, such as 117 for Chiron, 210 for Štěstí and 302 for Algol.
std::vector<int> ThirtyObjects()
{
    return {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
            16,  17,  19,  101, 102, 105, 106, 117, 209, 210, 211, 238, 301, 302, 303};
}

// Call this after LoadFixtureCharts() and ChooseObjects(), since the aspects come from their
// positions and object list. With kinds 5, the kinds 1 to 5 are visible and 6 to 20 are not.
void ComputeFixtureAspects(int kinds)
{
    LoadOrbTable();
    for (int s = 0; s <= 5; ++s)
        for (int k = 1; k <= 20; ++k) AspectVisible[s][k] = k <= kinds;
    // Slot 2 is computed within itself, slots 3 and 4 as cross aspects. The orb table and the
    // visible kinds are set before, as the routines work from them.
    CalcAspects(2);
    CalcCrossAspects(3);
    CalcCrossAspects(4);
}

}  // namespace caelivo::testing
