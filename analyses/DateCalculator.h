// analyses/DateCalculator.h - differences and shifts of moments, to the
// millisecond.
//
// A moment is a date-time number (days since 1899-12-30, the time of day as
// fraction, subtracted before that day). Both computations count whole
// milliseconds from 1 January of year 1, so they hold on both sides of
// 1899-12-30 and never lose the time of day to rounding.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace caelivo {

// One tropical year of the calculator: 365.2421875 days (the single-precision
// value nearest 365.2422), in milliseconds.
inline constexpr std::int64_t kTropicalYearMs = 31'556'925'000;
inline constexpr std::int64_t kDayMs = 86'400'000;

// The upper bounds of the five amounts: years, days, hours, minutes, seconds.
inline constexpr std::int64_t kShiftMaxima[5] = {8000, 2'920'000, 70'000'000, 4'200'000'000, 252'200'000'000};

// The moment of a date field (day number) and a time field (time of day,
// whole part ignored): date + |time| from 1899-12-30 on, date - |time| before.
double CalculatorMoment(double date, double time);

// The time of day reduced to whole seconds (milliseconds dropped).
double WholeSeconds(double time);

// Milliseconds from 0001-01-01 00:00 to the moment. DateRangeError outside
// the years 1 to 9999.
std::int64_t MomentMilliseconds(double moment);

// The moment of a count of milliseconds from 0001-01-01 00:00; nothing when
// it falls outside the years 1 to 9999.
std::optional<double> MomentOfMilliseconds(std::int64_t ms);

// The absolute difference of two moments in milliseconds.
std::int64_t DifferenceMilliseconds(double first, double second);

// The five rows of the difference: years, days, hours and minutes with
// 14 significant digits and 7 decimals, whole seconds; grouped by `locale`.
struct DifferenceRows {
    QString row[5];
};
DifferenceRows FormatDifference(std::int64_t differenceMs, const QLocale& locale);

// The amounts of a shift; each from 0 to its maximum.
struct ShiftAmounts {
    std::int64_t years = 0, days = 0, hours = 0, minutes = 0, seconds = 0;
};

// The base moment moved forwards (or backwards with `subtract`) by the
// amounts; nothing when the result lies outside the years 1 to 9999.
std::optional<double> ShiftMoment(double base, const ShiftAmounts& amounts, bool subtract);

// A number box's text as an amount: digits only (blanks around allowed), at
// most `maximum`; nothing for signs, letters, blanks or an empty text.
std::optional<std::int64_t> ParseAmount(const QString& text, std::int64_t maximum);

}  // namespace caelivo
