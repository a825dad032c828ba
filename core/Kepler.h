// core/Kepler.h - Kepler's equation E - e sin E = M for elliptic orbits.
#pragma once

#include "core/SinCos.h"

namespace caelivo {

// E written as M + delta, with the cosine and sine of E.
struct KeplerStep {
    double delta;  // E - M, radians
    CosSin E;
};

// Solves for delta = E - M given M's cosine and sine, from the first guess
// delta0 (KeplerFirstGuess for a fresh solve, or the solution of a moment
// just before), to far below 1e-12 rad: Newton's method on delta, whose
// small angle takes its cosine and sine without a library call, until a
// step falls below 1e-9 (the error left is then below 1e-17). For e >= 1,
// where Newton's step can divide by zero, the plain fixed-point iteration
// delta = e sin(M + delta) is run for at most 1000 steps.
KeplerStep SolveKeplerNear(const CosSin& M, double e, double delta0);

// A first guess of delta for a fresh solve. Below e = 0.3 the series in e
// to e^4, off by about e^5 / 3 (4e-10 for the Earth, so that one Newton
// step settles it); above, one Newton step off E = M.
inline double KeplerFirstGuess(const CosSin& M, double e)
{
    if (!(e < 0.3)) return e * M.s / (1 - e * M.c);
    const double s2 = 2 * M.s * M.c, c2 = 1 - 2 * M.s * M.s;
    const double s3 = M.s * c2 + M.c * s2, s4 = 2 * s2 * c2;
    return e * (M.s + e * (0.5 * s2 + e * ((3 * s3 - M.s) * (1.0 / 8) + e * (2 * s4 - s2) * (1.0 / 6))));
}

struct KeplerSolution {
    double E;            // eccentric anomaly, [0, 2 pi)
    double cosE, sinE;
};

// Eccentric anomaly for mean anomaly M (radians, any number of turns) and
// eccentricity e >= 0: M is reduced to one turn, then SolveKeplerNear.
KeplerSolution SolveKeplerWithSines(double M, double e);

inline double SolveKepler(double M, double e) { return SolveKeplerWithSines(M, e).E; }

}  // namespace caelivo
