// people/SlotRecords.cpp - rows of Osoby, Event and Mista in chart slots.
#include "people/SlotRecords.h"

#include "core/DateCodec.h"
#include "people/PlacesStore.h"
#include "people/ZoneOffset.h"
#include "platform/db/Connection.h"

#include <cmath>
#include <optional>
#include <utility>

namespace caelivo {
namespace {

// The calendar date and time of day of a stored date-time value, when it is
// a date of the supported years.
std::optional<std::pair<double, double>> storedMoment(const QVariant& value)
{
    // An empty cell is refused by isNull and not by the conversion, because a null QVariant can
    // convert to 0, and 0 is a date number in its own right (1899-12-30).
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (value.isNull() || !ok || !std::isfinite(v)) return std::nullopt;
    try {
        // The codec throws for numbers it can't turn into a date; the catch below makes that the
        // same answer as a year outside the range, so the loaders have one failure to handle.
        const int year = DecodeDateTime(v).year;
        if (year < MinYear || year > MaxYear) return std::nullopt;
    } catch (const DateRangeError&) {
        return std::nullopt;
    }
    return std::make_pair(DatePart(v), TimePart(v));
}

}  // namespace

bool LoadPersonRow(const db::Dataset& persons, Clovek& slot)
{
    // Tested before the first write to the slot, which is what keeps the slot whole when the row
    // is refused.
    const auto moment = storedMoment(persons.value(column::Datum));
    if (!moment) return false;
    slot.ID = persons.value(column::ID).toLongLong();
    slot.Jmeno = persons.text(column::Jmeno);
    const int sex = persons.value(column::Sex).toInt();
    slot.Sex = byte(sex >= 0 && sex <= 2 ? sex : 2);
    slot.Datum = moment->first;
    slot.Cas = moment->second;
    slot.MistoID = persons.value(column::Misto).toLongLong();
    slot.CasNeznamy = persons.value(column::Necas).toInt() != 0;
    return true;
}

bool LoadEventRow(const db::Dataset& events, Clovek& slot)
{
    const auto moment = storedMoment(events.value(column::Datum));
    if (!moment) return false;
    slot.ID = events.value(column::ID).toLongLong();
    slot.Jmeno = events.text(column::Nazev);
    // The slot may still hold a person loaded earlier, and Event has neither Sex nor Necas, so
    // both fields are set here instead of being left as they were.
    slot.Sex = 2;
    slot.Datum = moment->first;
    slot.Cas = moment->second;
    slot.MistoID = events.value(column::Misto).toLongLong();
    slot.CasNeznamy = 0;
    return true;
}

bool LoadPlaceRow(const db::Dataset& places, Clovek& slot)
{
    if (!PlaceRowValid(places)) return false;
    slot.MistoID = places.value(column::ID).toLongLong();
    slot.stat = places.value(column::Stat).toInt();
    slot.MistoNazev = places.text(NazevColumn);
    slot.MistoSirka = places.value(column::Sirka).toDouble();
    slot.MistoDelka = places.value(column::Delka).toDouble();
    return true;
}

PlaceById LoadPlaceById(const db::Dataset& places, std::int64_t id, Clovek& slot)
{
    if (places.rowsRead() || !places.connection()) return PlaceById::NotTried;
    db::Dataset row;
    // The ID is bound as a parameter and only the table name goes into the text, quoted. All
    // columns are fetched because LoadPlaceRow also needs the name column of the current language.
    row.openQuery(*places.connection(),
                  QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(db::Connection::quoteIdentifier(places.tableName())),
                  {qint64(id)});
    if (row.isEmpty()) return PlaceById::Missing;
    return LoadPlaceRow(row, slot) ? PlaceById::Loaded : PlaceById::Damaged;
}

void StorePersonRow(db::Dataset& persons, const Clovek& slot)
{
    persons.setValue(column::Jmeno, slot.Jmeno);
    persons.setValue(column::Sex, int(slot.Sex));
    persons.setValue(column::Misto, qint64(slot.MistoID));
    persons.setValue(column::Zona, slot.Zona);
    persons.setValue(column::Necas, int(slot.CasNeznamy));
    // One column carries both parts; storedMoment splits them again with DatePart and TimePart on
    // loading.
    persons.setValue(column::Datum, CombineDateTime(slot.Datum, slot.Cas));
}

void StoreEventRow(db::Dataset& events, const Clovek& slot, std::int64_t person)
{
    events.setValue(column::Nazev, slot.Jmeno);
    events.setValue(column::Osoba, qint64(person));
    events.setValue(column::Misto, qint64(slot.MistoID));
    events.setValue(column::Zona, slot.Zona);
    events.setValue(column::Datum, CombineDateTime(slot.Datum, slot.Cas));
}

void SetSlotMoment(Clovek& slot)
{
    // The state must be in the slot already, so LoadPlaceRow has to run before this; a stat left
    // from another place would give that place's offset.
    const double local = CombineDateTime(slot.Datum, slot.Cas);
    SetSlotMoment(slot, slot.stat < 0 ? 0 : ZoneOffsetAt(slot.stat, local));
}

void SetSlotMoment(Clovek& slot, double zone)
{
    // Zona comes first because the next line computes JD from it.
    slot.Zona = zone;
    slot.JD = LocalToJulianDay(CombineDateTime(slot.Datum, slot.Cas), slot.Zona);
}

void SetSlotUniversal(Clovek& slot, double universal)
{
    // The offset is looked up by the universal moment, which is unique even in the hour that local
    // clocks repeat when summer time ends.
    SetSlotUniversal(slot, universal, slot.stat < 0 ? 0 : ZoneOffsetAtUniversal(slot.stat, universal));
}

void SetSlotUniversal(Clovek& slot, double universal, double zone)
{
    // With zone 1, a universal time of 23:30 becomes 00:30 of the next day, so Datum may change as
    // well as Cas.
    const double local = JulianDayToLocal(DateTimeToJulianDay(universal), zone);
    slot.Datum = DatePart(local);
    slot.Cas = TimePart(local);
    // The zone is handed on and not looked up again from local time, which could pick the other
    // offset in a repeated hour. JD is then derived from the stored Datum and Cas, so the three
    // agree.
    SetSlotMoment(slot, zone);
}

}  // namespace caelivo
