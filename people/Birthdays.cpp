// people/Birthdays.cpp - the persons whose birthday falls on a chosen day.
#include "people/Birthdays.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "platform/db/Dataset.h"

namespace caelivo {

std::optional<QDate> BirthDateOf(const QVariant& datum)
{
    // Only numbers are moments: NULL, texts and blobs are not.
    const int type = datum.typeId();
    if (type != QMetaType::Double && type != QMetaType::LongLong) return std::nullopt;
    try {
        const CalendarMoment m = DecodeDateTime(datum.toDouble());
        // Beyond the program's years no chart can be made of the date.
        if (m.year < MinYear || m.year > MaxYear) return std::nullopt;
        return QDate(m.year, m.month, m.day);
    } catch (const DateRangeError&) {
        return std::nullopt;  // NaN, infinity or outside the codec's years
    }
}

std::vector<BirthdayRow> FindBirthdays(db::Connection& personal, QDate day, const BirthdayProgress& progress)
{
    db::Dataset persons(QStringLiteral("Osoby"));
    persons.openQuery(personal, QStringLiteral("select ID, Jmeno, Mail, Datum from Osoby"));
    // The order of the persons list: names in the interface language's collation.
    persons.setOrder(QStringLiteral("Jmeno"));
    const int id = persons.requireField(QStringLiteral("ID"));
    const int name = persons.requireField(QStringLiteral("Jmeno"));
    const int mail = persons.requireField(QStringLiteral("Mail"));
    const int datum = persons.requireField(QStringLiteral("Datum"));

    const int total = persons.recordCount();
    if (progress) progress(0, total);
    std::vector<BirthdayRow> found;
    for (int row = 0; row < total; ++row) {
        const std::optional<QDate> born = BirthDateOf(persons.valueAt(row, datum));
        if (born && born->month() == day.month() && born->day() == day.day())
            found.push_back({persons.valueAt(row, name).toString(), day.year() - born->year(),
                             persons.valueAt(row, mail).toString(), persons.valueAt(row, id).toLongLong()});
        if (progress && (row + 1) % 10 == 0) progress(row + 1, total);
    }
    if (progress) progress(total, total);
    return found;
}

}  // namespace caelivo
