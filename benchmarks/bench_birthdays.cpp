// bench_birthdays - the birthday finder over a personal.dbm of 10,000
// persons on the main window shown offscreen: the search alone, and the find
// button until the grid is filled. Each checks the persons it found against
// SQLite's own date arithmetic.
#include "people/Birthdays.h"
#include "people/windows/BirthdaysWindow.h"
#include "forms/HandlerGuard.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// The persons of AddPersonsAndEvents are born on the days 20001 to 30000
// after 1899-12-30, about 27 of them on each day of the year.
const QDate kDay(2024, 6, 15);

struct BirthdaySession : bench::MainWindowSession {
    TFrmNarozky* finder = nullptr;
    int expected = 0;

    BirthdaySession()
        : bench::MainWindowSession([](const QString& folder) {
              bench::BuildShippedFiles(folder);
              bench::AddPersonsAndEvents(folder + u"/personal.dbm"_qs);
          })
    {
        start();
        window->TimerTadyTed->stop();
        finder = new TFrmNarozky(window.get());
        finder->show();
        QApplication::processEvents();
        finder->DateEdit1->setDate(kDay);
        // Counted by SQLite from the stored numbers, apart from the codec.
        db::Connection c;
        c.open(QDir::current().filePath(u"personal.dbm"_qs), db::OpenMode::ReadOnly);
        expected = c.query(u"select count(*) from Osoby where Datum >= 0 and "
                           "strftime('%m-%d', julianday('1899-12-30') + Datum) = ?"_qs,
                           {kDay.toString(u"MM-dd"_qs)})
                       .rows[0][0]
                       .toInt();
        if (c.rowCount(u"Osoby"_qs) < 10000 || expected < 20) qFatal("the benchmark's persons are missing");
    }
    ~BirthdaySession() { finder->close(); }
};

void BM_FindBirthdays10000(benchmark::State& state)
{
    BirthdaySession s;
    db::Connection personal;
    personal.open(QDir::current().filePath(u"personal.dbm"_qs), db::OpenMode::ReadOnly);
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<BirthdayRow> rows = FindBirthdays(personal, kDay);
        found = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    if (found != std::size_t(s.expected)) state.SkipWithError("wrong number of birthdays");
    state.counters["found"] = double(found);
}
BENCHMARK(BM_FindBirthdays10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same with the file opened read-only for each search, as the window does.
void BM_FindBirthdaysFreshConnection10000(benchmark::State& state)
{
    BirthdaySession s;
    std::size_t found = 0;
    for (auto _ : state) {
        db::Connection personal;
        personal.open(QDir::current().filePath(u"personal.dbm"_qs), db::OpenMode::ReadOnly);
        found = FindBirthdays(personal, kDay).size();
    }
    if (found != std::size_t(s.expected)) state.SkipWithError("wrong number of birthdays");
    state.counters["found"] = double(found);
}
BENCHMARK(BM_FindBirthdaysFreshConnection10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Find: the pending person changes written, the file opened read-only, the
// 10,000 rows read in name order with the events let through every ten
// rows, the grid filled and the first row selected.
void BM_BirthdayFinderFind10000(benchmark::State& state)
{
    BirthdaySession s;
    for (auto _ : state) RunHandler([&] { s.finder->Button1Click(); });
    if (s.finder->Grid1->rowCount() != 1 + s.expected || s.finder->Grid1->currentRow() != 1)
        state.SkipWithError("the grid does not hold the birthdays");
    state.counters["rows"] = double(s.finder->Grid1->rowCount() - 1);
}
BENCHMARK(BM_BirthdayFinderFind10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
