// forms/StartupMessages.h - the messages of the start-up and of the data files.
//
// They appear before the program's own message box exists, and while
// program.dbm itself may be the missing or damaged file. Each text is the
// phrase from program.dbm when that file can be read, in the language of
// setting jazyk when personal.dbm can be read, and otherwise the built-in
// text of the same phrase (in English when that language has none). Every
// message is written to standard error and goes through one replaceable
// function: the program shows the platform's message box, tests record.
#pragma once

#include "platform/db/DbError.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace caelivo {

struct StartupMessage {
    int phrase = 0;      // the phrase number the text starts with
    QString text;        // the whole text shown
    bool information = false;  // true: information; false: a failure
};

// Receives every start-up message (each is also written to standard error).
inline std::function<void(const StartupMessage&)> StartupMessageSink;

// The phrase for a start-up message, read as described above from the data
// files of `dir` (the working directory when empty).
QString StartupPhrase(int phrase, const QString& dir = {});
// The built-in text of such a phrase in a language (0 Czech, 1 Slovak, other
// English); empty for a number that has none.
QString BuiltInStartupPhrase(int phrase, int language);
// The phrase numbers that have built-in texts.
QList<int> BuiltInStartupPhrases();

// Writes a message to standard error and hands it to StartupMessageSink.
void ShowStartupMessage(const StartupMessage& message);

// A failure's cause for a start-up message: the phrase of its kind in the
// start-up language, `ownWords` (SQLite's or the system's) in brackets.
QString StartupCause(DbError::Kind kind, const QString& ownWords, const QString& dir = {});

// Shows phrase `phrase` followed by `detail` on lines of its own; "%1",
// "%2" ... in the phrase are replaced by `args` first.
void ReportStartup(int phrase, const QString& detail, bool information = false, const QStringList& args = {},
                   const QString& dir = {});

}  // namespace caelivo
