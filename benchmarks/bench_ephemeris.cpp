// The ephemeris: one chart's ten bodies, one sample of a time search, and
// the inline arc tangent and arc sine beside the library's. The moment
// moves every iteration (a fixed-seed walk inside the span), so no cache of
// a previous moment flatters the figure; each benchmark checks its
// positions against the known J2000 values and the range of every
// longitude, and the inverse functions their sums against the long double
// library, so a faster but wrong build is caught.
#include "core/Aberration.h"
#include "core/ChartModel.h"
#include "core/Moon.h"
#include "core/Planets.h"
#include "core/SinCos.h"
#include "core/Sun.h"
#include "core/VenusPluto.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace caelivo;

namespace {

void Fail(const char* what, double value)
{
    std::fprintf(stderr, "bench_ephemeris: %s (%.6f)\n", what, value);
    std::exit(1);
}

void ComputeChartBodies(double jd, int slot)
{
    CalcSun(jd, slot);
    CalcMoon(jd, slot);
    CalcMercury(jd, slot);
    CalcVenus(jd, slot);
    CalcMars(jd, slot);
    CalcJupiter(jd, slot);
    CalcSaturn(jd, slot);
    CalcUranus(jd, slot);
    CalcNeptune(jd, slot);
    CalcPluto(jd, slot);
    for (int body = 1; body <= 10; ++body) ApplyAberration(slot, body);
}

void CalcSunAndMoon(double jd, int slot)
{
    CalcSun(jd, slot);
    CalcMoon(jd, slot);
}

// Known geometric positions and speeds at JD 2451545.0 (before aberration),
// as tests/core/test_ephemeris.cpp checks them.
void CheckJ2000()
{
    const struct {
        void (*calc)(double, int);
        int body;
        double delka, tol, rychlost, speedTol;
    } known[] = {
        {CalcSun, 1, 280.3797, 0.0001, 1.0365, 0.0001},      {CalcSunAndMoon, 2, 223.3238, 0.02, 0.93, 0.03},
        {CalcMercury, 3, 271.9058, 0.0001, 1.583, 0.0005},   {CalcVenus, 4, 241.5793, 0.0001, 1.229, 0.0005},
        {CalcMars, 5, 327.9769, 0.0005, 1.501, 0.0005},      {CalcJupiter, 6, 25.2580, 0.003, 0.205, 0.01},
        {CalcSaturn, 7, 40.3986, 0.003, -0.238, 0.005},      {CalcUranus, 8, 314.8190, 0.003, 1.510, 0.01},
        {CalcNeptune, 9, 303.2032, 0.003, 2.135, 0.01},      {CalcPluto, 10, 251.4648, 0.0001, 4.21, 0.005},
    };
    for (const auto& k : known) {
        k.calc(2451545.0, 6);
        const PL& p = BodyPositions[6][k.body];
        if (std::fabs(p.delka - k.delka) > k.tol) Fail("wrong J2000 position", p.delka);
        if (std::fabs(p.rychlost - k.rychlost) > k.speedTol) Fail("wrong J2000 speed", p.rychlost);
    }
}

std::vector<double> Moments(double fromJd, double toJd, int count)
{
    std::mt19937_64 rng(20260101);
    std::uniform_real_distribution<double> pick(fromJd, toJd);
    std::vector<double> out(count);
    for (double& jd : out) jd = pick(rng);
    return out;
}

void CheckRanges(int slot)
{
    for (int body = 1; body <= 10; ++body) {
        const double l = BodyPositions[slot][body].delka;
        if (!(l >= 0 && l <= 360)) Fail("longitude out of range", l);
    }
}

void TenBodies(benchmark::State& state, double fromJd, double toJd)
{
    ResetCoreState();
    CheckJ2000();
    const std::vector<double> moments = Moments(fromJd, toJd, 4096);
    std::size_t n = 0;
    for (auto _ : state) {
        ComputeChartBodies(moments[n++ % moments.size()], 0);
        benchmark::ClobberMemory();  // the slot's records are the result
    }
    CheckRanges(0);
    state.counters["charts/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TenBodies_1900_2100(benchmark::State& state) { TenBodies(state, 2415020.5, 2488069.5); }
void BM_TenBodies_0001_0100(benchmark::State& state) { TenBodies(state, 1721425.5, 1757583.5); }
void BM_TenBodies_2900_3000(benchmark::State& state) { TenBodies(state, 2780293.5, 2817152.5); }

// One sample of a time search: the Sun, the Moon and their aberration in
// a scratch slot.
void BM_SearchSample(benchmark::State& state)
{
    ResetCoreState();
    CheckJ2000();
    const std::vector<double> moments = Moments(2415020.5, 2488069.5, 4096);
    std::size_t n = 0;
    for (auto _ : state) {
        const double jd = moments[n++ % moments.size()];
        CalcSun(jd, 5);
        CalcMoon(jd, 5);
        ApplyAberration(5, 1);
        ApplyAberration(5, 2);
        benchmark::ClobberMemory();
    }
    for (int body = 1; body <= 2; ++body) {
        const double l = BodyPositions[5][body].delka;
        if (!(l >= 0 && l <= 360)) Fail("longitude out of range", l);
    }
}

// 1024 arguments of a fixed seed: directions of any quadrant and length,
// and sines of any size; the sum of one pass is checked against the long
// double functions (1024 values each within a few units in the last place).
struct InverseArguments {
    std::vector<double> x, y, sine;
    long double atan2Sum = 0, asinSum = 0;
    InverseArguments()
    {
        std::mt19937_64 random(21);
        std::uniform_real_distribution<double> unit(-1, 1), scale(-3, 3);
        for (int n = 0; n < 1024; ++n) {
            x.push_back(unit(random) * std::exp2(scale(random)));
            y.push_back(unit(random) * std::exp2(scale(random)));
            sine.push_back(unit(random));
            atan2Sum += std::atan2(static_cast<long double>(y.back()), static_cast<long double>(x.back()));
            asinSum += std::asin(static_cast<long double>(sine.back()));
        }
    }
};

const InverseArguments& inverseArguments()
{
    static const InverseArguments arguments;
    return arguments;
}

template <class F>
void InversePass(benchmark::State& state, F f, long double reference)
{
    double sum = 0;
    for (auto _ : state) {
        sum = f();
        benchmark::DoNotOptimize(sum);
    }
    if (std::fabs(sum - reference) > 1e-12) Fail("inverse function sum", static_cast<double>(sum - reference));
    state.SetItemsProcessed(state.iterations() * 1024);
}

void BM_ArcTangent2(benchmark::State& state)
{
    const InverseArguments& a = inverseArguments();
    InversePass(state, [&a] {
        double sum = 0;
        for (std::size_t n = 0; n < a.x.size(); ++n) sum += ArcTangent2(a.y[n], a.x[n]);
        return sum;
    }, a.atan2Sum);
}

void BM_LibraryAtan2(benchmark::State& state)
{
    const InverseArguments& a = inverseArguments();
    InversePass(state, [&a] {
        double sum = 0;
        for (std::size_t n = 0; n < a.x.size(); ++n) sum += std::atan2(a.y[n], a.x[n]);
        return sum;
    }, a.atan2Sum);
}

void BM_ArcSineOf(benchmark::State& state)
{
    const InverseArguments& a = inverseArguments();
    InversePass(state, [&a] {
        double sum = 0;
        for (double s : a.sine) sum += ArcSineOf(s);
        return sum;
    }, a.asinSum);
}

void BM_LibraryAsin(benchmark::State& state)
{
    const InverseArguments& a = inverseArguments();
    InversePass(state, [&a] {
        double sum = 0;
        for (double s : a.sine) sum += std::asin(s);
        return sum;
    }, a.asinSum);
}

BENCHMARK(BM_TenBodies_1900_2100);
BENCHMARK(BM_TenBodies_0001_0100);
BENCHMARK(BM_TenBodies_2900_3000);
BENCHMARK(BM_SearchSample);
BENCHMARK(BM_ArcTangent2);
BENCHMARK(BM_LibraryAtan2);
BENCHMARK(BM_ArcSineOf);
BENCHMARK(BM_LibraryAsin);

}  // namespace

BENCHMARK_MAIN();
