// forms/FieldMarks.cpp - the red shadow of a refused field.
#include "forms/FieldMarks.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace caelivo {

void MarkInvalid(QWidget* field)
{
    auto* shadow = new QGraphicsDropShadowEffect(field);
    shadow->setObjectName(QStringLiteral("InvalidMark"));
    shadow->setColor(Qt::red);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(6);
    field->setGraphicsEffect(shadow);
    field->setFocus();
}

void ClearInvalid(QWidget* field)
{
    if (IsMarkedInvalid(field)) field->setGraphicsEffect(nullptr);
}

bool IsMarkedInvalid(const QWidget* field)
{
    const QGraphicsEffect* e = field->graphicsEffect();
    return e && e->objectName() == u"InvalidMark";
}

}  // namespace caelivo
