// platform/canvas/QtCanvas.cpp - drawing calls on QPainter.
#include "platform/canvas/QtCanvas.h"

#include "platform/canvas/Coverage.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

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

coverage::Ends ends(Cap c)
{
    switch (c) {
    case Cap::Round: return coverage::Ends::Round;
    case Cap::Square: return coverage::Ends::Square;
    case Cap::Flat: break;
    }
    return coverage::Ends::Flat;
}

// A colour at an opacity, premultiplied.
QRgb premultiplied(const QColor& c, double opacity)
{
    const int alpha = int(std::nearbyint(c.alphaF() * std::clamp(opacity, 0.0, 1.0) * 255));
    return qPremultiply(qRgba(c.red(), c.green(), c.blue(), alpha));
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
    // The painter has its own copy of the pixels now; the covered shapes go
    // to these same pixels while nothing else shares the image.
    pixels_ = target_->constBits();
    pen_ = painter_.pen();
    brush_ = painter_.brush();
    opacity_ = painter_.opacity();
    fontSet_ = false;
}

void QtCanvas::endScene()
{
    if (figureDepth_ > 0) {
        figureDepth_ = 1;
        endFigure();
    }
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
    // Figures seen in a few scenes are far fewer than this; a picture that
    // keeps making new ones starts the store again.
    constexpr qsizetype kKeptFigures = 1000;
    if (figures_.size() > kKeptFigures) figures_.clear();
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

bool QtCanvas::holdLast()
{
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
    case Command::Kind::Figure: paintFigure(c.figure, QPointF(v[0], v[1])); break;
    }
}

void QtCanvas::line(QPointF from, QPointF to, double opacity)
{
    if (!painter_.isActive()) return;
    take({Command::Kind::Line, {from.x(), from.y(), to.x(), to.y()}, {}, false, {}, {}, opacity, state_, {}});
}

void QtCanvas::ellipse(const QRectF& bounds, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::Ellipse;
    take({k, {bounds.x(), bounds.y(), bounds.width(), bounds.height()}, {}, false, {}, {}, opacity, state_, {}});
}

void QtCanvas::filledEllipse(const QRectF& bounds, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::FilledEllipse;
    take({k, {bounds.x(), bounds.y(), bounds.width(), bounds.height()}, {}, false, {}, {}, opacity, state_, {}});
}

void QtCanvas::arc(QPointF centre, double rx, double ry, double start, double sweep, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::Arc;
    take({k, {centre.x(), centre.y(), rx, ry, start, sweep}, {}, false, {}, {}, opacity, state_, {}});
}

void QtCanvas::rectangle(const QRectF& rect, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::Rect;
    take({k, {rect.x(), rect.y(), rect.width(), rect.height()}, {}, false, {}, {}, opacity, state_, {}});
}

void QtCanvas::filledRoundedRect(const QRectF& rect, double rx, double ry, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::RoundedRect;
    take({k, {rect.x(), rect.y(), rect.width(), rect.height(), rx, ry}, {}, false, {}, {}, opacity, state_, {}});
}

void QtCanvas::filledText(const QRectF& rect, const QString& text, bool wordWrap, HAlign h, VAlign v, double opacity)
{
    if (!painter_.isActive()) return;
    const auto k = Command::Kind::Text;
    take({k, {rect.x(), rect.y(), rect.width(), rect.height()}, text, wordWrap, h, v, opacity, state_, {}});
}

void QtCanvas::take(Command&& command)
{
    if (figureDepth_ > 0) {
        figureCalls_.push_back(std::move(command));
        return;
    }
    // A text is a figure of its own: laying it out costs far more than
    // putting its pixels back.
    if (command.kind == Command::Kind::Text) {
        figureKey_ = QStringLiteral("text");
        figureOrigin_ = QPointF(command.v[0], command.v[1]);
        figureCalls_.push_back(std::move(command));
        finishFigure();
        return;
    }
    route(std::move(command));
}

void QtCanvas::route(Command&& command)
{
    if (!layering_) {
        paint(command);
        return;
    }
    calls_.push_back(std::move(command));
    if (!holdLast()) paint(calls_.back());
}

void QtCanvas::beginFigure(const QString& key, QPointF origin)
{
    if (!painter_.isActive()) return;
    if (figureDepth_++ > 0) return;
    figureKey_ = key;
    figureOrigin_ = origin;
    figureCalls_.clear();
}

void QtCanvas::endFigure()
{
    if (figureDepth_ == 0 || --figureDepth_ > 0) return;
    finishFigure();
}

