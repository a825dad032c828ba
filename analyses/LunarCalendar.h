// analyses/LunarCalendar.h - the Moon's month for gardeners, without widgets.
//
// One computation fills a table of days around a calendar month: the Moon's
// sign and ingress, new and full moon with the days marked before and after
// them, quarters, the waxing and waning halves, the Moon ascending or
// descending with its turns, node passages, apogee and perigee. Every moment
// is local time of a state (ZoneOffsetAtUniversal of the universal moment).
// The Moon is computed in the core's scratch slot 6; the time searches of the
// core use slot 5. The chart slots 0 to 4 stay untouched.
//
// Entries: the entry of day d of the month is d + margin, so entry 0 is the
// day before the first marked day and days before 1 and after the month's
// last day continue into the neighbouring months.
#pragma once

#include "core/ChartModel.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace caelivo {

namespace db {
class Dataset;
class Record;
}

struct LunarDay {
    byte Sign = 0;               // 1 Aries .. 12 Pisces
    double IngressTime = 0;      // local date-time of entering Sign; 0 none
    double PhaseTime = 0;        // new or full moon, local; 0 none
    Arr<bool, 1, 8> Faze{};      // the phase marks, numbered as Luna's Faze1..Faze8
    bool Ascending = false;      // the ecliptic latitude increases
    double TurnTime = 0;         // latitude extreme, local; 0 none
    double NodeTime = 0;         // latitude changes sign, local; 0 none
    bool Apogee = false;
    bool Perigee = false;
    double QuarterTime = 0;      // first or last quarter, local; 0 none
};

// Margin 6 around 31 days with the day before and the day after: entries
// 0 .. 44, two spare.
inline constexpr int kLunarLastEntry = 46;
inline constexpr int kLunarMaxMargin = 6;

struct LunarMonthState {
    Arr<LunarDay, 0, kLunarLastEntry> LunarDays;
    int DaysInShownMonth = 0;
    int PhaseMarginDays = 3;
    int Year = 0;
    int Month = 0;
};
// The last computed month, process-wide.
LunarMonthState& LunarMonth();

// Setting PredNov as the margin: 0 to 6, anything else (not a whole number,
// out of range) the default 3.
int LunarMarginSetting();

// Computes `month`/`year` with `margin` days marked around new and full moon
// (clamped to 0..6) for the local time of `state`. Reads setting Sider.
// Years outside 1..3000 are clamped into them.
void ComputeLunarMonth(int year, int month, int margin, std::int32_t state);

// The three event searches. Each looks for the event within the day before
// `jd` (universal time) and a few hours after it and returns its universal
// Julian day, or -1 when none is found.
double FindMoonDistanceTurn(double jd);
double FindMoonLatitudeTurn(double jd);
double FindMoonNodeTime(double jd);

// Whether a computed day is unsuitable for gardening by settings NeGarden0..3.
bool LunarDayUnsuitable(const LunarDay& day);

// Cell texts (simple HTML) of the three columns for days 1..N of the last
// computation. `textColumn` is the language column of Luna ("TextCZ", ...).
QStringList LunarDateColumn();
QStringList LunarMoonColumn();
// Column 2 reads the matching rows of `table` through filter predicates and
// leaves its filter selecting the rows with a text in `textColumn`.
QStringList LunarActivitiesColumn(db::Dataset& table, const QString& textColumn);

// Whether a Luna row suits a computed day of `month`.
bool LunaRowSuits(const db::Record& row, const LunarDay& day, int month);

// "TextCZ", "TextSK" or "TextEN" for UiLanguage 0, 1, other.
QString LunarTextColumnFor(int language);

// The filter that selects the rows with a non-blank text in `textColumn`.
void SetLunaTextFilter(db::Dataset& table, const QString& textColumn);

// Text of an activity as a grid cell: trimmed, one line, and a typed "<b>",
// "</b>" or "<br>" kept as text rather than the grid's mark-up.
QString LunarCellText(const QString& text);

}  // namespace caelivo
