// The Celtic tree window and its text editor on the real main window over the
// shipped kelt.dbm: the report of the chart on display, the command's
// refusals, the exports read back by unrtf and poppler, and the editor's
// posts on every row change and every way of closing.
#include "app/ProgramMain.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/Commands.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/windows/CeltTreeEditor.h"
#include "interpretations/windows/CeltTreeWindow.h"
#include "interpretations/windows/ReportWindow.h"
#include "platform/db/Dataset.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/shell/DesktopOpen.h"
#include "tests/app/MainWindowFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QFileInfo>
#include <QUrl>
#include <QSet>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace caelivo {
namespace {

constexpr int kMillenniumTree = 14;  // 1 January
constexpr int kPoplarTree = 7;       // 10 May, person 101

class CeltTreeWindowTest : public caelivo::testing::MainWindowFixture {
protected:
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
        seedPeople();
        start();
        // Made as the program makes them at start.
        editor = new TFrmKelt(window);
        treeWindow = new TFrmKeltMay(window);
        loadPerson(103);
    }

    void TearDown() override
    {
        delete treeWindow;
        delete editor;
        ChooseReportFile = nullptr;
        shell::SetOpenRecorder(nullptr);
        MainWindowFixture::TearDown();
    }

    db::Dataset& kelt() { return InterpretationTables->TableKelt; }
    QString stored(const char* column, int tree)
    {
        return sqlValue("kelt.dbm", u"select "_qs + QLatin1String(column) + u" from Kelt where ID = ?"_qs, {tree}).toString();
    }
    QString storedText(int tree) { return stored(KeltTextColumn.toLatin1().constData(), tree); }
    QString storedName(int tree) { return stored(StromColumn.toLatin1().constData(), tree); }
    QString report() const { return treeWindow->RTF1->toPlainText(); }
    int settingsRows() { return sqlValue("personal.dbm", u"select count(*) from Sets"_qs).toInt(); }

    void openTree()
    {
        messages.clear();
        window->CornerButton38->click();
        ASSERT_TRUE(treeWindow->isVisible());
        ASSERT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    }

    // The editor opened on the tree window's current tree.
    void openEditor()
    {
        openTree();
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, kHangMs));
    }

    void typeIntoMemo(const QString& text)
    {
        editor->Memo1->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor->Memo1, text);
    }

    static QString run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The text of an RTF file as LibreOffice reads it, white space simplified.
    QString rtfText(const QString& file)
    {
        const QString out = dir.filePath(u"soffice-out"_qs);
        run(u"soffice"_qs, {u"-env:UserInstallation="_qs + QUrl::fromLocalFile(dir.filePath(u"profile"_qs)).toString(),
                             u"--headless"_qs, u"--norestore"_qs, u"--convert-to"_qs, u"txt:Text (encoded):UTF8"_qs,
                             u"--outdir"_qs, out, file});
        QFile text(out + u'/' + QFileInfo(file).completeBaseName() + u".txt"_qs);
        EXPECT_TRUE(text.open(QIODevice::ReadOnly)) << text.fileName().toStdString();
        return QString::fromUtf8(text.readAll()).simplified();
    }

    TFrmKelt* editor = nullptr;
    TFrmKeltMay* treeWindow = nullptr;
    QStringList requests, opened;
    QString chosen;
};

TEST_F(CeltTreeWindowTest, BothWindowsAreMadeAtStartBeforeTheBiorhythms)
{
    QStringList names;
    for (const WindowEntry& e : StartupWindows()) names << QString::fromLatin1(e.className);
    const int at = names.indexOf(u"TFrmKelt"_qs);
    ASSERT_GT(at, 0);
    EXPECT_EQ(names.mid(at - 1, 4),
              QStringList({u"TFrmLunarNastav"_qs, u"TFrmKelt"_qs, u"TFrmKeltMay"_qs, u"TFrmBio"_qs}));
    EXPECT_FALSE(IsUnbuilt(window->CornerButton38));
}

