// core/Aberration.h - annual aberration of a computed body.
#pragma once

namespace caelivo {

// Turns the geometric longitude of body `body` (1..10) in chart slot `slot`
// (0..6) of BodyPositions into an apparent one: 20.49" divided by the
// distance (nothing when the distance is exactly 0), and 16" more for the
// Sun, whose longitude is then brought back into [0, 360].
void ApplyAberration(int slot, int body);

}  // namespace caelivo
