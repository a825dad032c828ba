// core/DroppedChanges.cpp - the text of a dropped change.
#include "core/DroppedChanges.h"

#include "core/Phrases.h"

namespace caelivo {

// Fills the row and table into phrase 2372, or into a built-in English sentence when reading the
// phrase throws DbError or gives nothing, so the notice still appears.
QString DroppedChangeText(const db::DroppedChange& change)
{
    QString text;
    try {
        text = PhraseText(2372);
    } catch (const DbError&) {
    }
    if (text.isEmpty())
        text = QStringLiteral("The change of row %1 of table %2 was not saved: another program deleted the row meanwhile. "
                              "The other changes have been saved.");
    return text.arg(change.row, change.table);
}

}  // namespace caelivo
