// interpretations/ChartItems.cpp - chart values of the interpretation lookups.
#include "interpretations/ChartItems.h"

#include "core/Objects.h"

#include <cmath>
#include <limits>

namespace caelivo {

namespace {

constexpr int kGridCusps = 30;

// The record of an object that keeps house, natal house and sign, by kind.
struct ItemRecord {
    // Stays false for a number of no kind and for a slot beyond the part or star array; the other
    // fields then keep their defaults, which the getters hand on as 0 or NaN.
    bool known = false;
    int Dum = 0, DumNat = 0, znameni = 0;
    double delka = std::numeric_limits<double>::quiet_NaN();
};

ItemRecord recordOf(int slot, int object)
{
    ItemRecord r;
    // Generic, so one body serves whatever record type an array holds, as long as it has these
    // four fields.
    auto take = [&r](const auto& rec) {
        r.known = true;
        r.Dum = rec.Dum;
        r.DumNat = rec.DumNat;
        r.znameni = rec.znameni;
        r.delka = rec.delka;
    };
    switch (KindOf(object)) {
    case ObjectKind::Body: take(BodyPositions[slot][object]); break;
    case ObjectKind::Point: take(PointPositions[slot][object]); break;
    case ObjectKind::Asteroid: take(AsteroidPositions[slot][object - kAsteroidBase]); break;
    case ObjectKind::ArabicPart:
        if (slot <= ArabicParts.high) take(ArabicParts[slot][object - kPartBase]);
        break;
    case ObjectKind::Star:
        if (slot <= StarPositions.high) take(StarPositions[slot][object - kStarBase]);
        break;
    case ObjectKind::None: break;
    }
    return r;
}

bool cuspSlot(int slot, int h) { return slot >= Houses.low && slot <= Houses.high && h >= 1 && h <= 12; }

}  // namespace

bool SlotHasHouses(int slot)
{
    // The range test comes first, so a slot outside HousesKnown counts as having no houses and is
    // not read.
    return slot >= HousesKnown.low && slot <= HousesKnown.high && HousesKnown[slot] != 0;
}

DZ ReportObjectHouseAndSign(int slot, int object)
{
    const ItemRecord r = recordOf(slot, object);
    if (!r.known) return {};
    // The sign does not depend on the birth place's houses, so without them just the house is
    // replaced.
    return {SlotHasHouses(slot) ? r.Dum : kNoHouse, r.znameni};
}

int ReportObjectNatalHouse(int slot, int object) { return recordOf(slot, object).DumNat; }

double ReportObjectLongitude(int slot, int object) { return recordOf(slot, object).delka; }

int CuspSign(int slot, int h) { return cuspSlot(slot, h) ? Houses[slot][h].znameni : 0; }

double CuspLongitude(int slot, int h)
{
    return cuspSlot(slot, h) ? Houses[slot][h].delka : std::numeric_limits<double>::quiet_NaN();
}

int CuspNatalHouse(int slot, int h) { return cuspSlot(slot, h) ? Houses[slot][h].DumNat : 0; }

int WholeDegree(double longitude)
{
    if (!std::isfinite(longitude)) return -1;
    // fmod keeps the sign of its argument, so a negative remainder is lifted by a full turn: -30
    // gives 330, while 725.5 leaves 5.5 and so degree 5.
    double reduced = std::fmod(longitude, 360.0);
    if (reduced < 0) reduced += 360.0;
    const int degree = int(std::floor(reduced));
    return degree >= 360 ? 0 : degree;  // -1e-18 + 360 rounds to 360
}

const AspectCell& CrossAspect(int m, int x, int y)
{
    // With x = 33 and y = 35, both cusps, the cell is [33][35]; with x = 5 and y = 35 it is
    // [35][5], the natal item first.
    if (x > kGridCusps && y > kGridCusps) return AspectGrid[m][x][y];
    return AspectGrid[m][y][x];
}

}  // namespace caelivo
