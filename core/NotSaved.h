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

// What the user is told: phrase 1610 and the cause on a line of its own. The
// phrase table may be the one that cannot be read; the cause alone then.
QString NotSavedText(const QString& cause);

}  // namespace caelivo
