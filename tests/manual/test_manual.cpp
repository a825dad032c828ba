// The user manuals: the two built PDF files read back with poppler's tools
// (A4, every font embedded, each chapter of the source in the contents and
// on the page the contents name, every picture embedded), the generator on
// small sources of the test (page numbers, contents, its refusals), the
// installation into the data directory, and the "Manual" button opening
// the file of the interface language.
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "platform/shell/DesktopOpen.h"
#include "tests/app/MainWindowFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace caelivo {
namespace {

// Names one manual twice, as its Markdown source and as the PDF built from it, so the tests can
// compare the two. Both are bare file names: manualSource() and builtManual() put the directories
// in front.
struct Manual {
    const char* source;  // under docs/manual
    const char* pdf;     // as built and installed
};
const Manual kManuals[] = {{"cs.md", "ManualCV4.pdf"}, {"en.md", "ManualZA.pdf"}};

// prepareHome() hands the same CAELIVO_MANUAL_DIR to the script, so the installation test compares
// the copies with the very files they were made from.
QString builtManual(const char* name)
{
    return QDir(QStringLiteral(CAELIVO_MANUAL_DIR)).filePath(QString::fromLatin1(name));
}

// Also resolves the picture paths named inside a source, which are relative to the source's own
// directory.
QString manualSource(const char* name)
{
    return QDir(QStringLiteral(CAELIVO_MANUAL_SOURCES)).filePath(QString::fromLatin1(name));
}

struct ToolRun {
    int code = -1;
    QString out, err;
};

ToolRun run(const QString& program, const QStringList& args)
{
    // The timeout of -1 waits as long as the program needs. QProcess collects both output channels
    // during the wait, so long output does not block the program.
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    // An exit code means something only after a normal exit. A crash becomes -1, so it cannot pass
    // a check for 0.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Returns the text of pages first to last, or to the end of the document when last is 0. With
// -layout a contents entry keeps its number, title and page on one line, which contents() depends
// on; the final "-" sends the text to standard output.
QString text(const QString& pdf, int first, int last = 0)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(first)};
    if (last > 0) args << QStringLiteral("-l") << QString::number(last);
    return run(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-")).out;
}

QString readUtf8(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty string, so the callers assert that they found
    // chapters or pictures before they compare anything.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The level-1 headings of a Markdown source: the chapters.
QStringList chapterTitles(const QString& markdown)
{
    QStringList titles;
    // The space after the sign keeps deeper levels out: "## Inside" has a second # where the space
    // must be.
    for (const QString& line : markdown.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("# "))) titles << line.mid(2).trimmed();
    return titles;
}

int pageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s+(\d+)$)"), QRegularExpression::MultilineOption);
    // Without a "Pages:" line the capture is empty and toInt() makes it 0, so a failed pdfinfo
    // shows up as a document of no pages.
    return pages.match(run(QStringLiteral("pdfinfo"), {pdf}).out).captured(1).toInt();
}

int imageCount(const QString& pdf)
{
    int images = 0;
    // The third column of the list is the type. Rows of another type, such as the smask that holds
    // a picture's transparency, are not counted, and the two heading lines do not match either.
    for (const QString& line : run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).out.split(QLatin1Char('\n')))
        if (line.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(2) == u"image") ++images;
    return images;
}

// The contents from the cover on: chapter title and page, in order. They
// end on the page before the first chapter's.
QList<std::pair<QString, int>> contents(const QString& pdf)
{
    // An entry is a chapter number, a title and a page. The title is matched lazily but must reach
    // up to the last number of the line: "12  Chapter 12   14" gives "Chapter 12" and 14.
    static const QRegularExpression entry(QStringLiteral(R"(^\s*\d+\s+(.+?)\s+(\d+)\s*$)"), QRegularExpression::MultilineOption);
    const auto read = [&](int lastPage) {
        QList<std::pair<QString, int>> entries;
        for (auto it = entry.globalMatch(text(pdf, 1, lastPage)); it.hasNext();) {
            const auto m = it.next();
            entries.append({m.captured(1), m.captured(2).toInt()});
        }
        return entries;
    };
    const auto first = read(1);
    // The first entry is on the cover and its page tells where the contents end. With the first
    // chapter on page 2 the cover holds them all; on page 4, pages 1 to 3 are read again. Reading
    // further would take lines of the chapters for entries.
    return first.isEmpty() || first[0].second <= 2 ? first : read(first[0].second - 1);
}

