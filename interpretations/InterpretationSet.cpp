// interpretations/InterpretationSet.cpp - switching the active interpretation set.
#include "interpretations/InterpretationSet.h"

#include "core/Settings.h"
#include "interpretations/InterpretationTables.h"

namespace caelivo {

bool SelectInterpretationSet(const QString& tableName)
{
    InterpretationDatasets& t = *InterpretationTables;
    if (tableName.isEmpty() || !t.FDConnectionTexty.hasTable(tableName)) return false;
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
