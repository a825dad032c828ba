// bench_report - the interpretation texts and the report.
//
// Lookups over an index of 10,000 rule rows (random keys, fixed seed) and a
// full degree-symbolism table; then, on the main window shown offscreen at
// 1000 x 800 with a stored person as the natal chart (20 objects), the
// report window's build of the natal report (every section but the
// picture, 2,300 rule rows, full symbolism), of the transit report, and the
// chart picture. Each checks its result against what it must hold: the
// lookups' match counts against a plain scan, the report's rule and
// symbolism texts, the picture in the document.
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/ReportValues.h"
#include "interpretations/RuleLookup.h"
#include "interpretations/windows/ReportWindow.h"
#include "platform/db/Connection.h"
#include "platform/richtext/RichTextEditor.h"

#include <QApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <random>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {


// Rule rows: a partner and a transit text for objects 1 to 15 in every
// natal house, then rows with random keys drawn from the values a chart
// gives: kind 1 to 3, objects 1 to 20 or cusps 31 to 42, signs and houses
// 0 to 12, an aspect on about half of them.
void addRules(db::Connection& texty, int count, unsigned seed)
{
    std::mt19937 random(seed);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const auto item = [&] { return pick(0, 3) == 0 ? 30 + pick(1, 12) : pick(1, 20); };
    texty.begin();
    int i = 0;
    for (int kind = 2; kind <= 3; ++kind)
        for (int object = 1; object <= 15; ++object)
            for (int house = 1; house <= 12 && i < count; ++house, ++i)
                texty.exec(u"INSERT INTO RodarED VALUES (?,?,0,0,0,0,0,?,?,?)"_qs,
                           {kind, object, house, u"Title %1"_qs.arg(i), u"A text of a few lines\nfor rule %1."_qs.arg(i)});
    for (; i < count; ++i) {
        const int aspect = pick(0, 1) ? pick(1, 5) : 0;
        texty.exec(u"INSERT INTO RodarED VALUES (?,?,?,?,?,?,?,?,?,?)"_qs,
                   {pick(1, 3), item(), pick(0, 12), pick(0, 12), aspect, aspect ? item() : 0, pick(0, 12),
                    pick(0, 12), u"Title %1"_qs.arg(i), u"A text of a few lines\nfor rule %1.\nThe end."_qs.arg(i)});
    }
    texty.commit();
}

void addSymbolism(db::Connection& texty)
{
    texty.begin();
    for (int t = 1; t <= 3; ++t)
        for (int d = 0; d < 360; ++d)
            texty.exec(u"INSERT INTO Symbol (Typ, Uhel, NoteCZ, NoteSK, NoteEN) VALUES (?, ?, ?, ?, ?)"_qs,
                       {t, d, u"Stupeň %1"_qs.arg(d), u"Stupeň %1"_qs.arg(d), u"Degree %1 of system %2"_qs.arg(d).arg(t)});
    texty.commit();
}

struct Probe {
    int item, sign, house;
};

