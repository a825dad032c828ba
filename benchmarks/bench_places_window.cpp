// bench_places_window - the places window on the main window shown offscreen
// at 1000 x 800 over the shipped places, a stored person born in Prague as
// the natal chart and the transit chart shown (mode 4): opening the window
// with the map offline, a keystroke in its place search, a corrected
// latitude posted with the natal and transit slots refreshed, and the
// state chosen for a reverse answer in a US county. Each checks its result:
// the first place shown, the place found, the slots' new latitude and the
// file's row, the state.
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "drawing/ComputeDriver.h"
#include "forms/WindowFlags.h"
#include "people/PeopleTables.h"
#include "people/RegionRules.h"
#include "people/windows/PlacesWindow.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

constexpr int kPrague = 479;

struct Session : bench::MainWindowSession {
    Session() : bench::MainWindowSession(bench::AddBenchPerson)
    {
        start();
        showBenchPerson(true);
    }
    TFrmMista* open(std::int64_t place)
    {
        PlaceToShow = place;
        auto* w = new TFrmMista(window.get());
        w->show();
        QApplication::processEvents();
        return w;
    }
};

void BM_OpenOffline(benchmark::State& state)
{
    Session s;
    for (auto _ : state) {
        TFrmMista* w = s.open(0);
        if (w->EditNazev->text().isEmpty() || !PlacesFormOpen) state.SkipWithError("no place shown");
        state.PauseTiming();
        w->close();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOffline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One keystroke: "Bratisl" grows by a letter, alternating with its shorter form.
void BM_SearchKeystroke(benchmark::State& state)
{
    Session s;
    TFrmMista* w = s.open(0);
    bool longer = true;
    for (auto _ : state) {
        w->SearchEdit1->setText(longer ? u"Bratisl"_qs : u"Bratis"_qs);
        if (!w->EditNazev->text().startsWith(u"Bratis"_qs)) state.SkipWithError("the place was not found");
        longer = !longer;
    }
    w->close();
    delete w;
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Prague's latitude corrected and posted: the file written, the natal and
// transit slots refreshed and the two charts computed and drawn.
void BM_PostWithSlotRefreshMode4(benchmark::State& state)
{
    Session s;
    Persons[4].MistoID = kPrague;
    TFrmMista* w = s.open(kPrague);
    db::Dataset& places = *PeopleTables.TableMista;
    int step = 0;
    for (auto _ : state) {
        const double lat = 50.08 + 0.001 * (step++ % 10);
        w->EditSirka->setText(QLocale().toString(lat, 'f', 6));
        w->EditSirkaChangeTracking();
        const long before = ChartComputationCount();
        w->Button2Click();
        if (places.state() != db::DatasetState::Browse || std::abs(Persons[2].MistoSirka - lat) > 1e-9 ||
            std::abs(Persons[4].MistoSirka - lat) > 1e-9 || ChartComputationCount() - before != 2)
            state.SkipWithError("the post did not refresh the slots");
    }
    w->close();
    delete w;
}
BENCHMARK(BM_PostWithSlotRefreshMode4)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The answer of a point in El Paso County, Texas, to its state (Mountain),
// through the country filter and the US rule's steps.
void BM_ReverseAnswerToState(benchmark::State& state)
{
    Session s;
    const ReverseAddress a{u"El Paso"_qs, u"Texas"_qs, u"El Paso County"_qs, u"US"_qs};
    for (auto _ : state) {
        if (ChooseState(*PeopleTables.TableStat, a, 31.76, -106.49) != 165) state.SkipWithError("wrong state");
    }
}
BENCHMARK(BM_ReverseAnswerToState)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
