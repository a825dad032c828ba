// tests/drawing/DrawingFixture.h - a fresh core and drawing state over
// freshly built data files, with the chart picture drawing onto a recording
// canvas, and small helpers that set up charts by hand.
#pragma once

#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/ChartPicture.h"
#include "drawing/DrawingState.h"
#include "platform/canvas/RecordingCanvas.h"
#include "tests/core/CoreFixture.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace caelivo::testing {

class DrawingFixture : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        ResetDrawingState();
        SelectLanguageColumns(2);
        SetFormatLocale(QLocale::c());
        MainFormReady = 1;
        Image1().setPanelSize(614, 814);  // Image1 600 x 800
        Image1().setDeviceScale(1);
        Image1().setCanvas(&recorder);
        recorder.reset();
    }
    void TearDown() override
    {
        Image1().setCanvas(nullptr);
        SetFormatLocale(QLocale::c());
        CoreFixture::TearDown();
    }

    // The object list: entry j holds objects[j - 1], active in the given
    // slots; the other entries stay empty.
    static void setObjects(std::initializer_list<int> objects, std::initializer_list<int> activeIn = {0, 1, 2, 3, 4})
    {
        int j = 1;
        for (const int object : objects) {
            ObjectList[j].Cislo = object;
            for (const int s : activeIn) ObjectActive[s][j] = 1;
            ++j;
        }
    }

    static void setLongitude(int object, int slot, double longitude)
    {
        if (object <= 10)
            BodyPositions[slot][object].delka = longitude;
        else if (object <= 20)
            PointPositions[slot][object].delka = longitude;
        else if (object <= 199)
            AsteroidPositions[slot][object - 100].delka = longitude;
        else if (object <= 299)
            ArabicParts[slot][object - 200].delka = longitude;
        else
            StarPositions[slot][object - 300].delka = longitude;
    }

    // Equal houses from a first cusp, shown and known.
    static void setEqualHouses(int slot, double first)
    {
        for (int i = 1; i <= 12; ++i) Houses[slot][i].delka = std::fmod(first + 30 * (i - 1), 360.0);
        HousesKnown[slot] = 1;
        HousesShown[slot] = 1;
    }

    static void setCell(int slot, int row, int column, int kind, double orb = 0, double allowed = 6)
    {
        AspectCell& cell = AspectGrid[slot][row][column];
        cell.Aspect = byte(kind);
        cell.Orb = orb;
        cell.AllowedOrb = allowed;
    }

    // The recorded calls that match a predicate.
    std::vector<canvas::Call> callsWhere(const std::function<bool(const canvas::Call&)>& match) const
    {
        std::vector<canvas::Call> out;
        for (const canvas::Call& c : recorder.calls())
            if (match(c)) out.push_back(c);
        return out;
    }
    std::vector<canvas::Call> callsOf(canvas::Op op) const
    {
        return callsWhere([op](const canvas::Call& c) { return c.op == op; });
    }

    canvas::RecordingCanvas recorder;
};

}  // namespace caelivo::testing
