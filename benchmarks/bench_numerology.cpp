// bench_numerology - the numbers of a birth date alone and with the planetary
// hour of its birth time; the numerology window from the click to its first
// paint on the main window shown offscreen (the benchmark person as the
// natal chart); the numerology-text editor switching between two numbers
// over 1,000 texts. Each checks its result.
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "interpretations/Numerology.h"
#include "interpretations/ReportValues.h"
#include "interpretations/windows/NumerologyEditorWindow.h"
#include "interpretations/windows/NumerologyWindow.h"
#include "platform/db/Connection.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// One date after another through the years 1900 to 2100.
void BM_NumerologyOfADate(benchmark::State& state)
{
    const long first = DayNumberOf(1900, 1, 1), span = DayNumberOf(2100, 12, 31) - first;
    long i = 0;
    for (auto _ : state) {
        if (!ComputeNumerology(double(first + i)) || VibrationNumber < 1 || VibrationNumber > 9)
            state.SkipWithError("no vibration number");
        i = (i + 1) % span;
    }
}
BENCHMARK(BM_NumerologyOfADate)->Unit(benchmark::kMicrosecond);

// With the planetary hour: sunrise and sunset of the date at Praha.
void BM_NumerologyWithTheHour(benchmark::State& state)
{
    ResetCoreState();
    Clovek p;
    p.Cas = 14.5 / 24;
    p.Zona = 1;
    p.MistoSirka = 50.0755;
    p.MistoDelka = 14.4378;
    const long first = DayNumberOf(1950, 1, 1);
    long i = 0;
    for (auto _ : state) {
        p.Datum = double(first + i);
        ComputeNumerology(p.Datum);
        const PlanetaryHour h = PlanetaryHourOf(p);
        if (h.kind != PlanetaryHour::Kind::Day || h.ruler < 1) state.SkipWithError("14:30 is no day hour");
        i = (i + 1) % 36500;
    }
}
BENCHMARK(BM_NumerologyWithTheHour)->Unit(benchmark::kMicrosecond);

struct Session : bench::MainWindowSession {
    Session() : bench::MainWindowSession(fill)
    {
        start();
        showBenchPerson(false);
    }
    // The shipped files, the benchmark person, and 1,000 more numerology
    // texts: digit counts of made-up keys beside the shipped ones.
    static void fill(const QString& folder)
    {
        bench::BuildShippedFiles(folder);
        db::Connection personal;
        personal.open(folder + u"/personal.dbm"_qs, db::OpenMode::ReadWrite);
        bench::InsertBenchPerson(personal);
        db::Connection texty;
        texty.open(folder + u"/texty.dbm"_qs, db::OpenMode::ReadWrite);
        texty.begin();
        for (int i = 0; i < 1000; ++i)
            texty.exec(u"insert into Numera (Typ, Cislo, Krat, TitulCZ, TitulSK, TitulEN, TextCZ, TextSK, TextEn) "
                       "values (2, ?, ?, ?, ?, ?, ?, ?, ?)"_qs,
                       {i % 9 + 1, 10 + i / 9, QStringLiteral("Titul %1").arg(i), QStringLiteral("Titul %1").arg(i),
                        QStringLiteral("Title %1").arg(i), QStringLiteral("Text %1").arg(i),
                        QStringLiteral("Text %1").arg(i), QStringLiteral("Text %1").arg(i)});
        texty.commit();
    }
};

// From the click to the window's first paint; the window closed and made
// anew by the next click, as the command does.
void BM_NumerologyWindowShowToPaint(benchmark::State& state)
{
    Session s;
    QPushButton* button = s.window->CornerButton30;
    for (auto _ : state) {
        button->click();
        if (!FrmNumera) {
            state.SkipWithError("no window");
            break;
        }
        FrmNumera->repaint();
        // The benchmark person: 12 April 1975, digits 1241975, vibration 2.
        if (FrmNumera->FrameNumeraVibrace->LabelPocet->text() != u"2"_qs || FrmNumera->LabelHodina->text().isEmpty())
            state.SkipWithError("the window is not filled");
    }
    if (FrmNumera) FrmNumera->close();
}
BENCHMARK(BM_NumerologyWindowShowToPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The editor over 1,000 texts: the number box switched between 3 and 4
// with digit counts chosen, each time a new filter and the text shown.
void BM_NumerologyEditorKeyChange1000(benchmark::State& state)
{
    Session s;
    auto* editor = new TFrmNumVyklad(s.window.get());
    editor->show();
    editor->RadioTyp1Item1->setChecked(true);
    editor->ComboKrat->setCurrentIndex(1);
    db::Dataset& numera = s.window->tables().TableNumera;
    int position = 2;
    for (auto _ : state) {
        editor->ComboCislo->setCurrentIndex(position);  // 3, then 4
        if (numera.recordCount() != 1 || numera.value(u"Cislo"_qs).toInt() != position + 1)
            state.SkipWithError("the filter did not find the one text");
        position = 5 - position;
    }
    editor->reject();
}
BENCHMARK(BM_NumerologyEditorKeyChange1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
