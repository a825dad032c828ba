// app/ChartImage.h - Image1: the chart picture in the chart area.
//
// Fills its panel (Panel1) less a margin of 7 on every side and shows the
// bitmap the drawing paints (drawing/ChartPicture.h), unscaled. A change of
// size sets the picture's panel size and scale and calls the window's
// Image1Resize, which redraws.
#pragma once

#include <QPointF>
#include <QWidget>

#include <functional>

namespace caelivo {

class ChartImage : public QWidget {
    Q_OBJECT
public:
    explicit ChartImage(QWidget* panel);

    // Runs on every change of size, after the picture knows it.
    std::function<void()> onResize;
    // Runs on every mouse move over the image (logical picture coordinates).
    std::function<void(QPointF)> onMouseMove;
    // Runs when a mouse button is released over the image.
    std::function<void(Qt::MouseButton)> onMouseUp;

    // Places the image inside its panel and tells the picture the sizes.
    void fitToPanel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace caelivo
