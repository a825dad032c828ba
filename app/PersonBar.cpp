// app/PersonBar.cpp - save and save as of the person bar (TFrameUlozOsoby).
//
// Both work on the current slot (Persons[ChartMode]) whichever bar was
// clicked. Save as is also what the partner and transit switches call,
// without the notice, to store an unsaved natal chart as a person.
#include "app/FramePravy.h"
#include "app/MainWindow.h"
#include "app/MessageBox.h"
#include "core/Phrases.h"
#include "people/PostingRules.h"
#include "platform/db/DbError.h"

#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QPushButton>

namespace caelivo {

void TForm1::NameCheck(TFramePravy* frame)
{
    QLineEdit* name = frame->LabelJmenoNativita;
    name->setReadOnly(false);
    auto* shadow = new QGraphicsDropShadowEffect(name);
    shadow->setColor(Qt::red);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(6);
    name->setGraphicsEffect(shadow);
    name->setFocus();
    throw SilentAbort();
}

void TForm1::PersonBarSaveClick(TFrameUlozOsoby* bar)
{
    if (Persons[ChartMode].Jmeno.isEmpty()) NameCheck(FramePravy1);
    HideAllPopups();
    bool saved = false;
    try {
        saved = SavePersonFromSlot(false);
    } catch (const ChangeNotSaved&) {
        saved = false;
    }
    ShowSavedToast(bar->CornerButton13, PhraseText(saved ? 1192 : 1193));
}

void TForm1::PersonBarSaveAsClick(TFrameUlozOsoby* bar)
{
    const int mode = ChartMode;
    if (mode == 2 && Persons[2].Jmeno.isEmpty()) NameCheck(FramePravy1);
    db::Dataset& persons = tables_->TableOsoby();
    persons.setFiltered(false);
    if (persons.findRow(QStringLiteral("Jmeno"), Persons[mode].Jmeno, db::LocateOptions{true}) >= 0 &&
        AskQuestion(PhraseText(1250)) != kAnswerYes)
        NameCheck(mode >= 3 ? FramePravy2 : FramePravy1);
    HideAllPopups();
    try {
        SavePersonFromSlot(true);
    } catch (const ChangeNotSaved&) {
        // Not stored: the caller must not take the current row for the new
        // person.
        if (SaveToastEnabled) ShowSavedToast(bar->CornerButton14, PhraseText(1193));
        throw SilentAbort();
    }
    if (SaveToastEnabled) ShowSavedToast(bar->CornerButton14, PhraseText(1192));
    Persons[mode].ID = persons.value(QStringLiteral("ID")).toLongLong();
    if (mode < 2) Button1Click();
}

}  // namespace caelivo
