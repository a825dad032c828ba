// people/PostingRules.cpp - apply pending changes, commit, and tell the user
// when the file refuses them.
#include "people/PostingRules.h"

#include "core/Phrases.h"
#include "people/PeopleHost.h"

namespace caelivo {
namespace {

// Phrase 1610 and the cause on a line of its own. The phrase table may be
// the one that cannot be read; the cause alone is shown then.
QString notSavedText(const QString& cause)
{
    QString text;
    try {
        text = PhraseText(1610);
    } catch (const DbError&) {
    }
    return text.isEmpty() ? cause : text + u'\n' + cause;
}

}  // namespace

void ApplyPendingUpdates(db::Dataset& table)
{
    if (!table.hasPendingUpdates())
        return;
    try {
        table.applyUpdates();
    } catch (const DbError& e) {
        ReportNotSaved(e);
    }
}

void ReportNotSaved(const DbError& cause)
{
    if (PeopleWindows)
        PeopleWindows->showInformation(notSavedText(cause.message()));
    throw ChangeNotSaved(cause.message(), cause.kind(), cause.cause());
}

bool ApplyPendingAtClose(std::initializer_list<db::Dataset*> tables)
{
    bool all = true;
    for (db::Dataset* t : tables) {
        if (!t || !t->isOpen())
            continue;
        try {
            ApplyPendingUpdates(*t);
        } catch (const ChangeNotSaved&) {
            all = false;
        }
    }
    return all;
}

void TableNastavAfterPost(db::Dataset& sets)
{
    ApplyPendingUpdates(sets);
}

}  // namespace caelivo
