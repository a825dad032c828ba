// analyses/windows/SunDiagram.cpp - the picture of the Sun's day.
#include "analyses/windows/SunDiagram.h"

#include "platform/canvas/Canvas.h"

#include <QColor>

namespace caelivo {

// Paints one day of the Sun onto a canvas the caller supplies and keeps no state between calls.
// One vertical scale, with the horizon at mid-height, places the bands, the degree marks, the
// curve and the Sun's disc, so they stay aligned. Painting runs from back to front: sky and
// twilight, axes and scales, altitude curve, Sun, title. The sky above the horizon takes its
// colour from the altitude at the chosen time, checked from the highest threshold down with each
// bound belonging to the brighter step.
unsigned SunSkyColour(double altitude)
{
    if (altitude >= 0) return 0xFF87CEFA;
    if (altitude >= -6) return 0xFFD3D3D3;
    if (altitude >= -12) return 0xFFA9A9A9;
    if (altitude >= -18) return 0xFF696969;
    return 0xFF000000;
}

bool DrawSunDiagram(canvas::Canvas& c, QSize size, const SunDayResult& day, double time, const QString& title)
{
    // Returning before beginScene leaves the canvas untouched, with no scene to close.
    if (size.width() < 100 || size.height() < 100) return false;
    using canvas::HAlign;
    using canvas::VAlign;
    const double left = 30, top = 20;
    // For a size of 635 by 385, W is 600, H is 360 and y0 is 200, so one degree is 2 pixels:
    // altitude 45 falls at y 110, and 90 exactly on the top edge.
    const double W = size.width() - 35.0, H = size.height() - 25.0;
    const double y0 = top + H / 2;
    const auto yOf = [&](double altitude) { return y0 - H * altitude / 180; };
    const QColor axis = QColor::fromRgba(0xFF1E90FF);

    c.beginScene();
    c.clear(QColor::fromRgba(kSunBackground));
    // The sky at the chosen time above the horizon, night below it with the
    // twilight bands.
    const auto band = [&](double fromY, double toY, unsigned colour) {
        c.setFillColor(QColor::fromRgba(colour));
        c.fillRoundedRect(QRectF(left, fromY, W, toY - fromY), 0, 0);
    };
    band(top, y0, SunSkyColour(day.altitudeNow));
    // Black fills the whole lower half first and the three twilight bands then cover its upper
    // part. Drawn last, it would hide them.
    band(y0, top + H, 0xFF000000);
    band(y0, yOf(-6), 0xFFD3D3D3);
    band(yOf(-6), yOf(-12), 0xFFA9A9A9);
    band(yOf(-12), yOf(-18), 0xFF696969);

    c.setStrokeColor(axis);
    c.setStrokeThickness(1);
    c.drawLine(QPointF(left, y0), QPointF(left + W, y0));
    c.drawLine(QPointF(left, top), QPointF(left, top + H));

    c.setFontFamily(QStringLiteral("Arial"));
    c.setFontSize(10);
    c.setFontBold(false);
    c.setFillColor(axis);
    for (int i = -9; i <= 9; ++i) {
        const double y = yOf(10.0 * i);
        c.drawLine(QPointF(25, y), QPointF(30, y));
        c.fillText(QRectF(2, y - 5, 21, 10), QString::number(10 * i), false, HAlign::Trailing, VAlign::Center);
    }
    // Hours 0 and 24 are the edges of the plot and get no tick. With W at 600, hour 6 stands at x
    // 180.
    for (int h = 1; h <= 23; ++h) {
        const double x = left + h * W / 24;
        c.drawLine(QPointF(x, y0 - 3), QPointF(x, y0 + 3));
        c.fillText(QRectF(x - 10, y0 + 4, 20, 10), QString::number(h), false, HAlign::Center, VAlign::Center);
    }

    // The altitude over the day.
    c.setStrokeColor(QColor::fromRgba(0xFFFFFF00));
    c.setStrokeThickness(2);
    for (int k = 1; k < kSunSamples; ++k)
        c.drawLine(QPointF(left + W * (k - 1) / 95, yOf(day.samples[std::size_t(k - 1)])),
                   QPointF(left + W * k / 95, yOf(day.samples[std::size_t(k)])));

    // The Sun at the chosen time.
    const QPointF sun(left + W * time, yOf(day.altitudeNow));
    c.setFillColor(QColor::fromRgba(0xFFFFFF00));
    c.fillEllipse(QRectF(sun.x() - 12.5, sun.y() - 12.5, 25, 25));
    c.setStrokeColor(Qt::black);
    c.setStrokeThickness(1);
    c.drawEllipse(QRectF(sun.x() - 12.5, sun.y() - 12.5, 25, 25));
    c.setFillColor(Qt::black);
    c.fillEllipse(QRectF(sun.x() - 2.5, sun.y() - 2.5, 5, 5));

    c.setFontSize(16);
    c.setFontBold(true);
    c.setFillColor(axis);
    c.fillText(QRectF(0, 0, size.width(), 20), title, false, HAlign::Center, VAlign::Center);
    c.endScene();
    return true;
}

}  // namespace caelivo
