// app/NumerologyCommands.cpp - the main window's numerology commands: the
// numerology window (natal section) and the numerology-text editor
// (settings section).
#include "app/AnimationWindow.h"
#include "app/MainWindow.h"
#include "core/ChartModel.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/OnDemandWindow.h"
#include "interpretations/Numerology.h"
#include "interpretations/windows/NumerologyEditorWindow.h"
#include "interpretations/windows/NumerologyWindow.h"

#include <QPushButton>

namespace caelivo {

void TForm1::CornerButton30Click()
{
    closeAnimation();
    HideAllPopups();
    // The window works on the date's digits: a date the program cannot
    // hold has none.
    if (!IsNumerologyDate(Persons[ChartMode].Datum)) {
        ShowDateRangeMessage();
        return;
    }
    OpenOnDemand(FrmNumera, this, [](QWidget* owner) { return new TFrmNumera(owner); });
}

void TForm1::CornerButton34Click()
{
    HideAllPopups();
    if (!FrmNumVyklad) new TFrmNumVyklad(this);
    FrmNumVyklad->exec();
}

void TForm1::connectNumerologyCommands()
{
    const auto command = [this](const char* name, void (TForm1::*handler)()) {
        auto* button = static_cast<QPushButton*>(control(QString::fromLatin1(name)));
        MarkBuilt(button);
        connect(button, &QPushButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    command("CornerButton30", &TForm1::CornerButton30Click);
    command("CornerButton34", &TForm1::CornerButton34Click);
}

}  // namespace caelivo