// ---- the built manuals ----------------------------------------------------------

TEST(BuiltManuals, AreA4WithEveryFontEmbedded)
{
    for (const Manual& m : kManuals) {
        const QString pdf = builtManual(m.pdf);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << m.pdf;
        const ToolRun info = run(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_EQ(info.code, 0) << info.err.toStdString();
        // A4 is 595.28 x 841.89 points, so the pattern takes the height as 841.89 as well as
        // rounded to 842.
        EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral(R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))"))))
            << m.pdf << "\n" << info.out.toStdString();

        // pdffonts: two heading lines, then one line a font whose fifth
        // column from the end says whether it is embedded.
        const QStringList lines = run(QStringLiteral("pdffonts"), {pdf}).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // With the heading lines alone the loop below would check nothing and pass.
        ASSERT_GT(lines.size(), 2) << m.pdf << ": no fonts";
        for (const QString& line : lines.mid(2)) {
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_GE(columns.size(), 5) << line.toStdString();
            // Counted from the end because a font type such as "CID TrueType" contains a space and
            // shifts the columns after it. The last five are emb, sub, uni and the two numbers of
            // the object ID.
            EXPECT_EQ(columns[columns.size() - 5], u"yes") << m.pdf << ": " << line.toStdString();
        }
    }
}

// Compares the contents with the source entry by entry, in order, then looks for each title on the
// page its entry names.
TEST(BuiltManuals, ListEveryChapterOfTheSourceAndShowItOnItsPage)
{
    for (const Manual& m : kManuals) {
        const QString pdf = builtManual(m.pdf);
        const QStringList titles = chapterTitles(readUtf8(manualSource(m.source)));
        ASSERT_FALSE(titles.isEmpty()) << m.source;
        const auto entries = contents(pdf);
        // The sizes must agree before the loop may use one index for both lists.
        ASSERT_EQ(entries.size(), titles.size()) << m.pdf << "\n" << text(pdf, 1, 1).toStdString();
        const int pages = pageCount(pdf);
        for (int i = 0; i < titles.size(); ++i) {
            EXPECT_EQ(entries[i].first, titles[i]) << m.pdf;
            const int page = entries[i].second;
            // Page 1 is the cover, so no chapter can start before page 2.
            ASSERT_TRUE(page >= 2 && page <= pages) << m.pdf << ": " << page;
            EXPECT_TRUE(text(pdf, page, page).contains(titles[i])) << m.pdf << ": " << titles[i].toStdString() << " not on page " << page;
        }
    }
}

TEST(BuiltManuals, EmbedEveryPictureTheSourceNames)
{
    // Captures the path of ![caption](path); the caption may be empty.
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    for (const Manual& m : kManuals) {
        // A set, so a picture the source names twice is expected once among the embedded images.
        QSet<QString> pictures;
        for (auto it = picture.globalMatch(readUtf8(manualSource(m.source))); it.hasNext();) pictures << it.next().captured(1);
        ASSERT_FALSE(pictures.isEmpty()) << m.source;
        for (const QString& p : pictures) EXPECT_TRUE(QFileInfo::exists(manualSource(qPrintable(p)))) << p.toStdString();
        EXPECT_EQ(imageCount(builtManual(m.pdf)), pictures.size()) << m.pdf;
    }
}

// ---- the generator on sources of the test ------------------------------------

class ManualGenerator : public ::testing::Test {
protected:
    // ASSERT_TRUE needs a function returning void, which is why this returns no result. The file
    // is closed on return, so its content is on disk before the generator starts.
    void write(const QString& name, const QByteArray& content)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The source is written next to the pictures of the test, so it can name them without a
    // directory. The caller judges the result by the exit code and by the file at output().
    ToolRun generate(const QByteArray& markdown)
    {
        write(QStringLiteral("source.md"), markdown);
        return run(QStringLiteral(CAELIVO_MANUAL_PDF), {dir.filePath(QStringLiteral("source.md")), output()});
    }
    QString output() const { return dir.filePath(QStringLiteral("out.pdf")); }

