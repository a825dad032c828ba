// Aspect grids, parallels, chart balance and strength points of one fixed
// chart over the shipped data files (orbs, settings, phrases, Suma).
// Each benchmark checks its grid or texts against the values this chart
// gives, so a faster but wrong build is caught.
#include "core/Aspects.h"
#include "core/Balance.h"
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/Dignities.h"
#include "core/Phrases.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "BenchEnvironment.h"

using namespace caelivo;

namespace {

// The core's tables open, orbs and balance texts loaded, body names set.
struct Environment : bench::CoreBenchEnvironment {
    // Language columns are selected ahead of the loads that follow. The ten body names come from
    // phrases 833 to 842, phrase 832 + b for body b.
    Environment()
    {
        SelectLanguageColumns(2);
        LoadOrbTable();
        LoadSumaTexts();
        for (int b = 1; b <= 10; ++b) ObjectNames[b] = PhraseText(832 + b);
    }
};

Environment& env()
{
    // Built at the first call and then shared, so the data files are loaded once however often the
    // library reruns a benchmark function. It is never deleted, so its destructor does not run at
    // exit.
    static auto* e = new Environment;
    return *e;
}

// Ends the whole process with status 1 at the first wrong result, so no later benchmark runs.
void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::exit(1);
    }
}

// A natal chart (slot 2): objects 1..20 and the house cusps.
constexpr double kNatal[21] = {0,     280.4, 15.2,  265.1, 300.7, 130.3, 55.9,  190.2, 250.6, 275.4, 215.8,
                               100.1, 280.1, 12.5,  192.5, 280.3, 100.3, 160.2, 33.3,  200.1, 20.1};
constexpr double kCusps[13] = {0, 12.5, 40.2, 70.8, 100.3, 130.9, 160.1, 192.5, 220.2, 250.8, 280.3, 310.9, 340.1};

// The same objects in another chart, moved by a fixed rule.
double moved(double lon, int i)
{
    // Non-negative input keeps the result within 0 up to but not including 360. Object 1: 280.4 *
    // 1.37 + 47.3 = 431.448, which wraps to 71.448.
    return std::fmod(lon * 1.37 + 47.3 * i, 360.0);
}

void setList(std::initializer_list<int> objects)
{
    // Every entry is cleared first, because activateAll treats a non-zero Cislo as a listed object
    // and a longer list from an earlier benchmark would otherwise leave its tail behind. Filling
    // starts at entry 1; entry 0 stays zero.
    for (Objekt& e : ObjectList) e.Cislo = 0;
    int entry = 0;
    for (int object : objects) ObjectList[++entry].Cislo = object;
}

// Objects 1..20 in slot s, the next ten entries when listed: asteroids 101..105,
// parts 201..203, stars 301 and 302.
void placeChart(int s, bool natal)
{
    for (int n = 1; n <= 20; ++n) {
        const double lon = natal ? kNatal[n] : moved(kNatal[n], n);
        if (n <= 10) {
            PL& b = BodyPositions[s][n];
            b.delka = lon;
            // Declination swings within 23.4 degrees either way. Natal body 1: sin(280.4 - 3
            // degrees) * 23.4 gives about -23.2.
            b.deklinace = 23.4 * std::sin((lon - 3 * n) * M_PI / 180);
            // Body 2 swings within 5.1 degrees at twice its longitude; the others rise evenly from
            // -1.2 for body 1 to 1.5 for body 10.
            b.sirka = n == 2 ? 5.1 * std::sin(lon * M_PI / 90) : 0.3 * n - 1.5;
            b.rychlost = 0.5 + 0.1 * n;
            b.retr = n % 4 == 3;
            // Houses follow the index, 2 for body 1 up to 11 for body 10, and are not derived from
            // the cusps.
            b.Dum = byte(n % 12 + 1);
            b.Faze = 1;
        } else {
            PointPositions[s][n].delka = lon;
        }
    }
    // Asteroids, parts and stars ignore the natal flag, so they stand at the same longitudes in
    // every slot they are placed in. The offsets 20, 30 and 40 give each group its own shift.
    for (int a = 1; a <= 5; ++a) {
        AsteroidPositions[s][a].delka = moved(kNatal[a], 20 + a);
        AsteroidPositions[s][a].deklinace = 2.0 * a - 5;
        AsteroidPositions[s][a].sirka = 0.7 * a - 2;
    }
    // Slot 5 gets no parts, stars or cusps; the period search that uses it lists only objects 1 to
    // 20.
    if (s <= 4) {
        for (int p = 1; p <= 3; ++p) ArabicParts[s][p].delka = moved(kNatal[p + 5], 30 + p);
        for (int t = 1; t <= 2; ++t) StarPositions[s][t].delka = moved(kNatal[t + 8], 40 + t);
        for (int k = 1; k <= 12; ++k) Houses[s][k].delka = natal ? kCusps[k] : moved(kCusps[k], 50 + k);
        HousesKnown[s] = 1;
        HousesShown[s] = 1;
    }
}

void activateAll(int s)
{
    // Depends on setList having run; unlisted entries are switched off as well.
    for (int e = 1; e <= 30; ++e) ObjectActive[s][e] = ObjectList[e].Cislo != 0;
}

void showKinds(int s, int count)
{
    // Kinds above count are switched off explicitly, so a wider choice made by an earlier
    // benchmark does not carry over.
    for (int k = 1; k <= 20; ++k) AspectVisible[s][k] = k <= count;
}

const std::initializer_list<int> kTwenty = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
const std::initializer_list<int> kThirty = {1,  2,  3,  4,  5,  6,  7,   8,   9,   10,  11,  12,  13,  14,  15,
                                            16, 17, 18, 19, 20, 101, 102, 103, 104, 105, 201, 202, 203, 301, 302};

