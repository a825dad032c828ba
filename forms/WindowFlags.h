// forms/WindowFlags.h - what the windows tell each other through shared
// values: which of them is open and what one of them is editing.
//
// Header only, so the rules of the persons and events tables read them
// without linking the windows.
#pragma once

#include <cstdint>

namespace caelivo {

struct WindowFlagsState {
    std::uint8_t PersonsFormOpen = 0;     // set while the persons window is shown
    double EditedZone = 0;                // hours: the zone of the persons window's date and place
    std::int64_t TemporaryPersonId = 0;   // Osoby.ID stored only for a two-chart function; 0 none
    bool PersonsFormInitialised = false;
    bool PlacesFormOpen = false;          // the places window edits the zone data
    bool TimeChangesFormOpen = false;     // the time-changes window does
    bool PlaceScrollActive = false;       // the current place's state follows it in TableStat
    std::int64_t PlaceToShow = 0;         // Mista.ID the places window opens at; 0 the first place

    // Requests of the persons window's openers, read when it is shown.
    std::int64_t PersonToShow = -1;       // Osoby.ID to show; -1 the first person
    bool NewPersonRequested = false;      // start a new person; after a save load it into the current slot
    bool NoteTabRequested = false;        // open on the notes tab
    bool EventsTabRequested = false;      // open on the events tab at the transit slot's event
    bool CloseAfterSave = false;          // close after a successful save of a person

    // The persons window asks the time-changes window to open at a state and year.
    struct TimeChanges {
        bool flag = false;
        std::int32_t state = 0;
        int year = 0;
    } TimeChangesRequest;
};

inline WindowFlagsState WindowFlags;

// Every flag back to its start value: nothing open, nothing edited.
inline void ResetWindowFlags()
{
    WindowFlags = {};
}

inline auto& PersonsFormOpen = WindowFlags.PersonsFormOpen;
inline auto& EditedZone = WindowFlags.EditedZone;
inline auto& TemporaryPersonId = WindowFlags.TemporaryPersonId;
inline auto& PersonsFormInitialised = WindowFlags.PersonsFormInitialised;
inline auto& PlacesFormOpen = WindowFlags.PlacesFormOpen;
inline auto& TimeChangesFormOpen = WindowFlags.TimeChangesFormOpen;
inline auto& PlaceScrollActive = WindowFlags.PlaceScrollActive;
inline auto& PlaceToShow = WindowFlags.PlaceToShow;
inline auto& PersonToShow = WindowFlags.PersonToShow;
inline auto& NewPersonRequested = WindowFlags.NewPersonRequested;
inline auto& NoteTabRequested = WindowFlags.NoteTabRequested;
inline auto& EventsTabRequested = WindowFlags.EventsTabRequested;
inline auto& CloseAfterSave = WindowFlags.CloseAfterSave;
inline auto& TimeChangesRequest = WindowFlags.TimeChangesRequest;


}  // namespace caelivo
