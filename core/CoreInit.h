// core/CoreInit.h - start-up of the core and the loaders of the object
// list, the visibility flags, the object names and the orb table.
#pragma once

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
// ObjectList[1..30].Nazev from the name tables; numbers that name no object
// get an empty name.
void FillObjectNames();
// OrbTable from table Orbis in table order: 0 where a row, a column or a
// number is missing, values clamped to 0..12.
void LoadOrbTable();

}  // namespace caelivo
