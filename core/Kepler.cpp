// core/Kepler.cpp - Kepler's equation.
#include "core/Kepler.h"

#include <cmath>

namespace caelivo {

namespace {

constexpr double kTwoPi = 2 * 3.141592653589793;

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

KeplerSolution SolveKeplerWithSines(double M, double e)
{
    const double m = OneTurn(M);
    double E, c, s;
    if (e < 1) {
        c = std::cos(m);
        s = std::sin(m);
        E = m + e * s / (1 - e * c);
        for (int step = 0; step < 32; ++step) {
            c = std::cos(E);
            s = std::sin(E);
            const double delta = (E - e * s - m) / (1 - e * c);
            E -= delta;
            if (std::fabs(delta) < 1e-9) {
                // The sines follow the last small step to first order.
                const double c1 = c + s * delta, s1 = s - c * delta;
                c = c1;
                s = s1;
                break;
            }
        }
    } else {
        E = m + e * std::sin(m);
        for (int step = 0; step < 1000; ++step) {
            const double next = m + e * std::sin(E);
            if (next == E) break;
            E = next;
        }
        c = std::cos(E);
        s = std::sin(E);
    }
    // |E - m| <= e, so one turn either way brings E into [0, 2 pi).
    if (E < 0) E += kTwoPi;
    if (E >= kTwoPi) E -= kTwoPi;
    if (!(E >= 0 && E < kTwoPi)) E = std::fmod(std::fmod(E, kTwoPi) + kTwoPi, kTwoPi);
    return {E, c, s};
}

}  // namespace caelivo
