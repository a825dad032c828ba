// core/AngleCombinations.h - cosines and sines of integer combinations of a
// few base angles, from those of the base angles by angle addition.
//
// The periodic terms of the Sun, the Moon and the planets take their
// arguments as such combinations (2 lJ - 5 lS, l - 2D, ...). A plan, made at
// compile time from the table of combinations, computes the multiples of
// each base angle by doubling (so rounding grows with the logarithm of the
// multiple) and then every combination as one product of an earlier one,
// its prefix without the last base, and a multiple of that base; prefixes
// that are not combinations themselves are computed on the way. Evaluating
// a plan is then straight-line code: one complex product per step, no sine
// taken beyond the bases, no index read at run time.
#pragma once

#include "core/SinCos.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace caelivo {

inline constexpr int kMaxCombinationBases = 8;
using AngleMultipliers = std::array<std::int8_t, kMaxCombinationBases>;

// entry[to] = entry[a] times entry[b], b's angle negated when `negate`.
struct CombinationStep {
    int to = 0, a = 0, b = 0;
    bool negate = false;
};

template <std::size_t Capacity>
struct CombinationPlan {
    // Entries: the combinations first, in table order, then the multiples
    // and prefixes the steps need.
    std::array<AngleMultipliers, Capacity> key{};
    std::array<bool, Capacity> computed{};
    int entries = 0;
    std::array<CombinationStep, Capacity> steps{};
    int stepCount = 0;
    std::array<int, kMaxCombinationBases> baseEntry{};  // -1: base not used
    int one = 0;                                      // the entry of angle 0

    constexpr int entryOf(const AngleMultipliers& v)
    {
        for (int i = 0; i < entries; ++i)
            if (key[i] == v) return i;
        if (entries == static_cast<int>(Capacity)) throw "combination plan too small";
        key[entries] = v;
        return entries++;
    }

    // The entry of v, planned (with everything it needs) before it returns.
    constexpr int plan(const AngleMultipliers& v)
    {
        const int entry = entryOf(v);
        if (computed[entry]) return entry;
        int last = -1, factors = 0;
        for (int j = 0; j < kMaxCombinationBases; ++j)
            if (v[j] != 0) {
                last = j;
                ++factors;
            }
        const int m = v[last];
        if (factors == 1 && m == 1) {
            baseEntry[last] = entry;
        } else if (factors == 1 && m > 1) {
            AngleMultipliers half{}, rest{};
            half[last] = static_cast<std::int8_t>(m / 2);
            rest[last] = static_cast<std::int8_t>(m - m / 2);
            const int a = plan(half);
            const int b = plan(rest);
            steps[stepCount++] = {entry, a, b, false};
        } else {
            AngleMultipliers prefix = v, multiple{};
            prefix[last] = 0;
            multiple[last] = static_cast<std::int8_t>(m < 0 ? -m : m);
            const int a = plan(prefix);
            const int b = plan(multiple);
            steps[stepCount++] = {entry, a, b, m < 0};
        }
        computed[entry] = true;
        return entry;
    }
};

// The plan for a table of N combinations (each listed once).
template <std::size_t N, std::size_t Capacity = 3 * N + 40>
constexpr CombinationPlan<Capacity> MakeCombinationPlan(const std::array<AngleMultipliers, N>& combinations)
{
    CombinationPlan<Capacity> p;
    for (int& e : p.baseEntry) e = -1;
    for (const AngleMultipliers& c : combinations) p.entryOf(c);
    if (p.entries != static_cast<int>(N)) throw "a combination is listed twice";
    p.one = p.entryOf(AngleMultipliers{});
    p.computed[p.one] = true;
    for (const AngleMultipliers& c : combinations) p.plan(c);
    return p;
}

namespace combinations_detail {

// A pair of doubles in one register; GCC's vector extension, which falls
// back to plain code where the target has no such registers.
using Pair = double __attribute__((vector_size(16)));
using PairIndex = long long __attribute__((vector_size(16)));

// (x.c y.c - x.s y.s, x.s y.c + x.c y.s) as (x.c, x.s) y.c + (x.s, x.c)(-y.s, y.s):
// the same products and sums, rounded the same, in two pairs.
template <CombinationStep S>
inline void Apply(CosSin* entry)
{
    Pair x;
    std::memcpy(&x, &entry[S.a], sizeof x);
    const double yc = entry[S.b].c, ys = S.negate ? -entry[S.b].s : entry[S.b].s;
    const Pair swapped = __builtin_shuffle(x, PairIndex{1, 0});
    const Pair r = x * yc + swapped * Pair{-ys, ys};
    std::memcpy(&entry[S.to], &r, sizeof r);
}

template <const auto& Plan, std::size_t... I>
inline void ApplySteps(CosSin* entry, std::index_sequence<I...>)
{
    (Apply<Plan.steps[I]>(entry), ...);
}

template <const auto& Plan, std::size_t... J>
inline void LoadBases(const CosSin* base, CosSin* entry, std::index_sequence<J...>)
{
    ((Plan.baseEntry[J] >= 0 ? void(entry[Plan.baseEntry[J]] = base[J]) : void()), ...);
}

}  // namespace combinations_detail

// Entries one evaluation of Plan writes (the combinations and the scratch).
template <const auto& Plan>
inline constexpr int kCombinationEntries = Plan.entries;

// cos and sin of every combination of Plan into entry[0, N), from those of
// the base angles (base[j] is read only for the bases the table uses);
// entry holds kCombinationEntries<Plan> values.
template <const auto& Plan>
inline void EvaluateCombinations(const CosSin* base, CosSin* entry)
{
    entry[Plan.one] = {1, 0};
    combinations_detail::LoadBases<Plan>(base, entry, std::make_index_sequence<kMaxCombinationBases>{});
    combinations_detail::ApplySteps<Plan>(entry, std::make_index_sequence<Plan.stepCount>{});
}

}  // namespace caelivo
