// bench_commands - the partner section's chart commands on the main window
// shown offscreen at 1000 x 800: the combined chart, the composite chart and
// the swap of natal and partner, each with its computation and redraw. The
// partner moves on by an hour before each run, so every run draws a chart
// the picture has not kept. Each benchmark checks the chart it made.
#include "drawing/ComputeDriver.h"
#include "core/Composite.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// The main window over freshly built data files with a natal person (with a
// birth time) and a partner (without one), the partner section open.
struct PartnerSession : bench::MainWindowSession {
    PartnerSession() : bench::MainWindowSession(addPersons)
    {
        start();
        window->TimerTadyTed->stop();
        load(5001);
        window->Label4Click();
        load(5002);
        QApplication::processEvents();
        if (ChartMode != 3 || Persons[2].ID != 5001 || Persons[3].ID != 5002) qFatal("no natal and partner charts");
    }
    static void addPersons(const QString& folder)
    {
        bench::BuildShippedFiles(folder);
        db::Connection c;
        c.open(folder + u"/personal.dbm"_qs, db::OpenMode::ReadWrite);
        c.exec(u"insert into Osoby (ID, Jmeno, Sex, Datum, Misto, Zona, Necas) values "
               "(5001, 'Natal', 1, 36526.5, 479, 1, 0), (5002, 'Partner', 0, 32000.25, 479, 1, 1)"_qs);
    }
    void load(int id)
    {
        if (!window->tables().TableOsoby().locate(u"ID"_qs, id)) qFatal("person %d missing", id);
        window->Button1Click();
    }
};

constexpr double kHour = 1.0 / 24;

void BM_CombinedChart(benchmark::State& state)
{
    PartnerSession session;
    const double natal = Persons[2].JD;
    for (auto _ : state) {
        Persons[3].JD += kHour;
        // From the second run on, the combine starts again from the natal
        // chart it replaced.
        session.window->CornerButton13Click();
        if (Persons[2].ID != -2 || Persons[2].JD != (natal + Persons[3].JD) / 2 || session.window->CombinedNatalId != 5001)
            state.SkipWithError("not the combined chart of natal and partner");
    }
}
BENCHMARK(BM_CombinedChart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CompositeChart(benchmark::State& state)
{
    PartnerSession session;
    for (auto _ : state) {
        state.PauseTiming();
        Persons[3].JD += kHour;
        ComputeChart(3);
        state.ResumeTiming();
        session.window->CornerButton14Click();
        if (ChartMode != 1 ||
            BodyPositions[1][1].delka != Midpoint(BodyPositions[2][1].delka, BodyPositions[3][1].delka))
            state.SkipWithError("not the composite chart");
    }
}
BENCHMARK(BM_CompositeChart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SwapNatalAndPartner(benchmark::State& state)
{
    PartnerSession session;
    std::int64_t natal = 5001;
    for (auto _ : state) {
        Persons[3].JD += kHour;  // computed as the natal chart by the swap
        session.window->CornerButton15Click();
        natal = natal == 5001 ? 5002 : 5001;
        // The partner without a birth time has no houses as the natal chart.
        if (Persons[2].ID != natal || bool(HousesKnown[2]) != (natal == 5001))
            state.SkipWithError("natal and partner not swapped");
    }
}
BENCHMARK(BM_SwapNatalAndPartner)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
