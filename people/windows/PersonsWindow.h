// people/windows/PersonsWindow.h - the persons database (TFrmOsoby,
// instance FrmOsoby).
//
// Three tabs: 0 the person's birth data and contacts beside the list of
// persons, 1 the person's events, 2 the person's rich-text note. The window
// edits the shared tables TableOsoby, TableEvent and TableMista directly; the
// rules of the persons and events tables (people/PersonsStore) do the
// posting, asking the window for its values through PeopleHost while
// PersonsFormOpen is set. After a save the person is written back into the
// open chart slots.
//
// Created at start, top-most; shown modally by the main window and the
// person bar after they set the requests (PersonToShow, NewPersonRequested,
// NoteTabRequested, EventsTabRequested, CloseAfterSave, EventToShow).
// Filling the controls from a row never starts an edit; the user's changes
// do. Enter presses no button and Esc does not close the window.
#pragma once

#include "people/PeopleHost.h"

#include <QDialog>

#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextEdit;

namespace caelivo {

namespace ui {
class DatasetModel;
class DateEdit;
class TimeEdit;
}  // namespace ui
namespace richtext {
class RichTextEditor;
}

class TFrmOsoby : public QDialog {
    Q_OBJECT
public:
    explicit TFrmOsoby(QWidget* parent = nullptr);
    ~TFrmOsoby() override;

    // ---- handlers ------------------------------------------------------------
    void FormShow();
    // False when the user chose to stay because the note could not be saved.
    bool FormClose();
    void BtnNovaClick();
    void BtnOpravClick();
    void BtnZrusClick();
    void BtnSmazClick();
    void BtnUlozitClick();
    void ButtENovaClick();
    void ButtEOpravitClick();
    void ButtEUlozitClick();
    void ButtEZrusitClick();
    void ButtESmazClick();
    void ButtMailClick();
    void ButtWebClick();
    void CheckBox1Change();
    void DateEdit1Change();
    void TimeEdit1Change();
    void DateEditEventChange();
    void TimeEditEventChange();
    void GridMistaClick();
    void MistaEventClick();
    void SearchMistoChangeTracking();
    void SearchMistaEventChangeTracking();
    void SearchOsobaChange();
    void GridOsobySelectCell(int row);
    void GridEventSelectCell(int row);
    void TMSFMXRadioGroup1RadioButtonChange();
    void TMSFMXButton1Click();
    void TMSFMXButton4Click();
    void TMSFMXButton2Click();
    // False: the address is refused, the edit keeps the focus.
    bool TMSFMXEdit6Exit();
    void TabControl1Change(int tab);

    // ---- routines --------------------------------------------------------------
    void LocalisePersonsForm();
    void UpdateEditedZone();
    // False when the note was to be saved and could not be.
    bool SavePersonNote();
    void ReloadChartSlot(int slot);
    // The current person into the controls (no edit starts).
    void ShowPerson();
    // The current event into the event controls (no edit starts).
    void ShowEvent();
    // The current place's state and the zone on the labels of the tab shown.
    void ShowPlaceState();
    void LoadNote();

    // ---- what the persons and events rules ask (PeopleHost) -----------------------
    void personEditingStarted();
    void personEditingEnded();
    void promptPersonName(const QString& prompt);
    PersonFormValues personValues() const;
    void eventEditingStarted();
    void eventEditingEnded(bool noEvents);
    void promptEventName(const QString& prompt);
    EventFormValues eventValues() const;
    void showEventMoment(double date, double time);

    // ---- controls --------------------------------------------------------------
    QTabWidget* TabControl1;
    // Tab 0.
    QWidget* Panel1;
    QLineEdit* SearchOsoba;
    QTableView* GridOsoby;
    QLabel* LabelHeader;
    QLabel* LabelJmeno;
    QLineEdit* EditJmeno;
    QGroupBox* TMSFMXRadioGroup1;
    QButtonGroup* SexItems;
    QCheckBox* CheckBox1;
    QLabel* LabelDatum;
    ui::DateEdit* DateEdit1;
    ui::TimeEdit* TimeEdit1;
    QPushButton* TMSFMXButton1;
    QLabel* LabelMisto;
    QLineEdit* SearchMisto;
    QTableView* GridMista;
    QLabel* LabelStat;
    QLabel* LabelZona;
    QPushButton* TMSFMXButton2;
    QLabel* LabelKontakt;
    QList<QLabel*> contactLabels;
    QLineEdit* EditUlice;
    QLineEdit* EditMesto;
    QLineEdit* EditPSC;
    QLineEdit* EditKraj;
    QLineEdit* EditStat;
    QLineEdit* TMSFMXEdit6;  // e-mail
    QLineEdit* EditWeb;
    QLineEdit* EditTel;
    QLabel* LabelAdresa;
    QPlainTextEdit* MemoAdresa;
    QPushButton* ButtMail;
    QPushButton* ButtWeb;
    QPushButton* BtnOprav;
    QPushButton* BtnZrus;
    QPushButton* BtnNova;
    QPushButton* BtnSmaz;
    QPushButton* BtnUlozit;
    QPushButton* Button4;
    // Tab 1.
    QLabel* LabelEventHeader;
    QTableView* GridEvent;
    QPushButton* ButtEOpravit;
    QPushButton* ButtEUlozit;
    QPushButton* ButtEZrusit;
    QPushButton* ButtENova;
    QPushButton* ButtESmaz;
    QPushButton* Button4Event;
    QWidget* Panel12;
    QLabel* LabelEvent;
    QLineEdit* EditEvent;
    QLabel* LabelEventDatum;
    ui::DateEdit* DateEditEvent;
    ui::TimeEdit* TimeEditEvent;
    QPushButton* TMSFMXButton4;
    QLabel* LabelEventMisto;
    QLineEdit* SearchMistaEvent;
    QTableView* MistaEvent;
    QLabel* LabelEventStat;
    QLabel* LabelEventZona;
    QPushButton* TMSFMXButton5;
    QLabel* LabelPozn;
    QPlainTextEdit* MemoPozn;
    // Tab 2.
    QLabel* LabelNoteHeader;
    richtext::RichTextEditor* RichEditor;
    QPushButton* Button4Note;

    ui::DatasetModel* personsModel;
    ui::DatasetModel* placesModel;
    ui::DatasetModel* eventPlacesModel;
    ui::DatasetModel* eventsModel;

    // The note shown could not be read whole; the first save keeps the
    // old file under this name.
    QString DamagedNoteCopy;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    void buildBasicTab(QWidget* tab);
    void buildEventsTab(QWidget* tab);
    void buildNoteTab(QWidget* tab);
    void connectHandlers();
    void startPersonEdit();
    void startEventEdit();
    void showHeaders();
    void locatePersonPlace(const QVariant& place, bool eventPlace);
    void filterEventsOfPerson();
    void selectEventRow();
    // A year typed outside MinYear..MaxYear is put at the nearest end.
    bool clampYear(ui::DateEdit* edit);
    std::int64_t personId() const;
    QTableView* placeGrid() const;

    bool filling_ = false;
    bool placeChosen_ = true;       // the person's place exists, or the user chose one
    bool eventPlaceChosen_ = true;  // the same for the event
    int shownTab_ = 0;
    std::int64_t notePerson_ = -1;  // whose note the editor holds
};

inline TFrmOsoby* FrmOsoby = nullptr;

// The persons window's first showing without showing it: what the places
// window's openers need before the places window opens (the lists bound,
// PersonsFormInitialised set). Nothing once it has been shown.
void InitialisePersonsForm();

}  // namespace caelivo
