// The numerology window and the numerology-text editor on the real main
// window: the window's cells, weekday and hour for persons at ordinary and
// polar places and without a birth time, a date it cannot hold, the report
// it opens for the chart on display; the editor's pending texts (kept with
// their key until completed or cancelled, posted on every way of closing,
// the table unfiltered afterwards) and texts with awkward characters.
#include "app/ProgramMain.h"
#include "core/Phrases.h"
#include "forms/ChartTitle.h"
#include "forms/Commands.h"
#include "forms/FieldMarks.h"
#include "interpretations/ReportValues.h"
#include "interpretations/windows/NumerologyEditorWindow.h"
#include "interpretations/windows/NumerologyWindow.h"
#include "interpretations/windows/ReportWindow.h"
#include "platform/richtext/RichTextEditor.h"
#include "tests/app/MainWindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace caelivo {
namespace {

class NumerologyWindowTest : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ResetReportValues();
        seedPeople();
        start();
    }
    void TearDown() override
    {
        delete FrmNumera.data();
        delete report;
        delete editor;
        MainWindowFixture::TearDown();
    }

    TFrmNumera* openNumerology()
    {
        window->CornerButton30->click();
        return FrmNumera.data();
    }
    db::Dataset& numera() { return window->tables().TableNumera; }

    TFrmTextyVykladu* report = nullptr;
    TFrmNumVyklad* editor = nullptr;
};

QString count(const TFrameNumera* f) { return f->LabelPocet->text(); }

TEST_F(NumerologyWindowTest, CellsWeekdayAndHourOfTheChartOnDisplay)
{
    // Anna Novak: 10 May 1850 06:00 at 50 N 14 E, zone +1. Digits 1051850,
    // sum 20, vibration 2; ones 2, twos 2, fives 2, eights 1.
    loadPerson(101);
    EXPECT_FALSE(IsUnbuilt(window->CornerButton30));
    TFrmNumera* w = openNumerology();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->windowTitle(), PhraseText(444));
    EXPECT_EQ(w->LabelJmeno->text(), ChartTitle());
    const char* counts[] = {"", "2", "2", "0", "0", "2", "0", "0", "1", "0"};
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(count(w->FrameNumera[d]), QLatin1String(counts[d])) << d;
        EXPECT_EQ(w->FrameNumera[d]->LabelNadpis->text(), PhraseText(434) + u' ' + QString::number(d));
        EXPECT_TRUE(w->FrameNumera[d]->bevel());
    }
    EXPECT_EQ(count(w->FrameNumeraVibrace), u"2"_qs);
    // Rows 3-6-9 "000" 0, 2-5-8 "4108" 4, 1-4-7 "200" 2; columns "240" 6,
    // "0100" 1, "080" 8; diagonals "2100" 3, "0100" 1.
    const struct {
        TFrameNumera* frame;
        const char* value;
        int phrase;
    } lines[] = {
        {w->FrameNumeraDuchovno, "0", 1356}, {w->FrameNumeraPsyche, "4", 1357}, {w->FrameNumeraTelo, "2", 1358},
        {w->FrameNumeraDite, "6", 1360},     {w->FrameNumeraDospelost, "1", 1361}, {w->FrameNumeraStari, "8", 1362},
        {w->FrameNumeraNebe, "3", 1355},     {w->FrameNumeraPeklo, "1", 1359},
    };
    for (const auto& l : lines) {
        EXPECT_EQ(count(l.frame), QLatin1String(l.value)) << l.phrase;
        EXPECT_EQ(l.frame->LabelNadpis->text(), PhraseText(l.phrase));
        EXPECT_FALSE(l.frame->bevel());
    }
    for (TFrameNumera* empty : {w->FrameNumeraPrazdny, w->FrameNumeraPrazdny2, w->FrameNumeraPrazdny3})
        EXPECT_FALSE(empty->LabelPocet->isVisible());
    // A Friday: Venus.
    EXPECT_EQ(count(w->FrameNumeraTyden), u"6"_qs);
    EXPECT_EQ(w->FrameNumeraTyden->LabelNadpis->text(), PhraseText(2322));
    EXPECT_EQ(w->LabelDenTyden->text(), PhraseText(1112));
    EXPECT_EQ(w->LabelVladce->text(), ObjectNames[4]);
    // 06:00 is about an hour and a half after sunrise: the second day hour of
    // Friday, Mercury's (Venus, Mercury, Moon, ...).
    EXPECT_EQ(w->LabelHodina->text(), u"2 ("_qs + PhraseText(142) + u')');
    EXPECT_EQ(w->LabelVladceHodiny->text(), PhraseText(357) + u": "_qs + ObjectNames[3]);
    EXPECT_EQ(VibrationNumber, 2);
}

