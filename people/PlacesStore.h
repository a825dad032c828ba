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
// Bindings (OpenPeopleTables makes them):
//   TableMista  BeforePost  TableMistaBeforePost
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

// "Place damaged" (2370) and the explanation naming the place (2371).
QString DamagedPlaceText(std::int64_t placeId);

}  // namespace caelivo
