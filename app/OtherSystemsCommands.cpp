// app/OtherSystemsCommands.cpp - the commands of the natal and transit
// sections that open the four pillars and the tattva periods of the chart
// on display. Each refuses, with its message, a chart that lacks what the
// window needs, and decides before showing whether there is anything to
// show, so a refused window never appears.
#include "app/MainWindow.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/OnDemandWindow.h"
#include "interpretations/FourPillars.h"
#include "interpretations/Tattva.h"
#include "interpretations/windows/FourPillarsWindow.h"
#include "interpretations/windows/TattvaWindow.h"

#include <QPushButton>

namespace caelivo {

void TForm1::CornerButton35Click()
{
    const Clovek& slot = Persons[ChartMode];
    if (slot.CasNeznamy) {
        ShowInformation(PhraseText(1196));
        return;
    }
    HideAllPopups();
    FourPillars pillars;
    switch (ComputeFourPillars(slot, pillars)) {
    case PillarsStatus::DateRange: ShowDateRangeMessage(); return;
    case PillarsStatus::NoNewYear: ShowInformation(PhraseText(2321)); return;
    case PillarsStatus::Ok: break;
    }
    OpenOnDemand(FrmTibet, this, [](QWidget* owner) { return new TFrmTibet(owner); });
}

void TForm1::CornerButton36Click()
{
    const Clovek& slot = Persons[ChartMode];
    if (slot.MistoSirka >= 66) {
        ShowInformation(PhraseText(1197));
        return;
    }
    if (slot.CasNeznamy) {
        ShowInformation(PhraseText(1198));
        return;
    }
    HideAllPopups();
    TattvaPeriods periods;
    switch (ComputeTattvaPeriods(slot, SecondTattvaSystem(ReadSetting(u"SystemTattev"_qs, u"0"_qs)), periods)) {
    case TattvaStatus::DateRange: ShowDateRangeMessage(); return;
    case TattvaStatus::Polar: ShowInformation(PhraseText(208)); return;
    case TattvaStatus::Ok: break;
    }
    OpenOnDemand(FrmTattvy, this, [](QWidget* owner) { return new TFrmTattvy(owner); });
}

void TForm1::connectOtherSystemsCommands()
{
    const struct {
        const char* name;
        void (TForm1::*handler)();
    } commands[] = {
        {"CornerButton35", &TForm1::CornerButton35Click},
        {"CornerButton36", &TForm1::CornerButton36Click},
        {"CornerButton37", &TForm1::CornerButton36Click},
    };
    for (const auto& command : commands) {
        auto* button = static_cast<QPushButton*>(control(QString::fromLatin1(command.name)));
        MarkBuilt(button);
        connect(button, &QPushButton::clicked, this, Guarded([this, h = command.handler] { (this->*h)(); }));
    }
}

}  // namespace caelivo
