// core/Asteroids.h - up to 26 asteroids (objects 101 to 126) from osculating
// elements of table Asteroid on a two-body orbit.
//
// Elements refer to the J2000 ecliptic and equinox. Besides the one set of
// table Asteroid, table AsteroidEpoch may give an asteroid osculating
// elements at many epochs (every 200 days over 1800-2200, from an
// integration with the planets' pull); each moment takes the set whose epoch
// is nearest. The heliocentric position
// is carried to the equinox of date by the accumulated precession and seen
// from a low-precision Sun. Geometric positions (no aberration). Checked
// against the library ephemeris in tests/core/test_asteroids.cpp.
#pragma once

#include "core/Objects.h"

namespace caelivo::db {
class Connection;
class Dataset;
}

namespace caelivo {

// Fills AsteroidElements and AsteroidNames from the rows of `table` (table
// Asteroid) in ID order: row k is asteroid k; rows after the 26th are not
// used, and entries without a row get empty elements and no name. A row whose
// elements are not all numbers, or with Den <= 0 or e outside [0, 1), gets
// empty elements; a missing column counts as empty in every row. Nothing
// is thrown for the table's contents.
// Also forgets the epochs of LoadAsteroidEpochs.
void LoadAsteroids(const db::Dataset& table);

// Fills the epochs of each asteroid from table AsteroidEpoch of `program`
// (Nazev, JD, m, w, n, i, e, Den on the J2000 ecliptic and equinox), after
// LoadAsteroids: a row belongs to the asteroid of that name. Rows with an
// unusable element are skipped; a missing table or column, or a file that
// cannot be read, leaves every asteroid without epochs. An asteroid without
// epochs keeps its single set from table Asteroid, and that set also serves
// a moment nearer to its epoch than to any epoch's. Throws nothing.
void LoadAsteroidEpochs(const db::Connection& program);

// LoadAsteroidEpochs with the rows read at the first asteroid computed
// (CalcAsteroid) or counted (AsteroidEpochCount) rather than now: most charts
// show no asteroid, and the start need not pay for them. `program` is read
// then, through the same connection (a second one to the file is not
// opened); it must stay open until then or until ForgetAsteroidEpochSource.
// A connection closed by then leaves every asteroid without epochs.
// LoadAsteroids and LoadAsteroidEpochs forget a read still waiting.
void LoadAsteroidEpochsOnFirstUse(const db::Connection& program);
// Forgets the connection of a read still waiting; its owner calls this
// before the connection goes.
void ForgetAsteroidEpochSource();

// The number of epochs asteroid k (1..26) has from LoadAsteroidEpochs.
int AsteroidEpochCount(int k);

// Whether asteroid k (1..26) has elements an orbit can be computed from.
// The compute driver and the searches skip one that has none.
bool AsteroidHasElements(int k);

// AsteroidPositions[slot][n] (slot 0..6, n 1..26) at `jd` (universal time):
// distances, longitude, latitude, declination, sign, ruler and the retrograde
// flag from the first minute at which the longitude changes (at most a day
// of minutes; a longitude that stays put is not retrograde). Each evaluation
// also runs CalcSun in slot 6. An asteroid without elements is written as
// standing at 0 degrees. std::domain_error for a moment no theory covers.
void CalcAsteroid(double jd, int n, int slot);

}  // namespace caelivo
