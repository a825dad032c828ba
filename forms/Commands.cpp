// forms/Commands.cpp - unbuilt commands and display-only controls.
#include "forms/Commands.h"

namespace caelivo {
namespace {

// The mark is a dynamic property on the widget itself, so it needs no separate list and ends with
// the widget.
constexpr const char* kUnbuilt = "caelivoUnbuilt";

}  // namespace

void MarkUnbuilt(QWidget* control)
{
    control->setProperty(kUnbuilt, true);
    control->setEnabled(false);
}

void MarkBuilt(QWidget* control)
{
    control->setProperty(kUnbuilt, false);
    control->setEnabled(true);
}

bool IsUnbuilt(const QWidget* control)
{
    // A control that was never marked yields an invalid QVariant, which reads as false and so
    // counts as built.
    return control->property(kUnbuilt).toBool();
}

void SetCommandEnabled(QWidget* control, bool enabled)
{
    control->setEnabled(enabled && !IsUnbuilt(control));
}

void MakeDisplayOnly(QWidget* control)
{
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    control->setFocusPolicy(Qt::NoFocus);
}

}  // namespace caelivo
