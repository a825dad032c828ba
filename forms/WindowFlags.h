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

}  // namespace caelivo
