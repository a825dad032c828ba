// Rich-text files as other programs write them (a WordPad file in code page
// 1250, \u characters, Word's HYPERLINK fields, pictures with their
// alternatives) read into the expected text and formats; links written by
// us read back as links; the read-only view hands links to the desktop; and
// no truncation or damaged byte of those files upsets the reader.
#include "RichTextCases.h"

#include "platform/richtext/Pictures.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfView.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/shell/DesktopOpen.h"

#include <QFile>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

using namespace caelivo;
using namespace caelivo::richtext;
using caelivo::richtext::testing::TestDefaultFont;

namespace {

// Reads a sample file from the folder that the build passes in as RTF_FIXTURES. It is opened
// without text mode, so line ends and 8-bit bytes arrive as stored. If it cannot be opened, the
// failure is recorded and the test goes on with empty input.
QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(RTF_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Pictures and links have to be asked for; with the default options the reader gives only text and
// formats.
RtfReadOptions Everything()
{
    RtfReadOptions options;
    options.pictures = true;
    options.links = true;
    return options;
}

// A run as seen: its text, the kept properties and the link it carries.
struct LinkRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // RTF's own default size, 24 half-points, for expectations that name no size.
    double points = 12;
    QColor color;  // invalid: automatic
    // Empty for text that is not a link.
    QString href;
    QString family;  // empty: not checked
};

struct Paragraph {
    std::vector<LinkRun> runs;
    ParagraphAlignment alignment = ParagraphAlignment::Left;
};

// Adjacent fragments of equal properties and link are one run.
std::vector<Paragraph> RunsOf(const QTextDocument& document)
{
    // A paragraph without text still gets an entry, with no runs, so the number of entries is the
    // number of blocks.
    std::vector<Paragraph> paras;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph para;
        para.alignment = AlignmentOf(block.blockFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Resolved against the document's default font, so a property that the format leaves
            // unset still gets a definite value.
            const CharProps p = CharPropsOf(f, document.defaultFont());
            // Dividing by 2.0 keeps half sizes: 21 half-points are 10.5 points, where integer
            // division would give 10.
            LinkRun run{it.fragment().text(), p.bold, p.italic, p.underline, p.halfPoints / 2.0, p.color,
                    f.isAnchor() ? f.anchorHref() : QString(), p.family};
            // Qt also splits fragments where formats differ in something not compared here.
            // Joining them keeps the expected lists free of such splits.
            if (!para.runs.empty()) {
                LinkRun& last = para.runs.back();
                // Everything except the text has to match. A field added to LinkRun belongs in
                // this condition too, or runs that differ in it would be merged.
                if (last.bold == run.bold && last.italic == run.italic && last.underline == run.underline
                    && last.points == run.points && last.color == run.color && last.href == run.href
                    && last.family == run.family) {
                    last.text += run.text;
                    continue;
                }
            }
            para.runs.push_back(run);
        }
        paras.push_back(para);
    }
    return paras;
}

// Assertions need a function that returns void, and a failed one leaves only this function, so the
// calling test goes on. The two on the sizes guard the indexing below them.
void ExpectParagraphs(const QTextDocument& document, const std::vector<Paragraph>& expected)
{
    const auto seen = RunsOf(document);
    ASSERT_EQ(seen.size(), expected.size()) << document.toPlainText().toStdString();
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "paragraph " << i);
        // Compared as int so that a mismatch is printed as plain numbers.
        EXPECT_EQ(int(seen[i].alignment), int(expected[i].alignment));
        ASSERT_EQ(seen[i].runs.size(), expected[i].runs.size()) << document.toPlainText().toStdString();
        for (size_t r = 0; r < seen[i].runs.size(); ++r) {
            const LinkRun& s = seen[i].runs[r];
            const LinkRun& e = expected[i].runs[r];
            SCOPED_TRACE(e.text.toStdString());
            EXPECT_EQ(s.text, e.text);
            EXPECT_EQ(s.bold, e.bold);
            EXPECT_EQ(s.italic, e.italic);
            EXPECT_EQ(s.underline, e.underline);
            // Exact comparison is sound here, because halves have an exact binary form.
            EXPECT_EQ(s.points, e.points);
            EXPECT_EQ(s.color, e.color) << s.color.name().toStdString();
            EXPECT_EQ(s.href, e.href);
            if (!e.family.isEmpty()) {
                EXPECT_EQ(s.family, e.family);
            }
        }
    }
}