// The report: title, person, birth date, the tree's name and its text with
// its paragraphs, in the sizes and weights of the report; nothing stored.
TEST_F(CeltTreeWindowTest, ReportOfTheChartOnDisplay)
{
    const int settingsBefore = settingsRows();
    openTree();
    EXPECT_EQ(treeWindow->windowTitle(), PhraseText(1124));
    EXPECT_EQ(treeWindow->Button1->text(), PhraseText(1012));
    EXPECT_EQ(treeWindow->CheckBox1->text(), PhraseText(1133));
    EXPECT_TRUE(treeWindow->CheckBox1->isChecked());
    const QString text = storedText(kMillenniumTree);
    ASSERT_GE(text.count(u'\n'), 1) << "a shipped text with paragraphs";
    const QString expected = PhraseText(1124) + u"\n\n"_qs + PhraseText(151) + u" Millennium\n"_qs + PhraseText(253) +
                             u": "_qs + FormatShortDate(QDate(2000, 1, 1)) + u"\n\n"_qs + storedName(kMillenniumTree) +
                             u'\n' + text;
    EXPECT_EQ(report(), expected);
    struct Style {
        int block;
        int points;
        bool bold;
    } styles[] = {{0, 24, true}, {2, 18, false}, {3, 18, false}, {5, 20, true}, {6, 14, false}};
    for (const Style& s : styles) {
        const QTextBlock b = treeWindow->RTF1->document()->findBlockByNumber(s.block);
        ASSERT_TRUE(b.isValid());
        const QTextCharFormat f = b.begin().fragment().charFormat();
        EXPECT_EQ(qRound(f.font().pointSizeF()), s.points) << b.text().toStdString();
        EXPECT_EQ(f.font().bold(), s.bold) << b.text().toStdString();
    }
    EXPECT_FALSE(treeWindow->RTF1->document()->isUndoAvailable());
    // The tree's row stays current, so the editor opens on it.
    EXPECT_EQ(kelt().value(u"ID"_qs).toInt(), kMillenniumTree);
    EXPECT_EQ(settingsRows(), settingsBefore);

    // Each request builds the report anew for the chart then on display.
    loadPerson(101);
    openTree();
    EXPECT_TRUE(report().contains(u" Anna Novak\n"_qs));
    EXPECT_TRUE(report().contains(u'\n' + storedName(kPoplarTree) + u'\n' + storedText(kPoplarTree)));
}

// A birth date outside the calendar and a tree missing from the file are
// told and show no window; a rebuild without the tree keeps the editor.
TEST_F(CeltTreeWindowTest, RefusedChartsShowNoWindow)
{
    const struct {
        const char* what;
        double datum;
        int phrase;
    } cases[] = {
        {"year 3500", EncodeDateTime({3000, 12, 31}) + 200 * 365.25, 1188},
        {"no date", std::nan(""), 1188},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Persons[ChartMode].Datum = c.datum;
        messages.clear();
        window->CornerButton38->click();
        EXPECT_FALSE(treeWindow->isVisible());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(PhraseText(c.phrase))) << messages[0].toStdString();
    }

    loadPerson(103);
    openTree();
    treeWindow->RTF1->setPlainText(u"edited by hand"_qs);
    sql("kelt.dbm", u"delete from Kelt where ID = ?"_qs, {kMillenniumTree});
    kelt().refresh();
    messages.clear();
    EXPECT_FALSE(treeWindow->BuildTreeReport());
    EXPECT_EQ(messages, QStringList{PhraseText(1265)});
    EXPECT_EQ(report(), u"edited by hand"_qs);
    treeWindow->close();
    messages.clear();
    window->CornerButton38->click();
    EXPECT_FALSE(treeWindow->isVisible());
    EXPECT_EQ(messages, QStringList{PhraseText(1265)});
}

