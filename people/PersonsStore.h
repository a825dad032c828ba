// people/PersonsStore.h - the rules of the persons and events tables.
//
// Persons (Osoby) and their events (Event) are written by the persons
// window, the person bar, the main window's save of a chart slot and the
// version-3 conversion; these handlers of TableOsoby and TableEvent apply to
// every writer. While the persons window is open (PersonsFormOpen) they take
// the edited values from it, refuse a row without a name and switch its
// controls; the delete rule of a person holds always. Every post and every
// deleted event reaches the file at once (ApplyPendingUpdates); a deleted
// person reaches it with the next post of Osoby or at close.
//
// Bindings (OpenPeopleTables makes them):
//   TableOsoby  BeforeInsert, BeforeEdit  TableOsobyBeforeEdit
//               BeforePost                TableOsobyBeforePost
//               AfterPost, AfterCancel    TableOsobyAfterPost
//               BeforeDelete              TableOsobyBeforeDelete
//   TableEvent  BeforeInsert, BeforeEdit  TableEventBeforeEdit
//               BeforePost                TableEventBeforePost
//               AfterPost, AfterCancel    TableEventAfterPost
//               AfterDelete               TableEventAfterDelete
//               AfterScroll               TableEventAfterScroll
// The persons table has no scroll or filter handler: the one the persons
// window's design named only accepted every row.
#pragma once

#include "platform/db/Dataset.h"

#include <cstdint>

namespace caelivo {

void TableOsobyBeforeEdit(db::Dataset& osoby);
void TableOsobyBeforePost(db::Dataset& osoby);
void TableOsobyAfterPost(db::Dataset& osoby);
void TableOsobyBeforeDelete(db::Dataset& osoby);

void TableEventBeforeEdit(db::Dataset& events);
void TableEventBeforePost(db::Dataset& events);
void TableEventAfterPost(db::Dataset& events);
void TableEventAfterDelete(db::Dataset& events);
void TableEventAfterScroll(db::Dataset& events);

// The key of a new event, for every writer that gives one: the whole seconds
// from 1970-01-01 00:00 to the local clock time read as if it were universal
// time, or the next second that no event of the file holds and that this
// program has not handed out before (two events saved within one second
// would share a key otherwise).
std::int64_t NewEventKey();
std::int64_t NewEventKey(std::int64_t clockSecond);

// The seconds of the local clock counted as above.
std::int64_t LocalClockSecond();

}  // namespace caelivo
