// core/PlanetTerms.h - the periodic terms that complete the mean elements
// of Mercury, Mars, Jupiter, Saturn, Uranus and Neptune (core/PlanetElements.h).
//
// A term (argument, C, S) adds 1e-7 (C cos phi + S sin phi) to its element
// (AU for a, radians for lambda, plain units for k, h, q, p); a term
// multiplied by T adds T times that. The arguments are integer combinations
// of the eight mean longitudes of core/MeanLongitudes.h, listed once for all
// planets so each argument's cosine and sine is built once per moment. The
// tables (core/PlanetTermsData.cpp) are written by tools/fit_planets.
#pragma once

#include "core/MeanLongitudes.h"
#include "core/PlanetElements.h"

#include <array>
#include <cstdint>

namespace caelivo {

struct PeriodicTerm {
    std::uint16_t argument;  // index into kPlanetArguments
    double c, s;             // units of 1e-7
};

struct ElementSeries {
    const PeriodicTerm* terms = nullptr;
    int count = 0;
    const PeriodicTerm* timesT = nullptr;  // terms multiplied by T
    int timesTCount = 0;
};

struct PlanetSeries {
    ElementSeries element[kElementCount];
};

extern const TermArgument kPlanetArguments[];
extern const int kPlanetArgumentCount;
extern const PlanetSeries kPlanetSeries[kElementPlanetCount];

// cos and sin of every argument of kPlanetArguments at T. The table of the
// last two moments is kept: the planets of one chart all ask for the same
// moment and the minute after it. Valid until the next call.
const CosSin* PlanetArgumentsAt(double T);

// The sum of the periodic terms of each element of `planet` at T.
std::array<double, kElementCount> PlanetTermSums(ElementPlanet planet, double T);

}  // namespace caelivo
