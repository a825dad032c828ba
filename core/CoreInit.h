// core/CoreInit.h - start-up of the core and the loaders of the object
// list, the visibility flags, the object names and the orb table.
#pragma once

#include <QString>

namespace caelivo {

// Runs once before any window exists: start values, the language columns
// (Czech until the first language switch), the RTF directory for person
// notes in the working directory, and the aspect table. A directory that
// cannot be created is recorded in Core.RtfDirectoryFailed; start-up goes on.
void InitCore();

// Angles and abbreviations of the twenty aspect kinds.
void InitAspectTable();

// ObjectVisible[0..4][1..30] from settings UkazObjekt<slot>X<entry>.
void LoadObjectVisibility();
// AspectVisible[0..4][1..20] from settings UkazAspekt<slot>X<aspect>.
void LoadAspectVisibility();
// ObjectList[1..30].Nazev from the name tables (NameOf); numbers that name
// no object get an empty name.
void FillObjectNames();
// OrbTable from table Orbis in the order of its rows: whole numbers clamped to
// 0..12; a missing row or column, NULL, a text or a fraction gives the
// shipped orb (DefaultOrb). Missing rows and columns are then added to the
// table itself (RepairOrbisTable); rows after the 108th are not read.
void LoadOrbTable();

}  // namespace caelivo
