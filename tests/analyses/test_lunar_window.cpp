// The lunar calendar in the main window: the extra menu opens it on today's
// month, the month buttons step across years and stop at the calendar's
// ends, the activities follow the language, and the settings window writes
// its settings at once and makes the calendar recompute when it closes.
#include "analyses/LunarCalendar.h"
#include "analyses/windows/LunarEditWindow.h"
#include "analyses/windows/LunarWindow.h"
#include "analyses/windows/RadioGroup.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/FieldMarks.h"
#include "forms/FrameTabUloz.h"
#include "platform/db/Connection.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/Grid.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/export/ExportTools.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace caelivo {
namespace {

class LunarWindow : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        start();
    }
    void TearDown() override
    {
        // Deleted before the base fixture takes the main window down. A null pointer is ignored,
        // so a test that works only with the editor needs nothing here.
        delete FrmLunar;
        MainWindowFixture::TearDown();
    }

    TFrmLunar* open()
    {
        EXPECT_TRUE(window->MenuItem10->isEnabled());
        window->MenuItem10->trigger();
        // Not a fatal assertion, as open() returns a value; callers get the pointer even when it
        // is null.
        EXPECT_NE(FrmLunar, nullptr);
        return FrmLunar;
    }

    static QString cells(int column)
    {
        QString all;
        // The line break between rows keeps a searched text from matching across two days.
        for (int r = 0; r < FrmLunar->Grid1->rowCount(); ++r) all += FrmLunar->Grid1->cell(column, r) + QLatin1Char('\n');
        return all;
    }
};

TEST_F(LunarWindow, MenuOpensTodaysMonthWithThreeColumns)
{
    TFrmLunar* w = open();
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->windowTitle(), PhraseText(1299));
    // The program's today lies in May 2024 under this fixture, hence 5 and 2024.
    EXPECT_EQ(w->SpinMesic->value(), 5);
    EXPECT_EQ(w->SpinRok->value(), 2024);
    EXPECT_EQ(w->FrameTabUloz1->LabelJmeno->text(), PhraseText(1134) + QStringLiteral(": 5/2024"));
    ASSERT_EQ(w->Grid1->columnCount(), 3);
    ASSERT_EQ(w->Grid1->rowCount(), 31);
    // 1 May 2024 is a Wednesday.
    EXPECT_TRUE(w->Grid1->cell(0, 0).endsWith(PhraseText(1110)));
    for (int r = 0; r < 31; ++r) {
        EXPECT_GE(w->Grid1->rowHeight(r), 100);
        EXPECT_FALSE(w->Grid1->cell(1, r).isEmpty());
    }
    // Shipped Czech activities and unsuitable days both show in May.
    EXPECT_TRUE(cells(2).contains(PhraseText(1123)));
    // Each offered activity ends with a break, while an unsuitable day holds the bold phrase
    // alone, so this shows that some day lists activities.
    EXPECT_TRUE(cells(2).contains(QStringLiteral("<br>")));
    // A second command while it is visible changes nothing.
    w->SpinMesic->setValue(8);
    window->MenuItem10->trigger();
    // Opening afresh would have put today's month, 5, back.
    EXPECT_EQ(w->SpinMesic->value(), 8);
}

// A day offering more activities than a row of 100 shows gets a taller row.
TEST_F(LunarWindow, RowsGrowForLongCells)
{
    db::Connection c;
    c.open(QStringLiteral("lunar.dbm"), db::OpenMode::ReadWrite);
    // Twelve copies of the first row with distinct texts. The 0 admits both directions and the 32
    // ones every phase, month and sign, so each day offers all twelve.
    for (int k = 0; k < 12; ++k)
        c.exec(QStringLiteral("INSERT INTO Luna SELECT TextCZ || ' ' || ?, TextSK, TextEN, Tema, 0, 1, 1, 1, 1, 1, 1, 1, 1, "
                              "1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 FROM Luna LIMIT 1"),
               {k});
    // The rows came in through another connection, so the window's table is opened again to read
    // them.
    window->tables().TableLuna.openTable(window->tables().FDConnectionLunar, QStringLiteral("Luna"));
    // With one of these on, the days it rules out would show one phrase instead of the list and
    // stay short.
    for (int k = 0; k <= 3; ++k) WriteSettingFlag(QStringLiteral("NeGarden%1").arg(k), false);
    TFrmLunar* w = open();
    const QFontMetrics fm(w->Grid1->font());
    for (int r = 0; r < w->Grid1->rowCount(); ++r) {
        EXPECT_GE(w->Grid1->rowHeight(r), 12 * fm.lineSpacing()) << r;
        EXPECT_GT(w->Grid1->rowHeight(r), 100) << r;
    }
}