// An invalid colour, which stands for automatic: the text sets none of its own.
const QColor kAuto;
// The colour expected on link text when the file gives none.
const QColor kLink(0x05, 0x63, 0xC1);

}  // namespace

TEST(RtfFixtures, WordPadFileInCodePage1250)
{
    QTextDocument document;
    const RtfReadResult result = ReadRtf(Fixture("wordpad_cp1250.rtf"), document, Everything());
    EXPECT_TRUE(result.ok()) << result.description.toStdString();
    const QString calibri = QStringLiteral("Calibri");
    // The values of a run are text, bold, italic, underline, points, colour, link and family. The
    // last paragraph makes two runs only because the underline ends after its first word.
    ExpectParagraphs(document, {
        {{{QStringLiteral("Příliš žluťoučký kůň"), true, false, false, 16, kAuto, {}, calibri}}, ParagraphAlignment::Center},
        {{{QStringLiteral("úpěl ďábelské ódy"), false, true, false, 11, QColor(255, 0, 0), {}, calibri}}},
        // The second font is western (\fcharset0): its \'e9 and \'80 are code page 1252's.
        {{{QStringLiteral("Ľalia"), false, false, true, 11, kAuto, {}, calibri},
          {QStringLiteral(" café €\tkonec"), false, false, false, 11, kAuto, {}, calibri}}},
    });
}

TEST(RtfFixtures, UnicodeCharactersAndTheirFallbacks)
{
    QTextDocument document;
    const RtfReadResult result = ReadRtf(Fixture("unicode.rtf"), document, Everything());
    EXPECT_TRUE(result.ok()) << result.description.toStdString();
    // The line separator is a break inside the second paragraph, so there are two paragraphs, not
    // three. The second one names no family, so none is checked there.
    ExpectParagraphs(document, {
        {{{QStringLiteral("Žluťoučký ") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(" € “end”"), false, false,
           false, 12, kAuto, {}, QStringLiteral("Arial")}}},
        {{{QStringLiteral("Привет") + QChar(QChar::LineSeparator) + QStringLiteral("λ"), false, false, false, 10}},
         ParagraphAlignment::Right},
    });
}

TEST(RtfFixtures, HyperlinkFieldsBecomeLinks)
{
    QTextDocument document;
    const RtfReadResult result = ReadRtf(Fixture("links.rtf"), document, Everything());
    EXPECT_TRUE(result.ok()) << result.description.toStdString();
    // Only the fields that lead to an outside address split the text into runs. The bookmark and
    // the other field leave their results inside one ordinary run, with no link and no underline.
    ExpectParagraphs(document, {
        {{{QStringLiteral("Web: "), false, false, false, 11},
          // The file's own colour is kept; text without one takes the link colour.
          {QStringLiteral("GeoNames"), false, false, true, 11, QColor(0, 0, 255), QStringLiteral("https://www.geonames.org/")},
          {QStringLiteral(" a pošta: "), false, false, false, 11},
          {QStringLiteral("info@caelivo.invalid"), false, false, true, 11, kLink, QStringLiteral("mailto:info@caelivo.invalid")}}},
        // A place inside the document and any other field: their result as text.
        {{{QStringLiteral("Uvnitř: kapitola a 3"), false, false, false, 11}}},
    });

    // Without links asked for, the same file is plain text.
    QTextDocument plain;
    ReadRtf(Fixture("links.rtf"), plain);
    for (const Paragraph& p : RunsOf(plain))
        for (const LinkRun& r : p.runs) EXPECT_TRUE(r.href.isEmpty()) << r.text.toStdString();
    // The instructions stay hidden either way; the option changes formats, never the text.
    EXPECT_EQ(plain.toPlainText(), document.toPlainText());
}

TEST(RtfFixtures, PictureWithItsAlternativeIsOnePicture)
{
    QTextDocument document;
    const RtfReadResult result = ReadRtf(Fixture("pictures.rtf"), document, Everything());
    EXPECT_TRUE(result.ok()) << result.description.toStdString();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Obrázek: ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" konec"));
    int pictures = 0;
    // Walks the first block only, which is enough because the text checked above is a single
    // paragraph.
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (!f.isImageFormat()) continue;
        ++pictures;
        const QTextImageFormat image = f.toImageFormat();
        // 60 by 45 twips are 4 by 3 pixels; the picture itself is 4 by 3.
        EXPECT_DOUBLE_EQ(image.width(), 4.0);
        EXPECT_DOUBLE_EQ(image.height(), 3.0);
        // Decodes the stored bytes again, which shows that the name leads to a usable picture and
        // not just to an entry of the right size.
        const QImage shown = QImage::fromData(PictureBytes(document, image.name()));
        EXPECT_EQ(shown.size(), QSize(4, 3));
        EXPECT_EQ(shown.pixelColor(1, 1), QColor(0, 128, 255));
    }
    // Without this count the checks in the loop would pass even if no picture was found.
    EXPECT_EQ(pictures, 1);
}

