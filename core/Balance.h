// core/Balance.h - the chart balance of a slot: the ten bodies counted by the
// quality, element and polarity of their signs, by the quality and element of
// their houses and by the halves of the chart, and the summary text made of
// the phrases of table Suma (BalancePhrases).
//
// The count arrays of ChartModel.h count from 1, in this order:
//   SignModeCounts, HouseModeCounts   1 cardinal, 2 fixed, 3 mutable
//   SignElementCounts, HouseElementCounts   1 fire, 2 earth, 3 air, 4 water
//   PolarityCounts    1 odd signs, 2 even signs
//   EastWestCounts    1 from DSC forward to ASC (houses 7-12, above the
//                     horizon), 2 from ASC forward to DSC (houses 1-6)
//   NorthSouthCounts  1 from MC forward to IC (houses 10-3, the eastern
//                     half), 2 from IC forward to MC (houses 4-9, western)
// Despite their names, EastWestCounts split the chart by the horizon and
// NorthSouthCounts by the meridian.
//
// A body's sign comes from its longitude brought into 0..360 (360 is Aries);
// a body whose longitude is not finite, or whose house is outside 1..12,
// counts nowhere. Slots 0..4; other slots are left alone.
#pragma once

namespace caelivo {

// Each counter clears its counts of the slot, then adds 1 for every shown
// body and 1 more for the Sun and for the Moon, shown or not. The house
// counters count only when the slot's houses are known.
void CountSignModes(int slot);
void CountHouseModes(int slot);
void CountSignElements(int slot);
void CountHouseElements(int slot);
void CountPolarity(int slot);

// The halves of the chart, counted only when both reference points are shown
// (ASC and DSC; IC and MC); the Sun and the Moon weigh 2, and only when shown.
void CountEastWest(int slot);
void CountNorthSouth(int slot);

// BalanceText[slot] from the counts: each phrase that applies followed by one
// blank; a clearly lacking mutable quality adds the blank alone.
void BuildBalanceText(int slot);

// The counters, BuildBalanceText and the dignities (CalcDignities), in order.
void CalcChartBalance(int slot);

}  // namespace caelivo
