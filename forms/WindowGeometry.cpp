// forms/WindowGeometry.cpp - a window's position (and size) kept in the settings.
#include "forms/WindowGeometry.h"

#include "core/Settings.h"
#include "forms/SaveTogether.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace caelivo {
namespace {

// Reads a window's frame from the settings, corrects it for the screens now present, applies it to
// the window and stores it again. The reading and applying functions pass their frame through
// onScreen, which collects the screens' available areas for KeepOnScreen; that one decides from
// its arguments alone and needs no real screen.
QRect onScreen(const QRect& frame)
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    return KeepOnScreen(frame, screens, primary ? primary->availableGeometry() : QRect());
}

}  // namespace

QRect KeepOnScreen(QRect frame, const QList<QRect>& screens, const QRect& fallback)
{
    // Enough of the corner to grab the title bar.
    const QRect corner(frame.topLeft(), QSize(40, 40));
    // A corner at x = -30 covers -30 to 9 and still touches a screen that starts at 0; at x = -40
    // it ends at -1 and does not.
    for (const QRect& screen : screens)
        if (screen.intersects(corner)) return frame;
    if (fallback.isEmpty()) return frame;
    frame.setWidth(std::min(frame.width(), fallback.width()));
    frame.setHeight(std::min(frame.height(), fallback.height()));
    // Comes after the shrinking, since moveCenter keeps the size: a frame of 1000 by 800 on a
    // fallback of 800 by 600 is first cut to 800 by 600 and then fills it.
    frame.moveCenter(fallback.center());
    return frame;
}

QRect ReadWindowGeometry(const WindowGeometryKeys& keys)
{
    const int top = ReadSettingInt(keys.top, keys.defaultTop);
    const int left = ReadSettingInt(keys.left, keys.defaultLeft);
    int width = std::max(keys.defaultWidth, 1);
    int height = std::max(keys.defaultHeight, 1);
    if (!keys.width.isEmpty()) width = std::max(ReadSettingInt(keys.width, keys.defaultWidth), 1);
    if (!keys.height.isEmpty()) height = std::max(ReadSettingInt(keys.height, keys.defaultHeight), 1);
    return onScreen(QRect(left, top, width, height));
}

void ApplyWindowGeometry(QWidget* window, const WindowGeometryKeys& keys)
{
    QRect frame = ReadWindowGeometry(keys);
    // Both size keys are needed for a stored size; with just one named, the window is only moved.
    if (keys.width.isEmpty() || keys.height.isEmpty()) {
        // Only the position is stored: the frame keeps the window's own size.
        frame = onScreen(QRect(frame.topLeft(), window->size()));
        window->move(frame.topLeft());
        return;
    }
    window->resize(frame.size());
    window->move(frame.topLeft());
}

void StoreWindowGeometry(const QWidget* window, const WindowGeometryKeys& keys)
{
    SaveTogether([&] {
        // y() and x() include the window frame, as move() expects, while width() and height()
        // leave it out, as resize() does, so stored values fit ApplyWindowGeometry unchanged. A
        // refused save leaves here as ChangeNotSaved.
        WriteSetting(keys.top, QString::number(window->y()));
        WriteSetting(keys.left, QString::number(window->x()));
        if (!keys.width.isEmpty()) WriteSetting(keys.width, QString::number(window->width()));
        if (!keys.height.isEmpty()) WriteSetting(keys.height, QString::number(window->height()));
    });
}

}  // namespace caelivo
