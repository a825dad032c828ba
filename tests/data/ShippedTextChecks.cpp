// tests/data/ShippedTextChecks.cpp - the checks of the shipped texts.
#include "tests/data/ShippedTextChecks.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace caelivo::texty {
namespace {

// The index is the language number used throughout: 0 Czech, 1 Slovak, 2 English. The note columns
// are read in the same order, and namesBody relies on 2 being English.
const QString kLanguageCodes[kLanguages] = {u"CZ"_qs, u"SK"_qs, u"EN"_qs};

// The block each rule key belongs to.
const std::map<RuleKey, char>& ruleBlocks()
{
    // Built on the first call and kept, since a key is looked up for nearly every row and fault.
    // emplace keeps the first block a key is met in, should two blocks list it.
    static const std::map<RuleKey, char> blocks = [] {
        std::map<RuleKey, char> m;
        for (char b = 'A'; b <= 'E'; ++b)
            for (const RuleRow& r : RuleBlockRows(b)) m.emplace(r.key, b);
        return m;
    }();
    return blocks;
}

// Gives 0 for a key that no block lists. Callers must test for that before they ask whether the
// block is present or look up its word range.
char blockOf(const RuleKey& key)
{
    const auto it = ruleBlocks().find(key);
    return it == ruleBlocks().end() ? 0 : it->second;
}

char blockOf(const SymbolText& s)
{
    // Degrees run from 0 to 359, so a row at 360 or -1 belongs to no block, whatever its system.
    return s.degree >= 0 && s.degree < 360 ? SymbolBlockOf(s.system) : 0;
}

QString ruleWhere(int language, const RuleKey& key)
{
    // A key outside the blocks has no source file to point at, so the fault names the database
    // table instead.
    const char b = blockOf(key);
    const QString table = kRuleTables[language];
    const QString file = b ? table + u'.' + QLatin1Char(b) + u".tsv"_qs : u"table "_qs + table;
    return file + u", "_qs + KeyText(key);
}

// A negative language leaves the column off, for faults that concern the whole row and not one of
// its notes.
QString symbolWhere(int system, int degree, int language)
{
    const char b = SymbolBlockOf(system);
    const QString file = b ? u"Symbol."_qs + QLatin1Char(b) + u".tsv"_qs : u"table Symbol"_qs;
    QString s = QStringLiteral("%1, Typ %2, Uhel %3").arg(file).arg(system).arg(degree);
    if (language >= 0) s += u", "_qs + kNoteColumns[language];
    return s;
}

// The run of system 2 each degree lies in.
const std::array<int, 360>& runOfDegree()
{
    // Turns the list of runs into a table by degree, both ends of a run included. With runs 0 to 5
    // and 6 to 11, degrees 0 to 5 hold 0 and 6 to 11 hold 1. A degree outside the runs would keep
    // 0, the number of the first run.
    static const std::array<int, 360> runs = [] {
        std::array<int, 360> r{};
        int n = 0;
        for (const DegreeRun& run : DegreeRuns()) {
            for (int d = run.from; d <= run.to; ++d) r[d] = n;
            ++n;
        }
        return r;
    }();
    return runs;
}

// One text of a language for the language checks: where it is, and the group
// that counts once (a run of system 2; every other text on its own).
struct Unit {
    QString where, text, group;
};

// Lists the rule texts in table order, then the symbol notes. Empty texts are left out, as the key
// check reports them. With oncePerGroup a run of system 2 gives just its first non-empty note, so
// that a text shared by design is not taken for a repetition; rule rows are not thinned out, even
// when a key occurs twice.
std::vector<Unit> unitsOf(const ShippedTexts& t, int language, bool oncePerGroup)
{
    std::vector<Unit> units;
    for (const RuleText& r : t.rules[language]) {
        if (r.text.isEmpty()) continue;
        const QString where = ruleWhere(language, r.key);
        units.push_back({where, r.text, where});
    }
    QSet<QString> seen;
    for (const SymbolText& s : t.symbols) {
        const QString& text = s.notes[language];
        if (text.isEmpty()) continue;
        const QString where = symbolWhere(s.system, s.degree, language);
        QString group = where;
        // The degree is tested before it indexes the table of 360 runs, because rows with a wrong
        // degree reach this point too.
        if (s.system == 2 && s.degree >= 0 && s.degree < 360)
            group = QStringLiteral("Symbol.G.tsv run %1 %2").arg(runOfDegree()[s.degree]).arg(kLanguageCodes[language]);
        if (oncePerGroup && seen.contains(group)) continue;
        seen.insert(group);
        units.push_back({where, text, group});
    }
    return units;
}

QString quoted(const QString& s)
{
    return u"„"_qs + s + u"“"_qs;
}

QStringList lowerWords(const QString& text)
{
    QStringList w = Words(text);
    for (QString& s : w) s = s.toLower();
    return w;
}

// Sentences: split after . ! ? … (and closing quotes) and at line breaks.
QStringList sentences(const QString& text)
{
    // The lookbehind leaves the closing mark with its sentence, while quotes and white space after
    // it are swallowed by the split. A full stop with no space after it, as in 3.5, does not
    // split.
    static const QRegularExpression split(u"(?<=[.!?…])[\"”“»«)]*\\s+|\\n"_qs);
    return text.split(split, Qt::SkipEmptyParts);
}

// Whether a word of a text names a body: English names stand as they are,
// Czech and Slovak ones may take a case ending (a final vowel of the name
// gives way to it).
bool namesBody(const QStringList& words, const QString& name, int language)
{
    QString stem = name;
    static const QString vowels = u"aeiouyáéíóúýě"_qs;
    // Names shorter than five letters keep their vowel, or the stem would match too many words.
    // For example Venuše becomes Venuš.
    if (language != 2 && stem.size() >= 5 && vowels.contains(stem.back())) stem.chop(1);
    static const QRegularExpression possessive(u"[’']s$"_qs);
    for (const QString& w : words) {
        // A Czech or Slovak word may be up to three letters longer than the stem: Venuš accepts
        // Venuši and Venuší, and Mars accepts Marsem. English must match exactly once a possessive
        // ending is removed, so Saturn's names Saturn but Saturnine does not. Case counts in both.
        if (language == 2 ? QString(w).remove(possessive) == name : (w.startsWith(stem) && w.size() <= stem.size() + 3))
            return true;
    }
    return false;
}

QString columnText(sqlite3_stmt* s, int i)
{
    // SQLite's pointer is good only until the next step or finalize, so the text is copied at
    // once. A NULL column becomes an empty string, which the key check then reports as no text.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return p ? QString::fromUtf8(p) : QString();
}

// Runs a query and hands every row to `row`; false with a message when it fails.
template <class Row>
bool query(sqlite3* db, const QByteArray& sql, Row row, QString* error)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        // Nothing to finalize here: a failed prepare leaves the statement null.
        return false;
    }
    // Declared outside the loop because its last value tells a finished query from one that broke
    // off: rows already handed over do not mean success.
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) row(s);
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) *error = QString::fromUtf8(sqlite3_errmsg(db));
    return rc == SQLITE_DONE;
}

}  // namespace

