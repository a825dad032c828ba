// bench_celttree - the Celtic tree: the tree of a date, the tree window from
// the natal section's click to its first paint over the shipped kelt.dbm,
// and a key typed into the text editor over a Kelt table of 1,000 rows.
// Each checks its result: the trees of a year's days, the tree's name in
// the report, the typed text in the table's edit buffer.
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "interpretations/CeltTree.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/windows/CeltTreeEditor.h"
#include "interpretations/windows/CeltTreeWindow.h"
#include "platform/db/Connection.h"
#include "platform/richtext/RichTextEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <vector>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// The sum of the trees of the days of a leap year, from the table of the
// trees' first days (the tests' table).
constexpr long kLeapYearTreeSum = 4281;

// Every day of a leap year as a date-time number and as a date.
void BM_CeltTreeSignDatum(benchmark::State& state)
{
    std::vector<double> days;
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
        days.push_back(EncodeDateTime({d.year(), d.month(), d.day()}));
    long sum = 0;
    for (auto _ : state)
        for (double day : days) sum += CeltTreeSign(day);
    if (state.iterations() > 0 && sum / state.iterations() != kLeapYearTreeSum) state.SkipWithError("wrong trees");
    state.SetItemsProcessed(state.iterations() * int64_t(days.size()));
}
BENCHMARK(BM_CeltTreeSignDatum)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CeltTreeSignDate(benchmark::State& state)
{
    std::vector<QDate> days;
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) days.push_back(d);
    long sum = 0;
    for (auto _ : state)
        for (const QDate& day : days) sum += CeltTreeSign(day);
    if (state.iterations() > 0 && sum / state.iterations() != kLeapYearTreeSum) state.SkipWithError("wrong trees");
    state.SetItemsProcessed(state.iterations() * int64_t(days.size()));
}
BENCHMARK(BM_CeltTreeSignDate)->Repetitions(5)->ReportAggregatesOnly(true);

struct Session : bench::MainWindowSession {
    explicit Session(int extraTrees = 0)
        : bench::MainWindowSession([extraTrees](const QString& folder) { fill(folder, extraTrees); })
    {
        start();
        showBenchPerson(false);
        editor = new TFrmKelt(window.get());
        treeWindow = new TFrmKeltMay(window.get());
    }
    // The shipped files with the benchmark person, and Kelt grown to 21 +
    // extraTrees rows.
    static void fill(const QString& folder, int extraTrees)
    {
        bench::AddBenchPerson(folder);
        db::Connection kelt;
        kelt.open(folder + u"/kelt.dbm"_qs, db::OpenMode::ReadWrite);
        kelt.exec(u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
                  "insert into Kelt (ID, StromCZ, StromSK, StromEN, TextCZ, TextSK, TextEN) "
                  "select 21 + i, printf('Strom %04d', i), printf('Strom %04d', i), printf('Tree %04d', i), "
                  "TextCZ, TextSK, TextEN from n, Kelt where Kelt.ID = 1 + i % 21"_qs,
                  {extraTrees});
    }
    TFrmKelt* editor;
    TFrmKeltMay* treeWindow;
};

// From the click on the natal section's button (closing the window shown
// before) to the tree window's first paint.
void BM_TreeWindowShowToPaint(benchmark::State& state)
{
    Session s;
    const QString tree = s.window->tables().FDConnectionKelt
                             .query(u"select "_qs + StromColumn + u" from Kelt where ID = ?"_qs,
                                    {CeltTreeSign(Persons[ChartMode].Datum)})
                             .rows.value(0).value(0).toString();
    for (auto _ : state) {
        s.window->CornerButton38->click();
        s.treeWindow->repaint();
        if (!s.treeWindow->isVisible() || !s.treeWindow->RTF1->toPlainText().contains(tree))
            state.SkipWithError("the tree is not in the report");
    }
    s.treeWindow->close();
}
BENCHMARK(BM_TreeWindowShowToPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One key typed into the text of the current tree, the editor's table
// holding 1,000 trees: the key reaches the memo and the table's edit buffer.
void BM_TreeEditorKey1000(benchmark::State& state)
{
    Session s(979);
    db::Dataset& kelt = InterpretationTables->TableKelt;
    s.editor->show();
    QApplication::processEvents();
    if (kelt.recordCount() != 1000) state.SkipWithError("not 1,000 trees");
    s.editor->Memo1->moveCursor(QTextCursor::End);
    int typed = 0;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_qs);
        QApplication::sendEvent(s.editor->Memo1, &press);
        ++typed;
        if (kelt.state() != db::DatasetState::Edit || !kelt.text(KeltTextColumn).endsWith(u'a'))
            state.SkipWithError("the key did not reach the table");
    }
    state.counters["typed"] = typed;
    kelt.cancel();
    s.editor->reject();
}
BENCHMARK(BM_TreeEditorKey1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return bench::RunWindowBenchmarks(argc, argv); }
