// Sidereal time, houses, the further points and stars, asteroids, Arabic
// parts, sidereal and composite charts, the time searches and sunrise, over
// the shipped data files (settings, asteroid elements). Moments walk through
// a fixed-seed list so no cache of a previous moment flatters a figure, and
// every benchmark checks its results (ranges, known values, counts of
// events found), so a faster but wrong build is caught.
#include "core/Aberration.h"
#include "core/Angles.h"
#include "core/ArabicParts.h"
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "core/Composite.h"
#include "core/CoreInit.h"
#include "core/DateCodec.h"
#include "core/Houses.h"
#include "core/Moon.h"
#include "core/Points.h"
#include "core/Settings.h"
#include "core/Sidereal.h"
#include "core/SiderealTime.h"
#include "core/Stars.h"
#include "core/Sun.h"
#include "core/SunRise.h"
#include "core/TimeSearch.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "BenchEnvironment.h"

using namespace caelivo;

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_houses: %s\n", what);
        std::exit(1);
    }
}

// Opening the tables and reading settings runs library code that leaves the
// upper halves of the AVX registers in use; on this machine every later
// call into the maths library then pays a state transition and the
// computations run several times slower. Each benchmark starts clean, so
// the figures are those of the computations themselves.
void ClearUpperVectorState()
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx")) asm volatile("vzeroupper");
#endif
}

struct Environment : bench::CoreBenchEnvironment {
    db::Dataset asteroids{u"Asteroid"_qs};

    Environment()
    {
        asteroids.openTable(program, u"Asteroid"_qs);
        LoadAsteroids(asteroids);
        LoadAsteroidEpochs(program);
        Check(AsteroidEpochCount(1) > 700, "the asteroids' epochs were not loaded");
        InitStarPositions();
        for (int s = 1; s <= 12; ++s) SignRulers[s] = static_cast<byte>((s - 1) % 10 + 1);
    }
};

Environment& Env()
{
    static auto* e = new Environment;
    return *e;
}

std::vector<double> Moments(double fromJd, double toJd, int count)
{
    std::mt19937_64 rng(20260104);
    std::uniform_real_distribution<double> pick(fromJd, toJd);
    std::vector<double> out(count);
    for (double& jd : out) jd = pick(rng);
    return out;
}

bool InRange(double x)
{
    return x >= 0 && x <= 360;
}

void BM_LocalSiderealTime(benchmark::State& state)
{
    const std::vector<double> moments = Moments(1721425.5, 2817152.5, 4096);  // years 1 to 3000
    std::size_t n = 0;
    double sum = 0;
    ClearUpperVectorState();
    for (auto _ : state) {
        const double lst = LocalSiderealTime(moments[n++ % moments.size()], 14.42);
        sum += lst;
        benchmark::DoNotOptimize(sum);
    }
    Check(std::fabs(LocalSiderealTime(2451545.0, 0) - 280.46061837504) < 1e-6, "sidereal time at J2000");
}
BENCHMARK(BM_LocalSiderealTime);

// A chart with system 1 at 50 N (the quadrant system with the most steps).
void BM_CalcHouses(benchmark::State& state)
{
    ResetCoreState();
    const std::vector<double> moments = Moments(2415020.5, 2488069.5, 4096);
    std::size_t n = 0;
    ClearUpperVectorState();
    for (auto _ : state) {
        CalcHouses(14.42, 50.09, moments[n++ % moments.size()], 0, static_cast<int>(state.range(0)));
        benchmark::ClobberMemory();
    }
    for (int s = 1; s <= 16; ++s)
        for (int h = 1; h <= 12; ++h) Check(InRange(HouseCuspsAll[s][h]), "a cusp out of range");
}
BENCHMARK(BM_CalcHouses)->Arg(1)->Arg(4)->Arg(5);

void BM_VertexAndStars(benchmark::State& state)
{
    Env();
    const std::vector<double> moments = Moments(2415020.5, 2488069.5, 4096);
    CalcHouses(14.42, 50.09, 2451545.0, 0, 5);
    std::size_t n = 0;
    ClearUpperVectorState();
    for (auto _ : state) {
        const double jd = moments[n++ % moments.size()];
        CalcVertex(jd, 50.09, 0);
        for (int k = 1; k <= kStarCount; ++k) CalcFixedStar(jd, k, 0);
        benchmark::ClobberMemory();
    }
    for (int k = 1; k <= kStarCount; ++k) Check(InRange(StarPositions[0][k].delka), "a star out of range");
    CalcFixedStar(kStarEpoch, 33, 0);
    Check(StarPositions[0][33].delka == StarList[33].StartPoloha, "Regulus at the star epoch");
}
BENCHMARK(BM_VertexAndStars);