TEST_F(LunarWindow, MenuOpensItInEveryChartMode)
{
    for (int mode = 0; mode <= 4; ++mode) {
        ChartMode = byte(mode);
        TFrmLunar* w = open();
        EXPECT_TRUE(w->isVisible()) << mode;
        EXPECT_EQ(w->Grid1->rowCount(), 31) << mode;
        // Closed so that the next round opens it anew; the command does nothing while the window
        // is visible.
        w->close();
    }
}

TEST_F(LunarWindow, MonthButtonsStepAcrossYearsAndStopAtTheEnds)
{
    TFrmLunar* w = open();
    const struct {
        int month, year;
        // A member pointer, so the table can name a button and `w` supplies the window at the
        // click.
        QPushButton* TFrmLunar::*button;
        int expectedMonth, expectedYear;
    } cases[] = {
        {12, 2024, &TFrmLunar::Button4, 1, 2025},
        {1, 2025, &TFrmLunar::Button5, 12, 2024},
        {6, 2025, &TFrmLunar::Button4, 7, 2025},
        {12, 3000, &TFrmLunar::Button4, 12, 3000},
        {1, 1, &TFrmLunar::Button5, 1, 1},
    };
    // The last two cases stand at the ends of the range: a step past 12/3000 or before 1/1 leaves
    // the month as it was.
    for (const auto& c : cases) {
        w->SpinMesic->setValue(c.month);
        w->SpinRok->setValue(c.year);
        (w->*c.button)->click();
        EXPECT_EQ(w->SpinMesic->value(), c.expectedMonth) << c.month << "/" << c.year;
        EXPECT_EQ(w->SpinRok->value(), c.expectedYear) << c.month << "/" << c.year;
        EXPECT_EQ(LunarMonth().Month, c.expectedMonth);
        EXPECT_EQ(LunarMonth().Year, c.expectedYear);
        EXPECT_EQ(w->Grid1->rowCount(), LunarMonth().DaysInShownMonth);
    }
}

TEST_F(LunarWindow, ActivitiesInTheChosenLanguage)
{
    // 0 is Czech, 1 Slovak and 2 English. Set before opening, so the window fills its first month
    // from TextEN.
    UiLanguage = 2;
    TFrmLunar* w = open();
    EXPECT_EQ(w->LunarTextColumn, QStringLiteral("TextEN"));
    EXPECT_TRUE(cells(2).contains(QStringLiteral("Sowing"))) << cells(2).toStdString();
    EXPECT_FALSE(cells(2).contains(QStringLiteral("Výsev")));
    EXPECT_TRUE(cells(0).contains(PhraseText(1110)));
}

TEST_F(LunarWindow, SettingsWrittenAtOnceAndTheCalendarRecomputesOnClose)
{
    TFrmLunar* w = open();
    EXPECT_EQ(LunarMonth().PhaseMarginDays, 3);
    auto* settings = new TFrmLunarNastav(w);
    settings->show();
    EXPECT_EQ(settings->SpinBox1->value(), 3);
    for (int k = 0; k <= 3; ++k) EXPECT_TRUE(settings->CheckNevhodne->isChecked(k));
    settings->SpinBox1->setValue(0);
    // Read back before the window closes, which shows that the spin box writes without a save
    // step.
    EXPECT_EQ(ReadSetting(QStringLiteral("PredNov"), QString()), QStringLiteral("0"));
    for (int k = 0; k <= 3; ++k) settings->CheckNevhodne->item(k)->click();
    // The fallback is the opposite of the expected value, so a setting that was not written fails
    // here.
    EXPECT_FALSE(ReadSettingFlag(QStringLiteral("NeGarden3"), true));
    settings->close();
    EXPECT_EQ(LunarMonth().PhaseMarginDays, 0);
    EXPECT_FALSE(cells(2).contains(PhraseText(1123)));
    // With margin 0 no day carries the mark after new moon, so its words are gone from the Moon
    // column.
    EXPECT_FALSE(cells(1).contains(PhraseText(1115)));
    // Shown again, it reads what it wrote.
    settings->show();
    EXPECT_EQ(settings->SpinBox1->value(), 0);
    EXPECT_FALSE(settings->CheckNevhodne->isChecked(0));
    settings->close();
}

