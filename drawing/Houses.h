// drawing/Houses.h - the houses of a chart, the text header in the top
// corners and the ring of decan rulers.
#pragma once

#include <QRectF>

#include <vector>

namespace caelivo {

// Axes and numbered discs at the cusps of slots 0 to 2; for an outer chart
// (slots 3 and 4) the discs on the outer circle and, with setting
// VnitrniKruh, a small inner circle with its own axes and house numbers.
void DrawHouses(int slot);

// Name, moment, place, house system and sidereal data of the shown charts:
// the base chart at the top left, the outer chart at the top right.
void DrawChartHeader();

// The boxes the header's lines take on the picture as the next header is
// drawn (empty lines take none).
std::vector<QRectF> ChartHeaderBoxes();

// The ruling body of each of the 36 decans, drawn small inside the ring.
void DrawDecanRulers();

}  // namespace caelivo
