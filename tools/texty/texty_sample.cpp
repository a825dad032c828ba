// texty_sample - texts of a built texty.dbm drawn for review, and word counts:
//   texty_sample <texty.dbm> <seed> [<count per language>]
// Prints, for each language, <count> (default 12) texts drawn without
// repetition by a Mersenne twister seeded with <seed>, each with its table
// and key; then the number of texts and their words (min, median, max,
// total) per block and language. The same file and seed give the same draw.
#include "tools/texty/TextyBlocks.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

using namespace caelivo;
using namespace caelivo::texty;

namespace {

// Draws a repeatable random sample of texts from a database and prints word statistics for them.
// main first maps each rule key to its block, then gathers the non-empty texts of the rule tables
// and of table Symbol into one list per language. Both the draw and the statistics read these
// lists, so the database is closed before anything is printed. The order in which texts are
// gathered matters, since the draw picks list positions.
struct Text {
    QString where, text;
    char block = 0;
};

// A NULL column gives an empty string, which the callers skip. The bytes are copied because
// SQLite's pointer does not outlast the next step of the statement.
QString column(sqlite3_stmt* s, int i)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return p ? QString::fromUtf8(p) : QString();
}

int words(const QString& text)
{
    int n = 0;
    bool inWord = false;
    for (const QChar c : text) {
        // A hyphen or apostrophe continues a word but cannot start one: "well-known" counts as one
        // word, and a hyphen between two spaces counts as none.
        const bool part = c.isLetterOrNumber() || ((c == u'-' || c == u'’' || c == u'\'') && inWord);
        if (part && !inWord && c.isLetterOrNumber()) ++n;
        inWord = part;
    }
    return n;
}

void print(const QString& s)
{
    std::printf("%s\n", s.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool seedOk = false, countOk = true;
    const unsigned seed = args.size() >= 2 ? args[1].toUInt(&seedOk) : 0;
    const int count = args.size() >= 3 ? args[2].toInt(&countOk) : 12;
    if (args.size() < 2 || args.size() > 3 || !seedOk || !countOk || count < 0) {
        std::fprintf(stderr, "usage: texty_sample <texty.dbm> <seed> [<count per language>]\n");
        return 2;
    }
    sqlite3* db = nullptr;
    if (!QFile::exists(args[0]) ||
        sqlite3_open_v2(QFile::encodeName(args[0]).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: cannot be opened\n", qPrintable(args[0]));
        // SQLite can hand back a handle even when opening fails, so it is closed here too; closing
        // a null handle does nothing.
        sqlite3_close_v2(db);
        return 1;
    }
    // The blocks share no key: they differ in Typ, in item numbers or in having an aspect. Each
    // key therefore maps to exactly one block.
    std::map<RuleKey, char> blockOf;
    for (char b = 'A'; b <= 'E'; ++b)
        for (const RuleRow& r : RuleBlockRows(b)) blockOf.emplace(r.key, b);

    std::vector<Text> texts[kLanguages];
    for (int language = 0; language < kLanguages; ++language) {
        // The first eight columns stand in RuleKey order, so column i fills key[i] and column 8 is
        // the text. Ordering by rowid gives the list a fixed order, which the seeded draw relies
        // on.
        const QByteArray sql = "SELECT Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, Vyklad FROM " +
                               kRuleTables[language].toUtf8() + " ORDER BY rowid";
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW) {
                RuleKey key;
                for (int i = 0; i < 8; ++i) key[i] = sqlite3_column_int(s, i);
                const auto it = blockOf.find(key);
                const QString text = column(s, 8);
                if (!text.isEmpty())
                    texts[language].push_back({kRuleTables[language] + u", "_qs + KeyText(key), text,
                                               it == blockOf.end() ? '?' : it->second});
            }
        sqlite3_finalize(s);
    }
    sqlite3_stmt* s = nullptr;
    // Sorting by Typ and Uhel brings equal texts of neighbouring degrees together. The check below
    // compares only with the last text kept, so if degrees 10 to 12 share a text, the entry for
    // degree 10 stands for all three.
    if (sqlite3_prepare_v2(db, "SELECT Typ, Uhel, NoteCZ, NoteSK, NoteEN FROM Symbol ORDER BY Typ, Uhel", -1, &s,
                           nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) {
            const int system = sqlite3_column_int(s, 0), degree = sqlite3_column_int(s, 1);
            const char block = SymbolBlockOf(system);
            for (int language = 0; language < kLanguages; ++language) {
                const QString text = column(s, 2 + language);
                // A run of system 2 holds one text on each of its degrees: it is drawn and counted once.
                if (text.isEmpty() || (system == 2 && !texts[language].empty() &&
                                       texts[language].back().block == 'G' && texts[language].back().text == text))
                    continue;
                texts[language].push_back({QStringLiteral("Symbol, Typ %1, Uhel %2, %3")
                                               .arg(system)
                                               .arg(degree)
                                               .arg(kNoteColumns[language]),
                                           text, block ? block : '?'});
            }
        }
    sqlite3_finalize(s);
    sqlite3_close_v2(db);

    // One generator serves the languages in turn, so the picks of a later language depend on how
    // many numbers the earlier ones used. A different count can thus change the later draws.
    std::mt19937 random(seed);
    print(QStringLiteral("Seed %1, %2 texts per language").arg(seed).arg(count));
    for (int language = 0; language < kLanguages; ++language) {
        std::vector<size_t> order(texts[language].size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Partial Fisher-Yates: the first `count` places are the draw.
        const size_t n = std::min(order.size(), size_t(count));
        // Place i is filled from the places i to the end, so a text already drawn cannot come up
        // again: with 5 texts, the first pick is from 0 to 4 and the second from 1 to 4. An empty
        // list makes n 0 and skips the loop.
        for (size_t i = 0; i < n; ++i) {
            std::uniform_int_distribution<size_t> pick(i, order.size() - 1);
            std::swap(order[i], order[pick(random)]);
        }
        print(QStringLiteral("\n== %1").arg(kNoteColumns[language].right(2)));
        for (size_t i = 0; i < n; ++i) {
            const Text& t = texts[language][order[i]];
            print(QStringLiteral("[%1] %2\n%3\n").arg(QLatin1Char(t.block)).arg(t.where, t.text));
        }
    }
    print(u"\nWords per text (min / median / max, total) by block and language"_qs);
    // Texts marked '?' match no block and are left out of these figures, though the draw above can
    // show them.
    for (char b = 'A'; b <= 'G'; ++b)
        for (int language = 0; language < kLanguages; ++language) {
            std::vector<int> w;
            for (const Text& t : texts[language])
                if (t.block == b) w.push_back(words(t.text));
            if (w.empty()) continue;
            // Sorting puts the minimum first and the maximum last. For an even number of texts the
            // median is the upper middle one: 20, 30, 40, 50 gives 40.
            std::sort(w.begin(), w.end());
            long total = 0;
            for (int x : w) total += x;
            print(QStringLiteral("%1 %2: %3 texts, %4 / %5 / %6, %7 words")
                      .arg(QLatin1Char(b))
                      .arg(kNoteColumns[language].right(2))
                      .arg(w.size())
                      .arg(w.front())
                      .arg(w[w.size() / 2])
                      .arg(w.back())
                      .arg(total));
        }
    return 0;
}