// Aspects found and the sum of their kinds and distances: a digest of a grid.
struct Digest {
    int aspects = 0, kinds = 0;
    double distances = 0;
};

Digest digest(int s)
{
    Digest d;
    // Both halves of the grid are summed, so a pair stored in both directions counts twice.
    for (int r = 1; r <= 42; ++r)
        for (int c = 1; c <= 42; ++c) {
            const AspectCell& cell = AspectGrid[s][r][c];
            d.aspects += cell.Aspect != 0;
            d.kinds += cell.Aspect;
            d.distances += cell.Distance;
        }
    return d;
}

void report(benchmark::State& st, const Digest& d)
{
    st.counters["aspects"] = d.aspects;
    st.counters["kinds"] = d.kinds;
    st.counters["distances"] = d.distances;
}

void BM_CalcAspects(benchmark::State& st)
{
    env();
    const bool thirty = st.range(0) == 30;
    setList(thirty ? kThirty : kTwenty);
    placeChart(2, true);
    activateAll(2);
    showKinds(2, 20);
    for (auto _ : st) {
        CalcAspects(2);
        // The results go to global grids; this makes the compiler treat those writes as observed,
        // so they are not optimised away.
        benchmark::ClobberMemory();
    }
    const Digest d = digest(2);
    report(st, d);
    // The counts and kind sums are compared exactly; the distance sum is only reported.
    check(d.aspects == (thirty ? 608 : 424) && d.kinds == (thirty ? 4306 : 3118), "aspects of the natal chart");
    // Entries 1 and 9 stand at 280.4 and 275.4, five degrees apart, and the pair must appear in
    // both directions.
    check(AspectGrid[2][1][9].Aspect == 1 && AspectGrid[2][9][1].Aspect == 1, "Sun conjunct Neptune");
}
BENCHMARK(BM_CalcAspects)->Arg(20)->Arg(30);

// The period search: 20 natal entries against 13 transit entries, the first
// five kinds, no cusps.
void BM_CalcCrossAspectsPeriodSearch(benchmark::State& st)
{
    env();
    setList(kTwenty);
    placeChart(2, true);
    placeChart(5, false);
    activateAll(2);
    // Has to follow placeChart, which sets this flag to 1.
    HousesShown[2] = 0;
    // Of the twenty listed entries, 2, 13 to 16, 19 and 20 are left out, which leaves 13.
    for (int e = 1; e <= 30; ++e)
        ObjectActive[5][e] = e != 2 && !(e >= 13 && e <= 16) && e != 19 && e != 20 && ObjectList[e].Cislo != 0;
    showKinds(5, 5);
    for (auto _ : st) {
        CalcCrossAspects(5);
        benchmark::ClobberMemory();
    }
    const Digest d = digest(5);
    report(st, d);
    check(d.aspects == 13 && d.kinds == 39, "aspects between slot 5 and the natal chart");
    HousesShown[2] = 1;
}
BENCHMARK(BM_CalcCrossAspectsPeriodSearch);

// Transit against natal, 30 entries each with the cusps of both, all kinds.
void BM_CalcCrossAspectsFull(benchmark::State& st)
{
    env();
    setList(kThirty);
    placeChart(2, true);
    // placeChart also turns the houses of slots 2 and 4 on, which brings the cusps of both into
    // this run.
    placeChart(4, false);
    activateAll(2);
    activateAll(4);
    showKinds(4, 20);
    for (auto _ : st) {
        CalcCrossAspects(4);
        benchmark::ClobberMemory();
    }
    const Digest d = digest(4);
    report(st, d);
    check(d.aspects == 257 && d.kinds == 1933, "aspects between the transit and the natal chart");
}
BENCHMARK(BM_CalcCrossAspectsFull);

void BM_Parallels(benchmark::State& st)
{
    env();
    setList(kThirty);
    placeChart(2, true);
    activateAll(2);
    for (auto _ : st) {
        CalcDeclinationParallels(2);
        CalcLatitudeParallels(2);
        benchmark::ClobberMemory();
    }
    int declination = 0, latitude = 0;
    for (int i = 1; i <= 30; ++i)
        for (int j = 1; j <= 30; ++j) {
            declination += DeclinationParallels[2][i][j].Kind != 0;
            latitude += LatitudeParallels[2][i][j].Kind != 0;
        }
    st.counters["declination"] = declination;
    st.counters["latitude"] = latitude;
    check(declination == 26 && latitude == 76, "parallels of the natal chart");
}
BENCHMARK(BM_Parallels);

void BM_BalanceAndScores(benchmark::State& st)
{
    env();
    setList(kTwenty);
    placeChart(2, true);
    activateAll(2);
    showKinds(2, 5);
    // The aspect grid is filled once outside the timed loop, so only the balance and the scores
    // are measured.
    CalcAspects(2);
    for (auto _ : st) {
        CalcChartBalance(2);
        CalcPlanetScores(2);
        benchmark::ClobberMemory();
    }
    int points = 0;
    // The total holds after any number of iterations only if each scoring call starts afresh
    // instead of adding to the last.
    for (int b = 1; b <= 10; ++b) points += BodyPositions[2][b].Body;
    st.counters["points"] = points;
    // Slightly outward (14 against 10), water lacking (3 against 6 to 8).
    check(BalanceText[2] == BalancePhrases[1] + u' ' + BalancePhrases[26] + u' ', "balance text");
    // Longitude 280.4 lies 10.4 degrees into Capricorn, which spans 270 to 300.
    check(BodyPositions[2][1].Sila == u"Peregrine"_qs, "the Sun in Capricorn");
    check(points == 63, "strength points of the natal chart");
}
BENCHMARK(BM_BalanceAndScores);

}  // namespace

BENCHMARK_MAIN();
