// platform/ui/GridHtml.h - the grid's small cell mark-up.
//
// Only three tags mean something: "<b>" starts bold, "</b>" ends it and
// "<br>" breaks the line (letter case of the tags does not matter). Every
// other "<", ">" and "&" is text, so a cell can show "a < b" or "R&D" as
// typed and nothing in a cell is ever interpreted as HTML by Qt.
#pragma once

#include <QList>
#include <QString>

namespace caelivo::ui {

struct HtmlRun {
    QString text;
    bool bold = false;
    bool operator==(const HtmlRun&) const = default;
};
using HtmlLine = QList<HtmlRun>;

// The lines of a cell, each a list of runs (an empty line has no runs).
QList<HtmlLine> ParseCellHtml(const QString& text);
// The text without mark-up, "<br>" as "\n".
QString CellPlainText(const QString& text);
// True when the text holds any of the three tags.
bool HasCellMarkup(const QString& text);

}  // namespace caelivo::ui