// Fills the texts from the database and the block files from the directory listing, which are
// independent sources the key check compares. On failure it returns false with the path in the
// message, and the result may hold the rows read so far.
bool ReadShippedTexts(const QString& dbPath, const QString& sourcesDir, ShippedTexts* t, QString* error)
{
    *t = {};
    // Just the names matter here; the files are not opened. A block whose files are all absent
    // ends up with an empty list.
    const QStringList present = QDir(sourcesDir).entryList({u"*.tsv"_qs}, QDir::Files);
    for (char b = kFirstBlock; b <= kLastBlock; ++b)
        for (const QString& name : BlockFileNames(b))
            if (present.contains(name)) t->files[b - kFirstBlock] << name;
    sqlite3* db = nullptr;
    if (!QFile::exists(dbPath) ||
        sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        *error = dbPath + u": cannot be opened"_qs;
        // SQLite may hand back a connection even when opening fails, and that has to be closed.
        // When the file does not exist the pointer is still null, which the call accepts.
        sqlite3_close_v2(db);
        return false;
    }
    // The first failed query stops the loop and skips the symbols, so its message is not
    // overwritten by a later one.
    bool ok = true;
    for (int language = 0; language < kLanguages && ok; ++language)
        ok = query(
            db,
            "SELECT Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, Titul, Vyklad FROM " +
                kRuleTables[language].toUtf8() + " ORDER BY rowid",
            [&](sqlite3_stmt* st) {
                RuleText r;
                // The first eight selected columns are the key, element by element, so their order
                // in the SELECT must match that of the rule rows' keys. Title and text follow as
                // columns 8 and 9.
                for (int i = 0; i < 8; ++i) r.key[i] = sqlite3_column_int(st, i);
                r.title = columnText(st, 8);
                r.text = columnText(st, 9);
                t->rules[language].push_back(r);
            },
            error);
    if (ok)
        ok = query(
            db, "SELECT Typ, Uhel, NoteCZ, NoteSK, NoteEN FROM Symbol ORDER BY rowid",
            [&](sqlite3_stmt* st) {
                SymbolText s;
                s.system = sqlite3_column_int(st, 0);
                s.degree = sqlite3_column_int(st, 1);
                // Columns 2, 3 and 4 are the Czech, Slovak and English notes, in language order.
                for (int i = 0; i < kLanguages; ++i) s.notes[i] = columnText(st, 2 + i);
                t->symbols.push_back(s);
            },
            error);
    sqlite3_close_v2(db);
    if (!ok) *error = dbPath + u": "_qs + *error;
    return ok;
}

