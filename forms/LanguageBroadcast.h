// forms/LanguageBroadcast.h - a language switch reaches every window.
//
// The window that switches the language (the main window) selects the
// phrase columns and renames its own controls, then broadcasts; every other
// window renames itself when its changeEvent receives QEvent::LanguageChange,
// with its own localising routine.
#pragma once

class QWidget;

namespace caelivo {

// Sends QEvent::LanguageChange, at once, to every window but `origin`. Qt
// hands the event on to a window's children, the windows it owns included,
// so each window is sent it only when no other window above it, `origin`
// aside, receives it: every window gets it once, and `origin` and its
// controls not at all.
void BroadcastLanguageChange(QWidget* origin);

}  // namespace caelivo
