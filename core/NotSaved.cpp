// core/NotSaved.cpp - the text told when a file refuses a change.
#include "core/NotSaved.h"

#include "core/FailureCause.h"
#include "core/Phrases.h"

namespace caelivo {
namespace {

QString phraseOrNothing(int id)
{
    try {
        return PhraseText(id);
    } catch (const DbError&) {
        return {};
    }
}

}  // namespace

QString NotSavedText(const DbError& cause)
{
    const QString reason = CauseText(cause.kind(), cause.cause(), phraseOrNothing);
    const QString text = phraseOrNothing(1610);
    return text.isEmpty() ? reason : text + u'\n' + reason;
}

}  // namespace caelivo
