// core/DataSchemas.h - the tables and columns of the data files as their
// schemas in data/ declare them (built into the program as resources), so
// that what the program checks is what the build creates.
#pragma once

#include <QString>
#include <QStringList>

namespace caelivo {

// The columns of `table` in data file `file` ("personal" ...), in declared
// order; empty when the schema has no such table. Names compare without
// regard to letter case, as SQLite's do.
QStringList SchemaColumns(const QString& file, const QString& table);

// The tables a file's schema declares, in declared order.
QStringList SchemaTables(const QString& file);

}  // namespace caelivo
