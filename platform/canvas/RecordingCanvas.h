// platform/canvas/RecordingCanvas.h - a canvas that keeps every call.
//
// Each call is stored with its arguments and a copy of the drawing state it
// used, in call order, so a test can check the figures of a picture, their
// colours and their layer order without reading pixels. Text is measured
// exactly as QtCanvas measures it.
#pragma once

#include "platform/canvas/Canvas.h"

#include <vector>

namespace caelivo::canvas {

enum class Op { BeginScene, EndScene, Clear, Line, Ellipse, FillEllipse, Arc, Rect, FillRoundedRect, Text };

struct Call {
    Op op = Op::Line;
    QPointF p1, p2;        // Line: ends; Arc: p1 the centre
    QRectF rect;           // Ellipse, FillEllipse, Rect, FillRoundedRect, Text
    double rx = 0, ry = 0; // Arc radii; FillRoundedRect corner radii
    double start = 0, sweep = 0;
    QString text;
    bool wordWrap = false;
    HAlign hAlign = HAlign::Leading;
    VAlign vAlign = VAlign::Leading;
    double opacity = 1;
    QColor color;          // Clear: the colour
    DrawState state;       // the state the call used
};

class RecordingCanvas : public Canvas {
public:
    void beginScene() override;
    void endScene() override;
    void clear(const QColor& color) override;

protected:
    void line(QPointF from, QPointF to, double opacity) override;
    void ellipse(const QRectF& bounds, double opacity) override;
    void filledEllipse(const QRectF& bounds, double opacity) override;
    void arc(QPointF centre, double rx, double ry, double start, double sweep, double opacity) override;
    void rectangle(const QRectF& rect, double opacity) override;
    void filledRoundedRect(const QRectF& rect, double rx, double ry, double opacity) override;
    void filledText(const QRectF& rect, const QString& text, bool wordWrap, HAlign h, VAlign v, double opacity) override;

public:
    const std::vector<Call>& calls() const { return calls_; }
    void reset() { calls_.clear(); }

private:
    Call& record(Op op, double opacity);

    std::vector<Call> calls_;
};

}  // namespace caelivo::canvas
