// core/NotSaved.cpp - the text told when a file refuses a change.
#include "core/NotSaved.h"

#include "core/Phrases.h"

namespace caelivo {

QString NotSavedText(const QString& cause)
{
    QString text;
    try {
        text = PhraseText(1610);
    } catch (const DbError&) {
    }
    return text.isEmpty() ? cause : text + u'\n' + cause;
}

}  // namespace caelivo
