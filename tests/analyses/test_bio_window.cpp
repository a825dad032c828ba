// The biorhythm window in the main window: its opener in each chart mode,
// the table of the slot's person, the start date kept at or after birth,
// the day steps and the drag on the picture, the stored day count, cycles
// and geometry (read back with sqlite3's own reader), and the saved picture
// (decoded by djpeg) and table (read by pdftotext and the XLS reader).
#include "analyses/windows/BioWindow.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/LanguageBroadcast.h"
#include "forms/Commands.h"
#include "forms/FrameTabUloz.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/export/ExportTools.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>

namespace caelivo {
namespace {

// Runs the biorhythm window inside a started main window and compares its widgets, stored settings
// and saved files with values worked out in the tests. Each case calls start() and then
// loadPerson(), since the window takes its person from the slot of the current ChartMode; settings
// that must apply from the beginning are written before start(). The window is reached through the
// global FrmBio, usually by way of open(). Files and settings are read back by separate programs,
// so a value counts as saved once it is really on disk.
class BioWindowTest : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        seedPeople();
    }
    void TearDown() override
    {
        // The save test installs lambdas that refer to its local variables. Those variables are
        // gone when TearDown() runs, so both hooks are removed before the main window is torn
        // down.
        shell::SetSaveDialogHook({});
        shell::SetOpenRecorder(nullptr);
        MainWindowFixture::TearDown();
    }
    // The cast is unchecked, so the control found under this name has to be a QPushButton.
    QPushButton* opener() const { return static_cast<QPushButton*>(window->control(u"CornerButtonBio"_qs)); }
    // Opens the window for the chart on display, as the user's click does.
    TFrmBio* open()
    {
        window->CornerButtonBioClick();
        // This is EXPECT because ASSERT cannot be used in a function that returns a value; on
        // failure the caller may therefore receive a null pointer.
        EXPECT_TRUE(FrmBio && FrmBio->isVisible());
        // Runs the layout work still waiting after the window is shown, so that callers read
        // settled sizes and a step that matches them.
        runPostedLayouts();
        return FrmBio;
    }
    // A setting as the sqlite3 program reads it from the file.
    QString storedSetting(const char* key) const
    {
        // A separate process sees what has been written to the file, not what the program still
        // holds in memory. A missing row and a failed query both come back as an empty string.
        QProcess sqlite;
        sqlite.start(u"sqlite3"_qs, {dir.filePath(u"personal.dbm"_qs),
                                     u"select Value from Sets where Klic = '%1'"_qs.arg(QString::fromLatin1(key))});
        sqlite.waitForFinished(caelivo::testing::kHangMs);
        return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
    }
    // Counts elapsed days, so the birth day itself gives 0 and the day after it gives 1.
    static long lived(QDate birth, QDate day)
    {
        return DayNumberOf(day.year(), day.month(), day.day()) - DayNumberOf(birth.year(), birth.month(), birth.day());
    }
};