void QtCanvas::finishFigure()
{
    std::vector<Command> calls = std::move(figureCalls_);
    figureCalls_.clear();
    if (calls.empty() || !painter_.isActive()) return;
    double scale = 1;
    if (!coverable(scale)) {
        // No pixels to keep: the calls go on one by one.
        const DrawState live = state_;
        for (Command& c : calls) {
            state_ = c.state;
            route(std::move(c));
        }
        state_ = live;
        return;
    }
    QByteArray signature = figureSignature(calls, scale);
    if (!figures_.contains(signature)) figures_.insert(signature, renderFigure(calls, scale));
    Command figure;
    figure.kind = Command::Kind::Figure;
    figure.v = {figureOrigin_.x(), figureOrigin_.y()};
    figure.figure = std::move(signature);
    figure.state = state_;
    route(std::move(figure));
}

namespace {

void appendRaw(std::string& out, const void* data, qsizetype size)
{
    out.append(static_cast<const char*>(data), size_t(size));
}

template <class T>
void appendValue(std::string& out, T value)
{
    appendRaw(out, &value, sizeof value);
}

void appendText(std::string& out, const QString& text)
{
    appendValue(out, text.size());
    appendRaw(out, text.utf16(), text.size() * qsizetype(sizeof(char16_t)));
}

// A size or offset to a 256th of a unit, so that the same figure drawn at
// another place gives the same bytes.
void appendExtent(std::string& out, double v)
{
    appendValue(out, qint64(std::nearbyint(v * 256)));
}

}  // namespace

