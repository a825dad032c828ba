// analyses/windows/TableCells.h - texts the position tables and the aspect
// grid share: the house of an object by the chart mode, ruler names and the
// motion and speed columns. Every read checks its index first, so a record
// with a ruler, house system or object number out of range gives an empty
// cell instead of a read beyond its table.
#pragma once

#include <QString>

namespace caelivo {

// The slot of the natal chart in the two-chart modes 3 and 4.
inline constexpr int kNatalSlot = 2;

inline bool IsTwoChartMode(int mode) { return mode == 3 || mode == 4; }

// The house cell of an object: in modes 0 to 2 its house in the shown slot
// when that slot's houses are known, in modes 3 and 4 its natal house when
// the natal houses are known; "?" otherwise.
QString HouseCellText(int mode, int house, int natalHouse);

// The name of a ruling body (1..10); empty for any other number.
QString RulerName(int ruler);

// A house system's name (1..16); empty for any other number.
QString HouseSystemName(int system);

// Daily motion with three decimals after rounding to five significant
// digits, in the locale's decimal separator; empty when not finite.
QString FormatSpeed(double speed);

// The Roman number of cusp k and the house word ("IV. dům", "House IV").
QString CuspHeader(int cusp);

}  // namespace caelivo
