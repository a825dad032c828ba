// bench_persons - the persons window and the time-changes window over a
// personal.dbm grown to 10,000 persons and 50,000 events, on the main window
// shown offscreen; and a person's note of 300 KB in 20,000 runs written and
// read as RTF. Each benchmark checks what it showed or wrote.
#include "core/ChartModel.h"
#include "forms/HandlerGuard.h"
#include "forms/WindowFlags.h"
#include "people/windows/NewStateWindow.h"
#include "people/windows/PersonsWindow.h"
#include "people/windows/TimeChangesWindow.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/ui/DatasetModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// The row walks below take their index modulo this. Their steps 997, 991 and 37 share no factor
// with 10,000, so a walk visits each index once before one repeats.
constexpr int kPersons = 10000;

struct PersonsSession : bench::MainWindowSession {
    TFrmOsoby* osoby = nullptr;
    TFrmLC* lc = nullptr;

    // The shipped files are built first because the persons and events are then added to the
    // personal.dbm among them.
    PersonsSession()
        : bench::MainWindowSession([](const QString& folder) {
              bench::BuildShippedFiles(folder);
              bench::AddPersonsAndEvents(folder + u"/personal.dbm"_qs);
          })
    {
        start();
        // Stopped so that its ticks cannot fall into a timed loop.
        window->TimerTadyTed->stop();
        lc = new TFrmLC(window.get());
        new TFrmNewStat(window.get());
        osoby = new TFrmOsoby(window.get());
    }
    // This body runs before the base class is destroyed, so the main window still exists while its
    // two windows close.
    ~PersonsSession()
    {
        osoby->close();
        lc->close();
    }
    db::Dataset& persons() { return window->tables().TableOsoby(); }
    // Events are processed here so that the work queued by the first show is not charged to the
    // loop that follows.
    void showPersons()
    {
        PersonToShow = -1;
        osoby->show();
        QApplication::processEvents();
    }
};

// The library may call a benchmark several times to settle its iteration count; each call makes a
// session of its own before the timed loop. The handler is called directly on a window already
// shown, so showing it is not measured. The row count is only a lower bound, which leaves room for
// persons beyond the added ones.
void BM_PersonsFormShow(benchmark::State& state)
{
    PersonsSession s;
    s.showPersons();
    for (auto _ : state) RunHandler([&] { s.osoby->FormShow(); });
    if (s.osoby->personsModel->rowCount() < kPersons || s.osoby->EditJmeno->text() != s.persons().text(u"Jmeno"_qs))
        state.SkipWithError("the first person is not shown");
}
BENCHMARK(BM_PersonsFormShow)->Unit(benchmark::kMillisecond);

void BM_ShowPerson(benchmark::State& state)
{
    PersonsSession s;
    s.showPersons();
    int row = 0;
    for (auto _ : state) {
        // Rows run 997, 1994 and so on to 9970, then wrap to 967, so no two passes in a row select
        // the same person.
        row = (row + 997) % kPersons;
        RunHandler([&] { s.osoby->GridOsobySelectCell(row); });
    }
    if (s.osoby->EditJmeno->text() != s.persons().text(u"Jmeno"_qs) || s.persons().recNo() != row)
        state.SkipWithError("the chosen person is not shown");
}
BENCHMARK(BM_ShowPerson)->Unit(benchmark::kMicrosecond);

void BM_SearchKey(benchmark::State& state)
{
    PersonsSession s;
    s.showPersons();
    int n = 0;
    QString typed;
    for (auto _ : state) {
        n = (n + 37) % kPersons;
        // Padded to five digits: n = 37 gives "Person 00038".
        typed = u"Person %1"_qs.arg(n + 1, 5, 10, QLatin1Char('0'));
        s.osoby->SearchOsoba->setText(typed);
        RunHandler([&] { s.osoby->SearchOsobaChange(); });
    }
    if (!s.persons().text(u"Jmeno"_qs).startsWith(typed)) state.SkipWithError("the search found another person");
}
BENCHMARK(BM_SearchKey)->Unit(benchmark::kMicrosecond);

void BM_EventsTab(benchmark::State& state)
{
    PersonsSession s;
    s.showPersons();
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Choosing the person is kept out of the timing; only the change to tab 1 is measured.
        row = (row + 991) % kPersons;
        RunHandler([&] { s.osoby->GridOsobySelectCell(row); });
        state.ResumeTiming();
        RunHandler([&] { s.osoby->TabControl1Change(1); });
    }
    if (s.osoby->eventsModel->rowCount() != 5) state.SkipWithError("the person's five events are not listed");
}
BENCHMARK(BM_EventsTab)->Unit(benchmark::kMillisecond);

