// The news check against a server of the test on 127.0.0.1 (versions, the
// local copy, every failure ending silently with nothing half-written, and
// the seen version stored only once the news file is in place), the news
// and manual buttons, and the style sheets of the appearance.
#include "app/Appearance.h"
#include "app/News.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "platform/net/ServiceConfig.h"
#include "platform/shell/DesktopOpen.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/core/CoreFixture.h"
#include "tests/fixtures/LocalHttpServer.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>

#include <optional>

namespace caelivo {
namespace {

using caelivo::testing::HttpAnswer;
using caelivo::testing::LocalHttpServer;

// Both texts are complete RTF documents, so IsCompleteRtf accepts either, and a comparison of the
// local file with one of them tells whether it was replaced. A case that needs bad news makes it
// from kNewNews by cutting or adding a byte.
const QByteArray kOldNews = "{\\rtf1 old news}";
const QByteArray kNewNews = "{\\rtf1 new news}";

// ---- the version line ----------------------------------------------------------

TEST(NewsVersion, FirstLineIsAWholeNumberWithBomBlanksAndCrLfAllowed)
{
    // Just the first line counts: "\n6\n" has an empty first line, so the 6 below it is not found.
    // Blanks around the number go, blanks inside it ("6 7") do not. The twenty digits do not fit
    // an int and give no version instead of a wrapped one. The byte order mark is a literal of its
    // own because a hex escape takes every hex digit after it: "\xBF42" would be read as one
    // escape.
    const struct {
        QByteArray file;
        std::optional<int> version;
    } cases[] = {
        {"6", 6},
        {"6\n", 6},
        {"  17 \r\nsecond line\r\n", 17},
        {"\xEF\xBB\xBF" "42\r\n", 42},
        {"\t8\t\nx", 8},
        {"", std::nullopt},
        {"\n6\n", std::nullopt},
        {"six\n", std::nullopt},
        {"6.5\n", std::nullopt},
        {"6 7\n", std::nullopt},
        {"99999999999999999999\n", std::nullopt},
        {"<html>404</html>", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNewsVersion(c.file), c.version) << c.file.toStdString();
}

// ---- a complete RTF document ------------------------------------------------------

TEST(NewsFile, OnlyACompleteRtfDocumentIsNews)
{
    // The outer group has to open at byte 0 and close at the end, with nothing but a line end
    // after it. Escaped braces do not count: in "{\rtf1 \}" the last brace is text, so the group
    // stays open. In the \bin4 case the blank ends the control word, the bytes "}}{{" are data,
    // and the next two braces close both groups; a counter that read the data would reach depth
    // zero too early. \bin99 announces more bytes than there are.
    const struct {
        QByteArray data;
        bool complete;
    } cases[] = {
        {"{\\rtf1 plain}", true},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 text \\{ and \\} and \\\\}\r\n", true},
        {"{\\rtf1 {\\pict\\bin4 }}{{}}", true},  // the braces in the four \bin bytes do not count
        {"{\\rtf1 open", false},
        {"{\\rtf1 x}}", false},
        {"{\\rtf1 x} trailing", false},
        {"{\\rtf1 \\}", false},
        {"{\\rtf1 {\\pict\\bin99 short}}", false},
        {" {\\rtf1 x}", false},
        {"{\\rt", false},
        {"{x}", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsCompleteRtf(c.data), c.complete) << c.data.toStdString();
}

// ---- the news check --------------------------------------------------------------

class NewsCheck : public caelivo::testing::CoreFixture {
protected:
    // The services are set after the base SetUp and before a test calls CheckNews, so requests go
    // to the member server. The hook stands in for the news window and counts how often it is
    // asked for.
    void SetUp() override
    {
        CoreFixture::SetUp();
        net::SetServices(caelivo::testing::LocalServices(server, false));
        ShowNewsWindow = [this] { ++shown; };
    }
    void TearDown() override
    {
        // The hook captures this, so it has to be gone before the fixture object is. The services
        // and UiLanguage are globals too, and a value left here would reach the next test.
        ShowNewsWindow = nullptr;
        net::SetServices(net::ServiceConfig{});
        UiLanguage = 0;
        CoreFixture::TearDown();
    }

    QString seen() { return ReadSetting(u"VerzeNew"_qs, u"(none)"_qs); }
    QString file(const QString& name) const { return dir.filePath(name); }
    // A file that cannot be opened gives "(missing)", which equals neither news text nor an empty
    // file, so a failed comparison shows which of these happened.
    QByteArray contents(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves just this helper, not
    // the test that called it. The file is flushed and closed when f goes out of scope.
    void writeLocal(const QString& name, const QByteArray& data) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // Everything in the working directory but the data files.
    QStringList strayFiles() const
    {
        // Hidden files are listed as well, so a temporary file with a leading dot is found. A
        // leftover that adds anything after ".rtf" is reported too, since the filter looks at the
        // end of the name. A damaged cv4new.rtf itself passes the filter, which is why the tests
        // also compare its contents.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeIf([](const QString& n) { return n.endsWith(u".dbm"_qs) || n.endsWith(u".rtf"_qs); });
        return names;
    }

    // GoogleTest builds a new fixture object for every test, so answers, recorded requests and the
    // counter start fresh. Inside a loop over cases they carry over and have to be reset by hand.
    LocalHttpServer server;
    int shown = 0;
};

TEST_F(NewsCheck, VersionsDecideDownloadShowingAndTheSeenVersion)
{
    // A higher version is downloaded, shown and stored. An equal one is downloaded just to replace
    // a missing local copy and is not shown. A lower one downloads nothing, yet the stored number
    // follows it down from 5 to 4. An empty or unreadable stored value acts like 1: version 1
    // brings nothing, version 2 is news.
    const struct {
        const char* stored;     // VerzeNew before, nullptr: empty (the default)
        QByteArray version;     // the version file
        bool localCopy;         // cv4new.rtf there before
        bool downloads;
        bool shows;
        const char* seenAfter;
    } cases[] = {
        {"5", "5\n", true, false, false, "5"},
        {"5", "5\n", false, true, false, "5"},
        {"5", "6\n", true, true, true, "6"},
        {"5", "4\n", true, false, false, "4"},
        {nullptr, "1\n", true, false, false, "1"},
        {nullptr, "2\n", true, true, true, "2"},
        {"garbage", "1\n", true, false, false, "1"},
    };
    // The news answer is the same for every row, so it is set once; the version answer is set per
    // row below.
    server.answer(u"/cv4new.rtf"_qs, {200, kNewNews, false});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "unset") + " -> " + c.version.toStdString());
        WriteSetting(u"VerzeNew"_qs, c.stored ? QString::fromLatin1(c.stored) : QString());
        // The copy of the previous row has to go first, otherwise a row without a local copy would
        // find one and skip its download.
        QFile::remove(file(u"cv4new.rtf"_qs));
        if (c.localCopy) writeLocal(u"cv4new.rtf"_qs, kOldNews);
        server.answer(u"/cv4new.txt"_qs, {200, c.version, false});
        server.clearRequests();
        shown = 0;

        CheckNews();

        // The list is compared in order: the version file comes first, the news follows if it is
        // needed, and a request too many fails the case as well.
        QStringList expected = {u"/cv4new.txt"_qs};
        if (c.downloads) expected << u"/cv4new.rtf"_qs;
        EXPECT_EQ(server.requests(), expected);
        // Each row without a download starts with a local copy, so the old text is the one other
        // outcome possible here.
        EXPECT_EQ(contents(u"cv4new.rtf"_qs), c.downloads ? kNewNews : kOldNews);
        EXPECT_EQ(shown, c.shows ? 1 : 0);
        EXPECT_EQ(seen(), QString::fromLatin1(c.seenAfter));
        EXPECT_EQ(strayFiles(), QStringList());
    }
}

TEST_F(NewsCheck, EnglishUsesItsOwnFiles)
{
    // Language 2 changes the base name and with it both requests and the local file, while the
    // seen version stays under the same key, VerzeNew. The version text "3" has no line end and is
    // still accepted.
    UiLanguage = 2;
    EXPECT_EQ(NewsBaseName(), u"cv4newEN"_qs);
    server.answer(u"/cv4newEN.txt"_qs, {200, "3", false});
    server.answer(u"/cv4newEN.rtf"_qs, {200, kNewNews, false});
    CheckNews();
    EXPECT_EQ(server.requests(), (QStringList{u"/cv4newEN.txt"_qs, u"/cv4newEN.rtf"_qs}));
    EXPECT_EQ(contents(u"cv4newEN.rtf"_qs), kNewNews);
    EXPECT_FALSE(QFile::exists(file(u"cv4new.rtf"_qs)));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(seen(), u"3"_qs);
}

// A failed download of the news keeps the seen version, so the next start
// fetches the news again and shows it.
TEST_F(NewsCheck, NewerNewsIsMarkedSeenOnlyOnceItIsInPlace)
{
    // Version 6 is newer than the stored 5, so the news is requested, and the 404 leaves number,
    // file and window as they were.
    WriteSetting(u"VerzeNew"_qs, u"5"_qs);
    writeLocal(u"cv4new.rtf"_qs, kOldNews);
    server.answer(u"/cv4new.txt"_qs, {200, "6\n", false});
    server.answer(u"/cv4new.rtf"_qs, {404, "gone", false});
    CheckNews();
    EXPECT_EQ(seen(), u"5"_qs);
    EXPECT_EQ(contents(u"cv4new.rtf"_qs), kOldNews);
    EXPECT_EQ(shown, 0);

    // Nothing but the news answer changes. The second check still finds 5 stored and treats 6 as
    // new. Had the first check stored 6, this one would find equal versions and a local copy, and
    // the user would not see the news.
    server.answer(u"/cv4new.rtf"_qs, {200, kNewNews, false});
    CheckNews();
    EXPECT_EQ(seen(), u"6"_qs);
    EXPECT_EQ(contents(u"cv4new.rtf"_qs), kNewNews);
    EXPECT_EQ(shown, 1);
}

TEST_F(NewsCheck, EveryFailureEndsSilentlyWithNothingChangedOrHalfWritten)
{
    // The small limits keep the test quick: a stalled answer ends after 300 ms, and 1001 bytes are
    // enough to pass the cap. The 900 bytes of the stalling news stay below the cap, so that case
    // ends by time and not by size.
    net::ServiceConfig config = caelivo::testing::LocalServices(server, false);
    config.downloadTimeoutMs = 300;
    config.newsSizeCap = 1000;
    net::SetServices(config);
    // The first line is a valid 9 and the blanks bring the file to 65538 bytes, two over 64 KB, so
    // its size is what has to refuse it.
    const QByteArray overVersionCap = "9\n" + QByteArray(64 * 1024, ' ');
    // The error answers carry usable bodies ("9" with 404 and 500, complete RTF with the news
    // 404), so the status has to be looked at and not just the content. A bad version ends the
    // check before the news is requested. The PNG bytes contain a NUL and therefore need their
    // length, 18, spelled out. The last three rows announce lengths that do not fit the 16 bytes
    // of kNewNews: 3 and 16 together, 3 alone, and 21.
    const struct {
        const char* what;
        HttpAnswer version;
        HttpAnswer news;
        bool newsRequested;
    } cases[] = {
        {"version 404", {404, "9", false}, {200, kNewNews, false}, false},
        {"version 500", {500, "9", false}, {200, kNewNews, false}, false},
        {"version empty", {200, "", false}, {200, kNewNews, false}, false},
        {"version not a number", {200, "<html>9</html>", false}, {200, kNewNews, false}, false},
        {"version over 64 KB", {200, overVersionCap, false}, {200, kNewNews, false}, false},
        {"version stalls", {200, "9\n", true}, {200, kNewNews, false}, false},
        {"news 404", {200, "9\n", false}, {404, kNewNews, false}, true},
        {"news empty", {200, "9\n", false}, {200, "", false}, true},
        {"news over the cap", {200, "9\n", false}, {200, QByteArray(1001, 'x'), false}, true},
        {"news stalls", {200, "9\n", false}, {200, QByteArray(900, 'x'), true}, true},
        {"news not RTF", {200, "9\n", false}, {200, QByteArray("\x89PNG\r\n\x1a\n\0\xff garbage", 18), false}, true},
        {"news an HTML page", {200, "9\n", false}, {200, "<html><body>{\\rtf1 x}</body></html>", false}, true},
        {"news cut short", {200, "9\n", false}, {200, kNewNews.left(kNewNews.size() - 1), false}, true},
        {"news with a stray closing brace", {200, "9\n", false}, {200, kNewNews + "}", false}, true},
        {"news with two lengths", {200, "9\n", false},
         {200, kNewNews, false, {"3", QByteArray::number(kNewNews.size())}}, true},
        {"news longer than announced", {200, "9\n", false}, {200, kNewNews, false, {"3"}}, true},
        {"news shorter than announced", {200, "9\n", false},
         {200, kNewNews, false, {QByteArray::number(kNewNews.size() + 5)}}, true},
    };
    // Version and file are set once, before the loop. Every case has to leave them alone, so a
    // change made by one case would show up in the following ones too.
    WriteSetting(u"VerzeNew"_qs, u"5"_qs);
    writeLocal(u"cv4new.rtf"_qs, kOldNews);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.answer(u"/cv4new.txt"_qs, c.version);
        server.answer(u"/cv4new.rtf"_qs, c.news);
        server.clearRequests();
        CheckNews();
        EXPECT_EQ(server.requests().contains(u"/cv4new.rtf"_qs), c.newsRequested);
        EXPECT_EQ(seen(), u"5"_qs);
        EXPECT_EQ(contents(u"cv4new.rtf"_qs), kOldNews);
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(strayFiles(), QStringList());
    }
}

