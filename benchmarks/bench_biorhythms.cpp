// The biorhythm window for the natal chart of the shipped person 1 in the
// main window, offscreen, at its default size and 100 days: the cycles
// computed with the table filled, and the picture drawn. Each result is
// checked (row count, a mark, a drawn picture), so a faster but wrong build
// is caught.
#include "analyses/Biorhythms.h"
#include "analyses/windows/BioWindow.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"

#include <QSpinBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::exit(1);
    }
}

TFrmBio& bioWindow()
{
    static auto* s = [] {
        auto* s = new bench::MainWindowSession;
        s->start();
        s->window->TimerTadyTed->stop();
        check(s->window->tables().TableOsoby().locate(u"ID"_qs, 1), "person 1");
        s->window->Button1Click();
        check(ChartMode == 2 && Persons[2].ID == 1, "person 1 in the natal slot");
        s->window->CornerButtonBioClick();
        check(FrmBio && FrmBio->isVisible(), "the window shown");
        FrmBio->resize(913, 574);
        FrmBio->SpinBox1->setValue(100);
        QApplication::processEvents();
        return s;
    }();
    (void)s;
    return *FrmBio;
}

void BM_BioComputeAndGrid100Days(benchmark::State& st)
{
    TFrmBio& w = bioWindow();
    const long lived = BioDaysLived(w.BirthDate(), w.DateEdit1->date());
    for (auto _ : st) {
        const BioRun run = ComputeBiorhythms(lived, 100);
        benchmark::DoNotOptimize(run.states.data());
        w.FillBioGrid();
    }
    check(w.TabBio->rowCount() == 101, "101 rows");
    check(!w.TabBio->cell(2, 100).isEmpty(), "a mark on the last day");
}
BENCHMARK(BM_BioComputeAndGrid100Days)->Unit(benchmark::kMicrosecond);

void BM_BioChartDefaultSize(benchmark::State& st)
{
    TFrmBio& w = bioWindow();
    for (auto _ : st) w.DrawBioChart();
    check(w.BioStep() > 2, "the picture drawn");
    st.counters["width"] = w.ImgBio->width();
    st.counters["height"] = w.ImgBio->height();
}
BENCHMARK(BM_BioChartDefaultSize)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
