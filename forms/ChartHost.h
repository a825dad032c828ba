// forms/ChartHost.h - what the windows ask of the main window about its
// charts: show a slot, work the open charts out again after a setting
// changed, follow a changed choice of objects.
//
// The main window installs its implementation in Charts at its creation;
// without one (no main window) the windows change their settings and leave
// the charts alone.
#pragma once

#include <cstdint>

namespace caelivo {

class ChartHost {
public:
    virtual ~ChartHost() = default;

    // TForm1.ShowChartInPanel when `slot` is the slot of the chart mode on
    // display: its frame filled, the chart computed and drawn. Another slot
    // is computed without being shown.
    virtual void showSlot(int slot) = 0;
    // The aspects of the here-and-now chart and of every loaded slot 1 to 4
    // computed again (orbs changed), then the picture redrawn.
    virtual void recomputeOpenCharts() = 0;
    // ObjectList changed: the main window's object check list is filled
    // anew.
    virtual void objectsChanged() = 0;

    // The mode switches of a window that writes a moment into a slot. Each
    // runs before the window writes the slot, so that what a switch sets up
    // never replaces the written moment; the window then shows the slot
    // (showSlot). Without a main window they do nothing.
    //
    // Osoby row `id` loaded into the natal slot (mode 2, the person picker's
    // load), then the natal-and-transit mode 4 shown; false, with nothing
    // changed, when there is no such row.
    virtual bool reloadNatalWithTransit(std::int64_t id) { return false; }
    // The natal-and-transit mode 4 as the transit section opens it.
    virtual void showTransitMode() {}
    // The chart of slot 2 in mode 2: computed with its houses, the natal
    // section open, the here-and-now switch off, drawn.
    virtual void showNatalMode() {}
    // The main window's message that a date lies outside the years the
    // program takes.
    virtual void showDateRangeMessage() {}
};

inline ChartHost* Charts = nullptr;

}  // namespace caelivo
