// people/ZoneOffset.h - the zone offset of a state at a moment.
//
// A state (row of Stat) has a standard offset, Zona, in hours east of
// universal time. For the years 1900 to ThisYear + 5 its row of LC for the
// year may override it: Typ 0 gives Standard for the whole year; Typ 1 gives
// Posun1 from Start1 to Stop1; Typ 2 also Posun2 from Start2 to Stop2, the
// second period winning where both hold. Bounds are local wall-clock
// date-times and belong to their period. Any other Typ, a missing row and a
// moment outside the periods give Zona; an empty column reads as 0.
//
// Local date-times become Julian days through the core's date codec
// (LocalToJulianDay, JulianDayToLocal) with the offset these routines give.
#pragma once

#include <cstdint>

namespace caelivo {

// Hours east of universal time in force for `state` at the local date-time
// `local` (a date-time number of that state's wall clock). The state's row is
// read by its ID even while TableStat is filtered, and the current row of
// TableStat never moves; the LC row found becomes the current row of TableLC
// (unless TableLC is being edited). Moments and bounds compare to the
// millisecond. A state without a row gives 0 and moves nothing; a moment that
// is no date (NaN, infinite, beyond the calendar) gives Zona.
double ZoneOffsetAt(std::int32_t state, double local);

// The offset in force for `state` at the universal date-time `universal`:
// the z for which ZoneOffsetAt(state, universal + z/24) is z, found in at
// most three lookups starting from Zona. In the repeated hour after the clock
// is set back, where the local time alone cannot tell, the lower offset.
double ZoneOffsetAtUniversal(std::int32_t state, double universal);

}  // namespace caelivo
