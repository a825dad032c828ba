// interpretations/InterpretationTables.cpp - opening and closing the
// interpretations' files and tables.
#include "interpretations/InterpretationTables.h"

#include "core/Settings.h"
#include "interpretations/InterpretationSet.h"
#include "people/PostingRules.h"

namespace caelivo {
// Brings up the interpretation data in two stages and takes it down again. OpenInterpretationFiles
// must run first: it opens the connections and publishes the global handle, which
// SelectInterpretationSet needs when OpenInterpretationTables picks the active set.
// CloseInterpretationTables withdraws that handle before it closes anything.
void OpenInterpretationFiles(InterpretationDatasets& t)
{
    t.FDConnectionTexty.open(QStringLiteral("texty.dbm"), db::OpenMode::ReadWrite);
    t.FDConnectionLunar.open(QStringLiteral("lunar.dbm"), db::OpenMode::ReadWrite);
    t.FDConnectionKelt.open(QStringLiteral("kelt.dbm"), db::OpenMode::ReadWrite);
    for (db::Connection* c : {&t.FDConnectionTexty, &t.FDConnectionLunar, &t.FDConnectionKelt}) c->enableWriteAheadLog();
    // Published last, so an open that throws does not hand out half-opened files.
    InterpretationTables = &t;
}

QString OpenInterpretationTables(InterpretationDatasets& t)
{
    // The symbol and numerology texts are large and only their windows and
    // reports read them: their rows are read and sorted at their first use.
    OpenWithPostingRule(t.TableSymbol, t.FDConnectionTexty, QStringLiteral("Symbol"), QStringLiteral("Uhel;Typ"), true,
                        RowsRead::AtFirstUse);
    OpenWithPostingRule(t.TableNumera, t.FDConnectionTexty, QStringLiteral("Numera"), QStringLiteral("Cislo;Krat"), true,
                        RowsRead::AtFirstUse);
    // Has to be open before the set is selected, because selecting moves this table's cursor.
    OpenWithPostingRule(t.TableSada, t.FDConnectionTexty, QStringLiteral("Sady"), QStringLiteral("Nazev"), false);
    // TableAstro is opened by SelectInterpretationSet and not by OpenWithPostingRule, so its
    // caching and handlers are set by hand here.
    t.TableAstro.setCachedUpdates(true);
    t.TableAstro.afterPost = ApplyPendingUpdates;
    t.TableAstro.afterDelete = ApplyPendingUpdates;
    const QString set = ReadSetting(QStringLiteral("Sada"), kDefaultInterpretationSet);
    const bool storedSetOpened = SelectInterpretationSet(set);
    // The fallback runs only when the stored set was refused. Selecting it also overwrites setting
    // Sada, which is why the refused name is kept in `set` for the message and the return value.
    if (!storedSetOpened && !SelectInterpretationSet(kDefaultInterpretationSet))
        throw DbError(QStringLiteral("Cannot open data file texty.dbm: it holds neither the interpretation set %1 nor %2.")
                          .arg(set, kDefaultInterpretationSet));
    OpenWithPostingRule(t.TableLuna, t.FDConnectionLunar, QStringLiteral("Luna"), {}, false);
    OpenWithPostingRule(t.TableKelt, t.FDConnectionKelt, QStringLiteral("Kelt"), QStringLiteral("StromCZ"), false);
    return storedSetOpened ? QString() : set;
}

void CloseInterpretationTables(InterpretationDatasets& t)
{
    if (InterpretationTables == &t) InterpretationTables = nullptr;
    t.TablePoznObjekt = nullptr;
    for (db::Dataset* table : {&t.TableSymbol, &t.TableNumera, &t.TableSada, &t.TableAstro, &t.TableLuna, &t.TableKelt}) {
        // Handlers go first, so closing cannot trigger ApplyPendingUpdates.
        table->afterPost = table->afterDelete = nullptr;
        table->close();
    }
    // Connections close last, after the datasets that were opened on them.
    for (db::Connection* c : {&t.FDConnectionTexty, &t.FDConnectionLunar, &t.FDConnectionKelt}) c->close();
}

}  // namespace caelivo
