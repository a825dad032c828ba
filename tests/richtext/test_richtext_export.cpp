// The report's styled runs, and documents saved as plain text and PDF, the
// PDF checked by poppler's tools.
#include "RichTextCases.h"

#include "platform/richtext/Pictures.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/StyledRuns.h"
#include "platform/richtext/TextExport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace caelivo::richtext;
using namespace caelivo::richtext::testing;

namespace {

// Builds one report with StyledRunWriter and checks it in three forms: as runs in the document
// before and after an RTF round trip, as UTF-8 text, and as a PDF examined with pdfinfo,
// pdftotext, pdffonts and pdfimages. BuildReport is the common source of the three tests, so a
// change to its texts or styles needs the same change in their expectations. The PDF test fails,
// rather than being skipped, where poppler's tools cannot be run.
QByteArray Png(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Output of a poppler tool; fails the test when it does not run.
QString ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // False both when the program could not start and when it ran longer than 60 seconds. These
    // are EXPECT checks because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A small report: every style once, a rule, a picture, texts with markup
// characters and line ends of three kinds.
void BuildReport(QTextDocument& document, int repeats = 1)
{
    document.setDefaultFont(TestDefaultFont());
    StyledRunWriter out(document);
    out.text(RunStyle::Title, QStringLiteral("Výklad horoskopu"));
    out.lineBreak(2);
    // The tags and the entity must come out as typed; if they were read as HTML, the text would be
    // "Jméno: Jan &".
    out.line(RunStyle::DataLine, QStringLiteral("Jméno: Jan <b>&amp;</b>"));
    out.picture(Png(60, 40, Qt::blue), QSizeF(120, 80));
    out.lineBreak();
    // The sections are numbered from 1, so 30 repeats give "Pozice 1:" to "Pozice 30:", which the
    // PDF test looks for.
    for (int i = 0; i < repeats; ++i) {
        out.rule();
        out.line(RunStyle::SectionHeading, QStringLiteral("Pozice %1:").arg(i + 1));
        out.line(RunStyle::ItemHeading, QStringLiteral("Slunce ve Lvu"));
        // Must give four lines, with "\r\n" counted as one line end, not two. The last character
        // lies outside the basic plane and takes two QChars, so it shows whether surrogate pairs
        // survive.
        out.multiLineText(QStringLiteral("První řádek\r\nDruhý řádek\rTřetí\nČtvrtý ďľĺŕô ") + QString::fromUcs4(U"\U0001F600"));
        out.lineBreak(2);
        out.line(RunStyle::Note, QStringLiteral("(poznámka)"));
        out.line(RunStyle::SectionRegular, QStringLiteral("Jabloň"));
        // Braces and the backslash are control characters in RTF, so this text survives the round
        // trip only if the writer escapes them.
        out.line(RunStyle::Body, QStringLiteral("Tělo textu {\\par}"));
    }
}

struct Outline {
    QString text;
    double points;
    bool bold;
    bool italic;
};

}  // namespace

TEST(StyledRuns, StylesTextsAndRuleAsTheReportNeedsThem)
{
    QTextDocument document;
    BuildReport(document);
    // Sizes are in points, with the 14 point default font for body text. Each line of the
    // multi-line text is a paragraph of its own, hence four entries for one call.
    const std::vector<Outline> expected = {
        {QStringLiteral("Výklad horoskopu"), 24, true, false},
        {QStringLiteral("Jméno: Jan <b>&amp;</b>"), 18, false, false},
        {QStringLiteral("Pozice 1:"), 20, true, false},
        {QStringLiteral("Slunce ve Lvu"), 18, true, false},
        {QStringLiteral("První řádek"), 14, false, false},
        {QStringLiteral("Druhý řádek"), 14, false, false},
        {QStringLiteral("Třetí"), 14, false, false},
        {QStringLiteral("Čtvrtý ďľĺŕô ") + QString::fromUcs4(U"\U0001F600"), 14, false, false},
        {QStringLiteral("(poznámka)"), 12, false, true},
        {QStringLiteral("Jabloň"), 20, false, false},
        {QStringLiteral("Tělo textu {\\par}"), 14, false, false},
    };
    // The same outline in the document and after an RTF round trip.
    QTextDocument back;
    back.setDefaultFont(TestDefaultFont());
    RtfReadOptions pictures;
    // Asks the reader to take pictures in, as the report contains one.
    pictures.pictures = true;
    ASSERT_TRUE(ReadRtf(WriteRtf(document), back, pictures).ok());
    for (const QTextDocument* d : {&document, &back}) {
        std::vector<Outline> seen;
        int rules = 0;
        for (const SeenPara& p : Describe(*d)) {
            for (const Seen& s : p.runs) {
                // A picture appears in the text as an object character. Once that is removed, a
                // run holding just the picture is empty and is left out of the outline.
                const QString text = QString(s.text).remove(QChar::ObjectReplacementCharacter);
                if (text.isEmpty()) continue;
                seen.push_back({text, s.props.halfPoints / 2.0, s.props.bold, s.props.italic});
                EXPECT_EQ(s.props.family, QStringLiteral("Liberation Sans"));
            }
        }
        // A rule is an empty block and adds no run to the outline, so rules are counted in a
        // separate pass over the blocks.
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
            if (HasRule(b.blockFormat())) {
                ++rules;
                EXPECT_TRUE(b.text().isEmpty());
            }
        }
        EXPECT_EQ(rules, 1);
        // Stops the test on a different count, since the loop below uses one index for both lists.
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].text.toStdString());
            EXPECT_EQ(seen[i].text, expected[i].text);
            EXPECT_EQ(seen[i].points, expected[i].points);
            EXPECT_EQ(seen[i].bold, expected[i].bold);
            EXPECT_EQ(seen[i].italic, expected[i].italic);
        }
    }
}

