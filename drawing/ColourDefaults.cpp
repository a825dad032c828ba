// drawing/ColourDefaults.cpp - the default colour of every colour key.
//
// The drawing and the colour window read the same table: a key that was
// never stored is drawn in its default and the colour window shows that
// default for it.
#include "drawing/DrawingSettings.h"

#include <array>

namespace caelivo {
namespace {

// Group 0, chart elements, by entry: wheel lines (fill: the picture's
// background), sign glyphs of fire, earth, air and water (fill: their
// discs), house cusp lines, house numbers (fill: their discs), inner house
// circle of the two-chart modes, header text, retrograde mark, leader lines.
// Entry 11 is read by nothing; it keeps the family's indexes total.
constexpr std::array<const char*, 12> kElementLines = {
    "Black", "White", "White", "White", "White", "DarkGreen",
    "Lightyellow", "DarkGreen", "Black", "Red", "Black", "Black",
};
constexpr std::array<const char*, 12> kElementFills = {
    "White", "Red", "Green", "Dimgray", "Blue", "White",
    "Purple", "Palegreen", "White", "White", "White", "White",
};

// Group 1: the lines of the aspect kinds 1 to 20.
constexpr std::array<const char*, 20> kAspectLines = {
    "Brown", "Royalblue", "Red", "Blue", "Deeppink",
    "Darkslategray", "Darkslategray", "Darkslategray", "Darkslategray", "Darkslategray",
    "Darkslategray", "Darkslategray", "Darkslategray", "Darkslategray", "Darkslategray",
    "Darkslategray", "Darkslategray", "Darkslategray", "Darkslategray", "Darkslategray",
};

// Group 2: outline and fill of the glyph painters 0 to 29 (Sun to Pluto,
// the ten computed points, Ceres, Pallas, Juno, Vesta, Chiron, other
// asteroids, parts 209 and 238, other parts, fixed stars). A painter
// without filled parts has "White", which only a stored flag could show.
constexpr std::array<const char*, 30> kGlyphOutlines = {
    "Black", "Black", "Black", "Black", "Black", "Navy", "Black", "Black", "Darkslateblue", "Black",
    "Black", "Black", "Red", "Deeppink", "Blue", "Dodgerblue", "Black", "Black", "Black", "Dimgray",
    "Black", "Black", "Black", "Black", "Black", "Black", "Black", "Black", "Black", "Black",
};
constexpr std::array<const char*, 30> kGlyphFills = {
    "Yellow", "Yellow", "Violet", "Aquamarine", "Red", "White", "White", "Skyblue", "White", "Darkgray",
    "Lightyellow", "Lightyellow", "White", "White", "White", "White", "Black", "White", "White", "White",
    "White", "White", "White", "White", "White", "Gray", "Gold", "White", "Turquoise", "Yellow",
};

template <std::size_t N>
const char* at(const std::array<const char*, N>& table, int index)
{
    return index >= 0 && index < int(N) ? table[std::size_t(index)] : "Black";
}

}  // namespace

const char* DefaultColorText(DrawingKey key, int index)
{
    switch (key) {
    case DrawingKey::ColorC0_: return at(kElementLines, index);
    case DrawingKey::ColorP0_: return at(kElementFills, index);
    case DrawingKey::ColorC1_: return at(kAspectLines, index);
    case DrawingKey::ColorC2_: return at(kGlyphOutlines, index);
    case DrawingKey::ColorP2_: return at(kGlyphFills, index);
    default: return "Black";
    }
}

const char* AspectSymbolDefaultText(int index)
{
    // The conjunction's symbol is black; its line is brown.
    return index == 0 ? "Black" : DefaultColorText(DrawingKey::ColorC1_, index);
}

QColor DrawingColor(DrawingKey key, int index)
{
    return DrawingColor(key, index, DefaultColorText(key, index));
}

}  // namespace caelivo
