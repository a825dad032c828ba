// bench_summary_directions - the chart summary and the directions window on
// the main window shown offscreen at 1000 x 800, a stored person born in
// Prague as the natal chart and the transit chart shown (mode 4): the
// summary's values and similarity, a click on each window's button to its
// first paint, the directed moment alone, and one age step of the
// directions window with the transit chart computed and drawn. Each checks
// its result.
#include "analyses/Directions.h"
#include "analyses/Summary.h"
#include "analyses/windows/DirectionsWindow.h"
#include "analyses/windows/SummaryWindow.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "drawing/ComputeDriver.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {


struct Session : bench::MainWindowSession {
    Session() : bench::MainWindowSession(bench::AddBenchPerson)
    {
        start();
        showBenchPerson(true);
        directions = new TFrmDirekce(window.get());
    }
    QPushButton* button(const char* name) const
    {
        return static_cast<QPushButton*>(window->control(QString::fromLatin1(name)));
    }
    TFrmDirekce* directions = nullptr;
};

void BM_SummaryValuesAndSimilarity(benchmark::State& state)
{
    Session s;
    for (auto _ : state) {
        const SummaryValues v = JoinSummaryValues(SummaryValuesOf(2), SummaryValuesOf(4));
        const SimilarityTally t = ChartSimilarity(4);
        if (t.count() < 9 || t.percent() > 100 || v.signModes[0].isEmpty()) state.SkipWithError("no similarity");
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_SummaryValuesAndSimilarity)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenSummary(benchmark::State& state)
{
    Session s;
    for (auto _ : state) {
        s.button("CornerButton21")->click();
        QApplication::processEvents();
        if (!FrmSumar || !FrmSumar->isVisible() || !FrmSumar->Label[57]->text().contains(u'%'))
            state.SkipWithError("no summary shown");
        state.PauseTiming();
        delete FrmSumar.data();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSummary)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenDirections(benchmark::State& state)
{
    Session s;
    for (auto _ : state) {
        s.button("CornerButton25")->click();
        QApplication::processEvents();
        if (!s.directions->isVisible() || Persons[4].JD != Persons[2].JD + s.directions->SpinBox1->value())
            state.SkipWithError("not directed");
        state.PauseTiming();
        s.directions->hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDirections)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ComputeDirectedChart(benchmark::State& state)
{
    Session s;
    int age = 0;
    for (auto _ : state) {
        age = (age + 1) % 100;
        if (!ComputeDirectedChart({true, age, {}}) || Persons[4].JD != Persons[2].JD + age)
            state.SkipWithError("not directed");
    }
}
BENCHMARK(BM_ComputeDirectedChart)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One step of the age box: the directed moment, the transit chart computed
// and drawn, the window painted.
void BM_AgeStep(benchmark::State& state)
{
    Session s;
    s.button("CornerButton25")->click();
    QApplication::processEvents();
    int age = 0;
    for (auto _ : state) {
        age = age == 60 ? 1 : age + 1;
        const long computed = ChartComputationCount();
        s.directions->SpinBox1->setValue(age);
        QApplication::processEvents();
        if (ChartComputationCount() != computed + 1 || Persons[4].JD != Persons[2].JD + age)
            state.SkipWithError("not computed once");
    }
}
BENCHMARK(BM_AgeStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
