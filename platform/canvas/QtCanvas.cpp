// platform/canvas/QtCanvas.cpp - drawing calls on QPainter.
#include "platform/canvas/QtCanvas.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>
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
    // A scene still open ends here; layers started by a clear() before the
    // scene go on into it.
    if (painter_.isActive()) endScene();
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
    if (holding_ && painter_.isActive()) paintHeld();
    holding_ = false;
    flushLines();
    if (painter_.isActive()) painter_.end();
    // A scene without a clear has no layers; it is remembered as none.
    constexpr size_t kPastScenes = 3;
    if (pastScenes_.size() == kPastScenes) pastScenes_.erase(pastScenes_.begin());
    if (layering_)
        pastScenes_.push_back({base_, std::move(calls_), std::move(marks_)});
    else
        pastScenes_.push_back({});
    layering_ = false;
    calls_.clear();
    marks_.clear();
    takenLayer_ = -1;
    candidates_.clear();
}

void QtCanvas::clear(const QColor& color)
{
    if (!target_ || target_->isNull()) return;
    flushLines();
    // Calls held back are covered by the clear: they are dropped.
    holding_ = false;
    if (!painter_.isActive()) {
        target_->fill(color);
    } else {
        const QTransform kept = painter_.transform();
        painter_.resetTransform();
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
        painter_.fillRect(QRect(QPoint(0, 0), target_->size()), color);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.setTransform(kept);
    }
    startLayers(color);
}

QtCanvas::Base QtCanvas::currentBase() const
{
    if (!target_ || target_->isNull()) return {};
    return {target_->size(), target_->devicePixelRatio(), target_->format(), {}};
}

void QtCanvas::startLayers(const QColor& clearColor)
{
    layering_ = true;
    base_ = currentBase();
    base_.clearColor = clearColor;
    calls_.clear();
    marks_.clear();
    takenLayer_ = -1;
    candidates_.clear();
    for (size_t k = 0; k < kept_.size(); ++k)
        if (kept_[k].base == base_) candidates_.push_back(k);
    holding_ = !candidates_.empty();
}

void QtCanvas::dropLayers()
{
    if (holding_ && painter_.isActive()) paintHeld();
    holding_ = false;
    takenLayer_ = -1;
    candidates_.clear();
    kept_.clear();
    pastScenes_.clear();
}

bool QtCanvas::hold(Command&& command)
{
    if (!layering_) return false;
    calls_.push_back(std::move(command));
    if (!holding_) return false;
    // Kept layers that no longer begin with the calls so far drop out.
    const size_t i = calls_.size() - 1;
    std::erase_if(candidates_, [&](size_t k) { return i >= kept_[k].calls.size() || !(kept_[k].calls[i] == calls_[i]); });
    if (candidates_.empty()) paintHeld();
    return true;
}

void QtCanvas::markLayer()
{
    if (!layering_ || !painter_.isActive()) return;
    // Batches never reach across a mark, so a layer painted and a layer
    // put back leave the same pixels for what follows.
    flushLines();
    marks_.push_back(calls_.size());

    if (holding_) {
        // The candidates begin with every call so far; one of just these
        // calls is the layer.
        const auto whole = std::find_if(candidates_.begin(), candidates_.end(),
                                        [&](size_t k) { return kept_[k].calls.size() == calls_.size(); });
        if (whole != candidates_.end()) {
            takenLayer_ = int(*whole);
            kept_[*whole].lastUse = ++useClock_;
            ++layersReused_;
            // Longer kept layers may still follow.
            std::erase_if(candidates_, [&](size_t k) { return kept_[k].calls.size() <= calls_.size(); });
            if (candidates_.empty()) paintHeld();
            return;
        }
        return;
    }

    // A layer drawn again within a few scenes (a redraw, or the mouse
    // entering and leaving a glyph) is kept; one seen once is not, so a
    // picture that changes at every redraw costs no copies.
    const bool seenBefore = std::any_of(pastScenes_.begin(), pastScenes_.end(), [&](const PastScene& past) {
        return past.base == base_ && std::find(past.marks.begin(), past.marks.end(), calls_.size()) != past.marks.end() &&
               std::equal(calls_.begin(), calls_.end(), past.calls.begin());
    });
    if (!seenBefore || currentBase() != Base{base_.size, base_.ratio, base_.format, {}}) return;
    for (const KeptLayer& layer : kept_)
        if (layer.base == base_ && layer.calls == calls_) return;
    // A few layers are kept (the least recently used one makes room).
    constexpr size_t kKeptLayers = 3;
    if (kept_.size() < kKeptLayers) kept_.emplace_back();
    KeptLayer& layer = *std::min_element(kept_.begin(), kept_.end(),
                                         [](const KeptLayer& a, const KeptLayer& b) { return a.lastUse < b.lastUse; });
    layer.base = base_;
    layer.calls = calls_;
    layer.pixels = target_->copy();
    layer.lastUse = ++useClock_;
}

