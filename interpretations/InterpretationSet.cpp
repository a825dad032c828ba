// interpretations/InterpretationSet.cpp - switching the active interpretation set.
#include "interpretations/InterpretationSet.h"

#include "core/DataSchemas.h"
#include "core/Settings.h"
#include "interpretations/InterpretationTables.h"

namespace caelivo {

bool IsRuleTable(const db::Connection& texty, const QString& tableName)
{
    if (tableName.isEmpty() || !texty.hasTable(tableName)) return false;
    const QStringList present = texty.columnNames(tableName);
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
    if (astro.isOpen() && (astro.state() == db::DatasetState::Edit || astro.state() == db::DatasetState::Insert))
        astro.post();
    astro.close();
    astro.setOrder(QStringLiteral("Typ;Planeta1;Znameni1;Dum1;Aspekt;Planeta2;Znameni2;Dum2"));
    astro.openTable(t.FDConnectionTexty, tableName);
    return true;
}

}  // namespace caelivo
