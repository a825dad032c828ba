// drawing/AspectSymbols.h - the small symbol of an aspect kind at the
// middle of its line.
#pragma once

#include "drawing/DrawingState.h"

namespace caelivo {

// Draws the symbol of aspect kind 1..20 in the square box of side
// AspectSymbolSize whose top-left corner is given, outlined with stroke
// AspectSymbolStroke in the kind's colour. Any other kind draws nothing.
void DrawAspectSymbol(int kind, PointF corner);

}  // namespace caelivo
