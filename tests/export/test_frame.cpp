// The table export frame: its boxes load from the settings without writing
// them back and write them on a click; a save asks the save dialog (working
// directory, extension in either case kept, a missing one added), writes the
// file, opens it only when asked; a cancel writes and opens nothing; a failed
// write shows phrase 2241 with the reason and opens nothing.
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/FrameTabUloz.h"
#include "forms/MessageBox.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/Grid.h"
#include "tests/core/CoreFixture.h"
#include "tests/export/ExportTools.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>

namespace caelivo {
namespace {

class FrameTest : public caelivo::testing::CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // FrmDotaz is a global that the message box code works through, so it is made here, after
        // the base fixture is set up, and deleted before that is torn down.
        FrmDotaz = new TFrmDotaz;
        LocaliseMessageBox();
        grid.setColumnCount(2);
        grid.setRowCount(3);
        grid.setCell(0, 0, u"Datum"_qs);
        grid.setCell(1, 0, u"Událost"_qs);
        grid.setCell(0, 1, u"1. 1. 2000"_qs);
        grid.setCell(1, 1, u"Slunce ☌ Měsíc"_qs);
        // The frame is given a pointer to grid, which is declared before frame and therefore
        // destroyed after it.
        frame.BindGrid(&grid);
        frame.LabelJmeno->setText(u"Přehled"_qs);
        // The two hooks stand in for the desktop: one notes the path to be opened, the other
        // answers for the save dialog. They capture this and read answer when called, so a test
        // sets it before the click.
        shell::SetOpenRecorder([this](const QUrl& url) {
            opened.append(url.toLocalFile());
            return true;
        });
        shell::SetSaveDialogHook([this](const shell::SaveRequest& request) {
            requests.append(request);
            return answer;
        });
    }
    void TearDown() override
    {
        // Empty functions take the hooks out while the fixture they capture still exists.
        shell::SetOpenRecorder({});
        shell::SetSaveDialogHook({});
        delete FrmDotaz;
        FrmDotaz = nullptr;
        CoreFixture::TearDown();
    }
    // The text of the next message box, which it then closes.
    void captureMessage()
    {
        // Queued before the click, the timer fires once the message box runs its event loop. The
        // text is read first, then Button3Click ends the box; without this the click would wait
        // for a user.
        QTimer::singleShot(0, [this] {
            message = FrmDotaz->Memo1->toPlainText();
            FrmDotaz->Button3Click();
        });
    }

    ui::Grid grid;
    TFrameTabUloz frame;
    // The path the dialog hook hands back; an empty one stands for a cancelled dialog.
    QString answer;
    QList<shell::SaveRequest> requests;
    QStringList opened;
    QString message;
};

TEST_F(FrameTest, OptionsLoadWithoutWritingAndAClickWritesItsSetting)
{
    WriteSetting(u"PDFColor"_qs, u"0"_qs);
    WriteSetting(u"OpenAfterSave"_qs, u"1"_qs);
    // FitToPage missing: true.
    QSignalSpy changes(&frame, &TFrameTabUloz::optionChanged);
    frame.LoadOptions();
    EXPECT_FALSE(frame.CheckBox1->isChecked());
    EXPECT_TRUE(frame.CheckBox2->isChecked());
    EXPECT_TRUE(frame.CheckBox3->isChecked());
    EXPECT_EQ(changes.size(), 0);
    // The key was not stored beforehand, so the default given here has to come back; any other
    // text would mean that loading had saved the box.
    EXPECT_EQ(ReadSetting(u"FitToPage"_qs, u"missing"_qs), u"missing") << "loading wrote a setting";

    const struct {
        QCheckBox* box;
        const char* key;
    } cases[] = {{frame.CheckBox1, "PDFColor"}, {frame.CheckBox2, "OpenAfterSave"}, {frame.CheckBox3, "FitToPage"}};
    for (const auto& c : cases) {
        const bool before = c.box->isChecked();
        // The spy is emptied so that the signals of this one click can be counted.
        changes.clear();
        c.box->click();
        // The old state is passed as the default, so a click that stored nothing would read back
        // as before and fail.
        EXPECT_EQ(ReadSettingFlag(QString::fromLatin1(c.key), before), !before) << c.key;
        ASSERT_EQ(changes.size(), 1) << c.key;
        EXPECT_EQ(changes[0][0].toString(), QString::fromLatin1(c.key));
    }

    // A second frame of the same host follows without writing again.
    TFrameTabUloz other;
    QSignalSpy otherChanges(&other, &TFrameTabUloz::optionChanged);
    // Mirroring moves the box without the signal that a click sends.
    other.MirrorOption(u"FitToPage"_qs, false);
    EXPECT_FALSE(other.CheckBox3->isChecked());
    EXPECT_EQ(otherChanges.size(), 0);
}

TEST_F(FrameTest, CaptionsComeFromThePhrases)
{
    frame.Localise();
    EXPECT_EQ(frame.Button2->text(), PhraseText(1215));
    EXPECT_EQ(frame.CheckBox1->text(), PhraseText(1216));
    EXPECT_EQ(frame.CheckBox3->text(), PhraseText(1217));
    EXPECT_EQ(frame.CheckBox2->text(), PhraseText(1133));
    EXPECT_EQ(frame.Button3->text(), PhraseText(1218));
    // Without this the captions could match as empty strings.
    EXPECT_FALSE(PhraseText(1215).isEmpty());
}

