// core/Kepler.h - Kepler's equation E - e sin E = M for elliptic orbits.
#pragma once

namespace caelivo {

struct KeplerSolution {
    double E;            // eccentric anomaly, [0, 2 pi)
    double cosE, sinE;
};

// Eccentric anomaly for mean anomaly M (radians, any number of turns) and
// eccentricity 0 <= e < 1, to far below 1e-12 rad: M is reduced to one turn,
// then Newton's method runs from one Newton step off M until a step falls
// below 1e-9 (the error left is then below 1e-17). For e >= 1, where
// Newton's step can divide by zero, the plain fixed-point iteration
// E = M + e sin E is run for at most 1000 steps.
KeplerSolution SolveKeplerWithSines(double M, double e);

inline double SolveKepler(double M, double e) { return SolveKeplerWithSines(M, e).E; }

}  // namespace caelivo
