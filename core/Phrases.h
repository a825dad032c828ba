// core/Phrases.h - the numbered phrases of the interface and the language
// column of every multilingual table.
//
// Every caption, message and name is a row of table Fraze (columns ID, CZ,
// SK, EN) in program.dbm; the program holds only the numbers.
#pragma once

#include <QString>

namespace caelivo {

// Chooses the language columns (PhraseColumn, StatColumn, NazevColumn, ...)
// for a language: 0 Czech, 1 Slovak, any other value English. InitCore
// starts with Czech so that phrases can be read before the first switch.
void SelectLanguageColumns(int language);

// The phrase in the current language; empty when no row has that number.
// DbError when table Fraze is not open.
QString PhraseText(int id);
// The phrase followed by a colon, as a field's caption.
inline QString PhraseWithColon(int id) { return PhraseText(id) + QLatin1Char(':'); }

// SignNames[1..12] := phrases 858..869.
void LoadSignNames();

// BalancePhrases[1..26] := the rows of table Suma in order, in the current
// language; rows after the 26th are not used.
void LoadSumaTexts();

}  // namespace caelivo
