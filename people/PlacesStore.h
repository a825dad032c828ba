// people/PlacesStore.h - the rule that keeps damaged places out of the places
// table, and how a damaged place already in a file is told.
//
// A place is usable when its latitude (Sirka) and longitude (Delka) are
// numbers within -90..90 and -180..180 degrees. The table's before-post rule
// refuses any other row (phrase 2373 to the user, then a silent abort, the
// row staying in editing), whoever writes it. A row that another program or
// an older version left damaged (NULL, text, 91, 1e300) is never read into a
// chart slot: LoadPlaceRow refuses it and the reader tells DamagedPlaceText.
//
// While the places window is open, a post of its row first takes the
// window's edits and checks them, then the state chosen in its state list;
// a name column left empty gets the name typed. After a post the change
// reaches the file at once, and every chart slot but the composite that uses
// the place takes its new name, state, coordinates, zone and Julian day.
// Moving to another place keeps the states' cursor on that place's state
// and, in the main window's place picker, applies the place found by a
// search (the picker's list applies the places it moves to itself).
// No filter rule: the picker filters by a predicate of its own.
//
// Bindings (OpenPeopleTables makes them):
//   TableMista  BeforePost   TableMistaBeforePost
//               AfterPost    TableMistaAfterPost
//               AfterScroll  TableMistaAfterScroll
#pragma once

#include "platform/db/Dataset.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace caelivo {

// A finite number (or a text that is one) within -limit..limit; never NULL.
bool CoordinateValid(const QVariant& value, double limit);
// Sirka and Delka of the current row (the edit buffer while editing).
bool PlaceRowValid(const db::Dataset& places);

void TableMistaBeforePost(db::Dataset& places);
// Applies and commits the post (phrase 1610 and the cause when the file
// refuses it: the change stays pending, ChangeNotSaved), then refreshes the
// slots 0, 2, 3 and 4 whose MistoID is the posted place; shows the current
// one, or in modes 3 and 4, when the natal slot uses the place, computes the
// natal chart and shows the outer one with it.
void TableMistaAfterPost(db::Dataset& places);
void TableMistaAfterScroll(db::Dataset& places);

// "Place damaged" (2370) and the explanation naming the place (2371).
QString DamagedPlaceText(std::int64_t placeId);

}  // namespace caelivo
