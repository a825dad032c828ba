// people/PeopleTables.h - the shared tables of states, places, clock changes,
// persons and events, and the connection to personal.dbm.
//
// The main window owns them (its datasets TableStat, TableMista, TableLC,
// TableOsoby and TableEvent) and hands them to the routines of this folder
// through PeopleTables; the zone lookup and the rules of persons and events
// raise DbError when a table they need is not open.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

namespace caelivo {

struct PeopleTableHandles {
    db::Connection* FDConnectionPesrsonal = nullptr;
    db::Dataset* TableStat = nullptr;
    db::Dataset* TableMista = nullptr;
    db::Dataset* TableLC = nullptr;
    db::Dataset* TableOsoby = nullptr;
    db::Dataset* TableEvent = nullptr;
};

inline PeopleTableHandles PeopleTables;

struct PeopleDatasets {
    db::Dataset TableStat{QStringLiteral("Stat")};
    db::Dataset TableMista{QStringLiteral("Mista")};
    db::Dataset TableLC{QStringLiteral("LC")};
    db::Dataset TableOsoby{QStringLiteral("Osoby")};
    db::Dataset TableEvent{QStringLiteral("Event")};
};

// Opens Stat, Mista, LC, Osoby and Event of personal.dbm in that order, all
// with cached updates; orders states by StatColumn, places by NazevColumn,
// persons by Jmeno and events by Datum (LC keeps table order); binds the
// posting rules of Stat and LC, the coordinate rule of places and the rules
// of persons and events; makes the index on Event.ID when missing; and hands
// the tables over through PeopleTables.
void OpenPeopleTables(db::Connection& personal, PeopleDatasets& tables);
// Takes the handles back and closes the tables; pending changes are dropped,
// so apply them first (ApplyPendingAtClose).
void ClosePeopleTables(PeopleDatasets& tables);

}  // namespace caelivo
