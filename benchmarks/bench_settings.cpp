// bench_settings - the settings pop-ups of the main window, offscreen at
// 1000 x 800: a drawing flag changed by the user (stored, picture redrawn)
// and an object switched in the objects list of the transit chart (stored,
// both slots filtered, transit chart computed and redrawn), and the opening
// of the drawing pop-up. Each benchmark checks its result; the figures are
// medians of five repetitions. A change includes its settings write, which
// is committed to personal.dbm before it returns (on a loaded disk most of
// the wall time; the CPU column shows the work of the program).
#include "drawing/ComputeDriver.h"
#include "core/Settings.h"
#include "drawing/ChartPicture.h"
#include "platform/ui/CheckGroup.h"

#include <QCheckBox>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// The shipped data files in a fresh working directory and the main window
// showing the first stored person's chart in mode 2, or with the transit
// slot around it in mode 4.
struct Session : bench::MainWindowSession {
    explicit Session(int mode)
    {
        start();
        window->tables().TableOsoby().first();
        window->Button1Click();
        if (mode == 4) {
            window->InitTransitSlot();
            ChartMode = 4;
            window->ShowChartInPanel();
        }
    }
};

void BM_DrawingFlagChange(benchmark::State& state)
{
    Session session(2);
    session.window->CornerButton22Click();
    QCheckBox* box = session.window->CheckBox8;  // inner house circle
    for (auto _ : state) {
        box->click();
        if (ReadSettingFlag(u"VnitrniKruh"_qs, !box->isChecked()) != box->isChecked() || Image1().bitmap().isNull())
            state.SkipWithError("the flag was not stored or nothing was drawn");
    }
}
BENCHMARK(BM_DrawingFlagChange)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ObjectToggleTransitChart(benchmark::State& state)
{
    Session session(4);
    session.window->CornerButton11Click(session.window->FramePravy3);
    ui::CheckGroup* list = session.window->CheckObjekty;
    const int item = 8;  // Neptune, which every date computes
    if (!list->isItemEnabled(item)) qFatal("the item cannot be switched");
    const long before = ChartComputationCount();
    long toggles = 0;
    for (auto _ : state) {
        const int shown = ChartObjectCounts[4][1];
        list->item(item)->click();
        ++toggles;
        const bool on = list->isChecked(item);
        if (ObjectVisible[4][item + 1] != on || ChartObjectCounts[4][1] != shown + (on ? 1 : -1))
            state.SkipWithError("the object was not switched in the transit chart");
    }
    if (ChartComputationCount() - before != toggles) state.SkipWithError("one computation per change expected");
}
BENCHMARK(BM_ObjectToggleTransitChart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenDrawingPopup(benchmark::State& state)
{
    Session session(2);
    for (auto _ : state) {
        session.window->CornerButton22Click();
        if (!session.window->PanelKresli->isVisible()) state.SkipWithError("the pop-up is not shown");
    }
}
BENCHMARK(BM_OpenDrawingPopup)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
