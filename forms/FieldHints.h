// forms/FieldHints.h - why a date or time field refused what was typed, told
// in the interface language in the note beside the field.
#pragma once

namespace caelivo {
namespace ui {
class DateEdit;
class TimeEdit;
}  // namespace ui

// From now on a refused text of the field shows its note (what was wrong,
// the form or range that is taken, the value that stays); an accepted one
// hides it.
void ExplainRefusals(ui::DateEdit* field);
void ExplainRefusals(ui::TimeEdit* field);

}  // namespace caelivo
