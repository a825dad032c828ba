// analyses/windows/BioChart.h - the picture of the biorhythm curves.
//
// Drawn on any canvas (the window's bitmap, a recording canvas in tests):
// a title block, the zero line, a vertical line and the day of the month per
// day (solid on the first of a month), one curve per checked cycle and a
// legend along the bottom. A picture narrower than two pixels per day or
// lower than 200 stays white.
#pragma once

#include "analyses/Biorhythms.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <array>

namespace caelivo::canvas {
class Canvas;
}

namespace caelivo {

inline const QColor kBioCycleColors[kBioCycles] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x80, 0x00),
                                                   QColor(0x00, 0x00, 0xFF)};

struct BioPicture {
    const BioRun* run = nullptr;
    QDate start;                                  // the first shown day
    std::array<bool, kBioCycles> shown{true, true, true};
    QString title;                                // first line of the title block
    QString subtitle;                             // the person and birth date
    std::array<QString, kBioCycles> names;        // legend texts
};

// The background of a table cell with a day mark ("+", "-", "!!!", "!");
// invalid for any other text.
QColor BioMarkFill(const QString& text);

// Horizontal pixels per day of a picture `width` wide.
double BioStepOf(double width, int dayCount);

// Clears to white and draws the picture; returns the step per day (0 when
// the picture is too small to draw on).
double DrawBioChart(canvas::Canvas& cv, double width, double height, const BioPicture& picture);

// Marks the shown day `row` (1 to the day count) light blue on the zero line;
// row 0 restores the plain zero line.
void HighlightBioDay(canvas::Canvas& cv, double width, double height, double step, int row);

}  // namespace caelivo
