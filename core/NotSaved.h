// core/NotSaved.h - a change that its file refused: kept in memory, pending,
// and already told to the user.
#pragma once

#include "platform/db/DbError.h"

#include <QString>

namespace caelivo {

// The change is kept in memory, pending, and the user has been told; a
// handler boundary shows nothing more. The message is the file's cause.
class ChangeNotSaved : public DbError {
public:
    using DbError::DbError;
};

// What the user is told: phrase 1610 and, on a line of its own, the cause as
// a phrase of the failure's kind with SQLite's words in brackets. The phrase
// table may be the one that cannot be read; SQLite's words alone then.
QString NotSavedText(const DbError& cause);

}  // namespace caelivo
