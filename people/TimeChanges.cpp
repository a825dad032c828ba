// people/TimeChanges.cpp - zones as hours and minutes, the European rule.
#include "people/TimeChanges.h"

#include "core/DateCodec.h"

#include <cmath>

namespace caelivo {

OffsetParts PartsOfOffset(double hours)
{
    OffsetParts p;
    if (!std::isfinite(hours)) return p;
    p.negative = hours < 0;
    const double a = std::fabs(hours);
    p.hours = int(std::trunc(a));
    // A minute stored as 44.999999 is 45; seconds are dropped (-0:44:30 shows 44).
    p.minutes = int(std::floor((a - p.hours) * 60 + 1e-6));
    if (p.minutes >= 60) {
        ++p.hours;
        p.minutes -= 60;
    }
    return p;
}

double OffsetOfParts(const OffsetParts& parts)
{
    const double a = parts.hours + parts.minutes / 60.0;
    return parts.negative ? -a : a;
}

double OffsetOfSpins(int hours, int minutes)
{
    return hours >= 0 ? hours + minutes / 60.0 : hours - minutes / 60.0;
}

QString ZoneText(double hours)
{
    const OffsetParts p = PartsOfOffset(hours);
    return QStringLiteral("%1%2:%3")
        .arg(QChar(p.negative ? u'-' : u'+'))
        .arg(p.hours)
        .arg(p.minutes, 2, 10, QLatin1Char('0'));
}

bool ZoneInRange(double hours)
{
    // Compared to the minute, so that 14:00 typed as spins passes.
    return std::isfinite(hours) && hours <= kMaxZone + 1e-9 && hours >= kMinZone - 1e-9;
}

bool EuropeanRuleAllowed(double hours)
{
    return hours >= -1.0 - 1e-9;
}

int LastSunday(int year, int month)
{
    const int last = DaysInMonth(year, month);
    // Day 0 (1899-12-30) was a Saturday: weekday 0 is Sunday.
    const long n = DayNumberOf(year, month, last);
    const int weekday = int(((n + 6) % 7 + 7) % 7);
    return last - weekday;
}

EuropeanPeriod EuropeanRule(int year, double zone)
{
    // 01:00 universal time in local standard time, to the minute.
    const long startMinutes = std::lround((1.0 + zone) * 60.0);
    const double march = DayNumberOf(year, 3, LastSunday(year, 3));
    const double october = DayNumberOf(year, 10, LastSunday(year, 10));
    EuropeanPeriod p;
    p.start = march + startMinutes / 1440.0;
    p.stop = october + (startMinutes + 60) / 1440.0;
    p.offset = zone + 1.0;
    return p;
}

double MoveIntoYear(double dateTime, int year)
{
    CalendarMoment m = DecodeDateTime(dateTime);
    m.year = year;
    if (m.day > DaysInMonth(year, m.month)) m.day = DaysInMonth(year, m.month);
    return EncodeDateTime(m);
}

int YearOf(double dateTime)
{
    try {
        return DecodeDateTime(dateTime).year;
    } catch (const DateRangeError&) {
        return 0;
    }
}

}  // namespace caelivo