void QtCanvas::paintHeld()
{
    holding_ = false;
    candidates_.clear();
    size_t from = 0;
    const Base now = currentBase();
    const bool sameImage = now == Base{base_.size, base_.ratio, base_.format, {}};
    if (takenLayer_ >= 0 && sameImage) {
        const QImage& pixels = kept_[size_t(takenLayer_)].pixels;
        const qsizetype rowBytes = std::min(pixels.bytesPerLine(), target_->bytesPerLine());
        for (int y = 0; y < pixels.height(); ++y) std::memcpy(target_->scanLine(y), pixels.constScanLine(y), size_t(rowBytes));
        from = kept_[size_t(takenLayer_)].calls.size();
    } else if (!sameImage) {
        // The image was replaced since the clear: it starts again from the
        // clear colour.
        const QTransform kept = painter_.transform();
        painter_.resetTransform();
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
        painter_.fillRect(QRect(QPoint(0, 0), target_->size()), base_.clearColor);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.setTransform(kept);
    }
    takenLayer_ = -1;
    const DrawState live = state_;
    for (size_t i = from; i < calls_.size(); ++i) {
        // A layer mark passed while holding breaks batches as it does when
        // painting directly.
        if (std::find(marks_.begin(), marks_.end(), i) != marks_.end()) flushLines();
        state_ = calls_[i].state;
        paint(calls_[i]);
    }
    state_ = live;
}

void QtCanvas::paint(const Command& c)
{
    const auto& v = c.v;
    switch (c.kind) {
    case Command::Kind::Line: paintLine(QPointF(v[0], v[1]), QPointF(v[2], v[3]), c.opacity); break;
    case Command::Kind::Ellipse: paintEllipse(QRectF(v[0], v[1], v[2], v[3]), c.opacity); break;
    case Command::Kind::FilledEllipse: paintFilledEllipse(QRectF(v[0], v[1], v[2], v[3]), c.opacity); break;
    case Command::Kind::Arc: paintArc(QPointF(v[0], v[1]), v[2], v[3], v[4], v[5], c.opacity); break;
    case Command::Kind::Rect: paintRect(QRectF(v[0], v[1], v[2], v[3]), c.opacity); break;
    case Command::Kind::RoundedRect:
        paintRoundedRect(QRectF(v[0], v[1], v[2], v[3]), v[4], v[5], c.opacity);
        break;
    case Command::Kind::Text: paintText(QRectF(v[0], v[1], v[2], v[3]), c.text, c.wordWrap, c.hAlign, c.vAlign, c.opacity); break;
    }
}

void QtCanvas::line(QPointF from, QPointF to, double opacity)
{
    if (!painter_.isActive()) return;
    if (hold({Command::Kind::Line, {from.x(), from.y(), to.x(), to.y()}, {}, false, {}, {}, opacity, state_})) return;
    paintLine(from, to, opacity);
}

void QtCanvas::ellipse(const QRectF& bounds, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::Ellipse;
    if (hold({k, {bounds.x(), bounds.y(), bounds.width(), bounds.height()}, {}, false, {}, {}, opacity, state_})) return;
    paintEllipse(bounds, opacity);
}

void QtCanvas::filledEllipse(const QRectF& bounds, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::FilledEllipse;
    if (hold({k, {bounds.x(), bounds.y(), bounds.width(), bounds.height()}, {}, false, {}, {}, opacity, state_})) return;
    paintFilledEllipse(bounds, opacity);
}

void QtCanvas::arc(QPointF centre, double rx, double ry, double start, double sweep, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::Arc;
    if (hold({k, {centre.x(), centre.y(), rx, ry, start, sweep}, {}, false, {}, {}, opacity, state_})) return;
    paintArc(centre, rx, ry, start, sweep, opacity);
}

void QtCanvas::rectangle(const QRectF& rect, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::Rect;
    if (hold({k, {rect.x(), rect.y(), rect.width(), rect.height()}, {}, false, {}, {}, opacity, state_})) return;
    paintRect(rect, opacity);
}

void QtCanvas::filledRoundedRect(const QRectF& rect, double rx, double ry, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::RoundedRect;
    if (hold({k, {rect.x(), rect.y(), rect.width(), rect.height(), rx, ry}, {}, false, {}, {}, opacity, state_})) return;
    paintRoundedRect(rect, rx, ry, opacity);
}

void QtCanvas::filledText(const QRectF& rect, const QString& text, bool wordWrap, HAlign h, VAlign v, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::Text;
    if (hold({k, {rect.x(), rect.y(), rect.width(), rect.height()}, text, wordWrap, h, v, opacity, state_})) return;
    paintText(rect, text, wordWrap, h, v, opacity);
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

void QtCanvas::paintLine(QPointF from, QPointF to, double opacity)
{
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

void QtCanvas::paintEllipse(const QRectF& bounds, double opacity)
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

void QtCanvas::paintFilledEllipse(const QRectF& bounds, double opacity)
{
    if (fillWith(state_.fill, opacity)) painter_.drawEllipse(bounds.normalized());
}

void QtCanvas::paintArc(QPointF centre, double rx, double ry, double start, double sweep, double opacity)
{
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

void QtCanvas::paintRect(const QRectF& rect, double opacity)
{
    if (strokeWith(opacity)) painter_.drawRect(rect.normalized());
}

void QtCanvas::paintRoundedRect(const QRectF& rect, double rx, double ry, double opacity)
{
    if (fillWith(state_.fill, opacity)) painter_.drawRoundedRect(rect.normalized(), rx, ry, Qt::AbsoluteSize);
}

void QtCanvas::paintText(const QRectF& rect, const QString& text, bool wordWrap, HAlign h, VAlign v, double opacity)
{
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
