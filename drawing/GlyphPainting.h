// drawing/GlyphPainting.h - what the glyph painters share: the frame every
// painter follows and the small drawing vocabulary of their figures.
// Internal to drawing/.
#pragma once

#include "drawing/DrawingState.h"
#include "platform/canvas/Canvas.h"

#include <QString>

#include <cmath>

namespace caelivo::glyphs {

inline const double kSin45 = std::sin(45 * kRad);

// One painter at work: its colour index, the box corner and the size S and
// stroke T in force.
struct Painter {
    canvas::Canvas& cv;
    int n;
    double x, y;
    double S, T;

    static double r(double v) { return Round(v); }

    void line(double x1, double y1, double x2, double y2) const { cv.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    // Ellipse inscribed in [left, top, right, bottom].
    void filledOutlined(double l, double t, double rt, double b) const
    {
        const QRectF box(QPointF(l, t), QPointF(rt, b));
        cv.fillEllipse(box);
        cv.drawEllipse(box);
    }
    void arc(double cx, double cy, double rx, double ry, double start, double sweep) const
    {
        cv.drawArc(QPointF(cx, cy), rx, ry, start, sweep);
    }

    // Fill colour of the filled parts: ColorP2_n when ColorPoz2_n is on,
    // else the background colour.
    QColor partColor() const;
    void chooseFill() const { cv.setFillColor(partColor()); }
    QColor outlineColor() const;

    // The first three letters of a name, upper-cased, in the label font,
    // centred in a rectangle.
    void label(const QRectF& rect, const QString& name) const;
};

// Figures of the painters 10..29 (PointGlyphs.cpp).
void PaintPointFigure(const Painter& p, const QString& name);

}  // namespace caelivo::glyphs
