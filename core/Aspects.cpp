// core/Aspects.cpp - aspects, orbs and parallels of a chart slot.
//
// Each grid routine gathers, once, what it needs per list entry (whether the
// entry takes part, its reduced longitude, its orb class), the shown aspect
// kinds and the orb percentage; the pair loops then only measure and compare.
// The period search builds some 37,000 two-chart grids in a row.
#include "core/Aspects.h"

#include "core/ChartModel.h"
#include "core/OrbDefaults.h"
#include "core/Settings.h"

#include <cmath>
#include <limits>

namespace caelivo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kEntries = 30;
constexpr int kCuspBase = 30;
constexpr int kCuspClass = 15;
constexpr int kFirstStar = 301;

using Grid = FixedArray<FixedArray<AspectCell, 1, 42>, 1, 42>;
using ParallelGrid = FixedArray<FixedArray<ParallelCell, 1, 30>, 1, 30>;

// A longitude brought into 0 <= x < 360; NaN stays NaN, infinities become NaN.
double reduced(double x)
{
    if (x >= 0.0 && x < 360.0) return x;
    if (!std::isfinite(x)) return kNaN;
    double r = std::fmod(x, 360.0);
    if (r < 0.0) r += 360.0;
    return r >= 360.0 ? 0.0 : r;  // -1e-17 + 360 rounds up to 360
}

// ArcDistance of two longitudes already in 0..360.
double distanceOfReduced(double a, double b)
{
    const double x = std::fabs(a - b);
    return x > 180.0 ? 360.0 - x : x;
}

// The longitude of an object in a slot, or NaN when the slot keeps none for
// it: slot 5 has no Arabic parts and no fixed stars.
double longitudeOf(int object, int slot)
{
    if (object >= 1 && object <= 10) return BodyPositions[slot][object].delka;
    if (object >= 11 && object <= 20) return PointPositions[slot][object].delka;
    if (object >= 101 && object <= 126) return AsteroidPositions[slot][object - 100].delka;
    if (slot > ArabicParts.high) return kNaN;
    if (object >= 201 && object <= 272) return ArabicParts[slot][object - 200].delka;
    if (object >= 301 && object <= 365) return StarPositions[slot][object - 300].delka;
    return kNaN;
}

// Whether an entry's object takes part in a slot: a valid number shown there.
// An active entry shows its own number; otherwise another entry may hold the
// same number (IsObjectShown looks at all of them).
bool entryShown(int entry, int slot)
{
    const int object = ObjectList[entry].Cislo;
    return IsValidObjectNumber(object) && (ObjectActive[slot][entry] || IsObjectShown(object, slot));
}

// The entries of one chart as they take part in a grid.
struct Side {
    bool on[kEntries + 1];
    int object[kEntries + 1];
    int orbClass[kEntries + 1];
    double longitude[kEntries + 1];

    explicit Side(int slot)
    {
        for (int e = 1; e <= kEntries; ++e) {
            on[e] = false;
            object[e] = ObjectList[e].Cislo;
            orbClass[e] = 0;
            longitude[e] = kNaN;
            if (!entryShown(e, slot)) continue;
            const double lon = reduced(longitudeOf(object[e], slot));
            if (std::isnan(lon)) continue;
            on[e] = true;
            orbClass[e] = OrbClass(object[e]);
            longitude[e] = lon;
        }
    }
};

// The twelve cusps of a slot, reduced; NaN for a cusp that is not finite.
struct Cusps {
    double longitude[13];

    explicit Cusps(int slot)
    {
        longitude[0] = kNaN;
        for (int k = 1; k <= 12; ++k) longitude[k] = reduced(Houses[slot][k].delka);
    }
};

// The aspect kinds shown in a slot, in table order.
struct ShownKinds {
    int count = 0;
    int kind[20];
    double angle[20];

    explicit ShownKinds(int slot)
    {
        for (int k = 1; k <= 20; ++k) {
            if (!AspectVisible[slot][k]) continue;
            kind[count] = k;
            angle[count] = AspectList[k].Uhel;
            ++count;
        }
    }

    // Index into kind/angle of the nearest kind; -1 when none (or d is NaN).
    int nearest(double d) const
    {
        double best = 1000.0;
        int found = -1;
        for (int i = 0; i < count; ++i) {
            const double gap = std::fabs(angle[i] - d);
            if (gap < best) {
                best = gap;
                found = i;
            }
        }
        return found;
    }
};

// Orb of the table for two orb classes and an aspect kind, scaled by a
// percentage when one is given (percent < 0: the table value).
double tableOrb(int class1, int class2, int kind, double percent)
{
    const int row = kind < 6 ? (kind - 1) * kOrbClasses + class1 : 5 * kOrbClasses + class1;
    const double orb = OrbTable[row][class2];
    return percent < 0.0 ? orb : orb * percent / 100.0;
}