// RTF read by unrtf, plain text, and PDF on A4 by poppler; each opened after
// saving while the box is checked.
TEST_F(CeltTreeWindowTest, ExportsReadBackByIndependentReaders)
{
    openTree();
    const QString name = storedName(kMillenniumTree);
    const QString firstParagraph = storedText(kMillenniumTree).section(u'\n', 0, 0);

    chosen = dir.filePath(u"strom.rtf"_qs);
    treeWindow->ButtRTF->click();
    const QString rtf = rtfText(chosen);
    EXPECT_TRUE(rtf.contains(PhraseText(1124))) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(name));
    EXPECT_TRUE(rtf.contains(firstParagraph.simplified())) << rtf.toStdString();

    chosen = dir.filePath(u"strom.txt"_qs);
    treeWindow->ButtTXT->click();
    QFile txt(chosen);
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(txt.readAll()).trimmed(), report().trimmed());

    chosen = dir.filePath(u"strom.pdf"_qs);
    treeWindow->ButtPDF->click();
    EXPECT_TRUE(run(u"pdfinfo"_qs, {chosen}).contains(u"(A4)"_qs));
    const QString pdf = run(u"pdftotext"_qs, {chosen, u"-"_qs}).simplified();
    EXPECT_TRUE(pdf.contains(name)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u" Millennium"_qs));

    EXPECT_EQ(requests, QStringList({u"rtf save"_qs, u"txt save"_qs, u"pdf save"_qs}));
    EXPECT_EQ(opened, QStringList({dir.filePath(u"strom.rtf"_qs), dir.filePath(u"strom.txt"_qs), chosen}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    // Unchecked: stored, and the next file is saved without opening.
    treeWindow->CheckBox1->click();
    EXPECT_FALSE(ReadSettingFlag(u"RTFOpen"_qs, true));
    opened.clear();
    chosen = dir.filePath(u"quiet.txt"_qs);
    treeWindow->ButtTXT->click();
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_TRUE(opened.isEmpty());
}

// A cancelled dialog writes and opens nothing; a file that cannot be
// written is told with its reason and leaves nothing behind.
TEST_F(CeltTreeWindowTest, CancelledOrFailedExportWritesNothing)
{
    openTree();
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    chosen.clear();
    for (QPushButton* b : {treeWindow->ButtRTF, treeWindow->ButtTXT, treeWindow->ButtPDF}) b->click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    for (QPushButton* b : {treeWindow->ButtRTF, treeWindow->ButtTXT, treeWindow->ButtPDF}) {
        chosen = dir.filePath(u"missing/strom."_qs) + b->text().toLower();
        messages.clear();
        b->click();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(PhraseText(2291))) << messages[0].toStdString();
        EXPECT_FALSE(QFile::exists(chosen));
    }
    EXPECT_TRUE(opened.isEmpty());
}

// The editor opens on the person's tree with the trees by name; a changed
// text is posted to the file when another tree is chosen.
TEST_F(CeltTreeWindowTest, EditorPostsWhenTheRowChanges)
{
    openEditor();
    EXPECT_EQ(editor->windowTitle(), PhraseText(1266));
    ASSERT_EQ(editor->Grid1->model()->rowCount(), 21);
    QStringList shown;
    for (int r = 0; r < 21; ++r) shown << editor->Grid1->model()->index(r, 0).data().toString();
    EXPECT_EQ(shown.size(), QSet<QString>(shown.begin(), shown.end()).size());
    EXPECT_EQ(editor->Grid1->currentIndex().data().toString(), storedName(kMillenniumTree));
    const QString original = storedText(kMillenniumTree);
    EXPECT_EQ(editor->Memo1->toPlainText(), original);
    EXPECT_EQ(kelt().state(), db::DatasetState::Browse);

    typeIntoMemo(u" Novy"_qs);
    editor->Memo1->insertPlainText(u" řádek."_qs);  // pasted: the letters no key sends here
    EXPECT_EQ(kelt().state(), db::DatasetState::Edit);
    EXPECT_EQ(storedText(kMillenniumTree), original);
    const int other = editor->Grid1->currentIndex().row() == 0 ? 1 : 0;
    editor->Grid1RowChosen(other);
    EXPECT_EQ(kelt().state(), db::DatasetState::Browse);
    EXPECT_EQ(storedText(kMillenniumTree), original + u" Novy řádek."_qs);
    EXPECT_EQ(editor->Memo1->toPlainText(), storedText(kelt().value(u"ID"_qs).toInt()));
    editor->close();
}

