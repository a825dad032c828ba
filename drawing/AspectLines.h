// drawing/AspectLines.h - the aspect lines of one chart, or between the
// natal chart and the partner or transit chart, read from AspectGrid.
//
// A line joins two glyph centres, a glyph and a house cusp, or two cusps;
// its colour tells the kind and its width the exactness. While something is
// hovered (DrawingHover() not 0) the passes can draw only its lines, and
// the redraw puts them over the glyphs.
#pragma once

#include "drawing/DrawingState.h"

namespace caelivo {

// The passes of the redraw: modes 0 to 2, and modes 3 and 4.
void DrawAspectsOneChartPass();
void DrawAspectsTwoChartsPass();

// All aspects of the chart of slot ChartMode (hovered 0), or only those of
// the hovered entry or cusp.
void DrawAspectsOneChart(int hovered);
// The same for the cross aspects of slot 2 with slot ChartMode (3 or 4).
void DrawAspectsTwoCharts(int hovered);

// One line with its symbol. Glyph ends are box corners and move to the box
// centre; cusp ends are used as they are.
void DrawAspectLine(PointF p1, PointF p2, int kind, double width, bool p1IsCusp, bool p2IsCusp);

// R (1 - orb / allowed) / d, d 80 while something is hovered, else 100;
// at least 0.4. An allowed orb of 0 (or less) gives the width of an exact
// aspect.
double AspectLineWidth(double orb, double allowed);

}  // namespace caelivo
