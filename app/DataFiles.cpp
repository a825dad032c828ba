// app/DataFiles.cpp - data files and the shared tables of the core.
#include "app/DataFiles.h"

#include "core/CoreTables.h"
#include "people/PostingRules.h"


namespace caelivo {

const QStringList& DataFileNames()
{
    static const QStringList names = {u"personal"_qs, u"program"_qs, u"texty"_qs,
                                      u"lunar"_qs,    u"kelt"_qs,    u"color"_qs};
    return names;
}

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
    static const QStringList none;
    const auto it = tables.find(fileName);
    return it == tables.end() ? none : *it;
}

void TableNastavAfterPost(db::Dataset& sets)
{
    ApplyPendingUpdates(sets);
}

void OpenCoreTables(db::Connection& personal, db::Connection& program, CoreDatasets& tables)
{
    tables.TableNastav.setCachedUpdates(true);
    tables.TableNastav.afterPost = TableNastavAfterPost;
    tables.TableNastav.openTable(personal, u"Sets"_qs);
    tables.TableNastav.setOrder(u"Klic"_qs);

    // Orbis is addressed by row position only: table order, no index.
    tables.TableOrbis.setCachedUpdates(true);
    tables.TableOrbis.openTable(personal, u"Orbis"_qs);

    tables.TableFraze.openTable(program, u"Fraze"_qs);
    tables.TableFraze.setOrder(u"ID"_qs);

    tables.TableSuma.setCachedUpdates(true);
    tables.TableSuma.openTable(program, u"Suma"_qs);
    tables.TableSuma.setOrder(u"ID"_qs);

    CoreTables = {&tables.TableNastav, &tables.TableFraze, &tables.TableSuma, &tables.TableOrbis};
}

void CloseCoreTables(CoreDatasets& tables)
{
    CoreTables = {};
    tables.TableNastav.close();
    tables.TableOrbis.close();
    tables.TableFraze.close();
    tables.TableSuma.close();
}

}  // namespace caelivo