    // GoogleTest makes a new fixture for each test, so each one starts with an empty directory,
    // deleted with the fixture.
    QTemporaryDir dir;
};

// The three cover texts the generator needs. The title and subtitle come back in the foot of the
// pages as "Tester – Guide".
const QByteArray kCover = "<!--\ntitle: Tester\nsubtitle: Guide\ncontents: Chapters\n-->\n";

TEST_F(ManualGenerator, StartsEachChapterOnANewNumberedPageListedInTheContents)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("green.png"))));
    const ToolRun r = generate(kCover + "# Alpha\n\nFirst words.\n\n## Inside\n\nMore.\n\n# Beta\n\n![A green box](green.png)\n\nLast words.\n");
    ASSERT_EQ(r.code, 0) << r.err.toStdString();

    // The cover with the contents, Alpha and Beta. The level-2 heading "Inside" starts no page and
    // gets no entry.
    EXPECT_EQ(pageCount(output()), 3);
    const QString cover = text(output(), 1, 1);
    EXPECT_TRUE(cover.contains(u"Tester"_qs) && cover.contains(u"Guide"_qs) && cover.contains(u"Chapters"_qs)) << cover.toStdString();
    EXPECT_EQ(contents(output()), (QList<std::pair<QString, int>>{{u"Alpha"_qs, 2}, {u"Beta"_qs, 3}}));

    const QString second = text(output(), 2, 2);
    EXPECT_TRUE(second.contains(u"Alpha"_qs) && second.contains(u"Inside"_qs) && !second.contains(u"Beta"_qs)) << second.toStdString();
    // The foot: the manual's title and the page number.
    EXPECT_TRUE(second.contains(QRegularExpression(u"Tester – Guide\\s+2\\s*$"_qs))) << second.toStdString();
    const QString third = text(output(), 3, 3);
    EXPECT_TRUE(third.contains(u"A green box"_qs)) << "the picture's caption";
    // Without the multiline option $ stands for the end of the text, so this must be the last line
    // of the page; \s* also takes the form feed pdftotext puts after a page.
    EXPECT_TRUE(third.contains(QRegularExpression(u"Tester – Guide\\s+3\\s*$"_qs))) << third.toStdString();
    EXPECT_EQ(imageCount(output()), 1);
}

TEST_F(ManualGenerator, ContentsLongerThanThePageGoOnAndTheChaptersFollow)
{
    QByteArray source = kCover;
    for (int i = 1; i <= 60; ++i) source += "# Chapter " + QByteArray::number(i) + "\n\nWords.\n\n";
    const ToolRun r = generate(source);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();

    const auto entries = contents(output());
    ASSERT_EQ(entries.size(), 60);
    // The pages before the first chapter: the cover and the pages its contents run on to.
    const int front = entries[0].second - 1;
    EXPECT_GE(front, 2) << "sixty entries do not fit on the cover";
    // Each chapter is one short paragraph and fills one page, so sixty pages follow the front
    // ones.
    EXPECT_EQ(pageCount(output()), front + 60);
    for (int i : {0, 29, 59}) {
        // Chapter i + 1 is on page front + 1 + i: with two front pages, chapter 30 (i = 29) is on
        // page 32.
        EXPECT_EQ(entries[i], std::make_pair(QStringLiteral("Chapter %1").arg(i + 1), front + 1 + i));
        // The line break in the search keeps "Chapter 1" from being found in "Chapter 10".
        EXPECT_TRUE(text(output(), front + 1 + i, front + 1 + i).contains(QStringLiteral("Chapter %1\n").arg(i + 1)));
    }
}

TEST_F(ManualGenerator, RefusesABrokenSourceWithItsCauseAndWritesNothing)
{
    // Each case breaks one thing; cause is a piece of the text expected on the error output.
    const struct {
        const char* what;
        QByteArray source;
        const char* cause;
    } cases[] = {
        {"no cover comment", "# Alpha\n\nWords.\n", "cover comment"},
        {"a cover text missing", "<!--\ntitle: Tester\ncontents: Chapters\n-->\n# Alpha\n", "subtitle"},
        {"a missing picture", kCover + "# Alpha\n\n![Gone](gone.png)\n", "gone.png"},
        {"no chapter", kCover + "Only words.\n", "no chapters"},
    };
    // The cases share one directory and one output path, so a file left behind by one would also
    // fail those after it.
    for (const auto& c : cases) {
        const ToolRun r = generate(c.source);
        EXPECT_NE(r.code, 0) << c.what;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.cause))) << c.what << ": " << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(output())) << c.what;
        EXPECT_FALSE(QFileInfo::exists(output() + u".part"_qs)) << c.what;
    }
}

