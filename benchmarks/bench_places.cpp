// The shipped places: opening table Mista of the built personal.dbm and
// ordering it by the Czech name, as the main window's TableMista does, through
// the dataset layer. The result is checked (row count, Czech order, the home
// place and a prefix search), so a faster but wrong build is caught.
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

#include <QCollator>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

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

struct Environment {
    QTemporaryDir dir;
    db::Connection personal;
    int places = 0;

    Environment()
    {
        bench::BuildDataFiles(dir.path(), {u"personal"_qs});
        personal.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadOnly);
        places = personal.query(u"SELECT count(*) FROM Mista"_qs).rows.value(0).value(0).toInt();
        check(places > 20000, "the shipped places");
    }
};

Environment& env()
{
    static auto* e = new Environment;
    return *e;
}

void checkOrderedPlaces(db::Dataset& ds, int places)
{
    check(ds.recordCount() == places, "row count");
    QCollator czech{QLocale(QLocale::Czech)};
    czech.setCaseSensitivity(Qt::CaseInsensitive);
    const int name = ds.requireField(u"NazevCZ"_qs);
    for (int r = 1; r < ds.recordCount(); ++r)
        check(czech.compare(ds.valueAt(r - 1, name).toString(), ds.valueAt(r, name).toString()) <= 0, "Czech order");
    check(ds.locate(u"ID"_qs, 479) && ds.text(u"NazevCZ"_qs) == u"Praha"_qs, "home place 479");
    check(ds.locatePrefix(u"NazevCZ"_qs, u"víd"_qs) && ds.text(u"NazevCZ"_qs) == u"Vídeň"_qs, "prefix search");
}

// Open with cached updates and order by NazevCZ: the places table of the
// main window as it starts in Czech.
void BM_OpenPlacesOrderedByCzechName(benchmark::State& st)
{
    Environment& e = env();
    for (auto _ : st) {
        db::Dataset ds(u"Mista"_qs);
        ds.setCachedUpdates(true);
        ds.openTable(e.personal, u"Mista"_qs);
        ds.setOrder(u"NazevCZ"_qs);
        benchmark::DoNotOptimize(ds.recordCount());
        st.PauseTiming();
        if (st.iterations() == 0)
            checkOrderedPlaces(ds, e.places);
        st.ResumeTiming();
    }
    st.counters["rows"] = e.places;
}
BENCHMARK(BM_OpenPlacesOrderedByCzechName)->Unit(benchmark::kMillisecond);

// The two parts of it: loading the rows, and the first order by NazevCZ.
void BM_OpenPlaces(benchmark::State& st)
{
    Environment& e = env();
    for (auto _ : st) {
        db::Dataset ds(u"Mista"_qs);
        ds.setCachedUpdates(true);
        ds.openTable(e.personal, u"Mista"_qs);
        check(ds.recordCount() == e.places, "row count");
    }
}
BENCHMARK(BM_OpenPlaces)->Unit(benchmark::kMillisecond);

void BM_OrderPlacesByCzechName(benchmark::State& st)
{
    Environment& e = env();
    for (auto _ : st) {
        st.PauseTiming();
        auto ds = std::make_unique<db::Dataset>(u"Mista"_qs);
        ds->openTable(e.personal, u"Mista"_qs);
        st.ResumeTiming();
        ds->setOrder(u"NazevCZ"_qs);
        st.PauseTiming();
        if (st.iterations() == 0)
            checkOrderedPlaces(*ds, e.places);
        ds.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_OrderPlacesByCzechName)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