constexpr double kUnscaled = -1.0;

double orbPercent(OrbScale scale)
{
    switch (scale) {
    case PartnerOrbs: return ReadSettingReal(QStringLiteral("orbis_partner"), 50.0);
    case TransitOrbs: return ReadSettingReal(QStringLiteral("orbis_tranzit"), 50.0);
    default: return kUnscaled;
    }
}

// Measures one pair into a cleared cell and keeps the nearest shown kind when
// the distance is within its allowed orb (the bound included).
void examine(AspectCell& cell, double lon1, double lon2, int class1, int class2, const ShownKinds& kinds,
             double percent)
{
    const double d = distanceOfReduced(lon1, lon2);
    cell.Distance = d;
    const int i = kinds.nearest(d);
    if (i < 0) return;
    const double orb = std::fabs(d - kinds.angle[i]);
    const double allowed = tableOrb(class1, class2, kinds.kind[i], percent);
    if (allowed >= orb) {
        cell.Aspect = static_cast<byte>(kinds.kind[i]);
        cell.Orb = orb;
        cell.AllowedOrb = allowed;
    }
}

void clear(Grid& grid)
{
    for (auto& row : grid) row.fill(AspectCell{});
}

bool isAxis(int object)
{
    return object >= 13 && object <= 16;
}

// Pairs a one-chart grid never examines: the two nodes, the vertex and its
// opposite, and any two of the four axes, in whatever order the list holds them.
bool excludedInOneChart(int o, int p)
{
    const auto pairIs = [o, p](int a, int b) { return (o == a && p == b) || (o == b && p == a); };
    return pairIs(11, 12) || pairIs(19, 20) || (isAxis(o) && isAxis(p));
}

// Declination or latitude of a body or an asteroid in a slot.
double parallelValue(int object, int slot, bool latitude)
{
    if (object >= 1 && object <= 10) {
        const PL& body = BodyPositions[slot][object];
        return latitude ? body.sirka : body.deklinace;
    }
    const AsteroidPosition& asteroid = AsteroidPositions[slot][object - 100];
    return latitude ? asteroid.sirka : asteroid.deklinace;
}

void calcParallels(int slot, bool latitude)
{
    if (slot < 0 || slot > DeclinationParallels.high) return;
    ParallelGrid& grid = latitude ? LatitudeParallels[slot] : DeclinationParallels[slot];
    const bool oneChart = slot <= 2;
    const int first = oneChart ? slot : 2;
    const QString key = QStringLiteral("DeklOrbis");
    const double orb = latitude ? ReadSettingReal(key, 1.0) / 2.0 : ReadSettingInt(key, 1);
    const byte parallel = latitude ? 3 : 1;

    for (auto& row : grid)
        for (ParallelCell& cell : row) cell.Kind = 0;

    double x[kEntries + 1], y[kEntries + 1];
    for (int e = 1; e <= kEntries; ++e) {
        const int object = ObjectList[e].Cislo;
        const bool candidate = (object >= 1 && object <= 10) || (object >= 101 && object <= 126);
        x[e] = candidate && entryShown(e, first) ? parallelValue(object, first, latitude) : kNaN;
        y[e] = candidate && entryShown(e, slot) ? parallelValue(object, slot, latitude) : kNaN;
    }
    for (int i = 1; i <= kEntries; ++i) {
        if (!std::isfinite(x[i])) continue;
        for (int j = 1; j <= kEntries; ++j) {
            if (!std::isfinite(y[j])) continue;
            if (oneChart && ObjectList[i].Cislo == ObjectList[j].Cislo) continue;
            const double gap = std::fabs(std::fabs(x[i]) - std::fabs(y[j]));
            if (!(orb > gap)) continue;
            const bool sameSign = (x[i] >= 0) == (y[j] >= 0);
            const ParallelCell found{static_cast<byte>(sameSign ? parallel : parallel + 1), gap};
            grid[i][j] = found;
            if (oneChart) grid[j][i] = found;
        }
    }
}

}  // namespace

double ArcDistance(double a, double b)
{
    return distanceOfReduced(reduced(a), reduced(b));
}

int NearestAspect(int slot, double distance)
{
    if (slot < 0 || slot > AspectVisible.high) return 0;
    const ShownKinds kinds(slot);
    const int i = kinds.nearest(distance);
    return i < 0 ? 0 : kinds.kind[i];
}

int OrbClass(int object)
{
    if (object >= 1 && object <= 10) return object;
    if (object == 11 || object == 12) return 11;
    if (isAxis(object)) return 12;
    if (object == 17 || object == 18) return 13;
    if (object == 19 || object == 20) return 14;
    if (object == kCuspObject) return kCuspClass;
    if (object >= 101 && object <= 126) return 16;
    if (object >= 201 && object <= 272) return 17;
    if (object >= 301 && object <= 365) return 18;
    return 0;
}

