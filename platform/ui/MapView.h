// platform/ui/MapView.h - a slippy map drawn with QPainter.
//
// Shows 256-pixel Web Mercator tiles of a TileLoader at an integer zoom,
// with one purple marker that the user may drag. Dragging the ground pans,
// the wheel zooms about the point under the cursor, the + and - buttons
// zoom about the centre; a double-click reports the point and never zooms.
// East and west of the world its copies repeat; every longitude handed out
// is normalised to (-180, 180], and the view never shows beyond the square
// world's edges at +-85.0511 degrees. The marker keeps the exact
// coordinates it was given; only its drawing is rounded to pixels.
//
// Without tiles (no usable URL template, or every tile of the view failed)
// the ground is grey with a graticule, the marker and the caller's offline
// text. The attribution text is drawn in the bottom right corner always.
#pragma once

#include "platform/ui/WebMercator.h"

#include <QPointF>
#include <QString>
#include <QWidget>

class QToolButton;

namespace caelivo::net {
class TileLoader;
struct TileKey;
}  // namespace caelivo::net

namespace caelivo::ui {

class MapView : public QWidget {
    Q_OBJECT
public:
    // A loader of the map's own (template from Services()).
    explicit MapView(QWidget* parent = nullptr);
    ~MapView() override;

    // The loader the tiles come from (owned by the map).
    net::TileLoader& tiles() { return *loader_; }
    void setTileTemplate(const QString& urlTemplate);

    // Centre of the view; latitudes are clamped to the square world.
    void setCenter(double lat, double lon);
    GeoPoint center() const;
    // The map's default centre (the point "home" of the caller).
    void setDefaultCenter(double lat, double lon) { defaultCenter_ = {lat, lon}; }
    GeoPoint defaultCenter() const { return defaultCenter_; }

    // Zoom levels run from minZoom() to maxZoom(); other values are clamped.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    void zoomIn() { setZoom(zoom_ + 1); }
    void zoomOut() { setZoom(zoom_ - 1); }
    void setMaxZoom(int zoom);
    int maxZoom() const { return maxZoom_; }
    static constexpr int minZoom() { return 0; }

    // The marker (index 0 of the caller's list): shown once set.
    void setMarker(double lat, double lon);
    GeoPoint marker() const { return marker_; }
    bool hasMarker() const { return hasMarker_; }
    void clearMarker();

    // Texts drawn on the map, given by the caller in its language.
    void setOfflineText(const QString& text);
    void setAttribution(const QString& text);
    QString offlineText() const { return offlineText_; }
    QString attribution() const { return attribution_; }

    // True while the map draws no tiles (see the header comment).
    bool offline() const;

    // Widget pixel of a point (on the world copy nearest the centre), and the
    // point at a widget pixel (longitude normalised, latitude clamped).
    QPointF pixelOf(double lat, double lon) const;
    GeoPoint pointAt(QPointF pixel) const;

    QToolButton* zoomInButton() const { return zoomInButton_; }
    QToolButton* zoomOutButton() const { return zoomOutButton_; }

    // Paints the map into any paint device (the widget's own paintEvent and
    // benchmarks use it).
    void render(QPainter& painter, const QRect& area) const;

signals:
    // The user double-clicked the map at this point.
    void pointDoubleClicked(double lat, double lon);
    // The user dropped the marker here (it is already there).
    void markerDragged(double lat, double lon);
    // The centre or the zoom changed (after a pan ends, a zoom, setCenter).
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Drag { None, Ground, Marker };

    // The centre in world pixels at the current zoom; x may lie on any
    // world copy, y is kept inside the world.
    double centerX_ = 0.5 * kTileSize;
    double centerY_ = 0.5 * kTileSize;
    int zoom_ = 10;
    int maxZoom_ = 19;
    GeoPoint defaultCenter_;
    GeoPoint marker_;
    bool hasMarker_ = false;
    QString offlineText_;
    QString attribution_;

    Drag drag_ = Drag::None;
    QPointF dragLast_;
    bool dragMoved_ = false;
    QPointF markerGrab_;  // cursor minus the marker's point while dragging it
    QPointF markerDrawn_;  // marker's pixel while dragging (follows the cursor)
    int wheelRest_ = 0;

    net::TileLoader* loader_;
    QToolButton* zoomInButton_;
    QToolButton* zoomOutButton_;

    void zoomAbout(int zoom, QPointF pixel);
    void updateButtons();
    void clampCenter();
    void requestVisibleTiles();
    void viewMoved();
    bool onMarker(QPointF pixel) const;
    QPointF markerPixel() const;
    void drawGraticule(QPainter& painter, const QRect& area) const;
    void drawMarker(QPainter& painter, QPointF at) const;
    void drawTexts(QPainter& painter, const QRect& area) const;
};

}  // namespace caelivo::ui
