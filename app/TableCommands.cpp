// app/TableCommands.cpp - the commands that open the position tables and the
// aspect grid of the chart on display, each from the natal, the partner and
// the transit section. Every click makes a new window: one still open from
// the last click is closed first.
#include "analyses/windows/AspectGridWindow.h"
#include "analyses/windows/PositionsWindow.h"
#include "app/MainWindow.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/OnDemandWindow.h"

#include <QPushButton>

namespace caelivo {

void TForm1::CornerButton19Click()
{
    HideAllPopups();
    OpenOnDemand(FrmPolohy, this, [](QWidget* owner) { return new TFrmPolohy(owner); });
}

void TForm1::CornerButton23Click()
{
    HideAllPopups();
    OpenOnDemand(FrmAspektyNat, this, [](QWidget* owner) { return new TFrmAspektyNat(owner); });
}

void TForm1::connectTableCommands()
{
    const struct {
        const char* buttons[3];
        void (TForm1::*handler)();
    } commands[] = {
        {{"CornerButton19", "CornerButton11", "CornerButton17"}, &TForm1::CornerButton19Click},
        {{"CornerButton23", "CornerButton10", "CornerButton18"}, &TForm1::CornerButton23Click},
    };
    for (const auto& command : commands) {
        for (const char* name : command.buttons) {
            auto* button = static_cast<QPushButton*>(control(QString::fromLatin1(name)));
            MarkBuilt(button);
            connect(button, &QPushButton::clicked, this, Guarded([this, h = command.handler] { (this->*h)(); }));
        }
    }
}

}  // namespace caelivo
