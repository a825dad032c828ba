// app/DataFiles.h - the data files of the working directory.
#pragma once

#include <QString>
#include <QStringList>

namespace caelivo {

// The six data files, without extension, in the order they are checked.
const QStringList& DataFileNames();

// The tables the program cannot work without in a data file ("personal" ...).
const QStringList& RequiredTables(const QString& fileName);

// The tables the program reads when a file holds them (it creates PoznObjekt
// when missing and does without AsteroidEpoch).
const QStringList& OptionalTables(const QString& fileName);

// The columns a table of a data file must have: those of its schema in data/,
// none for Orbis, whose missing columns the program adds when it opens it.
QStringList RequiredColumns(const QString& fileName, const QString& table);

}  // namespace caelivo