// The news cannot be written (its name is taken by a folder): the check ends
// as after a failed download.
TEST_F(NewsCheck, AnUnwritableNewsFileKeepsTheSeenVersion)
{
    WriteSetting(u"VerzeNew"_qs, u"5"_qs);
    // A folder holding the name makes the failure come late: both downloads succeed and the last
    // step, putting the file in place, cannot. The version must not have been stored by then.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"cv4new.rtf"_qs));
    server.answer(u"/cv4new.txt"_qs, {200, "6\n", false});
    server.answer(u"/cv4new.rtf"_qs, {200, kNewNews, false});
    CheckNews();
    EXPECT_EQ(server.requests(), (QStringList{u"/cv4new.txt"_qs, u"/cv4new.rtf"_qs}));
    EXPECT_EQ(seen(), u"5"_qs);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(NewsCheck, TlsErrorsAreNeverIgnored)
{
    // This test uses a TLS server of its own beside the fixture's plain one. There is no local
    // copy, so a file that appears can come from nothing but the download.
    LocalHttpServer tlsServer(true);
    tlsServer.answer(u"/cv4new.txt"_qs, {200, "9\n", false});
    tlsServer.answer(u"/cv4new.rtf"_qs, {200, kNewNews, false});
    WriteSetting(u"VerzeNew"_qs, u"5"_qs);

    net::SetServices(caelivo::testing::LocalServices(tlsServer, true, false));
    CheckNews();
    EXPECT_EQ(seen(), u"5"_qs);
    EXPECT_FALSE(QFile::exists(file(u"cv4new.rtf"_qs)));
    EXPECT_EQ(shown, 0);

    // Just the last argument differs from the first half. The success here proves that server,
    // version and news were usable, so the first check failed on TLS and not for some other
    // reason.
    net::SetServices(caelivo::testing::LocalServices(tlsServer, true, true));
    CheckNews();
    EXPECT_EQ(seen(), u"9"_qs);
    EXPECT_EQ(contents(u"cv4new.rtf"_qs), kNewNews);
    EXPECT_EQ(shown, 1);
}

// ---- the main window ----------------------------------------------------------------

class NewsWindow : public caelivo::testing::MainWindowFixture {
protected:
    // The tests put lambdas into these hooks that refer to their local variables. Those are gone
    // when TearDown runs, so both hooks are cleared before the window is taken down.
    void TearDown() override
    {
        ShowNewsWindow = nullptr;
        shell::SetOpenRecorder(nullptr);
        MainWindowFixture::TearDown();
        net::SetServices(net::ServiceConfig{});
    }
    // Call this before start(), since the news check runs during the start. A test that does not
    // call it keeps the services of the fixture.
    void useServer() { net::SetServices(caelivo::testing::LocalServices(server, false)); }

    LocalHttpServer server;
};

TEST_F(NewsWindow, AFailedCheckLeavesTheWindowLocalisedWithoutAMessage)
{
    setting(u"jazyk"_qs, u"1"_qs);
    setting(u"VerzeNew"_qs, u"5"_qs);
    useServer();  // answers 404 to everything
    start();
    EXPECT_EQ(server.requests(), QStringList{u"/cv4new.txt"_qs});
    // The button is compared with the phrase and the phrase with its Slovak text. The first line
    // alone would also hold if the phrases had stayed in another language.
    EXPECT_EQ(window->ButtManual->text(), PhraseText(1135));
    EXPECT_EQ(PhraseText(1135), u"Príručka"_qs);
    EXPECT_TRUE(window->FirstShowingDone);
    EXPECT_TRUE(window->LanguageComboLive);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u" | "_qs).toStdString();
    // The value is read from the database, so it shows what was really stored and not what the
    // program holds in memory.
    EXPECT_EQ(sqlValue("personal.dbm", u"select Value from Sets where Klic = 'VerzeNew'"_qs).toString(), u"5"_qs);
}

