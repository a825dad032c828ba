// drawing/DrawingSettings.h - the settings the chart drawing reads.
//
// Every read of a drawing or colour setting goes through here. While a
// redraw runs (a SettingsMemo is alive), each key is looked up in the
// settings store once and its value kept until the redraw ends: nothing
// writes settings while a picture is drawn, and the next redraw reads them
// all again. Outside a redraw every read goes to the store.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

namespace caelivo {

// The keys; the indexed ones append their number (ColorC1_ + 3 is
// "ColorC1_3", KreslitAspekty + 4 is "KreslitAspekty4").
enum class DrawingKey : std::uint8_t {
    ColorC0_,        // 0..11: wheel and chart elements, line colours
    ColorP0_,        // 0..11: their fill colours
    ColorPoz0_,      // 0..11: fill on
    ColorC1_,        // 0..19: aspect kind - 1
    ColorC2_,        // 0..29: glyph painter, outline
    ColorP2_,        // 0..29: glyph painter, fill
    ColorPoz2_,      // 0..29: glyph painter, fill on
    KreslitAspekty,  // 0..4: chart mode
    AspektDum,       // 0..4: chart mode
    MysAspekt,
    AspektyAccu,
    MysAspektOnly,
    AspektSymbol,
    AspektSymbolMys,
    KreslitDekany,
    InfoText,
    VnitrniKruh,
    Sider,
    Orientace,
};

// ReadSetting, ReadSettingFlag and the colour of a colour setting (its
// default when missing, empty or unreadable), by key and index.
QString DrawingSetting(DrawingKey key, int index, const QString& defaultValue);
bool DrawingFlag(DrawingKey key, int index, bool defaultValue);
QColor DrawingColor(DrawingKey key, int index, const char* defaultText);

// The default colour text of a colour key (ColorC*_ and ColorP*_ families),
// the one table the drawing and the colour window share; "Black" for any
// other key or an index out of range.
const char* DefaultColorText(DrawingKey key, int index);
// The default of an aspect kind's symbol (index = kind - 1): the line's,
// except the conjunction's black symbol.
const char* AspectSymbolDefaultText(int index);
// The colour of a colour key with its default from that table.
QColor DrawingColor(DrawingKey key, int index);

inline bool DrawingFlag(DrawingKey key, bool defaultValue)
{
    return DrawingFlag(key, 0, defaultValue);
}
inline QColor DrawingColor(DrawingKey key, const char* defaultText)
{
    return DrawingColor(key, 0, defaultText);
}

// While alive, the picture is drawn for white paper: the background
// (ColorP0_0) is white, and every line, text and glyph colour that would
// read on white with a contrast below 3:1 is black. Colours drawn on a disc
// of their own keep theirs. Nothing stored changes.
class PictureOnWhite {
public:
    PictureOnWhite();
    ~PictureOnWhite();
    PictureOnWhite(const PictureOnWhite&) = delete;
    PictureOnWhite& operator=(const PictureOnWhite&) = delete;
};

// Keeps the values read while it lives; forgets them when it ends.
class SettingsMemo {
public:
    SettingsMemo();
    ~SettingsMemo();
    SettingsMemo(const SettingsMemo&) = delete;
    SettingsMemo& operator=(const SettingsMemo&) = delete;
};

}  // namespace caelivo
