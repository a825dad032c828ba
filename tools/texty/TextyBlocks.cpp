// tools/texty/TextyBlocks.cpp - keys, titles, word ranges and degree runs
// of the blocks of shipped texts.
#include "tools/texty/TextyBlocks.h"

#include "core/Formatting.h"


#include <QFile>

#include <algorithm>

namespace caelivo::texty {
namespace {

// Builds the key lists of the text blocks and the names, titles and file readers that go with
// them. Rule rows come from the small key makers below and are sorted by key; symbol rows are
// plain degrees per system. RuleTitle gets its words through ItemName and AspectName, which ask a
// PhraseFn, and PhraseBook supplies such functions from a file parsed by ReadTsv. DegreeRuns and
// RunBodies stand apart and work on longitude rulers alone.
constexpr int kAsc = 13, kMc = 15;

RuleKey natalSign(int item, int sign)
{
    return {1, item, sign, 0, 0, 0, 0, 0};
}

RuleKey natalHouse(int item, int house)
{
    return {1, item, 0, house, 0, 0, 0, 0};
}

RuleKey natalPair(int item1, int aspect, int item2)
{
    return {1, item1, 0, 0, aspect, item2, 0, 0};
}

// The house goes into the last column, Dum2, where natalHouse fills Dum1: typ 3, item 5, house 3
// gives {3, 5, 0, 0, 0, 0, 0, 3}.
RuleKey natalHouseOf(int typ, int item, int house)
{
    return {typ, item, 0, 0, 0, 0, 0, house};
}

// \n and \\ as the row files write them; any other backslash is kept.
QString unescape(const QString& s)
{
    if (!s.contains(u'\\')) return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // An escape is consumed as a pair, so two backslashes followed by n become one backslash
        // and an n, not a line break. A backslash that ends the string has no partner and is kept.
        if (s[i] == u'\\' && i + 1 < s.size() && (s[i + 1] == u'n' || s[i + 1] == u'\\')) {
            out += s[i + 1] == u'n' ? u'\n' : u'\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

bool IsBlock(char block)
{
    return block >= kFirstBlock && block <= kLastBlock;
}

bool IsRuleBlock(char block)
{
    return block >= 'A' && block <= 'E';
}

// The loops fix the row counts: A has 10 * 12 * 2 = 240, B 12 * 12 + 2 * 12 * 2 = 192, C 45 * 5 +
// 10 * 5 * 2 = 325. A letter outside A to E gives an empty list.
std::vector<RuleRow> RuleBlockRows(char block)
{
    std::vector<RuleRow> rows;
    const auto add = [&rows](const RuleKey& k, WordRange w) { rows.push_back({k, w}); };
    switch (block) {
    case 'A':
        for (int p = 1; p <= 10; ++p)
            for (int k = 1; k <= 12; ++k) {
                add(natalSign(p, k), {70, 110});
                add(natalHouse(p, k), {60, 90});
            }
        break;
    case 'B':
        // Cusps are numbered 30 + house, so 31 and 40 are the first and tenth; these two get the
        // longer word range.
        for (int cusp = 31; cusp <= 42; ++cusp)
            for (int z = 1; z <= 12; ++z)
                add(natalSign(cusp, z), cusp == 31 || cusp == 40 ? WordRange{70, 110} : WordRange{25, 50});
        for (int point : {11, 17})
            for (int k = 1; k <= 12; ++k) {
                add(natalSign(point, k), {40, 70});
                add(natalHouse(point, k), {40, 70});
            }
        break;
    case 'C':
        for (int i = 1; i <= 10; ++i)
            for (int a = 1; a <= 5; ++a) {
                // Starting j at i + 1 lists each pair once, lower number first: 3 with 7 exists, 7
                // with 3 does not.
                for (int j = i + 1; j <= 10; ++j) add(natalPair(i, a, j), {40, 70});
                for (int angle : {kAsc, kMc}) add(natalPair(i, a, angle), {30, 50});
            }
        break;
    case 'D':
    case 'E': {
        // D and E share their loops but not their bounds: D gives 6 * 12 + 6 * 5 * 12 = 432 rows,
        // E gives 7 * 12 + 7 * 5 * 7 = 329. Unlike in block C, an item may be paired with its own
        // number here.
        const int typ = block == 'D' ? 3 : 2;
        const int first = block == 'D' ? 5 : 1, last = block == 'D' ? 10 : 7;
        std::vector<int> natal;
        for (int n = 1; n <= (block == 'D' ? 10 : 7); ++n) natal.push_back(n);
        if (block == 'D') natal.insert(natal.end(), {kAsc, kMc});
        for (int p = first; p <= last; ++p) {
            for (int h = 1; h <= 12; ++h) add(natalHouseOf(typ, p, h), {40, 60});
            for (int a = 1; a <= 5; ++a)
                for (int n : natal) add({typ, p, 0, 0, a, n, 0, 0}, {30, 50});
        }
        break;
    }
    default: break;
    }
    // Arrays compare column by column from Typ on, so an item's house rows, whose sign is 0, move
    // ahead of its sign rows.
    std::sort(rows.begin(), rows.end(), [](const RuleRow& a, const RuleRow& b) { return a.key < b.key; });
    return rows;
}

std::vector<SymbolRow> SymbolBlockRows(char block)
{
    std::vector<SymbolRow> rows;
    if (block == 'F') {
        for (int d = 0; d < 360; ++d) rows.push_back({1, d, {25, 40}});
        for (int d = 0; d < 360; ++d) rows.push_back({3, d, {15, 25}});
    } else if (block == 'G') {
        for (int d = 0; d < 360; ++d) rows.push_back({2, d, {40, 60}});
    }
    return rows;
}

char SymbolBlockOf(int system)
{
    return system == 1 || system == 3 ? 'F' : system == 2 ? 'G' : 0;
}

QStringList BlockFileNames(char block)
{
    const QString suffix = QStringLiteral(".%1.tsv").arg(QLatin1Char(block));
    if (!IsRuleBlock(block)) return {QStringLiteral("Symbol") + suffix};
    QStringList names;
    for (const QString& table : kRuleTables) names << table + suffix;
    return names;
}

QStringList BlockHeader(char block)
{
    if (!IsRuleBlock(block)) return {u"Typ"_qs, u"Uhel"_qs, u"NoteCZ"_qs, u"NoteSK"_qs, u"NoteEN"_qs};
    QStringList h = kRuleKeyColumns;
    h << u"Titul"_qs << u"Vyklad"_qs;
    return h;
}

QString KeyText(const RuleKey& key)
{
    QStringList parts;
    for (int i = 0; i < 8; ++i)
        if (i == 0 || key[i] != 0) parts << kRuleKeyColumns[i] + u' ' + QString::number(key[i]);
    return parts.join(u", "_qs);
}

QString ItemName(int item, const PhraseFn& phrase)
{
    // Item 31 passes 1 to RomanNumeral and 42 passes 12; items 1 to 17 use phrases 833 to 849.
    // Other numbers, such as the 0 of an unused column, give an empty name.
    if (item >= 31 && item <= 42) return phrase(162).arg(RomanNumeral(item - 30));
    if (item >= 1 && item <= 17) return phrase(832 + item);
    return {};
}

QString AspectName(int aspect, const PhraseFn& phrase)
{
    return aspect >= 1 && aspect <= 5 ? phrase(986 + aspect) : QString();
}

QString RuleTitle(const RuleKey& key, const PhraseFn& phrase)
{
    Constellation c;
    // Kinds count from 0 but Typ counts from 1, so Typ 1 becomes kind 0.
    c.kind = key[0] - 1;
    c.planet1 = key[1];
    c.sign1 = key[2];
    c.house1 = key[3];
    c.aspect = key[4];
    c.planet2 = key[5];
    c.sign2 = key[6];
    c.house2 = key[7];
    const TitleItems items{ItemName(c.planet1, phrase), ItemName(c.planet2, phrase), AspectName(c.aspect, phrase)};
    return BuildDefaultTitle(c, items, phrase);
}

bool PhraseBook::load(const QString& path, QString* error)
{
    TsvFile file;
    if (!ReadTsv(path, &file, error)) return false;
    if (file.header.size() < 4 || file.header[0] != u"ID") {
        *error = path + u":1: the columns are not ID, CZ, SK, EN"_qs;
        return false;
    }
    rows_.clear();
    for (size_t r = 0; r < file.rows.size(); ++r) {
        bool ok = false;
        const int id = file.rows[r][0].toInt(&ok);
        if (!ok) {
            *error = QStringLiteral("%1:%2: the ID is not a number").arg(path).arg(file.lines[r]);
            return false;
        }
        // Fields 1 to 3 exist because the header has at least four columns and ReadTsv holds each
        // row to the header's width. A repeated ID replaces the earlier entry.
        rows_.insert(id, {unescape(file.rows[r][1]), unescape(file.rows[r][2]), unescape(file.rows[r][3])});
    }
    return true;
}

QString PhraseBook::text(int id, int language) const
{
    const auto it = rows_.constFind(id);
    return it == rows_.cend() ? QString() : (*it)[std::clamp(language, 0, kLanguages - 1)];
}

// The returned function holds a pointer to this book, not a copy of its phrases, so the book must
// outlive it and stay where it is.
PhraseFn PhraseBook::language(int language) const
{
    return [this, language](int id) { return text(id, language); };
}

// The last run grows while the rulers stay equal, so the runs cover 0 to 359 in order without
// gaps. A run ending at 359 is not joined to the one starting at 0.
std::vector<DegreeRun> DegreeRuns()
{
    std::vector<DegreeRun> runs;
    for (int d = 0; d < 360; ++d) {
        // Every boundary is a whole degree: the middle of a degree stands for all of it.
        const LongitudeRulers r = RulersOfLongitude(d + 0.5);
        if (!runs.empty() && runs.back().rulers == r) runs.back().to = d;
        else runs.push_back({d, d, r});
    }
    return runs;
}

std::vector<int> RunBodies(const LongitudeRulers& r)
{
    std::vector<int> bodies;
    // A 0 is passed over and a repeat keeps its first place: decan 4, outer decan 0, face 4 and
    // term 6 give {4, 6}.
    for (int b : {int(r.decan), int(r.decanOuter), int(r.face), int(r.term)})
        if (b != 0 && std::find(bodies.begin(), bodies.end(), b) == bodies.end()) bodies.push_back(b);
    return bodies;
}

bool ReadTsv(const QString& path, TsvFile* file, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = path + u": "_qs + f.errorString();
        return false;
    }
    const QString content = QString::fromUtf8(f.readAll());
    QStringList lines = content.split(u'\n');
    // A closing line break leaves one empty piece after the split, and only that one is dropped.
    // An empty line elsewhere counts as a single field and fails the width check when the header
    // has more columns.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    if (lines.isEmpty()) {
        *error = path + u":1: empty file; the first line names the columns"_qs;
        return false;
    }
    file->header = lines[0].split(u'\t');
    file->rows.clear();
    file->lines.clear();
    for (int i = 1; i < lines.size(); ++i) {
        QStringList fields = lines[i].split(u'\t');
        if (fields.size() != file->header.size()) {
            *error = QStringLiteral("%1:%2: %3 fields, the header names %4")
                         .arg(path)
                         .arg(i + 1)
                         .arg(fields.size())
                         .arg(file->header.size());
            return false;
        }
        file->rows.push_back(std::move(fields));
        file->lines.push_back(i + 1);
    }
    return true;
}

}  // namespace caelivo::texty
