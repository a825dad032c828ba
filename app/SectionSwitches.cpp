// app/SectionSwitches.cpp - the natal, partner, transit and settings
// sections of the accordion, and the preparation of their slots.
//
// Opening the partner or transit section from a chart with no stored natal
// person first stores that chart silently as a temporary person (removed at
// exit unless it was saved or edited meanwhile), so both charts have a
// natal person to refer to.
#include "analyses/windows/DirectionsWindow.h"
#include "app/AnimationWindow.h"
#include "app/FramePravy.h"
#include "app/MainWindow.h"
#include "drawing/RedrawChart.h"
#include "forms/WindowFlags.h"
#include "platform/db/DbError.h"

#include <QCheckBox>

namespace caelivo {
namespace {

// Clears the flag even when the save as stops.
class QuietSave {
public:
    explicit QuietSave(bool& flag) : flag_(flag) { flag_ = false; }
    ~QuietSave() { flag_ = true; }
    QuietSave(const QuietSave&) = delete;
    QuietSave& operator=(const QuietSave&) = delete;

private:
    bool& flag_;
};

}  // namespace

void closeAnimation()
{
    if (FrmAnimace && FrmAnimace->isVisible()) FrmAnimace->close();
}

void TForm1::showNatalSection()
{
    ChartMode = 2;
    SwitchAccordion(1);
    CheckTadyTed->setChecked(false);
    ShowChartInPanel();
    RedrawChart();
}

void TForm1::Label3Click()
{
    CloseDirectionsWindow();
    if (ChartMode == 0 && Persons[2].ID == -1) {
        CornerButton8Click();
        return;
    }
    if (Persons[2].ID == -2) {
        ReopenCombinedNatal();
        return;
    }
    if (ChartMode == 1) {
        showNatalSection();
        return;
    }
    if (ChartMode <= 2 && OpenAccordionSection != 4) return;
    showNatalSection();
}

void TForm1::storeTemporaryNatal()
{
    if (ChartMode > 1 || Persons[2].ID != -1) return;
    {
        const QuietSave quiet(SaveToastEnabled);
        // A refused or failed save as stops the switch here.
        PersonBarSaveAsClick(FrameUlozOsoby1);
    }
    TemporaryPersonId = Persons[2].ID;
}

void TForm1::Label4Click()
{
    CloseDirectionsWindow();
    if (ChartMode == 3 && OpenAccordionSection != 4) return;
    closeAnimation();
    storeTemporaryNatal();
    ChartMode = 3;
    SwitchAccordion(2);
    if (Persons[3].ID == -1) Persons[3] = Persons[2];
    ShowChartInPanel();
}

void TForm1::Label5Click()
{
    if (ChartMode == 4 && OpenAccordionSection != 4) return;
    closeAnimation();
    storeTemporaryNatal();
    ChartMode = 4;
    SwitchAccordion(3);
    if (Persons[4].ID == -1 || TransitNatalId != Persons[2].ID) InitTransitSlot();
    FilterEventsOfNatal();
    UpdateEventButtons();
    TransitNatalId = Persons[2].ID;
    ShowChartInPanel();
}

void TForm1::Label6Click()
{
    SwitchAccordion(4);
}

}  // namespace caelivo
