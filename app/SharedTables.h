// app/SharedTables.h - the connections and shared tables of the main window.
//
// The main window owns them from its creation to its end; the core and the
// routines of persons, events and places (people/) and of the
// interpretations (interpretations/) reach theirs through CoreTables,
// PeopleTables and InterpretationTables, the others through MainTables.
#pragma once

#include "core/CoreTables.h"
#include "interpretations/InterpretationTables.h"
#include "people/PeopleTables.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

namespace caelivo {

struct SharedTables {
    db::Connection FDConnectionPesrsonal;  // personal.dbm
    db::Connection FDConnectionProgram;    // program.dbm

    CoreDatasets core;      // Sets, Orbis, Fraze, Suma
    PeopleDatasets people;  // Stat, Mista, LC, Osoby, Event
    db::Dataset TablePoznObjekt{QStringLiteral("PoznObjekt")};
    db::Dataset TableAsteroid{QStringLiteral("Asteroid")};
    InterpretationDatasets interpretations;  // texty, lunar and kelt with their tables

    // The interpretations' files and tables under the main window's names.
    db::Connection& FDConnectionTexty = interpretations.FDConnectionTexty;
    db::Connection& FDConnectionLunar = interpretations.FDConnectionLunar;
    db::Connection& FDConnectionKelt = interpretations.FDConnectionKelt;
    db::Dataset& TableSymbol = interpretations.TableSymbol;
    db::Dataset& TableNumera = interpretations.TableNumera;
    db::Dataset& TableSada = interpretations.TableSada;
    db::Dataset& TableAstro = interpretations.TableAstro;
    db::Dataset& TableLuna = interpretations.TableLuna;
    db::Dataset& TableKelt = interpretations.TableKelt;

    db::Dataset& TableNastav() { return core.TableNastav; }
    db::Dataset& TableOrbis() { return core.TableOrbis; }
    db::Dataset& TableFraze() { return core.TableFraze; }
    db::Dataset& TableSuma() { return core.TableSuma; }
    db::Dataset& TableStat() { return people.TableStat; }
    db::Dataset& TableMista() { return people.TableMista; }
    db::Dataset& TableLC() { return people.TableLC; }
    db::Dataset& TableOsoby() { return people.TableOsoby; }
    db::Dataset& TableEvent() { return people.TableEvent; }
};

inline SharedTables* MainTables = nullptr;

// Opens the five files of the working directory and every shared table in
// the order of the main window's creation: personal.dbm (its orb table
// repaired first, table PoznObjekt created when missing), program, texty,
// lunar and kelt; then PoznObjekt, Sets, Stat, Mista, LC, Osoby, Event,
// Orbis, Fraze, Asteroid, Suma, Symbol, Numera, Sady, the rule table of the
// set in setting Sada (SelectInterpretationSet), Luna and Kelt. Returns the
// stored set's name when that set does not exist and RodarED was opened in
// its place, else an empty text. DbError when a file or table cannot be
// opened, or a file only for reading.
QString OpenSharedTables(SharedTables& t);

// Hands every table back (CoreTables, PeopleTables, InterpretationTables,
// MainTables) and closes tables and connections; pending changes are
// dropped.
void CloseSharedTables(SharedTables& t);

// The shared tables that can hold pending changes, in the order they are
// written when the main window closes.
QList<db::Dataset*> TablesAppliedAtClose(SharedTables& t);

}  // namespace caelivo
