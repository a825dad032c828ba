// analyses/windows/BioChart.cpp - the picture of the biorhythm curves.
#include "analyses/windows/BioChart.h"

#include "core/Formatting.h"
#include "platform/canvas/Canvas.h"

#include <cmath>

namespace caelivo {

using canvas::HAlign;
using canvas::VAlign;

namespace {

// Halves to even, as the platform rounds.
double roundEven(double x)
{
    // nearbyint follows the current rounding mode, by default to the nearest with halves to even:
    // 2.5 becomes 2 and 3.5 becomes 4. std::round would give 3 for the first.
    return std::nearbyint(x);
}

// Used for the picture and again for the highlight, where painting the same line over the old mark
// removes it. It also leaves a solid stroke of thickness 2 behind, which the mark then uses.
void drawZeroLine(canvas::Canvas& cv, double width, double y)
{
    cv.setStrokeColor(Qt::black);
    cv.setStrokeThickness(2);
    cv.setStrokeDash(canvas::Dash::Solid);
    cv.setStrokeJoin(canvas::Join::Round);
    cv.drawLine({10, y}, {width - 10, y});
}

}  // namespace

QColor BioMarkFill(const QString& text)
{
    if (text == u"+") return QColor::fromRgba(0xFF87CEEB);
    if (text == u"-") return QColor::fromRgba(0xFFFFFFE0);
    if (text == u"!!!") return QColor::fromRgba(0xFFFF0000);
    if (text == u"!") return QColor::fromRgba(0xFFFF69B4);
    return {};
}

double BioStepOf(double width, int dayCount)
{
    // n days have n - 1 gaps between margins of 10 pixels: 620 pixels and 31 days give 600 / 30 =
    // 20. A single day gives 0 instead of a division by zero, and DrawBioChart then treats the
    // picture as too small.
    return dayCount > 1 ? (width - 20) / double(dayCount - 1) : 0;
}

double DrawBioChart(canvas::Canvas& cv, double width, double height, const BioPicture& picture)
{
    cv.beginScene();
    cv.clear(Qt::white);
    const BioRun& run = *picture.run;
    const double step = BioStepOf(width, run.dayCount);
    // The canvas is already white here. The scene still has to be ended, and the returned 0 tells
    // the callers that there are no days to drag or mark.
    if (step < 2 || height < 200) {
        cv.endScene();
        return 0;
    }
    const double mid = roundEven(height / 2);

    // Title block.
    cv.setFontFamily(QStringLiteral("Arial"));
    cv.setFillColor(Qt::black);
    cv.setFontSize(16);
    cv.setFontBold(true);
    cv.fillText(QRectF(QPointF(0, 5), QPointF(width, 40)), picture.title, false, HAlign::Center, VAlign::Leading);
    cv.setFontSize(14);
    cv.setFontBold(false);
    // Same rectangle as the title, but aligned to its bottom, which puts the second line beneath
    // the first.
    cv.fillText(QRectF(QPointF(0, 5), QPointF(width, 40)), picture.subtitle, false, HAlign::Center, VAlign::Trailing);

    drawZeroLine(cv, width, mid);

    // A dotted line and the day of the month per day; the first of a month
    // gets a solid line over the dotted one.
    cv.setFontSize(8);
    for (int j = 1; j <= run.dayCount; ++j) {
        // Day 1 stands at x = 10 and the last day at width - 10, the ends of the zero line.
        const double x = 10 + (j - 1) * step;
        const QDate day = picture.start.addDays(j - 1);
        cv.setStrokeColor(QColor(0xC0, 0xC0, 0xC0));
        cv.setStrokeThickness(1);
        cv.setStrokeDash(canvas::Dash::Dash);
        cv.drawLine({x, height - 50}, {x, 50});
        if (day.day() == 1) {
            cv.setStrokeDash(canvas::Dash::Solid);
            cv.drawLine({x, height - 50}, {x, 50});
        }
        cv.setFillColor(Qt::black);
        cv.fillText(QRectF(QPointF(x - 10, height - 50), QPointF(x + 10, height - 40)), QString::number(day.day()),
                    false, HAlign::Center, VAlign::Leading);
    }

    // The curves, one segment per pair of neighbouring days.
    const double amplitude = (height - 100) / 2;
    cv.setStrokeThickness(3);
    cv.setStrokeDash(canvas::Dash::Solid);
    for (int c = 0; c < kBioCycles; ++c) {
        if (!picture.shown[std::size_t(c)]) continue;
        const auto& values = run.values[std::size_t(c)];
        cv.setStrokeColor(kBioCycleColors[c]);
        // The day index starts at 1, matching the rows of the table; element 0 of the values is
        // not drawn.
        const auto point = [&](int j) {
            return QPointF(10 + (j - 1) * step, roundEven(height / 2 - amplitude * values[std::size_t(j)]));
        };
        for (int j = 1; j < run.dayCount; ++j) cv.drawLine(point(j), point(j + 1));
    }

    // Legend along the bottom.
    const double y = height - 20;
    double x0 = 10;
    cv.setFontSize(12);
    cv.setStrokeThickness(2);
    for (int c = 0; c < kBioCycles; ++c) {
        if (!picture.shown[std::size_t(c)]) continue;
        const QString& name = picture.names[std::size_t(c)];
        const double textWidth = cv.textWidth(name);
        cv.setStrokeColor(kBioCycleColors[c]);
        cv.drawLine({x0 + 10, y}, {x0 + 65, y});
        cv.setFillColor(kBioCycleColors[c]);
        cv.fillText(QRectF(QPointF(x0 + 65, y - 10), QPointF(x0 + 75 + textWidth, y + 10)), name, false,
                    HAlign::Center, VAlign::Center);
        // Moves past the 65 pixels up to the text and its 10 extra pixels: a name 40 wide advances
        // by 115.
        x0 += roundEven(textWidth) + 75;
    }
    cv.endScene();
    return step;
}

void HighlightBioDay(canvas::Canvas& cv, double width, double height, double step, int row)
{
    if (step <= 0) return;
    const double mid = roundEven(height / 2);
    cv.beginScene();
    drawZeroLine(cv, width, mid);
    cv.setStrokeColor(Qt::white);
    // The last day's mark runs past the end of the zero line, so redrawing that line does not
    // cover it. With width 620, 31 days and step 20 it would go from 610 to 630; the white stroke
    // removes the remainder in the margin.
    cv.drawLine({width - 8, mid}, {width, mid});
    if (row > 0) {
        cv.setStrokeColor(QColor(0xAD, 0xD8, 0xE6));
        // From the day's own line to that of the next day.
        cv.drawLine({10 + (row - 1) * step, mid}, {10 + row * step, mid});
    }
    cv.endScene();
}

}  // namespace caelivo