QByteArray QtCanvas::figureSignature(const std::vector<Command>& calls, double scale)
{
    // Everything the pixels depend on but the figure's place: its key, the
    // device, and each call's kind, extent, colours, widths, font and text.
    std::string& out = signatureBuffer_;
    out.clear();
    appendText(out, figureKey_);
    appendValue(out, scale);
    appendValue(out, int(target_->format()));
    for (const Command& c : calls) {
        appendValue(out, int(c.kind));
        const auto& v = c.v;
        switch (c.kind) {
        case Command::Kind::Line:
            appendExtent(out, v[2] - v[0]);
            appendExtent(out, v[3] - v[1]);
            break;
        case Command::Kind::Arc:
            for (int i = 2; i < 6; ++i) appendExtent(out, v[size_t(i)]);
            break;
        default:
            for (int i = 2; i < 6; ++i) appendExtent(out, v[size_t(i)]);
            break;
        }
        // Where the call lies in the figure, to a pixel: positions that
        // round differently from place to place still share an image.
        appendValue(out, qint32(std::floor((v[0] - figureOrigin_.x()) * scale)));
        appendValue(out, qint32(std::floor((v[1] - figureOrigin_.y()) * scale)));
        appendValue(out, c.opacity);
        appendValue(out, c.wordWrap);
        appendValue(out, int(c.hAlign));
        appendValue(out, int(c.vAlign));
        appendText(out, c.text);
        const Stroke& st = c.state.stroke;
        appendValue(out, st.color.rgba());
        appendValue(out, st.thickness);
        appendValue(out, int(st.dash));
        appendValue(out, int(st.join));
        appendValue(out, int(st.cap));
        appendValue(out, c.state.fill.rgba());
        appendText(out, c.state.font.family);
        appendValue(out, c.state.font.size);
        appendValue(out, c.state.font.bold);
        appendValue(out, c.state.font.italic);
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}

QRectF QtCanvas::callBounds(const Command& c)
{
    const auto& v = c.v;
    const double pad = c.state.stroke.thickness + 2;
    switch (c.kind) {
    case Command::Kind::Line:
        return QRectF(QPointF(v[0], v[1]), QPointF(v[2], v[3])).normalized().adjusted(-pad, -pad, pad, pad);
    case Command::Kind::Arc:
        return QRectF(v[0] - v[2], v[1] - v[3], 2 * v[2], 2 * v[3]).normalized().adjusted(-pad, -pad, pad, pad);
    case Command::Kind::Text: {
        // Text is not clipped to its rectangle: room for the whole text,
        // wrapped onto lines of the rectangle's width where it wraps, placed
        // as it is aligned.
        const QRectF r = QRectF(v[0], v[1], v[2], v[3]).normalized();
        const QSizeF natural = naturalTextSize(c.state.font, c.text);
        const bool wraps = c.wordWrap && natural.width() > r.width();
        const double lines = wraps ? std::ceil(natural.width() / std::max(r.width(), 1.0)) + 1 : 1;
        const double w = std::max(natural.width(), r.width()) + 2 * pad;
        const double h = std::max(natural.height() * lines, r.height()) + 2 * pad;
        const double x = c.hAlign == HAlign::Leading ? r.left() - pad
                         : c.hAlign == HAlign::Center ? r.center().x() - w / 2
                                                      : r.right() + pad - w;
        const double y = c.vAlign == VAlign::Leading ? r.top() - pad
                         : c.vAlign == VAlign::Center ? r.center().y() - h / 2
                                                      : r.bottom() + pad - h;
        return QRectF(x, y, w, h);
    }
    default:
        return QRectF(v[0], v[1], v[2], v[3]).normalized().adjusted(-pad, -pad, pad, pad);
    }
}

QtCanvas::KeptFigure QtCanvas::renderFigure(const std::vector<Command>& calls, double scale)
{
    QRectF bounds;
    for (const Command& c : calls) bounds |= callBounds(c);
    const QRect device(QPoint(int(std::floor(bounds.left() * scale)), int(std::floor(bounds.top() * scale))),
                       QPoint(int(std::ceil(bounds.right() * scale)), int(std::ceil(bounds.bottom() * scale))));
    KeptFigure kept;
    kept.at = device.topLeft();
    kept.origin = figureOrigin_;
    kept.pixels = QImage(device.size(), QImage::Format_ARGB32_Premultiplied);
    kept.pixels.fill(Qt::transparent);
    kept.pixels.setDevicePixelRatio(scale);
    // The calls are painted as they would be on the picture, on a
    // transparent image whose corner is a whole device pixel of it.
    QtCanvas inner(&kept.pixels);
    inner.beginScene();
    inner.painter_.translate(-device.x() / scale, -device.y() / scale);
    for (const Command& c : calls) {
        inner.state_ = c.state;
        inner.paint(c);
    }
    inner.endScene();
    kept.pixels.setDevicePixelRatio(1);
    // Only the pixels drawn are kept: the bounds leave room for every width
    // and text that the figure may not use.
    const QRect drawn = coverage::DrawnRect(kept.pixels);
    if (drawn != kept.pixels.rect()) {
        kept.pixels = drawn.isEmpty() ? QImage() : kept.pixels.copy(drawn);
        kept.at += drawn.topLeft();
    }
    return kept;
}

void QtCanvas::paintFigure(const QByteArray& signature, QPointF origin)
{
    flushLines();
    const auto found = figures_.constFind(signature);
    if (found == figures_.constEnd()) return;
    const KeptFigure& f = *found;
    if (f.pixels.isNull()) return;
    const QTransform& t = painter_.deviceTransform();
    const QPointF shift = t.map(origin) - t.map(f.origin);
    const QPoint at = f.at + QPoint(int(std::nearbyint(shift.x())), int(std::nearbyint(shift.y())));
    double scale = 1;
    if (coverable(scale)) {
        coverage::BlendImage(*target_, f.pixels, at);
        return;
    }
    const QTransform kept = painter_.transform();
    painter_.resetTransform();
    useOpacity(1);
    painter_.drawImage(QRectF(QPointF(at) / t.m11(), QSizeF(f.pixels.size()) / t.m11()), f.pixels);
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

bool QtCanvas::coverable(double& scale) const
{
    if (!painter_.isActive() || !coverage::Paintable(*target_) || painter_.hasClipping()) return false;
    // Writing through scanLine() must not detach the image from the painter.
    if (!target_->isDetached() || target_->constBits() != pixels_) return false;
    const QTransform& t = painter_.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0) return false;
    scale = t.m11();
    return true;
}

void QtCanvas::paintLine(QPointF from, QPointF to, double opacity)
{
    const Stroke& s = state_.stroke;
    double scale = 1;
    if (s.dash == Dash::Solid && coverable(scale)) {
        flushLines();
        const QTransform& t = painter_.deviceTransform();
        coverage::FillLine(*target_, t.map(from), t.map(to), s.thickness * scale, ends(s.cap),
                           premultiplied(s.color, opacity));
        return;
    }
    const QPen pen(QBrush(s.color), s.thickness, penStyle(s.dash), penCap(s.cap), penJoin(s.join));
    if (pen != pen_ || opacity != opacity_ || !pendingArcs_.isEmpty()) flushLines();
    usePen(pen);
    useOpacity(opacity);
    pendingLines_.append(QLineF(from, to));
}

void QtCanvas::paintEllipse(const QRectF& bounds, double opacity)
{
    const QRectF r = bounds.normalized();
    const double rx = r.width() / 2, ry = r.height() / 2;
    double scale = 1;
    if (rx == ry && state_.stroke.dash == Dash::Solid && coverable(scale)) {
        flushLines();
        coverage::FillRing(*target_, painter_.deviceTransform().map(r.center()), rx * scale,
                           state_.stroke.thickness * scale, premultiplied(state_.stroke.color, opacity));
        return;
    }
    if (!strokeWith(opacity)) return;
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
    const QRectF r = bounds.normalized();
    double scale = 1;
    if (r.width() == r.height() && coverable(scale)) {
        flushLines();
        coverage::FillDisc(*target_, painter_.deviceTransform().map(r.center()), r.width() / 2 * scale,
                           premultiplied(state_.fill, opacity));
        return;
    }
    if (fillWith(state_.fill, opacity)) painter_.drawEllipse(r);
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
