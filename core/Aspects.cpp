// core/Aspects.cpp - aspects, orbs and parallels of a chart slot.
//
// Each grid routine gathers, once, what it needs per list entry (whether the
// entry takes part, its reduced longitude, its orb class), the shown aspect
// kinds and the orb percentage; the pair loops then only measure and compare.
// The period search builds some 37,000 two-chart grids in a row.
#include "core/Aspects.h"

#include "core/ChartModel.h"
#include "core/Objects.h"
#include "core/OrbDefaults.h"
#include "core/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <type_traits>

namespace caelivo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kEntries = 30;
constexpr int kCuspBase = 30;
constexpr int kCuspClass = 15;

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
    bool star[kEntries + 1];
    int object[kEntries + 1];
    int orbClass[kEntries + 1];
    double longitude[kEntries + 1];

    explicit Side(int slot)
    {
        for (int e = 1; e <= kEntries; ++e) {
            on[e] = false;
            object[e] = ObjectList[e].Cislo;
            star[e] = KindOf(object[e]) == ObjectKind::Star;
            orbClass[e] = 0;
            longitude[e] = kNaN;
            if (!entryShown(e, slot)) continue;
            const double lon = reduced(LongitudeOf(object[e], slot));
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

// The aspect kinds shown in a slot, in table order, with tables that find
// the nearest of them without a scan. For a distance d in 0..180 the nearest
// shown angle is the smallest one at or above d or the one just below that;
// the angles are whole degrees, so a table by whole degree gives both, and the
// answer can change only at multiples of half a degree.
class ShownKinds {
public:
    int count = 0;
    int kind[20];
    double angle[22];  // two more: the marks for "none above" and "none below"

    // The kinds shown in a slot; the last slot's set is kept and reused, as
    // the period search asks for the same kinds some 37,000 times in a row.
    static const ShownKinds& of(int slot)
    {
        static ShownKinds last;
        static bool valid = false;
        bool same = valid;
        for (int k = 1; k <= 20 && same; ++k)
            same = last.visible_[k - 1] == (AspectVisible[slot][k] != 0) && last.uhel_[k - 1] == AspectList[k].Uhel;
        if (!same) {
            last = ShownKinds(slot);
            valid = true;
        }
        return last;
    }

    // Index into kind/angle of the nearest kind, the earlier in table order
    // of two equally near; -1 when none is shown or d is not a number.
    int nearest(double d) const
    {
        if (!(d >= 0.0 && d <= 180.0) || !byDegree_ || count == 0) return nearestByScan(d);
        // Between two multiples of half a degree the nearest kind does not
        // change (the midpoints of whole-degree angles are such multiples).
        const double twice = d * 2.0;  // exact
        const int half = static_cast<int>(twice);
        return half != twice ? byHalfDegree_[half] : nearestOfNeighbours(d);
    }

private:
    static constexpr int kNoneAbove = 20;
    static constexpr int kNoneBelow = 21;

    ShownKinds() = default;

    explicit ShownKinds(int slot)
    {
        for (int k = 1; k <= 20; ++k) {
            visible_[k - 1] = AspectVisible[slot][k] != 0;
            uhel_[k - 1] = AspectList[k].Uhel;
            if (!visible_[k - 1]) continue;
            kind[count] = k;
            angle[count] = AspectList[k].Uhel;
            byDegree_ = byDegree_ && AspectList[k].Uhel <= 180;
            ++count;
        }
        if (!byDegree_) return;
        // Far enough away never to be the nearest of two.
        angle[kNoneAbove] = 1e9;
        angle[kNoneBelow] = -1e9;
        // The first shown kind of each angle; a later kind of the same angle
        // never wins.
        int atDegree[181];
        std::fill(std::begin(atDegree), std::end(atDegree), -1);
        for (int i = count - 1; i >= 0; --i) atDegree[static_cast<int>(angle[i])] = i;
        int next = kNoneAbove;
        for (int n = 180; n >= 0; --n) {
            if (atDegree[n] >= 0) next = atDegree[n];
            above_[n] = static_cast<signed char>(next);
        }
        int previous = kNoneBelow;
        for (int n = 0; n <= 180; ++n) {
            if (atDegree[n] < 0) continue;
            below_[atDegree[n]] = static_cast<signed char>(previous);
            previous = atDegree[n];
        }
        below_[kNoneAbove] = static_cast<signed char>(previous);
        for (int half = 0; half < 360; ++half)
            byHalfDegree_[half] = static_cast<signed char>(nearestOfNeighbours((half + 0.5) / 2.0));
    }

    // The nearer of the smallest shown angle at or above d and the one just
    // below that.
    int nearestOfNeighbours(double d) const
    {
        int whole = static_cast<int>(d);
        whole += whole < d;  // rounded up
        const int up = above_[whole];
        const int down = below_[up];
        const double gapUp = angle[up] - d;
        const double gapDown = d - angle[down];
        if (gapUp != gapDown) return gapUp < gapDown ? up : down;
        return std::min(up, down);
    }

    int nearestByScan(double d) const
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

    bool visible_[20] = {};
    byte uhel_[20] = {};
    bool byDegree_ = true;
    signed char above_[181];  // smallest shown angle at or above each degree
    signed char below_[21];   // the shown angle just below each one
    signed char byHalfDegree_[360];  // nearest inside each half degree
};

// The allowed orbs of one grid: the table cells as they are (one chart), or
// scaled by a percentage in floating point (7 x 50 / 100 = 3.5), once per
// value rather than once per pair.
class OrbScaling {
public:
    explicit OrbScaling(std::optional<double> percent) : percent_(percent)
    {
        for (int v = 0; v <= kMaxOrb; ++v) scaled_[v] = scale(v);
    }

    // Orb of the table for two orb classes and an aspect kind.
    double operator()(int class1, int class2, int kind) const
    {
        const int row = kind < 6 ? (kind - 1) * kOrbClasses + class1 : 5 * kOrbClasses + class1;
        const int orb = OrbTable[row][class2];
        return orb <= kMaxOrb ? scaled_[orb] : scale(orb);
    }

private:
    static constexpr int kMaxOrb = 12;

    double scale(int orb) const { return percent_ ? orb * *percent_ / 100.0 : orb; }

    std::optional<double> percent_;
    double scaled_[kMaxOrb + 1];
};

// The percentage of the table orbs that a scale uses; none for one chart.
std::optional<double> orbPercent(OrbScale scale)
{
    switch (scale) {
    case PartnerOrbs: return ReadSettingReal(QStringLiteral("orbis_partner"), 50.0);
    case TransitOrbs: return ReadSettingReal(QStringLiteral("orbis_tranzit"), 50.0);
    default: return std::nullopt;
    }
}

// Measures one pair into its cell (and, in a one-chart grid, the mirror
// cell): the distance, and the nearest shown kind when the distance is within
// that kind's allowed orb (the bound included). The fields are written one by
// one into each cell, never assembled in between.
template <class... Cells>
[[gnu::always_inline]] inline void measure(double lon1, double lon2, int class1, int class2,
                                           const ShownKinds& kinds, const OrbScaling& orbs, Cells&... cells)
{
    const double d = distanceOfReduced(lon1, lon2);
    const int i = kinds.nearest(d);
    byte kind = 0;
    double orb = 0.0, allowed = 0.0;
    if (i >= 0) {
        const double gap = std::fabs(d - kinds.angle[i]);
        const double limit = orbs(class1, class2, kinds.kind[i]);
        if (limit >= gap) {
            kind = static_cast<byte>(kinds.kind[i]);
            orb = gap;
            allowed = limit;
        }
    }
    ((cells.Aspect = kind, cells.Distance = d, cells.Orb = orb, cells.AllowedOrb = allowed), ...);
}

void clear(Grid& grid)
{
    static_assert(std::is_trivially_copyable_v<AspectCell>);
    std::memset(static_cast<void*>(&grid), 0, sizeof grid);
}

bool isAxis(int object)
{
    return object >= kAscendant && object <= kImumCoeli;
}

// Pairs a one-chart grid never examines: the two nodes, the vertex and its
// opposite, and any two of the four axes, in whatever order the list holds them.
bool excludedInOneChart(int o, int p)
{
    const auto pairIs = [o, p](int a, int b) { return (o == a && p == b) || (o == b && p == a); };
    return pairIs(kAscendingNode, kDescendingNode) || pairIs(kVertex, kAntiVertex) || (isAxis(o) && isAxis(p));
}

double finiteOrNaN(double x)
{
    return std::isfinite(x) ? x : kNaN;
}

// Declination or latitude of a body or an asteroid in a slot.
double parallelValue(int object, int slot, bool latitude)
{
    if (KindOf(object) == ObjectKind::Body) {
        const PL& body = BodyPositions[slot][object];
        return latitude ? body.sirka : body.deklinace;
    }
    const AsteroidPosition& asteroid = AsteroidPositions[slot][object - kAsteroidBase];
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

    // Declination or latitude per entry; NaN where the entry takes no part.
    // In one chart both sides are the same slot.
    double x[kEntries + 1], y[kEntries + 1];
    for (int e = 1; e <= kEntries; ++e) {
        const int object = ObjectList[e].Cislo;
        const ObjectKind kind = KindOf(object);
        const bool candidate = kind == ObjectKind::Body || kind == ObjectKind::Asteroid;
        x[e] = candidate && entryShown(e, first) ? finiteOrNaN(parallelValue(object, first, latitude)) : kNaN;
        y[e] = oneChart                             ? x[e]
               : candidate && entryShown(e, slot) ? finiteOrNaN(parallelValue(object, slot, latitude))
                                                  : kNaN;
    }
    // The entries with a value on the slot's side; no other column can hold
    // a parallel.
    int columns[kEntries];
    int columnCount = 0;
    for (int j = 1; j <= kEntries; ++j)
        if (!std::isnan(y[j])) columns[columnCount++] = j;
    // Every cell once: Kind cleared or set, Distance written only with a
    // parallel. In one chart cell (j, i) mirrors (i, j) and comes out the same.
    for (int i = 1; i <= kEntries; ++i) {
        for (ParallelCell& cell : grid[i]) cell.Kind = 0;
        if (std::isnan(x[i])) continue;
        const double absX = std::fabs(x[i]);
        const bool northX = x[i] >= 0;
        const int objectX = ObjectList[i].Cislo;
        for (int c = 0; c < columnCount; ++c) {
            const int j = columns[c];
            const double gap = std::fabs(absX - std::fabs(y[j]));
            if (!(orb > gap) || (oneChart && objectX == ObjectList[j].Cislo)) continue;
            ParallelCell& cell = grid[i][j];
            cell.Kind = static_cast<byte>(northX == (y[j] >= 0) ? parallel : parallel + 1);
            cell.Distance = gap;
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
    const ShownKinds& kinds = ShownKinds::of(slot);
    const int i = kinds.nearest(distance);
    return i < 0 ? 0 : kinds.kind[i];
}

int OrbClass(int object)
{
    // Points 11..20: the nodes, the four axes, apogee and cyclic point, vertex
    // and its opposite.
    constexpr int kPointClasses[kLastPoint - kFirstPoint + 1] = {11, 11, 12, 12, 12, 12, 13, 13, 14, 14};
    switch (KindOf(object)) {
    case ObjectKind::Body: return object;
    case ObjectKind::Point: return kPointClasses[object - kFirstPoint];
    case ObjectKind::Asteroid: return 16;
    case ObjectKind::ArabicPart: return 17;
    case ObjectKind::Star: return 18;
    case ObjectKind::None: break;
    }
    return object == kCuspObject ? kCuspClass : 0;
}

double AspectOrb(int object1, int object2, int kind, OrbScale scale)
{
    const int class1 = OrbClass(object1);
    const int class2 = OrbClass(object2);
    if (class1 == 0 || class2 == 0 || kind < 1 || kind > 20) return 0.0;
    return OrbScaling(orbPercent(scale))(class1, class2, kind);
}

void CalcAspects(int slot)
{
    if (slot < 0 || slot > 2) return;
    Grid& grid = AspectGrid[slot];
    clear(grid);
    const ShownKinds& kinds = ShownKinds::of(slot);
    if (kinds.count == 0) return;

    const OrbScaling orbs(std::nullopt);
    const Side chart(slot);
    for (int i = 1; i <= kEntries; ++i) {
        if (!chart.on[i]) continue;
        for (int j = i + 1; j <= kEntries; ++j) {
            if (!chart.on[j] || excludedInOneChart(chart.object[i], chart.object[j])) continue;
            measure(chart.longitude[i], chart.longitude[j], chart.orbClass[i], chart.orbClass[j], kinds, orbs,
                    grid[i][j], grid[j][i]);
        }
    }

    if (!HousesKnown[slot] || !HousesShown[slot]) return;
    const Cusps cusps(slot);
    for (int i = 1; i <= kEntries; ++i) {
        if (!chart.on[i] || isAxis(chart.object[i])) continue;
        for (int k = 1; k <= 12; ++k) {
            if (std::isnan(cusps.longitude[k])) continue;
            measure(chart.longitude[i], cusps.longitude[k], chart.orbClass[i], kCuspClass, kinds, orbs,
                    grid[i][kCuspBase + k], grid[kCuspBase + k][i]);
        }
    }
}

void CalcCrossAspects(int slot)
{
    if (slot < 3 || slot > 5) return;
    const OrbScaling orbs(orbPercent(slot == 3 ? PartnerOrbs : TransitOrbs));
    Grid& grid = AspectGrid[slot];
    clear(grid);
    const ShownKinds& kinds = ShownKinds::of(slot);
    if (kinds.count == 0) return;

    const Side natal(2);
    const Side other(slot);
    for (int i = 1; i <= kEntries; ++i) {
        if (!natal.on[i]) continue;
        const bool natalStar = natal.star[i];
        for (int j = 1; j <= kEntries; ++j) {
            if (!other.on[j] || (natalStar && other.star[j])) continue;
            measure(natal.longitude[i], other.longitude[j], natal.orbClass[i], other.orbClass[j], kinds, orbs,
                    grid[i][j]);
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
                    measure(natal.longitude[i], cusps.longitude[k], natal.orbClass[i], kCuspClass, kinds, orbs,
                            grid[i][kCuspBase + k]);
        }
    }
    if (natalCusps) {
        const Cusps cusps(2);
        for (int k = 1; k <= 12; ++k) {
            if (std::isnan(cusps.longitude[k])) continue;
            for (int j = 1; j <= kEntries; ++j)
                if (other.on[j])
                    measure(other.longitude[j], cusps.longitude[k], other.orbClass[j], kCuspClass, kinds, orbs,
                            grid[kCuspBase + k][j]);
        }
    }
    if (slotCusps && natalCusps) {
        const Cusps slotCusp(slot);
        const Cusps natalCusp(2);
        for (int k = 1; k <= 12; ++k) {
            if (std::isnan(slotCusp.longitude[k])) continue;
            for (int l = 1; l <= 12; ++l)
                if (!std::isnan(natalCusp.longitude[l]))
                    measure(slotCusp.longitude[k], natalCusp.longitude[l], kCuspClass, kCuspClass, kinds, orbs,
                            grid[kCuspBase + k][kCuspBase + l]);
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
    return object == kCuspObject ? ObjectNames[kCuspObject] : NameOf(object);
}

}  // namespace caelivo
