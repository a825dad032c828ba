// people/SlotRecords.h - a row of Osoby, Event or Mista in a chart slot and
// back.
//
// A chart slot (Clovek) holds a local date and time of day, the zone offset
// in force there and the Julian day in universal time. The loaders read the
// current row of a dataset into a slot; the storers write a slot into the
// current row of a dataset in Edit or Insert state (the caller locates,
// inserts and posts). Zone and Julian day are set by SetSlotMoment, which
// every writer of a slot's date or time calls.
#pragma once

#include "core/ChartModel.h"
#include "platform/db/Dataset.h"

#include <QString>

#include <cstdint>

namespace caelivo {

// Columns a slot is read from and written to. Osoby: ID, Jmeno, Sex, Datum,
// Misto, Zona, Necas. Event: ID, Osoba, Nazev, Datum, Misto, Zona. Mista: ID,
// Sirka, Delka, Stat and the place name in the language column NazevColumn.
namespace column {
inline const QString ID = QStringLiteral("ID");
inline const QString Jmeno = QStringLiteral("Jmeno");
inline const QString Sex = QStringLiteral("Sex");
inline const QString Datum = QStringLiteral("Datum");
inline const QString Misto = QStringLiteral("Misto");
inline const QString Zona = QStringLiteral("Zona");
inline const QString Necas = QStringLiteral("Necas");
inline const QString Osoba = QStringLiteral("Osoba");
inline const QString Nazev = QStringLiteral("Nazev");  // of Event; places have NazevColumn
inline const QString Sirka = QStringLiteral("Sirka");
inline const QString Delka = QStringLiteral("Delka");
inline const QString Stat = QStringLiteral("Stat");    // of Mista: the state's ID
}  // namespace column

// The current person row into the slot: ID, name, sex (a value outside 0..2
// reads as 2, not given), date and time of day, place number and unknown
// time. False, and the slot untouched, when Datum is empty or no date of the
// years MinYear..MaxYear. Place, zone and Julian day are the caller's
// (LoadPlaceRow, SetSlotMoment).
bool LoadPersonRow(const db::Dataset& persons, Clovek& slot);

// The current event row into the slot: ID, name (Nazev), date and time of
// day and place number; sex not given, time known. False, and the slot
// untouched, as for LoadPersonRow.
bool LoadEventRow(const db::Dataset& events, Clovek& slot);

// The current place row into the slot: MistoID, stat, name in the current
// language, latitude and longitude. Zone and Julian day stay. False, and the
// slot untouched, for a damaged place (PlaceRowValid): no chart is computed
// for it, and the reader tells DamagedPlaceText.
bool LoadPlaceRow(const db::Dataset& places, Clovek& slot);

// Place `id` read alone from the file of `places` into the slot as
// LoadPlaceRow reads it, while the table's own rows are not read yet (it
// opens at its first use): a chart needs one place, not the whole table
// read and sorted. NotTried when the table's rows are read already or it has
// no file (the caller locates in the table); Missing when no row has the ID;
// Damaged when LoadPlaceRow refuses the row (slot untouched, nothing told).
enum class PlaceById { NotTried, Loaded, Missing, Damaged };
PlaceById LoadPlaceById(const db::Dataset& places, std::int64_t id, Clovek& slot);

// The slot into the person row in Edit or Insert state: Jmeno, Sex, Misto,
// Zona, Necas and Datum (date and time of day combined). ID stays.
void StorePersonRow(db::Dataset& persons, const Clovek& slot);

// The slot into the event row in Edit or Insert state: Nazev, Osoba (the
// given person), Misto, Zona and Datum. ID stays: a new event's key is the
// caller's.
void StoreEventRow(db::Dataset& events, const Clovek& slot, std::int64_t person);

// Zona of the slot's state at its local date and time (0 for a slot without
// a state, stat < 0), then JD from date, time and Zona. Looking up the zone
// moves the current row of TableLC (see ZoneOffsetAt).
void SetSlotMoment(Clovek& slot);

// Zona set to `zone`, then JD from date, time and Zona.
void SetSlotMoment(Clovek& slot, double zone);

// The slot at a moment of universal time (a date-time number): Zona of its
// state at that moment (0 without a state), or `zone` when given; then JD,
// and Datum and Cas as the slot's place reads the moment.
void SetSlotUniversal(Clovek& slot, double universal);
void SetSlotUniversal(Clovek& slot, double universal, double zone);

}  // namespace caelivo
