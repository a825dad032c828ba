// The report of a hand-made natal chart as files, read by independent
// readers: its RTF by headless LibreOffice (one run, its own profile) and
// back by our reader, its PDF by poppler's pdfinfo, pdftotext, pdffonts and
// pdfimages.
#include "interpretations/ReportDocument.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/TextExport.h"
#include "tests/interpretations/ReportFixture.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

using namespace caelivo;
using namespace caelivo::testing;

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // The wait of five minutes also returns false when the program cannot be started. The failure
    // is recorded without ending the test, and the caller goes on with an empty string.
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The paragraphs of an OpenDocument body, one per line, tags dropped.
QString odfText(const QString& xml)
{
    // An empty paragraph is a single closed tag. It matches the first alternative, captures
    // nothing and still gives a line.
    static const QRegularExpression paragraph(u"<text:(?:p|h)\\b[^>]*?(?:/>|>(.*?)</text:(?:p|h)>)"_qs,
                                              QRegularExpression::DotMatchesEverythingOption);
    QString body = xml;
    // A picture's bytes sit inside its paragraph.
    body.remove(QRegularExpression(u"<office:binary-data>.*?</office:binary-data>"_qs,
                                   QRegularExpression::DotMatchesEverythingOption));
    QStringList lines;
    for (auto it = paragraph.globalMatch(body); it.hasNext();) {
        QString inner = it.next().captured(1);
        inner.replace(u"<text:s/>"_qs, u" "_qs);
        // In OpenDocument the first space of a run is an ordinary character and this element
        // counts the further ones. They can go, because the comparison folds white space anyway.
        inner.remove(QRegularExpression(u"<text:s text:c=\"(\\d+)\"/>"_qs));
        inner.remove(QRegularExpression(u"<[^>]*>"_qs));
        inner.replace(u"&lt;"_qs, u"<"_qs).replace(u"&gt;"_qs, u">"_qs).replace(u"&apos;"_qs, u"'"_qs);
        // The ampersand is decoded last. Done first, the escaped text &amp;lt; would become &lt;
        // and then wrongly a bare angle bracket.
        inner.replace(u"&quot;"_qs, u"\""_qs).replace(u"&amp;"_qs, u"&"_qs);
        lines << inner;
    }
    return lines.join(u'\n');
}

// Folds line breaks as well as spaces, so the comparison is about the words and their order, not
// about where paragraphs end.
QString words(const QString& text) { return text.simplified(); }

}  // namespace