TEST_F(NewsWindow, NewerNewsAtStartOpensTheNewsWindowAndStoresTheVersion)
{
    setting(u"VerzeNew"_qs, u"5"_qs);
    server.answer(u"/cv4new.txt"_qs, {200, "6\r\n", false});
    server.answer(u"/cv4new.rtf"_qs, {200, kNewNews, false});
    int shown = 0;
    // The hook has to be set before start(): the start calls it once for the newer version, and it
    // is also what makes the news button visible. The click calls the same hook again, which takes
    // the counter from 1 to 2.
    ShowNewsWindow = [&] { ++shown; };
    useServer();
    start();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(window->ButtNovinky->isVisible());
    EXPECT_EQ(sqlValue("personal.dbm", u"select Value from Sets where Klic = 'VerzeNew'"_qs).toString(), u"6"_qs);
    window->ButtNovinky->click();
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NewsWindow, OfflineThereIsNoRequestAndWithoutANewsWindowNoNewsButton)
{
    start();  // the fixture's services refuse every connection
    EXPECT_FALSE(window->ButtNovinky->isVisible());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NewsWindow, TheManualOpensByLanguageAndIsReportedWhenMissing)
{
    QList<QUrl> opened;
    // The recorder takes the place of the desktop: it notes the address and reports success, so no
    // viewer starts.
    shell::SetOpenRecorder([&](const QUrl& u) {
        opened << u;
        return true;
    });
    start();
    ASSERT_TRUE(window->ButtManual->isEnabled());
    window->ButtManual->click();
    // No manual exists yet, so the click gives the phrase, a line break and the full path that was
    // looked for, and nothing is opened.
    EXPECT_EQ(messages, QStringList{PhraseText(1194) + u'\n' + dir.filePath(u"ManualCV4.pdf"_qs)});
    EXPECT_TRUE(opened.isEmpty());

    const struct {
        int language;
        const char* file;
    } cases[] = {{0, "ManualCV4.pdf"}, {1, "ManualCV4.pdf"}, {2, "ManualZA.pdf"}};
    for (const auto& c : cases) {
        // Both manuals exist in every case, so the language alone decides which one opens. Empty
        // files will do, as nothing reads them.
        for (const char* f : {"ManualCV4.pdf", "ManualZA.pdf"}) {
            QFile pdf(dir.filePath(QString::fromLatin1(f)));
            ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        }
        opened.clear();
        // The language changes while the window is open, so the file has to be picked at the click
        // and not at the start.
        UiLanguage = byte(c.language);
        window->ButtManual->click();
        ASSERT_EQ(opened.size(), 1) << c.language;
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(c.file))));
    }
    // The one message is still that of the missing manual; the three openings added none.
    EXPECT_EQ(messages.size(), 1);
}

