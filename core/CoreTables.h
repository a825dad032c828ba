// core/CoreTables.h - the shared tables the core reads, and the routine that
// opens them.
//
// The main window owns the connections and datasets; at start-up it opens
// them with OpenCoreTables, which hands the core these four handles. Settings
// and phrases raise DbError when used before their table is open.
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

// The four tables of the core, owned by the main window.
struct CoreDatasets {
    db::Dataset TableNastav{QStringLiteral("Sets")};
    db::Dataset TableOrbis{QStringLiteral("Orbis")};
    db::Dataset TableFraze{QStringLiteral("Fraze")};
    db::Dataset TableSuma{QStringLiteral("Suma")};
};

// Opens Sets and Orbis on personal.dbm and Fraze and Suma on program.dbm and
// hands them to the core. Sets holds cached updates and `setsAfterPost` is
// its after-post handler, which writes every post to the file at once
// (TableNastavAfterPost, the posting rule that also tells the user when the
// file refuses the write).
void OpenCoreTables(db::Connection& personal, db::Connection& program, CoreDatasets& tables,
                    const db::DatasetEvent& setsAfterPost);
// Takes the handles back from the core and closes the tables.
void CloseCoreTables(CoreDatasets& tables);

}  // namespace caelivo
