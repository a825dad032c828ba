// app/DataFiles.h - the data files of the working directory.
#pragma once

#include <QString>
#include <QStringList>

namespace caelivo {

// The six data files, without extension, in the order they are checked.
const QStringList& DataFileNames();

// The tables the program cannot work without in a data file ("personal" ...).
const QStringList& RequiredTables(const QString& fileName);

}  // namespace caelivo
