// core/Kepler.cpp - Kepler's equation.
#include "core/Kepler.h"

#include "core/Angles.h"

#include <cmath>

namespace caelivo {

namespace {

// M minus the nearest whole number of turns. 2 pi is split into a head
// with the low 21 bits of its significand clear, so k times the head is
// exact for any k below 2^21, and a tail for the rest.
double OneTurn(double M)
{
    constexpr double kHead = 0x1.921fb544p+2, kTail = 2.430840202602477e-10;
    const double k = std::nearbyint(M / kTwoPi);
    return (M - k * kHead) - k * kTail;
}

}  // namespace

KeplerStep SolveKeplerNear(const CosSin& M, double e, double delta0)
{
    double delta = delta0;
    if (e < 1) {
        for (int step = 0; step < 32; ++step) {
            const CosSin d = CosSinOf(delta);
            const CosSin E = AngleSum(M, d);
            const double change = (delta - e * E.s) / (1 - e * E.c);
            delta -= change;
            if (std::fabs(change) < 1e-9) {
                // The cosine and sine follow the last small step to first
                // order (its square is below 1e-18).
                return {delta, {E.c + E.s * change, E.s - E.c * change}};
            }
        }
        return {delta, AngleSum(M, CosSinOf(delta))};
    }
    for (int step = 0; step < 1000; ++step) {
        const double next = e * AngleSum(M, CosSinOf(delta)).s;
        if (next == delta) break;
        delta = next;
    }
    return {delta, AngleSum(M, CosSinOf(delta))};
}

KeplerSolution SolveKeplerWithSines(double M, double e)
{
    const double m = OneTurn(M);
    const CosSin cm = CosSinOf(m);
    const KeplerStep k = SolveKeplerNear(cm, e, e < 1 ? KeplerFirstGuess(cm, e) : e * cm.s);
    double E = m + k.delta;
    // |E - m| <= e, so one turn either way brings E into [0, 2 pi) for
    // e < 1; the fixed-point iteration for e >= 1 may run further.
    if (E < 0) E += kTwoPi;
    if (E >= kTwoPi) E -= kTwoPi;
    if (!(E >= 0 && E < kTwoPi)) E = std::fmod(std::fmod(E, kTwoPi) + kTwoPi, kTwoPi);
    return {E, k.E.c, k.E.s};
}

}  // namespace caelivo
