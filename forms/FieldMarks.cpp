// forms/FieldMarks.cpp - the red shadow of a refused field.
#include "forms/FieldMarks.h"

#include "platform/ui/Shadow.h"

#include <QLineEdit>

namespace caelivo {

void MarkInvalid(QLineEdit* field)
{
    ui::LightShadow(field, ui::kShadowRed);
    field->setFocus();
}

}  // namespace caelivo
