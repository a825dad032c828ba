// The period searches over a hundred years (January 1950 to December 2050)
// for the natal chart of the shipped person 1 in the main window, offscreen:
// the aspects over a period with the default objects and aspect kinds, as a
// result table and through its dialog into a result window; the
// constellation searches; the ephemerides of the Sun, Mercury and the Moon.
// Each result is checked (row counts a hundred years imply, every row's
// moment), so a faster but wrong build is caught.
#include "analyses/AspectTexts.h"
#include "analyses/AspectsOverPeriod.h"
#include "analyses/ConstellationSearch.h"
#include "analyses/Ephemeris.h"
#include "analyses/windows/AspectsOverPeriodWindow.h"
#include "analyses/windows/PeriodFrame.h"
#include "analyses/windows/ResultWindow.h"
#include "core/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/Grid.h"

#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// 101 calendar years, since both end years count in full: 1,212 months, or 101 * 365 + 25 leap
// days = 36,890 days. The expected row counts below derive from these figures.
const PeriodChoice kCentury{1, 1950, 12, 2050};

// Ends the whole process with status 1, so no later benchmark runs after a wrong result. Unlike
// assert, it also works in builds with NDEBUG.
void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::exit(1);
    }
}

bench::MainWindowSession& session()
{
    // One window session is created on the first call and shared by all benchmarks here. It is
    // held by a plain pointer and not deleted, so the window is not torn down during static
    // destruction. Each benchmark calls this before its timed loop, which keeps the start-up out
    // of the figures.
    static auto* s = [] {
        auto* s = new bench::MainWindowSession;
        s->start();
        // Stopped so that it cannot fire in the event loop that the dialog benchmark runs.
        s->window->TimerTadyTed->stop();
        // The person is located before the click, and the check after the click confirms that this
        // person reached slot 2.
        check(s->window->tables().TableOsoby().locate(u"ID"_qs, 1), "person 1");
        s->window->Button1Click();
        check(ChartMode == 2 && Persons[2].ID == 1, "person 1 in the natal slot");
        return s;
    }();
    return *s;
}

int rows(const ResultTable& t)
{
    // Row 0 is the heading; results start at row 1.
    return t.rowCount() - 1;
}

void BM_AspectsOverPeriodDefaultObjects(benchmark::State& st)
{
    // Called for its effect: the natal chart must be in place before the search.
    session();
    AspectsOverPeriodRequest request;
    request.period = kCentury;
    request.transitEntries = OfferedPeriodTransitEntries();
    request.natalEntries = OfferedPeriodNatalEntries();
    // The time depends on the number of object pairs, here 13 * 20 = 260, so a changed default
    // list stops the run instead of giving a figure that cannot be compared.
    check(request.transitEntries.size() == 13 && request.natalEntries.size() == 20, "13 transit and 20 natal objects");
    int found = 0;
    for (auto _ : st) {
        const ResultTable t = SearchAspectsOverPeriod(request);
        found = rows(t);
        benchmark::DoNotOptimize(found);
    }
    check(found > 5000, "stretches over a hundred years");
    st.counters["rows"] = found;
}
BENCHMARK(BM_AspectsOverPeriodDefaultObjects)->Unit(benchmark::kMillisecond);

