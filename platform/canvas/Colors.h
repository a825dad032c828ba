// platform/canvas/Colors.h - the one reader of colour texts.
//
// A colour text is a colour name of the SVG list, in any letter case
// ("Red", "darkslategray"), or "#" followed by exactly eight hexadecimal
// digits AARRGGBB. Anything else is unreadable.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace caelivo::canvas {

// The colour of a text; nothing when the text is unreadable.
std::optional<QColor> ParseColor(const QString& text);

// The colour of a text, or the fallback when it is unreadable.
QColor ColorFromText(const QString& text, const QColor& fallback);

}  // namespace caelivo::canvas
