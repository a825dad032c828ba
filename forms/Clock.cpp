// forms/Clock.cpp - now, and the date and time of date-time numbers.
#include "forms/Clock.h"

#include "core/DateCodec.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace caelivo {

double NowDateTime()
{
    return DateTimeNumberOf(ClockNow());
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
    const QDateTime now = ClockNow();
    const QDate d = now.date();
    const std::int64_t days = DayNumberOf(d.year(), d.month(), d.day()) - DayNumberOf(1970, 1, 1);
    return days * 86400 + now.time().msecsSinceStartOfDay() / 1000;
}

QString FormatShortDateTime(const QDateTime& moment)
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return QLocale().toString(moment.date(), format) + u' ' + moment.time().toString(QStringLiteral("HH:mm"));
}

QDate DateOfDateTime(double dateTime)
{
    try {
        const CalendarMoment m = DecodeDateTime(dateTime);
        return QDate(m.year, m.month, m.day);
    } catch (const DateRangeError&) {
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
