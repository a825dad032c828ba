// analyses/Directions.h - the secondary-directed chart: one day after the
// birth moment stands for one year of life.
//
// The directed moment goes into the transit slot (4): its Julian day, the
// zone offset of its state at that universal moment, and the local date and
// time at that offset. The slot's place, name and other fields stay.
#pragma once

#include <QDate>

namespace caelivo {

// Days of the tropical year: a directed day per this many days of life.
inline constexpr double kTropicalYearDays = 365.24219;

// What the directions window asks for: the age in whole years, or a date
// (directed to its midnight, read as a civil date without a zone).
struct DirectionRequest {
    bool byAge = true;
    int ageYears = 0;
    QDate date;
};

// The directed Julian day (UT) for a birth at `natalJulianDay`: by age
// natal + age days; by date natal + (D - natal) / kTropicalYearDays, D the
// Julian day of the date's midnight.
double DirectedJulianDay(double natalJulianDay, const DirectionRequest& request);

// Writes the moment directed from slot 2 into slot 4 (JD, Zona, Datum, Cas
// only). The offset is the one in force at the universal moment for the
// slot's state (0 without a state, or for a state that no longer exists).
// False, with slot 4 unchanged, when the directed local date falls outside
// the years MinYear to MaxYear or is no moment at all.
bool ComputeDirectedChart(const DirectionRequest& request);

}  // namespace caelivo