QStringList Words(const QString& text)
{
    // Letters and digits, joined inside by single apostrophes or hyphens: Saturn's and well-known
    // are one word each, 5,5 is two. Quotation marks and dashes standing free are not counted.
    // Word counts, comparisons, body names and spelling all rest on this division.
    static const QRegularExpression word(u"[\\p{L}\\p{N}]+(?:[’'\\-][\\p{L}\\p{N}]+)*"_qs);
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();) words << it.next().captured();
    return words;
}

QStringList CheckKeys(const ShippedTexts& t)
{
    QStringList faults;
    for (char b = kFirstBlock; b <= kLastBlock; ++b) {
        // A block with no files at all is allowed; one with some of its files is a fault for each
        // that is lacking.
        if (!t.present(b)) continue;
        for (const QString& name : BlockFileNames(b))
            if (!t.files[b - kFirstBlock].contains(name))
                faults << name + u": missing, while other files of block "_qs + QLatin1Char(b) + u" are there"_qs;
    }
    for (int language = 0; language < kLanguages; ++language) {
        // Counted afresh for each language, since each has its own table and a key may be missing
        // from just one.
        std::map<RuleKey, int> count;
        for (const RuleText& r : t.rules[language]) {
            const QString where = ruleWhere(language, r.key);
            const char b = blockOf(r.key);
            // Reported when the count reaches 2, so three copies of a key still give one fault.
            if (++count[r.key] == 2) faults << where + u": the key is there more than once"_qs;
            if (b == 0) faults << where + u": not a key of any block"_qs;
            else if (!t.present(b)) faults << where + u": a key of block "_qs + QLatin1Char(b) + u", whose files are absent"_qs;
            if (r.text.trimmed().isEmpty()) faults << where + u": no text"_qs;
        }
        for (char b = 'A'; b <= 'E'; ++b) {
            if (!t.present(b)) continue;
            for (const RuleRow& r : RuleBlockRows(b))
                if (!count.count(r.key)) faults << ruleWhere(language, r.key) + u": missing"_qs;
        }
    }
    // One count serves all languages, because a symbol row carries the notes of all three.
    std::map<std::pair<int, int>, int> count;
    for (const SymbolText& s : t.symbols) {
        const QString where = symbolWhere(s.system, s.degree, -1);
        const char b = blockOf(s);
        if (++count[{s.system, s.degree}] == 2) faults << where + u": the key is there more than once"_qs;
        if (b == 0) faults << where + u": not a key of any block"_qs;
        else if (!t.present(b)) faults << where + u": a key of block "_qs + QLatin1Char(b) + u", whose files are absent"_qs;
        for (int language = 0; language < kLanguages; ++language)
            if (s.notes[language].trimmed().isEmpty()) faults << symbolWhere(s.system, s.degree, language) + u": no text"_qs;
    }
    for (char b : {'F', 'G'}) {
        if (!t.present(b)) continue;
        for (const SymbolRow& r : SymbolBlockRows(b))
            if (!count.count({r.system, r.degree})) faults << symbolWhere(r.system, r.degree, -1) + u": missing"_qs;
    }
    return faults;
}

