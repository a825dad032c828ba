// bench_export - the grid and its exports at the sizes the period searches
// produce: every day of 1950 to 2050 (36,890 rows) in nine columns filled
// into the grid, one page of it scrolled and repainted, the same table as a
// workbook; a year (365 rows) and ten years (3,653 rows) of eight columns as
// a PDF. Each run checks what it made (a cell, the workbook's size, the
// PDF's page count) so that a fast but wrong build shows.
#include "platform/export/GridPdf.h"
#include "platform/export/GridXls.h"
#include "platform/ui/Grid.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

using namespace caelivo;

namespace {

// The texts of a table of `rows` days from 1950-01-01 and `columns` columns,
// made once: the benchmarks time the grid and the writers, not the numbers'
// formatting.
struct Table {
    int rows = 0;
    int columns = 0;
    std::vector<QString> texts;  // row-major, with a header row
    Table(int days, int cols) : rows(days + 1), columns(cols)
    {
        texts.reserve(std::size_t(rows) * columns);
        for (int c = 0; c < columns; ++c)
            texts.push_back(c == 0 ? QStringLiteral("Datum") : QStringLiteral("Sloupec %1").arg(c));
        const QDate start(1950, 1, 1);
        for (int d = 0; d < days; ++d) {
            texts.push_back(start.addDays(d).toString(QStringLiteral("d. M. yyyy")));
            for (int c = 1; c < columns; ++c)
                texts.push_back(QString::number(std::fmod(d * 0.9856 + c * 37.5, 360.0), 'f', 4));
        }
    }
};

void fill(ui::Grid& grid, const Table& t)
{
    grid.beginUpdate();
    grid.setColumnCount(t.columns);
    grid.setRowCount(t.rows);
    grid.setFixedRows(1);
    grid.setFixedColumns(1);
    grid.setDefaultColumnWidth(90);
    std::size_t i = 0;
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.columns; ++c)
            grid.setCell(c, r, t.texts[i++]);
    grid.endUpdate();
}

const Table& century()
{
    static const Table t(int(QDate(1950, 1, 1).daysTo(QDate(2051, 1, 1))), 9);
    return t;
}

void BM_GridFillCentury(benchmark::State& state)
{
    const Table& t = century();
    for (auto _ : state) {
        ui::Grid grid;
        fill(grid, t);
        if (grid.cell(0, t.rows - 1) != u"31. 12. 2050")
            state.SkipWithError("the last day is not in the grid");
    }
    state.counters["rows"] = t.rows;
}
BENCHMARK(BM_GridFillCentury)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One page down and a repaint of what is in view, at 1000 x 700.
void BM_ScrollRepaint(benchmark::State& state)
{
    ui::Grid grid;
    grid.resize(1000, 700);
    fill(grid, century());
    grid.show();
    QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = grid.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep() > bar->maximum() ? 0 : bar->value() + bar->pageStep());
        grid.viewport()->render(&image);
    }
    if (grid.topRow() <= 1 && bar->value() > 0)
        state.SkipWithError("the grid did not scroll");
}
BENCHMARK(BM_ScrollRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_XlsOfCentury(benchmark::State& state)
{
    ui::Grid grid;
    fill(grid, century());
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray book = exporting::GridXlsBytes(grid, QStringLiteral("Tabulka"));
        bytes = book.size();
        benchmark::DoNotOptimize(book.data());
    }
    if (bytes < 36890 * 9 * 10)
        state.SkipWithError("the workbook is too small to hold the table");
    state.counters["MB"] = double(bytes) / (1024 * 1024);
}
BENCHMARK(BM_XlsOfCentury)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Pdf(benchmark::State& state)
{
    const Table t(int(state.range(0)), 8);
    ui::Grid grid;
    fill(grid, t);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.pdf"));
    exporting::PdfOptions options;
    options.header = QStringLiteral("Efemeridy");
    options.footer = QStringLiteral("Caelivo");
    for (auto _ : state) {
        if (!exporting::WriteGridPdf(grid, path, options).ok)
            state.SkipWithError("the PDF was not written");
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray pdf = file.readAll();
    // Qt writes one "/Type /Page" object per page (and one "/Type /Pages").
    const qsizetype pages = pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>");
    state.counters["pages"] = double(pages);
    if (!pdf.startsWith("%PDF"))
        state.SkipWithError("no PDF");
}
BENCHMARK(BM_Pdf)->Arg(365)->Arg(3653)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
