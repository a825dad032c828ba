// core/Kepler.cpp - Kepler's equation.
#include "core/Kepler.h"

#include <cmath>

namespace caelivo {

double SolveKepler(double M, double e)
{
    constexpr double kTwoPi = 2 * 3.141592653589793;
    const double m = std::remainder(M, kTwoPi);
    double E = m + e * std::sin(m);
    if (e < 1) {
        for (int step = 0; step < 32; ++step) {
            const double delta = (E - e * std::sin(E) - m) / (1 - e * std::cos(E));
            E -= delta;
            if (std::fabs(delta) < 1e-15) break;
        }
    } else {
        for (int step = 0; step < 1000; ++step) {
            const double next = m + e * std::sin(E);
            if (next == E) break;
            E = next;
        }
    }
    E = std::fmod(E, kTwoPi);
    return E < 0 ? E + kTwoPi : E;
}

}  // namespace caelivo
