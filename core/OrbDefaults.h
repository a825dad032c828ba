// core/OrbDefaults.h - the orbs the program ships, and the repair of a table
// Orbis that lacks rows or columns.
//
// One source serves both: tools/orbis writes data/personal/Orbis.tsv from
// DefaultOrb, and LoadOrbTable fills what the user's table lacks from it.
//
// Layout of the orb table (108 rows x 18 columns): six blocks of 18 rows, one
// per aspect group (1 to 5 the kinds K, S, Q, T, O; 6 every other kind). In a
// block the row is the orb class of the first object and the column that of
// the second: row = (group - 1) x 18 + class1.
#pragma once

#include "core/ChartModel.h"

namespace caelivo::db {
class Connection;
}

namespace caelivo {

inline constexpr int kOrbRows = 108;
inline constexpr int kOrbClasses = 18;

// The shipped orb of row 1..108 and column 1..18 in whole degrees 0..12:
// the smaller of the two classes' orbs in the row's group, and 0 for a fixed
// star with a fixed star. Out-of-range indices give 0.
byte DefaultOrb(int row, int column);

// Makes table Orbis of personal.dbm whole: creates it when missing, adds the
// missing columns o1..o18 and appends rows of default orbs until it holds
// 108; rows after the 108th are left alone. Returns whether anything was
// written. One transaction; a DbError leaves the file as it was.
bool RepairOrbisTable(db::Connection& personal);

}  // namespace caelivo
