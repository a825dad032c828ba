// app/SearchCommands.cpp - the commands that open the period searches:
// aspects over a period (transit section), the constellation search and the
// ephemerides (natal section). The dialogs exist from start-up; a main window
// made without them (tests) makes them on first use.
#include "analyses/windows/AspectsOverPeriodWindow.h"
#include "analyses/windows/ConstellationWindow.h"
#include "analyses/windows/EphemerisWindow.h"
#include "app/AnimationWindow.h"
#include "app/FramePravy.h"
#include "app/MainWindow.h"
#include "core/Phrases.h"
#include "forms/MessageBox.h"

namespace caelivo {

void TForm1::CornerButton26Click()
{
    HideAllPopups();
    bool anyAspect = false;
    for (int k = 1; k <= 20; ++k) anyAspect = anyAspect || AspectVisible[4][k];
    if (!anyAspect) {
        // The user switches an aspect on first, in the pop-up of the chart
        // on display (the transit chart when its section is open).
        ShowInformation(PhraseText(67));
        CornerButton12Click(currentFrame());
        return;
    }
    if (!FrmAspektyObdobi) new TFrmAspektyObdobi(this);
    FrmAspektyObdobi->exec();
}

void TForm1::CornerButton27Click()
{
    // An unsaved chart becomes the temporary natal person; a refused or
    // failed save as ends the command here.
    if (ChartMode <= 1 && Persons[2].ID == -1) storeTemporaryNatal();
    closeAnimation();
    HideAllPopups();
    if (ChartMode >= 3) return;
    if (!FrmKonstelace) new TFrmKonstelace(this);
    FrmKonstelace->exec();
}

void TForm1::CornerButton28Click()
{
    HideAllPopups();
    closeAnimation();
    if (!FrmEfemeridy) new TFrmEfemeridy(this);
    FrmEfemeridy->exec();
}

}  // namespace caelivo