// The month saved through the export frame: the PDF read back by pdftotext
// keeps the Czech texts and the symbols, the XLS by the spreadsheet reader;
// the file is opened after saving through the shell.
TEST_F(LunarWindow, MonthSavedAsPdfAndXls)
{
    TFrmLunar* w = open();
    w->SpinMesic->setValue(12);
    w->Button3->click();  // December 2024: new moon on the 1st
    QString asked;
    // The hook answers in place of the dialog, and the file name takes the extension of the
    // requested format.
    shell::SetSaveDialogHook([&](const shell::SaveRequest& r) {
        asked = r.defaultExtension;
        return QDir::current().filePath(QStringLiteral("mesic.") + r.defaultExtension);
    });
    QList<QUrl> opened;
    shell::SetOpenRecorder([&](const QUrl& u) {
        opened << u;
        return true;
    });
    const QString pdf = w->FrameTabUloz1->Button2Click();
    const QString xls = w->FrameTabUloz1->Button3Click();
    // Both hooks capture locals by reference and would outlive the test, so they are cleared
    // before the first assertion that can return early.
    shell::SetSaveDialogHook({});
    shell::SetOpenRecorder({});
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_FALSE(xls.isEmpty());
    EXPECT_EQ(asked, QStringLiteral("xls"));
    EXPECT_EQ(opened.size(), 2);
    QString text;
    for (int page = 1; page <= testing::pdfPages(pdf); ++page) text += testing::pdfPageText(pdf, page);
    for (const QString& expected : {PhraseText(1134) + QStringLiteral(": 12/2024"), QStringLiteral("1.12.2024"), QStringLiteral("Neděle"),
                                    PhraseText(90) + QStringLiteral(" ☻"), QStringLiteral("↑"), PhraseText(1123)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    const QJsonObject sheet = testing::readXls(xls, 40);
    EXPECT_TRUE(QJsonDocument(sheet).toJson().contains("1.12.2024")) << QJsonDocument(sheet).toJson().left(400).toStdString();
}

// The activities editor over the shipped table.
class LunarEditor : public LunarWindow {
protected:
    TFrmLunarEdit* openEditor()
    {
        auto* e = new TFrmLunarEdit(window);
        e->show();
        return e;
    }
    static QList<QVariantList> stored(const QString& sql)
    {
        // A separate read-only connection sees only what was posted to the file, not the row being
        // edited.
        db::Connection c;
        c.open(QStringLiteral("lunar.dbm"), db::OpenMode::ReadOnly);
        return c.query(sql, {}).rows;
    }
    static int rowsNamed(const QString& column, const QString& text)
    {
        return stored(QStringLiteral("SELECT count(*) FROM Luna WHERE %1 = '%2'").arg(column, text)).value(0).value(0).toInt();
    }
};

TEST_F(LunarEditor, FillingBeginsNoEditAndAPhaseBoxDoes)
{
    TFrmLunarEdit* e = openEditor();
    // Loading a row sets boxes and text too; that must not count as an edit, or saving would be
    // offered at once.
    EXPECT_FALSE(e->ButtUloz->isEnabled());
    EXPECT_TRUE(e->ButtSmaz->isEnabled());
    EXPECT_FALSE(e->Edit1->text().isEmpty());
    EXPECT_EQ(e->Grid1->model()->rowCount(), 76);
    // The first shipped row: sowing tomatoes, waxing.
    EXPECT_TRUE(e->CheckFaze->isChecked(3));
    e->CheckFaze->item(3)->click();  // waxing off: the neighbours stay
    EXPECT_TRUE(e->ButtUloz->isEnabled());
    EXPECT_TRUE(e->ButtZrus->isEnabled());
    EXPECT_TRUE(e->CheckFaze->isChecked(2));
    EXPECT_TRUE(e->CheckFaze->isChecked(4));
    // The neighbours are cleared first, so that ticking waxing is what brings them back. Box k
    // stands for Faze k+1: boxes 2, 3 and 4 are Faze3 to Faze5.
    e->CheckFaze->item(2)->click();
    e->CheckFaze->item(4)->click();
    e->CheckFaze->item(3)->click();  // waxing on: after new and before full moon too
    EXPECT_TRUE(e->CheckFaze->isChecked(2));
    EXPECT_TRUE(e->CheckFaze->isChecked(4));
    // The phases run in a circle: the neighbours of box 7 are 6 and 0.
    e->CheckFaze->item(7)->click();  // waning on: after full and before new moon
    EXPECT_TRUE(e->CheckFaze->isChecked(6));
    EXPECT_TRUE(e->CheckFaze->isChecked(0));
    e->ButtZrus->click();
    EXPECT_FALSE(e->CheckFaze->isChecked(7));
    EXPECT_FALSE(e->ButtUloz->isEnabled());
    e->close();
}

TEST_F(LunarEditor, SaveRefusedWithItsMessageAndKeptInEditing)
{
    TFrmLunarEdit* e = openEditor();
    e->ButtNova->click();
    // Each case lacks just one required thing, so the message tells which check refused it.
    const struct {
        const char* text;
        bool phase, month;
        int message;
        QWidget* marked;
    } cases[] = {
        {"   ", true, true, 1324, nullptr},
        {"Zalévání", false, true, 1325, e->CheckFaze},
        {"Zalévání", true, false, 1326, e->CheckMesic},
    };
    for (const auto& c : cases) {
        // Emptied each time, so the comparison below proves exactly one message per attempt.
        messages.clear();
        e->Edit1->setText(QString::fromUtf8(c.text));
        for (int k = 0; k < 8; ++k) e->CheckFaze->setChecked(k, c.phase && k == 5);
        for (int k = 0; k < 12; ++k) e->CheckMesic->setChecked(k, c.month);
        EXPECT_FALSE(e->ButtUlozClick());
        EXPECT_EQ(messages, QStringList{PhraseText(c.message)});
        if (c.marked) {
            EXPECT_TRUE(IsMarkedInvalid(c.marked));
        }
        EXPECT_TRUE(e->ButtUloz->isEnabled());
    }
    EXPECT_EQ(rowsNamed(QStringLiteral("TextCZ"), QStringLiteral("Zalévání")), 0);
    // A click on a month box takes the month group's shadow away.
    e->CheckMesic->item(0)->click();
    EXPECT_FALSE(IsMarkedInvalid(e->CheckMesic));
    e->close();
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Luna")).value(0).value(0).toInt(), 76);
}

TEST_F(LunarEditor, NewRowInSlovakHasOnlyItsSlovakTextAndAllMonths)
{
    UiLanguage = 1;
    TFrmLunarEdit* e = openEditor();
    EXPECT_EQ(e->LunarTextColumn, QStringLiteral("TextSK"));
    e->ButtNova->click();
    // A new row starts with its months and signs all ticked. Box 5 of the phases starts clear, so
    // the click below sets Faze6.
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(e->CheckMesic->isChecked(k) && e->CheckZnameni->isChecked(k));
    // The double space and the line end are squeezed out on saving, while the markup stays as
    // typed.
    e->Edit1->setText(QStringLiteral("Zber  <b>malín\n"));
    e->CheckFaze->item(5)->click();
    e->Button3->click();  // no sign: stored, never offered
    e->ButtUloz->click();
    const auto rows = stored(QStringLiteral("SELECT TextCZ, TextSK, TextEN, Tema, Faze6, Z1, M7 FROM Luna WHERE TextSK LIKE 'Zber %malín'"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0][0].isNull());
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("Zber <b>malín"));
    EXPECT_TRUE(rows[0][2].isNull());
    EXPECT_EQ(rows[0][3].toInt(), 1);
    EXPECT_EQ(rows[0][4].toInt(), 1);
    EXPECT_EQ(rows[0][5].toInt(), 0);
    EXPECT_EQ(rows[0][6].toInt(), 1);
    EXPECT_EQ(e->Grid1->model()->rowCount(), 77);
    e->close();
    // Back in Czech the new row is not listed, since its TextCZ is null: 76 rows instead of 77.
    UiLanguage = 0;
    e->show();
    EXPECT_EQ(e->Grid1->model()->rowCount(), 76);
    e->close();
}

TEST_F(LunarEditor, SearchIgnoresCaseAndFallsBackToTheWholeList)
{
    TFrmLunarEdit* e = openEditor();
    // The accented capital matters: SQLite's own LIKE ignores case for ASCII letters alone and
    // would not match Í with í.
    e->SearchEdit->setText(QStringLiteral("ZELÍ"));
    EXPECT_GE(e->Grid1->model()->rowCount(), 2);
    EXPECT_LT(e->Grid1->model()->rowCount(), 76);
    EXPECT_TRUE(e->Edit1->text().contains(QStringLiteral("zelí"), Qt::CaseInsensitive));
    e->SearchEdit->setText(QStringLiteral("nic takového"));
    EXPECT_EQ(e->Grid1->model()->rowCount(), 76);
    e->SearchEdit->clear();
    EXPECT_EQ(e->Grid1->model()->rowCount(), 76);
    e->close();
}

TEST_F(LunarEditor, LeavingAChangedRowSavesItOrStaysWithTheMessage)
{
    TFrmLunarEdit* e = openEditor();
    const QString first = e->Edit1->text();
    e->Edit1->setText(first + QStringLiteral(" na jaře"));
    // QLineEdit emits textEdited for typing but not for setText, so the test sends it to begin the
    // edit.
    emit e->Edit1->textEdited(e->Edit1->text());
    e->Grid1RowChosen(1);
    EXPECT_EQ(rowsNamed(QStringLiteral("TextCZ"), first + QStringLiteral(" na jaře")), 1);
    EXPECT_FALSE(e->ButtUloz->isEnabled());
    // A change the save refuses keeps the row.
    const QString second = e->Edit1->text();
    // Clears the months, which the save refuses with message 1326.
    e->Button5->click();
    messages.clear();
    e->Grid1RowChosen(2);
    EXPECT_EQ(messages, QStringList{PhraseText(1326)});
    EXPECT_EQ(e->Edit1->text(), second);
    EXPECT_TRUE(e->ButtUloz->isEnabled());
    // Closing discards it.
    e->close();
    // Rows with some month set: still 76, so the cleared months did not reach the file.
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Luna WHERE M1 = 1 OR M2 = 1 OR M3 = 1 OR M4 = 1 OR M5 = 1 OR M6 = 1 "
                                    "OR M7 = 1 OR M8 = 1 OR M9 = 1 OR M10 = 1 OR M11 = 1 OR M12 = 1")).value(0).value(0).toInt(), 76);
}

