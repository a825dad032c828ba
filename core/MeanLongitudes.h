// core/MeanLongitudes.h - the arguments of the periodic terms of the Sun and
// the planets: integer combinations of eight mean longitudes, each
// argument's cosine and sine built once per moment by angle addition
// (core/AngleCombinations.h) from one cosine and sine per mean longitude.
//
// The mean longitudes (radians, T in Julian centuries since J2000) are given
// to four decimals and differ from the more precise mean longitude elements
// of the planets; the published periodic terms are defined on these.
#pragma once

#include "core/AngleCombinations.h"
#include "core/SinCos.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace caelivo {

enum MeanLongitude { kMe, kVe, kEa, kMa, kJu, kSa, kUr, kNe, kMeanLongitudeCount };
static_assert(kMeanLongitudeCount == kMaxCombinationBases);

struct LinearLongitude {
    double at0, rate;  // radians, radians per Julian century
};

inline constexpr LinearLongitude kMeanLongitudes[kMeanLongitudeCount] = {
    {4.4026, 2608.7903}, {3.1761, 1021.3286}, {1.7535, 628.3076}, {6.2035, 334.0612},
    {0.5995, 52.9691},   {0.874, 21.3299},    {5.4813, 7.4782},   {5.3119, 3.8133},
};

// Multipliers of the eight mean longitudes (Mercury .. Neptune).
struct TermArgument {
    AngleMultipliers n;
    friend constexpr bool operator==(const TermArgument&, const TermArgument&) = default;
};

// The multipliers of a table of arguments, for MakeCombinationPlan.
template <std::size_t N>
constexpr std::array<AngleMultipliers, N> MultipliersOf(const TermArgument (&arguments)[N])
{
    std::array<AngleMultipliers, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = arguments[i].n;
    return out;
}

// The eight mean longitudes at T, radians.
std::array<double, kMeanLongitudeCount> MeanLongitudesAt(double T);

// Cosines and sines of the mean longitudes, the bases of the arguments.
using MeanLongitudeBases = std::array<CosSin, kMeanLongitudeCount>;

// Those of the mean longitudes that the arguments of Plan use, at T (the
// others are left at angle 0).
template <const auto& Plan>
inline MeanLongitudeBases MeanLongitudeBasesAt(double T)
{
    MeanLongitudeBases bases{};
    [&]<std::size_t... J>(std::index_sequence<J...>) {
        ((Plan.baseEntry[J] >= 0 ? void(bases[J] = CosSinOf(kMeanLongitudes[J].at0 + kMeanLongitudes[J].rate * T))
                                 : void(bases[J] = {1, 0})),
         ...);
    }(std::make_index_sequence<kMeanLongitudeCount>{});
    return bases;
}

}  // namespace caelivo
