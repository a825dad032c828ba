// app/InfoTextCommands.cpp - the top bar's about and quick-tips buttons.
#include "app/MainWindow.h"

#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "interpretations/windows/InfoTextWindow.h"

#include <QPushButton>

namespace caelivo {
namespace {

// Closing first makes the showing build the content anew, in the mode set.
void showInfoText(std::uint8_t mode)
{
    if (!FrmInfoText) return;
    if (FrmInfoText->isVisible()) FrmInfoText->close();
    InfoTextMode = mode;
    FrmInfoText->show();
    FrmInfoText->raise();
    FrmInfoText->activateWindow();
}

}  // namespace

void TForm1::connectInfoTextCommands()
{
    MarkBuilt(ButtInfoText);
    MarkBuilt(ButtRady);
    connect(ButtInfoText, &QPushButton::clicked, this, Guarded([this] { ButtInfoTextClick(); }));
    connect(ButtRady, &QPushButton::clicked, this, Guarded([this] { ButtRadyClick(); }));
}

void TForm1::ButtInfoTextClick()
{
    showInfoText(1);
}

void TForm1::ButtRadyClick()
{
    showInfoText(2);
}

}  // namespace caelivo
