// tests/data/ShippedTextChecks.h - the checks of the shipped interpretation
// texts over texts held in memory. Each check returns its faults, one line
// each, naming the file (and table), the key and what is wrong; an empty
// list means the texts pass.
#pragma once

#include "tools/texty/TextyBlocks.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace caelivo::texty {

struct RuleText {
    RuleKey key{};
    QString title, text;
};

struct SymbolText {
    int system = 0, degree = 0;
    std::array<QString, kLanguages> notes;
};

inline constexpr int kBlockCount = kLastBlock - kFirstBlock + 1;

// The texts of texty.dbm and which block files the sources hold.
struct ShippedTexts {
    // The file names of each block found among the sources.
    std::array<QStringList, kBlockCount> files;
    std::array<std::vector<RuleText>, kLanguages> rules;  // rows of RodarED, DozavIZ, VedudUZ
    std::vector<SymbolText> symbols;                      // rows of Symbol

    // A block is checked when any of its files is there.
    bool present(char block) const { return !files[block - kFirstBlock].isEmpty(); }
};

// Reads the rule tables and table Symbol of a built texty.dbm, and which
// block files are among the sources in `sourcesDir` (data/texty). False with
// a message when the file cannot be read.
bool ReadShippedTexts(const QString& dbPath, const QString& sourcesDir, ShippedTexts* t, QString* error);

// The allowed words of each language (hunspell does not know them).
using Allowlists = std::array<QSet<QString>, kLanguages>;

// Words as the checks count them: runs of letters and digits, joined by an
// apostrophe or a hyphen inside a word.
QStringList Words(const QString& text);

// Every file of a present block exists; exactly each present block's keys,
// once each, in every rule table (and Symbol), each with a text in its
// language; no key outside a present block.
QStringList CheckKeys(const ShippedTexts& t);
// Titles of present rule blocks equal the rule editor's suggested title.
QStringList CheckTitles(const ShippedTexts& t, const PhraseBook& phrases);
// Word counts within the block's range for the key.
QStringList CheckWordCounts(const ShippedTexts& t);
// System 2: one text on every degree of a run, naming exactly the run's
// decan, face and term rulers by the program's body names.
QStringList CheckDegreeRulers(const ShippedTexts& t, const PhraseBook& phrases);
// Czech without ä ô ľ ĺ ŕ, Slovak without ě ř ů; no placeholder, markup,
// tab or control character.
QStringList CheckCharacters(const ShippedTexts& t);
// No sentence of eight or more words in more than two texts of a language
// (a run of system 2 counts once), across all blocks.
QStringList CheckRepeatedSentences(const ShippedTexts& t);
// No two texts of a language alike: most of the shorter one's three-word
// sequences found in the other (a run of system 2 counts once).
QStringList CheckAlikeTexts(const ShippedTexts& t);
// hunspell (cs_CZ, sk_SK, en_GB) knows every word outside the allowlist.
QStringList CheckSpelling(const ShippedTexts& t, const Allowlists& allowed);

}  // namespace caelivo::texty
