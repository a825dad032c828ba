// people/ZoneOffset.cpp - the zone offset of a state from tables Stat and LC.
#include "people/ZoneOffset.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "people/PeopleTables.h"

#include <array>
#include <cmath>
#include <optional>

namespace caelivo {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;
constexpr int kFirstRuleYear = 1900;
constexpr int kYearsAhead = 5;

db::Dataset& requireOpen(db::Dataset* table, const char* name)
{
    if (!table || !table->isOpen())
        throw DbError(QStringLiteral("The zone offset cannot be found: table %1 of personal.dbm is not open.")
                          .arg(QLatin1String(name)));
    return *table;
}

// Field positions of a table, found again only when its fields change.
template <size_t N>
struct Columns {
    const db::Dataset* table = nullptr;
    QStringList fields;
    std::array<int, N> at{};

    const std::array<int, N>& of(const db::Dataset& t, const std::array<const char*, N>& names)
    {
        if (table != &t || t.fieldNames() != fields) {
            for (size_t i = 0; i < N; ++i)
                at[i] = t.requireField(QLatin1String(names[i]));
            table = &t;
            fields = t.fieldNames();
        }
        return at;
    }
};

// A stored number; an empty column, a text that is no number and a value
// that is no finite number read as 0.
double numberOf(const QVariant& v)
{
    if (!v.isValid())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

// The row type: 0, 1 or 2; an empty column reads as 0; anything else is -1.
int typOf(const QVariant& v)
{
    if (!v.isValid())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && (d == 0 || d == 1 || d == 2) ? int(d) : -1;
}

// Milliseconds from 1899-12-30 00:00 to a date-time, so that moments that
// differ by less than half a millisecond compare equal (03:00 reached through
// a Julian day meets a bound stored as 03:00). Nothing for a value that is no
// date of the calendar.
std::optional<std::int64_t> instantOf(double dateTime)
{
    if (!std::isfinite(dateTime))
        return std::nullopt;
    const double days = DatePart(dateTime) + TimePart(dateTime);
    if (std::fabs(days) > 4.0e6)
        return std::nullopt;
    return std::llround(days * double(kMsPerDay));
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The state's standard offset. Its row is found among the rows the table
// shows; a filter on the states (a search of the time-changes window, the
// code filter of the region assignment) may hide it, and it is then read from
// the file, where every change of Stat is written at once.
std::optional<double> standardZone(db::Dataset& stat, std::int32_t state)
{
    static Columns<1> columns;
    static const QString id = QStringLiteral("ID");
    const int zona = columns.of(stat, {"Zona"})[0];
    const int row = stat.findRow(id, qint64(state));
    if (row >= 0)
        return numberOf(stat.valueAt(row, zona));
    if (!stat.filtered() || !stat.connection())
        return std::nullopt;
    const db::QueryResult r =
        stat.connection()->query(QStringLiteral("SELECT Zona FROM %1 WHERE ID = ? LIMIT 1")
                                     .arg(db::Connection::quoteIdentifier(stat.tableName())),
                                 {qint64(state)});
    if (r.rows.isEmpty())
        return std::nullopt;
    return numberOf(r.rows.front().value(0));
}

// The offset at the local moment `t` given the state's standard offset.
double offsetAt(std::int32_t state, double zona, double t)
{
    const std::optional<std::int64_t> instant = instantOf(t);
    if (!instant)
        return zona;
    const std::int64_t day = floorDiv(*instant, kMsPerDay);
    const int lastYear = std::min(int(ThisYear) + kYearsAhead, kCodecMaxYear - 1);
    if (lastYear < kFirstRuleYear || day < DayNumberOf(kFirstRuleYear, 1, 1) || day >= DayNumberOf(lastYear + 1, 1, 1))
        return zona;
    const int year = DecodeDateTime(double(day)).year;

    db::Dataset& table = requireOpen(PeopleTables.TableLC, "LC");
    // Until something reads the time changes (their rows are read at first
    // use), the one row the lookup needs is read from the file: the first
    // of the state and year in the table's order, as the locate finds it.
    db::Dataset alone;
    const bool fromFile = !table.rowsRead() && table.connection();
    if (fromFile)
        alone.openQuery(*table.connection(),
                        QStringLiteral("SELECT * FROM %1 WHERE Stat = ? AND Rok = ? ORDER BY rowid LIMIT 1")
                            .arg(db::Connection::quoteIdentifier(table.tableName())),
                        {qint64(state), qint64(year)});
    db::Dataset& lc = fromFile ? alone : table;
    enum { Typ, Standard, Start1, Stop1, Posun1, Start2, Stop2, Posun2 };
    static Columns<8> columns;
    const auto& c = columns.of(lc, {"Typ", "Standard", "Start1", "Stop1", "Posun1", "Start2", "Stop2", "Posun2"});
    static const QStringList key{QStringLiteral("Stat"), QStringLiteral("Rok")};
    const int row = fromFile ? (lc.isEmpty() ? -1 : 0) : lc.findRow(key, {qint64(state), qint64(year)});
    if (row < 0)
        return zona;
    if (!fromFile && lc.state() == db::DatasetState::Browse)
        lc.moveTo(row);

    auto value = [&](int field) { return numberOf(lc.valueAt(row, c[size_t(field)])); };
    auto holds = [&](int start, int stop) {
        const std::optional<std::int64_t> from = instantOf(value(start));
        const std::optional<std::int64_t> to = instantOf(value(stop));
        return from && to && *from <= *instant && *instant <= *to;
    };
    switch (typOf(lc.valueAt(row, c[Typ]))) {
    case 0:
        return value(Standard);
    case 1:
        return holds(Start1, Stop1) ? value(Posun1) : zona;
    case 2:
        if (holds(Start2, Stop2))
            return value(Posun2);
        return holds(Start1, Stop1) ? value(Posun1) : zona;
    default:
        return zona;
    }
}

}  // namespace

double ZoneOffsetAt(std::int32_t state, double local)
{
    const std::optional<double> zona = standardZone(requireOpen(PeopleTables.TableStat, "Stat"), state);
    return zona ? offsetAt(state, *zona, local) : 0.0;
}

double ZoneOffsetAtUniversal(std::int32_t state, double universal)
{
    const std::optional<double> zona = standardZone(requireOpen(PeopleTables.TableStat, "Stat"), state);
    if (!zona)
        return 0.0;
    if (!std::isfinite(universal))
        return *zona;
    double z = *zona;
    double previous = z;
    for (int lookup = 0; lookup < 3; ++lookup) {
        double local;
        try {
            local = JulianDayToLocal(DateTimeToJulianDay(universal), z);
        } catch (const DateRangeError&) {
            return *zona;
        }
        const double next = offsetAt(state, *zona, local);
        if (next == z)
            return z;
        previous = z;
        z = next;
    }
    // No offset agrees with itself: the moment lies in a repeated hour, which
    // the local clock reads as the earlier offset; the later one is the lower.
    return std::min(previous, z);
}

}  // namespace caelivo
