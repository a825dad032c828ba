// analyses/Directions.cpp - the secondary-directed moment in the transit slot.
#include "analyses/Directions.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "people/ZoneOffset.h"

#include <cmath>

namespace caelivo {

double DirectedJulianDay(double natalJulianDay, const DirectionRequest& request)
{
    if (request.byAge) return natalJulianDay + request.ageYears;
    if (!request.date.isValid()) return NAN;
    const double midnight = JulianDayOf({request.date.year(), request.date.month(), request.date.day()});
    return natalJulianDay + (midnight - natalJulianDay) / kTropicalYearDays;
}

bool ComputeDirectedChart(const DirectionRequest& request)
{
    const double directed = DirectedJulianDay(Persons[2].JD, request);
    if (!std::isfinite(directed)) return false;
    Clovek& transit = Persons[4];
    double zone = 0;
    double local = 0;
    try {
        // The clock of the transit state at that universal moment: looking
        // the offset up with the universal time read as local would put the
        // hour around each clock change an hour off.
        if (transit.stat >= 0) zone = ZoneOffsetAtUniversal(transit.stat, JulianDayToDateTime(directed));
        local = JulianDayToLocal(directed, zone);
        const int year = DecodeDateTime(local).year;
        if (year < MinYear || year > MaxYear) return false;
    } catch (const DateRangeError&) {
        return false;
    }
    transit.JD = directed;
    transit.Zona = zone;
    transit.Datum = DatePart(local);
    transit.Cas = TimePart(local);
    return true;
}

}  // namespace caelivo
