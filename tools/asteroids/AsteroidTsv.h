// tools/asteroids/AsteroidTsv.h - rows of table Asteroid from the JSON
// minor-planet list of the Small-Body Database that kstars-data ships
// (asteroids.dat).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace caelivo::tools {

// The shipped asteroids by their minor-planet numbers, row k being asteroid
// k: Ceres to Vesta on rows 1 to 4 and Chiron on row 17, as the chart glyphs
// expect.
const QList<int>& ShippedAsteroids();

// The text of Asteroid.tsv: a header line, then one row per number of
// `numbers` in that order: ID (1, 2, ...), Nazev (the name in the list),
// JD (the elements' epoch), Epoch (2000: the elements refer to the J2000
// ecliptic and equinox), m, w, n, i (degrees), e, Den (AU). Numbers are
// written in their shortest exact form, so a rerun gives the same bytes.
// An empty text and `error` set when the list cannot be read or lacks a
// number or one of its elements.
QString AsteroidRows(const QByteArray& json, const QList<int>& numbers, QString* error);

}  // namespace caelivo::tools
