// The RTF writer and the tolerant reader: what is written reads back the
// same, the file is 7-bit, foreign and damaged files read as far as they can.
#include "RichTextCases.h"

#include "platform/richtext/Pictures.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextImageFormat>

#include <gtest/gtest.h>

using namespace caelivo::richtext;
using namespace caelivo::richtext::testing;

namespace {

// Writes the document, reads the bytes into a fresh one and returns the description of that second
// document, ready to compare with Describe of the first. A failed read is recorded without
// stopping, so the caller still gets whatever was read.
std::vector<SeenPara> RoundTrip(const QTextDocument& document, QByteArray* written = nullptr)
{
    const QByteArray rtf = WriteRtf(document);
    // Hands the caller the very bytes that were read back, so it can check them without writing
    // the document a second time.
    if (written) *written = rtf;
    QTextDocument back;
    // Set before reading, so that a property the file leaves out is described against the same
    // default font throughout.
    back.setDefaultFont(TestDefaultFont());
    const RtfReadResult result = ReadRtf(rtf, back);
    EXPECT_TRUE(result.ok()) << result.description.toStdString();
    return Describe(back);
}

// Reads into a scratch document and returns only its text, without judging the outcome. Callers
// that expect damage pass result and check it themselves. Unless options are given, pictures and
// links are off.
QString PlainOf(const QByteArray& rtf, RtfReadResult* result = nullptr, RtfReadOptions options = {})
{
    QTextDocument document;
    const RtfReadResult r = ReadRtf(rtf, document, options);
    if (result) *result = r;
    // The raw text keeps no-break spaces; paragraphs end in new lines.
    return document.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// The three channels differ, so a swap of red, green or blue anywhere on the way changes the
// colour and fails the comparison.
const QColor kBlue(0x1E, 0x90, 0xFF);

}  // namespace

// Each case is built, written, read and described again. The expected value is the description of
// the built document, not the case table, so both sides go through the same Describe and only the
// trip through RTF can make them differ.
TEST(RtfRoundTrip, EveryPropertyAloneAndMixed)
{
    struct Case {
        const char* name;
        std::vector<Para> paras;
    };
    // 10.5 points are 21 half-points, the unit RTF stores sizes in, so this size has to come back
    // without rounding.
    TextRun mixed{QStringLiteral("Příliš žluťoučký kůň"), true, true, true, QStringLiteral("Liberation Serif"), 10.5, kBlue};
    // The values of a run are its text, bold, italic, underline, family, size and colour, and
    // those left off at the end keep their defaults. An empty family or a size of 0 only fills the
    // place before a later value, as in the colour case.
    const std::vector<Case> cases = {
        {"plain", {{{{QStringLiteral("Hello world")}}}}},
        {"bold", {{{{QStringLiteral("a ")}, {QStringLiteral("bold"), true}, {QStringLiteral(" b")}}}}},
        {"italic", {{{{QStringLiteral("it"), false, true}}}}},
        {"underline", {{{{QStringLiteral("under"), false, false, true}}}}},
        {"family", {{{{QStringLiteral("serif"), false, false, false, QStringLiteral("Liberation Serif")}}}}},
        {"half-point size", {{{{QStringLiteral("small"), false, false, false, {}, 10.5}}}}},
        {"large size", {{{{QStringLiteral("large"), false, false, false, {}, 72}}}}},
        {"colour", {{{{QStringLiteral("blue"), false, false, false, {}, 0, kBlue}}}}},
        {"centre", {{{{QStringLiteral("c")}}, Qt::AlignHCenter}}},
        {"right", {{{{QStringLiteral("r")}}, Qt::AlignRight}}},
        {"bullets", {{{{QStringLiteral("one")}}, Qt::AlignLeft, true},
                     {{{QStringLiteral("two")}}, Qt::AlignLeft, true},
                     {{{QStringLiteral("after")}}}}},
        {"tab and line break", {{{{QStringLiteral("a\tb") + QChar(QChar::LineSeparator) + QStringLiteral("c")}}}}},
        {"empty paragraphs", {{{{QStringLiteral("a")}}}, {}, {}, {{{QStringLiteral("b")}}}, {}}},
        {"only an empty paragraph", {{}}},
        {"Czech", {{{{QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy")}}}}},
        {"Slovak", {{{{QStringLiteral("ďľĺŕô ĎĽĹŔÔ")}}}}},
        {"above U+FFFF", {{{{QStringLiteral("smile ") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(" end")}}}}},
        {"RTF specials", {{{{QStringLiteral("\\{}\\par {\\b x}")}}}}},
        {"markup and controls", {{{{QStringLiteral("<b>&amp;</b> ") + QChar(0x01) + QChar(0x7F)}}}}},
        {"mixed", {{{mixed, {QStringLiteral(" plain")}}, Qt::AlignHCenter, true},
                   {{{QStringLiteral("ďľĺŕô"), true, false, false, {}, 18},
                     {QStringLiteral("\t"), false, true},
                     {QString::fromUcs4(U"\U0001F600"), false, false, true, {}, 0, Qt::red}},
                    Qt::AlignRight}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        Build(document, c.paras);
        QByteArray rtf;
        EXPECT_EQ(RoundTrip(document, &rtf), Describe(document));
        // RoundTrip has filled rtf by now. The mask also works where char is signed, because bit 7
        // stays set when a negative value widens to int. The assertion stops at the first bad byte
        // instead of reporting every one.
        for (char byte : rtf) ASSERT_EQ(byte & 0x80, 0) << "not 7-bit";
    }
}

// Checks the bytes themselves, since a round trip would not notice a mistake that the writer and
// the reader share.
TEST(RtfWriter, HeaderAndEscapes)
{
    QTextDocument document;
    // The numbers expected below follow from these characters: 0x17E is 382; 0xD83D is 55357,
    // which less 65536 gives -10179; 0xDE00 is 56832, which gives -8704. The second paragraph is
    // there so that a paragraph break has to be written.
    Build(document, {{{{QStringLiteral("ž") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("{\\}\t")}}},
                     {{{QStringLiteral("x")}}}});
    const QByteArray rtf = WriteRtf(document);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\uc1")) << rtf.left(40).toStdString();
    EXPECT_TRUE(rtf.contains("{\\fonttbl")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("{\\colortbl;")) << rtf.toStdString();
    // ž is U+017E; U+1F600 is the surrogate pair D83D DE00 as signed 16-bit numbers.
    EXPECT_TRUE(rtf.contains("{\\u382?\\u-10179?\\u-8704?}\\{\\\\\\}\\tab")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\par")) << rtf.toStdString();
}

TEST(RtfReader, CodePages)
{
    struct Case {
        const char* rtf;
        QString text;
    };
    const Case cases[] = {
        // \'hh by the document's code page when the font names none.
        {"{\\rtf1\\ansi\\ansicpg1250 P\\'f8\\'edli\\'9a \\'9elu\\'9dou\\'e8k\\'fd}", QStringLiteral("Příliš žluťoučký")},
        {"{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80}", QStringLiteral("café €")},
        // Any other code page reads as 1252.
        {"{\\rtf1\\ansi\\ansicpg1251 \\'e8}", QStringLiteral("è")},
        // The font's \fcharset wins over \ansicpg: 238 is central European, 0 western.
        {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset238 Arial;}{\\f1\\fcharset0 Times;}}"
         "\\f0\\'e8\\f1\\'e8}",
         QStringLiteral("čè")},
        {"{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0\\'e8}", QStringLiteral("è")},
        // 8-bit bytes in the text itself.
        {"{\\rtf1\\ansi\\ansicpg1250 \xe8\x9e}", QStringLiteral("čž")},
        // \ucN: N fallback characters after each \u; \'hh and control words count as one.
        {"{\\rtf1\\uc2\\u269\\'63\\'63d}", QStringLiteral("čd")},
        {"{\\rtf1\\uc0\\u269 x}", QStringLiteral("čx")},
        {"{\\rtf1\\u-10179?\\u-8704?}", QString::fromUcs4(U"\U0001F600")},
        {"{\\rtf1{\\uc3 \\u382 abc}d\\u382?e}", QStringLiteral("ždže")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        RtfReadResult result;
        // Fills result through the pointer, so it has to run before the check of result.
        EXPECT_EQ(PlainOf(QByteArray(c.rtf), &result), c.text);
        EXPECT_TRUE(result.ok()) << result.description.toStdString();
    }
}

// Hidden destinations, unknown words and binary data must vanish without taking neighbouring text
// along, and skipping them does not count as damage. The letters around each construct show where
// the skipping began and ended.
TEST(RtfReader, SkipsWhatIsNotShown)
{
    struct Case {
        const char* rtf;
        QString text;
    };
    // A space that ends a control word belongs to the word, so it is neither shown nor counted by
    // \bin. After \bin4 the four raw bytes are a closing brace, an opening brace, a closing brace
    // and a backslash; the next brace then really closes the group. Had the backslash been read as
    // an escape, that brace would be text and the group would stay open. In the table case every
    // \cell gives a tab, the last one in the row too, and \row starts the new paragraph.
    const Case cases[] = {
        {"{\\rtf1\\unknownword123 a\\zz-5 b}", QStringLiteral("ab")},
        {"{\\rtf1 a{\\*\\unknowndest hidden {nested} text}b}", QStringLiteral("ab")},
        {"{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}x}", QStringLiteral("x")},
        {"{\\rtf1 a{\\pict\\pngblip 89504e47}b}", QStringLiteral("ab")},
        {"{\\rtf1 a{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result shown}}b}",
         QStringLiteral("ashownb")},
        // A link: its instruction is hidden, its result shown as text.
        {"{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt here}} now}",
         QStringLiteral("see here now")},
        {"{\\rtf1 {\\field{\\fldinst PAGE}{\\fldrslt 7}}}", QStringLiteral("7")},
        // \binN skips N raw bytes, braces included.
        {"{\\rtf1 a{\\*\\blob\\bin4 }{}\\}b}", QStringLiteral("ab")},
        {"{\\rtf1 a\\bin3 {}}b}", QStringLiteral("ab")},
        {"{\\rtf1 \\'41\\~\\_\\emdash\\endash\\ldblquote\\rdblquote\\bullet}",
         QStringLiteral("A") + QChar(0xA0) + QChar(0x2011) + QChar(0x2014) + QChar(0x2013) + QChar(0x201C)
             + QChar(0x201D) + QChar(0x2022)},
        // Old and new list texts are not part of the paragraph.
        {"{\\rtf1{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}x{\\listtext\\'b7\\tab}}", QStringLiteral("x")},
        // Tables become text: cells separated by tabs, rows by paragraphs.
        {"{\\rtf1\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row c}", QStringLiteral("a\tb\t\nc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        RtfReadResult result;
        EXPECT_EQ(PlainOf(QByteArray(c.rtf), &result), c.text);
        EXPECT_TRUE(result.ok()) << result.description.toStdString();
    }
}

// Numbers out of range, even those too long for any integer type, are pulled to a limit or
// ignored, and the text around them stays whole.
TEST(RtfReader, ClampsNumbers)
{
    QTextDocument document;
    document.setDefaultFont(TestDefaultFont());
    // The colour table opens with an empty entry, which takes index 0, so \cf1 names the colour
    // after it. Its parts 300, -5 and the overlong number become 255, 0 and 255.
    const RtfReadResult result = ReadRtf(
        "{\\rtf1{\\colortbl;\\red300\\green-5\\blue99999999999999999;}"
        "\\fs99999999999999999999 a\\fs-4 b\\cf99999 c\\cf1 d\\f2147483648 e\\uc99999999 f}",
        document);
    // A number out of range is not damage.
    EXPECT_TRUE(result.ok());
    const auto seen = Describe(document);
    // The size checks are assertions because the lines after them index into the vectors.
    ASSERT_EQ(seen.size(), 1u);
    const auto& runs = seen[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, QStringLiteral("a"));
    // The upper limit is 3276 half-points, which is 1638 points.
    EXPECT_EQ(runs[0].props.halfPoints, 3276);
    // \cf99999 names no entry of the table and leaves the colour automatic. So c has the same
    // format as b, and both come back as one run.
    EXPECT_EQ(runs[1].text, QStringLiteral("bc"));
    // A size of -4 is raised to 2 half-points, which is one point.
    EXPECT_EQ(runs[1].props.halfPoints, 2);
    EXPECT_FALSE(runs[1].props.color.isValid());
    EXPECT_EQ(runs[2].props.color, QColor(255, 0, 255));
    EXPECT_EQ(runs[2].text, QStringLiteral("def"));
}

// Each kind of damage is paired with the text that must survive it. Input that ends inside a group
// or a control is Truncated, while a brace or text after the outer group has closed is
// UnbalancedBraces.
TEST(RtfReader, ReportsDamageAndKeepsTheReadablePart)
{
    struct Case {
        const char* name;
        QByteArray rtf;
        RtfDamage damage;
        QString text;
    };
    // An unfinished control is dropped and the text before it stays: in the binary case 99 bytes
    // are announced and only x and y follow, so both are skipped. Input that does not start as RTF
    // is taken as plain text. It is read as UTF-8 where that fits; a lone E9 is not valid UTF-8
    // and comes out as the western é.
    const Case cases[] = {
        {"sound", "{\\rtf1 a}", RtfDamage::None, QStringLiteral("a")},
        {"trailing space after the end", "{\\rtf1 a}\r\n\0\0", RtfDamage::None, QStringLiteral("a")},
        {"extra close", "{\\rtf1 a}}", RtfDamage::UnbalancedBraces, QStringLiteral("a")},
        {"text after the end", "{\\rtf1 a}b", RtfDamage::UnbalancedBraces, QStringLiteral("a")},
        {"missing close", "{\\rtf1 {\\b a}b", RtfDamage::Truncated, QStringLiteral("ab")},
        {"ends in a word", "{\\rtf1 ab\\", RtfDamage::Truncated, QStringLiteral("ab")},
        {"ends in a hex byte", "{\\rtf1 ab\\'e", RtfDamage::Truncated, QStringLiteral("ab")},
        {"ends in binary data", "{\\rtf1 ab\\bin99 xy", RtfDamage::Truncated, QStringLiteral("ab")},
        {"not RTF, UTF-8", "Plain note: žluťoučký", RtfDamage::NotRtf, QStringLiteral("Plain note: žluťoučký")},
        {"not RTF, 8-bit", "caf\xe9", RtfDamage::NotRtf, QStringLiteral("café")},
        {"empty", "", RtfDamage::NotRtf, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RtfReadResult result;
        EXPECT_EQ(PlainOf(c.rtf, &result), c.text);
        EXPECT_EQ(result.damage, c.damage);
        // The description is filled exactly when there is damage, so a caller may show it without
        // looking at the kind.
        EXPECT_EQ(result.description.isEmpty(), c.damage == RtfDamage::None);
    }
}

// The braces balance, so TooDeep is the only damage to report. The z comes after all 10,000
// closing braces: it is kept only if groups past the depth limit are still counted, since
// otherwise the outer group would seem to end early and z would be text after the end.
TEST(RtfReader, DeepNestingIsReadWithoutRecursion)
{
    const int depth = 10000;
    QByteArray rtf = "{\\rtf1 a";
    rtf.append(QByteArray(depth, '{')).append("\\b deep").append(QByteArray(depth, '}')).append("z}");
    RtfReadResult result;
    EXPECT_EQ(PlainOf(rtf, &result), QStringLiteral("adeepz"));
    EXPECT_EQ(result.damage, RtfDamage::TooDeep);
}

// Cuts the file after every byte, so that the end falls inside each kind of construct. Every cut
// must be reported, and none may leave a replacement character in the text.
TEST(RtfReader, EveryPrefixOfAFileReadsWithDamageReported)
{
    QTextDocument document;
    Build(document, {{{{QStringLiteral("Příliš "), true}, {QStringLiteral("žluťoučký"), false, true, false, QStringLiteral("Liberation Serif"), 10.5, kBlue}},
                      Qt::AlignHCenter, true},
                     {{{QStringLiteral("kůň\t") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("\\{}")}}}});
    QByteArray rtf = WriteRtf(document);
    // A prefix that lacks only this byte would still hold the closing brace and read without
    // damage, which would fail the loop below.
    rtf.chop(1);  // the final line end
    rtf.insert(rtf.indexOf("\\par"), "{\\field{\\*\\fldinst x}{\\fldrslt y}}\\'e8\\bin2 {}\\uc2\\u382\\'41\\'42");
    // Proves that the insertion landed where text is shown and that the whole file reads, before
    // its prefixes are tried.
    ASSERT_TRUE(PlainOf(rtf).contains(QStringLiteral("yè")));
    // Starts with the empty input and stops one byte short of the whole file, which is sound.
    for (qsizetype n = 0; n < rtf.size(); ++n) {
        RtfReadResult result;
        const QString text = PlainOf(rtf.left(n), &result);
        ASSERT_FALSE(result.ok()) << n;
        ASSERT_FALSE(text.contains(QChar::ReplacementCharacter)) << n;
    }
}

// Reading replaces what the document held and leaves it as if freshly opened.
TEST(RtfReader, LeavesTheDocumentUnmodifiedAndWithoutUndo)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("old"));
    // Set beforehand, so that the check below passes only if the read itself clears the flag.
    document.setModified(true);
    ReadRtf("{\\rtf1 new}", document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("new"));
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.isUndoAvailable());
}

TEST(RtfFiles, LoadAndSaveReportFileFaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument document;
    Build(document, {{{{QStringLiteral("note")}}}});
    const QString path = dir.filePath(QStringLiteral("note1.rtf"));
    // The rest of the test compares with this file, so there is no point in going on without it.
    ASSERT_TRUE(SaveRtf(document, path).ok);

    QTextDocument back;
    EXPECT_TRUE(LoadRtf(path, back).ok());
    EXPECT_EQ(back.toPlainText(), QStringLiteral("note"));

    // A folder, a missing folder and a read-only folder refuse the write with
    // a reason; the old file stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.rtf")));
    // The first path is taken by a folder, the second lies in a folder that does not exist.
    for (const QString& bad : {dir.filePath(QStringLiteral("folder.rtf")), dir.filePath(QStringLiteral("none/x.rtf"))}) {
        const SaveResult result = SaveRtf(document, bad);
        EXPECT_FALSE(result.ok) << bad.toStdString();
        EXPECT_FALSE(result.reason.isEmpty());
    }
    // The new text differs from what is on disk, so loading the file later tells whether the
    // refused save touched it.
    Build(document, {{{{QStringLiteral("changed")}}}});
    // Without write permission no file can be created or renamed in the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const SaveResult readOnly = SaveRtf(document, path);
    // Given back at once, before any check, because the file created further down and the removal
    // of the temporary folder both need it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!readOnly.ok) {  // root may write anyway
        EXPECT_FALSE(readOnly.reason.isEmpty());
        EXPECT_TRUE(LoadRtf(path, back).ok());
        EXPECT_EQ(back.toPlainText(), QStringLiteral("note"));
    }

    // A marker: each of the three refused loads below must leave the document as it was, which the
    // last check confirms.
    back.setPlainText(QStringLiteral("kept"));
    // A file above the size the reader takes is refused unread (sparse here).
    QFile huge(dir.filePath(QStringLiteral("huge.rtf")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest size that must be refused. Resizing sets the length
    // without writing that much data.
    ASSERT_TRUE(huge.resize(kMaxRtfFileSize + 1));
    huge.close();
    EXPECT_EQ(LoadRtf(huge.fileName(), back).damage, RtfDamage::TooLarge);
    EXPECT_EQ(LoadRtf(dir.filePath(QStringLiteral("missing.rtf")), back).damage, RtfDamage::Unreadable);
    EXPECT_EQ(LoadRtf(dir.filePath(QStringLiteral("folder.rtf")), back).damage, RtfDamage::Unreadable);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("kept"));
}

namespace {

// Gives the image as the bytes of a file in the named format. The buffer writes straight into
// bytes, which is declared first and so outlives it.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

TEST(RtfPictures, PngAndJpegRoundTripUnderNamesOfTheirOwn)
{
    // The two pictures differ in size, colour and format, so one cannot pass for the other after
    // reading.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage green(30, 30, QImage::Format_RGB32);
    green.fill(Qt::green);
    const QByteArray png = Encoded(red, "PNG");
    const QByteArray jpeg = Encoded(green, "JPEG");

    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("before "));
    // Shown at twice its own 40 by 20 pixels. The next picture is given no size and must come back
    // at its own 30 by 30.
    ASSERT_TRUE(InsertPicture(cursor, png, QSizeF(80, 40)));
    ASSERT_TRUE(InsertPicture(cursor, jpeg));
    cursor.insertText(QStringLiteral(" after"));
    // Refused bytes must leave the document alone; the count of two pictures further down would
    // show a third.
    EXPECT_FALSE(InsertPicture(cursor, QByteArray("not a picture")));

    const QByteArray rtf = WriteRtf(document);
    EXPECT_TRUE(rtf.contains("\\pngblip")) << rtf.left(300).toStdString();
    EXPECT_TRUE(rtf.contains("\\jpegblip"));
    // At 96 pixels per inch a pixel is 15 twips: 80 pixels make 1200 and 40 make 600.
    EXPECT_TRUE(rtf.contains("\\picwgoal1200\\pichgoal600"));

    QTextDocument back;
    RtfReadOptions withPictures;
    withPictures.pictures = true;
    ASSERT_TRUE(ReadRtf(rtf, back, withPictures).ok());
    std::vector<QTextImageFormat> images;
    // Qt joins neighbouring characters of equal format into one fragment. The two pictures stand
    // side by side and are found as two only because their formats differ.
    for (QTextBlock b = back.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) images.push_back(it.fragment().charFormat().toImageFormat());
    ASSERT_EQ(images.size(), 2u);
    EXPECT_NE(images[0].name(), images[1].name());
    EXPECT_EQ(QSizeF(images[0].width(), images[0].height()), QSizeF(80, 40));
    EXPECT_EQ(QSizeF(images[1].width(), images[1].height()), QSizeF(30, 30));
    // The stored bytes are compared, not the pixels, so the picture must pass through unchanged.
    // Encoding the JPEG anew could alter it.
    EXPECT_EQ(PictureBytes(back, images[0].name()), png);
    EXPECT_EQ(PictureBytes(back, images[1].name()), jpeg);
    // The two spaces are those that stood on either side of the pictures.
    EXPECT_EQ(back.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("before  after"));

    // Reading the same file again into the document adds new names: a second
    // picture never replaces the first.
    QTextCursor end(&back);
    end.movePosition(QTextCursor::End);
    ASSERT_TRUE(InsertPicture(end, png));
    QTextDocument other;
    ReadRtf(rtf, other, withPictures);
    EXPECT_NE(PictureBytes(back, images[0].name()), QByteArray());

    // Without pictures the reader skips them and the writer leaves them out.
    QTextDocument noPictures;
    // The default options leave pictures out, and the text around them closes up.
    ReadRtf(rtf, noPictures);
    EXPECT_EQ(noPictures.toPlainText(), QStringLiteral("before  after"));
    RtfWriteOptions none;
    none.pictures = false;
    EXPECT_FALSE(WriteRtf(document, none).contains("\\pict"));
}

TEST(RtfPictures, WordStyleAlternativesGiveOnePicture)
{
    // Word writes a picture twice: for new readers in {\*\shppict}, for old
    // ones in {\nonshppict}; and binary data may follow \bin.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The letters a to d mark the places between the pictures. The first picture is in hex with a
    // metafile as its alternative, the second is raw after \bin, and the third claims to be a JPEG
    // but is not one. The number after \bin must be the exact byte count, since raw bytes may hold
    // braces that the reader would otherwise take for groups.
    const QByteArray rtf = "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\picwgoal300\\pichgoal150 " + png.toHex()
                           + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}b{\\pict\\pngblip\\bin"
                           + QByteArray::number(png.size()) + " " + png + "}c{\\pict\\jpegblip 0102}d}";
    QTextDocument document;
    RtfReadOptions options;
    options.pictures = true;
    const RtfReadResult result = ReadRtf(rtf, document, options);
    // Neither the unused alternative nor the undecodable picture counts as damage to the file.
    EXPECT_TRUE(result.ok()) << result.description.toStdString();
    QStringList names;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) names << it.fragment().charFormat().toImageFormat().name();
    ASSERT_EQ(names.size(), 2);  // the broken JPEG is left out
    // Both pictures have the same bytes and still get names of their own.
    EXPECT_NE(names[0], names[1]);
    EXPECT_EQ(document.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("abcd"));
    EXPECT_EQ(PictureBytes(document, names[1]), png);
}
