// core/DateCodec.h - the one converter between calendar dates, date-time
// numbers and Julian days.
//
// Calendar: proleptic Gregorian, years 1 to 9999 (the program accepts 1 to
// 3000 at its inputs). Date-time number: days since 1899-12-30 00:00 with the
// time of day as fraction; before that date the time of day is subtracted
// from the (negative) day count, so 1899-12-29 06:00 is -1.25. Julian day:
// days since the Julian-day epoch, 0001-01-01 0 h = 1721425.5,
// 1899-12-30 0 h = 2415018.5. Conversions are exact to the millisecond.
//
// Local time and universal time: a local date D, time of day T and zone
// offset Z (hours east) give JD0(D) + T - Z/24; the inverse adds Z/24 and
// splits again. Every conversion of the program goes through this file.
#pragma once

#include <stdexcept>

namespace caelivo {

class DateRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CalendarMoment {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, msec = 0;
    friend bool operator==(const CalendarMoment&, const CalendarMoment&) = default;
};

inline constexpr double kJulianDayOfDateTimeZero = 2415018.5;  // 1899-12-30 0 h
inline constexpr int kCodecMinYear = 1;
inline constexpr int kCodecMaxYear = 9999;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidCalendarMoment(const CalendarMoment& m);

// Whole days between 1899-12-30 and the date (negative before it).
// DateRangeError for an invalid date or a year outside 1..9999.
long DayNumberOf(int year, int month, int day);
// The inverse: the date of a day number; false (and nothing set) outside the
// years 1..9999. For lookups by the date alone that run per call.
bool DateOfDayNumber(long dayNumber, int& year, int& month, int& day);

// Calendar moment <-> date-time number. DateRangeError on invalid input
// (NaN, infinity, a moment outside the years 1..9999).
double EncodeDateTime(const CalendarMoment& m);
CalendarMoment DecodeDateTime(double dateTime);

// The two halves of a date-time number and their recombination.
double DatePart(double dateTime);   // whole days, truncated toward zero
double TimePart(double dateTime);   // time of day, 0 <= T < 1
double CombineDateTime(double date, double timeOfDay);

// Date-time number of a local moment <-> Julian day of the same reading
// (no zone applied).
double DateTimeToJulianDay(double dateTime);
double JulianDayToDateTime(double julianDay);

// Julian day of a calendar moment (proleptic Gregorian) and back.
double JulianDayOf(const CalendarMoment& m);
CalendarMoment CalendarOfJulianDay(double julianDay);

// Local date-time and zone (hours east) -> Julian day in universal time,
// and a Julian day -> local date-time number at that zone.
double LocalToJulianDay(double localDateTime, double zoneHours);
double JulianDayToLocal(double julianDay, double zoneHours);

}  // namespace caelivo
