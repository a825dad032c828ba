// drawing/GlyphPlacement.h - where the glyph of each shown object goes, so
// that close objects do not cover one another, and the leader line from
// each glyph to its object's true place on the ring.
//
// Inside the ring (base chart) a glyph starts on its own longitude's ray
// and moves one unit at a time towards the centre while it overlaps an
// earlier entry of the list. Outside the wheel (outer chart) the glyphs go
// in increasing order of angle; each slides half a degree at a time along
// its circle while it overlaps any glyph placed before it. Results are the
// box corners in GlyphPositions[slot]; entries not shown hold (0, 0).
#pragma once

#include "drawing/DrawingState.h"

#include <array>

namespace caelivo {

// Steps an outer glyph slides before it gives up and stays at its true
// angle: one full turn.
inline constexpr int kOuterSlideLimit = 720;

void PlaceGlyphsInside(int slot);
void PlaceGlyphsOutside(int slot);

// Entry's box overlaps none of the entries 1 .. entry - 1 of the slot.
bool GlyphFreeOfEarlier(int entry, int slot);
// Entry's box overlaps no other entry of the slot whose stored x is not 0.
bool GlyphFreeOfAll(int entry, int slot);

// Pending angles of the outer placement, indexed by entry 1..30 (element 0
// unused); 777 marks an entry with nothing to place.
using PendingAngles = std::array<double, 31>;
inline constexpr double kNothingPending = 777;
// The entry with the smallest pending angle (the lowest entry on ties), or
// 0 when nothing is pending.
int SmallestPendingAngle(const PendingAngles& b);

// The leader line from the centre of the box at `corner` to the point of
// the angle (radians) on the inner circle of the ring or on the outer
// circle.
void DrawLeaderLine(PointF corner, double angle, bool toInnerRing);

}  // namespace caelivo
