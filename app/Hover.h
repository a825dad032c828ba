// app/Hover.h - what lies under the mouse on the chart picture.
//
// The hit test reads the geometry the last redraw left (cusp discs and glyph
// boxes of drawing/DrawingState.h) in the picture's logical coordinates.
// Codes: 0 nothing; 1..30 an ObjectList entry and 31..42 a cusp (30 + house)
// of the inner chart; 101..130 and 131..142 the same of the outer chart,
// which exists only in modes 3 and 4.
#pragma once

#include <QPointF>
#include <QString>

namespace caelivo {

// The hover code of a picture point. Cusps win over glyphs, the outer chart
// over the inner one; entries not shown in their slot are never hit.
int HoverCodeAt(QPointF point);

// The seven status bar texts of a hover code (all empty for 0).
struct HoverStatusTexts {
    QString objekt, delka, deklinace, sirka, smer, rychlost, sila;
};
HoverStatusTexts HoverStatus(int code);

// A code as the current mode draws it: one of the outer chart counts as 0
// outside modes 3 and 4.
int EffectiveHoverCode(int code);

}  // namespace caelivo
