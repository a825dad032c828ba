// Zone offsets over the shipped states and clock changes, opening those
// tables, and posts and deletes of persons and clock changes reaching the file.
// Each benchmark checks its result, so a faster but wrong build is caught.
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/DateCodec.h"
#include "people/PeopleTables.h"
#include "people/PersonsStore.h"
#include "people/ZoneOffset.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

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

double local(int y, int mo, int d, int h = 12)
{
    return EncodeDateTime({y, mo, d, h, 0, 0, 0});
}

// The shipped data files in a temporary working directory, all tables open.
struct Environment : bench::CoreBenchEnvironment {
    PeopleDatasets people;
    int czechia = 0;
    std::vector<int> states;

    Environment()
    {
        ThisYear = 2025;
        OpenPeopleTables(personal, people);
        czechia = personal.query(u"SELECT ID FROM Stat WHERE Kod = 'CZ'"_qs).rows.value(0).value(0).toInt();
        for (const QVariantList& row : personal.query(u"SELECT ID FROM Stat"_qs).rows)
            states.push_back(row[0].toInt());
        checkAnchors();
    }

    // Offsets the history books give, so that a fast but wrong lookup fails.
    void checkAnchors() const
    {
        check(ZoneOffsetAt(czechia, local(2020, 7, 1)) == 2, "Czechia, summer 2020");
        check(ZoneOffsetAt(czechia, local(2020, 1, 1)) == 1, "Czechia, winter 2020");
        check(ZoneOffsetAt(czechia, local(1946, 12, 15)) == 0, "Czechia, winter time of 1946");
        check(ZoneOffsetAt(208, local(2020, 1, 15)) == 11, "Sydney, summer 2020");
        check(ZoneOffsetAt(1, local(2013, 7, 1)) == 4, "Moscow 2013");
    }
};

Environment& env()
{
    static auto* e = new Environment;
    return *e;
}

// Random states and local moments from 1900 to 2030, fixed seed.
void BM_ZoneOffsetAtRandom(benchmark::State& st)
{
    Environment& e = env();
    std::mt19937 random(42);
    std::uniform_real_distribution<double> moment(local(1900, 1, 1, 0), local(2031, 1, 1, 0));
    std::vector<std::pair<int, double>> queries;
    for (int i = 0; i < 4096; ++i)
        queries.emplace_back(e.states[random() % e.states.size()], moment(random));
    size_t i = 0;
    for (auto _ : st) {
        const auto& [state, t] = queries[i++ & 4095];
        benchmark::DoNotOptimize(ZoneOffsetAt(state, t));
    }
    e.checkAnchors();
}
BENCHMARK(BM_ZoneOffsetAtRandom);

// Every day at noon for 100 years, one state.
void BM_ZoneOffsetAtDailyCentury(benchmark::State& st)
{
    Environment& e = env();
    const double from = local(1925, 1, 1);
    const double to = local(2025, 1, 1);
    const double summer2020From = local(2020, 1, 1);
    const double summer2020To = local(2021, 1, 1);
    int summerDays2020 = 0;
    for (auto _ : st) {
        summerDays2020 = 0;
        for (double t = from; t < to; t += 1) {
            const double z = ZoneOffsetAt(e.czechia, t);
            summerDays2020 += t >= summer2020From && t < summer2020To && z == 2;
        }
    }
    // Summer time of 2020: 29 March to 24 October at noon.
    check(summerDays2020 == 210, "summer days of 2020");
    st.counters["lookups"] = to - from;
}
BENCHMARK(BM_ZoneOffsetAtDailyCentury)->Unit(benchmark::kMillisecond);

// Opening Stat and LC as the main window does, and the first lookup, which
// builds the locate index.
void BM_OpenStatAndLC(benchmark::State& st)
{
    Environment& e = env();
    db::Dataset stat, lc;
    for (auto _ : st) {
        stat.setCachedUpdates(true);
        stat.setOrder(StatColumn);
        stat.openTable(e.personal, u"Stat"_qs);
        lc.setCachedUpdates(true);
        lc.openTable(e.personal, u"LC"_qs);
        benchmark::DoNotOptimize(lc.findRow({u"Stat"_qs, u"Rok"_qs}, {e.czechia, 2020}));
        benchmark::DoNotOptimize(stat.findRow(u"ID"_qs, e.czechia));
    }
    check(stat.recordCount() == int(e.states.size()), "states");
    check(lc.recordCount() == e.people.TableLC.recordCount(), "clock changes");
    check(lc.findRow({u"Stat"_qs, u"Rok"_qs}, {e.czechia, 2020}) >= 0, "Czechia 2020");
}
BENCHMARK(BM_OpenStatAndLC)->Unit(benchmark::kMillisecond);

