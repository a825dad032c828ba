// core/Aspects.h - aspects, orbs and parallels of a chart slot, and the
// display name of an object number.
//
// The grids are indexed by object-list entry (1..30), not by object number;
// house cusp k sits at index 30 + k of AspectGrid. One-chart slots (0, 1, 2)
// give a symmetric grid with an empty diagonal and no cusp-by-cusp cells.
// Two-chart slots (3 partner, 4 transit, 5 period search) pair the natal
// chart (slot 2, rows) with the slot (columns) and are not mirrored; only
// their cusp-by-cusp block is transposed: row 30 + k is cusp k of the slot,
// column 30 + l natal cusp l.
//
// An object takes part in a slot when its number is valid, it is shown there
// (IsObjectShown) and the slot holds positions for its group: slot 5 has
// bodies, points and asteroids only, and no house cusps. An object whose
// longitude (or, for parallels, declination or latitude) is not finite takes
// part in no pair. Damaged settings fall back to their defaults; nothing here
// reports an error.
#pragma once

#include <QString>

namespace caelivo {

// Scale of AspectOrb: the table orb as it is, or scaled by the percentage of
// setting orbis_partner (partner chart) or orbis_tranzit (transit chart and
// period search).
enum OrbScale { OneChartOrbs = 1, PartnerOrbs = 2, TransitOrbs = 3 };

// Object number used for a house cusp in the orb table.
inline constexpr int kCuspObject = 21;

// Angular distance of two longitudes, 0..180 degrees. Both are first brought
// into 0..360, so any finite inputs give the same result as their reductions;
// a non-finite input gives NaN.
double ArcDistance(double a, double b);

// The aspect kind (1..20) shown in the slot (0..5) whose angle is nearest to
// the distance; of two equally near kinds the earlier in table order. 0 when
// no kind is shown in the slot or the distance is not a number.
int NearestAspect(int slot, double distance);

// Orb class 1..18 of an object number (21 a house cusp, class 15); 0 for a
// number that names no object.
int OrbClass(int object);

// Allowed orb in degrees for a pair of objects (21 for a cusp) and an aspect
// kind 1..20, scaled for partner and transit charts. Reads the percentage
// setting at every call; 0 for an unknown object or kind.
double AspectOrb(int object1, int object2, int kind, OrbScale scale);

// AspectGrid[slot] of a one-chart slot 0, 1 or 2 (other slots are left alone).
void CalcAspects(int slot);
// AspectGrid[slot] between the natal chart and slot 3, 4 or 5 (other slots
// are left alone).
void CalcCrossAspects(int slot);

// DeclinationParallels[slot] and LatitudeParallels[slot] of slot 0..4 (other
// slots are left alone). Only Kind is cleared first; Distance is meaningful
// only where Kind is set.
void CalcDeclinationParallels(int slot);
void CalcLatitudeParallels(int slot);

// Display name of an object number in the current language: the object name
// table for 1..21 (21 the houses label), then asteroids 101..126, Arabic parts
// 201..272 and fixed stars 301..365; empty for any other number.
QString ObjectDisplayName(int object);

}  // namespace caelivo
