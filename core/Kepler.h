// core/Kepler.h - Kepler's equation E - e sin E = M for elliptic orbits.
#pragma once

namespace caelivo {

// Eccentric anomaly E in [0, 2 pi) for mean anomaly M (radians, any number
// of turns) and eccentricity 0 <= e < 1, to a few units of the last place:
// Newton's method from M + e sin M after M is reduced to one turn. For
// e >= 1, where Newton's step can divide by zero, the plain fixed-point
// iteration E = M + e sin E is run for at most 1000 steps.
double SolveKepler(double M, double e);

}  // namespace caelivo