// A post of one person: the rules apply and commit it.
void BM_PostPerson(benchmark::State& st)
{
    Environment& e = env();
    db::Dataset& osoby = e.people.TableOsoby;
    check(osoby.locate(u"ID"_qs, 1), "the example person");
    int n = 0;
    for (auto _ : st) {
        osoby.edit();
        osoby.setValue(u"Adresa"_qs, QString::number(++n));
        osoby.post();
    }
    check(!osoby.hasPendingUpdates(), "nothing pending");
    check(e.personal.query(u"SELECT Adresa FROM Osoby WHERE ID = 1"_qs).rows[0][0].toString() == QString::number(n),
          "the last post in the file");
}
BENCHMARK(BM_PostPerson)->Unit(benchmark::kMillisecond)->UseRealTime();

// A post of one clock change.
void BM_PostClockChange(benchmark::State& st)
{
    Environment& e = env();
    db::Dataset& lc = e.people.TableLC;
    check(lc.locate({u"Stat"_qs, u"Rok"_qs}, {e.czechia, 2020}), "Czechia 2020");
    int n = 0;
    for (auto _ : st) {
        lc.edit();
        lc.setValue(u"Standard"_qs, 1 + (++n % 2));
        lc.post();
    }
    check(!lc.hasPendingUpdates(), "nothing pending");
    check(e.personal.query(u"SELECT Standard FROM LC WHERE Stat = ? AND Rok = 2020"_qs, {e.czechia}).rows[0][0].toInt() ==
              1 + n % 2,
          "the last post in the file");
}
BENCHMARK(BM_PostClockChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// Deleting a person with 1,000 events: the events leave the file at once and
// the events table is read again.
void BM_DeletePersonWithEvents(benchmark::State& st)
{
    Environment& e = env();
    db::Dataset& osoby = e.people.TableOsoby;
    qint64 person = 0;
    for (auto _ : st) {
        st.PauseTiming();
        osoby.insert();
        osoby.setValue(u"Jmeno"_qs, u"Benchmark"_qs);
        osoby.post();
        person = osoby.value(u"ID"_qs).toLongLong();
        e.personal.begin();
        for (int i = 0; i < 1000; ++i)
            e.personal.exec(u"INSERT INTO Event (ID, Osoba, Nazev, Datum) VALUES (?, ?, 'E', ?)"_qs,
                            {person * 10000 + i, person, 40000.0 + i});
        e.personal.commit();
        e.people.TableEvent.refresh();
        st.ResumeTiming();
        osoby.remove();
    }
    check(e.personal.query(u"SELECT count(*) FROM Event WHERE Osoba = ?"_qs, {person}).rows[0][0].toInt() == 0,
          "the events left the file");
    check(e.people.TableEvent.findRow(u"Osoba"_qs, person) < 0, "the events left the table");
}
BENCHMARK(BM_DeletePersonWithEvents)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new event key while 5,000 keys run ahead of the clock (events saved
// faster than one a second): one query over the index on Event.ID.
void BM_NewEventKeyAhead(benchmark::State& st)
{
    Environment& e = env();
    // Keys handed out stay handed out: each run starts a new run of keys.
    static qint64 run = 0;
    const qint64 clock = 1900000000 + 1000000 * run++;
    e.personal.begin();
    for (qint64 k = clock; k < clock + 5000; ++k)
        e.personal.exec(u"INSERT INTO Event (ID, Osoba, Nazev) VALUES (?, 0, 'ahead')"_qs, {k});
    e.personal.commit();
    // Each key is stored as a post would, so the run grows by one a time.
    e.personal.begin();
    qint64 key = 0;
    for (auto _ : st) {
        key = NewEventKey(clock);
        e.personal.exec(u"INSERT INTO Event (ID, Osoba, Nazev) VALUES (?, 0, 'ahead')"_qs, {key});
    }
    e.personal.commit();
    check(key == clock + 5000 + qint64(st.iterations()) - 1, "the next free key");
    e.personal.exec(u"DELETE FROM Event WHERE Osoba = 0 AND Nazev = 'ahead'"_qs);
}
BENCHMARK(BM_NewEventKeyAhead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
