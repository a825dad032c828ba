// core/CoreTables.h - the shared tables the core reads.
//
// The main window owns the connections and datasets; at start-up it hands
// the core these four handles. Settings and phrases raise DbError when used
// before their table is open.
#pragma once

#include "platform/db/Dataset.h"

namespace caelivo {

struct CoreTableHandles {
    db::Dataset* TableNastav = nullptr;  // Sets of personal.dbm
    db::Dataset* TableFraze = nullptr;   // Fraze of program.dbm
    db::Dataset* TableSuma = nullptr;    // Suma of program.dbm
    db::Dataset* TableOrbis = nullptr;   // Orbis of personal.dbm
};

inline CoreTableHandles CoreTables;

}  // namespace caelivo
