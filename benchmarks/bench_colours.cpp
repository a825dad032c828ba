// bench_colours - the colour window on the main window shown offscreen at
// 1000 x 800: a whole scheme applied (written in one transaction, the entry
// shown again, the chart redrawn) and one colour chosen (stored and
// redrawn). Each checks the background pixel of the redrawn picture.
#include "drawing/windows/ColourWindow.h"
#include "core/ChartModel.h"
#include "drawing/ChartPicture.h"
#include "platform/ui/ColorCombo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// The main window shown at 1000 x 800 with the colour window open on it.
struct Session : bench::MainWindowSession {
    TFrmColor* colours = nullptr;

    Session()
    {
        start();
        colours = new TFrmColor(window.get());
        colours->show();
        QApplication::processEvents();
        if (!colours->schemesAvailable()) qFatal("color.dbm did not open");
    }
    ~Session() { delete colours; }
    // Grid row of a scheme by its English name.
    int schemeRow(const QString& name) const
    {
        const int column = colours->TableSeznam.fieldIndex(u"NazevEN"_qs);
        for (int r = 0; r < colours->TableSeznam.recordCount(); ++r)
            if (colours->TableSeznam.valueAt(r, column).toString() == name) return r;
        qFatal("no scheme %s", qPrintable(name));
    }
    QRgb background() const { return Image1().bitmap().pixel(2, 2); }
};

// Dark and print in turn, so that every apply changes what is drawn.
void BM_ApplyWholeScheme(benchmark::State& state)
{
    Session s;
    const int rows[2] = {s.schemeRow(u"Dark"_qs), s.schemeRow(u"For printing"_qs)};
    const QRgb backgrounds[2] = {0xFF1C1F26, 0xFFFFFFFF};
    int i = 0;
    for (auto _ : state) {
        s.colours->Grid1->setCurrentIndex(s.colours->Grid1->model()->index(rows[i], 0));
        s.colours->Button3Click();
        if (s.background() != backgrounds[i]) state.SkipWithError("the scheme's background was not drawn");
        i = 1 - i;
    }
}
BENCHMARK(BM_ApplyWholeScheme)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The background colour chosen in the combo: stored and the chart redrawn.
void BM_ChooseOneColour(benchmark::State& state)
{
    Session s;
    s.colours->RadioTypRadioButtonChange(0);
    const QString names[2] = {u"Lavender"_qs, u"Honeydew"_qs};
    int i = 0;
    for (auto _ : state) {
        s.colours->ColorPozadi->setColorText(names[i], Qt::white);
        s.colours->ColorPozadiChange();
        if (s.background() != QColor(names[i].toLower()).rgba()) state.SkipWithError("the chosen colour was not drawn");
        i = 1 - i;
    }
}
BENCHMARK(BM_ChooseOneColour)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
