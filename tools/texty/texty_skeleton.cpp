// texty_skeleton - writes the skeleton of one block of shipped texts:
//   texty_skeleton <block A..G> <out-dir> [<existing-dir>] [--phrases <Fraze.tsv>]
// Every key of the block in key order, the title of each rule key in each
// language as the rule editor suggests it, and the text taken over from
// <existing-dir>'s file of the same name (empty when absent). For block G it
// also prints each run of degrees with its decan, face and term rulers.
#include "tools/texty/TextyBlocks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <cstdio>
#include <map>

using namespace caelivo;
using namespace caelivo::texty;

namespace {

// Goes out in the local 8-bit encoding, while out() writes UTF-8. Progress and errors both use
// this stream, so stdout carries nothing but the runs of block G.
void err(const QString& s)
{
    std::fprintf(stderr, "%s\n", qPrintable(s));
}

void out(const QString& s)
{
    std::fprintf(stdout, "%s\n", s.toUtf8().constData());
}

// The texts of an existing file by key: rule files by their eight key
// columns (text Vyklad), Symbol files by Typ and Uhel (the three notes).
using Key = std::vector<int>;
// Both maps hold the same keys: readExisting fills them together. The line numbers serve only the
// messages about repeated and left-out keys.
struct Existing {
    std::map<Key, QStringList> texts;
    std::map<Key, int> lines;
};

// Returns false only for a file that is there but cannot be used. The texts of each key follow the
// order of textColumns, so callers may index them by that order.
bool readExisting(const QString& path, const QStringList& keyColumns, const QStringList& textColumns,
                  Existing* existing)
{
    // A missing file is no error: existing stays empty and every key of the block starts without a
    // text.
    if (!QFile::exists(path)) return true;
    TsvFile file;
    QString error;
    if (!ReadTsv(path, &file, &error)) {
        err(error);
        return false;
    }
    std::vector<int> keyAt, textAt;
    for (const QString& c : keyColumns) keyAt.push_back(int(file.header.indexOf(c)));
    for (const QString& c : textColumns) textAt.push_back(int(file.header.indexOf(c)));
    // Only key columns are required. A text column that is not in the header keeps the index -1
    // and reads as an empty text for each row below.
    for (size_t i = 0; i < keyAt.size(); ++i)
        if (keyAt[i] < 0) {
            err(path + u":1: no column "_qs + keyColumns[int(i)]);
            return false;
        }
    for (size_t r = 0; r < file.rows.size(); ++r) {
        Key key;
        for (int at : keyAt) {
            bool ok = false;
            key.push_back(file.rows[r][at].toInt(&ok));
            if (!ok) {
                // One bad key stops the whole read, and the caller then returns before it writes
                // the file of that name.
                err(QStringLiteral("%1:%2: a key column is not a whole number").arg(path).arg(file.lines[r]));
                return false;
            }
        }
        QStringList texts;
        // An entry is added even for an absent column, so the list always has as many texts as
        // textColumns has names.
        for (int at : textAt) texts << (at >= 0 ? file.rows[r][at] : QString());
        if (existing->texts.count(key)) {
            err(QStringLiteral("%1:%2: the key of line %3 again; the first is kept")
                    .arg(path)
                    .arg(file.lines[r])
                    .arg(existing->lines[key]));
            continue;
        }
        existing->texts[key] = texts;
        existing->lines[key] = file.lines[r];
    }
    return true;
}

// Keys of the existing file the block does not hold: their texts are not
// carried over, so each is named.
void reportLeftOut(const QString& path, const Existing& existing, const std::map<Key, bool>& used)
{
    // Goes by key order, not by line order, because the map is sorted by key. A key with an empty
    // text is reported too.
    for (const auto& [key, line] : existing.lines)
        if (!used.count(key))
            err(QStringLiteral("%1:%2: key not in this block; its text is left out").arg(path).arg(line));
}

bool writeFile(const QString& path, const QStringList& header, const std::vector<QStringList>& rows)
{
    QFile f(path);
    // Opened without the Text flag, so lines end in a bare newline on every platform. The old
    // content is gone from here on, so anything needed from it must have been read before.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err(path + u": "_qs + f.errorString());
        return false;
    }
    QByteArray data = header.join(u'\t').toUtf8() + '\n';
    for (const QStringList& row : rows) data += row.join(u'\t').toUtf8() + '\n';
    // The data may still sit in the buffer after write(); flush() brings out a late error, such as
    // a full disk, while it can still be reported.
    if (f.write(data) != data.size() || !f.flush()) {
        err(path + u": "_qs + f.errorString());
        return false;
    }
    return true;
}