TEST_F(NumerologyWindowTest, PolarPlacesAndUnknownTime)
{
    const struct {
        int person;
        bool unknownTime;
        QString hour, ruler;
    } cases[] = {
        {110, false, PhraseText(1364), u'(' + PhraseText(85) + u')'},  // 70 N on 1 June
        {111, false, PhraseText(1364), u'(' + PhraseText(86) + u')'},  // 70 S on 1 June
        {103, true, PhraseText(1140), QString()},                      // no birth time: no hour of 12:00
    };
    for (const auto& c : cases) {
        loadPerson(c.person);
        Persons[ChartMode].CasNeznamy = c.unknownTime;
        TFrmNumera* w = openNumerology();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->LabelHodina->text(), c.hour) << c.person;
        EXPECT_EQ(w->LabelVladceHodiny->text(), c.ruler) << c.person;
    }
}

TEST_F(NumerologyWindowTest, ADateOutsideTheYearsOpensNothing)
{
    loadPerson(103);
    Persons[ChartMode].Datum = EncodeDateTime({3001, 1, 1}) + 0.0;
    EXPECT_FALSE(openNumerology());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PhraseText(1188)));
}

TEST_F(NumerologyWindowTest, TheReportIsOfTheChartOnDisplay)
{
    report = new TFrmTextyVykladu(window);
    loadPerson(101);
    TFrmNumera* w = openNumerology();
    ASSERT_TRUE(w);
    // Another person is loaded while the window stays open: the report
    // prints that person's header and numbers (1 January 2000: 112000,
    // vibration 4).
    loadPerson(103);
    w->Button2->click();
    ASSERT_TRUE(report->isVisible());
    EXPECT_EQ(ReportMode, kNumerologyReport);
    const QString text = report->RTF1->toPlainText();
    EXPECT_TRUE(text.startsWith(PhraseText(557)));
    EXPECT_TRUE(text.contains(PhraseText(151) + u": Millennium"_qs));
    EXPECT_FALSE(text.contains(u"Anna"_qs));
    EXPECT_EQ(VibrationNumber, 4);
    // The shipped texts of the vibration and of a digit count (two ones).
    EXPECT_TRUE(text.contains(PhraseText(166) + u" 4\n"_qs));
    EXPECT_TRUE(text.contains(PhraseText(434) + u" 1: 2x\n"_qs));
    // Asked again, it is built anew.
    report->RTF1->clear();
    w->Button2->click();
    EXPECT_TRUE(report->RTF1->toPlainText().startsWith(PhraseText(557)));
}

TEST(NumerologyStartup, TheEditorFollowsTheReportWindow)
{
    QStringList names;
    for (const WindowEntry& e : StartupWindows()) names << QLatin1String(e.className);
    const qsizetype at = names.indexOf(u"TFrmNumVyklad"_qs);
    ASSERT_GT(at, 0);
    EXPECT_EQ(names[at - 1], u"TFrmTextyVykladu"_qs);
}

class NumerologyEditorTest : public NumerologyWindowTest {
protected:
    void SetUp() override
    {
        NumerologyWindowTest::SetUp();
        editor = new TFrmNumVyklad(window);
        editor->show();
        ASSERT_TRUE(editor->isVisible());
    }
    // Digit 9 nine times: no date has it, so no shipped text either.
    void chooseNineTimesNine()
    {
        editor->RadioTyp1Item1->setChecked(true);
        editor->ComboCislo->setCurrentIndex(8);
        editor->ComboKrat->setCurrentIndex(9);
    }
    // A column of the stored row; "Titul" and "Text" name the columns of
    // the interface language.
    QVariant stored(const char* column, int typ, int cislo, int krat)
    {
        const QString name = QLatin1String(column) == u"Titul"_qs  ? TitulColumn
                             : QLatin1String(column) == u"Text"_qs ? TextColumn
                                                                   : QLatin1String(column);
        return sqlValue("texty.dbm", QStringLiteral("select %1 from Numera where Typ = ? and Cislo = ? and Krat = ?").arg(name),
                        {typ, cislo, krat});
    }
};

TEST_F(NumerologyEditorTest, AnIncompleteTextKeepsTheEditorAndItsKey)
{
    EXPECT_FALSE(editor->ComboKrat->isEnabled());
    chooseNineTimesNine();
    EXPECT_TRUE(editor->ComboKrat->isEnabled());
    ASSERT_TRUE(editor->Button2->isEnabled());
    EXPECT_FALSE(editor->Button5->isEnabled());
    editor->Button2->click();
    EXPECT_EQ(editor->Edit1->text(), PhraseText(434) + u" 9: 9x"_qs);
    EXPECT_EQ(numera().state(), db::DatasetState::Insert);

    // Closed without a text: the editor stays, the text field is marked.
    editor->Button3->click();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(IsMarkedInvalid(editor->Memo1));
    EXPECT_EQ(messages.filter(PhraseText(2320)).size(), 1);
    editor->reject();  // Esc and the window's close come the same way
    EXPECT_TRUE(editor->isVisible());

    // Another number meanwhile: the boxes go back to the pending text's.
    editor->ComboCislo->setCurrentIndex(2);
    EXPECT_EQ(editor->ComboCislo->currentIndex(), 8);
    editor->RadioTyp1Item0->setChecked(true);
    EXPECT_TRUE(editor->RadioTyp1Item1->isChecked());
    EXPECT_TRUE(editor->ComboKrat->isEnabled());
    EXPECT_EQ(numera().state(), db::DatasetState::Insert);

    // Cancel changes drops it; now the editor closes and leaves the table
    // unfiltered.
    editor->Button4->click();
    EXPECT_EQ(numera().state(), db::DatasetState::Browse);
    editor->Button3->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(numera().filtered());
    EXPECT_FALSE(stored("Titul", 2, 9, 9).isValid());
}