// 20,000 runs, every other one bold, some italic or coloured, a Czech
// letter in every tenth, a paragraph every fifty: about 300 KB of RTF.
void fillNote(QTextDocument& d)
{
    QTextCursor c(&d);
    for (int i = 0; i < 20000; ++i) {
        QTextCharFormat f;
        // The weight alternates, so neighbouring runs always differ in format and cannot merge
        // into one.
        f.setFontWeight(i % 2 ? QFont::Bold : QFont::Normal);
        f.setFontItalic(i % 3 == 0);
        if (i % 5 == 0) f.setForeground(QColor(200, 30, 30));
        c.insertText(i % 10 ? u"note %1 "_qs.arg(i % 100) : u"kůň "_qs, f);
        // The last run, i = 19999, also ends a paragraph, so the note closes with an empty one.
        if (i % 50 == 49) c.insertBlock();
    }
}

void BM_NoteWrite(benchmark::State& state)
{
    QTextDocument d;
    fillNote(d);
    QByteArray rtf;
    for (auto _ : state) rtf = richtext::WriteRtf(d);
    state.counters["KB"] = double(rtf.size()) / 1024;
    QTextDocument back;
    // Only the plain text is compared, not the formats.
    if (!richtext::ReadRtf(rtf, back).ok() || back.toPlainText() != d.toPlainText()) state.SkipWithError("the note did not read back");
}
BENCHMARK(BM_NoteWrite)->Unit(benchmark::kMillisecond);

void BM_NoteRead(benchmark::State& state)
{
    QTextDocument d;
    fillNote(d);
    const QByteArray rtf = richtext::WriteRtf(d);
    QTextDocument back;
    // Each pass reads into the same document, so the comparison below holds only if a read
    // replaces what the last one left.
    for (auto _ : state) richtext::ReadRtf(rtf, back);
    if (back.toPlainText() != d.toPlainText()) state.SkipWithError("the note did not read back");
}
BENCHMARK(BM_NoteRead)->Unit(benchmark::kMillisecond);

void BM_ShowStateTimeChanges(benchmark::State& state)
{
    PersonsSession s;
    s.lc->show();
    QApplication::processEvents();
    int year = 1990;
    for (auto _ : state) {
        state.PauseTiming();
        // Years go from 1991 to 2020, then wrap to 1990.
        year = year == 2020 ? 1990 : year + 1;
        // Signals are blocked so that setting the year runs no connected handler, and the timed
        // call is the one that shows it.
        s.lc->SpinBox1->blockSignals(true);
        s.lc->SpinBox1->setValue(year);
        s.lc->SpinBox1->blockSignals(false);
        state.ResumeTiming();
        RunHandler([&] { s.lc->ShowStateTimeChanges(); });
    }
    if (!s.lc->TabChanges->isEnabled()) state.SkipWithError("no state shown");
}
BENCHMARK(BM_ShowStateTimeChanges)->Unit(benchmark::kMicrosecond);

void BM_GroupEuropeanRule(benchmark::State& state)
{
    PersonsSession s;
    db::Dataset& stat = s.window->tables().TableStat();
    // The filter is off so that the count covers every state; it is what the written rows must
    // match at the end.
    stat.setFiltered(false);
    int group = 0;
    for (stat.first(); !stat.eof(); stat.next()) group += stat.value(u"Skupina"_qs).toInt() == 1;
    int year = 2000;
    for (auto _ : state) {
        state.PauseTiming();
        // The state stays 0 until the locate below finds one of group 1; the request is complete
        // before the window is shown.
        TimeChangesRequest = {true, 0, ++year};
        stat.setFiltered(false);
        stat.locate(u"Skupina"_qs, 1);
        TimeChangesRequest.state = stat.value(u"ID"_qs).toInt();
        s.lc->show();
        QApplication::processEvents();
        state.ResumeTiming();
        RunHandler([&] {
            s.lc->Button5Click();
            s.lc->Button7Click();
        });
        state.PauseTiming();
        s.lc->close();
        state.ResumeTiming();
    }
    // A separate read-only connection counts what reached the file, not what the window's tables
    // hold. Only the last pass's year is checked.
    db::Connection c;
    c.open(s.dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadOnly);
    const int written = c.query(u"select count(*) from LC join Stat on Stat.ID = LC.Stat where Rok = ? and Typ = 1 and Skupina = 1"_qs, {year}).rows[0][0].toInt();
    state.counters["states"] = group;
    // Without the test for an empty group, 0 rows for 0 states would pass.
    if (group == 0 || written != group) state.SkipWithError("the group's rows were not all written");
}
// The fixed count keeps the years to 2001 through 2020, a different one for each pass.
BENCHMARK(BM_GroupEuropeanRule)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
