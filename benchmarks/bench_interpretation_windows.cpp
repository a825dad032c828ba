// bench_interpretation_windows - the detail window and the rule-text editor
// on the main window shown offscreen at 1000 x 800, a stored person as the
// natal chart: the detail window shown for the Sun with 2,300 rule texts and
// the full degree symbolism in texty.dbm, and the editor's filter over a rule
// table of 10,000 rows switched between two objects. Each checks its
// result: the window's title and rows; the rows the filter let through.
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "drawing/DrawingState.h"
#include "interpretations/windows/InfoWindow.h"
#include "interpretations/windows/RuleEditorWindow.h"
#include "interpretations/windows/SetDialog.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {


// Rule rows with keys drawn from a fixed seed: objects 1..20 and the cusps,
// signs, houses and aspects mostly 0 as in real sets.
void addRules(db::Connection& c, int count)
{
    QRandomGenerator random(20260101);
    const auto maybe = [&](int hi) { return random.bounded(3) == 0 ? int(random.bounded(hi)) + 1 : 0; };
    c.begin();
    for (int i = 0; i < count; ++i) {
        const int p1 = random.bounded(2) ? int(random.bounded(20)) + 1 : int(random.bounded(12)) + 31;
        const int aspect = maybe(12);
        c.exec(u"insert into RodarED values (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_qs,
               {p1, maybe(12), maybe(12), aspect, aspect ? int(random.bounded(20)) + 1 : 0, maybe(12), maybe(12),
                QStringLiteral("Text %1").arg(i), QStringLiteral("Line one of text %1\nline two").arg(i)});
    }
    c.commit();
}

struct Session : bench::MainWindowSession {
    explicit Session(int rules) : bench::MainWindowSession([rules](const QString& folder) { fill(folder, rules); })
    {
        start();
        showBenchPerson(false);
    }
    static void fill(const QString& folder, int rules)
    {
        bench::BuildShippedFiles(folder);
        db::Connection personal;
        personal.open(folder + u"/personal.dbm"_qs, db::OpenMode::ReadWrite);
        bench::InsertBenchPerson(personal);
        db::Connection texty;
        texty.open(folder + u"/texty.dbm"_qs, db::OpenMode::ReadWrite);
        addRules(texty, rules);
        texty.begin();
        for (int system = 1; system <= 3; ++system)
            for (int degree = 0; degree < 360; ++degree)
                texty.exec(u"insert into Symbol values (?, ?, ?, ?, ?)"_qs,
                           {system, degree, QStringLiteral("stupeň %1").arg(degree), QStringLiteral("stupeň %1").arg(degree),
                            QStringLiteral("degree %1").arg(degree)});
        texty.commit();
    }
};

int entryOf(int object)
{
    for (int i = 1; i <= 30; ++i)
        if (ObjectList[i].Cislo == object) return i;
    return 0;
}

void BM_DetailWindowShow(benchmark::State& state)
{
    Session s(2300);
    auto* info = new TFrmInfo(s.window.get());
    const int sun = entryOf(1);
    HoveredObject = byte(sun);
    for (auto _ : state) {
        if (info->isVisible()) info->close();
        info->show();
        if (info->Label1->text() != ObjectList[sun].Nazev || info->GridPoloha->rowCount() != 11 ||
            info->memo2->toPlainText().isEmpty())
            state.SkipWithError("the detail window is not filled");
    }
    info->close();
}
BENCHMARK(BM_DetailWindowShow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RuleEditorFilter10000(benchmark::State& state)
{
    Session s(10000);
    new TFrmSada(s.window.get());
    auto* editor = new TFrmAstroVyklad(s.window.get());
    editor->show();
    db::Dataset& astro = s.window->tables().TableAstro;
    // The rows of each object, counted apart from the editor.
    int expected[3] = {0, 0, 0};
    for (const auto& row : s.window->tables().FDConnectionTexty.query(
             u"select Planeta1, count(*) from RodarED where Typ = 1 and Planeta1 in (1, 2) group by Planeta1"_qs).rows)
        expected[row[0].toInt()] = row[1].toInt();
    int position = 1;
    for (auto _ : state) {
        editor->ComboPlaneta1->setCurrentIndex(position);  // Sun, then Moon
        const int object = editor->chosen().planet1;
        if (astro.recordCount() != expected[object]) state.SkipWithError("the filter let other rows through");
        position = 3 - position;
    }
    state.counters["rows"] = astro.recordCount();
    editor->reject();
}
BENCHMARK(BM_RuleEditorFilter10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
