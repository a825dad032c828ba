// tools/texty/TextyBlocks.h - the blocks of the shipped interpretation texts:
// which keys each block holds, the title each rule key gets in each
// language, the word range of each key's text, the runs of degrees that
// share their decan, face and term rulers, and the row files of a block.
//
// Shared by the skeleton tool and the checker of the shipped texts.
#pragma once

#include "core/Dignities.h"
#include "interpretations/RuleConstellation.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace caelivo::texty {

// The language sets: 0 Czech, 1 Slovak, 2 English.
inline constexpr int kLanguages = 3;
// The rule table of each language set.
inline const QString kRuleTables[kLanguages] = {QStringLiteral("RodarED"), QStringLiteral("DozavIZ"),
                                                QStringLiteral("VedudUZ")};
// The text column of table Symbol for each language.
inline const QString kNoteColumns[kLanguages] = {QStringLiteral("NoteCZ"), QStringLiteral("NoteSK"),
                                                 QStringLiteral("NoteEN")};
// hunspell's dictionary of each language.
inline const QString kDictionaries[kLanguages] = {QStringLiteral("cs_CZ"), QStringLiteral("sk_SK"),
                                                  QStringLiteral("en_GB")};

// Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2.
using RuleKey = std::array<int, 8>;

struct WordRange {
    int min = 0, max = 0;
};

struct RuleRow {
    RuleKey key;
    WordRange words;
};

struct SymbolRow {
    int system = 0;  // Typ of table Symbol
    int degree = 0;  // Uhel
    WordRange words;
};

// Blocks 'A' .. 'E' hold rule texts, 'F' and 'G' degree texts.
bool IsBlock(char block);
bool IsRuleBlock(char block);
inline constexpr char kFirstBlock = 'A', kLastBlock = 'G';

// A rule block's keys in key order (the rule table's index order).
std::vector<RuleRow> RuleBlockRows(char block);
// A symbol block's rows, ordered by system, then degree.
std::vector<SymbolRow> SymbolBlockRows(char block);
// The block a Symbol system belongs to ('F' for 1 and 3, 'G' for 2), 0 for
// another system.
char SymbolBlockOf(int system);

// The file names of a block: one per language for rule blocks
// (RodarED.A.tsv ...), one for symbol blocks (Symbol.F.tsv).
QStringList BlockFileNames(char block);

// The header line of a block's files.
QStringList BlockHeader(char block);

// A key as text for messages: "Typ 1, Planeta1 3, Znameni1 5, ..." with the
// non-zero columns only (Typ always).
QString KeyText(const RuleKey& key);

// ---- names and titles -------------------------------------------------------

using PhraseFn = std::function<QString(int)>;

// The name the rule editor's object boxes show for an object number or a
// house cusp (30 + k).
QString ItemName(int item, const PhraseFn& phrase);
// The name of aspect kind 1..5 as the rule editor's aspect box shows it.
QString AspectName(int aspect, const PhraseFn& phrase);
// The title the rule editor suggests for a key.
QString RuleTitle(const RuleKey& key, const PhraseFn& phrase);

// The phrases of data/program/Fraze.tsv (ID, CZ, SK, EN), escapes undone.
class PhraseBook {
public:
    // False with a message naming the file and line when it cannot be read.
    bool load(const QString& path, QString* error);
    QString text(int id, int language) const;
    PhraseFn language(int language) const;

private:
    QHash<int, std::array<QString, kLanguages>> rows_;
};

// ---- runs of degree rulers ---------------------------------------------------

// Whole degrees from..to (inclusive) whose decan, face and term rulers are
// the same.
struct DegreeRun {
    int from = 0, to = 0;
    LongitudeRulers rulers;
};
std::vector<DegreeRun> DegreeRuns();
// The bodies a run's text names: the decan ruler(s), the face ruler, the
// term ruler, each once, in that order.
std::vector<int> RunBodies(const LongitudeRulers& r);

// ---- row files ----------------------------------------------------------------

// A row file: its header and rows as they stand (escapes kept).
struct TsvFile {
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<int> lines;  // line number of each row
};
// False with a message naming file and line when it cannot be read or a
// row's field count differs from the header's.
bool ReadTsv(const QString& path, TsvFile* file, QString* error);

}  // namespace caelivo::texty
