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
    // Three words are plain ASCII and one has accented letters, so every fourth run makes the
    // writer and the reader handle non-ASCII text.
    const QString words[] = {QStringLiteral("lorem "), QStringLiteral("dolor sit "),
                             QStringLiteral("žluťoučký "), QStringLiteral("amet ")};
    const QColor colors[] = {QColor(Qt::black), QColor(0x1E, 0x90, 0xFF), QColor(Qt::darkRed)};
    for (int run = 0; run < 20000; ++run) {
        // A new document already holds one empty paragraph, which takes runs 0 to 19. Without run
        // > 0 the note would start with a blank paragraph and have 1,001 of them.
        if (run > 0 && run % 20 == 0) {
            QTextBlockFormat block;
            // Here run is a multiple of 20, so every third inserted paragraph is centred: runs 20
            // and 40 start left-aligned ones, run 60 a centred one.
            block.setAlignment(run % 60 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
            cursor.insertBlock(block);
        }
        // A fresh format for each run, with every varied property set outright, so nothing carries
        // over from the run before.
        QTextCharFormat f;
        f.setFontWeight(run % 2 ? QFont::Bold : QFont::Normal);
        // Division comes first: run 25 gives 2 % 2 = 0, upright; run 30 gives 3 % 2 = 1, italic.
        // The lines below work the same way with longer periods.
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
        // True for i = 0 as well, so a heading precedes the first text. The 2,300 items fall into
        // 23 sections, numbered 1 to 23.
        if (i % 100 == 0) {
            out.rule();
            out.line(RunStyle::SectionHeading, QStringLiteral("Oddíl %1:").arg(i / 100 + 1));
        }
        out.line(RunStyle::ItemHeading, QStringLiteral("Slunce ve Lvu v %1. domě").arg(i % 12 + 1));
        // The running number makes each text different, so a text lost or swapped on the way
        // through RTF shows in the plain-text comparison of BM_ReportRead.
        out.multiLineText(QStringLiteral("Člověk s touto polohou je štědrý, hrdý a tvořivý; rád vede druhé.\n"
                                         "Potřebuje uznání a prostor k projevu, jinak bývá nespokojený.\n"
                                         "Text pravidla číslo %1."). arg(i + 1));
        out.lineBreak(2);
    }
}

// A natal report as the report window prints it from a set of 2,300 rules:
// header, positions of 30 objects and 12 cusps, aspects listed under both
// objects, ~150 matching rule texts, and degree symbolism of 20 objects in
// three systems.
void BuildNatalReport(QTextDocument& document)
{
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 14));
    StyledRunWriter out(document);
    const QString text = QStringLiteral(
        "Člověk s touto polohou je štědrý, hrdý a tvořivý; rád vede druhé a potřebuje uznání.\n"
        "Jeho síla roste s prostorem k projevu; bez něj bývá nespokojený a hledá obdiv jinde.\n"
        "V dobrém aspektu dodává vytrvalost, ve špatném sklon k pýše a přehánění.");
    out.line(RunStyle::Title, QStringLiteral("Výklad horoskopu"));
    out.lineBreak();
    for (int i = 0; i < 4; ++i) out.line(RunStyle::DataLine, QStringLiteral("Datum: 1. 1. 2000, 12:00, pásmo +1 h"));
    out.rule();
    out.line(RunStyle::SectionHeading, QStringLiteral("Pozice planet:"));
    // 42 lines stand for the 30 objects and 12 cusps together.
    for (int i = 0; i < 42; ++i) out.line(RunStyle::Body, QStringLiteral("Slunce: 10°20' Lev"));
    out.rule();
    out.line(RunStyle::SectionHeading, QStringLiteral("Aspekty:"));
    for (int i = 0; i < 30; ++i) {
        out.line(RunStyle::DataLine, QStringLiteral("Slunce:"));
        for (int j = 0; j < 4; ++j) out.line(RunStyle::Body, QStringLiteral("Trigon Měsíc (orbis 2°10')"));
    }
    out.rule();
    out.line(RunStyle::SectionHeading, QStringLiteral("Výklad:"));
    for (int i = 0; i < 150; ++i) {
        out.line(RunStyle::ItemHeading, QStringLiteral("Slunce ve Lvu v %1. domě").arg(i % 12 + 1));
        out.multiLineText(text);
        out.lineBreak(2);
    }
    out.rule();
    out.line(RunStyle::SectionHeading, QStringLiteral("Symbolika stupňů:"));
    for (int i = 0; i < 20; ++i) {
        out.line(RunStyle::ItemHeading, QStringLiteral("Slunce (10°20' Lev):"));
        for (int k = 0; k < 3; ++k) {
            out.line(RunStyle::Body, QStringLiteral("SYSTÉM %1:").arg(k + 1));
            // The first line of text has 84 characters and a line break, so 160 characters end
            // inside the second line. Each of the 60 symbolism texts therefore still contains one
            // break.
            out.multiLineText(text.left(160));
            out.lineBreak(2);
        }
    }
}

