// forms/FieldMarks.h - a field whose value is refused: a red shadow around it
// and the focus in it, so the user sees where to type.
#pragma once

class QWidget;

namespace caelivo {

// Lays the red shadow on `field` and gives it the focus. The shadow stays
// until the field's owner takes the effect away (ClearInvalid).
void MarkInvalid(QWidget* field);
// Takes the red shadow away again.
void ClearInvalid(QWidget* field);
bool IsMarkedInvalid(const QWidget* field);

}  // namespace caelivo