class ReportFilesTest : public ReportFixture {
protected:
    // A long natal report with a picture and texts that need escaping.
    void buildLongReport(QTextDocument& doc)
    {
        ChartMode = 2;
        aspect(2, 1, 2, 4, 1.5);
        // All forty rows share one key, the Sun with everything else open. The lookup has to
        // return each of them, which also makes the report long enough for more than one page.
        for (int i = 0; i < 40; ++i)
            rule({1, 1, 0, 0, 0, 0, 0, 0}, u"Sun text %1"_qs.arg(i),
                 u"Line one of %1 <b> & \\par {braces}\nŽluťoučký kůň, ľadový čaj, the end."_qs.arg(i));
        reopenRules();
        QImage picture(400, 300, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        picture.fill(Qt::white);
        // Here the picture must be a real file, since its image is looked for in the written RTF
        // and PDF.
        pictureFile = dir.filePath(u"sghd.jpg"_qs);
        ASSERT_TRUE(picture.save(pictureFile, "jpg"));
        doc.setDefaultFont(QFont(u"Liberation Sans"_qs, 14));
        DocumentReportSink sink(doc);
        BuildReport(kAstrologicalReport, sink, services);
    }
};

TEST_F(ReportFilesTest, RtfReadByLibreOfficeAndByOurReader)
{
    QTextDocument doc;
    buildLongReport(doc);
    const QString rtf = dir.filePath(u"report.rtf"_qs);
    ASSERT_TRUE(richtext::SaveRtf(doc, rtf).ok);

    // Our reader gives the same text back.
    QTextDocument back;
    // A round trip through our own writer and reader comes first, so a fault that both share can
    // only show in the LibreOffice comparison after it.
    ASSERT_TRUE(richtext::LoadRtf(rtf, back, {true}).ok());
    EXPECT_EQ(richtext::PlainText(back), richtext::PlainText(doc));

    // A profile of its own keeps the conversion apart from a LibreOffice that is already running
    // or set up for the user. The flat format, fodt, is one XML file and needs no unpacking.
    run(u"soffice"_qs, {u"-env:UserInstallation="_qs + QUrl::fromLocalFile(dir.filePath(u"profile"_qs)).toString(),
                         u"--headless"_qs, u"--norestore"_qs, u"--convert-to"_qs, u"fodt"_qs, u"--outdir"_qs,
                         dir.filePath(u"out"_qs), rtf});
    QFile fodt(dir.filePath(u"out/report.fodt"_qs));
    ASSERT_TRUE(fodt.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(fodt.readAll());
    EXPECT_EQ(words(odfText(xml)).toStdString(), words(richtext::PlainText(doc)).toStdString());
    for (const char* size : {"24pt", "20pt", "18pt", "12pt", "14pt"})
        EXPECT_TRUE(xml.contains(u"fo:font-size=\"%1\""_qs.arg(QLatin1String(size)))) << size;
    // The report's rule arrives as the bottom border of a paragraph.
    EXPECT_TRUE(xml.contains(QRegularExpression(u"fo:border-bottom=\"[0-9.]+pt solid #000000\""_qs)));
    // The picture is 400 pixels wide and is shown at 550, so it is enlarged; at 96 pixels to the
    // inch that gives the width checked below.
    EXPECT_TRUE(xml.contains(u"<draw:image"_qs));
    // 550 pixels wide are 5.7292 inches.
    EXPECT_TRUE(xml.contains(QRegularExpression(u"svg:width=\"5\\.729\\d*in\""_qs))) << "picture width";
}

TEST_F(ReportFilesTest, PdfReadByPoppler)
{
    QTextDocument doc;
    buildLongReport(doc);
    const QString pdf = dir.filePath(u"report.pdf"_qs);
    ASSERT_TRUE(richtext::SavePdf(doc, pdf).ok);

    const QString info = run(u"pdfinfo"_qs, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"_qs)))
        << info.toStdString();
    // Without a match the captured text is empty and toInt gives 0, so the check below fails
    // instead of passing by chance.
    const int pages = QRegularExpression(u"Pages:\\s+(\\d+)"_qs).match(info).captured(1).toInt();
    EXPECT_GE(pages, 2);

    const QString text = run(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    for (const QString& w : {PhraseText(2176), u"Name: Anna"_qs, u"Sun text 39"_qs, u"Žluťoučký kůň, ľadový čaj"_qs,
                             u"<b> & \\par {braces}"_qs})
        EXPECT_TRUE(text.contains(w)) << w.toStdString();
    // Each page ends with its number.
    const QStringList pageTexts = text.split(u'\f', Qt::SkipEmptyParts);
    for (int p = 0; p < pages && p < pageTexts.size(); ++p)
        EXPECT_EQ(pageTexts[p].trimmed().split(u'\n').last().trimmed(), QString::number(p + 1)) << p;

    const QString fonts = run(u"pdffonts"_qs, {pdf});
    // The first two lines are the column titles and a row of dashes. In the lines after them the
    // first yes or no column says whether the font is embedded.
    const QStringList fontLines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fontLines.isEmpty());
    for (const QString& line : fontLines)
        EXPECT_TRUE(line.contains(QRegularExpression(u"\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"_qs)))
            << "not embedded: " << line.toStdString();

    // This list has two title lines as well, so one line is left for the one picture.
    const QString images = run(u"pdfimages"_qs, {u"-list"_qs, pdf});
    EXPECT_EQ(images.split(u'\n', Qt::SkipEmptyParts).size() - 2, 1) << images.toStdString();
}