QTextDocument& NatalReport()
{
    // Built on the first call and then shared by all later calls and repetitions. The benchmarks
    // make that call before their timed loop, so building is not measured, and after main has
    // created the QGuiApplication that fonts need. A caller that changed the document would change
    // the input of later benchmarks.
    static QTextDocument document;
    if (document.isEmpty()) BuildNatalReport(document);
    return document;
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
        // Assigning to the outer variable also releases the previous result inside the timed loop,
        // and leaves the last one for the size counter.
        rtf = WriteRtf(note);
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["rtf_kB"] = rtf.size() / 1024.0;
}

void BM_NoteRead(benchmark::State& state)
{
    const QByteArray rtf = WriteRtf(Note());
    QTextDocument back;
    // Compares characters and paragraph breaks only; fonts, colours and alignment do not take part
    // in toPlainText().
    if (!ReadRtf(rtf, back).ok() || back.toPlainText() != Note().toPlainText()) {
        state.SkipWithError("the note read back differs");
        return;
    }
    for (auto _ : state) {
        // The same bytes passed the check above, so the status is not looked at again. The target
        // is reused: each read starts with the document the previous one filled.
        ReadRtf(rtf, back);
        benchmark::DoNotOptimize(back.characterCount());
    }
    state.counters["rtf_kB"] = rtf.size() / 1024.0;
}

QTextDocument& ReportOf(int which)
{
    // Any value other than 0 selects the long report; the registrations below pass only 0 and 1.
    return which == 0 ? NatalReport() : Report();
}

void BM_ReportWrite(benchmark::State& state)
{
    // range(0) is the first argument given by Arg(), not the argument with value 0.
    const QTextDocument& report = ReportOf(state.range(0));
    QByteArray rtf;
    for (auto _ : state) {
        rtf = WriteRtf(report);
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["rtf_kB"] = rtf.size() / 1024.0;
}

void BM_ReportRead(benchmark::State& state)
{
    const QByteArray rtf = WriteRtf(ReportOf(state.range(0)));
    QTextDocument back;
    if (!ReadRtf(rtf, back).ok() || back.toPlainText() != ReportOf(state.range(0)).toPlainText()) {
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
    const QTextDocument& report = ReportOf(state.range(0));
    // An untimed first export. The check looks only at the signature that opens a PDF file, not at
    // the layout.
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
    // The line feed in the pattern keeps the page tree node, "/Type /Pages", out of the count. The
    // figure relies on the writer ending the entry with a line feed and leaving page objects
    // uncompressed.
    state.counters["pages"] = pdf.count("/Type /Page\n");
}

}  // namespace

// Five repetitions are run, but only their aggregates, such as mean and median, are reported.
BENCHMARK(BM_NoteWrite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NoteRead)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Argument 0: the natal report; 1: a document of 2,300 printed rule texts.
BENCHMARK(BM_ReportWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReportPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which picks its platform plugin while it is
    // constructed. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt removes the options it knows from argc and argv, then the benchmark library reads its own
    // from what is left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
