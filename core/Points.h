// core/Points.h - the vertex with its opposite point, and the cyclic point.
#pragma once

namespace caelivo {

// Points 19 (vertex) and 20 (its opposite) of `slot` (0..6): the western
// point where the prime vertical meets the ecliptic, found as the ascendant
// of the co-latitude (negative south of the equator) for the opposite
// meridian. Reads the slot's MC (point 15), so CalcHouses of the same chart
// runs first; `lat` in degrees, north positive.
void CalcVertex(double jd, double lat, int slot);

// Point 18 of `slot` (0..6): 138.75 degrees at 1900-01-01 0 h, one turn in
// 2556.41 days.
void CalcCyclicPoint(double jd, int slot);

}  // namespace caelivo
