// bench_settings_windows - the object choice and orb settings windows on the
// main window shown offscreen at 1000 x 800, a stored person as the natal
// chart and the transit chart shown (mode 4, the most slots to compute):
// an object-choice save with the charts computed again, an orb save with the
// aspects recomputed and the chart redrawn, and a switch of the orb group.
// Each checks its result: the saved list and a fresh position of the new
// object in the natal slot; the orb read back from the file; the grid's
// cells against OrbTable.
#include "drawing/windows/ObjectChoiceWindow.h"
#include "drawing/windows/OrbWindow.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

constexpr int kPersonId = 4242;

// A stored person as the natal chart with the transit chart shown, the orb
// and object choice windows made (hidden).
struct Session : bench::MainWindowSession {
    Session() : bench::MainWindowSession(addPerson)
    {
        start();
        new TFrmOrbisy(window.get());
        new TFrmVyber(window.get());
        if (!window->tables().TableOsoby().locate(u"ID"_qs, kPersonId)) qFatal("the person is missing");
        window->Button1Click();
        window->Label5Click();
        if (ChartMode != 4) qFatal("the transit chart is not shown");
    }
    static void addPerson(const QString& folder)
    {
        bench::BuildShippedFiles(folder);
        db::Connection c;
        c.open(folder + u"/personal.dbm"_qs, db::OpenMode::ReadWrite);
        c.exec(u"insert into Osoby (ID, Jmeno, Sex, Datum, Misto, Zona, Necas) values (?, 'Bench', 1, ?, 479, 1, 0)"_qs,
               {kPersonId, EncodeDateTime(CalendarMoment{1975, 4, 12, 14, 30, 0, 0})});
    }
};

// A fixed star chosen and taken out in turn, so that every save changes the
// list; the natal slot must hold the star's fresh position.
void BM_ObjectChoiceSaveAndRecompute(benchmark::State& state)
{
    Session s;
    TFrmVyber* w = FrmVyber;
    bool add = true;
    for (auto _ : state) {
        state.PauseTiming();
        w->show();
        if (add)
            w->ChosenCodes << u"305"_qs;
        else
            w->ChosenCodes.removeAll(u"305"_qs);
        state.ResumeTiming();
        w->Button1Click();
        RecomputeAfterObjectChoice();
        const bool listed = ObjectList[21].Cislo == 305;
        if (listed != add || w->isVisible()) state.SkipWithError("the choice was not saved");
        if (add && StarPositions[2][5].delka == 0.0) state.SkipWithError("the natal slot was not computed");
        add = !add;
    }
}
BENCHMARK(BM_ObjectChoiceSaveAndRecompute)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OrbSave(benchmark::State& state)
{
    Session s;
    TFrmOrbisy* w = FrmOrbisy;
    w->show();
    QApplication::processEvents();
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 13;
        w->GridOrbisCellEditValidateData(3, 2, QString::number(value));
        w->Button1Click();
        if (!w->OrbsSaved) state.SkipWithError("not saved");
    }
    db::Connection c;
    c.open(s.dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadOnly);
    const auto rows = c.query(u"select o3 from Orbis order by rowid limit 1 offset 1"_qs).rows;
    if (rows.isEmpty() || rows[0][0].toInt() != value) state.SkipWithError("the file does not hold the last orb");
    w->hide();
}
BENCHMARK(BM_OrbSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OrbGroupSwitch(benchmark::State& state)
{
    Session s;
    TFrmOrbisy* w = FrmOrbisy;
    w->show();
    QApplication::processEvents();
    int group = 0;
    for (auto _ : state) {
        group = (group + 1) % 6;
        w->ComboBox1->setCurrentIndex(group);
        w->ComboBox1Change();
        const int base = group * 18;
        if (w->GridOrbis->item(18, 17)->text().toInt() != OrbTable[base + 18][17] ||
            w->GridOrbis->item(1, 1)->text().toInt() != OrbTable[base + 1][1])
            state.SkipWithError("the grid does not show the group");
    }
    w->hide();
}
BENCHMARK(BM_OrbGroupSwitch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
