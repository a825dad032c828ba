// core/FailureCause.h - the cause of a failed file operation as the user
// reads it: a phrase of the interface language chosen by the kind of the
// failure, the system's or SQLite's own words added in brackets.
#pragma once

#include "platform/db/DbError.h"

#include <QString>

#include <functional>

namespace caelivo {

// The phrase that names a kind of failure (2360 ...).
int CausePhrase(DbError::Kind kind);

// "<phrase> (<own words>)"; `phrase` reads a phrase by number and may give
// "" (the phrase table cannot be read), and then the own words stand alone.
QString CauseText(DbError::Kind kind, const QString& ownWords, const std::function<QString(int)>& phrase);

}  // namespace caelivo
