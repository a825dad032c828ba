// platform/ui/FieldHint.h - a short note beside a field that refused a value.
//
// The note is a label of the field's window, laid over it just below the
// field (above when the window has no room below), in the tool-tip colours.
// Unlike a tool tip it survives the click that moved the focus away, which
// is often what made the field refuse; it goes when the time runs out, when
// the next note replaces it or when HideFieldHint is called.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace caelivo::ui {

// Shows `text` under `area` of `field` (default: the whole field) for
// `milliseconds`.
void ShowFieldHint(QWidget* field, const QString& text, const QRect& area = {}, int milliseconds = 10000);
// Hides the note of the field's window, if any.
void HideFieldHint(QWidget* field);
// The note of a window (nullptr before the first), for tests and callers
// that place it themselves.
QLabel* FieldHintOf(QWidget* window);

}  // namespace caelivo::ui
