// platform/ui/MapView.cpp - tiles, graticule, marker and texts on one
// QPainter, with the mouse and wheel handling of a slippy map.
#include "platform/ui/MapView.h"

#include "platform/net/ServiceConfig.h"
#include "platform/net/TileLoader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace caelivo::ui {
namespace {

// Keeps the view as a centre in world pixels at the current zoom and draws everything relative to
// it. Setters, buttons and wheel change the centre or the zoom and end in viewMoved(), which
// clamps, repaints and emits viewChanged; a ground drag only clamps and repaints until the button
// is released. Painting first asks the loader for the tiles in view, then render() draws what has
// arrived, or a graticule when offline() says so. pixelOf() and pointAt() convert between
// coordinates and widget pixels for the marker and the mouse.
const QColor kGround(0xc8, 0xc8, 0xc8);
const QColor kGraticule(0x9a, 0x9a, 0x9a);
const QColor kMarker(0x80, 0x00, 0x80);
constexpr double kPinHeight = 30;  // tip to the top of the head
constexpr double kPinRadius = 9;
constexpr int kWheelStep = 120;  // one notch of a wheel
// The map moves with the cursor only after this many pixels, so a click is
// not a drag.
constexpr double kDragSlop = 2;

// Tiles of the visible area: columns on any world copy, rows inside the world.
struct TileRange {
    // Both ends are inclusive; a loop over an axis whose end lies below its start does nothing.
    int x0, x1, y0, y1;
    double left, top;  // world pixel of the area's top left corner
};

// The % operator keeps the sign of x, so with 8 tiles column -1 gives -1 and is moved to 7, while
// column 8 gives 0.
int wrapTile(int x, int tiles)
{
    const int m = x % tiles;
    return m < 0 ? m + tiles : m;
}

}  // namespace

MapView::MapView(QWidget* parent)
    : QWidget(parent), loader_(new net::TileLoader(this)), zoomInButton_(new QToolButton(this)),
      zoomOutButton_(new QToolButton(this))
{
    setObjectName(QStringLiteral("MapView"));
    setMouseTracking(false);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::OpenHandCursor);
    setMinimumSize(120, 120);
    maxZoom_ = std::clamp(net::Services().tileMaxZoom, 0, 22);
    // A service limit below the initial zoom lowers the zoom before anything is drawn.
    zoom_ = std::min(zoom_, maxZoom_);
    attribution_ = net::Services().tileAttribution;

    zoomInButton_->setObjectName(QStringLiteral("ZoomIn"));
    zoomOutButton_->setObjectName(QStringLiteral("ZoomOut"));
    zoomInButton_->setText(QStringLiteral("+"));
    zoomOutButton_->setText(QStringLiteral("\u2212"));
    for (QToolButton* b : {zoomInButton_, zoomOutButton_}) {
        b->setFixedSize(30, 30);
        b->setCursor(Qt::ArrowCursor);
        QFont f = b->font();
        f.setPointSize(14);
        f.setBold(true);
        b->setFont(f);
    }
    zoomInButton_->move(10, 10);
    zoomOutButton_->move(10, 44);
    connect(zoomInButton_, &QToolButton::clicked, this, &MapView::zoomIn);
    connect(zoomOutButton_, &QToolButton::clicked, this, &MapView::zoomOut);
    connect(loader_, &net::TileLoader::tileLoaded, this, qOverload<>(&QWidget::update));
    // A failure repaints too, because the last tile to fail may be what turns offline() true.
    connect(loader_, &net::TileLoader::tileFailed, this, qOverload<>(&QWidget::update));
    updateButtons();
}

MapView::~MapView() = default;

void MapView::updateButtons()
{
    zoomInButton_->setEnabled(zoom_ < maxZoom_);
    zoomOutButton_->setEnabled(zoom_ > minZoom());
}

void MapView::setTileTemplate(const QString& urlTemplate)
{
    loader_->setUrlTemplate(urlTemplate);
    update();
}

void MapView::setCenter(double lat, double lon)
{
    // A NaN let in here would survive the wrapping in clampCenter() and spoil every later
    // position.
    if (!std::isfinite(lat) || !std::isfinite(lon)) return;
    const double w = WorldSize(zoom_);
    centerX_ = MercatorX(NormalizeLongitude(lon)) * w;
    centerY_ = MercatorY(lat) * w;
    viewMoved();
}