void BM_RuleLookup10000(benchmark::State& state)
{
    bench::WorkingDirectory folder([](const QString& f) { bench::BuildDataFiles(f, {u"texty"_qs}); });
    db::Connection texty;
    texty.open(folder.dir.filePath(u"texty.dbm"_qs), db::OpenMode::ReadWrite);
    addRules(texty, 10000, 7);
    db::Dataset astro;
    astro.setOrder(u"Typ;Planeta1;Znameni1;Dum1;Aspekt;Planeta2;Znameni2;Dum2"_qs);
    astro.openTable(texty, u"RodarED"_qs);
    const RuleTexts& rules = RuleTexts::Of(astro);

    std::vector<Probe> probes;
    for (int item = 1; item <= 20; ++item)
        for (int sign = 1; sign <= 12; ++sign) probes.push_back({item, sign, (item + sign) % 12 + 1});
    // The matches a plain scan of the table finds, for the check.
    qint64 expected = 0;
    for (const Probe& p : probes)
        for (int r = 0; r < astro.recordCount(); ++r) {
            const auto v = [&](int f) { return astro.valueAt(r, f).toInt(); };
            if (v(0) == 1 && v(1) == p.item && (v(2) == 0 || v(2) == p.sign) && (v(3) == 0 || v(3) == p.house) &&
                v(4) == 0 && v(5) == 0 && v(7) == 0)
                ++expected;
        }

    qint64 lookups = 0, found = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Probe& p = probes[next];
        found += rules.ItemInSignAndHouse(p.item, {p.house, p.sign}, {});
        ++lookups;
        if (++next == probes.size()) {
            if (found != expected) state.SkipWithError("the lookups found other rows than a scan");
            next = 0;
            found = 0;
        }
    }
    state.counters["rows"] = rules.size();
}
BENCHMARK(BM_RuleLookup10000)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DegreeLookup(benchmark::State& state)
{
    bench::WorkingDirectory folder([](const QString& f) { bench::BuildDataFiles(f, {u"texty"_qs}); });
    db::Connection texty;
    texty.open(folder.dir.filePath(u"texty.dbm"_qs), db::OpenMode::ReadWrite);
    addSymbolism(texty);
    db::Dataset symbol;
    symbol.setOrder(u"Uhel;Typ"_qs);
    symbol.openTable(texty, u"Symbol"_qs);
    const QString column = u"NoteEN"_qs;
    int degree = 0, system = 1;
    for (auto _ : state) {
        const QString& text = DegreeTexts::Of(symbol, column).Text(system, degree);
        benchmark::DoNotOptimize(text.size());
        if (text.isEmpty()) state.SkipWithError("a degree without its text");
        if (++degree == 360) {
            degree = 0;
            system = system % 3 + 1;
        }
    }
}
BENCHMARK(BM_DegreeLookup)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The main window with a stored person as the natal chart, the rule and
// symbolism tables filled, the report window made.
struct Session : bench::MainWindowSession {
    Session() : bench::MainWindowSession(fill)
    {
        start();
        report = new TFrmTextyVykladu(window.get());
        showBenchPerson(false);
    }
    static void fill(const QString& folder)
    {
        bench::BuildShippedFiles(folder);
        db::Connection c;
        c.open(folder + u"/personal.dbm"_qs, db::OpenMode::ReadWrite);
        bench::InsertBenchPerson(c);
        db::Connection texty;
        texty.open(folder + u"/texty.dbm"_qs, db::OpenMode::ReadWrite);
        addRules(texty, 2300, 11);
        addSymbolism(texty);
        db::Connection kelt;
        kelt.open(folder + u"/kelt.dbm"_qs, db::OpenMode::ReadWrite);
        kelt.exec(u"delete from Kelt"_qs);
        for (int tree = 1; tree <= 21; ++tree)
            kelt.exec(u"insert into Kelt (ID, StromCZ, StromSK, StromEN, TextCZ, TextSK, TextEN) values (?, ?, ?, ?, ?, ?, ?)"_qs,
                      {tree, u"Strom %1"_qs.arg(tree), u"Strom %1"_qs.arg(tree), u"Tree %1"_qs.arg(tree),
                       u"Text"_qs, u"Text"_qs, u"The tree's text."_qs});
    }
    void build()
    {
        if (report->isVisible()) report->close();
        report->show();
    }
    TFrmTextyVykladu* report = nullptr;
};

int shownObjects(int slot)
{
    int n = 0;
    for (int e = 1; e <= 30; ++e) n += IsObjectShown(ObjectList[e].Cislo, slot);
    return n;
}

void reportBenchmark(benchmark::State& state, bool transit)
{
    Session s;
    if (transit) s.window->Label5Click();
    WriteSettingFlag(u"Vyklad8"_qs, false);  // the picture has a benchmark of its own
    ReportMode = kAstrologicalReport;
    // The rule index is made once per set of rows; a report after it only reads.
    s.build();
    const int slot = ChartMode;
    for (auto _ : state) {
        s.build();
        const QString text = s.report->RTF1->toPlainText();
        if (!text.contains(u"Title "_qs)) state.SkipWithError("no rule text in the report");
        // Every degree has its text, every date its tree.
        if (!transit && (!text.contains(PhraseText(1085)) || text.contains(PhraseText(1106))))
            state.SkipWithError("the degree symbolism is missing or incomplete");
        if (!transit && !text.contains(PhraseText(1124))) state.SkipWithError("no tree in the report");
    }
    state.counters["objects"] = shownObjects(slot);
    state.counters["chars"] = double(s.report->RTF1->document()->characterCount());
}

void BM_NatalReport(benchmark::State& state) { reportBenchmark(state, false); }
BENCHMARK(BM_NatalReport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TransitReport(benchmark::State& state) { reportBenchmark(state, true); }
BENCHMARK(BM_TransitReport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The chart picture drawn on white, written as JPG and inserted at the caret.
void BM_ReportPicture(benchmark::State& state)
{
    Session s;
    s.report->show();
    for (auto _ : state) {
        state.PauseTiming();
        s.report->RTF1->clear();
        state.ResumeTiming();
        s.report->ButtObrClick();
        if (s.report->RTF1->document()->isEmpty()) state.SkipWithError("no picture in the document");
    }
}
BENCHMARK(BM_ReportPicture)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return bench::RunWindowBenchmarks(argc, argv); }