// ---- appearance -------------------------------------------------------------------

QStringList styleWarnings;

void collectStyleWarnings(QtMsgType, const QMessageLogContext&, const QString& text)
{
    // Qt reports a sheet it cannot parse with a text that contains "stylesheet". Messages without
    // "style" are dropped while this handler is installed.
    if (text.contains(u"style"_qs, Qt::CaseInsensitive)) styleWarnings << text;
}

class Appearance : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        styleWarnings.clear();
        previousHandler = qInstallMessageHandler(collectStyleWarnings);
    }
    // The application object outlives the test, so its style sheet has to be emptied here or the
    // next test would start with it.
    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        MainWindowFixture::TearDown();
        qApp->setStyleSheet(QString());
    }
    // The sheets go where the program looks for them, below the working directory. A test of a
    // missing sheet calls this and then removes one file, so it knows exactly which one is absent.
    void installSheets()
    {
        QDir(dir.path()).mkpath(u"style"_qs);
        for (int s = 0; s <= 3; ++s)
            ASSERT_TRUE(QFile::copy(QStringLiteral(CAELIVO_STYLE_SOURCES "/s%1.s").arg(s), dir.filePath(StyleSheetPath(s))));
    }
    static QString sheet(int s)
    {
        QFile f(QStringLiteral(CAELIVO_STYLE_SOURCES "/s%1.s").arg(s));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The setting is written first because ApplyAppearance takes no argument and has to find the
    // choice there.
    void choose(const QString& v)
    {
        WriteSetting(u"vzhled"_qs, v);
        ApplyAppearance();
        // Repaint everything, so that every rule meets a widget.
        window->grab();
        FrmDotaz->grab();
    }

    QtMessageHandler previousHandler = nullptr;
};

