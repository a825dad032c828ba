// core/MeanLongitudes.h - the arguments of the periodic terms of the Sun and
// the planets: integer combinations of eight mean longitudes, each argument's
// cosine and sine built once per moment by angle addition.
//
// The mean longitudes (radians, T in Julian centuries since J2000) are given
// to four decimals and differ from the more precise mean longitude elements
// of the planets; the published periodic terms are defined on these.
#pragma once

#include <array>
#include <cstdint>

namespace caelivo {

enum MeanLongitude { kMe, kVe, kEa, kMa, kJu, kSa, kUr, kNe, kMeanLongitudeCount };

struct LinearLongitude {
    double at0, rate;  // radians, radians per Julian century
};

inline constexpr LinearLongitude kMeanLongitudes[kMeanLongitudeCount] = {
    {4.4026, 2608.7903}, {3.1761, 1021.3286}, {1.7535, 628.3076}, {6.2035, 334.0612},
    {0.5995, 52.9691},   {0.874, 21.3299},    {5.4813, 7.4782},   {5.3119, 3.8133},
};

// Multipliers of the eight mean longitudes (Mercury .. Neptune).
struct TermArgument {
    std::array<std::int8_t, kMeanLongitudeCount> n;
    friend constexpr bool operator==(const TermArgument&, const TermArgument&) = default;
};

struct CosSin {
    double c = 1, s = 0;
};

// cos and sin of k * lambda_j for k = 0..kMaxMultiple, j = Mercury .. Neptune.
struct MeanLongitudeHarmonics {
    static constexpr int kMaxMultiple = 20;
    std::array<std::array<CosSin, kMaxMultiple + 1>, kMeanLongitudeCount> h;
};

// The eight mean longitudes at T, radians.
std::array<double, kMeanLongitudeCount> MeanLongitudesAt(double T);

// Fills the harmonics of each longitude j up to maxMultiple[j] (at most
// kMaxMultiple): one sine and cosine per longitude, the rest by recurrence.
void BuildHarmonics(double T, const std::array<std::int8_t, kMeanLongitudeCount>& maxMultiple,
                    MeanLongitudeHarmonics& out);

// cos and sin of one argument from harmonics that cover its multipliers.
CosSin ArgumentOf(const MeanLongitudeHarmonics& harmonics, const TermArgument& argument);

// The largest multiplier of each longitude over a list of arguments.
template <class Range>
constexpr std::array<std::int8_t, kMeanLongitudeCount> MaxMultiples(const Range& arguments)
{
    std::array<std::int8_t, kMeanLongitudeCount> m{};
    for (const TermArgument& a : arguments)
        for (int j = 0; j < kMeanLongitudeCount; ++j) {
            const int v = a.n[j] < 0 ? -a.n[j] : a.n[j];
            if (v > m[j]) m[j] = static_cast<std::int8_t>(v);
        }
    return m;
}

}  // namespace caelivo
