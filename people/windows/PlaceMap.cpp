// people/windows/PlaceMap.cpp - the places window's map area without tiles.
#include "people/windows/PlaceMap.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace caelivo {
namespace {

// Draws a Web Mercator view without map pictures and turns mouse input into moves of its centre,
// zoom and marker. The geometry rests on project and its inverse in toPoint: world pixels at the
// current zoom, shifted so that the centre falls in the middle of the widget. Painting, hit
// testing and dragging share these conversions and so agree on where the marker is. A press
// chooses between dragging the marker and panning, moves act on that choice, and the release ends
// it.
constexpr double kTile = 256;
// At this latitude the projected world is exactly as high as it is wide; nearer the poles the
// projection runs to infinity.
constexpr double kMaxLat = 85.0511287798066;

double worldSize(int zoom) { return kTile * std::ldexp(1.0, zoom); }

// Web Mercator: a point to world pixels at a zoom.
QPointF project(double lat, double lon, int zoom)
{
    const double size = worldSize(zoom);
    const double phi = std::clamp(lat, -kMaxLat, kMaxLat) * M_PI / 180;
    const double x = (lon + 180) / 360 * size;
    const double y = (1 - std::log(std::tan(phi) + 1 / std::cos(phi)) / M_PI) / 2 * size;
    return {x, y};
}

// 190 gives fmod 10 and so -170; -180 gives 0, is lifted to 360 and comes out as 180.
double normalisedLon(double lon)
{
    lon = std::fmod(lon + 180, 360);
    if (lon <= 0) lon += 360;
    return lon - 180;  // (-180, 180]
}

}  // namespace

PlaceMap::PlaceMap(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GMap"));
    setMinimumSize(300, 200);
    setMouseTracking(false);
}

void PlaceMap::setCenter(double lat, double lon)
{
    centerLat_ = std::clamp(lat, -kMaxLat, kMaxLat);
    centerLon_ = normalisedLon(lon);
    update();
}

void PlaceMap::setZoom(int zoom)
{
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    update();
}

void PlaceMap::setMarker(double lat, double lon)
{
    markerLat_ = lat;
    markerLon_ = lon;
    update();
}

void PlaceMap::setNote(const QString& note)
{
    note_ = note;
    update();
}

QPointF PlaceMap::toPixel(double lat, double lon) const
{
    const QPointF c = project(centerLat_, centerLon_, zoom_);
    QPointF p = project(lat, lon, zoom_) - c;
    // The copy of the world nearest to the centre.
    const double size = worldSize(zoom_);
    // At zoom 1 the world is 512 px wide: with the centre at 179 and the point at -179, x is about
    // -509, and adding one world width gives about 3, just right of the centre.
    p.setX(p.x() - size * std::round(p.x() / size));
    return p + QPointF(width() / 2.0, height() / 2.0);
}

QPointF PlaceMap::toPoint(QPointF pixel) const
{
    const double size = worldSize(zoom_);
    const QPointF w = project(centerLat_, centerLon_, zoom_) + pixel - QPointF(width() / 2.0, height() / 2.0);
    const double lon = normalisedLon(w.x() / size * 360 - 180);
    // n runs from pi at the world's top edge through 0 at the equator to -pi at the bottom;
    // atan(sinh(n)) undoes the logarithm in project.
    const double n = M_PI * (1 - 2 * w.y() / size);
    const double lat = std::clamp(std::atan(std::sinh(n)) * 180 / M_PI, -kMaxLat, kMaxLat);
    return {lon, lat};
}

void PlaceMap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xD0, 0xD0, 0xD0));
    p.setRenderHint(QPainter::Antialiasing);
    // A graticule every 10 degrees (every degree when zoomed in).
    const double step = zoom_ >= 6 ? 1 : 10;
    p.setPen(QPen(QColor(0xA8, 0xA8, 0xA8), 1));
    const QPointF topLeft = toPoint({0, 0});
    const QPointF bottomRight = toPoint({double(width()), double(height())});
    for (double lat = std::floor(bottomRight.y() / step) * step; lat <= topLeft.y(); lat += step) {
        const double y = toPixel(lat, centerLon_).y();
        p.drawLine(QPointF(0, y), QPointF(width(), y));
    }
    // Meridians are counted from the centre, not from the corners: toPoint wraps longitudes, so in
    // a view across 180 degrees the left corner can be the greater one.
    const double span = std::min(360.0, width() / worldSize(zoom_) * 360 + step);
    for (double lon = std::floor((centerLon_ - span / 2) / step) * step; lon <= centerLon_ + span / 2; lon += step) {
        const double x = toPixel(centerLat_, lon).x();
        p.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    if (!note_.isEmpty()) {
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, note_);
    }
    // The marker: a purple pin whose tip is the point.
    const QPointF m = toPixel(markerLat_, markerLon_);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0x80, 0x00, 0x80));
    QPainterPath pin;
    pin.moveTo(m);
    pin.lineTo(m + QPointF(-8, -16));
    // The head is a circle of radius 9 centred 21 px above the tip; the arc runs clockwise over
    // the top from its lower left to its lower right.
    pin.arcTo(QRectF(m.x() - 9, m.y() - 30, 18, 18), 210, -240);
    pin.closeSubpath();
    p.drawPath(pin);
}

void PlaceMap::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPointF point = toPoint(event->position());
    emit mapDoubleClicked(point.y(), point.x());
}

void PlaceMap::mousePressEvent(QMouseEvent* event)
{
    lastMouse_ = event->position();
    const QPointF tip = toPixel(markerLat_, markerLon_);
    draggingMarker_ = QRectF(tip.x() - 10, tip.y() - 32, 20, 34).contains(event->position());
    panning_ = !draggingMarker_;
}

void PlaceMap::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF delta = event->position() - lastMouse_;
    lastMouse_ = event->position();
    if (draggingMarker_) {
        // The move is added to the tip and not the tip set to the mouse, so a pin grabbed by its
        // head does not jump.
        const QPointF point = toPoint(toPixel(markerLat_, markerLon_) + delta);
        markerLat_ = point.y();
        markerLon_ = point.x();
        update();
    } else if (panning_) {
        const QPointF centre = toPoint(QPointF(width() / 2.0, height() / 2.0) - delta);
        setCenter(centre.y(), centre.x());
    }
}

void PlaceMap::mouseReleaseEvent(QMouseEvent*)
{
    // Sent also after a press on the pin without a move.
    if (draggingMarker_) emit markerDragEnd(markerLat_, markerLon_);
    draggingMarker_ = panning_ = false;
}

void PlaceMap::wheelEvent(QWheelEvent* event)
{
    setZoom(zoom_ + (event->angleDelta().y() > 0 ? 1 : -1));
}

}  // namespace caelivo
