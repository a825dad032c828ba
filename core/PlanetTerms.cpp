// core/PlanetTerms.cpp - evaluation of the planets' periodic terms.
#include "core/PlanetTerms.h"

#include <cstring>
#include <vector>

namespace caelivo {

namespace {

struct ArgumentTable {
    double T = 0;
    bool used = false;
    std::vector<CosSin> values;
};

ArgumentTable tables[2];
int nextTable = 0;

}  // namespace

const CosSin* PlanetArgumentsAt(double T)
{
    for (ArgumentTable& t : tables)
        if (t.used && std::memcmp(&t.T, &T, sizeof T) == 0) return t.values.data();
    ArgumentTable& t = tables[nextTable];
    nextTable = 1 - nextTable;
    static const ArgumentList arguments(kPlanetArguments, kPlanetArgumentCount);
    t.values.resize(kPlanetArgumentCount);  // allocates once, on the first call
    arguments.evaluate(T, t.values.data());
    t.T = T;
    t.used = true;
    return t.values.data();
}

std::array<double, kElementCount> PlanetTermSums(ElementPlanet planet, double T)
{
    const CosSin* args = PlanetArgumentsAt(T);
    std::array<double, kElementCount> sums{};
    for (int e = 0; e < kElementCount; ++e) {
        const ElementSeries& series = kPlanetSeries[planet].element[e];
        // Four partial sums: one long chain of additions would wait on
        // each addition's latency.
        double part[4] = {0, 0, 0, 0};
        int n = 0;
        for (; n + 4 <= series.count; n += 4)
            for (int j = 0; j < 4; ++j) {
                const PeriodicTerm& term = series.terms[n + j];
                part[j] += term.c * args[term.argument].c + term.s * args[term.argument].s;
            }
        for (; n < series.count; ++n) {
            const PeriodicTerm& term = series.terms[n];
            part[0] += term.c * args[term.argument].c + term.s * args[term.argument].s;
        }
        const double sum = (part[0] + part[1]) + (part[2] + part[3]);
        double sumT = 0;
        for (n = 0; n < series.timesTCount; ++n) {
            const PeriodicTerm& term = series.timesT[n];
            sumT += term.c * args[term.argument].c + term.s * args[term.argument].s;
        }
        sums[e] = 1e-7 * (sum + T * sumT);
    }
    return sums;
}

}  // namespace caelivo
