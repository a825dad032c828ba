// The computation of a whole chart of 30 objects against libswe computing
// the positions of the same objects in the same process. Our chart: the
// here-and-now slot behind a transit chart (computed, not drawn): ten
// bodies, houses, ten points, four asteroids, two Arabic parts, four fixed
// stars, balance, dignities, aspects and parallels. libswe's chart: the
// positions with speeds of the ten bodies, the mean node and apogee and the
// four asteroids from its files, the houses with ascendant, midheaven and
// vertex, and the same four stars; parts, aspects and the rest are not
// libswe's work and are left out of its side. Each minute of a day is one
// chart on both sides. Both check their results, so a faster but wrong
// build is caught.
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "drawing/ComputeDriver.h"
#include "drawing/DrawingState.h"

#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchEnvironment.h"

using namespace caelivo;

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::exit(1);
    }
}

constexpr int kThirtyObjects[30] = {1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  11,  12,  13,  14,  15,
                                    16, 17, 18, 19, 20, 101, 102, 103, 104, 201, 209, 301, 310, 333, 348};
// Stars 1, 10, 33 and 48 of the shipped list, by libswe's names.
const char* const kStarNames[4] = {"Deneb Kaitos", "Algol", "Regulus", "Antares"};
constexpr double kPragueLatitude = 50.09, kPragueLongitude = 14.42;

// The shipped data files, the core's tables, the asteroids and the thirty
// objects chosen and shown in every slot; libswe pointed at its files.
struct Environment : bench::CoreBenchEnvironment {
    db::Dataset asteroids{u"Asteroid"_qs};
    double start = 0;  // the first moment of the charts

    Environment()
    {
        SelectLanguageColumns(2);
        asteroids.setOrder(u"ID"_qs);
        asteroids.openTable(program, u"Asteroid"_qs);
        LoadAsteroids(asteroids);
        LoadAsteroidEpochs(program);
        ResetDrawingState();
        LoadOrbTable();
        LoadAspectVisibility();
        LoadObjectVisibility();
        LoadSignRulers();
        for (int i = 0; i < 30; ++i) ObjectList[i + 1].Cislo = kThirtyObjects[i];
        for (int s = 0; s <= 4; ++s)
            for (int i = 1; i <= 30; ++i) ObjectVisible[s][i] = 1;
        CountObjectsByCategory();
        FillObjectNames();
        for (const int s : {0, 2, 4}) {
            Clovek& p = Persons[s];
            p.Datum = DayNumberOf(2025, 6, 15);
            p.Cas = 0.5;
            p.Zona = 1;
            p.JD = LocalToJulianDay(CombineDateTime(p.Datum, p.Cas), p.Zona);
            p.MistoSirka = kPragueLatitude;
            p.MistoDelka = kPragueLongitude;
            p.Dum = 1;
            p.CasNeznamy = 0;
            HousesKnown[s] = 1;
        }
        FilterComputableObjects();
        ChartMode = 4;
        start = Persons[0].JD;
        swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
    }
};

Environment& env()
{
    static auto* e = new Environment;
    return *e;
}

// One chart of ours at a moment (Julian day, universal time).
void ourChart(double jd)
{
    Persons[0].JD = jd;
    ComputeChart(0);
}

constexpr int kSweFlags = SEFLG_SWIEPH | SEFLG_SPEED;

// libswe's bodies and houses of the same chart; false when a call fails.
bool libsweBodiesAndHouses(double jd)
{
    static const int kBodies[] = {SE_SUN,     SE_MOON,      SE_MERCURY,   SE_VENUS, SE_MARS,  SE_JUPITER,
                                  SE_SATURN,  SE_URANUS,    SE_NEPTUNE,   SE_PLUTO, SE_MEAN_NODE, SE_MEAN_APOG,
                                  SE_CERES,   SE_PALLAS,    SE_JUNO,      SE_VESTA};
    double x[6];
    char error[AS_MAXCH];
    bool ok = true;
    for (const int body : kBodies) ok &= swe_calc_ut(jd, body, kSweFlags, x, error) >= 0;
    double cusps[13], angles[10];
    ok &= swe_houses_ex(jd, 0, kPragueLatitude, kPragueLongitude, 'P', cusps, angles) >= 0;
    benchmark::DoNotOptimize(x);
    return ok;
}

// libswe's fixed stars of the chart, looked up by name as its interface asks.
bool libsweStars(double jd)
{
    double x[6];
    char error[AS_MAXCH];
    bool ok = true;
    for (const char* star : kStarNames) {
        char name[SE_MAX_STNAME + 1];
        std::strncpy(name, star, sizeof name);
        name[SE_MAX_STNAME] = 0;
        ok &= swe_fixstar2_ut(name, jd, kSweFlags, x, error) >= 0;
    }
    benchmark::DoNotOptimize(x);
    return ok;
}

// libswe's positions of the same objects; false when a call fails.
bool libsweChart(double jd)
{
    const bool bodies = libsweBodiesAndHouses(jd);
    return libsweStars(jd) && bodies;
}

void BM_ComputeChartThirtyObjects(benchmark::State& st)
{
    const double start = env().start;
    long n = 0;
    for (auto _ : st) ourChart(start + double(n++ % 1440) / 1440);
    check(ChartObjectCounts[0][1] == 30, "every object active");
    check(AsteroidPositions[0][1].delka > 0 && StarPositions[0][48].delka > 0, "asteroids and stars computed");
}
BENCHMARK(BM_ComputeChartThirtyObjects)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LibsweChartThirtyObjects(benchmark::State& st)
{
    const double start = env().start;
    long n = 0;
    bool ok = true;
    for (auto _ : st) ok &= libsweChart(start + double(n++ % 1440) / 1440);
    check(ok, "libswe computed every object from its files");
}
BENCHMARK(BM_LibsweChartThirtyObjects)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Both charts in turn at the same moments, so that the load of the machine
// falls on both alike; the counter `ratio` is our time over libswe's.
void BM_ChartRatioToLibswe(benchmark::State& st)
{
    using Clock = std::chrono::steady_clock;
    const double start = env().start;
    Clock::duration ours{}, theirs{}, theirStars{};
    long n = 0;
    bool ok = true;
    for (auto _ : st) {
        const double jd = start + double(n++ % 1440) / 1440;
        const auto t0 = Clock::now();
        ourChart(jd);
        const auto t1 = Clock::now();
        ok &= libsweBodiesAndHouses(jd);
        const auto t2 = Clock::now();
        ok &= libsweStars(jd);
        const auto t3 = Clock::now();
        ours += t1 - t0;
        theirs += t3 - t1;
        theirStars += t3 - t2;
    }
    check(ok, "libswe computed every object from its files");
    st.counters["ours_us"] = std::chrono::duration<double, std::micro>(ours).count() / double(n);
    st.counters["libswe_us"] = std::chrono::duration<double, std::micro>(theirs).count() / double(n);
    st.counters["ratio"] = double(ours.count()) / double(theirs.count());
    // libswe's star look-ups by name are a large share of its chart; the
    // ratio without them shows how much of the lead they make.
    st.counters["libswe_stars_us"] = std::chrono::duration<double, std::micro>(theirStars).count() / double(n);
    st.counters["ratio_to_bodies_and_houses"] = double(ours.count()) / double((theirs - theirStars).count());
}
BENCHMARK(BM_ChartRatioToLibswe)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
