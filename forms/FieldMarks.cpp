// forms/FieldMarks.cpp - the red shadow of a refused field.
#include "forms/FieldMarks.h"

#include "platform/ui/Shadow.h"

#include <QWidget>

namespace caelivo {

void MarkInvalid(QWidget* field)
{
    ui::LightShadow(field, ui::kShadowRed);
    field->setFocus();
}

void ClearInvalid(QWidget* field)
{
    if (IsMarkedInvalid(field)) ui::ShadowOff(field);
}

bool IsMarkedInvalid(const QWidget* field)
{
    return ui::Shadow::isLit(field, ui::kShadowRed);
}

}  // namespace caelivo
