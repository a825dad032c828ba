// core/MeanLongitudes.cpp - arguments of the periodic terms by angle addition.
#include "core/MeanLongitudes.h"

#include <cmath>
#include <cstdlib>

namespace caelivo {

namespace {

constexpr double kTwoPi = 6.283185307179586;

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
        // Reduced to one turn first; the rounding of the product matches
        // that of the longitude itself.
        const double x = kMeanLongitudes[j].at0 + kMeanLongitudes[j].rate * T;
        const double lambda = x - kTwoPi * std::nearbyint(x / kTwoPi);
        row[1] = {std::cos(lambda), std::sin(lambda)};
        // Doubling keeps the rounding growth logarithmic in the multiple.
        for (int k = 2; k <= top; ++k) row[k] = times(row[k / 2], row[k - k / 2]);
    }
}

ArgumentList::ArgumentList(const TermArgument* arguments, int count) : factors_(count)
{
    for (int n = 0; n < count; ++n) {
        Factors& fs = factors_[n];
        for (int j = 0; j < kMeanLongitudeCount; ++j) {
            const int m = arguments[n].n[j];
            if (m == 0) continue;
            const int am = m < 0 ? -m : m;
            if (fs.count == 4 || am > MeanLongitudeHarmonics::kMaxMultiple) std::abort();  // tables are fixed
            fs.f[fs.count++] = {static_cast<std::uint8_t>(j), static_cast<std::uint8_t>(am), m < 0};
            if (am > max_[j]) max_[j] = static_cast<std::int8_t>(am);
        }
    }
}

void ArgumentList::evaluate(double T, CosSin* out) const
{
    MeanLongitudeHarmonics harmonics;
    BuildHarmonics(T, max_, harmonics);
    for (std::size_t n = 0; n < factors_.size(); ++n) {
        const Factors& fs = factors_[n];
        CosSin r{1, 0};
        for (int k = 0; k < fs.count; ++k) {
            const Factor& f = fs.f[k];
            CosSin h = harmonics.h[f.longitude][f.multiple];
            if (f.negative) h.s = -h.s;
            r = k == 0 ? h : times(r, h);
        }
        out[n] = r;
    }
}

}  // namespace caelivo
