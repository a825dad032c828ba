// Our RTF read by independent readers: unrtf, and headless LibreOffice
// converting every file in one run (its own profile and folder, so the test
// runs beside others) to flat OpenDocument, whose styles show what it read.
#include "RichTextCases.h"

#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/StyledRuns.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace caelivo::richtext;
using namespace caelivo::richtext::testing;

namespace {

// These texts reach past ASCII in two steps: the Czech and Slovak letters take one UTF-16 unit
// each, while the smile needs two.
const QString kCzech = QStringLiteral("Příliš žluťoučký kůň");
const QString kSlovak = QStringLiteral("ďľĺŕô");
// U+1F600 is stored as the surrogate pair D83D DE00, so a writer or reader that handles single
// UTF-16 units has to keep both halves together and in order.
const QString kSmile = QString::fromUcs4(U"\U0001F600");

// Paragraphs with each property, the texts of the round-trip table.
void BuildProperties(QTextDocument& document)
{
    // The first paragraph carries the character properties at once; its 10.5 points are 21 of
    // RTF's half-points, so the size needs no rounding. The empty paragraph must survive between
    // the bullets and the last text, which mixes characters special to RTF, characters special to
    // HTML and a tab.
    Build(document, {
        {{{kCzech, true, true, true, QStringLiteral("Liberation Serif"), 10.5, QColor(0x1E, 0x90, 0xFF)}}, Qt::AlignHCenter},
        {{{QStringLiteral("bullet one ") + kSlovak}}, Qt::AlignLeft, true},
        {{{QStringLiteral("bullet two ") + kSmile}}, Qt::AlignLeft, true},
        {},
        {{{QStringLiteral("right \\{} <&> a\tb")}}, Qt::AlignRight},
    });
}

// The image is 60 x 40 pixels, half the 120 x 80 that the report asks for, so the later width
// check can tell the goal size from the image's own size.
QByteArray Png()
{
    QImage image(60, 40, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so it is filled before it is encoded.
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes one line in each style that the LibreOffice test later looks for, with a picture and a
// rule between them. A text changed here must be changed in that test's list too.
void BuildReaderReport(QTextDocument& document)
{
    document.setDefaultFont(TestDefaultFont());
    StyledRunWriter out(document);
    out.line(RunStyle::Title, QStringLiteral("Report title"));
    out.line(RunStyle::DataLine, QStringLiteral("Data line"));
    out.picture(Png(), QSizeF(120, 80));
    out.lineBreak();
    out.rule();
    out.line(RunStyle::SectionHeading, QStringLiteral("Section heading"));
    out.line(RunStyle::ItemHeading, QStringLiteral("Item heading"));
    out.line(RunStyle::Note, QStringLiteral("(note)"));
    out.multiLineText(QStringLiteral("Body text"));
}

// A failed save is recorded with EXPECT, because ASSERT cannot be used in a function that returns
// a value. The path comes back in either case, and the reader run on it then fails as well.
QString Write(const QTemporaryDir& dir, const QString& name, const QTextDocument& document)
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(SaveRtf(document, path).ok);
    return path;
}

// unrtf's HTML with its character entities decoded; a character above U+FFFF
// comes as two entities, the halves of its surrogate pair.
QString UnrtfHtml(const QString& path)
{
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
    // The limit is one minute. The wait also returns false when unrtf could not be started, so a
    // machine without it fails here.
    EXPECT_TRUE(unrtf.waitForFinished(60000));
    EXPECT_EQ(unrtf.exitCode(), 0);
    QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    // Drops the HTML head, so the checks see the body alone. Without a body tag indexOf gives -1,
    // and mid(-1) keeps the whole text.
    html = html.mid(html.indexOf(QStringLiteral("<body>")));
    static const QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    QString out;
    qsizetype last = 0;
    // Copies the text between two entities unchanged and puts one UTF-16 unit in place of each
    // entity. "&#55357;&#56832;" becomes D83D followed by DE00, which QString then holds as the
    // one character U+1F600.
    for (auto it = entity.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(last, m.capturedStart() - last);
        out += QChar(char16_t(m.captured(1).toUInt()));
        last = m.capturedEnd();
    }
    // Adds what follows the last entity, or the whole text when there was none, as last is then
    // still 0.
    out += html.mid(last);
    // Holds just the named entities these tests need. Others stay as they are, such as "&nbsp;",
    // which the test replaces itself. A new test text with other accented letters may need more
    // entries.
    const std::pair<const char*, char16_t> named[] = {{"&iacute;", u'í'}, {"&scaron;", u'š'}, {"&yacute;", u'ý'},
                                                      {"&ocirc;", u'ô'}, {"&lt;", u'<'}, {"&gt;", u'>'},
                                                      {"&amp;", u'&'}, {"&aacute;", u'á'}};
    for (const auto& [name, ch] : named) out.replace(QLatin1String(name), QString(QChar(ch)));
    return out;
}

// The paragraphs of an OpenDocument body, one per line: tags dropped,
// <text:s/> a space, <text:tab/> a tab.
QString OdfText(const QString& xml)
{
    // The first branch takes a self-closing paragraph, whose capture is empty, so a blank
    // paragraph still gives a line. The word boundary keeps out longer element names that begin
    // with "text:p", and the dot option lets a paragraph run over several lines of XML.
    static const QRegularExpression paragraph(QStringLiteral("<text:p\\b[^>]*?(?:/>|>(.*?)</text:p>)"),
                                              QRegularExpression::DotMatchesEverythingOption);
    QStringList lines;
    for (auto it = paragraph.globalMatch(xml); it.hasNext();) {
        QString inner = it.next().captured(1);
        // Spaces and tabs are elements here, so they are turned into characters before the tags
        // go; otherwise "a<text:tab/>b" would end as "ab".
        inner.replace(QStringLiteral("<text:s/>"), QStringLiteral(" "));
        inner.replace(QStringLiteral("<text:tab/>"), QStringLiteral("\t"));
        // Tags go before the entities are decoded. The text "<&>" is stored as "&lt;&amp;&gt;";
        // decoded first, it would look like a tag and be removed.
        inner.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        inner.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        inner.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        // The ampersand comes last, so that "&amp;lt;" gives the text "&lt;" and is not decoded a
        // second time to "<".
        inner.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        lines << inner;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

TEST(RtfReaders, UnrtfReadsTextAndStyles)
{
    QTemporaryDir dir;
    QTextDocument document;
    BuildProperties(document);
    const QString html = UnrtfHtml(Write(dir, QStringLiteral("props.rtf"), document));
    // The texts are searched in a copy without tags, the styles in the full HTML. The paragraph
    // with "<&>" is searched in the HTML too, as removing tags would take that part away with
    // them.
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    for (const QString& expected : {kCzech, QStringLiteral("bullet one ") + kSlovak,
                                    QStringLiteral("bullet two ") + kSmile})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // unrtf leaves "<" and "&" unescaped in its HTML.
    EXPECT_TRUE(html.contains(QStringLiteral("right \\{} <&> a"))) << html.toStdString();
    // The three tags must stand side by side in this order, so this depends on how unrtf nests
    // them, not just on the three styles being read.
    EXPECT_TRUE(html.contains(QStringLiteral("<b><i><u>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Liberation Serif")));
    EXPECT_TRUE(html.contains(QStringLiteral("#1e90ff")));
    EXPECT_TRUE(html.contains(QStringLiteral("<center>")));
    EXPECT_TRUE(html.contains(QStringLiteral("align=\"right\"")));
}

TEST(RtfReaders, LibreOfficeReadsEveryFileInOneRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument properties;
    BuildProperties(properties);
    QTextDocument report;
    BuildReaderReport(report);
    // Links as our writer makes them for the information windows.
    QTextDocument links;
    links.setDefaultFont(TestDefaultFont());
    {
        QTextCursor cursor(&links);
        const auto link = [](const QString& href) {
            QTextCharFormat f;
            f.setAnchor(true);
            f.setAnchorHref(href);
            f.setFontUnderline(true);
            return f;
        };
        cursor.insertText(QStringLiteral("Web: "));
        cursor.insertText(QStringLiteral("GeoNames"), link(QStringLiteral("https://www.geonames.org/")));
        // The empty format ends the link. Without it insertText would go on with the format at the
        // cursor, and this text would belong to the first link.
        cursor.insertText(QStringLiteral(", e-mail: "), QTextCharFormat());
        cursor.insertText(QStringLiteral("info@caelivo.invalid"), link(QStringLiteral("mailto:info@caelivo.invalid")));
    }
    const QStringList files = {Write(dir, QStringLiteral("props.rtf"), properties),
                               Write(dir, QStringLiteral("report.rtf"), report),
                               Write(dir, QStringLiteral("links.rtf"), links)};

    QProcess office;
    office.setWorkingDirectory(dir.path());
    // The profile option takes a file URL and not a plain path. The converted files land in "out"
    // under their base names, so props.rtf is read back as props.fodt.
    QStringList arguments = {
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
        QStringLiteral("fodt"), QStringLiteral("--outdir"), dir.filePath(QStringLiteral("out"))};
    arguments += files;
    office.start(QStringLiteral("soffice"), arguments);
    // Five minutes cover a start with a new profile and all three conversions. The test stops here
    // on failure, as the checks below need the converted files.
    ASSERT_TRUE(office.waitForFinished(300000)) << "soffice did not finish";
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();

    // A missing file is recorded by name and gives an empty text, so the checks on that document
    // fail while those on the others still run.
    auto read = [&](const char* name) {
        QFile file(dir.filePath(QStringLiteral("out/") + QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(file.readAll());
    };

    const QString props = read("props.fodt");
    const QString propsText = OdfText(props);
    // Compares whole paragraphs, so a lost, doubled or split one shows. Trimming forgives blank
    // paragraphs at the ends, but the empty one in the middle must be there.
    EXPECT_EQ(propsText.trimmed(), (QStringList{kCzech, QStringLiteral("bullet one ") + kSlovak,
                                                QStringLiteral("bullet two ") + kSmile, QString(),
                                                QStringLiteral("right \\{} <&> a\tb")})
                                       .join(QLatin1Char('\n')))
        << propsText.toStdString();
    // Each style has to occur somewhere in the file; which paragraph uses it is not checked. Right
    // alignment is written as "end".
    for (const char* style : {"fo:font-weight=\"bold\"", "fo:font-style=\"italic\"", "style:text-underline-style=\"solid\"",
                              "style:font-name=\"Liberation Serif\"", "fo:font-size=\"10.5pt\"", "fo:color=\"#1e90ff\"",
                              "fo:text-align=\"center\"", "fo:text-align=\"end\"", "fo:font-size=\"14pt\""})
        EXPECT_TRUE(props.contains(QLatin1String(style))) << style;
    // Counts the opening tags, one for each of the two bulleted paragraphs.
    EXPECT_EQ(props.count(QStringLiteral("<text:list-item>")), 2);

    const QString rep = read("report.fodt");
    const QString repText = OdfText(rep);
    for (const char* text : {"Report title", "Data line", "Section heading", "Item heading", "(note)", "Body text"})
        EXPECT_TRUE(repText.contains(QLatin1String(text))) << text;
    for (const char* size : {"24pt", "20pt", "18pt", "12pt", "14pt"})
        EXPECT_TRUE(rep.contains(QStringLiteral("fo:font-size=\"%1\"").arg(QLatin1String(size)))) << size;
    // The rule arrives as a paragraph's bottom border. Its colour is fixed, but any thickness in
    // points is accepted.
    EXPECT_TRUE(rep.contains(QRegularExpression(QStringLiteral("fo:border-bottom=\"[0-9.]+pt solid #000000\""))));
    EXPECT_TRUE(rep.contains(QStringLiteral("<draw:image"))) << "picture";
    // The picture at its goal size: 120 x 80 pixels are 1.25 x 0.8333 inches.
    EXPECT_TRUE(rep.contains(QRegularExpression(QStringLiteral("svg:width=\"1\\.25\\d*in\""))));

    const QString linked = read("links.fodt");
    // Dropping the tags joins link texts and plain text again, so this shows that no text was lost
    // around the links; the targets are checked separately below.
    EXPECT_EQ(OdfText(linked).trimmed(), QStringLiteral("Web: GeoNames, e-mail: info@caelivo.invalid"));
    EXPECT_TRUE(linked.contains(QStringLiteral("xlink:href=\"https://www.geonames.org/\""))) << linked.toStdString();
    EXPECT_TRUE(linked.contains(QStringLiteral("xlink:href=\"mailto:info@caelivo.invalid\"")));
}
