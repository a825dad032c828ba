// core/Balance.cpp - chart balance counts and summary text.
#include "core/Balance.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Dignities.h"
#include "core/Objects.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace caelivo {
namespace {

bool validBalanceSlot(int slot)
{
    return slot >= 0 && slot <= BalanceText.high;
}

// A longitude in 0..360 (360 is 0 Aries), or NaN when it is not finite.
double finiteLongitude(double lon)
{
    if (lon >= 0.0 && lon < 360.0) return lon;
    return std::isfinite(lon) ? NormalizeDegrees(lon) : std::numeric_limits<double>::quiet_NaN();
}

// Sign 1..12 of a body, or 0 when its longitude is not finite.
int signOfBody(int slot, int body)
{
    const double lon = finiteLongitude(BodyPositions[slot][body].delka);
    return std::isnan(lon) ? 0 : SignOf(lon);
}

// House 1..12 of a body, or 0 when it has none.
int bodyHouse(int slot, int body)
{
    const int house = BodyPositions[slot][body].Dum;
    return house >= 1 && house <= 12 ? house : 0;
}

int modeOf(int n) { return (n - 1) % 3 + 1; }
int elementOf(int n) { return (n - 1) % 4 + 1; }
int polarityOf(int n) { return (n - 1) % 2 + 1; }

// Adds each shown body, then the Sun and the Moon once more whether shown or
// not, to the group that `place` (sign or house, 0 for none) and `group` give.
template <int N>
void countBodies(FixedArray<byte, 1, N>& counts, int slot, int (*place)(int, int), int (*group)(int))
{
    const auto add = [&](int body) {
        const int p = place(slot, body);
        if (p != 0) ++counts[group(p)];
    };
    for (int body = 1; body <= 10; ++body)
        if (IsObjectShown(body, slot)) add(body);
    add(kSun);
    add(kMoon);
}

// Shown bodies in the arc from point a forward to point b go to index 2, the
// others to index 1; the Sun and the Moon weigh 2.
void countHalves(FixedArray<byte, 1, 2>& counts, int slot, int pointA, int pointB)
{
    counts.fill(0);
    if (!IsObjectShown(pointA, slot) || !IsObjectShown(pointB, slot)) return;
    const double from = finiteLongitude(PointPositions[slot][pointA].delka);
    const double to = finiteLongitude(PointPositions[slot][pointB].delka);
    if (std::isnan(from) || std::isnan(to)) return;
    for (int body = 1; body <= 10; ++body) {
        const double lon = finiteLongitude(BodyPositions[slot][body].delka);
        if (!IsObjectShown(body, slot) || std::isnan(lon)) continue;
        const bool inArc = to > from ? from <= lon && lon < to : lon >= from || lon < to;
        counts[inArc ? 2 : 1] += body == kSun || body == kMoon ? 2 : 1;
    }
}

// Index (from 0) of the clearly greatest value: the first strictly greatest,
// when every other is at most it minus the margin; -1 when there is none.
int dominant(const int* values, int n, int margin)
{
    int best = 0, found = -1;
    for (int i = 0; i < n; ++i)
        if (values[i] > best) best = values[i], found = i;
    if (found < 0) return -1;
    for (int i = 0; i < n; ++i)
        if (i != found && values[i] > best - margin) return -1;
    return found;
}

// The same for the clearly smallest value, scanning from a start of 100.
int lacking(const int* values, int n, int margin)
{
    int best = 100, found = -1;
    for (int i = 0; i < n; ++i)
        if (values[i] < best) best = values[i], found = i;
    if (found < 0) return -1;
    for (int i = 0; i < n; ++i)
        if (i != found && values[i] < best + margin) return -1;
    return found;
}

}  // namespace

void CountSignModes(int slot)
{
    if (!validBalanceSlot(slot)) return;
    SignModeCounts[slot].fill(0);
    countBodies(SignModeCounts[slot], slot, signOfBody, modeOf);
}

