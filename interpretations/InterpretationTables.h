// interpretations/InterpretationTables.h - the files and shared tables of the
// interpretations: texty.dbm (symbols, numerology, the list of sets and the
// active set's rule table), lunar.dbm (Luna) and kelt.dbm (Kelt).
//
// The main window owns them from its creation to its end and hands them to
// the routines of this folder through InterpretationTables.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

#include <QString>

namespace caelivo {

struct InterpretationDatasets {
    db::Connection FDConnectionTexty;  // texty.dbm
    db::Connection FDConnectionLunar;  // lunar.dbm
    db::Connection FDConnectionKelt;   // kelt.dbm

    db::Dataset TableSymbol{QStringLiteral("Symbol")};
    db::Dataset TableNumera{QStringLiteral("Numera")};
    db::Dataset TableSada{QStringLiteral("Sady")};
    db::Dataset TableAstro{QStringLiteral("RodarED")};  // the active interpretation set
    db::Dataset TableLuna{QStringLiteral("Luna")};
    db::Dataset TableKelt{QStringLiteral("Kelt")};

    // The object notes of personal.dbm (PoznObjekt), which the main window
    // opens with its own tables; the detail window reads and writes them.
    db::Dataset* TablePoznObjekt = nullptr;
};

inline InterpretationDatasets* InterpretationTables = nullptr;

// Opens texty.dbm, lunar.dbm and kelt.dbm of the working directory for
// reading and writing, and hands the tables over through
// InterpretationTables. DbError when a file cannot be opened.
void OpenInterpretationFiles(InterpretationDatasets& t);

// Opens Symbol, Numera, Sady, the rule table of the set in setting Sada
// (SelectInterpretationSet), Luna and Kelt in that order; Symbol, Numera and
// the rule table read their rows at their first use. Returns the stored
// set's name when that set does not exist and RodarED was opened in its
// place, else an empty text. DbError when a table cannot be opened or
// texty.dbm holds neither set.
QString OpenInterpretationTables(InterpretationDatasets& t);

// Takes the handle back and closes tables and files; pending changes are
// dropped.
void CloseInterpretationTables(InterpretationDatasets& t);

}  // namespace caelivo
