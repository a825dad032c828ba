// core/FailureCause.cpp - causes of failures in the user's language.
#include "core/FailureCause.h"

namespace caelivo {

// Maps a kind of database failure to a phrase number, which CauseText reads through the caller's
// function and joins with the failure's own words.
int CausePhrase(DbError::Kind kind)
{
    switch (kind) {
    case DbError::Kind::Damaged: return 2360;
    case DbError::Kind::NotADatabase: return 2361;
    case DbError::Kind::Busy: return 2362;
    case DbError::Kind::ReadOnly: return 2363;
    case DbError::Kind::Full: return 2364;
    case DbError::Kind::Constraint: return 2365;
    // Leaves the switch to share 2366 with values not listed, so a number is returned in every
    // case.
    case DbError::Kind::Other: break;
    }
    return 2366;
}

QString CauseText(DbError::Kind kind, const QString& ownWords, const std::function<QString(int)>& phrase)
{
    const QString named = phrase(CausePhrase(kind));
    if (named.isEmpty()) return ownWords;
    if (ownWords.isEmpty()) return named;
    return named + QStringLiteral(" (") + ownWords + u')';
}

}  // namespace caelivo
