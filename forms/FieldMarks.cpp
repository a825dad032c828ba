// forms/FieldMarks.cpp - the red shadow of a refused field.
#include "forms/FieldMarks.h"

#include <QGraphicsDropShadowEffect>
#include <QLineEdit>

namespace caelivo {

void MarkInvalid(QLineEdit* field)
{
    auto* shadow = new QGraphicsDropShadowEffect(field);
    shadow->setColor(Qt::red);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(6);
    field->setGraphicsEffect(shadow);
    field->setFocus();
}

}  // namespace caelivo
