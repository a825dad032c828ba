// app/PersonsOpeners.cpp - the main window's commands that open the persons
// window and the time-changes window: the persons database, the event
// detail, the person bar's detail, new person and note, the states, and
// their keys (Ctrl+S, F12, Ctrl+N).
#include "app/FramePravy.h"
#include "app/MainWindow.h"
#include "core/ChartModel.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/WindowFlags.h"
#include "people/windows/PersonsWindow.h"
#include "people/windows/TimeChangesWindow.h"

#include <QAction>
#include <QPushButton>
#include <QTableView>

namespace caelivo {

void TForm1::showPersonsWindow()
{
    if (!FrmOsoby) return;
    FrmOsoby->exec();
    // The persons and places may have changed under the pickers' lists.
    reloadModel(personsModel, GridOsobyPopup);
    reloadModel(placesModel, GridMistaPopup);
}

void TForm1::ButtInfoClick()
{
    HideAllPopups();
    PersonToShow = -1;
    NewPersonRequested = false;
    CloseAfterSave = false;
    showPersonsWindow();
}

void TForm1::CornerButton4Click()
{
    HideAllPopups();
    if (FrmLC) FrmLC->exec();
}

void TForm1::ButtEventDetailClick()
{
    HideAllPopups();
    // The window opens at the person the transit event belongs to, so that
    // its events tab holds that event.
    db::Dataset& events = tables_->TableEvent();
    const bool filtered = events.filtered();
    events.setFiltered(false);
    const int row = events.findRow(QStringLiteral("ID"), qint64(Persons[4].ID));
    PersonToShow = row >= 0 ? events.valueAt(row, events.fieldIndex(QStringLiteral("Osoba"))).toLongLong() : Persons[2].ID;
    events.setFiltered(filtered);
    NewPersonRequested = false;
    CloseAfterSave = false;
    EventsTabRequested = true;
    showPersonsWindow();
}

void TForm1::PersonBarDetailClick()
{
    PersonToShow = Persons[ChartMode].ID;
    HideAllPopups();
    NewPersonRequested = false;
    CloseAfterSave = true;
    showPersonsWindow();
}

void TForm1::PersonBarNewClick()
{
    NewPersonRequested = true;
    CloseAfterSave = true;
    HideAllPopups();
    showPersonsWindow();
}

void TForm1::PersonBarNoteClick()
{
    HideAllPopups();
    NoteTabRequested = true;
    CloseAfterSave = true;
    NewPersonRequested = false;
    PersonToShow = Persons[ChartMode].ID;
    showPersonsWindow();
}

void TForm1::MenuItem7Click()
{
    if ((ChartMode == 2 || ChartMode == 3) && FrameUlozOsoby1->CornerButton13->isEnabled()) PersonBarSaveClick(FrameUlozOsoby1);
}

void TForm1::MenuItem8Click()
{
    if ((ChartMode == 2 || ChartMode == 3) && FrameUlozOsoby1->CornerButton14->isEnabled()) PersonBarSaveAsClick(FrameUlozOsoby1);
}

void TForm1::MenuItem9Click()
{
    if ((ChartMode == 2 || ChartMode == 3) && FrameUlozOsoby1->CornerButton16->isEnabled()) PersonBarNewClick();
}

void TForm1::connectPersonsOpeners()
{
    const auto command = [this](QPushButton* button, void (TForm1::*handler)()) {
        MarkBuilt(button);
        connect(button, &QPushButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    command(static_cast<QPushButton*>(control(QStringLiteral("CornerButton2"))), &TForm1::ButtInfoClick);
    command(static_cast<QPushButton*>(control(QStringLiteral("CornerButton4"))), &TForm1::CornerButton4Click);
    command(ButtEventDetail, &TForm1::ButtEventDetailClick);
    for (TFrameUlozOsoby* bar : {FrameUlozOsoby1, FrameUlozOsoby2}) {
        command(bar->CornerButton15, &TForm1::PersonBarDetailClick);
        command(bar->CornerButton16, &TForm1::PersonBarNewClick);
        command(bar->CornerButton17, &TForm1::PersonBarNoteClick);
    }
}

}  // namespace caelivo
