// app/ChartImage.cpp - the chart picture widget.
#include "app/ChartImage.h"

#include "drawing/ChartPicture.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace caelivo {

// Paints the shared picture's bitmap and hands mouse and size events to optional callbacks. The
// constructor watches the parent panel, which must exist: its resize runs fitToPanel, which gives
// the picture its sizes and scale before moving the widget, whose resizeEvent then calls onResize.
ChartImage::ChartImage(QWidget* panel) : QWidget(panel)
{
    setObjectName(QStringLiteral("Image1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    panel->installEventFilter(this);
}

void ChartImage::fitToPanel()
{
    const QWidget* panel = parentWidget();
    const int m = int(ChartPicture::kMargin);
    Image1().setPanelSize(panel->width(), panel->height());
    Image1().setDeviceScale(devicePixelRatioF());
    // With a margin of 7, a panel 400 wide leaves 386; one narrower than 14 gives 0, not a
    // negative size.
    setGeometry(m, m, std::max(0, panel->width() - 2 * m), std::max(0, panel->height() - 2 * m));
}

bool ChartImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) fitToPanel();
    return QWidget::eventFilter(watched, event);
}

void ChartImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Image1().setPanelSize(parentWidget()->width(), parentWidget()->height());
    if (onResize) onResize();
}

void ChartImage::mouseMoveEvent(QMouseEvent* event)
{
    if (onMouseMove) onMouseMove(event->position());
}

void ChartImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (onMouseUp) onMouseUp(event->button());
}

void ChartImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& bitmap = Image1().bitmap();
    // WA_OpaquePaintEvent keeps Qt from erasing the background, so this fill covers whatever the
    // bitmap leaves bare.
    p.fillRect(rect(), palette().window());
    if (!bitmap.isNull()) p.drawImage(QPointF(0, 0), bitmap);
}

}  // namespace caelivo
