// interpretations/Numerology.h - the numbers of a birth date and the
// planetary hour of a birth time.
//
// The date's digits (day, month and year without leading zeros, run
// together) are summed until one digit is left: that is the vibration
// number. Every digit 1 to 9 looked at on the way is counted; the counts,
// laid out as the 3 x 3 square 3-6-9 / 2-5-8 / 1-4-7, give three rows,
// three columns and two diagonals, each reduced to one digit in turn.
// ComputeNumerology writes the shared numbers of ReportValues.h, which the
// numerology window shows and the report prints.
//
// The planetary hour splits daylight (sunrise to sunset) and night (sunset
// to the next sunrise) into twelve equal hours each; the day's ruler rules
// its first hour after sunrise and the rulers then follow the Chaldean order.
// Hours before sunrise still belong to the planetary day that began at the
// previous sunrise.
#pragma once

#include "core/ChartModel.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace caelivo {

// Ruling body (object number) of Sunday to Saturday: Sun, Moon, Mars,
// Mercury, Jupiter, Venus, Saturn.
inline constexpr std::array<std::uint8_t, 8> DayRuler = {0, 1, 2, 5, 3, 6, 4, 7};
// The bodies in Chaldean order, Saturn first.
inline constexpr std::array<std::uint8_t, 8> ChaldeanOrder = {0, 7, 6, 5, 1, 4, 3, 2};

// Sums the digits of `digits` until one digit is left and returns it (0 to
// 9). With `count` every digit 1 to 9 of every pass, the intermediate sums
// included, adds one to DigitCounts; the last digit is not counted. The sum
// is taken at least once, also for a single digit. Characters other than
// '0' to '9' are skipped.
int ReduceDigits(std::string_view digits, bool count);

// The digits of a date: day, month and year without leading zeros. Empty
// when the date-time number is no date of the years 1 to 9999.
std::string DateDigits(double datum);

// Whether a date-time number is a date of the years MinYear to MaxYear.
bool IsNumerologyDate(double datum);

// Resets and fills VibrationNumber, DigitCounts, LineNumbers and
// DiagonalNumbers for the local calendar date `datum` (a date-time number;
// its time of day is ignored). A value that is no date leaves them all 0
// and returns false.
bool ComputeNumerology(double datum);

// Day of the week of a date-time number: 1 Sunday to 7 Saturday; 0 for a
// value that is no date.
int WeekdayOf(double datum);

// The planetary hour at a local time of day.
struct PlanetaryHour {
    enum class Kind { Day, Night, PolarDay, PolarNight, NoRise, UnknownTime };
    Kind kind = Kind::UnknownTime;
    int number = 0;  // 1 to 12 for Day and Night
    int ruler = 0;   // object number of the ruling body for Day and Night
    friend bool operator==(const PlanetaryHour&, const PlanetaryHour&) = default;
};

// The hour at `hours` (local hours of the calendar day, 0 <= hours < 24)
// on a calendar day of weekday `weekday` (1 Sunday) whose sunrise, sunset
// and day length are `sun` (SunRiseSet's result). A rise below 0 or no
// number: PolarDay for 24 hours of daylight, PolarNight for none, else
// NoRise. Times are compared in whole milliseconds. A time before
// sunrise belongs to the previous weekday's planetary day: it is its day
// hour while it is not later than that day's sunset (sunset after
// midnight), otherwise its night hour. A weekday outside 1 to 7 or a time
// that is no number gives UnknownTime.
PlanetaryHour PlanetaryHourAt(int weekday, double hours, const SunRiseSetTimes& sun);

// The planetary hour of the birth time of a chart slot: sunrise and sunset
// (altitude 0) on its date at its place and zone (computed in scratch slot
// 6), then PlanetaryHourAt. A slot without a known birth time gives
// UnknownTime without computing anything.
PlanetaryHour PlanetaryHourOf(const Clovek& person);

}  // namespace caelivo
