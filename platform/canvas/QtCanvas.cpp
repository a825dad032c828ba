// platform/canvas/QtCanvas.cpp - drawing calls on QPainter.
#include "platform/canvas/QtCanvas.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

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
    endScene();
}

void QtCanvas::beginScene()
{
    Canvas::beginScene();
    endScene();
    if (!target_ || target_->isNull()) return;
    painter_.begin(target_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    pen_ = painter_.pen();
    brush_ = painter_.brush();
    opacity_ = painter_.opacity();
    fontSet_ = false;
}

void QtCanvas::endScene()
{
    flushLines();
    if (painter_.isActive()) painter_.end();
}

void QtCanvas::clear(const QColor& color)
{
    if (!target_ || target_->isNull()) return;
    flushLines();
    if (!painter_.isActive()) {
        target_->fill(color);
        return;
    }
    const QTransform kept = painter_.transform();
    painter_.resetTransform();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRect(QPoint(0, 0), target_->size()), color);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setTransform(kept);
}

void QtCanvas::usePen(const QPen& pen)
{
    if (pen == pen_) return;
    pen_ = pen;
    painter_.setPen(pen);
}

void QtCanvas::useBrush(const QBrush& brush)
{
    if (brush == brush_) return;
    brush_ = brush;
    painter_.setBrush(brush);
}

void QtCanvas::useOpacity(double opacity)
{
    if (opacity == opacity_) return;
    opacity_ = opacity;
    painter_.setOpacity(opacity);
}

void QtCanvas::flushLines()
{
    if (!pendingLines_.isEmpty()) {
        painter_.drawLines(pendingLines_);
        pendingLines_.clear();
    }
    if (!pendingArcs_.isEmpty()) {
        painter_.drawPath(pendingArcs_);
        pendingArcs_.clear();
    }
}

bool QtCanvas::strokeWith(double opacity)
{
    if (!painter_.isActive()) return false;
    flushLines();
    const Stroke& s = state_.stroke;
    usePen(QPen(QBrush(s.color), s.thickness, penStyle(s.dash), penCap(s.cap), penJoin(s.join)));
    useBrush(Qt::NoBrush);
    useOpacity(opacity);
    return true;
}

bool QtCanvas::fillWith(const QColor& color, double opacity)
{
    if (!painter_.isActive()) return false;
    flushLines();
    usePen(Qt::NoPen);
    useBrush(color);
    useOpacity(opacity);
    return true;
}

bool QtCanvas::opaqueSolidStroke(double opacity) const
{
    const Stroke& s = state_.stroke;
    return s.dash == Dash::Solid && s.color.alpha() == 255 && opacity >= 1;
}

void QtCanvas::line(QPointF from, QPointF to, double opacity)
{
    if (!painter_.isActive()) return;
    const Stroke& s = state_.stroke;
    // Qt strokes a wide line with round caps through its general path
    // rasterizer, which grows slow with the length of the line; a
    // flat-capped line has a fast path. A long opaque solid line is the same
    // figure as a flat-capped line with a disc of its width at each end, and
    // is drawn so.
    constexpr double kLongLine = 32;
    const bool asFlatLineAndDiscs = s.cap == Cap::Round && s.thickness > 1 && opaqueSolidStroke(opacity) &&
                                    QLineF(from, to).length() > kLongLine;
    if (!asFlatLineAndDiscs) {
        const QPen pen(QBrush(s.color), s.thickness, penStyle(s.dash), penCap(s.cap), penJoin(s.join));
        if (pen != pen_ || opacity != opacity_ || !pendingArcs_.isEmpty()) flushLines();
        usePen(pen);
        useOpacity(opacity);
        pendingLines_.append(QLineF(from, to));
        return;
    }
    flushLines();
    useOpacity(opacity);
    usePen(QPen(QBrush(s.color), s.thickness, Qt::SolidLine, Qt::FlatCap, penJoin(s.join)));
    painter_.drawLine(QLineF(from, to));
    usePen(Qt::NoPen);
    useBrush(s.color);
    const double r = s.thickness / 2;
    painter_.drawEllipse(from, r, r);
    painter_.drawEllipse(to, r, r);
}

