// app/SharedTables.cpp - opening and closing the main window's data.
#include "app/SharedTables.h"

#include "core/Asteroids.h"
#include "core/CoreTables.h"
#include "core/OrbDefaults.h"
#include "core/Settings.h"
#include "people/PostingRules.h"

namespace caelivo {
namespace {

// SQLite opens a file it may not write read-only without a word; every
// change of the session would then fail. Such a file is refused here.
void requireWritable(const db::Connection& c)
{
    if (c.writable()) return;
    const QString cause = QStringLiteral("the file or its folder is write-protected");
    throw DbError(QStringLiteral("Cannot write to data file %1: %2").arg(c.path(), cause), DbError::Kind::ReadOnly, cause);
}

// A note table made by earlier versions declared its text "memo", a type
// SQLite reads as numeric: a note "0123" came back as 123. Such a table is
// made again with a TEXT column, its rows kept.
void repairNoteTable(db::Connection& c)
{
    const auto type = c.query(QStringLiteral("SELECT type FROM pragma_table_info('PoznObjekt') WHERE lower(name) = 'text'")).rows;
    if (type.isEmpty() || type[0][0].toString().compare(u"TEXT", Qt::CaseInsensitive) == 0) return;
    c.begin();
    try {
        c.exec(QStringLiteral("ALTER TABLE PoznObjekt RENAME TO PoznObjekt_old"));
        c.exec(QStringLiteral("CREATE TABLE PoznObjekt (ID INTEGER NOT NULL, Pozice INTEGER, text TEXT)"));
        c.exec(QStringLiteral("INSERT INTO PoznObjekt (ID, Pozice, text) SELECT ID, Pozice, text FROM PoznObjekt_old ORDER BY rowid"));
        c.exec(QStringLiteral("DROP TABLE PoznObjekt_old"));
        c.commit();
    } catch (...) {
        c.rollback();
        throw;
    }
}

}  // namespace

QString OpenSharedTables(SharedTables& t)
{
    t.FDConnectionPesrsonal.open(QStringLiteral("personal.dbm"), db::OpenMode::ReadWrite);
    requireWritable(t.FDConnectionPesrsonal);
    t.FDConnectionPesrsonal.enableWriteAheadLog();
    RepairOrbisTable(t.FDConnectionPesrsonal);
    if (!t.FDConnectionPesrsonal.hasTable(QStringLiteral("PoznObjekt")))
        t.FDConnectionPesrsonal.exec(QStringLiteral("Create table PoznObjekt (ID INTEGER NOT NULL, Pozice INTEGER, text TEXT)"));
    else
        repairNoteTable(t.FDConnectionPesrsonal);
    t.FDConnectionProgram.open(QStringLiteral("program.dbm"), db::OpenMode::ReadWrite);
    t.FDConnectionProgram.enableWriteAheadLog();
    OpenInterpretationFiles(t.interpretations);
    for (const db::Connection* c : {&t.FDConnectionProgram, &t.FDConnectionTexty, &t.FDConnectionLunar, &t.FDConnectionKelt})
        requireWritable(*c);
    MainTables = &t;

    OpenWithPostingRule(t.TablePoznObjekt, t.FDConnectionPesrsonal, QStringLiteral("PoznObjekt"), {}, true);
    t.interpretations.TablePoznObjekt = &t.TablePoznObjekt;
    OpenCoreTables(t.FDConnectionPesrsonal, t.FDConnectionProgram, t.core, TableNastavAfterPost);
    OpenPeopleTables(t.FDConnectionPesrsonal, t.people);
    OpenWithPostingRule(t.TableAsteroid, t.FDConnectionProgram, QStringLiteral("Asteroid"), QStringLiteral("ID"), true);
    return OpenInterpretationTables(t.interpretations);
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
    // Asteroid epochs still waiting for their first use are not read from a
    // connection that is gone.
    ForgetAsteroidEpochSource();
    ClosePeopleTables(t.people);
    CloseCoreTables(t.core);
    for (db::Dataset* table : {&t.TablePoznObjekt, &t.TableAsteroid}) {
        table->afterPost = table->afterDelete = nullptr;
        table->close();
    }
    for (db::Connection* c : {&t.FDConnectionPesrsonal, &t.FDConnectionProgram}) c->close();
    CloseInterpretationTables(t.interpretations);
}

}  // namespace caelivo