TEST_F(FrameTest, SavesAskInTheWorkingDirectoryAndMakeSureOfTheExtension)
{
    const QString cwd = QDir::currentPath();
    // An extension counts in either case: TAB2.PDF is kept, tab becomes tab.pdf, and t4.txt
    // becomes t4.txt.pdf, the old ending staying part of the name.
    const struct {
        const char* what;
        bool pdf;
        QString answer;
        QString written;  // empty: nothing
        bool openAfter;
    } cases[] = {
        {"PDF, extension added", true, cwd + u"/tab"_qs, cwd + u"/tab.pdf"_qs, true},
        {"PDF, upper-case extension kept", true, cwd + u"/TAB2.PDF"_qs, cwd + u"/TAB2.PDF"_qs, true},
        {"XLS, extension added", false, cwd + u"/tab"_qs, cwd + u"/tab.xls"_qs, true},
        {"XLS, upper case kept, not opened", false, cwd + u"/T3.XLS"_qs, cwd + u"/T3.XLS"_qs, false},
        {"PDF, another extension gets .pdf", true, cwd + u"/t4.txt"_qs, cwd + u"/t4.txt.pdf"_qs, true},
        {"cancelled", true, QString(), QString(), true},
        {"cancelled XLS", false, QString(), QString(), true},
    };
    for (const auto& c : cases) {
        // The setting is changed behind the frame and LoadOptions is not called again, so the save
        // has to go by the stored setting, not by the box.
        WriteSettingFlag(u"OpenAfterSave"_qs, c.openAfter);
        requests.clear();
        opened.clear();
        answer = c.answer;
        // Listed before each save, so that a cancel can be shown to add no file.
        const QStringList before = QDir(cwd).entryList(QDir::Files);
        const QString saved = c.pdf ? frame.Button2Click() : frame.Button3Click();
        ASSERT_EQ(requests.size(), 1) << c.what;
        EXPECT_EQ(requests[0].directory, cwd) << c.what;
        EXPECT_EQ(requests[0].defaultExtension, c.pdf ? u"pdf" : u"xls") << c.what;
        EXPECT_EQ(saved, c.written) << c.what;
        if (c.written.isEmpty()) {
            EXPECT_EQ(QDir(cwd).entryList(QDir::Files), before) << c.what;
            EXPECT_TRUE(opened.isEmpty()) << c.what;
            continue;
        }
        EXPECT_TRUE(QFileInfo::exists(c.written)) << c.what;
        EXPECT_EQ(opened, c.openAfter ? QStringList{c.written} : QStringList{}) << c.what;
    }

    // The PDF's header is the title; the workbook's sheet is phrase 2240.
    EXPECT_TRUE(caelivo::testing::pdfPageText(cwd + u"/tab.pdf"_qs, 1).contains(u"Přehled"));
    EXPECT_TRUE(caelivo::testing::pdfPageText(cwd + u"/tab.pdf"_qs, 1).contains(PhraseText(1255)));
    const QJsonObject book = caelivo::testing::readXls(cwd + u"/tab.xls"_qs);
    EXPECT_EQ(book[u"sheets"][0][u"name"].toString(), PhraseText(2240));
    EXPECT_EQ(book[u"sheets"][0][u"rows"][1][1].toString(), u"Slunce ☌ Měsíc");
}

TEST_F(FrameTest, AFailedWriteShowsTheReasonAndOpensNothing)
{
    const QString target = QDir::currentPath() + u"/missing/tab.xls"_qs;
    for (bool pdf : {true, false}) {
        answer = target;
        opened.clear();
        // Emptied so that the text of the PDF round cannot pass for that of the XLS round.
        message.clear();
        captureMessage();
        const QString saved = pdf ? frame.Button2Click() : frame.Button3Click();
        EXPECT_TRUE(saved.isEmpty());
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_TRUE(message.startsWith(PhraseText(2241) + u'\n')) << message.toStdString();
        // The message is the phrase, a line break and the reason; more than the phrase plus one
        // character means that a reason is there.
        EXPECT_GT(message.size(), PhraseText(2241).size() + 1) << "the reason follows";
        // A failed save must not create the folder either.
        EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + u"/missing"_qs));
    }
}

TEST(SaveDialog, TheExtensionRule)
{
    // The ending is looked for in the last part of the path, so dir.pdf/a still gets one, and it
    // has to be whole: a.pd becomes a.pd.pdf.
    const struct {
        const char* path;
        const char* result;
    } cases[] = {
        {"a", "a.pdf"},       {"a.pdf", "a.pdf"},         {"a.PDF", "a.PDF"}, {"a.Pdf", "a.Pdf"},
        {"a.pd", "a.pd.pdf"}, {"dir.pdf/a", "dir.pdf/a.pdf"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::WithDefaultExtension(QString::fromUtf8(c.path), u"pdf"_qs), QString::fromUtf8(c.result))
            << c.path;
}

}  // namespace
}  // namespace caelivo
