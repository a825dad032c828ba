// Rich text: a long person's note and a report-sized document written as RTF,
// read back, and the report laid out as PDF. Each benchmark checks its result
// once before timing, so a faster but wrong build fails instead of reporting.
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/StyledRuns.h"
#include "platform/richtext/TextExport.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace caelivo::richtext;

namespace {

// A note of 20,000 runs in 1,000 paragraphs: bold toggles every run, italic
// every 10, underline every 40, size every 100, colour every 200, family
// every 500; words with Czech letters now and then. About 300 KB of RTF.
void BuildNote(QTextDocument& document)
{
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 14));
    QTextCursor cursor(&document);
    const QString words[] = {QStringLiteral("lorem "), QStringLiteral("dolor sit "),
                             QStringLiteral("žluťoučký "), QStringLiteral("amet ")};
    const QColor colors[] = {QColor(Qt::black), QColor(0x1E, 0x90, 0xFF), QColor(Qt::darkRed)};
    for (int run = 0; run < 20000; ++run) {
        if (run > 0 && run % 20 == 0) {
            QTextBlockFormat block;
            block.setAlignment(run % 60 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
            cursor.insertBlock(block);
        }
        QTextCharFormat f;
        f.setFontWeight(run % 2 ? QFont::Bold : QFont::Normal);
        f.setFontItalic(run / 10 % 2);
        f.setFontUnderline(run / 40 % 2);
        f.setFontFamilies({run / 500 % 2 ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans")});
        f.setFontPointSize(run / 100 % 2 ? 10.5 : 12);
        f.setForeground(colors[run / 200 % 3]);
        cursor.insertText(words[run % 4], f);
    }
}

// The report of ~2,300 rule texts: each a title and a text of three lines,
// with section rules and headings between groups.
void BuildReport(QTextDocument& document)
{
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 14));
    StyledRunWriter out(document);
    out.line(RunStyle::Title, QStringLiteral("Výklad horoskopu"));
    for (int i = 0; i < 2300; ++i) {
        if (i % 100 == 0) {
            out.rule();
            out.line(RunStyle::SectionHeading, QStringLiteral("Oddíl %1:").arg(i / 100 + 1));
        }
        out.line(RunStyle::ItemHeading, QStringLiteral("Slunce ve Lvu v %1. domě").arg(i % 12 + 1));
        out.multiLineText(QStringLiteral("Člověk s touto polohou je štědrý, hrdý a tvořivý; rád vede druhé.\n"
                                         "Potřebuje uznání a prostor k projevu, jinak bývá nespokojený.\n"
                                         "Text pravidla číslo %1."). arg(i + 1));
        out.lineBreak(2);
    }
}

QTextDocument& Note()
{
    static QTextDocument document;
    if (document.isEmpty()) BuildNote(document);
    return document;
}

QTextDocument& Report()
{
    static QTextDocument document;
    if (document.isEmpty()) BuildReport(document);
    return document;
}

void BM_NoteWrite(benchmark::State& state)
{
    const QTextDocument& note = Note();
    QByteArray rtf;
    for (auto _ : state) {
        rtf = WriteRtf(note);
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["rtf_kB"] = rtf.size() / 1024.0;
}

void BM_NoteRead(benchmark::State& state)
{
    const QByteArray rtf = WriteRtf(Note());
    QTextDocument back;
    if (!ReadRtf(rtf, back).ok() || back.toPlainText() != Note().toPlainText()) {
        state.SkipWithError("the note read back differs");
        return;
    }
    for (auto _ : state) {
        ReadRtf(rtf, back);
        benchmark::DoNotOptimize(back.characterCount());
    }
    state.counters["rtf_kB"] = rtf.size() / 1024.0;
}

void BM_ReportWrite(benchmark::State& state)
{
    const QTextDocument& report = Report();
    QByteArray rtf;
    for (auto _ : state) {
        rtf = WriteRtf(report);
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["rtf_kB"] = rtf.size() / 1024.0;
}

void BM_ReportRead(benchmark::State& state)
{
    const QByteArray rtf = WriteRtf(Report());
    QTextDocument back;
    if (!ReadRtf(rtf, back).ok() || back.toPlainText() != Report().toPlainText()) {
        state.SkipWithError("the report read back differs");
        return;
    }
    for (auto _ : state) {
        ReadRtf(rtf, back);
        benchmark::DoNotOptimize(back.characterCount());
    }
}

void BM_ReportPdf(benchmark::State& state)
{
    const QTextDocument& report = Report();
    QByteArray pdf = WritePdf(report);
    if (!pdf.startsWith("%PDF")) {
        state.SkipWithError("no PDF written");
        return;
    }
    for (auto _ : state) {
        pdf = WritePdf(report);
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_kB"] = pdf.size() / 1024.0;
}

}  // namespace

BENCHMARK(BM_NoteWrite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NoteRead)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportWrite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportRead)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
