// app/DataFiles.h - the data files of the working directory and the shared
// tables the core reads.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

#include <QString>
#include <QStringList>

namespace caelivo {

// The six data files, without extension, in the order they are checked.
const QStringList& DataFileNames();

// The tables the program cannot work without in a data file ("personal" ...).
const QStringList& RequiredTables(const QString& fileName);

// The four tables of the core, owned by the main window.
struct CoreDatasets {
    db::Dataset TableNastav{QStringLiteral("Sets")};
    db::Dataset TableOrbis{QStringLiteral("Orbis")};
    db::Dataset TableFraze{QStringLiteral("Fraze")};
    db::Dataset TableSuma{QStringLiteral("Suma")};
};

// Opens Sets and Orbis on personal.dbm and Fraze and Suma on program.dbm,
// with the posting rule of Sets (every post applied and committed at once),
// and hands them to the core.
void OpenCoreTables(db::Connection& personal, db::Connection& program, CoreDatasets& tables);
// Takes the handles back from the core and closes the tables.
void CloseCoreTables(CoreDatasets& tables);

// After every post of Sets: apply and commit the pending change, so that
// each settings write reaches personal.dbm before the writer returns.
void TableNastavAfterPost(db::Dataset& sets);

}  // namespace caelivo