GeoPoint MapView::center() const
{
    const double w = WorldSize(zoom_);
    return {LatitudeOfY(std::clamp(centerY_ / w, 0.0, 1.0)), NormalizeLongitude(LongitudeOfX(centerX_ / w))};
}

void MapView::setZoom(int zoom)
{
    // The middle of the widget has no offset from the centre, so the same point stays in the
    // middle.
    zoomAbout(zoom, QPointF(width() / 2.0, height() / 2.0));
}

void MapView::setMaxZoom(int zoom)
{
    maxZoom_ = std::clamp(zoom, minZoom(), 22);
    if (zoom_ > maxZoom_) setZoom(maxZoom_);
    // Needed even when the zoom stays put: a raised limit can enable the + button again.
    updateButtons();
}

// Keeps the world point under the pixel in place by holding its fraction of the world across the
// change of scale. From zoom 1 to 2 with the centre at 256 and a pixel 100 to the right, world
// pixel 356 of 512 becomes 712 of 1024, so the new centre is 612. clampCenter() may still shift
// the result north or south.
void MapView::zoomAbout(int zoom, QPointF pixel)
{
    zoom = std::clamp(zoom, minZoom(), maxZoom_);
    if (zoom == zoom_) return;  // at a limit already: nothing moves
    const double from = WorldSize(zoom_);
    const double to = WorldSize(zoom);
    const double dx = pixel.x() - width() / 2.0;
    const double dy = pixel.y() - height() / 2.0;
    const double fx = (centerX_ + dx) / from;
    const double fy = (centerY_ + dy) / from;
    zoom_ = zoom;
    centerX_ = fx * to - dx;
    centerY_ = fy * to - dy;
    updateButtons();
    viewMoved();
}

void MapView::clampCenter()
{
    const double w = WorldSize(zoom_);
    // x wraps round the world, so at zoom 0 a centre of -10 becomes 246.
    centerX_ = std::fmod(centerX_, w);
    if (centerX_ < 0) centerX_ += w;
    const double half = height() / 2.0;
    // A world no taller than the widget is centred. Testing this first also keeps the limits of
    // the clamp below in order: for a height of 400 and a world of 1024, y stays within 200 to
    // 824.
    if (w <= height()) centerY_ = w / 2;
    else centerY_ = std::clamp(centerY_, half, w - half);
}

void MapView::viewMoved()
{
    clampCenter();
    loader_->forgetFailures();
    update();
    emit viewChanged();
}

void MapView::setMarker(double lat, double lon)
{
    if (!std::isfinite(lat) || !std::isfinite(lon)) return;
    marker_ = {lat, lon};
    hasMarker_ = true;
    update();
}

void MapView::clearMarker()
{
    hasMarker_ = false;
    update();
}

void MapView::setOfflineText(const QString& text)
{
    offlineText_ = text;
    update();
}

void MapView::setAttribution(const QString& text)
{
    attribution_ = text;
    update();
}

// Measures from the view's centre, which sits in the middle of the widget. At zoom 0 with the
// centre at x 10, longitude 170 lies about 239 pixels east, more than half a world, and so is
// placed about 17 pixels west.
QPointF MapView::pixelOf(double lat, double lon) const
{
    const double w = WorldSize(zoom_);
    double dx = MercatorX(lon) * w - centerX_;
    // The world copy nearest the centre (dx within half a world).
    if (dx > w / 2) dx -= w;
    else if (dx < -w / 2) dx += w;
    // One shift was not enough here. At zoom 0 with the centre at x 100, longitude 900 is still
    // 412 pixels away after the first shift; two more worlds bring it to -100.
    if (std::fabs(dx) > w / 2) dx -= w * std::nearbyint(dx / w);  // a longitude far outside +-180
    return {width() * 0.5 + dx, height() * 0.5 + MercatorY(lat) * w - centerY_};
}

GeoPoint MapView::pointAt(QPointF pixel) const
{
    const double w = WorldSize(zoom_);
    const double x = (centerX_ + pixel.x() - width() / 2.0) / w;
    const double y = (centerY_ + pixel.y() - height() / 2.0) / w;
    return {LatitudeOfY(std::clamp(y, 0.0, 1.0)), NormalizeLongitude(LongitudeOfX(x))};
}

