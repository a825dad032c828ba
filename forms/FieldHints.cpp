// forms/FieldHints.cpp - the notes of refused dates and times.
#include "forms/FieldHints.h"

#include "core/Phrases.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FieldHint.h"
#include "platform/ui/TimeEdit.h"

namespace caelivo {
namespace {

// The example of the date form: a day above 12 shows which number is which.
const QDate kExampleDate(1990, 12, 24);

// Connects the refusals of date and time fields to the note beside them, and takes the note away
// at the next accepted edit. The fault picks the phrase, and the field's current text fills in as
// the value that stays.
QString dateNote(const ui::DateEdit* field, ui::DateEdit::Fault fault, const QString& typed, int year)
{
    const QString kept = field->text();
    switch (fault) {
    case ui::DateEdit::Fault::YearOutOfRange:
        return PhraseText(2382).arg(year).arg(field->firstYear()).arg(field->lastYear()).arg(kept);
    case ui::DateEdit::Fault::NoSuchDay:
        // Both texts go in with one arg call, so a "%2" typed by the user is not taken for a place
        // to fill.
        return PhraseText(2381).arg(typed.trimmed(), kept);
    default:
        return PhraseText(2380).arg(typed.trimmed(), field->textOf(kExampleDate), kept);
    }
}

}  // namespace

void ExplainRefusals(ui::DateEdit* field)
{
    // The field is also the context object, so the connection ends with it and the captured
    // pointer cannot outlive it.
    QObject::connect(field, &ui::DateEdit::refused, field,
                     [field](ui::DateEdit::Fault fault, const QString& typed, int year) {
                         ui::ShowFieldHint(field, dateNote(field, fault, typed, year));
                     });
    QObject::connect(field, &ui::DateEdit::dateEdited, field, [field] { ui::HideFieldHint(field); });
}

void ExplainRefusals(ui::TimeEdit* field)
{
    QObject::connect(field, &ui::TimeEdit::refused, field, [field](const QString& typed) {
        ui::ShowFieldHint(field, PhraseText(2383).arg(typed.trimmed(), field->text()));
    });
    QObject::connect(field, &ui::TimeEdit::timeEdited, field, [field] { ui::HideFieldHint(field); });
}

}  // namespace caelivo
