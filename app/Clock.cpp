// app/Clock.cpp - now, and the date and time of date-time numbers.
#include "app/Clock.h"

#include "core/DateCodec.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace caelivo {

// Turns Qt dates and times into date-time numbers and back, with CalendarMoment as the step
// between, and writes a moment as short text.
double NowDateTime()
{
    return DateTimeNumberOf(ClockNow());
}

// Takes the clock fields as `moment` shows them in its own zone; the offset is not kept, so one
// instant seen in two zones gives two numbers.
double DateTimeNumberOf(const QDateTime& moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    const CalendarMoment m{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
    return EncodeDateTime(m);
}

QString FormatShortDateTime(const QDateTime& moment)
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The whole run of y is replaced, so "d.M.yy" becomes "d.M.yyyy" and a four-digit pattern
    // stays as it is.
    format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return QLocale().toString(moment.date(), format) + u' ' + moment.time().toString(QStringLiteral("HH:mm"));
}

QDate DateOfDateTime(double dateTime)
{
    try {
        const CalendarMoment m = DecodeDateTime(dateTime);
        return QDate(m.year, m.month, m.day);
    } catch (const DateRangeError&) {
        // A number outside the decoder's range gives a null date instead of an exception.
        return {};
    }
}

QTime TimeOfDateTime(double dateTime)
{
    try {
        const CalendarMoment m = DecodeDateTime(dateTime);
        return QTime(m.hour, m.minute, m.second, m.msec);
    } catch (const DateRangeError&) {
        // Null, which isValid() tells apart from midnight.
        return {};
    }
}

}  // namespace caelivo
