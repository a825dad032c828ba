// drawing/Wheel.h - the drawing geometry, the clearing of the picture, the
// zodiac wheel and the house-cusp points.
#pragma once

namespace caelivo {

// Sets ObjectZoom, WheelCentre, GlyphSize, WheelRadius, GlyphStroke,
// AspectSymbolSize, AspectSymbolStroke and WheelRotation from the size of
// Image1, the chart mode and the settings, in that order.
void ComputeDrawingGeometry();

// Sizes the bitmap of Image1 to the image and clears it with the
// background colour (setting ColorP0_0).
void ClearChartImage();

// The two circles of the sign ring, a tick at every degree and the twelve
// sign glyphs on discs coloured by element. Sets RingWidth and
// ChartBackground.
void DrawWheel();

// CuspPoints[slot][1..12]: cusps 1 to 6 of the slot and the points opposite
// them, on the inner circle of the ring (slots 0 to 2) or on the outer
// circle (slots 3 and 4). Sets HouseDiscSize.
void ComputeHouseCuspPoints(int slot);

}  // namespace caelivo
