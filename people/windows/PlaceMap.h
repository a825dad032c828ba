// people/windows/PlaceMap.h - the map area of the places window: a centre,
// a zoom and one marker, with the double-click and drag-end events.
//
// It stands in for the tile map until that control is part of the program:
// it draws a grey ground with a graticule, the marker and the phrase that no
// map pictures are shown, so the window works with typed coordinates.
#pragma once

#include <QPointF>
#include <QWidget>

namespace caelivo {

class PlaceMap : public QWidget {
    Q_OBJECT
public:
    explicit PlaceMap(QWidget* parent = nullptr);

    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 19;

    void setCenter(double lat, double lon);
    double centerLat() const { return centerLat_; }
    double centerLon() const { return centerLon_; }
    // Clamped to kMinZoom..kMaxZoom.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    void setMarker(double lat, double lon);
    double markerLat() const { return markerLat_; }
    double markerLon() const { return markerLon_; }
    // The text shown over the ground (the window's phrase).
    void setNote(const QString& note);

    // Pixel of a point in the view and back (Web Mercator at the zoom).
    QPointF toPixel(double lat, double lon) const;
    QPointF toPoint(QPointF pixel) const;  // x = longitude, y = latitude

signals:
    void mapDoubleClicked(double lat, double lon);
    void markerDragEnd(double lat, double lon);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double centerLat_ = 0, centerLon_ = 0;
    double markerLat_ = 0, markerLon_ = 0;
    int zoom_ = 10;
    QString note_;
    bool draggingMarker_ = false;
    bool panning_ = false;
    QPointF lastMouse_;
};

}  // namespace caelivo