QStringList CheckTitles(const ShippedTexts& t, const PhraseBook& phrases)
{
    QStringList faults;
    for (int language = 0; language < kLanguages; ++language) {
        const PhraseFn phrase = phrases.language(language);
        for (const RuleText& r : t.rules[language]) {
            const char b = blockOf(r.key);
            // Rows outside the present blocks are already named by the key check and have no title
            // to be measured against here.
            if (b == 0 || !t.present(b)) continue;
            const QString expected = RuleTitle(r.key, phrase);
            if (r.title != expected)
                faults << ruleWhere(language, r.key) + u": title "_qs + quoted(r.title) + u", the editor's is "_qs +
                              quoted(expected);
        }
    }
    return faults;
}

QStringList CheckWordCounts(const ShippedTexts& t)
{
    QStringList faults;
    // Both ends of the range are allowed. An empty text is passed over, so that it is not reported
    // a second time as having 0 words.
    const auto check = [&faults](const QString& where, const QString& text, WordRange range) {
        if (text.isEmpty()) return;
        const int n = int(Words(text).size());
        if (n < range.min || n > range.max)
            faults << QStringLiteral("%1: %2 words, not %3 to %4").arg(where).arg(n).arg(range.min).arg(range.max);
    };
    std::map<RuleKey, WordRange> ranges;
    for (char b = 'A'; b <= 'E'; ++b)
        for (const RuleRow& r : RuleBlockRows(b)) ranges[r.key] = r.words;
    for (int language = 0; language < kLanguages; ++language)
        for (const RuleText& r : t.rules[language]) {
            const char b = blockOf(r.key);
            // The block test also guards the lookup: a key with a block is certain to be in the
            // map, where an unknown one would be inserted with a default range.
            if (b != 0 && t.present(b)) check(ruleWhere(language, r.key), r.text, ranges[r.key]);
        }
    std::map<int, WordRange> symbolRanges;
    // Kept by system and not by degree, so the last row of a system decides the range for all of
    // its degrees.
    for (char b : {'F', 'G'})
        for (const SymbolRow& r : SymbolBlockRows(b)) symbolRanges[r.system] = r.words;
    for (const SymbolText& s : t.symbols) {
        const char b = blockOf(s);
        if (b == 0 || !t.present(b)) continue;
        for (int language = 0; language < kLanguages; ++language)
            check(symbolWhere(s.system, s.degree, language), s.notes[language], symbolRanges[s.system]);
    }
    return faults;
}

