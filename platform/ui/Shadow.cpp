// platform/ui/Shadow.cpp - the coloured glow around a control.
#include "platform/ui/Shadow.h"

#include <QWidget>

namespace caelivo::ui {

Shadow::Shadow(QWidget* control) : QGraphicsDropShadowEffect(control)
{
    setObjectName(QStringLiteral("Shadow"));
    setOffset(0, 0);
    setBlurRadius(10);
    setEnabled(false);
}

Shadow* Shadow::of(QWidget* control)
{
    if (Shadow* s = find(control)) return s;
    auto* s = new Shadow(control);
    // The control owns its effect; one set before (another kind) gives way.
    control->setGraphicsEffect(s);
    return s;
}

Shadow* Shadow::find(const QWidget* control)
{
    return control ? qobject_cast<Shadow*>(control->graphicsEffect()) : nullptr;
}

bool Shadow::isLit(const QWidget* control, const QColor& colour)
{
    const Shadow* s = find(control);
    if (!s || !s->isOn()) return false;
    return !colour.isValid() || s->color() == colour;
}

void Shadow::light(const QColor& colour)
{
    QColor opaque = colour;
    opaque.setAlpha(255);
    setColor(opaque);
    setEnabled(true);
}

void Shadow::off()
{
    setEnabled(false);
}

}  // namespace caelivo::ui
