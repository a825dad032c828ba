// The report windows on the real main window: the section choice and its
// settings, the report built from the natal chart with its picture, the
// exports to RTF, TXT and PDF with their failures, the open command, and
// the openers of the three chart sections.
#include "app/AnimationWindow.h"
#include "core/Phrases.h"
#include "drawing/ChartPicture.h"
#include "core/Settings.h"
#include "interpretations/ReportValues.h"
#include "interpretations/windows/ReportChoiceWindow.h"
#include "interpretations/windows/ReportWindow.h"
#include "interpretations/windows/SetChooserWindow.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/ui/CheckGroup.h"
#include "tests/app/MainWindowFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

namespace caelivo {
namespace {

class ReportWindowTest : public caelivo::testing::MainWindowFixture {
protected:
    // The base sets up first. Then two hooks take the place of the desktop: opening a file only
    // notes its path and reports success, and the file dialog notes its request and answers with
    // the chosen path.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        shell::SetOpenRecorder([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
        ChooseReportFile = [this](const ReportFileRequest& r) {
            requests << r.suffix + (r.save ? u" save"_qs : u" open"_qs);
            return chosen;
        };
        // The report values are global and would otherwise carry over from the test before.
        ResetReportValues();
    }

    // The two windows go before the base takes down the main window they were made with, and both
    // hooks are cleared because they hold a pointer to this test. Deleting null is harmless, which
    // covers a test that made no windows.
    void TearDown() override
    {
        delete choice;
        delete report;
        choice = nullptr;
        report = nullptr;
        ChooseReportFile = nullptr;
        shell::SetOpenRecorder(nullptr);
        MainWindowFixture::TearDown();
    }

    // The main window with a person in the natal slot, the two report
    // windows made as the program makes them at start.
    void startWithNatal()
    {
        // The order counts: the people are in the database before the program starts, and the
        // person is loaded before the report windows are made.
        seedPeople();
        start();
        loadPerson(103);
        choice = new TFrmVyklady(window);
        report = new TFrmTextyVykladu(window);
    }

    // The report as the OK button of the section choice asks for it.
    // The shipped kelt.dbm holds every tree: no message, and the tree
    // section names the tree of 1 January.
    void buildReport()
    {
        choice->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(choice, kHangMs));
        // The click builds the report before it returns, so the window and its text can be checked
        // on the next lines without waiting.
        choice->Button1->click();
        ASSERT_TRUE(report->isVisible());
        EXPECT_TRUE(messages.filter(PhraseText(1265)).isEmpty());
        // The expected name is read straight from the database, in the column named by
        // StromColumn, so the check follows the language in use.
        const QString tree = sqlValue("kelt.dbm", u"select "_qs + StromColumn + u" from Kelt where ID = 14"_qs).toString();
        EXPECT_FALSE(tree.isEmpty());
        // Row 14 is the tree of 1 January, the birthday of this person; for another person the
        // text is not compared.
        if (Persons[ChartMode].Jmeno == u"Millennium") {
            EXPECT_TRUE(text().contains(tree + u'\n')) << tree.toStdString();
        }
    }

    QString text() const { return report->RTF1->toPlainText(); }

    // An image in a QTextDocument is a character with an image format, so the fragments of each
    // block are searched for that format.
    int pictureCount() const
    {
        int n = 0;
        for (QTextBlock b = report->RTF1->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) ++n;
        return n;
    }

    // Reads the stored row itself and not the value the program holds, so a colour changed while
    // drawing and written to disk would show.
    QString storedColour() { return sqlValue("personal.dbm", u"select Value from Sets where Klic = 'ColorP0_0'"_qs).toString(); }

    TFrmVyklady* choice = nullptr;
    TFrmTextyVykladu* report = nullptr;
    QStringList requests, opened;
    // The answer of the file dialog. Empty, as at the start, it stands for a dialog that was
    // cancelled.
    QString chosen;
};