// HyperlinkAddress takes the instruction text of a field and gives its address, or an empty string
// if the field is no link to the outside.
TEST(RtfLinks, AddressOfAFieldInstruction)
{
    // The keyword may be in any case, and the address quoted, bare or left unclosed. The argument
    // of \o has to be skipped with its switch, or the tip would be taken for the address. In the
    // path case the instruction holds two backslashes at each place, since C++ halves the four,
    // and the address keeps one.
    const struct {
        const char* instruction;
        const char* address;
    } cases[] = {
        {"HYPERLINK \"https://example.org/a b\"", "https://example.org/a b"},
        {"  hyperlink   \"mailto:x@y.invalid\"  ", "mailto:x@y.invalid"},
        {"HYPERLINK http://bare.example", "http://bare.example"},
        {"HYPERLINK \\o \"tip\" \"https://after.switch\"", "https://after.switch"},
        {"HYPERLINK \"C:\\\\dir\\\\file.txt\"", "C:\\dir\\file.txt"},
        {"HYPERLINK \\l \"bookmark\"", ""},
        {"HYPERLINK \"https://unclosed", "https://unclosed"},
        {"HYPERLINK", ""},
        {"PAGE", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instruction);
        EXPECT_EQ(HyperlinkAddress(QString::fromUtf8(c.instruction)), QString::fromUtf8(c.address));
    }
}

TEST(RtfLinks, WrittenLinksReadBackAsLinks)
{
    QTextDocument document;
    document.setDefaultFont(TestDefaultFont());
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // Uses the underline and the colour that a link has after reading, so the expected runs can
    // match what was put in.
    const auto link = [](const QString& href, bool isBold) {
        QTextCharFormat f;
        f.setAnchor(true);
        f.setAnchorHref(href);
        f.setFontUnderline(true);
        f.setForeground(kLink);
        if (isBold) f.setFontWeight(QFont::Bold);
        return f;
    };
    cursor.insertText(QStringLiteral("Viz "), bold);
    cursor.insertText(QStringLiteral("web "), link(QStringLiteral("https://example.org/?a=1&b=\"2\""), false));
    // Shares its address with the run before and differs only in weight, so both pieces must come
    // back with the same link.
    cursor.insertText(QStringLiteral("{ž}"), link(QStringLiteral("https://example.org/?a=1&b=\"2\""), true));
    // Follows a bold link, so bold leaking out of the link would show here.
    cursor.insertText(QStringLiteral(" a "), plain);
    cursor.insertText(QStringLiteral("pošta"), link(QStringLiteral("mailto:ž@x.invalid"), false));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("after"), bold);

    const QByteArray rtf = WriteRtf(document);
    // The cast matters where char is signed: a byte of 0x80 or more would be negative there and
    // pass the comparison.
    for (char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << rtf.toStdString();
    QTextDocument back;
    back.setDefaultFont(TestDefaultFont());
    const RtfReadResult result = ReadRtf(rtf, back, Everything());
    EXPECT_TRUE(result.ok()) << result.description.toStdString();
    // A bare quote would end the quoted address in the instruction, so the quotes come back as %22
    // and the rest of the address is unchanged.
    const QString web = QStringLiteral("https://example.org/?a=1&b=%222%22");
    // No format above sets a size, so the 14 points are those of the default font given to both
    // documents.
    ExpectParagraphs(back, {
        {{{QStringLiteral("Viz "), true, false, false, 14},
          {QStringLiteral("web "), false, false, true, 14, kLink, web},
          {QStringLiteral("{ž}"), true, false, true, 14, kLink, web},
          // The state after a link is the one before it.
          {QStringLiteral(" a "), false, false, false, 14},
          {QStringLiteral("pošta"), false, false, true, 14, kLink, QStringLiteral("mailto:ž@x.invalid")}}},
        {{{QStringLiteral("after"), true, false, false, 14}}},
    });

    // Asked not to, the writer leaves the links out and keeps their text.
    RtfWriteOptions noLinks;
    noLinks.links = false;
    EXPECT_FALSE(WriteRtf(document, noLinks).contains("HYPERLINK"));
    QTextDocument text;
    // Read with links on, so a link that was still written would be recognised; the text must be
    // the same without them.
    ReadRtf(WriteRtf(document, noLinks), text, Everything());
    EXPECT_EQ(text.toPlainText(), document.toPlainText());
}