TEST(TextExport, Utf8WithoutObjectCharacters)
{
    QTemporaryDir dir;
    QTextDocument document;
    BuildReport(document);
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    ASSERT_TRUE(SaveText(document, path).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 would be decoded to replacement characters and would not give
    // the same bytes when encoded again.
    EXPECT_EQ(text.toUtf8(), bytes);
    EXPECT_FALSE(text.contains(QChar::ObjectReplacementCharacter));
    // The double line break after the title ends its line and leaves one empty line, hence the two
    // line ends in a row.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Výklad horoskopu\n\nJméno: Jan <b>&amp;</b>\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("První řádek\nDruhý řádek\nTřetí\nČtvrtý ďľĺŕô ") + QString::fromUcs4(U"\U0001F600")));

    // A folder in the way: a reason, nothing written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("x.txt")));
    const SaveResult refused = SaveText(document, dir.filePath(QStringLiteral("x.txt")));
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.reason.isEmpty());
}

TEST(PdfExport, A4PagesNumberedFontsEmbeddedPicture)
{
    QTemporaryDir dir;
    QTextDocument document;
    BuildReport(document, 30);  // several pages
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const SaveResult saved = SavePdf(document, path);
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();

    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {path});
    // A4 is about 595.28 by 841.89 points. The pattern accepts a height of 841 or 842, with or
    // without decimals, so rounding does not matter.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    const QRegularExpressionMatch pagesMatch = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pagesMatch.hasMatch());
    const int pages = pagesMatch.captured(1).toInt();
    EXPECT_GE(pages, 3);

    // Each page's text, and its number alone on the last line of the page.
    for (int page = 1; page <= pages; ++page) {
        // The same number for -f and -l limits the output to one page, and the final "-" sends it
        // to standard output.
        const QString text = ToolOutput(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), QStringLiteral("-layout"), path, QStringLiteral("-")});
        // The tool ends a page with a form feed and may leave blank lines. These are dropped from
        // the end, so that the last line left is the page number.
        QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        while (!lines.isEmpty() && lines.last().trimmed().remove(QChar('\f')).isEmpty()) lines.removeLast();
        ASSERT_FALSE(lines.isEmpty()) << page;
        EXPECT_EQ(lines.last().trimmed(), QString::number(page)) << text.toStdString();
        if (page == 1) {
            EXPECT_TRUE(text.contains(QStringLiteral("Výklad horoskopu")));
            EXPECT_TRUE(text.contains(QStringLiteral("Jméno: Jan <b>&amp;</b>")));
            EXPECT_TRUE(text.contains(QStringLiteral("Druhý řádek")));
            EXPECT_TRUE(text.contains(QStringLiteral("ďľĺŕô")));
        }
    }
    // Nothing is lost between the pages: every item is there once, in order.
    const QString all = ToolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_EQ(all.count(QStringLiteral("Slunce ve Lvu")), 30);
    EXPECT_EQ(all.count(QStringLiteral("Druhý řádek")), 30);
    EXPECT_LT(all.indexOf(QStringLiteral("Pozice 29:")), all.indexOf(QStringLiteral("Pozice 30:")));

    const QString fonts = ToolOutput(QStringLiteral("pdffonts"), {path});
    const QStringList fontLines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fontLines.isEmpty()) << fonts.toStdString();
    for (const QString& line : fontLines) {
        // Columns: name type encoding emb sub uni object ID.
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << line.toStdString();
        // Counted from the right, because a font type such as "CID TrueType" contains a space and
        // shifts the columns from the left. The object ID takes two columns, so the fifth from the
        // end is "emb".
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << line.toStdString();
    }
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans")));
    const QString images = ToolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    EXPECT_EQ(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3) << images.toStdString();  // 2 header lines

    // An unwritable place: the reason, the old file kept.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const SaveResult refused = SavePdf(document, dir.filePath(QStringLiteral("other.pdf")));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A privileged user can write despite the permissions, so the reason is checked only if the
    // save was in fact refused.
    if (!refused.ok) {
        EXPECT_FALSE(refused.reason.isEmpty());
    }
    // A folder as the target cannot be written as a file by any user, so here the refusal is
    // required.
    const SaveResult folder = SavePdf(document, dir.path());
    EXPECT_FALSE(folder.ok);
    EXPECT_FALSE(folder.reason.isEmpty());
}