QPointF MapView::markerPixel() const
{
    // During a drag marker_ keeps its old coordinates, so the pin is drawn from the pixel that
    // follows the cursor.
    return drag_ == Drag::Marker ? markerDrawn_ : pixelOf(marker_.lat, marker_.lon);
}

// Hit area of the pin, a little larger than its drawing: a circle of radius 12 about the head,
// then a strip down to the tip. For a tip at (100, 100) the head's centre is (100, 79), and the
// strip spans x 93.5 to 106.5 and y 79 to 101.
bool MapView::onMarker(QPointF pixel) const
{
    if (!hasMarker_) return false;
    const QPointF tip = pixelOf(marker_.lat, marker_.lon);
    const QPointF head(tip.x(), tip.y() - kPinHeight + kPinRadius);
    const QPointF d = pixel - head;
    if (d.x() * d.x() + d.y() * d.y() <= (kPinRadius + 3) * (kPinRadius + 3)) return true;
    return std::fabs(pixel.x() - tip.x()) <= kPinRadius / 2 + 2 && pixel.y() <= tip.y() + 1 && pixel.y() >= head.y();
}

namespace {

TileRange visibleTiles(double centerX, double centerY, int zoom, const QRect& area)
{
    const int tiles = 1 << zoom;
    TileRange r;
    r.left = centerX - area.width() / 2.0;
    r.top = centerY - area.height() / 2.0;
    // Floor, not truncation: a left edge at -10 belongs to column -1, which a plain cast would
    // make 0. Columns stay unwrapped so that callers can place each world copy; wrapTile() gives
    // the tile to fetch.
    r.x0 = int(std::floor(r.left / kTileSize));
    // The last pixel decides, so a tile that begins just past the right edge is left out.
    r.x1 = int(std::floor((r.left + area.width() - 1) / kTileSize));
    r.y0 = std::max(0, int(std::floor(r.top / kTileSize)));
    r.y1 = std::min(tiles - 1, int(std::floor((r.top + area.height() - 1) / kTileSize)));
    return r;
}

}  // namespace

void MapView::requestVisibleTiles()
{
    if (!loader_->configured()) return;
    // Each paint drops the queued requests and asks again for the present view.
    loader_->cancelQueued();
    const TileRange r = visibleTiles(centerX_, centerY_, zoom_, rect());
    const int tiles = 1 << zoom_;
    struct Wanted {
        net::TileKey key;
        double distance;
    };
    std::vector<Wanted> wanted;
    const double cx = r.left + width() / 2.0, cy = r.top + height() / 2.0;
    for (int ty = r.y0; ty <= r.y1; ++ty)
        for (int tx = r.x0; tx <= r.x1; ++tx) {
            // Distance from the view's centre to the tile's centre, left squared since only the
            // order matters.
            const double mx = (tx + 0.5) * kTileSize - cx, my = (ty + 0.5) * kTileSize - cy;
            wanted.push_back({{zoom_, wrapTile(tx, tiles), ty}, mx * mx + my * my});
        }
    // The loader sends the newest request first: ask for the far tiles first.
    std::sort(wanted.begin(), wanted.end(), [](const Wanted& a, const Wanted& b) { return a.distance > b.distance; });
    for (const Wanted& w : wanted) loader_->request(w.key);
}

// A single loaded or pending tile keeps the map online. Otherwise at least one failure is needed,
// so a view whose tiles were not yet asked for does not count as offline.
bool MapView::offline() const
{
    if (!loader_->configured()) return true;
    const TileRange r = visibleTiles(centerX_, centerY_, zoom_, rect());
    const int tiles = 1 << zoom_;
    bool anyFailed = false;
    for (int ty = r.y0; ty <= r.y1; ++ty)
        for (int tx = r.x0; tx <= r.x1; ++tx) {
            const auto s = loader_->state({zoom_, wrapTile(tx, tiles), ty});
            if (s == net::TileLoader::State::Loaded || s == net::TileLoader::State::Pending) return false;
            anyFailed = anyFailed || s == net::TileLoader::State::Failed;
        }
    return anyFailed;
}

