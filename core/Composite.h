// core/Composite.h - the composite chart: midpoints of the natal chart
// (slot 2) and the partner chart (slot 3) in slot 1.
#pragma once

namespace caelivo {

// Midpoint of two longitudes (degrees) on the shorter arc. Across 0 degrees
// the result may be exactly 360 (Midpoint(350, 10)), which stays.
double Midpoint(double a, double b);

// Fills slot 1 from slots 2 and 3: ObjectActive[1] (entries shown in both),
// the midpoints of the shown objects with their signs, rulers and houses,
// the cusps (when both charts have houses) and ChartObjectCounts[1].
void CalcComposite();

}  // namespace caelivo
