// app/SharedTables.cpp - opening and closing the main window's data.
#include "app/SharedTables.h"

#include "app/InterpretationSet.h"
#include "core/CoreTables.h"
#include "core/OrbDefaults.h"
#include "core/Settings.h"
#include "people/PostingRules.h"

namespace caelivo {
namespace {

void openTable(db::Dataset& table, db::Connection& file, const QString& name, const QString& order, bool cached)
{
    table.setCachedUpdates(cached);
    table.setOrder(order);
    table.openTable(file, name);
    // Every post reaches the file at once; without a cache there is nothing
    // pending and the rule does nothing.
    table.afterPost = ApplyPendingUpdates;
    table.afterDelete = ApplyPendingUpdates;
}

}  // namespace

QString OpenSharedTables(SharedTables& t)
{
    t.FDConnectionPesrsonal.open(QStringLiteral("personal.dbm"), db::OpenMode::ReadWrite);
    RepairOrbisTable(t.FDConnectionPesrsonal);
    if (!t.FDConnectionPesrsonal.hasTable(QStringLiteral("PoznObjekt")))
        t.FDConnectionPesrsonal.exec(QStringLiteral("Create table PoznObjekt (ID integer not null, Pozice integer, text memo)"));
    t.FDConnectionProgram.open(QStringLiteral("program.dbm"), db::OpenMode::ReadWrite);
    t.FDConnectionTexty.open(QStringLiteral("texty.dbm"), db::OpenMode::ReadWrite);
    t.FDConnectionLunar.open(QStringLiteral("lunar.dbm"), db::OpenMode::ReadWrite);
    t.FDConnectionKelt.open(QStringLiteral("kelt.dbm"), db::OpenMode::ReadWrite);
    MainTables = &t;

    openTable(t.TablePoznObjekt, t.FDConnectionPesrsonal, QStringLiteral("PoznObjekt"), {}, true);
    OpenCoreTables(t.FDConnectionPesrsonal, t.FDConnectionProgram, t.core, TableNastavAfterPost);
    OpenPeopleTables(t.FDConnectionPesrsonal, t.people);
    openTable(t.TableAsteroid, t.FDConnectionProgram, QStringLiteral("Asteroid"), QStringLiteral("ID"), true);
    openTable(t.TableSymbol, t.FDConnectionTexty, QStringLiteral("Symbol"), QStringLiteral("Uhel;Typ"), true);
    openTable(t.TableNumera, t.FDConnectionTexty, QStringLiteral("Numera"), QStringLiteral("Cislo;Krat"), true);
    openTable(t.TableSada, t.FDConnectionTexty, QStringLiteral("Sady"), QStringLiteral("Nazev"), false);
    t.TableAstro.setCachedUpdates(true);
    t.TableAstro.afterPost = ApplyPendingUpdates;
    t.TableAstro.afterDelete = ApplyPendingUpdates;
    const QString set = ReadSetting(QStringLiteral("Sada"), kDefaultInterpretationSet);
    const bool storedSetOpened = SelectInterpretationSet(set);
    if (!storedSetOpened && !SelectInterpretationSet(kDefaultInterpretationSet))
        throw DbError(QStringLiteral("Cannot open data file texty.dbm: it holds neither the interpretation set %1 nor %2.")
                          .arg(set, kDefaultInterpretationSet));
    openTable(t.TableLuna, t.FDConnectionLunar, QStringLiteral("Luna"), {}, false);
    openTable(t.TableKelt, t.FDConnectionKelt, QStringLiteral("Kelt"), QStringLiteral("StromCZ"), false);
    return storedSetOpened ? QString() : set;
}

QList<db::Dataset*> TablesAppliedAtClose(SharedTables& t)
{
    return {&t.TablePoznObjekt, &t.TableStat(), &t.TableNastav(), &t.TableMista(), &t.TableLC(),
            &t.TableOsoby(),    &t.TableEvent(), &t.TableOrbis(), &t.TableAsteroid, &t.TableAstro,
            &t.TableSada,       &t.TableSymbol, &t.TableNumera, &t.TableLuna,    &t.TableKelt};
}

void CloseSharedTables(SharedTables& t)
{
    if (MainTables == &t) MainTables = nullptr;
    ClosePeopleTables(t.people);
    CloseCoreTables(t.core);
    for (db::Dataset* table : {&t.TablePoznObjekt, &t.TableAsteroid, &t.TableSymbol, &t.TableNumera, &t.TableSada,
                               &t.TableAstro, &t.TableLuna, &t.TableKelt}) {
        table->afterPost = table->afterDelete = nullptr;
        table->close();
    }
    for (db::Connection* c : {&t.FDConnectionPesrsonal, &t.FDConnectionProgram, &t.FDConnectionTexty,
                              &t.FDConnectionLunar, &t.FDConnectionKelt})
        c->close();
}

}  // namespace caelivo
