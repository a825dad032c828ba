// core/DateCodec.cpp - calendar dates, date-time numbers and Julian days.
// Day counts use the civil-from-days algorithm of H. Hinnant (exact integer
// arithmetic over the proleptic Gregorian calendar).
#include "core/DateCodec.h"

#include <cmath>
#include <string>

namespace caelivo {
namespace {

// Converts between calendar fields, date-time numbers and Julian days by way of whole day counts
// plus milliseconds. Date-time numbers are first turned into continuous days, where time always
// runs forward, then split, rounded and carried; encode restores the signed form. Range checks
// come before the integer conversions, and failures raise DateRangeError, except in
// DateOfDayNumber, which returns false.
constexpr long kDaysFrom1970To18991230 = -25569;
constexpr double kMsPerDay = 86400000.0;
constexpr long long kMsPerDayInt = 86400000;

// Counts years from March, so the leap day falls at the end of the year and needs no special case.
// For 1970-01-01 the year becomes 1969, era 4, year of era 369 and day of year 306; 584388 +
// 135080 - 719468 gives 0.
long daysFromCivil(long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to round down and keep
    // the year of era within 0 to 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// Reverses daysFromCivil: whole 400-year eras are taken off first, then the year, the March-based
// month and the day.
void civilFromDays(long z, int& y, int& m, int& d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days gathered so far, so that dividing by 365 gives the right year even
    // on the last day of a leap year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long yy = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Day numbers of 0001-01-01 and 9999-12-31 relative to 1899-12-30.
const long kFirstDayNumber = daysFromCivil(kCodecMinYear, 1, 1) - kDaysFrom1970To18991230;
const long kLastDayNumber = daysFromCivil(kCodecMaxYear, 12, 31) - kDaysFrom1970To18991230;

[[noreturn]] void outOfRange(const char* what, double value)
{
    throw DateRangeError(std::string(what) + " " + std::to_string(value) +
                         " lies outside the years 1 to 9999");
}

// A moment as a day number and the milliseconds of its day, rounded to the
// nearest millisecond, a full day carrying into the next date.
struct DayAndMs {
    long day;
    long long ms;
};

// Rounding down, not toward zero, keeps the milliseconds from being negative: -0.75 becomes day -1
// and 21600000 ms, which is 06:00.
DayAndMs splitContinuous(double daysSince18991230)
{
    const double day = std::floor(daysSince18991230);
    long long ms = static_cast<long long>(std::nearbyint((daysSince18991230 - day) * kMsPerDay));
    long dayNumber = static_cast<long>(day);
    // The last half millisecond of a day rounds up to 86400000 and would otherwise decode as hour
    // 24.
    if (ms >= kMsPerDayInt) {
        ms -= kMsPerDayInt;
        ++dayNumber;
    }
    return {dayNumber, ms};
}

// Before day 0 the time is subtracted: day -1 at 06:00 gives -1.25, day 1 at 06:00 gives 1.25.
double encode(DayAndMs v)
{
    const double fraction = static_cast<double>(v.ms) / kMsPerDay;
    return v.day >= 0 ? static_cast<double>(v.day) + fraction : static_cast<double>(v.day) - fraction;
}

// Continuous days since 1899-12-30 0 h of a date-time number, with a range
// check that keeps every later integer conversion defined.
double continuousDays(double dateTime, const char* what)
{
    // The margin of one day is needed because times on the first date lie below its day number,
    // and times on the last date above it.
    if (!std::isfinite(dateTime) || dateTime < kFirstDayNumber - 1.0 || dateTime > kLastDayNumber + 1.0)
        outOfRange(what, dateTime);
    // Turns -1.25 into -1 + 0.25 = -0.75. Values between -1 and 0 fall on day 0, so -0.25 and 0.25
    // are the same moment.
    return DatePart(dateTime) + TimePart(dateTime);
}

}  // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Returns 0 for a month outside 1 to 12, so no day can be valid in it.
int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidCalendarMoment(const CalendarMoment& m)
{
    return m.year >= kCodecMinYear && m.year <= kCodecMaxYear && m.month >= 1 && m.month <= 12 &&
           m.day >= 1 && m.day <= DaysInMonth(m.year, m.month) && m.hour >= 0 && m.hour < 24 &&
           m.minute >= 0 && m.minute < 60 && m.second >= 0 && m.second < 60 && m.msec >= 0 &&
           m.msec < 1000;
}

long DayNumberOf(int year, int month, int day)
{
    if (!IsValidCalendarMoment({year, month, day, 0, 0, 0, 0}))
        throw DateRangeError("invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                             std::to_string(day));
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
           kDaysFrom1970To18991230;
}

bool DateOfDayNumber(long dayNumber, int& year, int& month, int& day)
{
    if (dayNumber < kFirstDayNumber || dayNumber > kLastDayNumber) return false;
    civilFromDays(dayNumber + kDaysFrom1970To18991230, year, month, day);
    return true;
}

double EncodeDateTime(const CalendarMoment& m)
{
    if (!IsValidCalendarMoment(m))
        throw DateRangeError("invalid date or time " + std::to_string(m.year) + "-" + std::to_string(m.month) +
                             "-" + std::to_string(m.day) + " " + std::to_string(m.hour) + ":" +
                             std::to_string(m.minute) + ":" + std::to_string(m.second) + "." +
                             std::to_string(m.msec));
    const long long ms = ((m.hour * 60LL + m.minute) * 60 + m.second) * 1000 + m.msec;
    return encode({DayNumberOf(m.year, m.month, m.day), ms});
}

CalendarMoment DecodeDateTime(double dateTime)
{
    const DayAndMs v = splitContinuous(continuousDays(dateTime, "date-time value"));
    // Checked again after splitting, since the margin above and the rounding can both lead to a
    // day outside the range.
    if (v.day < kFirstDayNumber || v.day > kLastDayNumber) outOfRange("date-time value", dateTime);
    CalendarMoment m;
    civilFromDays(v.day + kDaysFrom1970To18991230, m.year, m.month, m.day);
    long long ms = v.ms;
    m.msec = static_cast<int>(ms % 1000);
    ms /= 1000;
    m.second = static_cast<int>(ms % 60);
    ms /= 60;
    m.minute = static_cast<int>(ms % 60);
    m.hour = static_cast<int>(ms / 60);
    return m;
}

double DatePart(double dateTime)
{
    return std::trunc(dateTime);
}

double TimePart(double dateTime)
{
    return std::fabs(dateTime - std::trunc(dateTime));
}

// A fraction in the date and the sign of the time are dropped: -1 and 0.25 combine to -1.25.
double CombineDateTime(double date, double timeOfDay)
{
    const double day = std::trunc(date);
    const double time = std::fabs(timeOfDay);
    return day < 0 ? day - time : day + time;
}

// Adding the two halves separately undoes the reversed fraction of early dates: -1.25 gives
// 2415018.5 - 1 + 0.25 = 2415017.75.
double DateTimeToJulianDay(double dateTime)
{
    return kJulianDayOfDateTimeZero + DatePart(dateTime) + TimePart(dateTime);
}

double JulianDayToDateTime(double julianDay)
{
    const double days = julianDay - kJulianDayOfDateTimeZero;
    if (!std::isfinite(days) || days < kFirstDayNumber - 1.0 || days > kLastDayNumber + 1.0)
        outOfRange("Julian day", julianDay);
    return encode(splitContinuous(days));
}

double JulianDayOf(const CalendarMoment& m)
{
    return DateTimeToJulianDay(EncodeDateTime(m));
}

CalendarMoment CalendarOfJulianDay(double julianDay)
{
    return DecodeDateTime(JulianDayToDateTime(julianDay));
}

// The zone is taken off the Julian day, not the date-time number, whose fraction runs backwards
// before day 0. Noon at zone 1 becomes 11:00 universal time.
double LocalToJulianDay(double localDateTime, double zoneHours)
{
    return DateTimeToJulianDay(localDateTime) - zoneHours / 24.0;
}

// The zone is added before the conversion, so a shift past midnight lands on the right date.
double JulianDayToLocal(double julianDay, double zoneHours)
{
    return JulianDayToDateTime(julianDay + zoneHours / 24.0);
}

}  // namespace caelivo