// ---- installation and the Manual button ----------------------------------------

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty array, which cannot equal a SHA-256 hash of 32 bytes.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Runs the installation script on a directory and returns its exit code. QProcess::execute() gives
// a negative number when bash cannot start or crashes, so 0 alone means success.
int prepareHome(const QString& home)
{
    return QProcess::execute(QStringLiteral("bash"), {QStringLiteral(CAELIVO_PREPARE_HOME), QStringLiteral(CAELIVO_BUILT_DATA), home,
                                                      QStringLiteral(CAELIVO_MANUAL_DIR)});
}

TEST(ManualInstallation, PutsBothManualsIntoTheDataDirectoryReplacingOlderOnes)
{
    QTemporaryDir home;
    {
        // The inner block closes the older file before the script runs. Its content differs from
        // the built manual, so equal hashes below prove that it was replaced.
        QFile old(home.filePath(u"ManualZA.pdf"_qs));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older manual");
    }
    ASSERT_EQ(prepareHome(home.path()), 0);
    for (const Manual& m : kManuals) {
        const QString installed = home.filePath(QString::fromLatin1(m.pdf));
        EXPECT_EQ(fileHash(installed), fileHash(builtManual(m.pdf))) << m.pdf;
        EXPECT_FALSE(QFileInfo::exists(installed + u".part"_qs));
    }
}

class ManualButton : public caelivo::testing::MainWindowFixture {
protected:
    void TearDown() override
    {
        // The recorder of the test refers to a local list that is gone by now, so it must be taken
        // away before anything else opens a URL.
        shell::SetOpenRecorder(nullptr);
        MainWindowFixture::TearDown();
    }
};

TEST_F(ManualButton, OpensTheInstalledManualOfTheInterfaceLanguage)
{
    QList<QUrl> opened;
    shell::SetOpenRecorder([&](const QUrl& u) {
        opened << u;
        return true;
    });
    // The manuals go into the fixture's directory, where the expected paths below point.
    ASSERT_EQ(prepareHome(dir.path()), 0);
    start();

    // Languages 0 and 1 share one file, language 2 has its own.
    const struct {
        int language;
        const char* file;
        const char* subtitle;  // the title pdfinfo reads from the file
    } cases[] = {{0, "ManualCV4.pdf", "Uživatelská příručka"}, {1, "ManualCV4.pdf", "Uživatelská příručka"}, {2, "ManualZA.pdf", "User manual"}};
    for (const auto& c : cases) {
        opened.clear();
        // The language changes while the window stays open, so the button has to look it up at
        // each click.
        UiLanguage = byte(c.language);
        window->ButtManual->click();
        ASSERT_EQ(opened.size(), 1) << c.language;
        ASSERT_TRUE(opened[0].isLocalFile());
        EXPECT_EQ(opened[0].toLocalFile(), dir.filePath(QString::fromLatin1(c.file)));
        // Reads the file itself, so a manual installed under the other one's name would be
        // noticed.
        EXPECT_TRUE(run(u"pdfinfo"_qs, {opened[0].toLocalFile()}).out.contains(QString::fromUtf8(c.subtitle))) << c.language;
    }
    EXPECT_TRUE(messages.isEmpty());

    // A missing manual is named with its path, and nothing is opened.
    ASSERT_TRUE(QFile::remove(dir.filePath(u"ManualZA.pdf"_qs)));
    opened.clear();
    UiLanguage = 2;
    window->ButtManual->click();
    EXPECT_TRUE(opened.isEmpty());
    // Comparing whole lists also demands that this is the one message shown.
    EXPECT_EQ(messages, QStringList{PhraseText(1194) + u'\n' + dir.filePath(u"ManualZA.pdf"_qs)});
}

}  // namespace
}  // namespace caelivo
