// forms/ChartHost.h - what the windows ask of the main window about its
// charts: show a slot, work the open charts out again after a setting
// changed, follow a changed choice of objects.
//
// The main window installs its implementation in Charts at its creation;
// without one (no main window) the windows change their settings and leave
// the charts alone.
#pragma once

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
};

inline ChartHost* Charts = nullptr;

}  // namespace caelivo
