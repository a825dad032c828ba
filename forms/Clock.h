// forms/Clock.h - the one source of "now" for the charts.
//
// The here-and-now chart, the transit slot and new event keys read the
// machine's clock through here, so tests can set the time. The charts take
// the clock's universal time and place it by the zone rules of their own
// place; the machine's own zone only names backups and event keys.
#pragma once

#include <QDateTime>

#include <cstdint>
#include <functional>

namespace caelivo {

// The present moment as the machine's clock gives it; tests replace it.
// Readers convert it (toUTC, toLocalTime), so any time spec will do.
inline std::function<QDateTime()> ClockNow = [] { return QDateTime::currentDateTime(); };

// Now as a date-time number of universal time (days since 1899-12-30,
// time of day as fraction), through the date codec.
double UniversalNow();
// The date-time number of a moment as its own time spec reads it.
double DateTimeNumberOf(const QDateTime& moment);

// Whole seconds from 1970-01-01 00:00 to now on the machine's local wall
// clock, read as if it were universal time: the key of a new event.
std::int64_t ClockSecond();

// "ddddd hh:nn" of a local date-time number: the short date of the format
// locale, a blank, hours and minutes; empty when the number is no date.
QString FormatShortDateTime(double localDateTime);

// The calendar date of a date-time number as a QDate (invalid when the number
// is no date of the years 1 to 9999).
QDate DateOfDateTime(double dateTime);
// The time of day of a date-time number as a QTime, to the millisecond.
QTime TimeOfDateTime(double dateTime);

}  // namespace caelivo
