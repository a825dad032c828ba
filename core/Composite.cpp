// core/Composite.cpp - the composite chart.
#include "core/Composite.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Houses.h"
#include "core/Objects.h"
#include "core/ShownObjects.h"

#include <algorithm>
#include <cmath>

namespace caelivo {

// Builds the composite chart in slot 1 by averaging slots 2 and 3 along the shorter arc of the
// circle. CalcComposite clears the slot's flags, derives the cusps when both source charts have
// houses, then computes the objects shown in both charts and places them in those houses. The
// house rulers follow, and the object counts are rebuilt from the flags. Results go into shared
// global arrays, so a new call overwrites the previous composite.
double Midpoint(double a, double b)
{
    // Longitudes exactly 180 degrees apart are handled here, so of two possible midpoints the one
    // above the smaller value is taken: 10 and 190 give 100, not 280.
    if (std::fabs(a - b) <= 180) return std::min(a, b) + std::fabs(a - b) / 2;
    // The shorter arc crosses 0 degrees, so half of it is added to the larger longitude: 350 and
    // 30 give 350 + 20 = 370, reduced to 10.
    double m = a < b ? b + (360 - (b - a)) / 2 : a + (360 - (a - b)) / 2;
    while (m > 360) m -= 360;
    return m;
}

namespace {

constexpr int kComposite = 1, kNatal = 2, kPartner = 3;


void CompositeCusps()
{
    auto& cusps = Houses[kComposite];
    // Houses 7 to 12 are set opposite 1 to 6 instead of being averaged: with first cusps at 10 and
    // 190, averaging would put cusps 1 and 7 both on 100.
    for (int h = 1; h <= 6; ++h) {
        double c = Midpoint(Houses[kNatal][h].delka, Houses[kPartner][h].delka);
        double opposite = c + 180;
        while (c > 360) c -= 360;
        while (opposite > 360) opposite -= 360;
        cusps[h].delka = c;
        cusps[h + 6].delka = opposite;
    }
    for (int h = 1; h <= 12; ++h) {
        cusps[h].znameni = static_cast<byte>(SignOf(cusps[h].delka));
        cusps[h].Vladce = SignRulers[cusps[h].znameni];
    }
}

// A body or asteroid of the composite chart: the midpoint of the two
// longitudes, the means of latitude and declination, sign, ruler and house.
template <class Position>
void MidpointBody(Position& c, const Position& x, const Position& y, const HouseFinder& house)
{
    c.delka = Midpoint(x.delka, y.delka);
    c.sirka = (x.sirka + y.sirka) / 2;
    c.deklinace = (x.deklinace + y.deklinace) / 2;
    c.znameni = static_cast<byte>(SignOf(c.delka));
    c.Vladce = SignRulers[c.znameni];
    if (HousesKnown[kComposite]) c.Dum = static_cast<byte>(house(c.delka));
}

// A point, Arabic part or fixed star of the composite chart: the midpoint
// of the two longitudes and its house.
void MidpointPoint(PointRecord& c, const PointRecord& x, const PointRecord& y, const HouseFinder& house)
{
    c.delka = Midpoint(x.delka, y.delka);
    if (HousesKnown[kComposite]) c.Dum = static_cast<byte>(house(c.delka));
}

void CompositeObject(int n, const HouseFinder& house)
{
    // Bodies and points are indexed by the object number itself, the other kinds by their offset
    // from the base number of their range.
    switch (KindOf(n)) {
    case ObjectKind::Body:
        MidpointBody(BodyPositions[kComposite][n], BodyPositions[kNatal][n], BodyPositions[kPartner][n], house);
        break;
    case ObjectKind::Point:
        MidpointPoint(PointPositions[kComposite][n], PointPositions[kNatal][n], PointPositions[kPartner][n], house);
        break;
    case ObjectKind::Asteroid: {
        const int k = n - kAsteroidBase;
        MidpointBody(AsteroidPositions[kComposite][k], AsteroidPositions[kNatal][k], AsteroidPositions[kPartner][k], house);
        break;
    }
    case ObjectKind::ArabicPart: {
        const int k = n - kPartBase;
        MidpointPoint(ArabicParts[kComposite][k], ArabicParts[kNatal][k], ArabicParts[kPartner][k], house);
        break;
    }
    case ObjectKind::Star: {
        const int k = n - kStarBase;
        MidpointPoint(StarPositions[kComposite][k], StarPositions[kNatal][k], StarPositions[kPartner][k], house);
        break;
    }
    case ObjectKind::None: break;
    }
}

void RecountComposite()
{
    auto& counts = ChartObjectCounts[kComposite];
    counts.fill(0);
    // The stored count may exceed the list, so it is capped at the last valid index.
    const int used = std::min<int>(ObjectCounts[kGroupAll], ObjectList.high);
    for (int e = 1; e <= used; ++e) {
        const int n = ObjectList[e].Cislo;
        if (n == 0 || !ObjectActive[kComposite][e]) continue;
        ++counts[kGroupAll];
        // Group 0 means no subgroup; such an object adds to the total alone.
        if (const int g = CountGroupOf(n)) ++counts[g];
    }
}

}  // namespace

void CalcComposite()
{
    // Entries skipped in the object loop keep this 0, so nothing stays active from an earlier
    // composite.
    for (int e = 1; e <= ObjectList.high; ++e) ObjectActive[kComposite][e] = 0;
    HousesKnown[kComposite] = 0;
    if (HousesKnown[kNatal] && HousesKnown[kPartner]) {
        HousesKnown[kComposite] = 1;
        Persons[kComposite].CasNeznamy = 0;
        CompositeCusps();
    }
    const ShownObjects natal(kNatal), partner(kPartner);
    const HouseFinder house(kComposite);
    for (int e = 1; e <= ObjectList.high; ++e) {
        const int n = ObjectList[e].Cislo;
        if (!natal(n) || !partner(n)) continue;
        ObjectActive[kComposite][e] = 1;
        CompositeObject(n, house);
    }
    if (HousesKnown[kComposite]) {
        auto& cusps = Houses[kComposite];
        for (int h = 1; h <= 12; ++h) {
            const int ruler = cusps[h].Vladce;
            // Must run after the object loop, which writes the ruler positions read here.
            if (KindOf(ruler) == ObjectKind::Body) cusps[h].DumVladce = static_cast<byte>(house(BodyPositions[kComposite][ruler].delka));
        }
    }
    RecountComposite();
}

}  // namespace caelivo