TEST_F(ReportWindowTest, NatalReportWithPictureOnWhite)
{
    startWithNatal();
    const QString colourBefore = storedColour();
    // With no stored JPGBW row the default applies, and this test depends on that default, the
    // white background.
    ASSERT_TRUE(sqlValue("personal.dbm", u"select count(*) from Sets where Klic = 'JPGBW'"_qs).toInt() == 0);
    buildReport();
    EXPECT_EQ(ReportMode, kAstrologicalReport);
    EXPECT_FALSE(choice->isVisible());
    EXPECT_TRUE(text().startsWith(PhraseText(2176) + u'\n'));
    EXPECT_TRUE(text().contains(PhraseText(151) + u": Millennium"_qs));
    EXPECT_TRUE(text().contains(PhraseText(1103) + u':'));
    EXPECT_EQ(pictureCount(), 1);
    // The picture file stays on disk while the report is open and is removed by the window's
    // closing button, as the end of the test checks.
    EXPECT_TRUE(QFile::exists(dir.filePath(kReportPictureFile)));
    EXPECT_EQ(storedColour(), colourBefore);  // drawn on white, nothing stored
    // The build is no step the user can undo.
    EXPECT_FALSE(report->RTF1->document()->isUndoAvailable());
    EXPECT_FALSE(report->RTF1->isModified());
    EXPECT_EQ(report->ReportBuilding, 0);

    // The button inserts a second picture at the caret.
    QTextCursor caret(report->RTF1->document());
    // A new cursor stands at the start of the document. The second picture must land there, as the
    // first fragment, and not after the first picture.
    report->RTF1->setTextCursor(caret);
    report->ButtObr->click();
    EXPECT_EQ(pictureCount(), 2);
    EXPECT_TRUE(report->RTF1->document()->begin().begin().fragment().charFormat().isImageFormat());

    report->Button1->click();
    EXPECT_FALSE(QFile::exists(dir.filePath(kReportPictureFile)));
}

// A picture file that cannot be written: message 1600, no picture, the
// stored background as it was.
TEST_F(ReportWindowTest, PictureThatCannotBeWritten)
{
    startWithNatal();
    // A folder with the picture's name makes the writing fail whatever rights the test runs with.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kReportPictureFile));
    const QString colourBefore = storedColour();
    buildReport();
    EXPECT_EQ(pictureCount(), 0);
    // buildReport looks only for the tree message, so the picture's message passes it and is
    // checked here. The fatal check keeps first() from an empty list.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.first().startsWith(PhraseText(1600)));
    EXPECT_EQ(storedColour(), colourBefore);
    EXPECT_TRUE(text().contains(PhraseText(1103) + u':'));  // the report goes on
}

// A chart image without pixels gives no picture and no message.
TEST_F(ReportWindowTest, EmptyChartImageGivesNoPicture)
{
    startWithNatal();
    // A panel this small leaves no room for a chart, and the resized bitmap comes out null; the
    // next check makes sure of that before the picture is asked for.
    Image1().setPanelSize(10, 10);
    Image1().sizeBitmap();
    ASSERT_TRUE(Image1().bitmap().isNull());
    EXPECT_EQ(MakeReportPicture(), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath(kReportPictureFile)));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ReportWindowTest, SectionChoiceStoresAndFollowsTheSystems)
{
    startWithNatal();
    choice->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(choice, kHangMs));
    // Fatal, because the items below are reached by index up to 9.
    ASSERT_EQ(choice->CheckVyber->count(), 10);
    EXPECT_EQ(choice->windowTitle(), PhraseText(326));
    EXPECT_EQ(choice->CheckVyber->itemText(0), PhraseText(1432));
    EXPECT_EQ(choice->CheckVyber->itemText(6), u" - "_qs + PhraseText(562));
    EXPECT_EQ(choice->CheckVyber->itemText(9), PhraseText(1124));
    // The three systems start checked. Item 4 stands for the group and follows them: it goes off
    // with the last of them and comes back as soon as one is on.
    for (int i : {5, 6, 7}) choice->CheckVyber->item(i)->click();
    EXPECT_FALSE(choice->CheckVyber->isChecked(4));
    // The setting is written at the click itself; the OK button has not been pressed yet.
    EXPECT_EQ(ReadSetting(u"Vyklad6"_qs, u""_qs), u"0"_qs);
    choice->CheckVyber->item(6)->click();
    EXPECT_TRUE(choice->CheckVyber->isChecked(4));
    choice->CheckVyber->item(6)->click();
    // Item 4 cannot be set on its own.
    choice->CheckVyber->item(4)->click();
    EXPECT_FALSE(choice->CheckVyber->isChecked(4));
    choice->Button1->click();
    EXPECT_FALSE(text().contains(PhraseText(1085) + u':'));
    // The default passed is true, so a false answer shows that the value was really stored.
    EXPECT_FALSE(ReadSettingFlag(u"Vyklad4"_qs, true));

    // Two-chart modes: no summary, symbolism or tree to choose.
    ChartMode = 3;
    // The items are enabled or disabled when the window is shown, so the mode is set before that.
    choice->show();
    for (int i : {2, 4, 5, 6, 7, 9}) EXPECT_FALSE(choice->CheckVyber->isItemEnabled(i)) << i;
    for (int i : {0, 1, 3, 8}) EXPECT_TRUE(choice->CheckVyber->isItemEnabled(i)) << i;
    choice->close();
}

