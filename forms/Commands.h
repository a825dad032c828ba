// forms/Commands.h - controls whose command is not built yet.
//
// Such a control stays disabled whatever the rules of the window say: the
// rules enable it through SetCommandEnabled, which leaves a control marked
// unbuilt alone. Display-only controls show values but take no input.
#pragma once

#include <QWidget>

namespace caelivo {

// Marks the control as a command that is not built and disables it.
void MarkUnbuilt(QWidget* control);
// Takes the mark away once the command is built, and enables the control.
void MarkBuilt(QWidget* control);
bool IsUnbuilt(const QWidget* control);
// Enables or disables the control; an unbuilt one stays disabled.
void SetCommandEnabled(QWidget* control, bool enabled);
// The control shows its value but neither mouse nor keys change it.
void MakeDisplayOnly(QWidget* control);

}  // namespace caelivo
