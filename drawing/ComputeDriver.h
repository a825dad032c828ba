// drawing/ComputeDriver.h - computes one chart slot in a fixed order and redraws.
//
// Callers: after a change of ObjectList, CountObjectsByCategory and then
// FilterComputableObjects; after a change of a slot's moment, unknown-time
// flag or any visibility flag, FilterComputableObjects; then ComputeChart
// (ShowChartInPanel does the last two).
#pragma once

namespace caelivo {

// ObjectCounts: all, bodies, asteroids, points, Arabic parts, stars.
void CountObjectsByCategory();

// ObjectComputable, ObjectActive and ChartObjectCounts of slots 0 to 4:
// Pluto only in 1800..2060, asteroids only in AsteroidYearFrom..To and with
// elements, no angles, points 19 and 20 or Arabic parts without a birth time.
void FilterComputableObjects();

// SignRulers[1..12] from settings Vladce1..Vladce12 (default 1); a value that
// is not a body number 1 to 10 gives 1.
void LoadSignRulers();

// Computes slot 0..4: the composite path for slot 1, else bodies, aberration,
// houses, signs and rulers, balance and dignities, points, Arabic parts,
// asteroids, fixed stars, the sidereal shift, aspects with strength points
// and parallels; then RedrawChart. Slot 0 while another mode is shown is
// computed and not drawn: the chart on display stays as it is.
void ComputeChart(int slot);

// True while ComputeChart runs (a clock tick then does nothing).
bool ChartComputationRunning();

// ComputeChart calls of slots 0 to 4 so far, for tests and benchmarks that
// count the work a change sets off.
long ChartComputationCount();

}  // namespace caelivo
