// bench_table_windows - the position tables and the aspect grid over the
// main window shown offscreen at 1000 x 800, a stored person born in Prague
// as the natal chart and the transit chart shown (mode 4). The object list
// holds 30 entries, six of every group, listed in both charts; the aspect
// grid's cells all hold an aspect. Each filler is timed alone on its open
// window and checks the rows it wrote; the openers are timed from the click
// until the window has painted.
#include "analyses/windows/AspectGridWindow.h"
#include "analyses/windows/PositionsWindow.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Objects.h"
#include "platform/db/Connection.h"
#include "platform/ui/Grid.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {


struct Session : bench::MainWindowSession {
    Session() : bench::MainWindowSession(bench::AddBenchPerson)
    {
        start();
        showBenchPerson(true);
    }
    // Thirty entries, six of each group, listed in the natal and the
    // transit chart, with houses and every aspect cell set.
    static void fullList()
    {
        int e = 0;
        for (int k = 1; k <= 6; ++k) {
            ObjectList[++e].Cislo = k;
            ObjectList[++e].Cislo = kFirstPoint + k - 1;
            ObjectList[++e].Cislo = kAsteroidBase + k;
            ObjectList[++e].Cislo = kPartBase + k;
            ObjectList[++e].Cislo = kStarBase + k;
        }
        for (int slot : {2, 4}) {
            for (int g = 1; g <= 6; ++g) ChartObjectCounts[slot][g] = g == kGroupAll ? 30 : 6;
            for (int i = 1; i <= 30; ++i) ObjectActive[slot][i] = 1;
            HousesKnown[slot] = 1;
            HousesShown[slot] = 1;
            for (int i = 1; i <= 42; ++i)
                for (int j = 1; j <= 42; ++j) AspectGrid[slot][i][j] = {byte(1 + (i + j) % 11), 90.5, 0.5, 8};
        }
    }
    template <class W>
    W* clickAndPaint(const char* buttonName, QPointer<W>& form)
    {
        static_cast<QPushButton*>(window->control(QString::fromLatin1(buttonName)))->click();
        if (!form) return nullptr;
        form->repaint();
        return form.data();
    }
};

void BM_PositionTabs(benchmark::State& state)
{
    Session s;
    Session::fullList();
    TFrmPolohy* w = s.clickAndPaint("CornerButton17", FrmPolohy);
    for (auto _ : state) {
        w->FillPlanetTable();
        w->FillHouseTable();
        w->FillOtherPointsTable();
        if (w->GridPLanety->rowCount() != 13 || w->GridBody->rowCount() != 19) state.SkipWithError("wrong rows");
    }
}
BENCHMARK(BM_PositionTabs)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_AspectGridMode4Full(benchmark::State& state)
{
    Session s;
    Session::fullList();
    TFrmAspektyNat* w = s.clickAndPaint("CornerButton18", FrmAspektyNat);
    for (auto _ : state) {
        w->FillLongitudeAspectGridNatal();
        if (w->GridAspekty->rowCount() != 43 || w->GridAspekty->cell(42, 42).isEmpty()) state.SkipWithError("wrong grid");
    }
}
BENCHMARK(BM_AspectGridMode4Full)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A kind switch: clear, then the declination grid, then back to longitude.
void BM_AspectGridKindSwitch(benchmark::State& state)
{
    Session s;
    Session::fullList();
    TFrmAspektyNat* w = s.clickAndPaint("CornerButton18", FrmAspektyNat);
    int kind = 0;
    for (auto _ : state) {
        kind = kind == 0 ? 1 : 0;
        w->RadioTypAspektuRadioButtonChange(kind);
        // Longitude with both cusp sets, or the bodies and asteroids alone.
        if (w->GridAspekty->rowCount() != (kind == 0 ? 43 : 13)) state.SkipWithError("wrong grid");
    }
}
BENCHMARK(BM_AspectGridKindSwitch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The program's default object list in the natal and transit charts.
void BM_AspectGridDefaultList(benchmark::State& state)
{
    Session s;
    TFrmAspektyNat* w = s.clickAndPaint("CornerButton18", FrmAspektyNat);
    const int rows = w->GridAspekty->rowCount();
    for (auto _ : state) {
        w->FillLongitudeAspectGridNatal();
        if (w->GridAspekty->rowCount() != rows || rows < 2) state.SkipWithError("wrong grid");
    }
}
BENCHMARK(BM_AspectGridDefaultList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// From the click to the window's first paint; the window closed and
// released outside the timing.
template <class W>
void clickToPaint(benchmark::State& state, const char* button, QPointer<W>& form)
{
    Session s;
    for (auto _ : state) {
        if (!s.clickAndPaint(button, form)) state.SkipWithError("no window");
        state.PauseTiming();
        delete form.data();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
void BM_ClickToPaintPositions(benchmark::State& state)
{
    clickToPaint(state, "CornerButton17", FrmPolohy);
}
void BM_ClickToPaintAspectGrid(benchmark::State& state)
{
    clickToPaint(state, "CornerButton18", FrmAspektyNat);
}
BENCHMARK(BM_ClickToPaintPositions)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClickToPaintAspectGrid)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