double AspectOrb(int object1, int object2, int kind, OrbScale scale)
{
    const int class1 = OrbClass(object1);
    const int class2 = OrbClass(object2);
    if (class1 == 0 || class2 == 0 || kind < 1 || kind > 20) return 0.0;
    return tableOrb(class1, class2, kind, orbPercent(scale));
}

void CalcAspects(int slot)
{
    if (slot < 0 || slot > 2) return;
    Grid& grid = AspectGrid[slot];
    clear(grid);
    const ShownKinds kinds(slot);
    if (kinds.count == 0) return;

    const Side chart(slot);
    for (int i = 1; i <= kEntries; ++i) {
        if (!chart.on[i]) continue;
        for (int j = i + 1; j <= kEntries; ++j) {
            if (!chart.on[j] || excludedInOneChart(chart.object[i], chart.object[j])) continue;
            AspectCell& cell = grid[i][j];
            examine(cell, chart.longitude[i], chart.longitude[j], chart.orbClass[i], chart.orbClass[j], kinds,
                    kUnscaled);
            grid[j][i] = cell;
        }
    }

    if (!HousesKnown[slot] || !HousesShown[slot]) return;
    const Cusps cusps(slot);
    for (int i = 1; i <= kEntries; ++i) {
        if (!chart.on[i] || isAxis(chart.object[i])) continue;
        for (int k = 1; k <= 12; ++k) {
            if (std::isnan(cusps.longitude[k])) continue;
            AspectCell& cell = grid[i][kCuspBase + k];
            examine(cell, chart.longitude[i], cusps.longitude[k], chart.orbClass[i], kCuspClass, kinds, kUnscaled);
            grid[kCuspBase + k][i] = cell;
        }
    }
}

void CalcCrossAspects(int slot)
{
    if (slot < 3 || slot > 5) return;
    const double percent = orbPercent(slot == 3 ? PartnerOrbs : TransitOrbs);
    Grid& grid = AspectGrid[slot];
    clear(grid);
    const ShownKinds kinds(slot);
    if (kinds.count == 0) return;

    const Side natal(2);
    const Side other(slot);
    for (int i = 1; i <= kEntries; ++i) {
        if (!natal.on[i]) continue;
        const bool natalStar = natal.object[i] >= kFirstStar;
        for (int j = 1; j <= kEntries; ++j) {
            if (!other.on[j] || (natalStar && other.object[j] >= kFirstStar)) continue;
            examine(grid[i][j], natal.longitude[i], other.longitude[j], natal.orbClass[i], other.orbClass[j], kinds,
                    percent);
        }
    }

    // Slot 5 keeps no house cusps of its own.
    const bool slotCusps = slot <= HousesShown.high && HousesKnown[slot] && HousesShown[slot];
    const bool natalCusps = HousesKnown[2] && HousesShown[2];
    if (slotCusps) {
        const Cusps cusps(slot);
        for (int i = 1; i <= kEntries; ++i) {
            if (!natal.on[i]) continue;
            for (int k = 1; k <= 12; ++k)
                if (!std::isnan(cusps.longitude[k]))
                    examine(grid[i][kCuspBase + k], natal.longitude[i], cusps.longitude[k], natal.orbClass[i],
                            kCuspClass, kinds, percent);
        }
    }
    if (natalCusps) {
        const Cusps cusps(2);
        for (int k = 1; k <= 12; ++k) {
            if (std::isnan(cusps.longitude[k])) continue;
            for (int j = 1; j <= kEntries; ++j)
                if (other.on[j])
                    examine(grid[kCuspBase + k][j], other.longitude[j], cusps.longitude[k], other.orbClass[j],
                            kCuspClass, kinds, percent);
        }
    }
    if (slotCusps && natalCusps) {
        const Cusps slotCusp(slot);
        const Cusps natalCusp(2);
        for (int k = 1; k <= 12; ++k) {
            if (std::isnan(slotCusp.longitude[k])) continue;
            for (int l = 1; l <= 12; ++l)
                if (!std::isnan(natalCusp.longitude[l]))
                    examine(grid[kCuspBase + k][kCuspBase + l], slotCusp.longitude[k], natalCusp.longitude[l],
                            kCuspClass, kCuspClass, kinds, percent);
        }
    }
}

void CalcDeclinationParallels(int slot)
{
    calcParallels(slot, false);
}

void CalcLatitudeParallels(int slot)
{
    calcParallels(slot, true);
}

QString ObjectDisplayName(int object)
{
    if (object >= 1 && object <= 21) return ObjectNames[object];
    if (object >= 101 && object <= 126) return AsteroidNames[object - 100];
    if (object >= 201 && object <= 272) return PartNames[object - 200];
    if (object >= 301 && object <= 365) return StarList[object - 300].Nazev;
    return {};
}

}  // namespace caelivo
