// platform/canvas/QtCanvas.cpp - drawing calls on QPainter.
#include "platform/canvas/QtCanvas.h"

#include <QPainterPath>

namespace caelivo::canvas {
namespace {

Qt::PenStyle penStyle(Dash d)
{
    return d == Dash::Dash ? Qt::DashLine : Qt::SolidLine;
}

Qt::PenJoinStyle penJoin(Join j)
{
    switch (j) {
    case Join::Round: return Qt::RoundJoin;
    case Join::Bevel: return Qt::BevelJoin;
    case Join::Miter: break;
    }
    return Qt::MiterJoin;
}

Qt::PenCapStyle penCap(Cap c)
{
    switch (c) {
    case Cap::Round: return Qt::RoundCap;
    case Cap::Square: return Qt::SquareCap;
    case Cap::Flat: break;
    }
    return Qt::FlatCap;
}

Qt::Alignment alignment(HAlign h, VAlign v)
{
    Qt::Alignment a;
    a |= h == HAlign::Leading ? Qt::AlignLeft : h == HAlign::Center ? Qt::AlignHCenter : Qt::AlignRight;
    a |= v == VAlign::Leading ? Qt::AlignTop : v == VAlign::Center ? Qt::AlignVCenter : Qt::AlignBottom;
    return a;
}

}  // namespace

QtCanvas::~QtCanvas()
{
    if (painter_.isActive()) painter_.end();
}

void QtCanvas::beginScene()
{
    Canvas::beginScene();
    if (painter_.isActive()) painter_.end();
    if (!target_ || target_->isNull()) return;
    painter_.begin(target_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

void QtCanvas::endScene()
{
    if (painter_.isActive()) painter_.end();
}

void QtCanvas::clear(const QColor& color)
{
    if (!target_ || target_->isNull()) return;
    if (!painter_.isActive()) {
        target_->fill(color);
        return;
    }
    painter_.save();
    painter_.resetTransform();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRect(QPoint(0, 0), target_->size()), color);
    painter_.restore();
}

bool QtCanvas::strokeWith(double opacity)
{
    if (!painter_.isActive()) return false;
    const Stroke& s = state_.stroke;
    painter_.setPen(QPen(QBrush(s.color), s.thickness, penStyle(s.dash), penCap(s.cap), penJoin(s.join)));
    painter_.setBrush(Qt::NoBrush);
    painter_.setOpacity(opacity);
    return true;
}

bool QtCanvas::fillWith(const QColor& color, double opacity)
{
    if (!painter_.isActive()) return false;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.setOpacity(opacity);
    return true;
}

void QtCanvas::line(QPointF from, QPointF to, double opacity)
{
    if (strokeWith(opacity)) painter_.drawLine(QLineF(from, to));
}

void QtCanvas::ellipse(const QRectF& bounds, double opacity)
{
    if (strokeWith(opacity)) painter_.drawEllipse(bounds.normalized());
}

void QtCanvas::filledEllipse(const QRectF& bounds, double opacity)
{
    if (fillWith(state_.fill, opacity)) painter_.drawEllipse(bounds.normalized());
}

void QtCanvas::arc(QPointF centre, double rx, double ry, double start, double sweep, double opacity)
{
    if (!strokeWith(opacity)) return;
    // Qt counts angles counter-clockwise: both are negated.
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    QPainterPath path;
    path.arcMoveTo(bounds, -start);
    path.arcTo(bounds, -start, -sweep);
    painter_.drawPath(path);
}

void QtCanvas::rectangle(const QRectF& rect, double opacity)
{
    if (strokeWith(opacity)) painter_.drawRect(rect.normalized());
}

void QtCanvas::filledRoundedRect(const QRectF& rect, double rx, double ry, double opacity)
{
    if (fillWith(state_.fill, opacity)) painter_.drawRoundedRect(rect.normalized(), rx, ry, Qt::AbsoluteSize);
}

void QtCanvas::filledText(const QRectF& rect, const QString& text, bool wordWrap, HAlign h, VAlign v, double opacity)
{
    if (!painter_.isActive()) return;
    int flags = int(alignment(h, v)) | Qt::TextDontClip;
    // Wrapping only where the text does not fit: a text in a box of its own
    // measured width stays on one line whatever the rounding of the layout.
    if (wordWrap && naturalTextSize(text).width() > rect.width()) flags |= Qt::TextWordWrap;
    // The font is drawn at its reference size, scaled to the asked size.
    const double k = FontScale(state_.font);
    painter_.save();
    painter_.translate(rect.topLeft());
    painter_.scale(k, k);
    painter_.setFont(MappedFont(state_.font));
    painter_.setPen(QPen(state_.fill));
    painter_.setOpacity(opacity);
    painter_.drawText(QRectF(0, 0, rect.width() / k, rect.height() / k), flags, MappedText(state_.font, text));
    painter_.restore();
}

}  // namespace caelivo::canvas
