// core/PlanetTerms.h - the periodic terms that complete the mean elements
// of Mercury, Mars, Jupiter, Saturn, Uranus and Neptune (core/PlanetElements.h).
//
// A term (argument, C, S) adds 1e-7 (C cos phi + S sin phi) to its element
// (AU for a, radians for lambda, plain units for k, h, q, p); a term
// multiplied by T adds T times that. The arguments are integer combinations
// of the eight mean longitudes of core/MeanLongitudes.h, listed once for all
// planets so each argument's cosine and sine is built once per moment. The
// tables (kPlanetArguments, kPlanetSegments in core/PlanetTermsData.h) are
// written by tools/fit_planets.
//
// The years 1-3000 are covered by spans of years that overlap their
// neighbours, each with terms of its own; where two overlap, the sums pass
// from one span's to the other's with a weight that rises smoothly from 0 to
// 1 (3x^2 - 2x^3, so the elements and their rates join without a step).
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
    const PeriodicTerm* timesT = nullptr;  // terms multiplied by T - centreT of their span
    int timesTCount = 0;
};

// One span of years: the terms of each element, the terms multiplied by
// t = T - centreT, and a quadratic in t (units of 1e-7 like the terms).
struct TermSegment {
    double fromT, toT;  // where the span applies; the first and last reach on
    double centreT;
    ElementSeries element[kElementCount];
    double polynomial[kElementCount][3];
};

struct PlanetSegments {
    const TermSegment* segments;
    int count;
};

// The terms of one argument on a, lambda, k and h together (zero where an
// element has none), so that one pass over the rows sums all four elements
// in step; the Sun's terms take the same form.
struct alignas(16) TermRow {
    double c[4], s[4];  // units of 1e-7
    int argument;       // index into the argument table
};

// sum[e] += sum over the rows of c[e] cos phi + s[e] sin phi, e = a, lambda,
// k, h, with phi's cosine and sine from args.
void AddTermRows(const TermRow* rows, int count, const CosSin* args, double* sum);

// The same for two tables of rows on the same arguments in the same order
// (a moment and the minute after it, below), reading each argument once.
void AddTermRows(const TermRow* rows, const TermRow* rows2, int count, const CosSin* args, double* sum,
                 double* sum2);

// The speed of a body compares its position with that one minute later.
// The arguments are linear in T, so a minute moves argument phi by a fixed
// angle w (its rate times one minute in centuries), and
// C cos(phi + w) + S sin(phi + w) = (C cos w + S sin w) cos phi
//                                 + (S cos w - C sin w) sin phi:
// the terms a minute later are the same sums over the same arguments with
// coefficients turned once. (The later moment's Julian day rounds to within
// 3e-10 days of one minute on, which moves no term by 1e-16.)
TermRow TurnedByAMinute(const TermRow& row, const TermArgument& argument);

// cos and sin of every argument of kPlanetArguments at T. The table of the
// last two moments is kept: the planets of one chart all ask for the same
// moments. Valid until the next call.
const CosSin* PlanetArgumentsAt(double T);

// cos and sin of mean longitude j at T, from the table of PlanetArgumentsAt.
CosSin PlanetMeanLongitudeAt(MeanLongitude j, double T);

// The sum of the periodic terms of each element of `planet` at T.
std::array<double, kElementCount> PlanetTermSums(ElementPlanet planet, double T);

// The same sums at T and at T2, one minute after T (TurnedByAMinute), both
// from the arguments at T.
struct TermSumsAndMinuteLater {
    std::array<double, kElementCount> now, later;
};
TermSumsAndMinuteLater PlanetTermSumsAndMinuteLater(ElementPlanet planet, double T, double T2);

}  // namespace caelivo
