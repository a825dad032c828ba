// platform/db/StorageValue.h - a Qt value as one of SQLite's storage classes.
#pragma once

#include <QVariant>

namespace caelivo::db {

// Maps a value handed in by a caller onto what SQLite can hold: an invalid
// variant (NULL), qint64, double, QString or QByteArray. Whole numbers of any
// width become qint64 (unsigned ones past its range a double); other types
// become their text. Sets `ok` false, and gives NULL, for a value that has no
// text form.
QVariant sqliteValue(const QVariant& v, bool& ok);

}  // namespace caelivo::db