// In every style a disabled edit looks disabled: its background is not the
// enabled one's.
TEST_F(Appearance, DisabledEditsLookDisabledInEveryStyle)
{
    for (int s = 0; s <= 3; ++s) {
        qApp->setStyleSheet(sheet(s));
        // Both edits are made after the sheet is set and have the same text and size, so the
        // enabled state is the one difference between the two pictures.
        QLineEdit enabled(u"2024"_qs), disabled(u"2024"_qs);
        disabled.setEnabled(false);
        for (QLineEdit* e : {&enabled, &disabled}) e->resize(120, 24);
        const QImage on = enabled.grab().toImage(), off = disabled.grab().toImage();
        // The point lies right of the short text and inside the frame: for an edit of 120 by 24 it
        // is (112, 12). A pixel in the text or the border would say nothing about the background.
        const QPoint background(on.width() - 8, on.height() / 2);
        EXPECT_NE(on.pixel(background), off.pixel(background)) << "style " << s;
    }
}

TEST_F(Appearance, EverySheetParsesAndLeavesTheMessageTextAlone)
{
    installSheets();
    start();
    QuestionText = u"text"_qs;
    FrmDotaz->Memo1->setPlainText(QuestionText);
    // The colour is taken before the first choice and serves as the reference for every sheet.
    const QColor messageColour = FrmDotaz->Memo1->palette().color(QPalette::Text);
    for (int s = 0; s <= 3; ++s) {
        SCOPED_TRACE(s);
        choose(QString::number(s));
        EXPECT_EQ(qApp->styleSheet(), sheet(s));
        // Polishing applies the new sheet to the widget, so the palette read next is not that of
        // the previous style.
        FrmDotaz->Memo1->ensurePolished();
        EXPECT_EQ(FrmDotaz->Memo1->palette().color(QPalette::Text), messageColour);
    }
    // Style 4 has no sheet: it empties the application's sheet and leaves the plain Fusion style.
    choose(u"4"_qs);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(qApp->style()->name(), u"fusion"_qs);
    EXPECT_TRUE(styleWarnings.isEmpty()) << styleWarnings.join(u"\n"_qs).toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Appearance, AMissingSheetIsSilentAtStartAndReportedWhenChosen)
{
    // No sheet is installed yet, so stored style 2 has no file at the start; the program has to
    // come up without a message and without a sheet.
    setting(u"vzhled"_qs, u"2"_qs);
    qApp->setStyleSheet(QString());
    start();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(qApp->styleSheet().isEmpty());

    installSheets();
    QFile::remove(dir.filePath(StyleSheetPath(2)));
    choose(u"1"_qs);
    EXPECT_EQ(qApp->styleSheet(), sheet(1));
    // Now the choice is made while the program runs: the missing sheet is reported, and sheet 1
    // stays in force instead of being cleared.
    choose(u"2"_qs);
    EXPECT_EQ(messages, QStringList{PhraseText(1186)});
    EXPECT_EQ(qApp->styleSheet(), sheet(1));
}

