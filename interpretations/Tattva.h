// interpretations/Tattva.h - the sixty tattva periods of a birth day.
//
// The birth day is divided from sunrise at the birth place (the Sun's centre
// at altitude 0) into sixty periods, either of 24 minutes each or thirty
// equal day periods from sunrise and thirty equal night periods from sunset.
// Starts are fractions of a day of the local clock, rounded to whole
// milliseconds so that a birth exactly on a boundary finds it. Sunrise is
// computed in scratch slot 6; no chart slot 0 to 4 is touched.
#pragma once

#include "core/ChartModel.h"

#include <QString>

#include <array>

namespace caelivo {

struct TattvaPeriods {
    // [1..60]: the start of each period as a fraction of the local day
    // (0 to 1; a start of exactly 1 stays 1).
    std::array<double, 61> TattvaStarts{};
    int BirthPeriod = 1;   // 1..60, the period holding the birth time
    int BirthRow = 1;      // (BirthPeriod - 1) mod 5 + 1
    int BirthColumn = 1;   // (BirthPeriod - 1) div 5 + 1
};

enum class TattvaStatus { Ok, DateRange, Polar };

// The tattva of the first period from setting PrvniTattva: "1" to "5", any
// other text 1.
int FirstTattvaOf(const QString& setting);
// Setting SystemTattev: "0" the sixty equal periods; any other text the
// day and night halves.
bool SecondTattvaSystem(const QString& setting);

// The periods of the birth day of `person` (its local date, place, zone and
// time). DateRange when the date lies outside the years 1 to 3000; Polar
// when the Sun does not rise or does not set that day (nothing computed).
TattvaStatus ComputeTattvaPeriods(const Clovek& person, bool secondSystem, TattvaPeriods& out);

// "hh:nn" of a start (1 shows 00:00).
QString FormatTattvaStart(double start);

}  // namespace caelivo
