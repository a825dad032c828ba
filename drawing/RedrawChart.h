// drawing/RedrawChart.h - the one entry point of the chart drawing.
#pragma once

namespace caelivo {

// Draws the whole chart picture again, sized to Image1, in a fixed order:
// background, wheel, decan rulers, header, leader lines, aspect lines (when
// nothing is hovered), houses, glyphs, and the aspect lines of a hovered
// item on top. Does nothing before the main window is ready or when the
// panel is too small to hold a picture; a panel under 300 shows only a
// notice that the window is too small.
void RedrawChart();

}  // namespace caelivo