TEST(RtfView, LinksOpenWithTheDesktopByMouseAndKeyboard)
{
    QList<QUrl> opened;
    // Takes the place of the desktop, so nothing is really opened. Returning true reports success
    // to the view. It refers to the local list and is therefore removed at the end of the test.
    shell::SetOpenRecorder([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    RtfView view;
    view.resize(500, 200);
    EXPECT_TRUE(view.loadRtf(Fixture("links.rtf")).ok());
    view.show();
    // Focus and mouse events need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(view.isReadOnly());

    // Tab brings the focus to the first link, Enter follows it; the next Tab
    // and Enter follow the mail link.
    view.setFocus();
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(&view, Qt::Key_Tab);
        QTest::keyClick(&view, Qt::Key_Return);
    }
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://www.geonames.org/")));
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("mailto:info@caelivo.invalid")));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("Web: GeoNames a pošta: info@caelivo.invalid\nUvnitř: kapitola a 3"));

    // A click on a link's text; a link of another scheme is refused before
    // it reaches the desktop.
    const QRect first = view.cursorRect([&] {
        QTextCursor c(view.document());
        c.setPosition(7);
        return c;
    }());
    // cursorRect gives coordinates of the viewport, so the click has to go to the viewport and not
    // to the view.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[2], QUrl(QStringLiteral("https://www.geonames.org/")));
    EXPECT_TRUE(view.loadRtf("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt local}}}").ok());
    // Starts as false, so the check also fails if the signal never comes.
    bool refused = false;
    QObject::connect(&view, &RtfView::linkOpened, [&](const QUrl&, bool ok) { refused = !ok; });
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Tab);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(refused);
    // Still the three from before: the refused address never reached the recorder.
    EXPECT_EQ(opened.size(), 3);
    shell::SetOpenRecorder({});
}

// Every prefix of each file and 10,000 seeded damaged bytes: the reader
// returns, reports the cut, and never makes more characters than bytes.
TEST(RtfRobustness, TruncatedAndDamagedFiles)
{
    const std::vector<QByteArray> files = {Fixture("wordpad_cp1250.rtf"), Fixture("unicode.rtf"), Fixture("links.rtf"),
                                           Fixture("pictures.rtf")};
    // One document serves all the reads, since each read replaces what the last one left.
    QTextDocument document;
    for (const QByteArray& file : files) {
        // Just past the last closing brace. A cut before this point loses that brace and must be
        // reported; a later one loses only trailing bytes and may read as sound.
        const qsizetype end = file.lastIndexOf('}') + 1;
        for (qsizetype n = 0; n < file.size(); ++n) {
            const QByteArray cut = file.left(n);
            const RtfReadResult result = ReadRtf(cut, document, Everything());
            // characterCount includes the final paragraph end, so an empty document counts 1. That
            // is the extra one allowed here.
            ASSERT_LE(document.characterCount(), cut.size() + 1) << n;
            if (n < end) {
                ASSERT_FALSE(result.ok()) << n;
            }
        }
    }
    // Damaged pictures make the image decoder complain on every read.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The fixed seed makes a failure repeatable with the same standard library; another library
    // may draw other numbers from the same generator.
    std::mt19937 random(20261214);
    for (int i = 0; i < 10000; ++i) {
        // A fresh copy each time, so damage does not pile up: an input differs from its file in
        // one byte at most. The four files take turns, 2,500 times each.
        QByteArray damaged = files[i % files.size()];
        const auto at = std::uniform_int_distribution<qsizetype>(0, damaged.size() - 1)(random);
        // Drawn as int because the standard does not allow the distribution for character types.
        damaged[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        const RtfReadResult result = ReadRtf(damaged, document, Everything());
        ASSERT_LE(document.characterCount(), damaged.size() + 1) << i;
        // A changed byte may be harmless, so neither outcome is required, only that the result and
        // its description agree.
        EXPECT_EQ(result.ok(), result.description.isEmpty()) << i;
    }
    // The handler is global to the process, so the former one goes back for the tests that follow.
    qInstallMessageHandler(previous);
}
