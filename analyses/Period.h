// analyses/Period.h - the period of the three period searches: whole months
// from a first to a last month, at most 100 years by year numbers.
//
// The four boxes of the period frame come from settings ObdobiRokOd,
// ObdobiRokDo, ObdobiMesicOd and ObdobiMesicDo; ValidatePeriod checks a
// choice before a search computes and stores it only when it passes, so a
// refused attempt leaves the stored period as it was.
#pragma once

#include <QString>

#include <vector>

namespace caelivo {

struct PeriodChoice {
    int fromMonth = 1, fromYear = 2000, toMonth = 12, toYear = 2000;
    friend bool operator==(const PeriodChoice&, const PeriodChoice&) = default;
};

// The stored period: a missing value or one that is not a whole number
// takes its default (the current year, months 1 and 12), and each value is
// then held to its range (years MinYear..MaxYear, months 1..12).
PeriodChoice ReadPeriodSettings();

// Which search checks its period: they differ in the asteroid message and
// in the check of the two object lists.
enum class PeriodSearch { AspectsOverPeriod, Constellation, Ephemeris };

// The list a refusal points the user to.
enum class PeriodFocus { None, TransitList, NatalList };

struct PeriodCheck {
    bool passed = true;
    int phrase = 0;          // the phrase of the refusal
    QString message;         // the text shown as information
    PeriodFocus focus = PeriodFocus::None;
};

// The checks in their order: asteroid years, Pluto years, (aspects over a
// period only) a checked item in both lists, start after end, more than 100
// years. `transitObjects` are the object numbers chosen as transit objects.
// A choice that passes is written to the four settings; a refusal writes
// nothing.
PeriodCheck ValidatePeriod(const PeriodChoice& period, PeriodSearch search, const std::vector<int>& transitObjects,
                           bool natalChosen = true);

// Date-time numbers of the first day of the first month and of the last
// day of the last month (0 h).
double PeriodFirstDay(const PeriodChoice& period);
double PeriodLastDay(const PeriodChoice& period);

// The days of the period, both ends included.
int DayCount(const PeriodChoice& period);

}  // namespace caelivo
