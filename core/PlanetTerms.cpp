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
        double sum = 0, sumT = 0;
        for (int n = 0; n < series.count; ++n) {
            const PeriodicTerm& term = series.terms[n];
            sum += term.c * args[term.argument].c + term.s * args[term.argument].s;
        }
        for (int n = 0; n < series.timesTCount; ++n) {
            const PeriodicTerm& term = series.timesT[n];
            sumT += term.c * args[term.argument].c + term.s * args[term.argument].s;
        }
        sums[e] = 1e-7 * (sum + T * sumT);
    }
    return sums;
}

}  // namespace caelivo
