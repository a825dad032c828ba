// analyses/Ephemeris.h - the ephemeris of one chart object over a period:
// a row a day with its longitude and, by kind, declination, latitude,
// speed, direction and distances, the moments it enters a sign and, for the
// Moon, its quarters.
//
// Every day is taken at one universal time, 12:00 local time of the first
// day at the here-and-now slot's state; dates and event times are local
// readings at that state. The Sun, the Moon, the planets and the asteroids
// are computed in scratch slot 6, the points in slot 5; the core's time
// search (slot 5) times each event to the minute.
#pragma once

#include "analyses/Period.h"
#include "analyses/ResultTable.h"

#include <vector>

namespace caelivo {

// The objects offered: active in slot `slot`, not the angles, points 19 and
// 20, Arabic parts or fixed stars, and not an asteroid without elements.
std::vector<int> OfferedEphemerisObjects(int slot);

// The title: phrase 281, the object's name, the sidereal note.
QString EphemerisTitle(int object);

// The table (source 6). Each date cell carries its sample's Julian day as
// comment, each event cell its event's.
ResultTable BuildEphemeris(const PeriodChoice& period, int object, const SearchProgress& progress = {});

// The ingress bound of a sign change seen between two samples: the lower
// bound of the new sign when the object moved forward into it, its upper
// bound when it came back into it.
double IngressBound(int previousSign, int newSign);

}  // namespace caelivo
