// analyses/AspectsOverPeriod.h - the stretches of days during which a transit
// object stands in aspect to a natal object.
//
// The sky is sampled once a day at one universal time, 12:00 local time of
// the period's first day at the transit slot's state, in scratch slot 5
// (ComputePeriodTransitDay); CalcCrossAspects pairs it with the natal chart
// of slot 2 as computed. One row per stretch, in the order of its first
// day, then by natal entry, then by transit entry.
#pragma once

#include "analyses/Period.h"
#include "analyses/ResultTable.h"

#include <vector>

namespace caelivo {

struct AspectsOverPeriodRequest {
    PeriodChoice period;
    std::vector<int> natalEntries;    // checked entries of ObjectList (1..30)
    std::vector<int> transitEntries;  // checked entries; their objects below 200
};

// The transit list's entries: active in the transit slot, not the Moon, the
// angles, points 19 and 20, Arabic parts or fixed stars. The natal list's:
// every entry active in the natal slot.
std::vector<int> OfferedPeriodTransitEntries();
std::vector<int> OfferedPeriodNatalEntries();

// Which objects slot 5 computes, read once for a whole search.
struct PeriodTransitObjects {
    bool body[11] = {};      // by body number
    bool point[10] = {};     // points 11..20
    bool asteroid[27] = {};  // by asteroid number, only those with elements
    bool moon = false;       // a node or the apogee: the Moon's routine runs
    static PeriodTransitObjects ofSlot();
};

// Slot 5 at `jd`: the Sun, the Moon when a node or the apogee is shown, the
// shown bodies with aberration, asteroids, point 18, sidereal when `sider`;
// then its aspects to the natal chart (AspectGrid[5]).
void ComputePeriodTransitDay(double jd, bool sider);
void ComputePeriodTransitDay(double jd, bool sider, const PeriodTransitObjects& shown);

// The search (source 1). Slot 5 takes the place of the transit slot, the
// checked transit objects and the transit slot's aspect kinds; the natal
// object choice (ObjectActive[2]) is narrowed to the checked natal items
// while it runs and restored when it ends, however it ends.
ResultTable SearchAspectsOverPeriod(const AspectsOverPeriodRequest& request, const SearchProgress& progress = {});

// The title: natal name, phrase 1227 and the period, the sidereal note.
QString AspectsOverPeriodTitle(const PeriodChoice& period);

}  // namespace caelivo
