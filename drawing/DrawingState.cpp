// drawing/DrawingState.cpp - shared helpers of the drawing routines.
#include "drawing/DrawingState.h"

#include "drawing/ChartPicture.h"

namespace caelivo {

// Turns wheel angles into picture points and tells which slots and hover codes the chart mode
// uses, reading a shared state that a redraw must have filled.
void ResetDrawingState()
{
    // Assigned in place, so the reference aliases in the header stay bound to the same object.
    Drawing = DrawingStateData{};
}

void ClearHover()
{
    HoveredObject = 0;
    if (HoverClearedListener) HoverClearedListener();
}

QPointF WheelPoint(double screenAngle, double radius)
{
    const double a = screenAngle * kRad;
    return QPointF(WheelCentre.x + radius * std::cos(a), WheelCentre.y + radius * std::sin(a));
}

PointF ToCanvasPoint(PointF p)
{
    return PointF{float(double(WheelCentre.x) + double(p.x)), float(double(WheelCentre.y) + double(p.y))};
}

int BaseSlot()
{
    return TwoChartMode() ? 2 : ChartMode;
}

int OuterSlot()
{
    return TwoChartMode() ? ChartMode : -1;
}

bool TwoChartMode()
{
    return ChartMode == 3 || ChartMode == 4;
}

int DrawingHover()
{
    const int h = HoveredObject;
    if (h >= 1 && h <= 42) return h;
    // In mode 2 a leftover 105 fails both tests and gives 0.
    if (TwoChartMode() && h >= 101 && h <= 142) return h;
    return 0;
}

canvas::Canvas& ChartCanvas()
{
    return Image1().canvas();
}

bool IsDrawnObject(int object, int slot)
{
    return IsValidObjectNumber(object) && IsObjectShown(object, slot);
}

}  // namespace caelivo
