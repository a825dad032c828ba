// forms/Clock.h - the one source of "now" for the charts.
//
// The here-and-now chart, the transit slot and new event keys read the local
// wall clock through here, so tests can set the time.
#pragma once

#include <QDateTime>

#include <cstdint>
#include <functional>

namespace caelivo {

// Local date and time of the machine; tests replace it.
inline std::function<QDateTime()> ClockNow = [] { return QDateTime::currentDateTime(); };

// Now as a date-time number of the local wall clock (days since 1899-12-30,
// time of day as fraction), through the date codec.
double NowDateTime();
// The same for any local date and time.
double DateTimeNumberOf(const QDateTime& moment);

// Whole seconds from 1970-01-01 00:00 to now on the local wall clock, read
// as if it were universal time: the key of a new event.
std::int64_t ClockSecond();

// "now formatted ddddd hh:nn": the locale's short date with a four-digit year,
// a blank, hours and minutes.
QString FormatShortDateTime(const QDateTime& moment);

// The calendar date of a date-time number as a QDate (invalid when the number
// is no date of the years 1 to 9999).
QDate DateOfDateTime(double dateTime);
// The time of day of a date-time number as a QTime, to the millisecond.
QTime TimeOfDateTime(double dateTime);

}  // namespace caelivo
