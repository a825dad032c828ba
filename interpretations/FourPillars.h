// interpretations/FourPillars.h - the Chinese year, month, day and hour
// pillars of a birth, the relations between their branches, their hidden
// stems and the scores of the ten gods.
//
// Stems count 1 to 10, branches 1 to 12 (1 the Rat, 3 the Tiger, 12 the
// Pig); an odd number is yang, an even one yin. Every pillar is taken from
// the universal-time moment of the birth. The new-year search computes the
// Sun and the Moon in scratch slots 5 and 6 and touches no chart slot 0 to 4.
#pragma once

#include "core/ChartModel.h"
#include "core/DateCodec.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace caelivo {

// Positions in PillarValues, the column order of the pillars grid.
enum PillarIndex {
    kYearBranch, kYearStem, kMonthBranch, kMonthStem, kDayBranch, kDayStem, kHourBranch, kHourStem
};

struct FourPillars {
    CalendarMoment Birth;              // universal time, whole milliseconds
    long NewYearDay = 0;               // the new-year day as a day number (DayNumberOf)
    std::array<int, 8> PillarValues{};
    // [row 1..4][column 1..4], 0 empty. Row 1 the visible stems of year,
    // month and hour; rows 2 to 4 the first to third hidden stem of the
    // branches of year, month, day and hour.
    int StemMatrix[5][5]{};
    int TenGodMatrix[5][5]{};          // the ten god of each filled stem cell
    std::array<int, 11> TenGodScores{};  // [1..10], lowest raised to 0
    int YangCount = 0;                 // odd values among the eight
};

enum class PillarsStatus { Ok, DateRange, NoNewYear };

// The birth moment of a slot in universal time (its local date and time less
// its zone), rounded to whole milliseconds; nothing outside the years 1 to
// 3000.
std::optional<CalendarMoment> BirthMomentUT(const Clovek& person);

// The day (DayNumberOf) of the first new moon after 21 January 08:00 UT of
// `year`, cut to its whole universal day; searched at most 40 days ahead.
// Nothing when no crossing is seen or the minute search fails.
std::optional<long> ChineseNewYearDay(int year);
// The same search over given probes: the Moon-Sun elongation (degrees) at a
// Julian day, and the minute search of the new moon from a Julian day (-1
// when it finds none).
std::optional<long> ChineseNewYearDay(int year, const std::function<double(double jd)>& elongation,
                                      const std::function<double(double jd)>& newMoonMinute);

// Branch of the solar month of a month and day.
int ComputeMonthPillar(int month, int day);
// The stem of the month of branch `monthBranch` in a year of stem `yearStem`.
int MonthStem(int yearStem, int monthBranch);
// Branch and stem of the day pillar of a date of years 1 to 3000.
std::pair<int, int> ComputeDayPillar(int year, int month, int day);
// Branch of the double hour of a time of day (23:00 to 00:59 the Rat).
int ComputeHourPillar(int hour, int minute, int second, int msec);
int HourStem(int dayStem, int hourBranch);
// Ten god 1 to 10 of `stem` seen from the day stem (the day stem itself 1).
int TenGodOf(int dayStem, int stem);

// All four pillars, hidden stems and ten-god scores of a slot's birth.
PillarsStatus ComputeFourPillars(const Clovek& person, FourPillars& out);

// The relation texts of rows 5 to 10 of the pillars grid for the branches of
// year, month, day and hour, with `names`[1..12] the branch names: distance
// 4 or 8, 5, 6, 2, 3 and 1.
std::array<QString, 6> BranchRelationTexts(const std::array<int, 4>& branches, const std::array<QString, 13>& names);

}  // namespace caelivo
