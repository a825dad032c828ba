// interpretations/ChartItems.h - what the interpretation lookups read of a
// chart item: its house, sign, natal house and longitude, a house cusp's
// values, the whole degree of a longitude and the cross-aspect grid.
//
// An item of a slot is an object number (1..20, 101..126, 201..272,
// 301..365) or a house cusp h as item 30 + h. The values come from the
// arrays of the computation core for that slot.
#pragma once

#include "core/ChartModel.h"

namespace caelivo {

// Item number of house cusp h (1..12).
inline constexpr int kCuspItemBase = 30;
// The house an item is given when no stored house may match it: only rows
// with house 0 ("any house") take it.
inline constexpr int kNoHouse = 13;

// House and sign of an item as the lookups use them.
struct DZ {
    int Dum = 0;       // house 1..12, kNoHouse, or 0 for a cusp in the cross lookups
    int Znameni = 0;   // sign 1..12
};

// Whether a chart slot has houses (its birth time is known).
bool SlotHasHouses(int slot);

// The object's house in its own chart and its sign. In a slot without
// houses the core may still hold a previous chart's houses, so every object
// of such a slot has house kNoHouse. An unknown object gives {0, 0}.
DZ ReportObjectHouseAndSign(int slot, int object);
// The house of the natal chart in which the object falls (0 when unknown).
int ReportObjectNatalHouse(int slot, int object);
// The object's ecliptic longitude, NaN for an unknown object.
double ReportObjectLongitude(int slot, int object);

// Sign, longitude and natal house of house cusp h (1..12) of a slot.
int CuspSign(int slot, int h);
double CuspLongitude(int slot, int h);
int CuspNatalHouse(int slot, int h);

// The whole ecliptic degree 0..359 of a longitude, reduced into [0, 360)
// first (360 is degree 0); -1 for a longitude that is not finite.
int WholeDegree(double longitude);

// The cell of the cross-aspect grid of slot m (3, 4 or 5) between item x of
// that chart and item y of the natal chart, both given as grid positions
// (1..30 object-list entries, 31..42 cusps). The core keeps the natal side
// in the rows, except in the cusp-by-cusp block, which it stores the other
// way round; this is the one place that knows it.
const AspectCell& CrossAspect(int m, int x, int y);

}  // namespace caelivo
