// drawing/ObjectGlyphs.h - the glyphs of the chart objects.
//
// Thirty painters, one per colour index 0..29, draw an object's vector
// glyph in the square box of side GlyphSize whose top-left corner they are
// given, with stroke width GlyphStroke. The colour index also names the
// glyph's colour keys ColorC2_n (outline, label), ColorP2_n (fill) and
// ColorPoz2_n (fill on). Indices 0..9 are the bodies 1..10 (figures in
// ObjectGlyphs.cpp), 10..29 the points, asteroids, parts and stars (figures
// in PointGlyphs.cpp).
#pragma once

#include "drawing/DrawingState.h"

#include <QString>

namespace caelivo {

// The painter (colour index) of an object number; -1 for a number without
// a glyph.
int GlyphPainterOf(int object);

// Draws the glyph of one painter. withBackground is used by the painters
// whose box depends on it (Sun, Venus, Jupiter, Saturn), retrograde by
// those that carry an "R" mark, name by the labelled ones (other asteroids
// and parts, fixed stars); the others ignore them.
void DrawObjectGlyph(int painter, PointF corner, bool withBackground, bool retrograde, const QString& name);

// The glyphs of every shown entry of ObjectList in a slot, in list order, at
// GlyphPositions[slot].
void DrawObjectGlyphs(int slot);

}  // namespace caelivo