// Checks each run twice over: its degrees must carry the same text, and that text must name every
// ruler of the run and no other body from 1 to 10. The names are looked for in the text of the
// first degree alone, as the others either equal it or are reported.
QStringList CheckDegreeRulers(const ShippedTexts& t, const PhraseBook& phrases)
{
    QStringList faults;
    if (!t.present('G')) return faults;
    std::array<const SymbolText*, 360> byDegree{};
    // Of several rows for one degree the first is used. Degrees without a row stay null and are
    // skipped when the run is compared.
    for (const SymbolText& s : t.symbols)
        if (s.system == 2 && s.degree >= 0 && s.degree < 360 && !byDegree[s.degree]) byDegree[s.degree] = &s;
    for (int language = 0; language < kLanguages; ++language) {
        const PhraseFn phrase = phrases.language(language);
        for (const DegreeRun& run : DegreeRuns()) {
            const SymbolText* first = byDegree[run.from];
            if (!first || first->notes[language].isEmpty()) continue;  // named by the key check
            const QString& text = first->notes[language];
            for (int d = run.from + 1; d <= run.to; ++d)
                if (byDegree[d] && byDegree[d]->notes[language] != text)
                    faults << symbolWhere(2, d, language) +
                                  QStringLiteral(": differs from Uhel %1; degrees %1 to %2 share their rulers")
                                      .arg(run.from)
                                      .arg(run.to);
            const QStringList words = Words(text);
            const std::vector<int> rulers = RunBodies(run.rulers);
            for (int body = 1; body <= 10; ++body) {
                const bool ruler = std::find(rulers.begin(), rulers.end(), body) != rulers.end();
                const bool named = namesBody(words, ItemName(body, phrase), language);
                if (ruler && !named)
                    faults << symbolWhere(2, run.from, language) + u": does not name "_qs + ItemName(body, phrase) +
                                  u", a ruler of its degrees"_qs;
                if (!ruler && named)
                    faults << symbolWhere(2, run.from, language) + u": names "_qs + ItemName(body, phrase) +
                                  u", which rules neither decan, face nor term there"_qs;
            }
        }
    }
    return faults;
}

