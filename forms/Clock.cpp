// forms/Clock.cpp - now, and the date and time of date-time numbers.
#include "forms/Clock.h"

#include "core/DateCodec.h"
#include "core/Formatting.h"

#include <cmath>

namespace caelivo {

// Converts moments of the replaceable clock into date-time numbers, whole seconds, dates and text
// through the date codec. DateTimeNumberOf encodes the calendar fields just as the moment's own
// time spec shows them, so the conversion to UTC has to come before it.
double UniversalNow()
{
    return DateTimeNumberOf(ClockNow().toUTC());
}

double DateTimeNumberOf(const QDateTime& moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    const CalendarMoment m{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
    return EncodeDateTime(m);
}

std::int64_t ClockSecond()
{
    const QDateTime now = ClockNow().toLocalTime();
    const QDate d = now.date();
    // Day numbers are subtracted, so no zone offset enters: 1970-01-02 00:01 local gives 1 * 86400
    // + 60 = 86460.
    const std::int64_t days = DayNumberOf(d.year(), d.month(), d.day()) - DayNumberOf(1970, 1, 1);
    return days * 86400 + now.time().msecsSinceStartOfDay() / 1000;
}

QString FormatShortDateTime(double localDateTime)
{
    const QDate date = DateOfDateTime(localDateTime);
    if (!date.isValid()) return {};
    return FormatShortDate(date) + u' ' + TimeOfDateTime(localDateTime).toString(QStringLiteral("HH:mm"));
}

QDate DateOfDateTime(double dateTime)
{
    try {
        const CalendarMoment m = DecodeDateTime(dateTime);
        return QDate(m.year, m.month, m.day);
    } catch (const DateRangeError&) {
        // The invalid date is what FormatShortDateTime tests for before it formats anything.
        return {};
    }
}

QTime TimeOfDateTime(double dateTime)
{
    try {
        const CalendarMoment m = DecodeDateTime(dateTime);
        return QTime(m.hour, m.minute, m.second, m.msec);
    } catch (const DateRangeError&) {
        return {};
    }
}

}  // namespace caelivo