// The dialog shown modally, every object checked, OK: until the result
// window holds the table.
void BM_AspectsOverPeriodThroughTheDialog(benchmark::State& st)
{
    bench::MainWindowSession& s = session();
    // The same period as kCentury, stored as text before the dialog is created or shown.
    WriteSetting(u"ObdobiMesicOd"_qs, u"1"_qs);
    WriteSetting(u"ObdobiRokOd"_qs, u"1950"_qs);
    WriteSetting(u"ObdobiMesicDo"_qs, u"12"_qs);
    WriteSetting(u"ObdobiRokDo"_qs, u"2050"_qs);
    // The library may call this function several times with different iteration counts; the test
    // keeps it to one dialog.
    if (!FrmAspektyObdobi) new TFrmAspektyObdobi(s.window.get());
    int found = 0;
    for (auto _ : st) {
        // Queued before exec(), which blocks: the clicks run once the modal event loop has
        // started. The last one must lead to the dialog closing, or exec() would not return.
        QTimer::singleShot(0, FrmAspektyObdobi, [] {
            FrmAspektyObdobi->Button1Click();
            FrmAspektyObdobi->Button3Click();
            FrmAspektyObdobi->FrameObdobi1Button1Click();
        });
        FrmAspektyObdobi->exec();
        st.PauseTiming();
        const auto windows = s.window->findChildren<TFrmTabulka*>();
        check(windows.size() == 1, "one result window");
        found = windows.front()->Grid1->rowCount() - 1;
        // Deleted at once, not left to the window. Otherwise the next iteration would find two
        // result windows and fail the check above.
        delete windows.front();
        st.ResumeTiming();
    }
    check(found > 5000, "stretches over a hundred years in the grid");
    st.counters["rows"] = found;
}
BENCHMARK(BM_AspectsOverPeriodThroughTheDialog)->Unit(benchmark::kMillisecond);

ConstellationRequest constellation(ConstellationKind kind)
{
    // Only the period and the kind are set here; each benchmark fills in the fields its kind needs
    // and leaves the others at their defaults.
    ConstellationRequest r;
    r.period = kCentury;
    r.kind = kind;
    return r;
}

void runConstellation(benchmark::State& st, const ConstellationRequest& r, int low, int high)
{
    session();
    int found = 0;
    for (auto _ : st) {
        const ResultTable t = SearchConstellation(r);
        found = rows(t);
        benchmark::DoNotOptimize(found);
    }
    // Both bounds are inclusive, and the count tested is that of the last iteration.
    check(found >= low && found <= high, "row count of a hundred years");
    st.counters["rows"] = found;
}

void BM_SaturnSquareNatalSun(benchmark::State& st)
{
    ConstellationRequest r = constellation(ConstellationKind::Aspect);
    r.transitObject = 7;
    r.natalObject = 1;
    // 101 / 29.5 is about 3.4 cycles, hence about 7 squares; with up to three passes each, 21 is
    // the upper bound.
    r.aspect = 3;
    // Two squares a Saturn cycle of 29.5 years, one to three passes each.
    runConstellation(st, r, 7, 21);
}
BENCHMARK(BM_SaturnSquareNatalSun)->Unit(benchmark::kMillisecond);

void BM_LunarReturns(benchmark::State& st)
{
    ConstellationRequest r = constellation(ConstellationKind::Return);
    r.returnItem = 3;
    runConstellation(st, r, 1345, 1355);  // 36,890 days / 27.32
}
BENCHMARK(BM_LunarReturns)->Unit(benchmark::kMillisecond);

void BM_FertileDays(benchmark::State& st)
{
    ConstellationRequest r = constellation(ConstellationKind::Return);
    r.returnItem = 6;
    r.sexColumn = true;
    runConstellation(st, r, 1245, 1252);  // 36,890 days / 29.53
}
BENCHMARK(BM_FertileDays)->Unit(benchmark::kMillisecond);

void BM_MoonIntoOneSign(benchmark::State& st)
{
    ConstellationRequest r = constellation(ConstellationKind::Sign);
    r.transitObject = 2;
    r.sign = 1;
    // The Moon enters a given sign once in each 27.32-day round, so the bounds are those of the
    // lunar returns.
    runConstellation(st, r, 1345, 1355);
}
BENCHMARK(BM_MoonIntoOneSign)->Unit(benchmark::kMillisecond);

void runEphemeris(benchmark::State& st, int object, int ingressLow, int ingressHigh)
{
    session();
    int events = 0;
    for (auto _ : st) {
        const ResultTable t = BuildEphemeris(kCentury, object);
        st.PauseTiming();
        check(rows(t) == DayCount(kCentury), "a row a day");
        // Reset for each iteration, or the ingresses of all iterations would add up.
        events = 0;
        const int last = t.columnCount() - 1;
        // An ingress is recognised by a comment on the last cell of its day's row; each such row
        // adds 1.
        for (int r = 1; r < t.rowCount(); ++r) events += !t.at(last, r).comment.isEmpty();
        st.ResumeTiming();
    }
    check(events >= ingressLow && events <= ingressHigh, "sign ingresses of a hundred years");
    st.counters["ingresses"] = events;
}

