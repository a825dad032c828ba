// interpretations/V3Texts.h - interpretation sets and numerology texts of
// version 3.
//
// A set file (the set's name + ".xml") becomes a new set: a rule table under
// a freshly drawn unused decimal name and a Sady row named after the file
// with " - verze 3". Rows of type 100 are not rules and are left out; a house
// given without an object becomes that house's cusp; version 3's objects 18
// to 24 take their present numbers. The numerology file fills the Czech or
// the Slovak title and text of the Numera row of the same key, made when
// missing; the other languages of a row stay as they were.
//
// Each file converts in one transaction of texty.dbm: a failure undoes that
// file's part and is rethrown. Rows with an empty or out-of-range value are
// skipped and counted.
#pragma once

#include "interpretations/RuleConstellation.h"
#include "people/V3Packet.h"

namespace caelivo {

// Reads a set file and checks its fields; V3FileError when it cannot.
V3Packet ReadV3SetFile(const QString& path);
// Reads numera.xml and checks its fields; V3FileError when it cannot.
V3Packet ReadV3NumerologyFile(const QString& path);

// The rule a version-3 row becomes: eight numbers in the column order of a
// rule table (Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2,
// Dum2).
struct V3Rule {
    int typ, planeta1, znameni1, dum1, aspekt, planeta2, znameni2, dum2;
    friend bool operator==(const V3Rule&, const V3Rule&) = default;
};
// Applies the house-cusp rule and the object numbering of today.
V3Rule ConvertV3Rule(V3Rule rule);

struct V3SetResult {
    QString table;  // the new rule table
    V3Tally rows;
};

// Makes the set `name` from `packet` in the open texty.dbm of
// InterpretationTables. `random` draws the table name (the caller keeps one
// source for all sets of a run); a name already a table is drawn again.
// TableSada is reloaded afterwards, also after a failure; the active set and
// TableAstro stay as they were.
V3SetResult ConvertV3InterpretationSet(const QString& name, const V3Packet& packet, const RandomDraw& random,
                                       const V3Progress& progress);

// Writes numera.xml into Numera: language 1 the Slovak columns, else the
// Czech ones. TableNumera is reloaded afterwards, also after a failure.
V3Tally ConvertV3Numerology(const V3Packet& packet, int language, const V3Progress& progress);

}  // namespace caelivo