TEST_F(ReportWindowTest, ExportsWriteAndOpenTheirFiles)
{
    startWithNatal();
    buildReport();
    // Text that looks like HTML and RTF, and a character outside the 16-bit range, must come
    // through the exports as typed.
    report->RTF1->insertPlainText(u"<b>&amp; \\par {} \U0001F600"_qs);
    // The head holds the first bytes that mark the format. Plain text has no such mark, so its
    // content is read and checked after the loop.
    struct Case { QPushButton* button; const char* name; QByteArray head; };
    const Case cases[] = {{report->ButtRTF, "report.rtf", "{\\rtf1"}, {report->ButtTXT, "report.txt", ""},
                          {report->ButtPDF, "report.pdf", "%PDF"}};
    for (const Case& c : cases) {
        chosen = dir.filePath(QString::fromLatin1(c.name));
        c.button->click();
        QFile f(chosen);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith(c.head)) << c.name;
        EXPECT_EQ(opened.last(), chosen);
    }
    QFile txt(dir.filePath(u"report.txt"_qs));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString plain = QString::fromUtf8(txt.readAll());
    // Qt keeps U+FFFC in the text as the place of an image. The text export must drop it.
    EXPECT_FALSE(plain.contains(QChar(0xFFFC)));
    EXPECT_TRUE(plain.contains(u"<b>&amp; \\par {} \U0001F600"_qs));
    EXPECT_EQ(requests, QStringList({u"rtf save"_qs, u"txt save"_qs, u"pdf save"_qs}));
    EXPECT_TRUE(messages.isEmpty());

    // Open after saving switched off: written, not opened.
    report->CheckBox1->click();
    EXPECT_FALSE(ReadSettingFlag(u"RTFOpen"_qs, true));
    opened.clear();
    chosen = dir.filePath(u"quiet.rtf"_qs);
    report->ButtRTF->click();
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ReportWindowTest, CancelledOrFailedExportKeepsEverything)
{
    startWithNatal();
    buildReport();
    // An empty path is how a cancelled dialog answers: nothing is written or opened, and no
    // message appears.
    chosen.clear();
    for (QPushButton* b : {report->ButtRTF, report->ButtTXT, report->ButtPDF}) b->click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    // A folder in the way, and a file in a missing folder: 2291 and the reason.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"taken.rtf"_qs));
    for (const QString& target : {dir.filePath(u"taken.rtf"_qs), dir.filePath(u"missing/x.pdf"_qs)}) {
        chosen = target;
        (target.endsWith(u".pdf"_qs) ? report->ButtPDF : report->ButtRTF)->click();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.last().startsWith(PhraseText(2291))) << messages.last().toStdString();
        // The message must be longer than the phrase and the path with two characters between
        // them, which leaves room for the reason without fixing its wording.
        EXPECT_GT(messages.last().size(), PhraseText(2291).size() + target.size() + 2);
    }
    EXPECT_TRUE(opened.isEmpty());

}

TEST_F(ReportWindowTest, OpenRefusesDamagedFilesAndKeepsTheEditor)
{
    startWithNatal();
    buildReport();
    const QString before = text();
    // Three ways to be refused: no RTF header, a group that is not closed, and groups nested ten
    // thousand deep. The braces of the last one balance, so it is the depth that is refused.
    const struct { const char* name; QByteArray bytes; } files[] = {
        {"plain.rtf", "just some text"},
        {"cut.rtf", "{\\rtf1\\ansi {\\b bold"},
        {"deep.rtf", "{\\rtf1 " + QByteArray(10000, '{') + "x" + QByteArray(10000, '}') + "}"},
    };
    for (const auto& f : files) {
        chosen = dir.filePath(QString::fromLatin1(f.name));
        QFile out(chosen);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
        // Closed before the program reads it, as the bytes may still be in the buffer until then.
        out.close();
        report->OpenFileClick();
        ASSERT_FALSE(messages.isEmpty()) << f.name;
        EXPECT_TRUE(messages.last().startsWith(PhraseText(2292))) << f.name;
        // A failed read must not leave half a document behind: the report stays as it was.
        EXPECT_EQ(text(), before) << f.name;
    }
    chosen = dir.filePath(u"good.rtf"_qs);
    QFile out(chosen);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("{\\rtf1\\ansi Opened text\\par}");
    out.close();
    // The refusals above have left their messages in the list, so the good file is judged by the
    // count staying the same.
    const int messagesBefore = int(messages.size());
    report->OpenFileClick();
    EXPECT_EQ(messages.size(), messagesBefore);
    EXPECT_TRUE(text().startsWith(u"Opened text"_qs));
}

