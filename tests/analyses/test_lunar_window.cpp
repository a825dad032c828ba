// The lunar calendar in the main window: the extra menu opens it on today's
// month, the month buttons step across years and stop at the calendar's
// ends, the activities follow the language, and the settings window writes
// its settings at once and makes the calendar recompute when it closes.
#include "analyses/LunarCalendar.h"
#include "analyses/windows/LunarWindow.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/FrameTabUloz.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/Grid.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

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
        delete FrmLunar;
        MainWindowFixture::TearDown();
    }

    TFrmLunar* open()
    {
        EXPECT_TRUE(window->MenuItem10->isEnabled());
        window->MenuItem10->trigger();
        EXPECT_NE(FrmLunar, nullptr);
        return FrmLunar;
    }

    static QString cells(int column)
    {
        QString all;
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
    EXPECT_TRUE(cells(2).contains(QStringLiteral("<br>")));
    // A second command while it is visible changes nothing.
    w->SpinMesic->setValue(8);
    window->MenuItem10->trigger();
    EXPECT_EQ(w->SpinMesic->value(), 8);
}

TEST_F(LunarWindow, MonthButtonsStepAcrossYearsAndStopAtTheEnds)
{
    TFrmLunar* w = open();
    const struct {
        int month, year;
        QPushButton* TFrmLunar::*button;
        int expectedMonth, expectedYear;
    } cases[] = {
        {12, 2024, &TFrmLunar::Button4, 1, 2025},
        {1, 2025, &TFrmLunar::Button5, 12, 2024},
        {6, 2025, &TFrmLunar::Button4, 7, 2025},
        {12, 3000, &TFrmLunar::Button4, 12, 3000},
        {1, 1, &TFrmLunar::Button5, 1, 1},
    };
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
    EXPECT_EQ(ReadSetting(QStringLiteral("PredNov"), QString()), QStringLiteral("0"));
    for (int k = 0; k <= 3; ++k) settings->CheckNevhodne->item(k)->click();
    EXPECT_FALSE(ReadSettingFlag(QStringLiteral("NeGarden3"), true));
    settings->close();
    EXPECT_EQ(LunarMonth().PhaseMarginDays, 0);
    EXPECT_FALSE(cells(2).contains(PhraseText(1123)));
    EXPECT_FALSE(cells(1).contains(PhraseText(1115)));
    // Shown again, it reads what it wrote.
    settings->show();
    EXPECT_EQ(settings->SpinBox1->value(), 0);
    EXPECT_FALSE(settings->CheckNevhodne->isChecked(0));
    settings->close();
}

}  // namespace
}  // namespace caelivo