// The file refuses the row: the user is told why and the edit stays.
TEST_F(LunarEditor, RefusedPostKeepsTheEdit)
{
    TFrmLunarEdit* e = openEditor();
    db::Connection c;
    c.open(QStringLiteral("lunar.dbm"), db::OpenMode::ReadWrite);
    // The trigger belongs to the file, so it also stops the editor's own connection. It aborts
    // updates with this text, which must then appear in the message.
    c.exec(QStringLiteral("CREATE TRIGGER NoChange BEFORE UPDATE ON Luna BEGIN SELECT RAISE(ABORT, 'zamčeno'); END"));
    const QString changed = e->Edit1->text() + QStringLiteral(" 2");
    e->Edit1->setText(changed);
    emit e->Edit1->textEdited(changed);
    messages.clear();
    e->ButtUloz->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PhraseText(1610))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("zamčeno"))) << messages[0].toStdString();
    EXPECT_EQ(e->Edit1->text(), changed);
    EXPECT_TRUE(e->ButtUloz->isEnabled());
    EXPECT_EQ(rowsNamed(QStringLiteral("TextCZ"), changed), 0);
    e->close();
}

TEST_F(LunarEditor, DeleteOnlyAfterYes)
{
    TFrmLunarEdit* e = openEditor();
    const QString text = e->Edit1->text();
    answer = kAnswerNo;
    e->ButtSmaz->click();
    // value(0) yields an empty string if no question was asked, so the check fails instead of
    // crashing.
    EXPECT_EQ(messages.value(0), PhraseText(2276));
    EXPECT_EQ(rowsNamed(QStringLiteral("TextCZ"), text), 1);
    answer = kAnswerYes;
    e->ButtSmaz->click();
    EXPECT_EQ(rowsNamed(QStringLiteral("TextCZ"), text), 0);
    EXPECT_EQ(e->Grid1->model()->rowCount(), 75);
    e->close();
}

TEST_F(LunarEditor, ClosingRecomputesTheCalendar)
{
    TFrmLunar* w = open();
    w->SpinMesic->setValue(2);
    TFrmLunarEdit* e = openEditor();
    e->close();
    EXPECT_EQ(LunarMonth().Month, 2);
    // Recomputed from the spin boxes, month 2 of 2024: a leap year, hence 29 rows.
    EXPECT_EQ(w->Grid1->rowCount(), 29);
}

}  // namespace
}  // namespace caelivo
