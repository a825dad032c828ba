// core/ArabicParts.h - the 72 Arabic parts (objects 201 to 272).
#pragma once

namespace caelivo {

// The part numbered for the ordered pair of bodies (a, b), a != b, both 1..9
// (Sun to Neptune): (a - 1) * 8 + (b if b < a, else b - 1). Part 9 is
// (Moon, Sun), the part of Fortune.
int ArabicPartNumber(int a, int b);

// ArabicParts[slot][1..72].delka (slot 0..4): ASC + a - b for each pair, or
// ASC + b - a at night (the Sun from the ASC, included, to the DSC, excluded)
// when setting DenNoc is not "0". Reads the slot's ASC (point 13) and the
// longitudes of bodies 1 to 9.
void CalcArabicParts(int slot);

}  // namespace caelivo
