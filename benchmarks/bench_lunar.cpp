// The lunar calendar in the main window, offscreen: one month computed with
// the default margin of three days, the compute button with the grid and
// the activities of the shipped table, and a hundred years of months. Each
// result is checked (days, phases, signs), so a faster but wrong build is
// caught.
#include "analyses/LunarCalendar.h"
#include "analyses/windows/LunarWindow.h"
#include "platform/ui/Grid.h"

#include <QAction>
#include <QPushButton>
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

bench::MainWindowSession& session()
{
    static auto* s = [] {
        auto* s = new bench::MainWindowSession;
        s->start();
        s->window->TimerTadyTed->stop();
        return s;
    }();
    return *s;
}

// New and full moons and ingresses a month must hold.
void checkMonth()
{
    const LunarMonthState& m = LunarMonth();
    int phases = 0, ingresses = 0;
    for (int d = 1; d <= m.DaysInShownMonth; ++d) {
        const LunarDay& day = m.LunarDays[d + m.PhaseMarginDays];
        phases += day.Faze[2] + day.Faze[6];
        ingresses += day.IngressTime != 0;
        check(day.Sign >= 1 && day.Sign <= 12, "a sign every day");
    }
    check(phases >= 1 && phases <= 3, "new or full moon in the month");
    check(ingresses >= 10 && ingresses <= 15, "ingresses in the month");
}

void BM_ComputeLunarMonth(benchmark::State& st)
{
    session();
    for (auto _ : st) ComputeLunarMonth(2025, 5, 3, Persons[0].stat);
    checkMonth();
}
BENCHMARK(BM_ComputeLunarMonth)->Unit(benchmark::kMillisecond);

void BM_LunarComputeButtonWithGrid(benchmark::State& st)
{
    bench::MainWindowSession& s = session();
    s.window->MenuItem10->trigger();
    check(FrmLunar && FrmLunar->isVisible(), "calendar shown");
    FrmLunar->SpinMesic->setValue(5);
    FrmLunar->SpinRok->setValue(2025);
    for (auto _ : st) FrmLunar->Button3->click();
    checkMonth();
    check(FrmLunar->Grid1->rowCount() == 31, "a row a day");
    bool activities = false;
    for (int r = 0; r < 31; ++r) activities |= FrmLunar->Grid1->cell(2, r).contains(QStringLiteral("<br>"));
    check(activities, "activities offered");
}
BENCHMARK(BM_LunarComputeButtonWithGrid)->Unit(benchmark::kMillisecond);

void BM_HundredYearsOfMonths(benchmark::State& st)
{
    session();
    for (auto _ : st)
        for (int year = 1950; year < 2050; ++year)
            for (int month = 1; month <= 12; ++month) ComputeLunarMonth(year, month, 3, Persons[0].stat);
    checkMonth();
}
BENCHMARK(BM_HundredYearsOfMonths)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
