// analyses/ResultTable.cpp - the result table and the texts of its moments.
#include "analyses/ResultTable.h"

#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "people/ZoneOffset.h"

#include <QDate>
#include <QTime>

#include <cmath>

namespace caelivo {
namespace {

// Builds the rows of the result table and converts its moments between Julian days, cell texts and
// local readings. LocalDateTimeAt yields the local number that the three date and time texts
// decode through momentOf. ClickedMoment picks the cell that belongs to a click by the table's
// source and reads it back with ReadJulianDayText. setColumns has to run before addRow, because a
// new row takes its length from widths.
CalendarMoment momentOf(double local)
{
    return DecodeDateTime(local);
}

QDate dateOf(const CalendarMoment& m)
{
    return QDate(m.year, m.month, m.day);
}

// The locale's long time without a zone name: the moments are local
// readings already.
QString longTimeFormat()
{
    QString format = FormatLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    // Taking the zone letter out of a format like "HH:mm:ss t" leaves a blank at the end.
    return format.trimmed();
}

}  // namespace

// Drops all earlier rows. aspectKeys restarts with one entry for the header, so that a row number
// indexes both vectors alike; addRow keeps them in step.
void ResultTable::setColumns(const std::vector<int>& headerPhrases, int width)
{
    widths.assign(headerPhrases.size(), width);
    rows.assign(1, std::vector<ResultCell>(headerPhrases.size()));
    for (std::size_t c = 0; c < headerPhrases.size(); ++c)
        if (headerPhrases[c] > 0) rows[0][c].text = PhraseText(headerPhrases[c]);
    aspectKeys.assign(1, {0, 0, 0});
}

int ResultTable::addRow()
{
    rows.emplace_back(widths.size());
    aspectKeys.push_back({0, 0, 0});
    return int(rows.size()) - 1;
}

QString JulianDayText(double jd)
{
    // A present-day Julian day has 7 digits before the separator, which leaves 8 decimals, about a
    // millisecond.
    return FormatLocale().toString(jd, 'g', 15);
}

std::optional<double> ReadJulianDayText(const QString& text)
{
    // Either decimal separator: a table made before a switch of the
    // interface language still opens its moments.
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double jd = QLocale::c().toDouble(plain, &ok);
    // The conversion also accepts "inf" and "nan", which are no moments.
    if (!ok || !std::isfinite(jd)) return std::nullopt;
    return jd;
}

double ZoneAtJulianDay(std::int32_t state, double jd)
{
    return state < 0 ? 0 : ZoneOffsetAtUniversal(state, JulianDayToDateTime(jd));
}

double LocalDateTimeAt(std::int32_t state, double jd)
{
    return JulianDayToLocal(jd, ZoneAtJulianDay(state, jd));
}

QString ShortDateText(double local)
{
    return FormatShortDate(dateOf(momentOf(local)));
}

QString HourMinuteText(double local)
{
    const CalendarMoment m = momentOf(local);
    // Seconds are cut, not rounded: 14:59:40 reads 14:59.
    return QTime(m.hour, m.minute).toString(QStringLiteral("hh:mm"));
}

QString DateAndLongTimeText(double local)
{
    const CalendarMoment m = momentOf(local);
    return FormatShortDate(dateOf(m)) + QLatin1Char(' ') +
           FormatLocale().toString(QTime(m.hour, m.minute, m.second), longTimeFormat());
}

std::optional<double> ClickedMoment(const ResultTable& table, int column, int row)
{
    if (row < 1 || row >= table.rowCount() || column < 0 || column >= table.columnCount()) return std::nullopt;
    switch (table.source) {
    case kSourceAspectsOverPeriod:
        if (column != 1 && column != 2) return std::nullopt;
        // Visible columns 1 and 2 have their Julian days in columns 3 and 4.
        return ReadJulianDayText(table.at(column + 2, row).text);
    case kSourceExactAspect:
    case kSourceFertileDays:
        if (column >= 2) return std::nullopt;
        // Both visible columns open the one moment kept in column 2.
        return ReadJulianDayText(table.at(2, row).text);
    case kSourceHouseEntry:
    case kSourceSignEntry:
        if (column >= 2) return std::nullopt;
        return ReadJulianDayText(table.at(column + 2, row).text);
    case kSourceEphemeris: {
        const QString& own = table.at(column, row).comment;
        // Only an empty comment falls back to the row's date in column 0; an unreadable one gives
        // nothing.
        return ReadJulianDayText(own.isEmpty() ? table.at(0, row).comment : own);
    }
    default: return std::nullopt;
    }
}

}  // namespace caelivo