void BM_OneAsteroid(benchmark::State& state)
{
    Env();
    const std::vector<double> moments = Moments(2425977.5, 2476732.5, 4096);  // 1930-2070
    std::size_t n = 0;
    ClearUpperVectorState();
    for (auto _ : state) {
        const double jd = moments[n % moments.size()];
        CalcAsteroid(jd, 1 + static_cast<int>(n % kAsteroidCount), 0);
        ++n;
        benchmark::ClobberMemory();
    }
    CalcAsteroid(2459800.5, 1, 0);  // Ceres at its elements' epoch; the library: 127.288 degrees
    Check(std::fabs(AsteroidPositions[0][1].delka - 127.288) < 0.02, "Ceres at the epoch of its elements");
}
BENCHMARK(BM_OneAsteroid);

void BM_ArabicParts(benchmark::State& state)
{
    Env();
    ResetCoreState();
    const double lon[10] = {0, 300, 100, 10, 20, 30, 40, 50, 60, 70};
    for (int b = 1; b <= 9; ++b) BodyPositions[0][b].delka = lon[b];
    PointPositions[0][13].delka = 250;  // the Sun below the horizon: night
    WriteSetting(u"DenNoc"_qs, u"1"_qs);
    ClearUpperVectorState();
    for (auto _ : state) {
        CalcArabicParts(0);
        benchmark::ClobberMemory();
    }
    Check(ArabicParts[0][9].delka == 250 + 300 - 100 - 360, "part of Fortune at night");
}
BENCHMARK(BM_ArabicParts);

// By day the setting DenNoc is not read.
void BM_ArabicPartsByDay(benchmark::State& state)
{
    Env();
    ResetCoreState();
    const double lon[10] = {0, 200, 100, 10, 20, 30, 40, 50, 60, 70};
    for (int b = 1; b <= 9; ++b) BodyPositions[0][b].delka = lon[b];
    PointPositions[0][13].delka = 250;  // the Sun above the horizon: day
    ClearUpperVectorState();
    for (auto _ : state) {
        CalcArabicParts(0);
        benchmark::ClobberMemory();
    }
    Check(ArabicParts[0][9].delka == 250 + 100 - 200, "part of Fortune by day");
}
BENCHMARK(BM_ArabicPartsByDay);

// A chart of the 30 objects of a full list (bodies, points, asteroids,
// parts and stars) with houses.
void FillFullChart(int slot, double base)
{
    const int objects[30] = {1,  2,  3,  4,  5,   6,   7,   8,   9,   10,  11,  13,  15,  18,  19,
                             101, 102, 103, 104, 117, 201, 209, 210, 272, 301, 310, 333, 348, 356, 365};
    for (int e = 1; e <= 30; ++e) {
        ObjectList[e].Cislo = objects[e - 1];
        for (int s = 0; s <= 5; ++s) ObjectActive[s][e] = 1;
    }
    ObjectCounts[1] = 30;
    for (int b = 1; b <= 10; ++b) BodyPositions[slot][b].delka = std::fmod(base + 37 * b, 360);
    for (int p = 11; p <= 20; ++p) PointPositions[slot][p].delka = std::fmod(base + 11 * p, 360);
    for (int a = 1; a <= 26; ++a) AsteroidPositions[slot][a].delka = std::fmod(base + 13 * a, 360);
    for (int k = 1; k <= 72; ++k) ArabicParts[slot][k].delka = std::fmod(base + 5 * k, 360);
    for (int k = 1; k <= 65; ++k) StarPositions[slot][k].delka = std::fmod(base + 5.5 * k, 360);
    HousesKnown[slot] = 1;
    for (int h = 1; h <= 12; ++h) Houses[slot][h].delka = std::fmod(base + 30 * h, 360);
}

void BM_ChartToSidereal(benchmark::State& state)
{
    Env();
    ResetCoreState();
    for (int s = 1; s <= 12; ++s) SignRulers[s] = static_cast<byte>((s - 1) % 10 + 1);
    FillFullChart(2, 10);
    FillFullChart(3, 200);
    Persons[3].JD = 2451545.0;
    ClearUpperVectorState();
    for (auto _ : state) {
        ChartToSidereal(3);
        benchmark::ClobberMemory();
    }
    Check(std::fabs(SiderealShift[3] + 24.67) < 0.01, "the sidereal shift of 2000");
    for (int b = 1; b <= 10; ++b) Check(InRange(BodyPositions[3][b].delka), "a body out of range");
}
BENCHMARK(BM_ChartToSidereal);

void BM_CalcComposite(benchmark::State& state)
{
    ResetCoreState();
    for (int s = 1; s <= 12; ++s) SignRulers[s] = static_cast<byte>((s - 1) % 10 + 1);
    FillFullChart(2, 10);
    FillFullChart(3, 200);
    ClearUpperVectorState();
    for (auto _ : state) {
        CalcComposite();
        benchmark::ClobberMemory();
    }
    Check(ChartObjectCounts[1][1] == 30 && ChartObjectCounts[1][3] == 5 && ChartObjectCounts[1][6] == 6,
          "the composite counts");
    Check(BodyPositions[1][1].delka == Midpoint(BodyPositions[2][1].delka, BodyPositions[3][1].delka),
          "the composite Sun");
}
BENCHMARK(BM_CalcComposite);

