// app/Verze3Command.cpp - the settings' button that converts version-3 data.
#include "app/MainWindow.h"

#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/MessageBox.h"
#include "forms/OnDemandWindow.h"
#include "interpretations/InterpretationSet.h"
#include "interpretations/V3Texts.h"
#include "people/windows/Verze3Window.h"

namespace caelivo {

void TForm1::ButtVerze3Click()
{
    // A second conversion inserts the persons, events and sets again.
    if (ReadSettingFlag(QStringLiteral("Verze3"), false) && AskQuestion(PhraseText(1199)) != kAnswerYes) return;
    HideAllPopups();
    Verze3TextRoutines = {
        ReadV3SetFile,
        ReadV3NumerologyFile,
        [](const QString& name, const V3Packet& set, const V3Progress& progress) {
            return ConvertV3InterpretationSet(name, set, RuleTableRandom, progress).rows;
        },
        ConvertV3Numerology,
    };
    ExecOnDemand(FrmVerze3, this, [](QWidget* owner) { return new TFrmVerze3(owner); });
}

}  // namespace caelivo
