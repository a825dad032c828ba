// core/MeanLongitudes.cpp - arguments of the periodic terms by angle addition.
#include "core/MeanLongitudes.h"

#include <cmath>

namespace caelivo {

namespace {

inline CosSin times(const CosSin& x, const CosSin& y)
{
    return {x.c * y.c - x.s * y.s, x.s * y.c + x.c * y.s};
}

}  // namespace

std::array<double, kMeanLongitudeCount> MeanLongitudesAt(double T)
{
    std::array<double, kMeanLongitudeCount> out{};
    for (int j = 0; j < kMeanLongitudeCount; ++j) out[j] = kMeanLongitudes[j].at0 + kMeanLongitudes[j].rate * T;
    return out;
}

void BuildHarmonics(double T, const std::array<std::int8_t, kMeanLongitudeCount>& maxMultiple,
                    MeanLongitudeHarmonics& out)
{
    for (int j = 0; j < kMeanLongitudeCount; ++j) {
        const int top = maxMultiple[j];
        auto& row = out.h[j];
        row[0] = {1, 0};
        if (top == 0) continue;
        const double lambda = std::remainder(kMeanLongitudes[j].at0 + kMeanLongitudes[j].rate * T, 2 * M_PI);
        row[1] = {std::cos(lambda), std::sin(lambda)};
        // Doubling keeps the rounding growth logarithmic in the multiple.
        for (int k = 2; k <= top; ++k) row[k] = times(row[k / 2], row[k - k / 2]);
    }
}

CosSin ArgumentOf(const MeanLongitudeHarmonics& harmonics, const TermArgument& argument)
{
    CosSin result;
    bool first = true;
    for (int j = 0; j < kMeanLongitudeCount; ++j) {
        const int n = argument.n[j];
        if (n == 0) continue;
        CosSin f = harmonics.h[j][n < 0 ? -n : n];
        if (n < 0) f.s = -f.s;
        result = first ? f : times(result, f);
        first = false;
    }
    return result;
}

}  // namespace caelivo