TEST_F(ReportWindowTest, ModeZeroLeavesTheEditorEmptyAndNumerologyHidesThePicture)
{
    startWithNatal();
    report->RTF1->setPlainText(u"old"_qs);
    // The report is built when the window is shown and goes by ReportMode at that moment. The old
    // text is cleared even when there is nothing to write, and the window has to be closed before
    // a second show can build again.
    report->show();
    EXPECT_TRUE(report->RTF1->document()->isEmpty());
    EXPECT_TRUE(report->ButtObr->isVisible());
    report->close();
    ReportMode = kNumerologyReport;
    report->show();
    EXPECT_FALSE(report->ButtObr->isVisible());
    EXPECT_TRUE(text().startsWith(PhraseText(557)));
}

// The natal, partner and transit sections open the section choice modally
// and close the animation window first.
TEST_F(ReportWindowTest, SectionButtonsOpenTheChoice)
{
    startWithNatal();
    // The section buttons reach the window through this global, so it must be the one the test
    // watches.
    ASSERT_EQ(FrmVyklady, choice);
    auto* animation = new TFrmAnimace(window);
    for (const char* name : {"CornerButton31", "CornerButton32", "CornerButton33"}) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->isEnabled()) << name;
        animation->show();
        // A modal window runs its own event loop, and the click may not return until that window
        // closes. The timer fires inside this loop, notes the state while the window is still open
        // and then closes it, so it has to be started before the click.
        QTimer closer;
        bool wasModal = false, animationClosed = false;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (!choice->isVisible()) return;
            wasModal = choice->isModal();
            animationClosed = !animation->isVisible();
            choice->Button2->click();
        });
        closer.start(5);
        QMetaObject::invokeMethod(button, "click");
        QTRY_VERIFY_WITH_TIMEOUT(wasModal, kHangMs);
        EXPECT_TRUE(animationClosed) << name;
    }
    delete animation;
}

// The section window's set button opens the set chooser modally over it.
TEST_F(ReportWindowTest, TheSetButtonOpensTheSetChooser)
{
    startWithNatal();
    // The pointer is not kept here; the timer below reaches the window through FrmVyberSady.
    new TFrmVyberSady(window);
    bool chooserWasModal = false;
    QTimer closer;
    // Each tick does the step that fits what is visible: the section window alone gets a click on
    // its set button, the chooser is noted and closed, and the section window is closed once the
    // chooser has been seen.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (FrmVyberSady->isVisible()) {
            chooserWasModal = FrmVyberSady->isModal();
            // Queued, so that the timer's slot returns first. A direct click that opens a modal
            // window would hold the slot until that window closes.
            QMetaObject::invokeMethod(FrmVyberSady->Button2, "click", Qt::QueuedConnection);
        } else if (choice->isVisible()) {
            if (chooserWasModal) QMetaObject::invokeMethod(choice->Button2, "click", Qt::QueuedConnection);
            else if (choice->Button3->isEnabled()) QMetaObject::invokeMethod(choice->Button3, "click", Qt::QueuedConnection);
        }
    });
    closer.start(5);
    QMetaObject::invokeMethod(window->findChild<QPushButton*>(u"CornerButton31"_qs), "click", Qt::QueuedConnection);
    // Waiting here runs the event loop, which delivers the queued click and the timer's ticks.
    QTRY_VERIFY_WITH_TIMEOUT(chooserWasModal, kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(!choice->isVisible(), kHangMs);
}

// Pictures of the two windows and of the PDF's first page for the release
// notes; only when CAELIVO_SCREENSHOT_DIR names a folder.
TEST_F(ReportWindowTest, Screenshots)
{
    const QString out = qEnvironmentVariable("CAELIVO_SCREENSHOT_DIR");
    // Skips before any window is made, so an ordinary run leaves no files behind.
    if (out.isEmpty()) GTEST_SKIP() << "CAELIVO_SCREENSHOT_DIR not set";
    startWithNatal();
    choice->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(choice, kHangMs));
    EXPECT_TRUE(choice->grab().save(out + u"/report-choice.png"_qs));
    choice->Button1->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report, kHangMs));
    report->resize(900, 1000);
    // Lets the new size reach the layout before the window is grabbed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(report->grab().save(out + u"/report-window.png"_qs));
    // The PDF goes to the named folder and not to the test's own directory, so it is still there
    // after the test.
    chosen = out + u"/report.pdf"_qs;
    report->ButtPDF->click();
    EXPECT_TRUE(QFile::exists(chosen));
}

}  // namespace
}  // namespace caelivo
