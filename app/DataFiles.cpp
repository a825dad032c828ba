// app/DataFiles.cpp - the data files of the working directory.
#include "app/DataFiles.h"

#include "core/DataSchemas.h"

#include <QHash>

namespace caelivo {

// The order is significant to callers that walk the list, so a new name needs its place here as
// well as rows in the table maps below.
const QStringList& DataFileNames()
{
    static const QStringList names = {u"personal"_qs, u"program"_qs, u"texty"_qs,
                                      u"lunar"_qs,    u"kelt"_qs,    u"color"_qs};
    return names;
}

// The lookup is an exact, case-sensitive match on the name without extension: "lunar" gives one
// table, while "Lunar" or an unknown name gives an empty list.
const QStringList& RequiredTables(const QString& fileName)
{
    static const QHash<QString, QStringList> tables = {
        {u"personal"_qs, {u"Sets"_qs, u"Orbis"_qs, u"Osoby"_qs, u"Event"_qs, u"Mista"_qs, u"Stat"_qs, u"LC"_qs}},
        {u"program"_qs, {u"Fraze"_qs, u"Asteroid"_qs, u"Suma"_qs}},
        {u"texty"_qs, {u"Sady"_qs, u"Symbol"_qs, u"Numera"_qs}},
        {u"lunar"_qs, {u"Luna"_qs}},
        {u"kelt"_qs, {u"Kelt"_qs}},
        {u"color"_qs, {u"Seznam"_qs, u"Color"_qs}},
    };
    // The function returns a reference, so the empty answer must outlive the call too.
    static const QStringList none;
    const auto it = tables.find(fileName);
    return it == tables.end() ? none : *it;
}

const QStringList& OptionalTables(const QString& fileName)
{
    static const QHash<QString, QStringList> tables = {
        {u"personal"_qs, {u"PoznObjekt"_qs}},
        {u"program"_qs, {u"AsteroidEpoch"_qs, u"GeoAlias"_qs}},
    };
    static const QStringList none;
    const auto it = tables.find(fileName);
    return it == tables.end() ? none : *it;
}

QStringList RequiredColumns(const QString& fileName, const QString& table)
{
    // The name is matched in any case and whatever the file.
    if (table.compare(u"Orbis"_qs, Qt::CaseInsensitive) == 0) return {};
    return SchemaColumns(fileName, table);
}

}  // namespace caelivo
