// forms/WindowGeometry.h - a window's position (and size) kept in the settings.
//
// Each window names its own keys. Reading: a key that is missing or holds no
// number gives that key's default; a window whose stored corner lies on no
// screen (a monitor unplugged, a resolution lowered) is moved onto the main
// screen. Storing: all keys of the window are written in one transaction.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace caelivo {

struct WindowGeometryKeys {
    QString top, left;           // position keys, always stored
    QString width, height;       // size keys; empty: the window keeps its own size
    int defaultTop = 1, defaultLeft = 1;
    int defaultWidth = 0, defaultHeight = 0;  // used when the size keys are set
};

// The frame the keys describe, moved onto the main screen when its top-left
// corner (a grip of 40 pixels) lies on no screen.
QRect ReadWindowGeometry(const WindowGeometryKeys& keys);

// Reads the keys and moves (and when sized, resizes) the window.
void ApplyWindowGeometry(QWidget* window, const WindowGeometryKeys& keys);

// Writes the window's top, left and, when named, width and height as whole
// numbers in one save of the settings.
void StoreWindowGeometry(const QWidget* window, const WindowGeometryKeys& keys);

// The frame corrected onto a screen: unchanged when its corner lies on one of
// `screens`, else centred on `fallback` (and shrunk to fit it).
QRect KeepOnScreen(QRect frame, const QList<QRect>& screens, const QRect& fallback);

}  // namespace caelivo
