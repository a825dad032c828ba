// core/DroppedChanges.h - the text told when a pending change was dropped
// because its row had gone from the file (deleted by another program).
#pragma once

#include "platform/db/Dataset.h"

#include <QString>

namespace caelivo {

// Phrase 2372 naming the row and its table; the phrase table may be the one
// that cannot be read, then an English sentence of the same content.
QString DroppedChangeText(const db::DroppedChange& change);

}  // namespace caelivo