void CountHouseModes(int slot)
{
    if (!validBalanceSlot(slot)) return;
    HouseModeCounts[slot].fill(0);
    if (HousesKnown[slot]) countBodies(HouseModeCounts[slot], slot, bodyHouse, modeOf);
}

void CountSignElements(int slot)
{
    if (!validBalanceSlot(slot)) return;
    SignElementCounts[slot].fill(0);
    countBodies(SignElementCounts[slot], slot, signOfBody, elementOf);
}

void CountHouseElements(int slot)
{
    if (!validBalanceSlot(slot)) return;
    HouseElementCounts[slot].fill(0);
    if (HousesKnown[slot]) countBodies(HouseElementCounts[slot], slot, bodyHouse, elementOf);
}

void CountPolarity(int slot)
{
    if (!validBalanceSlot(slot)) return;
    PolarityCounts[slot].fill(0);
    countBodies(PolarityCounts[slot], slot, signOfBody, polarityOf);
}

void CountEastWest(int slot)
{
    if (validBalanceSlot(slot)) countHalves(EastWestCounts[slot], slot, kAscendant, kDescendant);
}

void CountNorthSouth(int slot)
{
    if (validBalanceSlot(slot)) countHalves(NorthSouthCounts[slot], slot, kImumCoeli, kMidheaven);
}

void BuildBalanceText(int slot)
{
    if (!validBalanceSlot(slot)) return;
    QString text;
    text.reserve(256);
    const auto add = [&text](int phrase) {
        text += BalancePhrases[phrase];
        text += u' ';
    };

    // Stress outward (odd signs, above the horizon) against inward.
    const int a = PolarityCounts[slot][1] + EastWestCounts[slot][1];
    const int b = PolarityCounts[slot][2] + EastWestCounts[slot][2];
    const int outward = a - b;
    if (outward >= 10) add(3);
    else if (outward >= 6) add(2);
    else if (outward >= 3) add(1);
    else if (-outward >= 10) add(6);
    else if (-outward >= 6) add(5);
    else if (-outward >= 3) add(4);
    else add(7);

    const int above = EastWestCounts[slot][1], below = EastWestCounts[slot][2];
    const int east = NorthSouthCounts[slot][1], west = NorthSouthCounts[slot][2];
    if (east - west > 3) add(8);
    if (west - east > 3) add(9);
    if (below - above > 3 && east - west > 3) add(10);
    if (below - above > 3 && west - east > 3) add(11);
    if (above - below > 3 && west - east > 3) add(12);
    if (above - below > 3 && east - west > 3) add(13);

    int modes[3], elements[4];
    for (int q = 0; q < 3; ++q) modes[q] = SignModeCounts[slot][q + 1] + HouseModeCounts[slot][q + 1];
    for (int e = 0; e < 4; ++e) elements[e] = SignElementCounts[slot][e + 1] + HouseElementCounts[slot][e + 1];

    if (const int q = dominant(modes, 3, 4); q >= 0) add(14 + q);
    if (const int q = lacking(modes, 3, 4); q >= 0) {
        // The lacking mutable quality has no phrase of its own: only its blank.
        if (q < 2) add(17 + q);
        else text += u' ';
    }
    if (const int e = dominant(elements, 4, 2); e >= 0) add(19 + e);
    if (const int e = lacking(elements, 4, 2); e >= 0) add(23 + e);

    BalanceText[slot] = text;
}

void CalcChartBalance(int slot)
{
    if (!validBalanceSlot(slot)) return;
    CountSignModes(slot);
    CountHouseModes(slot);
    CountSignElements(slot);
    CountHouseElements(slot);
    CountPolarity(slot);
    CountEastWest(slot);
    CountNorthSouth(slot);
    BuildBalanceText(slot);
    CalcDignities(slot);
}

}  // namespace caelivo