void QtCanvas::ellipse(const QRectF& bounds, double opacity)
{
    if (!strokeWith(opacity)) return;
    const QRectF r = bounds.normalized();
    const double rx = r.width() / 2, ry = r.height() / 2;
    // Qt rasterizes the outline of a large curve slowly (half a millisecond
    // for the wheel's circles); an opaque solid outline is drawn as a
    // polygon of flat-capped chords whose distance from the curve stays
    // under a twentieth of a picture unit.
    constexpr double kLargeRadius = 100;
    constexpr double kChordError = 0.05;
    const double radius = std::max(rx, ry);
    if (radius < kLargeRadius || !opaqueSolidStroke(opacity)) {
        painter_.drawEllipse(r);
        return;
    }
    const int n = int(std::ceil(std::numbers::pi / std::acos(1 - kChordError / radius)));
    const QPointF c = r.center();
    QVector<QLineF> chords;
    chords.reserve(n);
    QPointF previous(c.x() + rx, c.y());
    for (int k = 1; k <= n; ++k) {
        const double t = 2 * std::numbers::pi * k / n;
        const QPointF next(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
        chords.append(QLineF(previous, next));
        previous = next;
    }
    const Stroke& s = state_.stroke;
    usePen(QPen(QBrush(s.color), s.thickness, Qt::SolidLine, Qt::FlatCap, penJoin(s.join)));
    painter_.drawLines(chords);
}

void QtCanvas::filledEllipse(const QRectF& bounds, double opacity)
{
    if (fillWith(state_.fill, opacity)) painter_.drawEllipse(bounds.normalized());
}

void QtCanvas::arc(QPointF centre, double rx, double ry, double start, double sweep, double opacity)
{
    if (!painter_.isActive()) return;
    const Stroke& s = state_.stroke;
    const QPen pen(QBrush(s.color), s.thickness, penStyle(s.dash), penCap(s.cap), penJoin(s.join));
    // Arcs of one opaque pen in a row (the fills of crescents) are stroked
    // together: each stroke has a fixed cost, and where opaque strokes
    // overlap one stroke of all covers the same.
    const bool joinable = opaqueSolidStroke(opacity) && !pendingArcs_.isEmpty() && pen == pen_;
    if (!joinable) {
        flushLines();
        usePen(pen);
        useBrush(Qt::NoBrush);
        useOpacity(opacity);
    }
    // Qt counts angles counter-clockwise: both are negated.
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    pendingArcs_.arcMoveTo(bounds, -start);
    pendingArcs_.arcTo(bounds, -start, -sweep);
    if (!opaqueSolidStroke(opacity)) flushLines();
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
    flushLines();
    int flags = int(alignment(h, v)) | Qt::TextDontClip;
    // Wrapping only where the text does not fit: a text in a box of its own
    // measured width stays on one line whatever the rounding of the layout.
    if (wordWrap && naturalTextSize(text).width() > rect.width()) flags |= Qt::TextWordWrap;
    if (!fontSet_ || !(fontKey_ == state_.font)) {
        fontKey_ = state_.font;
        font_ = MappedFont(fontKey_);
        painter_.setFont(font_);
        fontSet_ = true;
    }
    usePen(QPen(state_.fill));
    useOpacity(opacity);
    // The font is loaded at a whole pixel size and scaled to the asked size.
    const double k = FontScale(state_.font);
    if (k == 1) {
        painter_.drawText(rect, flags, MappedText(state_.font, text));
        return;
    }
    const QTransform kept = painter_.transform();
    painter_.translate(rect.topLeft());
    painter_.scale(k, k);
    painter_.drawText(QRectF(0, 0, rect.width() / k, rect.height() / k), flags, MappedText(state_.font, text));
    painter_.setTransform(kept);
}

}  // namespace caelivo::canvas
