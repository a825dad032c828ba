// app/PersonBar.cpp - save, save as and delete of the person bar
// (TFrameUlozOsoby).
//
// They work on the current slot (Persons[ChartMode]) whichever bar was
// clicked. Save as is also what the partner and transit switches call,
// without the notice, to store an unsaved natal chart as a person.
#include "app/FramePravy.h"
#include "app/MainWindow.h"
#include "core/Phrases.h"
#include "forms/FieldMarks.h"
#include "forms/MessageBox.h"
#include "forms/WindowFlags.h"
#include "people/PostingRules.h"
#include "platform/db/DbError.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace caelivo {

void TForm1::NameCheck(TFramePravy* frame)
{
    QLineEdit* name = frame->LabelJmenoNativita;
    name->setReadOnly(false);
    MarkInvalid(name);
    throw SilentAbort();
}

void TForm1::PersonBarSaveClick(TFrameUlozOsoby* bar)
{
    // The name is asked for in the frame that shows the slot: only there can
    // the user enter it.
    if (Persons[ChartMode].Jmeno.isEmpty()) NameCheck(ChartMode >= 3 ? FramePravy2 : FramePravy1);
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

void TForm1::PersonBarDeleteClick(TFrameUlozOsoby* bar)
{
    MemoUlozeno->clear();
    if (AskQuestion(PhraseText(1251)) != kAnswerYes) return;
    // A person chosen in the open picker is the one meant.
    if (PanelOsoby->isVisible()) Button1Click();
    HideAllPopups();
    const int mode = ChartMode;
    db::Dataset& persons = tables_->TableOsoby();
    persons.setFiltered(false);
    if (Persons[mode].ID < 0 || !persons.locate(QStringLiteral("ID"), qint64(Persons[mode].ID))) {
        ShowSavedToast(bar->CornerButton18, PhraseText(1253));
        return;
    }
    const std::int64_t deleted = Persons[mode].ID;
    // The last person is refused (with its own message) by a silent abort.
    // The row leaves the file at once, as its events already have.
    persons.remove();
    ApplyPendingUpdates(persons);
    reloadModel(personsModel, GridOsobyPopup);
    Persons[mode].ID = -1;
    if (TemporaryPersonId != 0 && TemporaryPersonId == deleted) TemporaryPersonId = 0;
    if (mode != 3 || deleted == Persons[2].ID) {
        Label3Click();
        if (Persons[2].ID == deleted) Persons[2].ID = -1;
        CornerButton6Click();
        CornerButton8Click();
    } else {
        // The partner went; the natal person stays.
        Label3Click();
    }
    ShowSavedToast(bar->CornerButton18, PhraseText(1252));
}

}  // namespace caelivo
