// drawing/DrawingState.h - the drawing-state globals of the chart picture
// and the helpers every drawing routine shares.
//
// One copy for the process, written by each redraw that passes its size
// tests (geometry, cusp points, glyph positions) and read by the drawing
// routines and by the hover of the main window.
//
// Screen angle: a longitude L (degrees) is drawn at the screen angle
// WheelRotation - L + 180; the wheel point of screen angle p and radius r is
// (WheelCentre.x + r cos p, WheelCentre.y + r sin p). With y down, the
// longitude WheelRotation lies straight left of the centre and longitudes
// grow counter-clockwise.
#pragma once

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/FixedArray.h"
#include "platform/canvas/Canvas.h"

#include <functional>

#include <QColor>
#include <QPointF>
#include <QString>

#include <cmath>
#include <cstdint>

namespace caelivo {

// A picture point in single precision, as the glyph and cusp positions are
// kept (their overlap and same-point tests depend on it).
struct PointF {
    float x = 0;
    float y = 0;
    QPointF toQPointF() const { return QPointF(x, y); }
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct DrawingStateData {
    PointF WheelCentre;
    std::int32_t WheelRadius = 0;     // R: outer radius of the sign ring
    std::int32_t RingWidth = 0;       // W: Round(R / 5), at least 20
    double WheelRotation = 0;         // longitude shown left of the centre
    FixedArray<FixedArray<PointF, 1, 12>, 0, 4> CuspPoints;
    FixedArray<FixedArray<PointF, 1, 30>, 0, 4> GlyphPositions;  // glyph box corners
    double ObjectZoom = 0;
    double GlyphSize = 0;             // S
    double GlyphStroke = 0;           // T = S / 18
    byte HouseDiscSize = 0;
    double AspectSymbolSize = 0;      // A = R / 30
    double AspectSymbolStroke = 0;    // A / 10
    QRgb ChartBackground = 0;
    // What the mouse is over (set by the hover of the main window): 0
    // nothing; 1..30 an entry and 31..42 a cusp (30 + house) of the base
    // chart; in modes 3 and 4 also 101..130 and 131..142 of the outer chart.
    byte HoveredObject = 0;
};

inline DrawingStateData Drawing;

// Puts the drawing state back to its start values (zero).
void ResetDrawingState();

// Forgets what the mouse was over, as every change of the shown charts does:
// the next picture draws all aspect lines, whatever the mouse did before.
// HoverClearedListener (the main window's status bar) is told.
void ClearHover();
inline std::function<void()> HoverClearedListener;

inline auto& WheelCentre = Drawing.WheelCentre;
inline auto& WheelRadius = Drawing.WheelRadius;
inline auto& RingWidth = Drawing.RingWidth;
inline auto& WheelRotation = Drawing.WheelRotation;
inline auto& CuspPoints = Drawing.CuspPoints;
inline auto& GlyphPositions = Drawing.GlyphPositions;
inline auto& ObjectZoom = Drawing.ObjectZoom;
inline auto& GlyphSize = Drawing.GlyphSize;
inline auto& GlyphStroke = Drawing.GlyphStroke;
inline auto& HouseDiscSize = Drawing.HouseDiscSize;
inline auto& AspectSymbolSize = Drawing.AspectSymbolSize;
inline auto& AspectSymbolStroke = Drawing.AspectSymbolStroke;
inline auto& ChartBackground = Drawing.ChartBackground;
inline auto& HoveredObject = Drawing.HoveredObject;

// Nearest whole number, halves to the even one.
inline double Round(double x)
{
    return std::nearbyint(x);
}

// The wheel point of a screen angle (degrees) and a radius.
QPointF WheelPoint(double screenAngle, double radius);
// The screen angle of a longitude.
inline double ScreenAngle(double longitude)
{
    return WheelRotation - longitude + 180;
}

// The picture point WheelCentre + p of a point relative to the centre.
PointF ToCanvasPoint(PointF p);

// Base slot of the chart mode (2 in modes 3 and 4) and the outer slot (-1
// in modes 0 to 2).
int BaseSlot();
int OuterSlot();
bool TwoChartMode();

// The hover code the drawing uses: HoveredObject when it names an item of
// the charts of the current mode, else 0 (a code of the outer chart left
// over from a two-chart mode draws as nothing hovered).
int DrawingHover();

// The canvas of the chart picture (Image1).
canvas::Canvas& ChartCanvas();

// An object number (core/Objects.h) whose list entry is active in the slot.
bool IsDrawnObject(int object, int slot);

// The slot's houses are known and shown, so its cusps are drawn.
inline bool HousesDrawn(int slot)
{
    return HousesKnown[slot] && HousesShown[slot];
}

}  // namespace caelivo
