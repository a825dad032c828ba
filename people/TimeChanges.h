// people/TimeChanges.h - the arithmetic of the states' zones and yearly
// clock changes, apart from the windows that edit them.
//
// An offset is entered as whole hours and minutes. Hours and minutes are
// the offset's whole part and the whole minutes of its fraction; a negative
// offset above -1 h (Monrovia's -0:44:30) has hours "-0", which is why the
// sign is kept apart from the hours. A shown offset the user did not touch
// keeps its stored value to the second (ZoneSpinValue).
#pragma once

#include <QString>

#include <cstdint>

namespace caelivo {

struct OffsetParts {
    bool negative = false;  // west of universal time, also with hours 0
    int hours = 0;          // whole hours, without sign
    int minutes = 0;        // whole minutes of the fraction, 0 to 59
};

OffsetParts PartsOfOffset(double hours);
double OffsetOfParts(const OffsetParts& parts);
// The entry rule of the spins: h + m/60 for h >= 0, h - m/60 for h < 0.
double OffsetOfSpins(int hours, int minutes);
// "+1:00", "-0:44", "+14:00": sign, whole hours, two-digit minutes.
QString ZoneText(double hours);

// The greatest standard zone a state may have: +14:00 (Kiribati's Line
// Islands). Above it, or below -12:00, a zone is refused.
inline constexpr double kMaxZone = 14.0;
inline constexpr double kMinZone = -12.0;
bool ZoneInRange(double hours);
// A state following the European rule must lie at -1:00 or east of it.
bool EuropeanRuleAllowed(double hours);

// The last Sunday of a month of the proleptic Gregorian calendar.
int LastSunday(int year, int month);

// The European summer time of a year for a state of standard zone `zone`:
// from the last Sunday of March to the last Sunday of October, each at
// 01:00 universal time; the start in local standard time, the end in local
// summer time (both date-time numbers), and the summer offset.
struct EuropeanPeriod {
    double start = 0;
    double stop = 0;
    double offset = 0;
};
EuropeanPeriod EuropeanRule(int year, double zone);

// A date moved into `year` keeping month, day and time of day; 29 February
// becomes 28 February in a year without it. Date-time numbers.
double MoveIntoYear(double dateTime, int year);

// The calendar year of a date-time number (0 for a value that is no date).
int YearOf(double dateTime);

}  // namespace caelivo