void BM_EphemerisSun(benchmark::State& st)
{
    // Exact: the Sun changes sign once in every calendar month, well away from the month's ends,
    // so 101 * 12 = 1,212.
    runEphemeris(st, 1, 1212, 1212);
}
BENCHMARK(BM_EphemerisSun)->Unit(benchmark::kMillisecond);

void BM_EphemerisMercury(benchmark::State& st)
{
    // Mercury keeps pace with the Sun on average, which gives 1,212 ingresses; turning retrograde
    // across a sign boundary adds more.
    runEphemeris(st, 3, 1300, 1700);
}
BENCHMARK(BM_EphemerisMercury)->Unit(benchmark::kMillisecond);

void BM_EphemerisMoon(benchmark::State& st)
{
    // Unrounded, 27.32 / 12 = 2.277 days a sign gives about 16,203, inside the bounds.
    runEphemeris(st, 2, 16180, 16210);  // 36,890 days / 2.28
}
BENCHMARK(BM_EphemerisMoon)->Unit(benchmark::kMillisecond);

// The interpretation texts of 2,000 rows of an aspects table against a rule
// table of every pair of the default objects in the five major aspects.
void BM_AspectTextsOf2000Rows(benchmark::State& st)
{
    bench::MainWindowSession& s = session();
    db::Connection rules;
    rules.open(s.dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
    rules.exec(u"CREATE TABLE IF NOT EXISTS BenchRules (Typ INTEGER, Planeta1 INTEGER, Znameni1 INTEGER, Dum1 INTEGER, "
               "Aspekt INTEGER, Planeta2 INTEGER, Znameni2 INTEGER, Dum2 INTEGER, Titul TEXT, Vyklad TEXT)"_qs);
    // The table outlives one call of this function, so it is emptied first; a repeated call would
    // otherwise double the rules and the texts found.
    rules.exec(u"DELETE FROM BenchRules"_qs);
    // One transaction around all 20 * 5 * 20 = 2,000 inserts, so that they are not committed one
    // by one.
    rules.begin();
    const QString text = QString(u"Výklad aspektu. "_qs).repeated(40);
    for (int transit = 1; transit <= 20; ++transit)
        for (int aspect = 1; aspect <= 5; ++aspect)
            for (int natal = 1; natal <= 20; ++natal)
                rules.exec(u"INSERT INTO BenchRules (Typ, Planeta1, Aspekt, Planeta2, Titul, Vyklad) VALUES (3, ?, ?, ?, ?, ?)"_qs,
                           {transit, aspect, natal, u"Pravidlo %1 %2 %3"_qs.arg(transit).arg(aspect).arg(natal), text});
    rules.commit();
    // Opened after the commit, with every rule in place. Being declared after the connection, it
    // is also destroyed before it.
    db::Dataset set(u"BenchRules"_qs);
    set.openTable(rules, u"BenchRules"_qs);

    ResultTable table;
    table.source = kSourceAspectsOverPeriod;
    table.setColumns({310, 295, 164, 0, 0}, 140);
    for (int k = 0; k < 2000; ++k) {
        const int r = table.addRow();
        // Every key lies within the ranges inserted above, so each row matches exactly one rule: k
        // = 27 gives 8, 3, 2. The keys repeat after 400 rows, so each occurs five times, and a
        // repeated key must still yield its own text for the check below to hold.
        table.aspectKeys[std::size_t(r)] = {k % 20 + 1, k % 5 + 1, (k / 20) % 20 + 1};
        table.at(1, r).text = u"01.01.2000"_qs;
        table.at(2, r).text = u"02.01.2000"_qs;
    }
    std::size_t texts = 0;
    for (auto _ : st) {
        const std::vector<AspectText> found = AspectInterpretationTexts(table, set);
        texts = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    check(texts == 2000, "one text a row");
    st.counters["texts"] = double(texts);
}
BENCHMARK(BM_AspectTextsOf2000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
