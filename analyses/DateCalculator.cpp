// analyses/DateCalculator.cpp - differences and shifts of moments, to the
// millisecond.
#include "analyses/DateCalculator.h"

#include "core/DateCodec.h"

#include <cmath>
#include <limits>

namespace caelivo {
namespace {

// Day number of 0001-01-01 (days from 1899-12-30, negative).
long firstDay()
{
    static const long day = DayNumberOf(1, 1, 1);
    return day;
}

long lastDay()
{
    static const long day = DayNumberOf(9999, 12, 31);
    return day;
}

// Floor division for a positive divisor.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

QString groupedNumber(double value, int decimals, const QLocale& locale)
{
    // Fourteen significant digits first, then the fixed decimals.
    const double rounded = QString::number(value, 'g', 14).toDouble();
    return locale.toString(rounded, 'f', decimals);
}

}  // namespace

double CalculatorMoment(double date, double time)
{
    const double d = std::trunc(date);
    const double t = std::fabs(time - std::trunc(time));
    return d >= 0 ? d + t : d - t;
}

double WholeSeconds(double time)
{
    // Read through the codec as a time on 1899-12-30, milliseconds dropped.
    CalendarMoment m = DecodeDateTime(std::fabs(time - std::trunc(time)));
    m.msec = 0;
    return EncodeDateTime(m);
}

std::int64_t MomentMilliseconds(double moment)
{
    const CalendarMoment m = DecodeDateTime(moment);
    const std::int64_t days = DayNumberOf(m.year, m.month, m.day) - firstDay();
    const std::int64_t ofDay = ((m.hour * 60LL + m.minute) * 60 + m.second) * 1000 + m.msec;
    return days * kDayMs + ofDay;
}

std::optional<double> MomentOfMilliseconds(std::int64_t ms)
{
    const std::int64_t days = floorDiv(ms, kDayMs);
    const std::int64_t ofDay = ms - days * kDayMs;
    const std::int64_t dayNumber = days + firstDay();
    if (days < 0 || dayNumber > lastDay()) return std::nullopt;
    CalendarMoment m = DecodeDateTime(static_cast<double>(dayNumber));
    m.hour = static_cast<int>(ofDay / 3'600'000);
    m.minute = static_cast<int>(ofDay / 60'000 % 60);
    m.second = static_cast<int>(ofDay / 1000 % 60);
    m.msec = static_cast<int>(ofDay % 1000);
    return EncodeDateTime(m);
}

std::int64_t DifferenceMilliseconds(double first, double second)
{
    const std::int64_t d = MomentMilliseconds(first) - MomentMilliseconds(second);
    return d < 0 ? -d : d;
}

DifferenceRows FormatDifference(std::int64_t differenceMs, const QLocale& locale)
{
    QLocale grouped = locale;
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    const double d = static_cast<double>(differenceMs);
    DifferenceRows rows;
    rows.row[0] = groupedNumber(d / static_cast<double>(kTropicalYearMs), 7, grouped);
    rows.row[1] = groupedNumber(d / kDayMs, 7, grouped);
    rows.row[2] = groupedNumber(d / 3'600'000, 7, grouped);
    rows.row[3] = groupedNumber(d / 60'000, 7, grouped);
    rows.row[4] = grouped.toString(static_cast<qlonglong>(differenceMs / 1000));
    return rows;
}

std::optional<double> ShiftMoment(double base, const ShiftAmounts& a, bool subtract)
{
    // Each amount is at most its box's maximum, so the sum stays far below
    // the 64-bit range (about 2.6e14 ms at most).
    std::int64_t shift = a.years * kTropicalYearMs + a.days * kDayMs + a.hours * 3'600'000 + a.minutes * 60'000 +
                         a.seconds * 1000;
    if (subtract) shift = -shift;
    return MomentOfMilliseconds(MomentMilliseconds(base) + shift);
}

std::optional<std::int64_t> ParseAmount(const QString& text, std::int64_t maximum)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    std::int64_t value = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // Too large a number is the maximum.
        if (value > maximum) continue;
        value = value * 10 + (c.unicode() - u'0');
    }
    return std::min(value, maximum);
}

}  // namespace caelivo
