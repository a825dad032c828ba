// platform/canvas/Coverage.h - antialiased solid lines, rings and discs
// painted straight into a 32-bit premultiplied image.
//
// Qt strokes a wide line or a curve through its general outline stroker and
// path rasterizer, which costs far more than the pixels it touches. These
// shapes are simple enough to cover pixel by pixel: each pixel gets the
// share of it that the shape covers, measured across the shape's edge
// through the pixel centre, and is blended once (source over). Whole pixels
// inside the shape are filled as runs.
//
// Coordinates are device pixels: pixel (i, j) spans [i, i + 1) x [j, j + 1).
// Shapes are clipped to the image.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>

namespace caelivo::canvas::coverage {

// Images these routines paint on: 32-bit premultiplied ARGB, or RGB32.
bool Paintable(const QImage& image);

enum class Ends { Flat, Round, Square };

// A straight line of a width (at least one pixel is covered across it) with
// its ends. A line of no length draws nothing with flat ends, a disc or a
// square with round or square ones.
void FillLine(QImage& image, QPointF from, QPointF to, double width, Ends ends, QRgb premultiplied);

// The outline of a circle: a ring of a width centred on the radius.
void FillRing(QImage& image, QPointF centre, double radius, double width, QRgb premultiplied);

// A filled circle.
void FillDisc(QImage& image, QPointF centre, double radius, QRgb premultiplied);

// The smallest rectangle holding every pixel of a premultiplied image that
// is not transparent (empty when there is none).
QRect DrawnRect(const QImage& image);

// Another premultiplied image laid over this one (source over) with its top
// left corner at a pixel.
void BlendImage(QImage& image, const QImage& over, QPoint at);

}  // namespace caelivo::canvas::coverage