// Every way of closing posts the edit: Close, the window's own close and
// Escape; the report built after the editor shows the new text at once.
TEST_F(CeltTreeWindowTest, EveryCloseOfTheEditorPosts)
{
    const struct {
        const char* how;
        std::function<void(TFrmKelt*)> close;
    } ways[] = {
        {"Close", [](TFrmKelt* e) { e->Button2->click(); }},
        {"window close", [](TFrmKelt* e) { e->close(); }},
        {"Escape", [](TFrmKelt* e) { QTest::keyClick(e, Qt::Key_Escape); }},
    };
    openTree();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        const QString added = u" ("_qs + QLatin1String(way.how) + u')';
        const QString expected = storedText(kMillenniumTree) + added;
        // The tree window shows the editor modally and rebuilds after it.
        QTimer::singleShot(0, editor, [&] {
            typeIntoMemo(added);
            way.close(editor);
        });
        treeWindow->Button1->click();
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(storedText(kMillenniumTree), expected);
        EXPECT_TRUE(report().endsWith(expected)) << report().right(80).toStdString();
    }
}

// A post the file refuses keeps the edit, says why and keeps the editor
// open; once the file takes it, closing posts it.
TEST_F(CeltTreeWindowTest, RefusedPostKeepsTheEditAndTheEditor)
{
    openEditor();
    sql("kelt.dbm", u"create trigger Locked before update on Kelt begin select raise(abort, 'zamčeno'); end"_qs);
    const QString original = storedText(kMillenniumTree);
    typeIntoMemo(u"!"_qs);
    const struct {
        const char* how;
        std::function<void()> act;
    } attempts[] = {
        {"Save", [this] { editor->Button1->click(); }},
        {"another row", [this] { editor->Grid1RowChosen(editor->Grid1->currentIndex().row() == 0 ? 1 : 0); }},
        {"Close", [this] { editor->Button2->click(); }},
    };
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.how);
        messages.clear();
        a.act();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(PhraseText(1610))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(u"zamčeno"_qs));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(kelt().state(), db::DatasetState::Edit);
        EXPECT_EQ(kelt().value(u"ID"_qs).toInt(), kMillenniumTree);
        EXPECT_EQ(editor->Memo1->toPlainText(), original + u'!');
        EXPECT_EQ(storedText(kMillenniumTree), original);
    }
    sql("kelt.dbm", u"drop trigger Locked"_qs);
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(storedText(kMillenniumTree), original + u'!');
}

