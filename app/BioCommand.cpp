// app/BioCommand.cpp - the biorhythm command of the natal section.
#include "analyses/windows/BioWindow.h"
#include "app/MainWindow.h"

namespace caelivo {

void TForm1::CornerButtonBioClick()
{
    // Closing stores the window's geometry; showing again reads the
    // settings and recomputes for the chart on display and today.
    if (FrmBio && FrmBio->isVisible()) FrmBio->close();
    HideAllPopups();
    if (!FrmBio) new TFrmBio(this);
    FrmBio->show();
    FrmBio->raise();
    FrmBio->activateWindow();
}

}  // namespace caelivo