void MapView::render(QPainter& painter, const QRect& area) const
{
    painter.save();
    // The clip is given in the caller's coordinates, so it must come before the translation; all
    // later drawing counts from the area's corner.
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    const QRect local(QPoint(0, 0), area.size());
    painter.fillRect(local, kGround);
    const bool noTiles = offline();
    if (!noTiles) {
        const TileRange r = visibleTiles(centerX_, centerY_, zoom_, local);
        const int tiles = 1 << zoom_;
        for (int ty = r.y0; ty <= r.y1; ++ty)
            for (int tx = r.x0; tx <= r.x1; ++tx) {
                const QImage image = loader_->tile({zoom_, wrapTile(tx, tiles), ty});
                // A tile that is not there yet leaves the grey ground visible.
                if (image.isNull()) continue;
                // Whole pixels keep tiles sharp and seamless: the same fraction is cut from every
                // column, so with the left edge at 106.5 columns 0 and 1 start at -107 and 149,
                // exactly 256 apart.
                const QRectF target(std::floor(tx * kTileSize - r.left), std::floor(ty * kTileSize - r.top), kTileSize,
                                    kTileSize);
                if (image.width() == kTileSize && image.height() == kTileSize)
                    painter.drawImage(target.topLeft(), image);
                else
                    painter.drawImage(target, image);
            }
    } else {
        drawGraticule(painter, local);
    }
    if (hasMarker_) drawMarker(painter, markerPixel());
    if (noTiles && !offlineText_.isEmpty()) {
        QFont f = painter.font();
        f.setPointSize(12);
        painter.setFont(f);
        // A sixth is left free on each side, so a 600 pixel wide area wraps the text at 400.
        const QRect box = local.adjusted(local.width() / 6, 0, -local.width() / 6, 0);
        QRect text = painter.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, offlineText_);
        text.adjust(-10, -6, 10, 6);
        painter.fillRect(text, QColor(255, 255, 255, 200));
        painter.setPen(QColor(0x30, 0x30, 0x30));
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, offlineText_);
    }
    drawTexts(painter, local);
    painter.restore();
}

void MapView::drawGraticule(QPainter& painter, const QRect& area) const
{
    static constexpr double kSteps[] = {30, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001};
    const double w = WorldSize(zoom_);
    const double pxPerDegree = w / 360;
    double step = kSteps[0];
    // The steps shrink, so the last match is the finest one with lines at least 80 pixels apart.
    // At zoom 5 a degree is about 22.8 pixels, which gives 5 degrees. When none fits, as at zoom
    // 0, 30 degrees stays.
    for (double s : kSteps)
        if (s * pxPerDegree >= 80) step = s;
    painter.setPen(QPen(kGraticule, 1));
    const double left = centerX_ - area.width() / 2.0;
    const double top = centerY_ - area.height() / 2.0;
    // Meridians, on every world copy in view.
    const double lonLeft = LongitudeOfX(left / w), lonRight = LongitudeOfX((left + area.width()) / w);
    // Counting multiples avoids adding up rounding errors. With the left edge at -187 and a step
    // of 5, k starts at -37, the meridian at -185 on the western copy.
    for (double k = std::ceil(lonLeft / step); k * step <= lonRight; ++k) {
        const double x = MercatorX(k * step) * w - left;
        // Cut at the world's north and south edges when the area is taller than the world.
        painter.drawLine(QPointF(x, std::max(0.0, -top)), QPointF(x, std::min<double>(area.height(), w - top)));
    }
    // Parallels, inside the world.
    const double latTop = LatitudeOfY(std::clamp(top / w, 0.0, 1.0));
    const double latBottom = LatitudeOfY(std::clamp((top + area.height()) / w, 0.0, 1.0));
    for (double k = std::ceil(latBottom / step); k * step <= latTop; ++k) {
        const double y = MercatorY(k * step) * w - top;
        painter.drawLine(QPointF(0, y), QPointF(area.width(), y));
    }
}

