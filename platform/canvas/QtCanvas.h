// platform/canvas/QtCanvas.h - the canvas that paints on a QImage.
//
// The image keeps its device pixel ratio: drawing is in picture units and
// Qt scales to pixels. Painting is antialiased. Calls made outside a scene
// draw nothing (there is no painter then), except clear().
#pragma once

#include "platform/canvas/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

namespace caelivo::canvas {

class QtCanvas : public Canvas {
public:
    // The image must outlive the canvas; it may be replaced between scenes.
    explicit QtCanvas(QImage* target) : target_(target) {}
    ~QtCanvas() override;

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

private:
    bool strokeWith(double opacity);
    bool fillWith(const QColor& color, double opacity);
    bool opaqueSolidStroke(double opacity) const;
    // Hands the painter a pen, brush or opacity only when it changes.
    void usePen(const QPen& pen);
    void useBrush(const QBrush& brush);
    void useOpacity(double opacity);
    // Lines of one pen in a row are handed to the painter together, and so
    // are opaque arcs of one pen (one stroke of all of them).
    void flushLines();

    QImage* target_;
    QPainter painter_;
    QPen pen_;
    QBrush brush_;
    double opacity_ = 1;
    TextFont fontKey_;
    QFont font_;
    bool fontSet_ = false;
    QVector<QLineF> pendingLines_;
    QPainterPath pendingArcs_;
};

}  // namespace caelivo::canvas