// The settings' style combo: the user's choice of a style without its sheet
// is answered, the choice of one with a sheet applies it.
TEST_F(Appearance, ChoosingAStyleInTheProgramSettings)
{
    installSheets();
    QFile::remove(dir.filePath(StyleSheetPath(3)));
    start();
    // The index in the combo is the number of the style. Index 1 is applied, 3 is refused with
    // sheet 1 kept, and 4 clears the sheet and ends up in the database.
    window->ComboVzhled->setCurrentIndex(1);
    EXPECT_EQ(qApp->styleSheet(), sheet(1));
    EXPECT_TRUE(messages.isEmpty());
    window->ComboVzhled->setCurrentIndex(3);
    EXPECT_EQ(messages, QStringList{PhraseText(1186)});
    EXPECT_EQ(qApp->styleSheet(), sheet(1));
    window->ComboVzhled->setCurrentIndex(4);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(sqlValue("personal.dbm", u"select Value from Sets where Klic = 'vzhled'"_qs).toString(), u"4"_qs);
}

TEST_F(Appearance, AStoredStyleOutsideZeroToFourIsStyleZero)
{
    installSheets();
    start();
    for (const char* v : {"7", "-1", "x", "", "03"}) {
        // Style 4 empties the sheet before each value, so sheet 0 has to come from the value under
        // test and not from the round before. "03" gives style 0 and not 3, so a leading zero
        // makes the value invalid.
        choose(u"4"_qs);
        choose(QString::fromLatin1(v));
        EXPECT_EQ(qApp->styleSheet(), sheet(0)) << v;
    }
    EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
}  // namespace caelivo