TEST_F(NumerologyEditorTest, EveryCloseSavesAndUnfilters)
{
    // Awkward characters and both kinds of line end survive.
    const QString text = u"{braces} \\back\\slash\ttab\r\nsecond line\nthird"_qs;
    chooseNineTimesNine();
    editor->Button2->click();
    editor->Memo1->setPlainText(text);
    editor->reject();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(numera().filtered());
    EXPECT_EQ(stored("Titul", 2, 9, 9).toString(), PhraseText(434) + u" 9: 9x"_qs);
    const QString back = stored("Text", 2, 9, 9).toString();
    EXPECT_TRUE(back.contains(u"{braces} \\back\\slash\ttab"_qs));
    EXPECT_TRUE(back.endsWith(u"second line\nthird"_qs));

    // Shown again at that key: New is off, Delete on, the text is there.
    editor->show();
    chooseNineTimesNine();
    EXPECT_FALSE(editor->Button2->isEnabled());
    EXPECT_TRUE(editor->Button5->isEnabled());
    EXPECT_EQ(editor->Edit1->text(), PhraseText(434) + u" 9: 9x"_qs);

    // A changed title is posted by a change of count.
    editor->Edit1->setFocus();
    editor->Edit1->selectAll();
    QTest::keyClicks(editor->Edit1, u"Nine nines"_qs);
    editor->ComboKrat->setCurrentIndex(8);
    EXPECT_EQ(stored("Titul", 2, 9, 9).toString(), u"Nine nines"_qs);

    // Delete asks and removes the row.
    editor->ComboKrat->setCurrentIndex(9);
    answer = kAnswerYes;
    editor->Button5->click();
    EXPECT_TRUE(messages.contains(PhraseText(1239)));
    EXPECT_TRUE(editor->Button2->isEnabled());
    editor->Button3->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(stored("Titul", 2, 9, 9).isValid());
}

TEST_F(NumerologyEditorTest, ALargeTextWithCarriageReturnsIsKeptWhenOnlyTheTitleChanges)
{
    editor->reject();
    QString big;
    while (big.size() < 100 * 1024) big += u"Řádek s { a } a \\ a\ttabulátorem.\r\n"_qs;
    sql("texty.dbm", u"insert into Numera (Typ, Cislo, Krat, %1, %2) values (2, 9, 8, 'Big', ?)"_qs.arg(TitulColumn, TextColumn), {big});
    numera().refresh();
    editor->show();
    editor->RadioTyp1Item1->setChecked(true);
    editor->ComboCislo->setCurrentIndex(8);
    editor->ComboKrat->setCurrentIndex(8);
    ASSERT_EQ(editor->Edit1->text(), u"Big"_qs);
    editor->Edit1->setFocus();
    QTest::keyClicks(editor->Edit1, u"ger"_qs);
    editor->Button1->click();
    EXPECT_EQ(stored("Titul", 2, 9, 8).toString(), u"Bigger"_qs);
    EXPECT_EQ(stored("Text", 2, 9, 8).toString(), big);
}

// Pictures of the window and the editor when CAELIVO_SCREENSHOTS names a
// folder; CAELIVO_SCREENSHOT_LANGUAGE: 0 Czech, 1 Slovak, 2 English (default).
TEST_F(NumerologyWindowTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("CAELIVO_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAELIVO_SCREENSHOTS not set";
    UiLanguage = byte(qEnvironmentVariableIntValue("CAELIVO_SCREENSHOT_LANGUAGE") % 3);
    if (qEnvironmentVariableIsEmpty("CAELIVO_SCREENSHOT_LANGUAGE")) UiLanguage = 2;
    window->ApplyLanguage();
    window->LocaliseMainForm();
    loadPerson(101);
    TFrmNumera* w = openNumerology();
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kHangMs));
    EXPECT_TRUE(w->grab().save(folder + u"/numerology.png"_qs));
    report = new TFrmTextyVykladu(window);
    w->Button2->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report, kHangMs));
    EXPECT_TRUE(report->grab().save(folder + u"/numerology_report.png"_qs));
    editor = new TFrmNumVyklad(window);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, kHangMs));
    editor->RadioTyp1Item1->setChecked(true);
    editor->ComboCislo->setCurrentIndex(4);
    editor->ComboKrat->setCurrentIndex(2);
    EXPECT_TRUE(editor->grab().save(folder + u"/numerology_editor.png"_qs));
}

}  // namespace
}  // namespace caelivo