// The slowest search: the crossing shows in the last hour accepted, at its
// last minute (29 hour samples and 60 minute samples).
void BM_FindMoonPhaseTimeWorstCase(benchmark::State& state)
{
    ResetCoreState();
    // New moons of 2000 to 2005 from a daily scan of the elongation.
    std::vector<double> newMoons;
    double previous = -1;
    for (double day = 2451544.5; newMoons.size() < 64; day += 1) {
        CalcSun(day, 6);
        CalcMoon(day, 6);
        const double e = BodyPositions[6][2].FazeStupne;
        if (previous > 180 && e < 180) {
            const double found = FindMoonPhaseTime(day, 0);
            Check(found != -1, "a new moon of the scan not found");
            newMoons.push_back(found);
        }
        previous = e;
    }
    std::size_t n = 0;
    ClearUpperVectorState();
    for (auto _ : state) {
        const double t = newMoons[n++ % newMoons.size()];
        const double jd = t + 1 - (28 + 59.5 / 60) / 24;  // crossing at 28 h 59.5 min after jd - 1
        const double found = FindMoonPhaseTime(jd, 0);
        if (std::fabs(found - t) > 1.5 / 1440) Check(false, "the worst-case search missed its new moon");
    }
}
BENCHMARK(BM_FindMoonPhaseTimeWorstCase)->Unit(benchmark::kMicrosecond);

// Every quarter of the Moon in 100 years: a daily scan of the elongation,
// and a search on each day a quarter falls.
void BM_MoonQuarters100Years(benchmark::State& state)
{
    ResetCoreState();
    int found = 0;
    ClearUpperVectorState();
    for (auto _ : state) {
        found = 0;
        const double from = 2451544.5, to = from + 36525;
        double previous = -1;
        for (double day = from; day <= to; day += 1) {
            CalcSun(day, 6);
            CalcMoon(day, 6);
            const double e = BodyPositions[6][2].FazeStupne;
            if (previous >= 0) {
                for (double q : {0.0, 90.0, 180.0, 270.0}) {
                    if (InArc(previous, e, q) && q != e) {
                        if (FindMoonPhaseTime(day, q) != -1) ++found;
                    }
                }
            }
            previous = e;
        }
    }
    // 100 years hold 1236.8 lunations.
    Check(found >= 4 * 1236 - 4 && found <= 4 * 1237 + 4, "the number of quarters in 100 years");
    state.counters["quarters"] = found;
}
BENCHMARK(BM_MoonQuarters100Years)->Unit(benchmark::kMillisecond)->Iterations(1);

// The Sun entering each sign in 100 years: a daily scan and a search.
void BM_SunIngresses100Years(benchmark::State& state)
{
    Env();
    int found = 0;
    ClearUpperVectorState();
    for (auto _ : state) {
        found = 0;
        const double from = 2451544.5, to = from + 36525;
        double previous = ObjectLongitudeAt(1, from);
        for (double day = from + 1; day <= to; day += 1) {
            const double lon = ObjectLongitudeAt(1, day);
            const double boundary = 30 * std::floor(lon / 30);
            if (!InArc(previous, lon, boundary) || previous == boundary) {
                previous = lon;
                continue;
            }
            if (FindLongitudeTime(day, boundary, 1) != -1) ++found;
            previous = lon;
        }
    }
    Check(found >= 1198 && found <= 1201, "the number of ingresses in 100 years");
    state.counters["ingresses"] = found;
}
BENCHMARK(BM_SunIngresses100Years)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SunRiseSet(benchmark::State& state)
{
    ResetCoreState();
    const double first = static_cast<double>(DayNumberOf(1900, 1, 1));
    std::size_t n = 0;
    ClearUpperVectorState();
    for (auto _ : state) {
        SunRiseSet(first + static_cast<double>(n++ % 73000), 14.42, 50.09, 1, -0.5, false);
        benchmark::ClobberMemory();
    }
    SunRiseSet(static_cast<double>(DayNumberOf(2024, 6, 21)), 14.42, 50.09, 1, -0.5, false);
    Check(std::fabs(SunRiseSetResult.rise - 3.87) < 0.05, "sunrise in Prague on 21 June 2024");
}
BENCHMARK(BM_SunRiseSet);

// The Sun window's curve: 96 altitudes, every 15 minutes of one day.
void BM_AltitudeDay(benchmark::State& state)
{
    ResetCoreState();
    const double first = static_cast<double>(DayNumberOf(1950, 1, 1));
    std::size_t n = 0;
    double highest = -90;
    ClearUpperVectorState();
    for (auto _ : state) {
        const double day = first + static_cast<double>(n++ % 36500);
        highest = -90;
        for (int k = 0; k < 96; ++k) highest = std::max(highest, SunAltitude(day + k / 96.0, 50.09, 14.42, 1));
        benchmark::DoNotOptimize(highest);
    }
    Check(highest > 15 && highest < 64, "the Sun's highest altitude in Prague");
}
BENCHMARK(BM_AltitudeDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
