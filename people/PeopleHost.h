// people/PeopleHost.h - what the rules of the persons and events tables need
// of the windows: the message box, the main window's loaders and event picker,
// and the persons window.
//
// The main window installs its implementation in PeopleWindows; tests install
// a fake. Without one the rules show nothing and load nothing, as when no
// window is open. The persons window is asked only while PersonsFormOpen is set.
#pragma once

#include <QString>

namespace caelivo {

// What the persons window holds for the person being saved.
struct PersonFormValues {
    int sex = 0;         // 0 female, 1 male, 2 other
    double date = 0;     // date-time number of the date edit (whole days)
    double time = 0;     // time of day of the time edit, 0 <= time < 1
};

// What the persons window holds for the event being saved.
struct EventFormValues {
    double date = 0;
    double time = 0;
};

// The main window's place picker.
struct PlacePickerState {
    bool shown = false;           // PanelMista is visible
    bool searchHasText = false;   // SearchMistaPopup holds text
    bool searchHasFocus = false;
};

// The main window's event picker.
struct EventPickerState {
    bool shown = false;           // PanelEvent is visible
    bool searchHasText = false;   // SearchEvent holds text
    bool searchHasFocus = false;
    bool gridHasFocus = false;    // GridEvent has the focus
};

class PeopleHost {
public:
    virtual ~PeopleHost() = default;

    // The message box, as information with an OK button.
    virtual void showInformation(const QString& text) = 0;

    // TForm1.Button1Click: loads the current person into the current slot.
    virtual void loadPersonIntoSlot() = 0;
    // TForm1.ButtOKEventClick: loads the current event into the transit slot.
    virtual void loadEventIntoTransitSlot() = 0;
    virtual EventPickerState eventPicker() const = 0;

    // The persons window's tab: 0 basic data, 1 events, 2 notes.
    virtual int personsTab() const = 0;
    // A person goes into editing: the list and search, BtnOprav, BtnNova,
    // BtnSmaz and the events and notes tabs off; BtnZrus and BtnUlozit on.
    virtual void personEditingStarted() = 0;
    // The edit ended (saved or cancelled): the same controls the other way.
    virtual void personEditingEnded() = 0;
    // An empty name: the prompt text of EditJmeno, with the focus there.
    virtual void promptPersonName(const QString& prompt) = 0;
    virtual PersonFormValues personValues() const = 0;

    // An event goes into editing: the save and cancel shadows lit, the new
    // button's darkened; the edit panel, ButtEUlozit and ButtEZrusit on;
    // ButtEOpravit, ButtENova, ButtESmaz and the other two tabs off.
    virtual void eventEditingStarted() = 0;
    // The edit ended: the shadows darkened, ButtENova and the other tabs on,
    // save and cancel off; with `noEvents` the edit and delete buttons and the
    // panel off, the new button's shadow lit and the date and time edits at
    // the present moment, otherwise those buttons and the panel on.
    virtual void eventEditingEnded(bool noEvents) = 0;
    // An empty event name: EditEvent's shadow opaque red, the prompt text, the focus.
    virtual void promptEventName(const QString& prompt) = 0;
    virtual EventFormValues eventValues() const = 0;
    // The current event changed: its date and time into the edits, and the
    // edited zone computed again.
    virtual void showEventMoment(double date, double time) = 0;

    // ---- places: what the rules of Mista ask (defaults: no window open) ----
    virtual PlacePickerState placePicker() const { return {}; }
    // TForm1.ButtonOKMistoClick: the current place into the current slot.
    virtual void applyPlaceToSlot() {}
    // ShowChartInPanel: the slot of the chart mode shown, computed and drawn.
    virtual void showChartInPanel() {}
    // ComputeChart of a slot (which redraws).
    virtual void computeChart(int slot) { (void)slot; }
    // The places window, while PlacesFormOpen, before a post of its row: its
    // edits written into the row, then checked (an empty name, a latitude
    // beyond 90 or a longitude beyond 180 marks the field, is told and ends
    // in SilentAbort). Returns the name in its name edit.
    virtual QString checkPlaceForm() { return {}; }
    // The current place moved while the persons window is open: its state
    // and zone labels follow (the states' cursor already stands on the
    // place's state).
    virtual void placeStateChanged() {}
    // The house system a slot loaded at this latitude starts with.
    virtual int houseSystemForLatitude(double latitude) const = 0;

    // The persons window shown modally, after the caller set its requests
    // (PersonToShow, CloseAfterSave ...); nothing without a main window.
    virtual void showPersonsWindow() {}
};

inline PeopleHost* PeopleWindows = nullptr;

}  // namespace caelivo
