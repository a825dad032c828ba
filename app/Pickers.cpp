// app/Pickers.cpp - the person, place and event pickers of the main window
// and the loaders that put the chosen row into a chart slot.
#include "app/MainWindow.h"
#include "forms/OnDemandWindow.h"
#include "people/windows/PersonsWindow.h"
#include "people/windows/PlacesWindow.h"

#include "forms/Clock.h"
#include "forms/Commands.h"
#include "app/FramePravy.h"
#include "forms/HandlerGuard.h"
#include "forms/WindowFlags.h"
#include "forms/MessageBox.h"
#include "forms/FieldMarks.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "people/PostingRules.h"
#include "people/PlacesStore.h"
#include "people/SlotRecords.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>

namespace caelivo {
namespace {

// A text filter: the field holds the search text anywhere, letter case
// ignored (Unicode case folding, which for Czech, Slovak and English is the
// locale's upper case without building an upper-cased copy of every row).
// Quotes, "%" and "_" are plain characters.
db::RecordFilter containsFilter(const QString& field, const QString& text)
{
    // The text is captured by value, because the filter runs later, when the search field may hold
    // something else.
    return [field, text](const db::Record& r) { return r.text(field).contains(text, Qt::CaseInsensitive); };
}

// Lets through the events whose Osoba is the given person. The number is fixed when the filter is
// made, so it must be set again after the natal person changes.
db::RecordFilter ofPerson(std::int64_t person)
{
    return [person](const db::Record& r) { return r.value(QStringLiteral("Osoba")).toLongLong() == person; };
}

// Replaces the event filter and leaves it switched on. The grid is not refreshed here: callers
// place the cursor if they need to and then call reloadModel.
void setEventFilter(db::Dataset& events, db::RecordFilter filter)
{
    events.setFiltered(false);
    events.setFilter(std::move(filter));
    events.setFiltered(true);
}

}  // namespace

// Brings a picker's grid into line with its dataset: the rows first, then the selection, which
// would otherwise refer to the old rows. Callers set the filter and the cursor before calling it.
void TForm1::reloadModel(ui::DatasetModel* model, QTableView* grid)
{
    model->reload();
    model->selectCurrent(grid);
}

// ---- persons ---------------------------------------------------------------

void TForm1::CornerButton8Click()
{
    HideAllPopups();
    PositionPersonPicker();
    PanelOsoby->show();
    PanelOsoby->raise();
    // Cleared before the cursor is placed, because the search handlers move the cursor to the
    // first row when they run.
    SearchOsoba->clear();
    db::Dataset& persons = tables_->TableOsoby();
    persons.setFiltered(false);
    const std::int64_t id = Persons[ChartMode].ID;
    // An ID of 0 or less, such as the -1 left by a deletion, belongs to no stored person, so the
    // list opens at its first row.
    if (id <= 0 || !persons.locate(QStringLiteral("ID"), qint64(id))) persons.first();
    reloadModel(personsModel, GridOsobyPopup);
    SearchOsoba->setFocus();
}

// Filters the list afresh from all persons and goes to the first match. Unlike the place search it
// only moves the cursor; no person is loaded until Button1Click.
void TForm1::SearchOsobaChange()
{
    db::Dataset& persons = tables_->TableOsoby();
    persons.setFiltered(false);
    if (!SearchOsoba->text().isEmpty()) {
        persons.setFilter(containsFilter(QStringLiteral("Jmeno"), SearchOsoba->text()));
        persons.setFiltered(true);
    }
    persons.first();
    reloadModel(personsModel, GridOsobyPopup);
}

// Acts only once the field is empty, to bring the full list back.
void TForm1::SearchOsobaChangeTracking()
{
    if (!SearchOsoba->text().isEmpty()) return;
    tables_->TableOsoby().setFiltered(false);
    tables_->TableOsoby().first();
    reloadModel(personsModel, GridOsobyPopup);
}

// Loads the current row of the persons table into a slot and shows its chart. Besides the picker,
// the person bar calls it after save as and before a delete, so it relies on the table's cursor
// and not on the grid's selection.
void TForm1::Button1Click()
{
    db::Dataset& persons = tables_->TableOsoby();
    // An empty or fully filtered list has no row to read.
    if (persons.isEmpty()) return;
    // Into the natal slot from the sections of one chart, else into the
    // current slot.
    const int s = ChartMode < 3 ? 2 : ChartMode;
    // A refused row ends here, before the mode, the controls or the place are touched.
    if (!LoadPersonRow(persons, Persons[s])) {
        ShowDateRangeMessage();
        return;
    }
    if (ChartMode < 3) {
        CheckTadyTed->setChecked(false);
        // The row went into slot 2, so the mode must follow before ShowChartInPanel draws the
        // current slot. From mode 0, for example, s is 2 and the mode becomes 2; from mode 3 both
        // stay 3.
        ChartMode = 2;
        for (QWidget* w : {static_cast<QWidget*>(FramePravy1->CheckCasNeznamyNativita),
                           static_cast<QWidget*>(FramePravy1->CheckDomyNativita), static_cast<QWidget*>(FramePravy1->ComboSex),
                           static_cast<QWidget*>(FramePravy1->DateNativita), static_cast<QWidget*>(FramePravy1->TimeNativita)})
            w->setEnabled(true);
        // Save, detail, new, note and delete become available now that the slot holds a stored
        // person. Save as (CornerButton14) is left as it was.
        for (QPushButton* b : {FrameUlozOsoby1->CornerButton13, FrameUlozOsoby1->CornerButton15, FrameUlozOsoby1->CornerButton16,
                               FrameUlozOsoby1->CornerButton17, FrameUlozOsoby1->CornerButton18})
            SetCommandEnabled(b, true);
    }
    // The place comes first, because finishLoadedSlot works from its latitude. The result is
    // ignored on purpose of the fallback: a chart at a substitute place is still drawn, after the
    // message.
    locatePlaceOf(s);
    finishLoadedSlot(s);
    ShowChartInPanel();
}

// ---- places ------------------------------------------------------------------

bool TForm1::readPlaceRow(int s)
{
    // Loads the current place row into slot s. A damaged row is reported by its number and gives
    // false, and the caller decides whether to stop or to fall back.
    db::Dataset& places = tables_->TableMista();
    if (LoadPlaceRow(places, Persons[s])) return true;
    ShowInformation(DamagedPlaceText(places.value(QStringLiteral("ID")).toLongLong()));
    return false;
}

// Gives slot s the data of its stored place, or of a substitute when that is missing or damaged.
// True means its own place was loaded. With place 812 gone and Domov at 479, the slot gets the
// data of 479, keeps MistoID 812 and the result is false.
bool TForm1::locatePlaceOf(int s)
{
    db::Dataset& places = tables_->TableMista();
    Clovek& slot = Persons[s];
    const std::int64_t stored = slot.MistoID;
    // Until something shows the places (their rows are read at first use),
    // the slot's place, and for a missing or damaged one the home place, is
    // read alone from the file; the place picker moves its cursor to the
    // slot's place when it opens.
    const PlaceById alone = LoadPlaceById(places, stored, slot);
    if (alone == PlaceById::Loaded) return true;
    // NotTried is no failure: it means the single read was not made, and the search through the
    // table below does the work. Other results reaching this point are reported.
    if (alone != PlaceById::NotTried) {
        ShowInformation(alone == PlaceById::Damaged ? DamagedPlaceText(stored)
                                                    : PhraseText(2104).replace(QStringLiteral("%1"), QString::number(stored)));
        if (LoadPlaceById(places, ReadSettingInt64(QStringLiteral("Domov"), 479), slot) != PlaceById::Missing) {
            // The slot was just filled from another place, so its own number is put back.
            slot.MistoID = stored;
            return false;
        }
        // The home place is gone too: the first place of the table.
        places.setFiltered(false);
        places.first();
        reloadModel(placesModel, GridMistaPopup);
        if (places.isEmpty()) return false;
        LoadPlaceRow(places, slot);
        slot.MistoID = stored;
        return false;
    }
    places.setFiltered(false);
    if (places.locate(QStringLiteral("ID"), qint64(stored))) {
        if (readPlaceRow(s)) {
            reloadModel(placesModel, GridMistaPopup);
            return true;
        }
        // Damaged (told): no chart for it; on as for a missing place.
    } else {
        // The stored place is gone: say so.
        ShowInformation(PhraseText(2104).replace(QStringLiteral("%1"), QString::number(stored)));
    }
    // Keep the stored number for a later save, and compute at the home place
    // (else the first place).
    if (!places.locate(QStringLiteral("ID"), qint64(ReadSettingInt64(QStringLiteral("Domov"), 479)))) places.first();
    reloadModel(placesModel, GridMistaPopup);
    // With no places at all there is nothing to load, not even a substitute.
    if (places.isEmpty()) return false;
    LoadPlaceRow(places, slot);
    slot.MistoID = stored;
    return false;
}

// Completes a slot whose date and place are already set: the moment first, then the house system
// for the latitude. It overwrites Dum, so a house system picked by hand is replaced whenever a
// person, place or event is loaded.
void TForm1::finishLoadedSlot(int s)
{
    Clovek& slot = Persons[s];
    SetSlotMoment(slot);
    slot.Dum = byte(HouseSystemForLatitude(slot.MistoSirka));
}

void TForm1::FramePlaceButtonClick(TFramePravy* frame)
{
    if (frame != currentFrame()) return;
    HideAllPopups();
    PositionPlacePicker();
    PanelMista->show();
    PanelMista->raise();
    // Emptied before the cursor moves to the slot's place, since the search handlers go to the
    // first row.
    SearchMistaPopup->clear();
    db::Dataset& places = tables_->TableMista();
    places.setFiltered(false);
    places.locate(QStringLiteral("ID"), qint64(Persons[ChartMode].MistoID));
    reloadModel(placesModel, GridMistaPopup);
    SearchMistaPopup->setFocus();
}

void TForm1::SearchMistaPopupChange()
{
    db::Dataset& places = tables_->TableMista();
    {
        // The cursor may stop on several rows while the filter changes; only
        // the first place found is applied, once, below.
        placeFilterChanging = true;
        // The guard lowers the flag when the block is left, also by an exception; otherwise it
        // would stay raised after a failed filter change.
        const auto done = qScopeGuard([this] { placeFilterChanging = false; });
        places.setFiltered(false);
        if (!SearchMistaPopup->text().isEmpty()) {
            places.setFilter(containsFilter(NazevColumn, SearchMistaPopup->text()));
            places.setFiltered(true);
        }
        places.first();
    }
    reloadModel(placesModel, GridMistaPopup);
    // The chart follows the search: the first place found is shown at once.
    if (!SearchMistaPopup->text().isEmpty() && PanelMista->isVisible() && !places.isEmpty()) ButtonOKMistoClick();
}

// An emptied field brings back the full list but does not apply its first row, so the chart keeps
// the place it has.
void TForm1::SearchMistaPopupChangeTracking()
{
    if (!SearchMistaPopup->text().isEmpty()) return;
    tables_->TableMista().setFiltered(false);
    tables_->TableMista().first();
    reloadModel(placesModel, GridMistaPopup);
}

// Puts the current place row into the current slot and redraws. It serves both an explicit choice
// and the search, which calls it for the first place found.
void TForm1::ButtonOKMistoClick()
{
    db::Dataset& places = tables_->TableMista();
    if (places.isEmpty()) return;
    // Only in mode 0 with the timer running does the chosen place also become the home place, the
    // one locatePlaceOf falls back to.
    if (ChartMode == 0 && TimerTadyTed->isActive())
        WriteSetting(QStringLiteral("Domov"), QString::number(places.value(QStringLiteral("ID")).toLongLong()));
    const int s = ChartMode;
    // A damaged place has been reported by now; the chart is not redrawn for it.
    if (!readPlaceRow(s)) return;
    finishLoadedSlot(s);
    ShowChartInPanel();
}

void TForm1::CornerButton3Click()
{
    PlaceToShow = 0;
    openPlacesWindow(this);
}

// Opens the places window at the place of the current slot, with the frame as its owner, whereas
// CornerButton3Click asks for no slot's place.
void TForm1::FramePlacesClick(TFramePravy* frame)
{
    PlaceToShow = Persons[ChartMode].MistoID;
    openPlacesWindow(frame);
}

void TForm1::openPlacesWindow(QWidget* owner)
{
    HideAllPopups();
    // The persons window is shown and closed once before any places window,
    // so that its tables and labels are set up when a place moves under it.
    if (!PersonsFormInitialised) InitialisePersonsForm();
    // Lowered for the whole call and raised again after it.
    PlaceScrollActive = false;
    ExecOnDemand(FrmMista, owner, [](QWidget* o) { return new TFrmMista(o); });
    // The chosen place stays the current row; the pickers show it next time.
    PlaceScrollActive = true;
}

// ---- events ------------------------------------------------------------------

void TForm1::FilterEventsOfNatal()
{
    setEventFilter(tables_->TableEvent(), ofPerson(Persons[2].ID));
    reloadModel(eventsModel, GridEvent);
}

// Opens the event picker on the natal person's events. The filter is renewed here, so an earlier
// search does not narrow the list.
void TForm1::ButtEventOpenClick()
{
    db::Dataset& events = tables_->TableEvent();
    setEventFilter(events, ofPerson(Persons[2].ID));
    HideAllPopups();
    PositionEventPicker();
    PanelEvent->show();
    PanelEvent->raise();
    reloadModel(eventsModel, GridEvent);
    SearchEvent->setFocus();
}

// Narrows the natal person's events by name while the user types. A text that matches nothing
// shows all events of that person instead of an empty grid.
void TForm1::SearchEventChangeTracking()
{
    db::Dataset& events = tables_->TableEvent();
    const std::int64_t natal = Persons[2].ID;
    if (!SearchEvent->text().isEmpty()) {
        const db::RecordFilter name = containsFilter(QStringLiteral("Nazev"), SearchEvent->text());
        // Setting a filter replaces the one before, so the person and the name are tested together
        // in one.
        setEventFilter(events, [name, natal](const db::Record& r) {
            return r.value(QStringLiteral("Osoba")).toLongLong() == natal && name(r);
        });
    }
    // Nothing found, or nothing typed: every event of the natal person.
    if (SearchEvent->text().isEmpty() || events.isEmpty()) setEventFilter(events, ofPerson(natal));
    events.first();
    reloadModel(eventsModel, GridEvent);
}

// Loads the current event row into slot 4, whatever the mode, and then its place, moment and house
// system. The buttons come last, since their state depends on the ID just loaded.
void TForm1::ButtOKEventClick()
{
    db::Dataset& events = tables_->TableEvent();
    if (events.isEmpty()) return;
    if (!LoadEventRow(events, Persons[4])) {
        ShowDateRangeMessage();
        return;
    }
    locatePlaceOf(4);
    finishLoadedSlot(4);
    ShowChartInPanel();
    UpdateEventButtons();
}

void TForm1::ButtEventSaveClick(QPushButton* sender)
{
    // Save overwrites only an event that is already stored. With ID 12 it updates that event; with
    // ID 0, as InitTransitSlot leaves it, it adds a new one. Save as adds one in either case.
    const bool asNew = !(sender == ButtEventSave && Persons[4].ID >= 1);
    if (Persons[ChartMode].Jmeno.isEmpty()) {
        MarkInvalid(FramePravy3->LabelJmenoNativita);
        return;
    }
    db::Dataset& events = tables_->TableEvent();
    if (asNew) {
        // Both names are put in upper case by the locale's rules, so names differing only in
        // letter case count as the same and the user is asked.
        const QString wanted = QLocale().toUpper(Persons[4].Jmeno);
        bool sameName = false;
        for (int r = 0; r < events.recordCount() && !sameName; ++r)
            sameName = QLocale().toUpper(events.valueAt(r, events.fieldIndex(QStringLiteral("Nazev"))).toString()) == wanted;
        if (sameName && AskQuestion(PhraseText(1191)) != kAnswerYes) return;
    }
    HideAllPopups();
    // Stays false when saving throws ChangeNotSaved, so a refusal and an exception end in the same
    // notice.
    bool saved = false;
    try {
        saved = SaveEventFromSlot(asNew);
    } catch (const ChangeNotSaved&) {
    }
    ShowSavedToast(ButtEventSave, PhraseText(saved ? 1192 : 1193));
    if (!saved) return;
    // Read while the saved row is still current; renewing the filter may move the cursor, which is
    // why the row is located again by this ID.
    Persons[4].ID = events.value(QStringLiteral("ID")).toLongLong();
    setEventFilter(events, ofPerson(Persons[2].ID));
    events.locate(QStringLiteral("ID"), qint64(Persons[4].ID));
    reloadModel(eventsModel, GridEvent);
    UpdateEventButtons();
}

// Deletes the event held in slot 4 after a question. The filter is lifted for the work, so each
// way out sets the natal person's filter again and reloads the grid.
void TForm1::ButtEventDeleteClick()
{
    db::Dataset& events = tables_->TableEvent();
    const std::int64_t natal = Persons[2].ID;
    // Without the filter the count covers the events of all persons; a person's only event may go
    // as long as others have some.
    events.setFiltered(false);
    if (events.recordCount() == 1) {
        ShowInformation(PhraseText(659));  // the last event of the file stays
        setEventFilter(events, ofPerson(natal));
        reloadModel(eventsModel, GridEvent);
        return;
    }
    HideAllPopups();
    if (AskQuestion(PhraseText(12)) != kAnswerYes) {
        setEventFilter(events, ofPerson(natal));
        reloadModel(eventsModel, GridEvent);
        return;
    }
    // A slot whose event is not in the table, such as a fresh transit with ID 0, ends with a
    // notice and nothing removed.
    if (!events.locate(QStringLiteral("ID"), qint64(Persons[4].ID))) {
        setEventFilter(events, ofPerson(natal));
        reloadModel(eventsModel, GridEvent);
        ShowSavedToast(ButtEventDelete, PhraseText(1190));
        return;
    }
    events.remove();
    ShowSavedToast(ButtEventDelete, PhraseText(1189));
    Persons[4].ID = 0;
    setEventFilter(events, ofPerson(natal));
    reloadModel(eventsModel, GridEvent);
    // The deleted event's data is still in the slot, so it is replaced by a transit for the
    // present moment before the chart is drawn.
    InitTransitSlot();
    ShowChartInPanel();
    UpdateEventButtons();
}

// Makes slot 4 an unsaved transit for the present moment at the natal person's place. ID 0 marks
// it as not stored: UpdateEventButtons goes by that, and the next save adds a new event.
void TForm1::InitTransitSlot()
{
    Clovek& transit = Persons[4];
    const Clovek& natal = Persons[2];
    transit.ID = 0;
    transit.Sex = 0;
    transit.CasNeznamy = 0;
    // The place must be in the slot before the time is set at the end, because the local time
    // depends on it.
    CopySlotPlace(transit, natal);
    transit.Jmeno = PhraseText(534) + QStringLiteral(": ") + natal.Jmeno;
    // Now on the clock of the natal place.
    SetSlotUniversal(transit, UniversalNow());
}

void TForm1::UpdateEventButtons()
{
    if (tables_->TableEvent().isEmpty()) {
        for (QPushButton* b : {ButtEventOpen, ButtEventSaveAs, ButtEventDelete}) SetCommandEnabled(b, false);
        return;
    }
    SetCommandEnabled(ButtEventOpen, true);
    // An ID of 1 or more means that slot 4 holds a stored event, which these commands need.
    for (QPushButton* b : {ButtEventSaveAs, ButtEventDelete, ButtEventDetail}) SetCommandEnabled(b, Persons[4].ID >= 1);
}

// ---- keys and grids ------------------------------------------------------------

void TForm1::gridRowChosen(QTableView* grid)
{
    // Moves the dataset's cursor to the row selected in the grid, because the choose handlers read
    // the dataset. Without a selection the row is -1 and the cursor stays.
    const int row = grid->currentIndex().row();
    if (row < 0) return;
    auto* model = static_cast<ui::DatasetModel*>(grid->model());
    if (row < model->dataset().recordCount()) model->dataset().moveTo(row);
}

// Handles the events of watched widgets: the resizing of Panel1, clicks on the header labels, and
// the keys of the three pickers. Returning true keeps an event from the widget; the rest goes to
// the base class.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && event->type() == QEvent::Resize) {
        RunHandler([this] { Panel1Resize(); });
        // False lets the panel process its own resize as well.
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // Labels 3 to 5 share their handlers with labels 7 to 9, so each pair acts alike; Label6
        // stands alone. The mouse button is not checked.
        const struct {
            QObject* header;
            void (TForm1::*click)();
        } headers[] = {
            {Label3, &TForm1::Label3Click}, {Label7, &TForm1::Label3Click}, {Label4, &TForm1::Label4Click},
            {Label8, &TForm1::Label4Click}, {Label5, &TForm1::Label5Click}, {Label9, &TForm1::Label5Click},
            {Label6, &TForm1::Label6Click},
        };
        for (const auto& h : headers)
            if (watched == h.header) {
                RunHandler([this, click = h.click] { (this->*click)(); });
                return true;
            }
    }
    // Past this point the event is a key press, which the cast below depends on.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Each row ties a search field to its grid, its panel and the handler that loads the chosen
    // row. Down moves from the field to the grid, Escape in the field closes the panel, and Enter
    // in the grid takes the row.
    const struct {
        QLineEdit* search;
        QTableView* grid;
        QWidget* panel;
        void (TForm1::*choose)();
    } pickers[] = {
        {SearchOsoba, GridOsobyPopup, PanelOsoby, &TForm1::Button1Click},
        {SearchMistaPopup, GridMistaPopup, PanelMista, &TForm1::ButtonOKMistoClick},
        {SearchEvent, GridEvent, PanelEvent, &TForm1::ButtOKEventClick},
    };
    for (const auto& p : pickers) {
        if (watched == p.search && key == Qt::Key_Down) {
            p.grid->setFocus();
            return true;
        }
        if (watched == p.search && key == Qt::Key_Escape) {
            p.panel->hide();
            return true;
        }
        if (watched == p.grid && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            RunHandler([this, p] {
                gridRowChosen(p.grid);
                // With no rows there is nothing to choose, and the panel stays open for another
                // search.
                if (static_cast<ui::DatasetModel*>(p.grid->model())->dataset().isEmpty()) return;
                (this->*p.choose)();
                // Hidden last, so an exception from the handler leaves the picker open.
                p.panel->hide();
            });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace caelivo
