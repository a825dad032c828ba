// bench_pillars_tattva - the four pillars with their new-year search, the
// new-year days of every year of the calendar, the tattva starts of a birth
// day, and both windows over the main window shown offscreen at 1000 x 800
// with a stored person born in Prague as the natal chart: from the click to
// the first paint, and a change of the first tattva to the repainted grid.
// Each run checks what it computed.
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "interpretations/FourPillars.h"
#include "interpretations/Tattva.h"
#include "interpretations/windows/FourPillarsWindow.h"
#include "interpretations/windows/TattvaWindow.h"
#include "platform/ui/Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// Born 1975-04-12 14:30 at UT+1 in Prague, as the benchmark person.
Clovek benchBirth()
{
    Clovek c;
    const double local = EncodeDateTime(CalendarMoment{1975, 4, 12, 14, 30, 0, 0});
    c.Datum = DatePart(local);
    c.Cas = TimePart(local);
    c.Zona = 1;
    c.MistoSirka = 50.08;
    c.MistoDelka = 14.42;
    return c;
}

void BM_FourPillarsWithNewYear(benchmark::State& state)
{
    const Clovek c = benchBirth();
    FourPillars p;
    for (auto _ : state) {
        if (ComputeFourPillars(c, p) != PillarsStatus::Ok || p.NewYearDay != DayNumberOf(1975, 2, 11))
            state.SkipWithError("wrong new year");
        benchmark::DoNotOptimize(p.TenGodScores);
    }
}
BENCHMARK(BM_FourPillarsWithNewYear)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_NewYearDaysOfYears1To3000(benchmark::State& state)
{
    for (auto _ : state) {
        int found = 0;
        for (int year = 1; year <= 3000; ++year) {
            const std::optional<long> day = ChineseNewYearDay(year);
            // Between 21 January and 20 February of its year.
            if (day && *day >= DayNumberOf(year, 1, 21) && *day <= DayNumberOf(year, 2, 21)) ++found;
        }
        if (found != 3000) state.SkipWithError("a year without its new-year day");
    }
}
BENCHMARK(BM_NewYearDaysOfYears1To3000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_TattvaStarts(benchmark::State& state)
{
    const Clovek c = benchBirth();
    TattvaPeriods t;
    bool second = false;
    for (auto _ : state) {
        second = !second;
        if (ComputeTattvaPeriods(c, second, t) != TattvaStatus::Ok || t.BirthPeriod < 1) state.SkipWithError("no periods");
        benchmark::DoNotOptimize(t.TattvaStarts);
    }
}
BENCHMARK(BM_TattvaStarts)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

struct Session : bench::MainWindowSession {
    Session() : bench::MainWindowSession(bench::AddBenchPerson)
    {
        start();
        showBenchPerson(false);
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

// From the click to the window's first paint; the window released outside
// the timing.
template <class W>
void clickToPaint(benchmark::State& state, const char* button, QPointer<W>& form, const std::function<bool(W*)>& filled)
{
    Session s;
    for (auto _ : state) {
        W* w = s.clickAndPaint(button, form);
        if (!w || !filled(w)) state.SkipWithError("no window or an empty grid");
        state.PauseTiming();
        delete form.data();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_ClickToPaintPillars(benchmark::State& state)
{
    clickToPaint<TFrmTibet>(state, "CornerButton35", FrmTibet,
                            [](TFrmTibet* w) { return !w->Adv1->cell(0, 2).isEmpty() && w->Adv2->rowCount() > 3; });
}
BENCHMARK(BM_ClickToPaintPillars)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClickToPaintTattva(benchmark::State& state)
{
    clickToPaint<TFrmTattvy>(state, "CornerButton36", FrmTattvy,
                             [](TFrmTattvy* w) { return w->Grid1->cell(12, 5).size() == 5; });
}
BENCHMARK(BM_ClickToPaintTattva)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A change of the first tattva: stored, computed, filled and repainted.
void BM_TattvaChoice(benchmark::State& state)
{
    Session s;
    TFrmTattvy* w = s.clickAndPaint("CornerButton36", FrmTattvy);
    if (!w) {
        state.SkipWithError("no window");
        return;
    }
    int index = 0;
    for (auto _ : state) {
        index = (index + 1) % 5;
        w->ComboTattva->setCurrentIndex(index);
        w->Grid1->repaint();
        if (w->Grid1->cell(0, 1) != w->TattvaNames[std::size_t(index + 1)]) state.SkipWithError("names not refilled");
    }
}
BENCHMARK(BM_TattvaChoice)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
