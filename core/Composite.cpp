// core/Composite.cpp - the composite chart.
#include "core/Composite.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Houses.h"
#include "core/ShownObjects.h"

#include <algorithm>
#include <cmath>

namespace caelivo {

double Midpoint(double a, double b)
{
    if (std::fabs(a - b) <= 180) return std::min(a, b) + std::fabs(a - b) / 2;
    double m = a < b ? b + (360 - (b - a)) / 2 : a + (360 - (a - b)) / 2;
    while (m > 360) m -= 360;
    return m;
}

namespace {

constexpr int kComposite = 1, kNatal = 2, kPartner = 3;


void CompositeCusps()
{
    auto& cusps = Houses[kComposite];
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

void CompositeObject(int n, const HouseFinder& house)
{
    if (n <= 10) {
        MidpointBody(BodyPositions[kComposite][n], BodyPositions[kNatal][n], BodyPositions[kPartner][n], house);
    } else if (n <= 20) {
        PointRecord& c = PointPositions[kComposite][n];
        c.delka = Midpoint(PointPositions[kNatal][n].delka, PointPositions[kPartner][n].delka);
        if (HousesKnown[kComposite]) c.Dum = static_cast<byte>(house(c.delka));
    } else if (n <= 126) {
        const int k = n - 100;
        MidpointBody(AsteroidPositions[kComposite][k], AsteroidPositions[kNatal][k], AsteroidPositions[kPartner][k], house);
    } else {
        PointRecord& c = n <= 272 ? ArabicParts[kComposite][n - 200] : StarPositions[kComposite][n - 300];
        const PointRecord& x = n <= 272 ? ArabicParts[kNatal][n - 200] : StarPositions[kNatal][n - 300];
        const PointRecord& y = n <= 272 ? ArabicParts[kPartner][n - 200] : StarPositions[kPartner][n - 300];
        c.delka = Midpoint(x.delka, y.delka);
        if (HousesKnown[kComposite]) c.Dum = static_cast<byte>(house(c.delka));
    }
}

// ChartObjectCounts groups: 1 all, 2 bodies, 3 asteroids, 4 points, 5 parts,
// 6 stars.
void RecountComposite()
{
    auto& counts = ChartObjectCounts[kComposite];
    counts.fill(0);
    const int used = std::min<int>(ObjectCounts[1], ObjectList.high);
    for (int e = 1; e <= used; ++e) {
        const int n = ObjectList[e].Cislo;
        if (n == 0 || !ObjectActive[kComposite][e]) continue;
        ++counts[1];
        if (n <= 10) ++counts[2];
        else if (n >= 11 && n <= 20) ++counts[4];
        else if (n >= 100 && n <= 199) ++counts[3];
        else if (n >= 200 && n <= 299) ++counts[5];
        else if (n >= 300 && n <= 399) ++counts[6];
    }
}

}  // namespace

void CalcComposite()
{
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
            if (ruler >= 1 && ruler <= 10) cusps[h].DumVladce = static_cast<byte>(house(BodyPositions[kComposite][ruler].delka));
        }
    }
    RecountComposite();
}

}  // namespace caelivo
