// core/CoreTables.cpp - opening and closing the core's shared tables.
#include "core/CoreTables.h"

namespace caelivo {

// Opens the four shared tables and later closes them. Each dataset gets its cached-update mode and
// handler before it is opened and its sort order afterwards.
void OpenCoreTables(db::Connection& personal, db::Connection& program, CoreDatasets& tables,
                    const db::DatasetEvent& setsAfterPost)
{
    tables.TableNastav.setCachedUpdates(true);
    tables.TableNastav.afterPost = setsAfterPost;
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

    // The handles are published last, so if an opening throws, the core is not given a half-opened
    // set.
    CoreTables = {&tables.TableNastav, &tables.TableFraze, &tables.TableSuma, &tables.TableOrbis};
}

void CloseCoreTables(CoreDatasets& tables)
{
    // Dropping the handles first keeps the core from reaching a dataset that is being closed.
    CoreTables = {};
    tables.TableNastav.close();
    tables.TableOrbis.close();
    tables.TableFraze.close();
    tables.TableSuma.close();
}

}  // namespace caelivo
