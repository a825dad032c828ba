// interpretations/InterpretationSet.cpp - switching the active interpretation set.
#include "interpretations/InterpretationSet.h"

#include "core/DataSchemas.h"
#include "core/Settings.h"
#include "interpretations/InterpretationTables.h"

namespace caelivo {

// Chooses which rule table the reports read, and adds or removes such tables in texty.dbm.
// SelectInterpretationSet passes a name through IsRuleTable before it touches a cursor, the
// setting or TableAstro, and both creating and deleting a set finish by calling it. Those two run
// their SQL in one transaction and refresh TableSada only after the commit. The datasets are
// reached through the global InterpretationTables, which has to be set before a set is selected,
// created, located or deleted.
bool IsRuleTable(const db::Connection& texty, const QString& tableName)
{
    if (tableName.isEmpty() || !texty.hasTable(tableName)) return false;
    const QStringList present = texty.columnNames(tableName);
    // The shipped set's schema is the yardstick. Extra columns do no harm, but a single missing
    // one disqualifies the table.
    for (const QString& column : SchemaColumns(QStringLiteral("texty"), kDefaultInterpretationSet))
        if (!present.contains(column, Qt::CaseInsensitive)) return false;
    return true;
}

bool SelectInterpretationSet(const QString& tableName)
{
    InterpretationDatasets& t = *InterpretationTables;
    if (!IsRuleTable(t.FDConnectionTexty, tableName)) return false;
    t.TableSada.locate(QStringLiteral("Tbl"), tableName);
    WriteSetting(QStringLiteral("Sada"), tableName);
    db::Dataset& astro = t.TableAstro;
    // Posting has to come first, while the dataset still names the old table; after the switch the
    // edit would belong to the wrong set.
    if (astro.editing())
        astro.post();
    astro.close();
    astro.setOrder(QStringLiteral("Typ;Planeta1;Znameni1;Dum1;Aspekt;Planeta2;Znameni2;Dum2"));
    // The rules are read and sorted when a text, a report or the rule editor
    // first needs them, not at the start or at a change of language.
    astro.openTableOnFirstUse(t.FDConnectionTexty, tableName);
    return true;
}

QString CreateRuleTableSql(const QString& tableName)
{
    // New tables get decimal names, and SQL takes an identifier that starts with a digit only in
    // quotes. The columns must keep covering what IsRuleTable asks for, or a new set could not be
    // selected.
    return QStringLiteral("CREATE TABLE %1 (Typ INTEGER, Planeta1 INTEGER, Znameni1 INTEGER, Dum1 INTEGER, Aspekt INTEGER, "
                          "Planeta2 INTEGER, Znameni2 INTEGER, Dum2 INTEGER, Titul TEXT, Vyklad TEXT)")
        .arg(db::Connection::quoteIdentifier(tableName));
}

QString CreateInterpretationSet(const QString& name, const QString& description, const RandomDraw& random)
{
    InterpretationDatasets& t = *InterpretationTables;
    db::Connection& texty = t.FDConnectionTexty;
    const QString table = NewRuleTableName(random, [&](const QString& n) { return texty.hasTable(n); });
    if (table.isEmpty())
        throw DbError(QStringLiteral("no free name for a new rule table was drawn"), DbError::Kind::Other,
                      QStringLiteral("no free table name"));
    // SQLite rolls back CREATE TABLE too, so a failing INSERT leaves no orphaned table behind.
    texty.begin();
    try {
        texty.exec(CreateRuleTableSql(table));
        texty.exec(QStringLiteral("INSERT INTO Sady (Nazev, Popis, Tbl) VALUES (?, ?, ?)"), {name, description, table});
        texty.commit();
    } catch (...) {
        texty.rollback();
        throw;
    }
    db::Dataset& sady = t.TableSada;
    // The SQL above already stored this row; posting the dialog's pending one as well would list
    // the set twice.
    if (sady.editing()) sady.cancel();
    sady.refresh();
    SelectInterpretationSet(table);
    return table;
}

bool LocateSetRow(qint64 sadyRowId)
{
    db::Dataset& sady = InterpretationTables->TableSada;
    // The search moves the real cursor, so the old position is kept for a miss.
    const int here = sady.recNo();
    for (int i = 0; i < sady.recordCount(); ++i) {
        sady.moveTo(i);
        if (sady.rowId() == sadyRowId) return true;
    }
    if (here >= 0) sady.moveTo(here);
    return false;
}

QString DeleteInterpretationSet(qint64 sadyRowId, const QString& tableName)
{
    InterpretationDatasets& t = *InterpretationTables;
    db::Connection& texty = t.FDConnectionTexty;
    db::Dataset& astro = t.TableAstro;
    const bool dropsActive = astro.isOpen() && astro.tableName() == tableName;
    if (astro.editing()) {
        // An edit of the table about to go would be written into nothing.
        if (dropsActive)
            astro.cancel();
        else
            astro.post();
    }
    texty.begin();
    try {
        // A Sady row whose table is already gone can still be deleted this way.
        if (texty.hasTable(tableName)) {
            const QString quoted = db::Connection::quoteIdentifier(tableName);
            texty.exec(QStringLiteral("DELETE FROM %1").arg(quoted));
            texty.exec(QStringLiteral("DROP TABLE %1").arg(quoted));
        }
        texty.exec(QStringLiteral("DELETE FROM Sady WHERE rowid = ?"), {sadyRowId});
        texty.commit();
    } catch (...) {
        texty.rollback();
        throw;
    }
    // After a rollback the exception skips this line, so the dataset stays open on the table that
    // still exists.
    if (dropsActive) astro.close();
    db::Dataset& sady = t.TableSada;
    sady.refresh();
    // The first set by name becomes active; should its table be unusable,
    // the next one that opens does, so the reports keep a rule table.
    QString refused;
    // If row 0 is refused and row 1 opens, row 0's table name is returned; if row 0 opens, the
    // result is empty. With no rows left nothing is selected.
    for (int i = 0; i < sady.recordCount(); ++i) {
        sady.moveTo(i);
        const QString tbl = sady.text(QStringLiteral("Tbl"));
        if (SelectInterpretationSet(tbl)) break;
        if (i == 0) refused = tbl;
    }
    return refused;
}

}  // namespace caelivo