bool writeRuleBlock(char block, const QDir& outDir, const QString& existingDir, const PhraseBook& phrases)
{
    const QStringList names = BlockFileNames(block);
    const std::vector<RuleRow> rows = RuleBlockRows(block);
    // Each language is read, merged and written before the next one starts, so a failure in a
    // later language leaves the earlier files already written.
    for (int language = 0; language < kLanguages; ++language) {
        Existing existing;
        const QString existingPath = existingDir.isEmpty() ? QString() : QDir(existingDir).filePath(names[language]);
        if (!existingPath.isEmpty() && !readExisting(existingPath, kRuleKeyColumns, {u"Vyklad"_qs}, &existing))
            return false;
        const PhraseFn phrase = phrases.language(language);
        std::vector<QStringList> lines;
        std::map<Key, bool> used;
        int carried = 0;
        for (const RuleRow& r : rows) {
            QStringList fields;
            for (int v : r.key) fields << QString::number(v);
            const Key key(r.key.begin(), r.key.end());
            QString text;
            if (const auto it = existing.texts.find(key); it != existing.texts.end()) {
                // Index 0 is valid for every entry found, as exactly one text column was asked
                // for.
                text = it->second[0];
                used[key] = true;
                // An empty text marks its key as used but is not counted as taken over.
                carried += text.isEmpty() ? 0 : 1;
            }
            // The title is always made anew from the key and the phrases; a title in the existing
            // file is never read, so edits to it do not survive.
            fields << RuleTitle(r.key, phrase) << text;
            lines.push_back(fields);
        }
        if (!existingPath.isEmpty()) reportLeftOut(existingPath, existing, used);
        const QString path = outDir.filePath(names[language]);
        // The existing file was read in full above, so out-dir and existing-dir may be the same.
        // The texts just reported as left out are then no longer in the file.
        if (!writeFile(path, BlockHeader(block), lines)) return false;
        err(QStringLiteral("%1: %2 keys, %3 texts taken over").arg(path).arg(rows.size()).arg(carried));
    }
    return true;
}

QString runLine(const DegreeRun& run, const PhraseFn& phrase)
{
    const LongitudeRulers& r = run.rulers;
    const auto name = [&](int body) { return ItemName(body, phrase); };
    QString decan = name(r.decan);
    // A decanOuter of 0 means there is no second ruler; otherwise both names are joined with a
    // plus sign.
    if (r.decanOuter) decan += u" + "_qs + name(r.decanOuter);
    return QStringLiteral("decan %1; face %2; term %3").arg(decan, name(r.face), name(r.term));
}

void printRuns(const PhraseBook& phrases)
{
    const std::vector<DegreeRun> runs = DegreeRuns();
    out(QStringLiteral("%1 runs of degrees with the same decan, face and term rulers").arg(runs.size()));
    int n = 0;
    for (const DegreeRun& run : runs) {
        // Degrees count from 0 and signs from 1: a run from 45 gives 45 / 30 + 1 = 2, phrase 859
        // and degree 15 within the sign. Only the start picks the sign, so a run must not cross a
        // sign border.
        const int sign = run.from / 30 + 1;
        out(QStringLiteral("run %1: degrees %2-%3 (%4 %5-%6)")
                .arg(++n)
                .arg(run.from)
                .arg(run.to)
                .arg(phrases.text(857 + sign, 2))
                .arg(run.from % 30)
                .arg(run.to % 30));
        for (int language = 0; language < kLanguages; ++language)
            out(QStringLiteral("  %1: %2").arg(kNoteColumns[language].right(2), runLine(run, phrases.language(language))));
    }
}