// Braces, backslashes, tabs, CRLF and 100 KB reach the report, the editor
// and the exports whole; a text only looked at is not written back.
TEST_F(CeltTreeWindowTest, AwkwardTextsSurvive)
{
    const QString awkward = u"{\\rtf1 \\par} tab\there\r\nnext line\nč ř ž"_qs + QString(100 * 1024, u'x');
    sql("kelt.dbm", u"update Kelt set "_qs + KeltTextColumn + u" = ? where ID = ?"_qs, {awkward, kMillenniumTree});
    kelt().refresh();
    openEditor();
    EXPECT_TRUE(editor->Memo1->toPlainText().startsWith(u"{\\rtf1 \\par} tab\there"_qs));
    EXPECT_TRUE(editor->Memo1->toPlainText().endsWith(QString(100 * 1024, u'x')));
    editor->close();
    EXPECT_EQ(storedText(kMillenniumTree), awkward);  // looked at only: byte for byte

    EXPECT_TRUE(report().contains(u"{\\rtf1 \\par} tab\there"_qs));
    chosen = dir.filePath(u"awkward.rtf"_qs);
    treeWindow->ButtRTF->click();
    const QString rtf = rtfText(chosen);
    EXPECT_TRUE(rtf.contains(u"{\\rtf1 \\par} tab here next line"_qs)) << rtf.left(400).toStdString();
    EXPECT_TRUE(rtf.contains(u"č ř ž"_qs));
    chosen = dir.filePath(u"awkward.txt"_qs);
    treeWindow->ButtTXT->click();
    QFile txt(chosen);
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(txt.readAll());
    EXPECT_TRUE(saved.contains(u"{\\rtf1 \\par} tab\there"_qs));
    EXPECT_TRUE(saved.contains(QString(100 * 1024, u'x')));

    // Edited: everything kept, the line ends as the editor writes them.
    editor->show();
    typeIntoMemo(u"!"_qs);
    editor->close();
    QString edited = awkward + u'!';
    edited.replace(u"\r\n"_qs, u"\n"_qs);
    EXPECT_EQ(storedText(kMillenniumTree), edited);
}

// In each language the report and the editor show that language's name
// and text of the tree, and the windows their captions.
TEST_F(CeltTreeWindowTest, EachLanguageShowsItsOwnTexts)
{
    const char* suffixes[] = {"CZ", "SK", "EN"};
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(suffixes[language]);
        UiLanguage = byte(language);
        window->ApplyLanguage();
        const QString name = stored((u"Strom"_qs + QLatin1String(suffixes[language])).toLatin1().constData(), kMillenniumTree);
        const QString text = stored((u"Text"_qs + QLatin1String(suffixes[language])).toLatin1().constData(), kMillenniumTree);
        openTree();
        EXPECT_EQ(treeWindow->windowTitle(), PhraseText(1124));
        EXPECT_TRUE(report().startsWith(PhraseText(1124) + u'\n'));
        EXPECT_TRUE(report().endsWith(u'\n' + name + u'\n' + text));
        editor->show();
        EXPECT_EQ(editor->Grid1->currentIndex().data().toString(), name);
        EXPECT_EQ(editor->Memo1->toPlainText(), text);
        EXPECT_EQ(editor->Button1->text(), PhraseText(299));
        editor->close();
        treeWindow->close();
    }
}

// Pictures of both windows and the report's PDF for a look by eye:
// CAELIVO_SCREENSHOT_DIR names the folder, CAELIVO_SCREENSHOT_LANGUAGE the
// language (0 Czech, 1 Slovak, 2 English, the default).
TEST_F(CeltTreeWindowTest, Screenshots)
{
    const QString out = qEnvironmentVariable("CAELIVO_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "CAELIVO_SCREENSHOT_DIR not set";
    UiLanguage = byte(qEnvironmentVariableIntValue("CAELIVO_SCREENSHOT_LANGUAGE") % 3);
    if (qEnvironmentVariableIsEmpty("CAELIVO_SCREENSHOT_LANGUAGE")) UiLanguage = 2;
    window->ApplyLanguage();
    openTree();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(treeWindow, kHangMs));
    treeWindow->resize(760, 900);
    QCoreApplication::processEvents();
    EXPECT_TRUE(treeWindow->grab().save(out + u"/celttree-window.png"_qs));
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, kHangMs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->grab().save(out + u"/celttree-editor.png"_qs));
    editor->close();
    chosen = out + u"/celttree.pdf"_qs;
    treeWindow->ButtPDF->click();
    EXPECT_TRUE(QFile::exists(chosen));
}

}  // namespace
}  // namespace caelivo
