// analyses/ResultTable.h - the table a period search fills and the result
// window shows, and the texts of its moments.
//
// Row 0 is the header row; rows from 1 hold results. A result moment is
// carried as a Julian day (universal time) in a Julian-day text: in hidden
// columns (width 0) beside the visible ones for the aspects over a period
// and the constellation search, in the cell comments for an ephemeris. A
// Julian-day cell is empty where the event lies outside the period.
//
// Moments are shown in local time of a state: the offset in force at the
// universal moment (ZoneOffsetAtUniversal), 0 without a state, and dates
// are the local dates of that reading.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace caelivo {

// Which search fills the result window next (copied into its IDOdkud):
// 1 aspects over a period, 2 exact aspects and returns, 3 house entries,
// 4 sign entries, 5 fertile days, 6 ephemeris.
enum ResultSource : std::uint8_t {
    kSourceAspectsOverPeriod = 1,
    kSourceExactAspect = 2,
    kSourceHouseEntry = 3,
    kSourceSignEntry = 4,
    kSourceFertileDays = 5,
    kSourceEphemeris = 6,
};
inline std::uint8_t ResultTableSource = 0;

struct ResultCell {
    QString text;
    QString comment;  // a Julian-day text (ephemeris), else empty
};

struct ResultTable {
    std::uint8_t source = 0;
    QString title;
    int fixedColumns = 0;
    int defaultWidth = 140;
    std::vector<int> widths;                       // per column; 0 hides it
    std::vector<std::vector<ResultCell>> rows;     // rows[0] is the header row
    // Aspects over a period only, per row (index 0 unused): transit object,
    // aspect kind, natal object.
    std::vector<std::array<int, 3>> aspectKeys;
    bool found = false;    // at least one result row
    bool stopped = false;  // the progress callback stopped the search

    int columnCount() const { return int(widths.size()); }
    int rowCount() const { return int(rows.size()); }
    // A table of one header row with these header phrases (0: no header),
    // every column `width` wide.
    void setColumns(const std::vector<int>& headerPhrases, int width);
    // Appends an empty row and returns its index.
    int addRow();
    ResultCell& at(int column, int row) { return rows[row][column]; }
    const ResultCell& at(int column, int row) const { return rows[row][column]; }
};

// Told the work done (0..total) now and then; returning false stops the
// search, whose table then holds what was found so far.
using SearchProgress = std::function<bool(int done, int total)>;

// The Julian day as text: general form, up to 15 significant digits, the
// locale's decimal separator. Read back by ReadJulianDayText with either
// separator; nothing for an empty or unreadable text.
QString JulianDayText(double jd);
std::optional<double> ReadJulianDayText(const QString& text);

// The offset (hours east) of `state` at the universal moment `jd`; 0 for a
// slot without a state (negative number).
double ZoneAtJulianDay(std::int32_t state, double jd);
// The local date-time number of `jd` at `state` (by ZoneAtJulianDay).
double LocalDateTimeAt(std::int32_t state, double jd);

// Texts of a local date-time number: the short date with a four-digit
// year, "hh:nn", and the short date with the long time.
QString ShortDateText(double local);
QString HourMinuteText(double local);
QString DateAndLongTimeText(double local);

// The moment a click on cell (column, row) opens: for the aspects over a
// period the Julian day of a first or last day's sample (columns 1 and 2),
// for the constellation search the Julian day of the row's moment (columns
// 0 and 1; for an entry or exit the cell's own), for an ephemeris the cell's
// comment or else that of the row's date. Nothing for the header row,
// another column or a cell without a moment.
std::optional<double> ClickedMoment(const ResultTable& table, int column, int row);

}  // namespace caelivo
