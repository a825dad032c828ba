// forms/ExtraMenuWindows.h - the windows of the extra menu that belong to
// other subsystems: the birthday finder (made at start, shown modeless
// unless visible) and the picture of the day (made anew at each command).
//
// Their subsystems register here when their windows exist; the main
// window's menu items are enabled only while their window can be had.
#pragma once

#include <QWidget>

#include <functional>

namespace caelivo {

// The birthday finder made at start (FrmNarozky), or null.
inline std::function<QWidget*()> BirthdayFinderWindow;

// Makes a new picture-of-the-day window owned by `owner` (TFrmNasa); the
// main window shows it on demand.
inline std::function<QWidget*(QWidget* owner)> MakePictureWindow;

}  // namespace caelivo
