// people/Birthdays.cpp - the persons whose birthday falls on a chosen day.
#include "people/Birthdays.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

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

namespace {

// The persons list's order of names: the interface language's collation,
// letter case ignored.
const QCollator& nameCollation()
{
    static const auto make = [](QLocale locale) {
        QCollator c(locale);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    };
    static const QCollator czech = make(QLocale(QLocale::Czech, QLocale::Czechia));
    static const QCollator slovak = make(QLocale(QLocale::Slovak, QLocale::Slovakia));
    static const QCollator english = make(QLocale(QLocale::English, QLocale::UnitedStates));
    return UiLanguage == 0 ? czech : UiLanguage == 1 ? slovak : english;
}

}  // namespace

std::vector<BirthdayRow> FindBirthdays(db::Connection& personal, QDate day, const BirthdayProgress& progress)
{
    std::vector<BirthdayRow> found;
    // The count comes with the rows, so both see the file in the same state.
    int total = 0;
    int read = 0;
    personal.readRows(QStringLiteral("select Datum, ID, Jmeno, Mail, (select count(*) from Osoby) from Osoby"), {},
                      [&](const db::RowCursor& row) {
                          if (read == 0) {
                              total = int(row.integer(4));
                              if (progress) progress(0, total);
                          }
                          const std::optional<QDate> born = BirthDateOf(row.value(0));
                          if (born && born->month() == day.month() && born->day() == day.day())
                              found.push_back({row.value(2).toString(), day.year() - born->year(),
                                               row.value(3).toString(), row.integer(1)});
                          ++read;
                          if (progress && read % 10 == 0) progress(read, total);
                      });
    if (read == 0 && progress) progress(0, 0);
    // Only the persons found need the name order; ties keep the file's order.
    const QCollator& names = nameCollation();
    std::stable_sort(found.begin(), found.end(),
                     [&](const BirthdayRow& a, const BirthdayRow& b) { return names.compare(a.name, b.name) < 0; });
    if (progress) progress(total, total);
    return found;
}

}  // namespace caelivo
