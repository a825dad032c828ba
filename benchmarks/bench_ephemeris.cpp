// The ephemeris: one chart's ten bodies, and one sample of a time search.
// The moment moves every iteration (a fixed-seed walk inside the span), so
// no cache of a previous moment flatters the figure; each benchmark checks
// its positions against the known J2000 values and the range of every
// longitude, so a faster but wrong build is caught.
#include "core/Aberration.h"
#include "core/ChartModel.h"
#include "core/Moon.h"
#include "core/Planets.h"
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
        {CalcNeptune, 9, 303.2032, 0.003, 2.135, 0.01},      {CalcPluto, 10, 251.4639, 0.0001, 4.21, 0.005},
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

BENCHMARK(BM_TenBodies_1900_2100);
BENCHMARK(BM_TenBodies_0001_0100);
BENCHMARK(BM_TenBodies_2900_3000);
BENCHMARK(BM_SearchSample);

}  // namespace

BENCHMARK_MAIN();
