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
#include <vector>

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
    double c, s;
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

// A list of arguments prepared for repeated evaluation: each argument as at
// most four (longitude, multiple, sign) factors of the harmonics.
class ArgumentList {
public:
    ArgumentList(const TermArgument* arguments, int count);
    int size() const { return static_cast<int>(factors_.size()); }
    // cos and sin of every argument at T into out[0..size()).
    void evaluate(double T, CosSin* out) const;

private:
    struct Factor {
        std::uint8_t longitude, multiple;
        bool negative;
    };
    struct Factors {
        std::uint8_t count = 0;
        Factor f[4];
    };
    std::vector<Factors> factors_;
    std::array<std::int8_t, kMeanLongitudeCount> max_{};
};

}  // namespace caelivo