bool writeSymbolBlock(char block, const QDir& outDir, const QString& existingDir, const PhraseBook& phrases)
{
    // One file serves all three languages here, each with its own note column, unlike the one file
    // per language of a rule block.
    const QString name = BlockFileNames(block)[0];
    Existing existing;
    const QString existingPath = existingDir.isEmpty() ? QString() : QDir(existingDir).filePath(name);
    if (!existingPath.isEmpty() &&
        !readExisting(existingPath, {u"Typ"_qs, u"Uhel"_qs}, {kNoteColumns[0], kNoteColumns[1], kNoteColumns[2]},
                      &existing))
        return false;
    std::vector<QStringList> lines;
    std::map<Key, bool> used;
    int carried = 0;
    for (const SymbolRow& r : SymbolBlockRows(block)) {
        const Key key{r.system, r.degree};
        QStringList fields{QString::number(r.system), QString::number(r.degree)};
        // Three empty notes keep the column count of a new key equal to that of a key with carried
        // texts.
        QStringList notes{QString(), QString(), QString()};
        if (const auto it = existing.texts.find(key); it != existing.texts.end()) {
            notes = it->second;
            used[key] = true;
            // Counts notes, not keys: a key with two filled notes adds 2, so the total can exceed
            // the number of keys.
            for (const QString& t : notes) carried += t.isEmpty() ? 0 : 1;
        }
        lines.push_back(fields + notes);
    }
    if (!existingPath.isEmpty()) reportLeftOut(existingPath, existing, used);
    const QString path = outDir.filePath(name);
    if (!writeFile(path, BlockHeader(block), lines)) return false;
    err(QStringLiteral("%1: %2 keys, %3 texts taken over").arg(path).arg(lines.size()).arg(carried));
    if (block == 'G') printRuns(phrases);
    return true;
}

// Exit code 2 marks a wrong command line; failures during the work end with 1.
int usage()
{
    err(u"usage: texty_skeleton <block A..G> <out-dir> [<existing-dir>] [--phrases <Fraze.tsv>]"_qs);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString phrasePath = QStringLiteral(CAELIVO_SOURCE_DIR "/data/program/Fraze.tsv");
    // The option and its value are taken out first, so they may stand anywhere and the count of
    // positional arguments below stays right. Only the first occurrence is removed.
    if (const qsizetype at = args.indexOf(u"--phrases"_qs); at >= 0) {
        if (at + 1 >= args.size()) return usage();
        phrasePath = args[at + 1];
        args.remove(at, 2);
    }
    if (args.size() < 2 || args.size() > 3 || args[0].size() != 1) return usage();
    // A lower-case block letter is accepted as well. The length test above guarantees that there
    // is a character to take.
    const char block = args[0].toUpper()[0].toLatin1();
    if (!IsBlock(block)) return usage();
    QDir outDir(args[1]);
    // mkpath also creates missing parent directories. This comes before the phrases are loaded, so
    // a failed load can leave an empty directory behind.
    if (!outDir.exists() && !QDir().mkpath(args[1])) {
        err(args[1] + u": cannot create the directory"_qs);
        return 1;
    }
    PhraseBook phrases;
    QString error;
    if (!phrases.load(phrasePath, &error)) {
        err(error);
        return 1;
    }
    const QString existingDir = args.size() == 3 ? args[2] : QString();
    const bool ok = IsRuleBlock(block) ? writeRuleBlock(block, outDir, existingDir, phrases)
                                       : writeSymbolBlock(block, outDir, existingDir, phrases);
    return ok ? 0 : 1;
}