TEST_F(BioWindowTest, OpenerShowsTheTableOfTheNatalPerson)
{
    start();
    loadPerson(101);  // Anna Novak, 10 May 1850, a man in the seed
    EXPECT_FALSE(IsUnbuilt(opener()));
    ASSERT_TRUE(opener()->isEnabled());
    QTest::mouseClick(opener(), Qt::LeftButton);
    ASSERT_TRUE(FrmBio && FrmBio->isVisible());
    TFrmBio* bio = FrmBio;
    EXPECT_TRUE(bio->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(bio->windowTitle(), PhraseText(1456));
    EXPECT_EQ(bio->DateEdit1->date(), QDate(2024, 5, 1));
    EXPECT_EQ(bio->SpinBox1->value(), 30);
    ui::Grid* grid = bio->TabBio;
    // One heading row and the 30 days of the default count.
    ASSERT_EQ(grid->rowCount(), 31);
    EXPECT_EQ(grid->cell(0, 0), PhraseText(177));
    EXPECT_EQ(grid->cell(2, 0), PhraseText(2272).left(2) + u'.');
    const long first = lived(QDate(1850, 5, 10), QDate(2024, 5, 1));
    EXPECT_EQ(bio->Run().daysLived, first);
    // Row 1 is the start day itself, hence r - 1: row 30 is 30 May 2024, with 29 more days lived
    // than row 1.
    for (int r = 1; r <= 30; ++r) {
        EXPECT_EQ(grid->cell(0, r), FormatShortDate(QDate(2024, 5, 1).addDays(r - 1)));
        EXPECT_EQ(grid->cell(1, r), QString::number(first + r - 1));
        // For a man the sixth column holds a question mark on all the days; the case with Sex set
        // to 0 covers the other contents.
        EXPECT_EQ(grid->cell(5, r), u"?");
    }
    EXPECT_TRUE(bio->FrameTabUloz1->LabelJmeno->text().startsWith(u"Anna Novak, "_qs + PhraseText(253)));
    EXPECT_GT(bio->BioStep(), 0);

    // A second click closes the window (storing its frame) and shows it again.
    bio->move(40, 50);
    // The position set just before is what makes the stored 40 and 50 below prove that closing
    // wrote the current frame rather than an older one.
    QTest::mouseClick(opener(), Qt::LeftButton);
    EXPECT_TRUE(FrmBio->isVisible());
    EXPECT_EQ(storedSetting("BioLeft"), QString::number(40));
    EXPECT_EQ(storedSetting("BioTop"), QString::number(50));
    EXPECT_FALSE(storedSetting("PanelLeft").isEmpty());
    EXPECT_FALSE(storedSetting("PanelRight").isEmpty());
}

TEST_F(BioWindowTest, EachChartModeShowsThePersonOfItsSlot)
{
    start();
    loadPerson(103);  // Millennium, 1 January 2000
    // Indexed by chart mode, which is also the slot number. Four different dates over five slots
    // let a window that reads the wrong slot show up as a wrong birth date.
    const QDate birth[5] = {QDate(2024, 5, 1), QDate(1990, 3, 3), QDate(2000, 1, 1), QDate(1980, 6, 1),
                            QDate(2024, 5, 1)};
    for (int mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        Persons[mode].Datum = EncodeDateTime(CalendarMoment{birth[mode].year(), birth[mode].month(), birth[mode].day()});
        Persons[mode].Jmeno = u"Slot %1"_qs.arg(mode);
        ChartMode = std::uint8_t(mode);
        // From the second pass on the window is already open, so this also checks that the opener
        // refreshes it for the new slot.
        TFrmBio* bio = open();
        EXPECT_EQ(bio->BirthDate(), birth[mode]);
        EXPECT_EQ(bio->Run().daysLived, lived(birth[mode], QDate(2024, 5, 1)));
        EXPECT_TRUE(bio->FrameTabUloz1->LabelJmeno->text().startsWith(u"Slot %1, "_qs.arg(mode)));
    }
    // Born today: every cycle critical on the first day, next to it on the second.
    ChartMode = 0;
    // Slot 0 was given 1 May 2024 as birth date, the same day as the table's start, so 0 days are
    // lived and the three cycles in columns 2 to 4 stand at phase 0.
    TFrmBio* bio = open();
    for (int c = 2; c <= 4; ++c) {
        EXPECT_EQ(bio->TabBio->cell(c, 1), u"!!!");
        EXPECT_EQ(bio->TabBio->cell(c, 2), u"!");
    }
}

TEST_F(BioWindowTest, AWomanGetsTheSixthColumn)
{
    start();
    loadPerson(103);
    // Has to be set before open(), because the table is filled from the slot's person when the
    // window opens.
    Persons[2].Sex = 0;
    TFrmBio* bio = open();
    int shown = 0;
    for (int r = 1; r <= 30; ++r) {
        const long a = bio->Run().daysLived + r - 1;
        // The phases in the 23-day and 28-day cycles decide the text. From 1 January 2000 to 1 May
        // 2024 is 8887 days, so row 1 has b = 9 and c = 11 and stays "?"; row 28 has b = 13 and c
        // = 10 and gets phrase 251, as do rows 29 and 30.
        const long b = a % 23, c = a % 28;
        QString expected = u"?"_qs;
        if (1 < b && b < 10 && 15 < c && c < 27) expected = PhraseText(250);
        if (12 < b && b < 22 && 1 < c && c < 13) expected = PhraseText(251);
        EXPECT_EQ(bio->TabBio->cell(5, r), expected) << r;
        shown += expected != u"?";
    }
    // Guards against an empty check: without it the loop would also pass if the 30 days held
    // nothing but question marks.
    EXPECT_GT(shown, 0);
}

TEST_F(BioWindowTest, StartDateStaysAtOrAfterBirthAndInsideTheCalendar)
{
    start();
    loadPerson(103);
    TFrmBio* bio = open();
    // A date before birth is moved up to the birth date instead of being refused, which leaves 0
    // days lived.
    bio->DateEdit1->setDate(QDate(1999, 12, 20));
    EXPECT_EQ(bio->DateEdit1->date(), QDate(2000, 1, 1));
    EXPECT_EQ(bio->Run().daysLived, 0);
    EXPECT_EQ(bio->TabBio->cell(1, 1), u"0");
    bio->ButtPred->click();
    EXPECT_EQ(bio->DateEdit1->date(), QDate(2000, 1, 1));
    bio->ButtNext->click();
    EXPECT_EQ(bio->DateEdit1->date(), QDate(2000, 1, 2));
    EXPECT_EQ(bio->TabBio->cell(1, 1), u"1");
    // The last day of the calendar: a further step stays there.
    bio->DateEdit1->setDate(QDate(3000, 12, 31));
    bio->ButtNext->click();
    EXPECT_EQ(bio->DateEdit1->date(), QDate(3000, 12, 31));
    // The calendar's end limits the start date but not the rows: the last one is 29 January 3001.
    EXPECT_EQ(bio->TabBio->cell(0, 30), FormatShortDate(QDate(3000, 12, 31).addDays(29)));
}

TEST_F(BioWindowTest, DayCountAndCyclesAreStored)
{
    // Stored before start() so that the program finds it when it reads its settings. 7 lies below
    // the smallest count of 10 and gives 30.
    setting(u"BioPocetDnu"_qs, u"7"_qs);  // out of range: the default
    // The keys count cycles from 1 and CyklusItems from 0, so TypCyklu2 belongs to CyklusItems[1].
    setting(u"TypCyklu2"_qs, u"0"_qs);
    start();
    loadPerson(103);
    TFrmBio* bio = open();
    EXPECT_EQ(bio->SpinBox1->value(), 30);
    EXPECT_TRUE(bio->CyklusItems[0]->isChecked());
    EXPECT_FALSE(bio->CyklusItems[1]->isChecked());
    bio->SpinBox1->setValue(45);
    EXPECT_EQ(bio->TabBio->rowCount(), 46);
    // Read while the window is still open: the count is saved on the change itself, not on
    // closing.
    EXPECT_EQ(storedSetting("BioPocetDnu"), u"45");
    bio->CyklusItems[2]->setChecked(false);
    EXPECT_EQ(storedSetting("TypCyklu3"), u"0");
    bio->close();
    TFrmBio* again = open();
    EXPECT_EQ(again->SpinBox1->value(), 45);
    EXPECT_FALSE(again->CyklusItems[2]->isChecked());
}

TEST_F(BioWindowTest, DraggingThePictureMovesTheStartByWholeDays)
{
    start();
    loadPerson(103);
    TFrmBio* bio = open();
    bio->resize(913, 574);
    runPostedLayouts();
    const double step = bio->BioStep();
    ASSERT_GT(step, 2);
    const QDate first = bio->DateEdit1->date();
    // Distances in days, with the whole days expected after rounding to the nearest: 2.6 moves 3
    // days and -1.6 moves back 2. Dragging to the right makes the start later.
    const struct {
        double days;
        int moved;
    } cases[] = {{0.4, 0}, {-0.4, 0}, {2.6, 3}, {-1.6, -2}};
    QDate expected = first;
    for (const auto& c : cases) {
        bio->ImgBioMouseDown(100);
        bio->ImgBioMouseUp(100 + int(std::lround(c.days * step)));
        // The date is not reset between cases, so the shifts add up; after 0, 0, 3 and -2 the
        // start stands one day after the first.
        expected = expected.addDays(c.moved);
        EXPECT_EQ(bio->DateEdit1->date(), expected) << c.days;
        // -1 means that no drag is under way, so a later release has no old press to measure from.
        EXPECT_EQ(bio->BioDragX(), -1);
    }
    // A release without a press does nothing.
    bio->ImgBioMouseUp(400);
    EXPECT_EQ(bio->DateEdit1->date(), expected);
    // Nothing drawn (a picture too low), nothing to drag.
    bio->Splitter2->setSizes({120, 400});
    runPostedLayouts();
    // With a step of 0 there is no day width to divide the distance by, so the 290 pixels dragged
    // below must leave the date alone.
    ASSERT_EQ(bio->BioStep(), 0);
    bio->ImgBioMouseDown(10);
    bio->ImgBioMouseUp(300);
    EXPECT_EQ(bio->DateEdit1->date(), expected);
}

TEST_F(BioWindowTest, PictureAndTableSaveToFiles)
{
    start();
    loadPerson(103);
    TFrmBio* bio = open();
    bio->resize(913, 574);
    runPostedLayouts();
    QString answer;
    // The hook reads `answer` at the time of each call, so assigning it redirects the next save.
    // While it is still a null string it plays the part of a cancelled dialog.
    shell::SetSaveDialogHook([&](const shell::SaveRequest& r) {
        EXPECT_TRUE(QStringList({u"jpg"_qs, u"pdf"_qs, u"xls"_qs}).contains(r.defaultExtension.toLower()));
        return answer;
    });
    QStringList opened;
    shell::SetOpenRecorder([&](const QUrl& u) {
        opened << u.toLocalFile();
        return true;
    });

    // Cancelled: nothing written, nothing opened.
    bio->ButtJPGClick();
    EXPECT_TRUE(opened.isEmpty());

    // Given without an extension: the save has to add ".jpg" itself.
    answer = dir.filePath(u"bio"_qs);
    bio->ButtJPGClick();
    const QString jpg = dir.filePath(u"bio.jpg"_qs);
    ASSERT_TRUE(QFile::exists(jpg));
    EXPECT_EQ(opened, QStringList{jpg});
    QProcess djpeg;
    djpeg.start(u"djpeg"_qs, {u"-pnm"_qs, jpg});
    ASSERT_TRUE(djpeg.waitForFinished(kHangMs));
    EXPECT_EQ(djpeg.exitCode(), 0);
    // The decoder's output starts with "P6" and then the width and height, which must equal those
    // of the bitmap on screen.
    const QByteArray header = djpeg.readAllStandardOutput().left(32);
    const QImage& bitmap = bio->ImgBio->bitmap;
    EXPECT_TRUE(header.startsWith("P6\n" + QByteArray::number(bitmap.width()) + ' ' + QByteArray::number(bitmap.height())))
        << header.toStdString();

    // A folder that does not exist: message 1600 with the file, nothing opened.
    opened.clear();
    answer = dir.filePath(u"missing/bio.jpg"_qs);
    bio->ButtJPGClick();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.back().startsWith(PhraseText(1600))) << messages.back().toStdString();

    answer = dir.filePath(u"bio.pdf"_qs);
    bio->FrameTabUloz1->Button2Click();
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_qs, {u"-layout"_qs, answer, u"-"_qs});
    ASSERT_TRUE(pdftotext.waitForFinished(kHangMs));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(PhraseText(186))) << text.toStdString();
    EXPECT_TRUE(text.contains(FormatShortDate(QDate(2024, 5, 1))));
    EXPECT_TRUE(text.contains(u"!!!"_qs) || text.contains(u"+"_qs));

    // The spreadsheet holds the same cells as the table.
    answer = dir.filePath(u"bio.xls"_qs);
    bio->FrameTabUloz1->Button3Click();
    const QJsonObject book = caelivo::testing::readXls(answer, 40);
    const QJsonArray rows = book[u"sheets"][0][u"rows"].toArray();
    ASSERT_EQ(rows.size(), 31) << QJsonDocument(book).toJson().toStdString();
    // Samples the heading, the first day and the last day over the six columns.
    for (int r : {0, 1, 30})
        for (int c = 0; c < 6; ++c) EXPECT_EQ(rows[r][c].toVariant().toString(), bio->TabBio->cell(c, r)) << r << ' ' << c;
}

TEST_F(BioWindowTest, LanguageSwitchRenamesTheOpenWindow)
{
    start();
    loadPerson(103);
    TFrmBio* bio = open();
    QStringList captions;
    for (int language : {2, 0}) {
        UiLanguage = byte(language);
        window->ApplyLanguage();
        // The open window is renamed in place by the broadcast, without being closed and opened
        // again.
        BroadcastLanguageChange(window);
        captions << bio->CyklusItems[0]->text();
        EXPECT_EQ(bio->CyklusItems[0]->text(), PhraseText(2272));
        EXPECT_EQ(bio->Label1->text(), PhraseText(2270) + u':');
        EXPECT_EQ(bio->TabBio->cell(1, 0), PhraseText(186));
        EXPECT_EQ(bio->TabBio->cell(2, 0), PhraseText(2272).left(2) + u'.');
        EXPECT_EQ(bio->TabBio->cell(0, 1), FormatShortDate(bio->DateEdit1->date()));
    }
    // PhraseText() follows the current language, so the comparisons above would also hold if the
    // switch did nothing; two different captions show that it took effect.
    EXPECT_NE(captions[0], captions[1]);
}

}  // namespace
}  // namespace caelivo