void MapView::drawMarker(QPainter& painter, QPointF tip) const
{
    const QPointF head(tip.x(), tip.y() - kPinHeight + kPinRadius);
    QPainterPath pin;
    pin.moveTo(tip);
    pin.lineTo(head.x() - kPinRadius * 0.8, head.y() + kPinRadius * 0.6);
    // Qt counts angles anticlockwise from three o'clock. The line above ends at 217 degrees on the
    // circle, lower left; sweeping -254 runs clockwise over the top to the mirrored point at lower
    // right, and closing the path returns to the tip.
    pin.arcTo(QRectF(head.x() - kPinRadius, head.y() - kPinRadius, 2 * kPinRadius, 2 * kPinRadius), 217, -254);
    pin.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x00, 0x40), 1.5));
    painter.setBrush(kMarker);
    painter.drawPath(pin);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(head, kPinRadius * 0.35, kPinRadius * 0.35);
    painter.restore();
}

void MapView::drawTexts(QPainter& painter, const QRect& area) const
{
    if (attribution_.isEmpty()) return;
    QFont f = painter.font();
    f.setPointSize(8);
    painter.setFont(f);
    const QFontMetrics m(f);
    const int width = m.horizontalAdvance(attribution_) + 8;
    // QRect's right() and bottom() are the last pixels inside, so the + 1 and - 1 set the box
    // flush with the corner.
    const QRect box(area.right() - width + 1, area.bottom() - m.height() - 1, width, m.height() + 2);
    painter.fillRect(box, QColor(255, 255, 255, 190));
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.drawText(box, Qt::AlignCenter, attribution_);
}

void MapView::paintEvent(QPaintEvent*)
{
    requestVisibleTiles();
    QPainter painter(this);
    render(painter, rect());
}

void MapView::resizeEvent(QResizeEvent*)
{
    // A new height changes the limits for y.
    clampCenter();
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    dragLast_ = event->position();
    dragMoved_ = false;
    if (onMarker(event->position())) {
        drag_ = Drag::Marker;
        markerDrawn_ = pixelOf(marker_.lat, marker_.lon);
        // Keeping the grab offset stops the pin from jumping: pressed at (103, 80) with the tip at
        // (100, 100), a move to (113, 80) puts the tip at (110, 100).
        markerGrab_ = event->position() - markerDrawn_;
    } else {
        drag_ = Drag::Ground;
        setCursor(Qt::ClosedHandCursor);
    }
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_ == Drag::None) return;
    const QPointF d = event->position() - dragLast_;
    // dragLast_ stays at the press until the slop is passed, so small moves add up and the first
    // step includes them.
    if (!dragMoved_ && std::fabs(d.x()) + std::fabs(d.y()) < kDragSlop) return;
    dragMoved_ = true;
    dragLast_ = event->position();
    if (drag_ == Drag::Marker) {
        markerDrawn_ = event->position() - markerGrab_;
    } else {
        // The ground follows the cursor, so the centre moves the opposite way.
        centerX_ -= d.x();
        centerY_ -= d.y();
        clampCenter();
    }
    update();
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || drag_ == Drag::None) return;
    // Takes in the release position; it must run before drag_ is reset, or it would return at
    // once.
    mouseMoveEvent(event);
    const Drag ended = drag_;
    drag_ = Drag::None;
    setCursor(Qt::OpenHandCursor);
    // A plain click on the marker leaves its exact coordinates alone instead of replacing them
    // with those of a pixel.
    if (!dragMoved_) return;
    if (ended == Drag::Marker) {
        const GeoPoint p = pointAt(markerDrawn_);
        // Stored before the signal, so a handler that reads marker() gets the new place.
        marker_ = p;
        update();
        emit markerDragged(p.lat, p.lon);
    } else {
        viewMoved();
    }
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // Ends the drag begun by a press, so the release that follows a double-click does nothing.
    drag_ = Drag::None;
    const GeoPoint p = pointAt(event->position());
    emit pointDoubleClicked(p.lat, p.lon);
}

void MapView::wheelEvent(QWheelEvent* event)
{
    wheelRest_ += event->angleDelta().y();
    // Fine wheels and touchpads send parts of a notch, which add up: three deltas of 50 give one
    // step and leave 30. Division rounds towards zero, so -150 likewise gives -1 and leaves -30.
    const int steps = wheelRest_ / kWheelStep;
    wheelRest_ -= steps * kWheelStep;
    if (steps != 0) zoomAbout(zoom_ + steps, event->position());
    event->accept();
}

}  // namespace caelivo::ui
