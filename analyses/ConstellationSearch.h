// analyses/ConstellationSearch.h - the moments of one kind of event relative
// to the natal chart of slot 2 over a period: exact aspects of a transit
// object to a natal object, solar and lunar returns, the fertile days (the
// natal Moon-Sun angle coming back), and the entries of a transit object
// into a natal house or a sign with their exits.
//
// The object is sampled once a day at one universal time, 12:00 local time
// of the first day at the here-and-now slot's state; a crossing between two
// samples is timed to the minute by the core's one time search. Moments are
// shown in local time of the natal slot's state.
#pragma once

#include "analyses/Period.h"
#include "analyses/ResultTable.h"

#include <vector>

namespace caelivo {

enum class ConstellationKind { Aspect, Return, House, Sign };

struct ConstellationRequest {
    PeriodChoice period;
    ConstellationKind kind = ConstellationKind::Aspect;
    int transitObject = 1;  // the transit list's object (the aspect, house and sign searches)
    int natalObject = 1;    // the aspect search
    int aspect = 1;         // kind 1..20 (the aspect search)
    int house = 1;          // 1..12
    int sign = 1;           // 1..12
    int returnItem = 0;     // 0..5 returns, 6 the fertile days
    bool sexColumn = false; // the fertile days with the sex of each day
};

// The objects the dialog offers, as object numbers in ObjectList order:
// transit objects active in slot `slot` that the daily sampling can compute
// (no angles, points 19 and 20, Arabic parts, fixed stars, asteroids
// without elements); natal objects active in the natal slot 2, all kinds.
std::vector<int> OfferedConstellationTransits(int slot);
std::vector<int> OfferedConstellationNatals();

// 2 aspects and returns, 3 house, 4 sign, 5 fertile days.
int ConstellationSource(const ConstellationRequest& request);

// 12:00 local time of the period's first day at the state of slot 0, as a
// Julian day.
double ConstellationStartJd(const PeriodChoice& period);

ResultTable SearchConstellation(const ConstellationRequest& request, const SearchProgress& progress = {});

}  // namespace caelivo
