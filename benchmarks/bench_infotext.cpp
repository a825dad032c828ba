// The information windows' rich text: a 1 MB file as WordPad writes it (code
// page 1250 bytes as \'hh, bold headings, a HYPERLINK field in every tenth
// paragraph, a small PNG picture every two hundred) read with links and
// pictures, as the news and tips windows read their files. The result is
// checked once before timing: text, links and pictures all there.
#include "platform/richtext/RtfReader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace caelivo::richtext;

namespace {

constexpr int kLinkEvery = 10;
constexpr int kPictureEvery = 200;

// Walks the UTF-8 text from the left: a letter found in the table becomes its \'hh escape, and a
// byte that starts no table letter is copied as it stands. Backslashes and braces get no escaping,
// so the text must hold none.
QByteArray Cp1250Escaped(const char* utf8)
{
    QByteArray out;
    // The few letters these paragraphs use, in code page 1250.
    static const struct {
        const char* letter;
        const char* hex;
    } table[] = {{"ř", "f8"}, {"í", "ed"}, {"š", "9a"}, {"ž", "9e"}, {"ť", "9d"}, {"č", "e8"},
                 {"ý", "fd"}, {"ů", "f9"}, {"ň", "f2"}, {"ú", "fa"}, {"ě", "ec"}, {"á", "e1"}, {"é", "e9"}};
    for (const char* p = utf8; *p;) {
        bool found = false;
        for (const auto& t : table) {
            const size_t n = std::strlen(t.letter);
            // The table letters take two bytes each in UTF-8, so a match moves p by two: ř (C5 99)
            // goes out as \'f8. strncmp stops at the terminating zero, so a short rest of the text
            // is not overrun.
            if (std::strncmp(p, t.letter, n) == 0) {
                out.append("\\'").append(t.hex);
                p += n;
                found = true;
                break;
            }
        }
        if (!found) out.append(*p++);
    }
    return out;
}

// The generated file with the counts noted while writing it; the benchmark compares links and
// pictures read back against them.
struct NewsFile {
    QByteArray rtf;
    int paragraphs = 0;
    int links = 0;
    int pictures = 0;
};

// Builds the file on the first call and keeps it in a static, so the repetitions of the benchmark
// share one file and building it stays out of the timed loop.
const NewsFile& News()
{
    static NewsFile file;
    if (!file.rtf.isEmpty()) return file;
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray heading = Cp1250Escaped("Novinky ve verzi: Příliš žluťoučký kůň úpěl ďábelské ódy");
    const QByteArray body = Cp1250Escaped(
        "Kalendář nyní ukáže východ a západ Slunce, fáze Měsíce a přesné časy aspektů pro každé místo; "
        "výsledky se dají uložit do tabulky a otevřít jedním klepnutím.");
    QByteArray& rtf = file.rtf;
    rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\nouicompat\\deflang1029{\\fonttbl{\\f0\\fnil\\fcharset238 Calibri;}}\r\n"
          "{\\colortbl ;\\red0\\green0\\blue255;}\r\n{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n";
    // The size is tested before each paragraph, so the last one is written whole and the file ends
    // slightly above 1 MB.
    while (rtf.size() < 1024 * 1024) {
        const int i = file.paragraphs;
        // The heading is a paragraph of its own, before body paragraphs 0, 20, 40 and so on; it is
        // not counted in paragraphs.
        if (i % 20 == 0) rtf.append("\\pard\\sa200\\sl276\\slmult1\\b\\f0\\fs28 ").append(heading).append("\\b0\\fs22\\par\r\n");
        rtf.append("\\pard\\sa200\\sl276\\slmult1\\f0\\fs22 ").append(body);
        if (i % kLinkEvery == 0) {
            // The shown text v\'edce reads back as "více", which the check looks for. Paragraph 0
            // gets both a link and a picture.
            rtf.append(" {\\field{\\*\\fldinst{HYPERLINK \"https://www.caelivo.invalid/novinky/")
                .append(QByteArray::number(i))
                .append("\" }}{\\fldrslt{\\ul\\cf1 v\\'edce}}}");
            ++file.links;
        }
        if (i % kPictureEvery == 0) {
            // The goal sizes are in twips, 15 to a pixel at 96 dpi: 240 / 15 = 16 and 180 / 15 =
            // 12, the size of the image.
            rtf.append("{\\pict\\pngblip\\picw16\\pich12\\picwgoal240\\pichgoal180\r\n").append(png.toHex()).append("}");
            ++file.pictures;
        }
        rtf.append("\\par\r\n");
        ++file.paragraphs;
    }
    rtf.append("}\r\n");
    return file;
}

RtfReadOptions ViewOptions()
{
    RtfReadOptions options;
    options.pictures = true;
    options.links = true;
    return options;
}

void BM_NewsRtf1MBRead(benchmark::State& state)
{
    const NewsFile& news = News();
    QTextDocument document;
    if (!ReadRtf(news.rtf, document, ViewOptions()).ok()) {
        state.SkipWithError("the file reads with damage");
        return;
    }
    int links = 0;
    int pictures = 0;
    // A fragment is a run of one character format, so a link counts only if its whole text arrives
    // in a single anchor fragment.
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isAnchor() && it.fragment().text() == QStringLiteral("více")) ++links;
            if (f.isImageFormat()) ++pictures;
        }
    if (links != news.links || pictures != news.pictures || !document.toPlainText().contains(QStringLiteral("žluťoučký kůň"))) {
        state.SkipWithError("links, pictures or text read back wrong");
        return;
    }
    for (auto _ : state) {
        ReadRtf(news.rtf, document, ViewOptions());
        // Uses the result, so the compiler can't drop the work.
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.counters["rtf_kB"] = news.rtf.size() / 1024.0;
    state.counters["links"] = news.links;
}

}  // namespace

BENCHMARK(BM_NewsRtf1MBRead)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