QStringList CheckCharacters(const ShippedTexts& t)
{
    // By language: Czech texts may not hold letters found only in Slovak, nor Slovak texts the
    // Czech ones. The English entry is empty and matches nothing.
    static const QString foreign[kLanguages] = {u"äôľĺŕÄÔĽĹŔ"_qs, u"ěřůĚŘŮ"_qs, QString()};
    static const QString markup = u"<>{}[]\\*#`|_~"_qs;
    // Unicode properties make the word boundary treat accented letters as letters, so a
    // placeholder is not found inside a longer Czech or Slovak word. Three typed full stops count
    // as a placeholder, the single character … does not.
    static const QRegularExpression placeholder(u"\\b(todo|tbd|fixme|xxx+|lorem|ipsum|placeholder)\\b|\\.\\.\\.|\\?\\?"_qs,
                                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList faults;
    for (int language = 0; language < kLanguages; ++language)
        for (const Unit& u : unitsOf(t, language, false)) {
            for (const QChar c : u.text) {
                if (foreign[language].contains(c)) {
                    faults << u.where + u": letter "_qs + c + u" of the other language"_qs;
                    break;
                }
            }
            for (const QChar c : u.text)
                if (markup.contains(c)) {
                    faults << u.where + u": markup character "_qs + c;
                    break;
                }
            for (const QChar c : u.text)
                if ((c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) && c != u'\n') {
                    faults << u.where + QStringLiteral(": control character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                    break;
                }
            if (const auto m = placeholder.match(u.text); m.hasMatch())
                faults << u.where + u": placeholder "_qs + quoted(m.captured());
        }
    return faults;
}

QStringList CheckRepeatedSentences(const ShippedTexts& t)
{
    QStringList faults;
    for (int language = 0; language < kLanguages; ++language) {
        // Holds pointers into the list of units below, which must therefore not change while this
        // map is in use.
        std::map<QString, std::vector<const Unit*>> bySentence;
        const std::vector<Unit> units = unitsOf(t, language, true);
        for (const Unit& u : units) {
            // A sentence repeated within one text counts once, so the tally is of texts and not of
            // occurrences.
            QSet<QString> own;
            for (const QString& s : sentences(u.text)) {
                const QStringList w = lowerWords(s);
                // Sentences under eight words may recur freely.
                if (w.size() < 8) continue;
                const QString key = w.join(u' ');
                if (own.contains(key)) continue;
                own.insert(key);
                bySentence[key].push_back(&u);
            }
        }
        for (const auto& [sentence, where] : bySentence) {
            // Two texts may share a sentence; the third makes it a fault. At most four places are
            // listed: with six texts, four and an ellipsis.
            if (where.size() <= 2) continue;
            QStringList places;
            for (size_t i = 0; i < std::min<size_t>(where.size(), 4); ++i) places << where[i]->where;
            faults << QStringLiteral("%1: the sentence %2 in %3 texts: %4%5")
                          .arg(kLanguageCodes[language], quoted(sentence))
                          .arg(where.size())
                          .arg(places.join(u"; "_qs), where.size() > 4 ? u"; …"_qs : QString());
        }
    }
    return faults;
}

// Compares texts by the three-word sequences they share. Each sequence is mapped to its texts, and
// pairs are counted from those lists, so texts with nothing in common cost nothing.
QStringList CheckAlikeTexts(const ShippedTexts& t)
{
    // Sequences found in more texts than this are stock phrases and do not
    // make two texts alike; the repeated-sentence check deals with them.
    constexpr int kCommon = 40;
    QStringList faults;
    for (int language = 0; language < kLanguages; ++language) {
        const std::vector<Unit> units = unitsOf(t, language, true);
        std::vector<int> sizes(units.size());
        // A three-word sequence is kept as the numbers of its words, 21 bits
        // each, rather than as a string of its own.
        constexpr quint64 kWordBits = 21;
        QHash<QString, quint64> wordNumbers;
        QHash<quint64, std::vector<int>> textsOf;
        QHash<QString, int> whole;
        for (int i = 0; i < int(units.size()); ++i) {
            const QStringList w = lowerWords(units[i].text);
            const QString all = w.join(u' ');
            // Equal apart from case and punctuation. The later copy is reported once and left out
            // of the sequences, so it neither pairs with its original again nor pushes a sequence
            // over the limit of common ones.
            if (const auto it = whole.constFind(all); it != whole.cend()) {
                faults << units[i].where + u": the same text as "_qs + units[*it].where;
                continue;
            }
            whole.insert(all, i);
            std::vector<quint64> numbers;
            numbers.reserve(size_t(w.size()));
            for (const QString& word : w)
                numbers.push_back(*wordNumbers.insert(word, wordNumbers.value(word, quint64(wordNumbers.size()))));
            // Three numbers of 21 bits fill 63 of the 64. From 2097152 words on they would overlap
            // and different sequences would look equal, so the check gives up with a fault.
            if (wordNumbers.size() >= qsizetype(1) << kWordBits) {
                faults << QStringLiteral("%1: more distinct words than the alike check can number").arg(kLanguageCodes[language]);
                return faults;
            }
            QSet<quint64> grams;
            // Written as k + 2 < size because the size is unsigned: size - 2 would wrap round for
            // a text of one word. Texts under three words get no sequences.
            for (size_t k = 0; k + 2 < numbers.size(); ++k)
                grams.insert(numbers[k] << (2 * kWordBits) | numbers[k + 1] << kWordBits | numbers[k + 2]);
            sizes[i] = int(grams.size());
            for (const quint64 g : grams) textsOf[g].push_back(i);
        }
        // Shared sequences per pair of texts, the pair as (first << 32 | second).
        std::unordered_map<quint64, int> shared;
        for (const auto& list : std::as_const(textsOf)) {
            if (list.size() < 2 || list.size() > kCommon) continue;
            // Texts were added in rising order, so the first index is always the smaller and a
            // pair has a single key. The limit of 40 keeps one sequence to at most 780 pairs.
            for (size_t a = 0; a < list.size(); ++a)
                for (size_t b = a + 1; b < list.size(); ++b) ++shared[quint64(list[a]) << 32 | quint64(list[b])];
        }
        QStringList alike;
        for (const auto& [pair, n] : shared) {
            const int first = int(pair >> 32), second = int(pair & 0xffffffffu);
            const int smaller = std::min(sizes[first], sizes[second]);
            // At least 60 percent of the smaller text's sequences, in whole numbers. With 60
            // sequences, 36 shared give 180 >= 180 and are alike; 35 give 175 and are not. Common
            // sequences count in the size but not among the shared.
            if (smaller > 0 && n * 5 >= smaller * 3)
                alike << QStringLiteral("%1: alike %2 (%3 of %4 three-word sequences shared)")
                             .arg(units[second].where, units[first].where)
                             .arg(n)
                             .arg(smaller);
        }
        // The hash map gives the pairs in no fixed order; sorting keeps the report the same from
        // run to run.
        alike.sort();
        faults << alike;
    }
    return faults;
}

QStringList CheckSpelling(const ShippedTexts& t, const Allowlists& allowed)
{
    QStringList faults;
    // Quotation marks around a word are not part of it; an apostrophe inside
    // one is, in the form hunspell knows.
    static const QRegularExpression closingQuote(u"’(?!\\p{L})|‘"_qs);
    for (int language = 0; language < kLanguages; ++language) {
        const std::vector<Unit> units = unitsOf(t, language, true);
        if (units.empty()) continue;
        QByteArray input;
        QHash<QString, int> firstUnit;
        for (int i = 0; i < int(units.size()); ++i) {
            QString line = units[i].text;
            // The order matters: closing quotes must go while they still differ from apostrophes.
            // What is left of ’ stands before a letter, as in Saturn’s, and becomes the straight
            // form.
            line.replace(u'\n', u' ').replace(closingQuote, u" "_qs).replace(u'’', u'\'');
            // Short lines, broken only at spaces so that every word stays
            // whole: hunspell's work per word grows with the line's length.
            QString wrapped = line;
            // Breaks at the first space at least 100 characters after the last break. One
            // character replaces another, so the positions stay valid.
            for (qsizetype from = 0, space; (space = wrapped.indexOf(u' ', from + 100)) >= 0; from = space)
                wrapped[space] = u'\n';
            input += wrapped.toUtf8() + '\n';
            for (const QString& w : Words(line))
                if (!firstUnit.contains(w)) firstUnit.insert(w, i);
        }
        QProcess hunspell;
        hunspell.start(u"hunspell"_qs, {u"-l"_qs, u"-i"_qs, u"UTF-8"_qs, u"-d"_qs, kDictionaries[language]});
        if (!hunspell.waitForStarted()) {
            faults << u"hunspell does not start (scripts/install-deps.sh installs it): "_qs + hunspell.errorString();
            return faults;
        }
        hunspell.write(input);
        // Marks the end of the input; without it hunspell would go on waiting for more and the
        // wait below, which has no time limit, would not end.
        hunspell.closeWriteChannel();
        hunspell.waitForFinished(-1);
        const QString err = QString::fromUtf8(hunspell.readAllStandardError()).trimmed();
        // Any message on the error channel counts as a failure, even with exit code 0, since an
        // empty word list would otherwise pass for a clean result. The other languages are still
        // checked.
        if (hunspell.exitStatus() != QProcess::NormalExit || hunspell.exitCode() != 0 || !err.isEmpty()) {
            faults << QStringLiteral("hunspell -d %1 fails (is its dictionary installed?): %2").arg(kDictionaries[language], err);
            continue;
        }
        // A set, so each unknown word is reported once per language and in a fixed order.
        std::set<QString> unknown;
        for (const QString& w : QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            if (!allowed[language].contains(w) && !allowed[language].contains(w.toLower())) unknown.insert(w);
        for (const QString& w : unknown) {
            int at = firstUnit.value(w, -1);
            // Hunspell may divide words differently from Words, so a word not on record is
            // searched for in the texts themselves. If that fails too, the fault names the
            // language alone.
            if (at < 0)
                for (int i = 0; i < int(units.size()) && at < 0; ++i)
                    if (units[i].text.contains(w)) at = i;
            faults << (at >= 0 ? units[at].where : kLanguageCodes[language]) + u": "_qs + quoted(w) +
                          u" unknown to hunspell "_qs + kDictionaries[language];
        }
    }
    return faults;
}

}  // namespace caelivo::texty
