// platform/canvas/RecordingCanvas.cpp - every call kept with its state.
#include "platform/canvas/RecordingCanvas.h"

namespace caelivo::canvas {

// Turns drawing calls into a list of Call entries. The overrides hand an op and an opacity to
// record(), which appends an entry and returns a reference to it; they then fill in the fields
// their figure uses, and the others keep the defaults set in Call. The reference points into
// calls_, so finish with it before the next record() or reset(), which may move or destroy the
// entry.
Call& RecordingCanvas::record(Op op, double opacity)
{
    Call& c = calls_.emplace_back();
    c.op = op;
    c.opacity = opacity;
    // Held by value, so assigning to state_ later does not alter entries already recorded.
    c.state = state_;
    return c;
}

void RecordingCanvas::beginScene()
{
    // The base runs first, so the BeginScene entry holds state_ as the base leaves it.
    Canvas::beginScene();
    record(Op::BeginScene, 1);
}

void RecordingCanvas::endScene()
{
    record(Op::EndScene, 1);
}

void RecordingCanvas::clear(const QColor& color)
{
    record(Op::Clear, 1).color = color;
}

void RecordingCanvas::line(QPointF from, QPointF to, double opacity)
{
    Call& c = record(Op::Line, opacity);
    c.p1 = from;
    c.p2 = to;
}

void RecordingCanvas::ellipse(const QRectF& bounds, double opacity)
{
    record(Op::Ellipse, opacity).rect = bounds;
}

void RecordingCanvas::filledEllipse(const QRectF& bounds, double opacity)
{
    record(Op::FillEllipse, opacity).rect = bounds;
}

void RecordingCanvas::arc(QPointF centre, double rx, double ry, double start, double sweep, double opacity)
{
    Call& c = record(Op::Arc, opacity);
    // An arc leaves rect and p2 at their defaults; its extent is p1 plus or minus rx and ry.
    c.p1 = centre;
    c.rx = rx;
    c.ry = ry;
    c.start = start;
    c.sweep = sweep;
}

void RecordingCanvas::rectangle(const QRectF& rect, double opacity)
{
    record(Op::Rect, opacity).rect = rect;
}

void RecordingCanvas::filledRoundedRect(const QRectF& rect, double rx, double ry, double opacity)
{
    Call& c = record(Op::FillRoundedRect, opacity);
    c.rect = rect;
    c.rx = rx;
    c.ry = ry;
}

void RecordingCanvas::filledText(const QRectF& rect, const QString& text, bool wordWrap, HAlign h, VAlign v,
                               double opacity)
{
    Call& c = record(Op::Text, opacity);
    c.rect = rect;
    c.text = text;
    c.wordWrap = wordWrap;
    c.hAlign = h;
    c.vAlign = v;
}

}  // namespace caelivo::canvas
