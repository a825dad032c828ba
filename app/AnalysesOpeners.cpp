// app/AnalysesOpeners.cpp - the main window's commands that open the chart
// summary (from each chart section) and the directions window (transit
// section).
#include "analyses/windows/DirectionsWindow.h"
#include "analyses/windows/SummaryWindow.h"
#include "app/MainWindow.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/OnDemandWindow.h"

#include <QPushButton>

namespace caelivo {

// Connects four buttons, found by name, to two window openers through guarded click handlers.
// Three of them share one handler, which hides the popups and opens the summary on demand; the
// fourth only brings forward a directions window that already exists.
void TForm1::CornerButton21Click()
{
    HideAllPopups();
    OpenOnDemand(FrmSumar, this, [](QWidget* owner) { return new TFrmSumar(owner); });
}

void TForm1::CornerButton25Click()
{
    // No window is created here, so without one the command does nothing.
    if (!FrmDirekce) return;
    FrmDirekce->show();
    FrmDirekce->raise();
    FrmDirekce->activateWindow();
}

void TForm1::connectAnalysesOpeners()
{
    const auto command = [this](const char* name, void (TForm1::*handler)()) {
        // The cast is unchecked: every name passed in must belong to a QPushButton.
        auto* button = static_cast<QPushButton*>(control(QString::fromLatin1(name)));
        MarkBuilt(button);
        connect(button, &QPushButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    for (const char* summary : {"CornerButton21", "CornerButton12", "CornerButton16"})
        command(summary, &TForm1::CornerButton21Click);
    command("CornerButton25", &TForm1::CornerButton25Click);
}

}  // namespace caelivo
