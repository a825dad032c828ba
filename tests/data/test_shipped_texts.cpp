// tests/data/test_shipped_texts.cpp - the shipped interpretation texts of
// texty.dbm, block by block. The texts are written in blocks A to G (see
// tools/texty/README.md); a block whose files are absent from data/texty is
// skipped, a block that is there must be complete in all three languages.
// Each fault names the file (and table), the key and what is wrong.
//
// The first tests run the checks over small texts made here, so that each
// check is seen to find its fault; the Shipped tests then run them over
// the texts the build ships. One check alone:
//   build-debug/tests/data/test_shipped_texts --gtest_filter=Shipped.Spelling
#include "tests/data/ShippedTextChecks.h"
#include "tests/fixtures/DataFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <iostream>
#include <memory>

namespace caelivo::texty {
namespace {

using caelivo::testing::buildDataFiles;
using caelivo::testing::dataSourcesDir;

// ---- reading what the build ships ---------------------------------------------

struct ShippedData {
    // Language index order is the same in each array here: 0 Czech, 1 Slovak, 2 English. The small
    // tests below rely on it too, as in t.rules[1] for Slovak.
    ShippedTexts texts;
    PhraseBook phrases;
    Allowlists allowed;
    QString error;  // why the texts could not be read
};

// One word per line, read as UTF-8. On failure to open, *error is set and the set is empty; on
// success *error is left alone. An empty set alone says nothing, so the caller has to look at the
// error.
QSet<QString> readAllowlist(const QString& path, QString* error)
{
    QSet<QString> words;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = path + u": "_qs + f.errorString();
        return words;
    }
    // Trimming also takes off the carriage return of a CRLF file, and the empty piece after the
    // last newline is dropped.
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!line.trimmed().isEmpty()) words.insert(line.trimmed());
    return words;
}

// Goes in steps: phrase book, three allowlists, a fresh build of texty.dbm, then the read. The
// first step that fails leaves its reason in `error` and ends the work, so later members may be
// empty. The pointer itself is never null, which is why shipped() can dereference it unchecked.
std::unique_ptr<ShippedData> readShipped()
{
    auto s = std::make_unique<ShippedData>();
    if (!s->phrases.load(dataSourcesDir() + u"/program/Fraze.tsv"_qs, &s->error)) return s;
    // The order must match the language indexes of ShippedTexts, as the index alone pairs a list
    // with its texts.
    static const char* const kAllow[kLanguages] = {"cs", "sk", "en"};
    for (int language = 0; language < kLanguages; ++language) {
        s->allowed[language] = readAllowlist(
            QStringLiteral(CAELIVO_TEXTY_ALLOWLISTS "/texty-allow-%1.txt").arg(QLatin1StringView(kAllow[language])),
            &s->error);
        // Checked after each list, so that a later failure cannot overwrite the first one.
        if (!s->error.isEmpty()) return s;
    }
    // The directory and the texty.dbm built in it are deleted when this function returns, so the
    // read has to happen while `dir` is in scope.
    QTemporaryDir dir;
    // An empty string means the build succeeded; only then is there a file to read.
    s->error = buildDataFiles(dir.path(), {u"texty"_qs});
    if (s->error.isEmpty())
        ReadShippedTexts(dir.filePath(u"texty.dbm"_qs), dataSourcesDir() + u"/texty"_qs, &s->texts, &s->error);
    return s;
}

const ShippedData& shipped()
{
    // Built on the first call and kept for the whole run, so the Shipped tests share one build of
    // texty.dbm. A failure is kept as well and is not tried again. The TextChecks tests do not
    // call this, so running them alone does not build the file.
    static const std::unique_ptr<ShippedData> s = readShipped();
    return *s;
}

// All faults, one per line.
std::string report(const QStringList& faults)
{
    // The count goes in first and the faults last: a "%1" or "%2" inside a quoted text is then not
    // taken for a place marker.
    return QStringLiteral("%1 faults:\n%2").arg(faults.size()).arg(faults.join(u'\n')).toStdString();
}

// ---- small texts made here ---------------------------------------------------

PhraseBook& phrases()
{
    // Loaded once for the small tests. A load failure is charged to the test that happens to call
    // this first; the book is still returned, so that test and later ones go on with whatever was
    // loaded.
    static PhraseBook book = [] {
        PhraseBook b;
        QString error;
        if (!b.load(dataSourcesDir() + u"/program/Fraze.tsv"_qs, &error)) ADD_FAILURE() << error.toStdString();
        return b;
    }();
    return book;
}

void markPresent(ShippedTexts& t, char block)
{
    // Records all file names of the block as there. It adds no rows, so a block marked only this
    // way still lacks its keys, which matters to CheckKeys and not to the tests that run one other
    // check.
    t.files[block - kFirstBlock] = BlockFileNames(block);
}

// A rule block complete in all three languages: titles as the editor gives
// them, text `text(key, language)`.
template <class Text>
void addRuleBlock(ShippedTexts& t, char block, Text text)
{
    // Rows are added in the order of RuleBlockRows in each language, so row n has the same key in
    // all three as long as nothing is erased. Tests that pick rows by index depend on this.
    markPresent(t, block);
    for (int language = 0; language < kLanguages; ++language)
        for (const RuleRow& r : RuleBlockRows(block))
            t.rules[language].push_back({r.key, RuleTitle(r.key, phrases().language(language)), text(r.key, language)});
}

QString filler(int words, const QString& seed)
{
    // Gives exactly `words` different words without a full stop: filler(3, "w") is "w0 w1 w2". The
    // exact count lets the tests sit right on a limit.
    QStringList w;
    for (int i = 0; i < words; ++i) w << seed + QString::number(i);
    return w.join(u' ');
}

// Block G with one text per run naming its rulers in the nominative.
void addBlockG(ShippedTexts& t)
{
    // Row d is degree d, from 0 to 359. Callers start with empty texts, so t.symbols[d] is then
    // degree d as well; adding other symbols beforehand would break that.
    markPresent(t, 'G');
    std::vector<SymbolText> rows(360);
    int n = 0;
    for (const DegreeRun& run : DegreeRuns()) {
        ++n;
        // run.to belongs to the run, and all its degrees get the same text, as CheckDegreeRulers
        // demands.
        for (int d = run.from; d <= run.to; ++d) {
            rows[d].system = 2;
            rows[d].degree = d;
            for (int language = 0; language < kLanguages; ++language) {
                QStringList names;
                for (int body : RunBodies(run.rulers)) names << ItemName(body, phrases().language(language));
                // The run number keeps texts of different runs apart even where their rulers are
                // the same; the filler words are identical everywhere.
                rows[d].notes[language] = names.join(u' ') + QStringLiteral(" run%1 ").arg(n) + filler(45, u"w"_qs);
            }
        }
    }
    t.symbols.insert(t.symbols.end(), rows.begin(), rows.end());
}

bool anyContains(const QStringList& faults, std::initializer_list<const char*> parts)
{
    // One single fault has to contain all the parts; parts spread over two faults do not count.
    return std::any_of(faults.begin(), faults.end(), [&](const QString& f) {
        return std::all_of(parts.begin(), parts.end(), [&](const char* p) { return f.contains(QString::fromUtf8(p)); });
    });
}

TEST(TextChecks, KeysMissingTwiceUnknownOrWithoutText)
{
    ShippedTexts t;
    // The key itself serves as text, which makes each row non-empty. The block is first shown to
    // pass, so that the faults below come from the changes alone.
    addRuleBlock(t, 'E', [](const RuleKey& k, int) { return KeyText(k); });
    EXPECT_TRUE(CheckKeys(t).isEmpty()) << report(CheckKeys(t));

    // Row 0 is Dum2 1, so row 3 is Dum2 4. In the faults, rules[0] appears as RodarED, rules[1] as
    // DozavIZ and rules[2] as VedudUZ.
    t.rules[1].erase(t.rules[1].begin() + 3);  // Slovak: Sun of the partner in house IV
    t.rules[2].push_back(t.rules[2][0]);
    // A key starts with Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2; fields that are zero are
    // left out of the fault.
    t.rules[0].push_back({{1, 1, 1, 0, 0, 0, 0, 0}, u"Slunce v Beranu"_qs, u"text"_qs});  // block A, absent
    t.rules[0].push_back({{2, 1, 0, 0, 6, 2, 0, 0}, u"x"_qs, u"text"_qs});               // aspect 6: no block
    t.rules[2][5].text.clear();
    // Only the file name goes, its rows stay. The block still counts as present through its other
    // files, so this gives one fault and not one for each row.
    t.files['E' - kFirstBlock].removeAll(u"VedudUZ.E.tsv"_qs);
    t.symbols.push_back({1, 0, {u"a"_qs, u"b"_qs, u"c"_qs}});  // block F, absent
    const QStringList f = CheckKeys(t);
    // Seven changes, one fault each. The exact count also shows that a stray row of block A does
    // not make the rest of block A count as missing.
    EXPECT_EQ(f.size(), 7) << report(f);
    EXPECT_TRUE(anyContains(f, {"Symbol.F.tsv, Typ 1, Uhel 0: a key of block F, whose files are absent"})) << report(f);
    EXPECT_TRUE(anyContains(f, {"DozavIZ.E.tsv, Typ 2, Planeta1 1, Dum2 4: missing"})) << report(f);
    EXPECT_TRUE(anyContains(f, {"VedudUZ.E.tsv, Typ 2, Planeta1 1, Dum2 1: the key is there more than once"})) << report(f);
    EXPECT_TRUE(anyContains(f, {"RodarED.A.tsv", "Znameni1 1", "block A, whose files are absent"})) << report(f);
    EXPECT_TRUE(anyContains(f, {"table RodarED, Typ 2", "Aspekt 6", "not a key of any block"})) << report(f);
    EXPECT_TRUE(anyContains(f, {"VedudUZ.E.tsv", "Dum2 6: no text"})) << report(f);
    EXPECT_TRUE(anyContains(f, {"VedudUZ.E.tsv: missing, while other files of block E are there"})) << report(f);
}

TEST(TextChecks, DegreeSystemPresentCoversEveryDegreeInEveryLanguage)
{
    ShippedTexts t;
    addBlockG(t);
    // Erasing moves the rows after 200 down by one; degree 17 lies before it and keeps its index.
    t.symbols.erase(t.symbols.begin() + 200);
    t.symbols[17].notes[2].clear();
    // Degrees end at 359, so 360 is one past the last key.
    t.symbols.push_back({2, 360, {u"a"_qs, u"b"_qs, u"c"_qs}});
    const QStringList f = CheckKeys(t);
    // A symbol row holds all three languages, so the lost degree is one fault, while an empty note
    // is reported for its own language.
    EXPECT_EQ(f.size(), 3) << report(f);
    EXPECT_TRUE(anyContains(f, {"Symbol.G.tsv, Typ 2, Uhel 200: missing"})) << report(f);
    EXPECT_TRUE(anyContains(f, {"Symbol.G.tsv, Typ 2, Uhel 17, NoteEN: no text"})) << report(f);
    EXPECT_TRUE(anyContains(f, {"Uhel 360: not a key of any block"})) << report(f);
}

TEST(TextChecks, TitlesAreTheEditorsSuggestion)
{
    ShippedTexts t;
    addRuleBlock(t, 'D', [](const RuleKey& k, int) { return KeyText(k); });
    EXPECT_TRUE(CheckTitles(t, phrases()).isEmpty());
    // Changes one Czech title to a shortened form. The comparison is with the full suggestion, so
    // "MC" for "Medium coeli (MC) k nativitě" is a fault.
    for (RuleText& r : t.rules[0])
        if (r.key == RuleKey{3, 10, 0, 0, 5, 15, 0, 0}) r.title = u"Tranzity Pluto opozice MC"_qs;
    const QStringList f = CheckTitles(t, phrases());
    // ASSERT and not EXPECT, because f[0] below must exist.
    ASSERT_EQ(f.size(), 1) << report(f);
    EXPECT_EQ(f[0], u"RodarED.D.tsv, Typ 3, Planeta1 10, Aspekt 5, Planeta2 15: title „Tranzity Pluto opozice MC“, "
                    u"the editor's is „Tranzity Pluto opozice Medium coeli (MC) k nativitě“"_qs);
}

TEST(TextChecks, WordCountsPerRowGroup)
{
    ShippedTexts t;
    // Block B: cusps I and X 70-110 words, other cusps 25-50, points 40-70.
    addRuleBlock(t, 'B', [](const RuleKey& k, int) {
        // Each group sits on a limit: 70 is the least for cusps I (31) and X (40), 50 the most for
        // the other cusps, 40 the least for points. Passing shows that the limits themselves are
        // allowed.
        return filler(k[1] == 31 || k[1] == 40 ? 70 : k[1] > 30 ? 50 : 40, u"w"_qs);
    });
    EXPECT_TRUE(CheckWordCounts(t).isEmpty()) << report(CheckWordCounts(t));
    const struct {
        RuleKey key;
        QString text;
        const char* fault;
    } cases[] = {
        {{1, 31, 5, 0, 0, 0, 0, 0}, filler(69, u"a"_qs), "DozavIZ.B.tsv, Typ 1, Planeta1 31, Znameni1 5: 69 words, not 70 to 110"},
        {{1, 32, 5, 0, 0, 0, 0, 0}, filler(51, u"a"_qs), "Planeta1 32, Znameni1 5: 51 words, not 25 to 50"},
        // Dashes and quotes are no words; a hyphen or apostrophe joins one.
        {{1, 17, 0, 3, 0, 0, 0, 0}, filler(38, u"a"_qs) + u" – „well-being“ don’t"_qs,
         "Planeta1 17, Dum1 3: 40 words"},
    };
    // Only the Slovak texts are replaced. The first two cases lie one word outside their range, 69
    // under 70 and 51 over 50. The third has 38 filler words and two joined ones, 40 in all, and
    // passes.
    for (const auto& c : cases)
        for (RuleText& r : t.rules[1])
            if (r.key == c.key) r.text = c.text;
    const QStringList f = CheckWordCounts(t);
    EXPECT_EQ(f.size(), 2) << report(f);
    EXPECT_TRUE(anyContains(f, {cases[0].fault})) << report(f);
    EXPECT_TRUE(anyContains(f, {cases[1].fault})) << report(f);
    EXPECT_FALSE(anyContains(f, {cases[2].fault})) << report(f);
}

TEST(TextChecks, RulersOfTheDegreeNamedExactlyAndEqualWithinTheRun)
{
    ShippedTexts t;
    addBlockG(t);
    EXPECT_TRUE(CheckDegreeRulers(t, phrases()).isEmpty()) << report(CheckDegreeRulers(t, phrases()));
    // Degrees 0-5: decan Mars and Pluto, face Mars, term Jupiter. Inflected
    // Czech and Slovak names count.
    const QString cz = u"Marsu a Plutem vládne dekáda, tvář patří Marsu a hranice Jupiteru."_qs + filler(40, u"x"_qs);
    const QString sk = u"Dekáde vládne Mars s Plutom, tvári Mars a hranici Jupiter."_qs + filler(40, u"x"_qs);
    // The whole run is changed together, since a single differing degree would be a fault of its
    // own.
    for (int d = 0; d <= 5; ++d) {
        t.symbols[d].notes[0] = cz;
        t.symbols[d].notes[1] = sk;
    }
    EXPECT_TRUE(CheckDegreeRulers(t, phrases()).isEmpty()) << report(CheckDegreeRulers(t, phrases()));
    // The added word names no ruler, so the only fault is that degree 4 differs from degree 0, the
    // first of its run.
    t.symbols[4].notes[0] = cz + u" Jiný."_qs;
    // Degrees 6 to 9 are the next run. They stay equal to each other, so the two ruler faults are
    // given once, at degree 6, making three with the one above. "Venus’s" counts as naming Venus.
    for (int d = 6; d <= 9; ++d) t.symbols[d].notes[2] = u"Mars and Venus’s, and Saturn’s too."_qs;  // Pluto missing, Saturn extra
    const QStringList f = CheckDegreeRulers(t, phrases());
    EXPECT_EQ(f.size(), 3) << report(f);
    EXPECT_TRUE(anyContains(f, {"Symbol.G.tsv, Typ 2, Uhel 4, NoteCZ: differs from Uhel 0"})) << report(f);
    EXPECT_TRUE(anyContains(f, {"Uhel 6, NoteEN: does not name Pluto"})) << report(f);
    EXPECT_TRUE(anyContains(f, {"Uhel 6, NoteEN: names Saturn, which rules neither"})) << report(f);
}

TEST(TextChecks, LettersOfTheOtherLanguagePlaceholdersAndMarkup)
{
    const struct {
        int language;
        const char* text;
        const char* fault;  // nullptr: passes
    } cases[] = {
        {0, "Kůň běží přes řeku.", nullptr},
        {0, "Vůle a môže.", "letter ô of the other language"},
        {1, "Kôň a ľudia, dĺžka.", nullptr},
        {1, "Slnko a řeka.", "letter ř of the other language"},
        {2, "A well-rounded sentence\nwith a break.", nullptr},
        {2, "Write this TODO later.", "placeholder „TODO“"},
        {2, "Lorem ipsum dolor.", "placeholder „Lorem“"},
        {2, "The rest ...", "placeholder „...“"},
        {2, "A <b>bold</b> claim.", "markup character <"},
        {2, "Some *stress* here.", "markup character *"},
        {2, "A back\\slash.", "markup character \\"},
        {2, "A tab\there.", "control character U+0009"},
    };
    for (const auto& c : cases) {
        // Fresh texts for each case, so no fault carries over to the next one.
        ShippedTexts t;
        markPresent(t, 'A');
        t.rules[c.language].push_back({{1, 1, 1, 0, 0, 0, 0, 0}, {}, QString::fromUtf8(c.text)});
        const QStringList f = CheckCharacters(t);
        // GoogleTest's macros are written to be used in an if without braces, so the else belongs
        // to this if.
        if (!c.fault) EXPECT_TRUE(f.isEmpty()) << c.text << "\n" << report(f);
        else EXPECT_TRUE(f.size() == 1 && f[0].contains(QString::fromUtf8(c.fault))) << c.text << "\n" << report(f);
    }
}

TEST(TextChecks, SentenceOfEightWordsInMoreThanTwoTexts)
{
    const QString eight = u"Tato věta má přesně osm slov a dost."_qs;
    const QString seven = u"Tato věta má jen sedm slov celkem."_qs;
    ShippedTexts t;
    markPresent(t, 'A');
    // The planet number gives each Czech text its own key.
    auto add = [&](int planet, const QString& text) { t.rules[0].push_back({{1, planet, 1, 0, 0, 0, 0, 0}, {}, text}); };
    add(1, u"Úvod první. "_qs + eight);
    add(2, eight + u" Konec druhý."_qs);
    add(3, seven + u" Jinak."_qs);
    add(4, seven);
    add(5, u"Něco. "_qs + seven);
    // The eight-word sentence is in two texts, which is still allowed. The seven-word one is in
    // three, but is too short to count.
    EXPECT_TRUE(CheckRepeatedSentences(t).isEmpty()) << report(CheckRepeatedSentences(t));
    // A third text, written in other case and spacing, is one too many.
    add(6, u"TATO věta  má přesně osm slov a dost!"_qs);
    // Case, doubled spaces and the closing mark are evened out before comparing, and the fault
    // quotes the evened form.
    QStringList f = CheckRepeatedSentences(t);
    ASSERT_EQ(f.size(), 1) << report(f);
    EXPECT_TRUE(f[0].startsWith(u"CZ: the sentence „tato věta má přesně osm slov a dost“ in 3 texts: RodarED.A.tsv"_qs))
        << report(f);
    // A run of system 2 counts once, however many degrees it spans.
    ShippedTexts g;
    addBlockG(g);
    for (int d = 0; d <= 5; ++d) g.symbols[d].notes[2] = u"Mars Pluto Jupiter. A sentence of well over eight words sits here."_qs;
    EXPECT_TRUE(CheckRepeatedSentences(g).isEmpty()) << report(CheckRepeatedSentences(g));
    // Degrees 6 and 10 each start another run, so the sentence is now in three texts: runs 0, 6
    // and 10.
    g.symbols[6].notes[2] = g.symbols[0].notes[2];
    g.symbols[10].notes[2] = g.symbols[0].notes[2];
    f = CheckRepeatedSentences(g);
    EXPECT_TRUE(anyContains(f, {"EN: the sentence „a sentence of well over eight words sits here“ in 3 texts"})) << report(f);
}

TEST(TextChecks, TwoTextsAlike)
{
    ShippedTexts t;
    markPresent(t, 'C');
    const QString a =
        u"Sun and Moon in conjunction join will and feeling into one steady current that others notice at once."_qs;
    const QString b =
        u"Sun and Moon in conjunction join will and feeling into one steady stream that others notice at once."_qs;
    const QString c = u"Mercury sextile Venus gives speech a pleasant turn and makes letters warm and easy."_qs;
    // `a` and `b` differ in one word of eighteen, current against stream. `a` and `c` share hardly
    // anything and must pass together.
    t.rules[2].push_back({{1, 1, 0, 0, 1, 2, 0, 0}, {}, a});
    t.rules[2].push_back({{1, 3, 0, 0, 2, 4, 0, 0}, {}, c});
    EXPECT_TRUE(CheckAlikeTexts(t).isEmpty()) << report(CheckAlikeTexts(t));
    t.rules[2].push_back({{1, 1, 0, 0, 2, 2, 0, 0}, {}, b});
    t.rules[2].push_back({{1, 3, 0, 0, 3, 4, 0, 0}, {}, c.toUpper()});
    // Each fault stands at the later row and names the earlier one. Capitals do not hide a copy:
    // `c` in upper case is reported as the same text, not merely as alike.
    const QStringList f = CheckAlikeTexts(t);
    EXPECT_EQ(f.size(), 2) << report(f);
    EXPECT_TRUE(anyContains(f, {"VedudUZ.C.tsv, Typ 1, Planeta1 1, Aspekt 2, Planeta2 2: alike VedudUZ.C.tsv, Typ 1, Planeta1 1, Aspekt 1"}))
        << report(f);
    EXPECT_TRUE(anyContains(f, {"Aspekt 3, Planeta2 4: the same text as", "Aspekt 2, Planeta2 4"})) << report(f);
}

TEST(TextChecks, SpellingWithAllowlist)
{
    ShippedTexts t;
    markPresent(t, 'A');
    t.rules[0].push_back({{1, 1, 1, 0, 0, 0, 0, 0}, {}, u"Slunce v Beranu dává odvahu. Trigon a kráááásný den."_qs});
    t.rules[1].push_back({{1, 1, 1, 0, 0, 0, 0, 0}, {}, u"Slnko v Baranovi dáva odvahu a „druhá osoba“ to cíti."_qs});
    t.rules[2].push_back({{1, 1, 1, 0, 0, 0, 0, 0}, {}, u"The other person’s ‘colour’ and behaviour realise a decan; teh end."_qs});
    Allowlists allowed;
    // The lower-case entry also covers "Trigon" at the start of a sentence. The Slovak list stays
    // empty, as that text has to pass on the dictionary alone.
    allowed[0] = {u"trigon"_qs};
    allowed[2] = {u"decan"_qs};
    const QStringList f = CheckSpelling(t, allowed);
    // Faults come in language order, Czech before English. Quotation marks and the curly
    // apostrophe of "person’s" cause none.
    ASSERT_EQ(f.size(), 2) << report(f);
    EXPECT_EQ(f[0], u"RodarED.A.tsv, Typ 1, Planeta1 1, Znameni1 1: „kráááásný“ unknown to hunspell cs_CZ"_qs);
    EXPECT_EQ(f[1], u"VedudUZ.A.tsv, Typ 1, Planeta1 1, Znameni1 1: „teh“ unknown to hunspell en_GB"_qs);
}

// A text of several hundred characters reaches hunspell in short lines: no
// word is cut at a break, and a misspelling after the breaks is still found.
TEST(TextChecks, SpellingOfALongText)
{
    ShippedTexts t;
    markPresent(t, 'A');
    QString text;
    // Each round adds 71 characters, so 852 stand before the last sentence with the misspelling.
    for (int i = 0; i < 12; ++i) text += u"The other person's colour and behaviour realise a decan with patience. "_qs;
    text += u"Thorough understanding brings teh end."_qs;
    t.rules[2].push_back({{1, 1, 1, 0, 0, 0, 0, 0}, {}, text});
    Allowlists allowed;
    allowed[2] = {u"decan"_qs};
    const QStringList f = CheckSpelling(t, allowed);
    ASSERT_EQ(f.size(), 1) << report(f);
    EXPECT_EQ(f[0], u"VedudUZ.A.tsv, Typ 1, Planeta1 1, Znameni1 1: „teh“ unknown to hunspell en_GB"_qs);
}

// ---- the shipped texts -------------------------------------------------------

class Shipped : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no check passes merely because
    // nothing was read.
    void SetUp() override { ASSERT_TRUE(shipped().error.isEmpty()) << shipped().error.toStdString(); }
    const ShippedTexts& texts() const { return shipped().texts; }
};

TEST_F(Shipped, BlocksAndKeys)
{
    // A skipped block gives no fault, so this list is the only sign that a passing run did not
    // cover it.
    for (char b = kFirstBlock; b <= kLastBlock; ++b)
        std::cout << "block " << b << ": "
                  << (texts().present(b) ? "checked" : "skipped, its files are not in data/texty yet") << "\n";
    const QStringList f = CheckKeys(texts());
    EXPECT_TRUE(f.isEmpty()) << report(f);
}

TEST_F(Shipped, Titles)
{
    // Uses the phrase book loaded by readShipped, whose failure SetUp has already reported, and
    // not the one of the small tests.
    const QStringList f = CheckTitles(texts(), shipped().phrases);
    EXPECT_TRUE(f.isEmpty()) << report(f);
}

TEST_F(Shipped, WordCounts)
{
    const QStringList f = CheckWordCounts(texts());
    EXPECT_TRUE(f.isEmpty()) << report(f);
}

TEST_F(Shipped, RulersOfTheDegree)
{
    const QStringList f = CheckDegreeRulers(texts(), shipped().phrases);
    EXPECT_TRUE(f.isEmpty()) << report(f);
}

TEST_F(Shipped, CharactersPlaceholdersAndMarkup)
{
    const QStringList f = CheckCharacters(texts());
    EXPECT_TRUE(f.isEmpty()) << report(f);
}

TEST_F(Shipped, RepeatedSentences)
{
    const QStringList f = CheckRepeatedSentences(texts());
    EXPECT_TRUE(f.isEmpty()) << report(f);
}

TEST_F(Shipped, AlikeTexts)
{
    const QStringList f = CheckAlikeTexts(texts());
    EXPECT_TRUE(f.isEmpty()) << report(f);
}

TEST_F(Shipped, Spelling)
{
    // A correct word that hunspell does not know has to stand in the texty-allow list of its own
    // language; the lists are not shared.
    const QStringList f = CheckSpelling(texts(), shipped().allowed);
    EXPECT_TRUE(f.isEmpty()) << report(f);
}

}  // namespace
}  // namespace caelivo::texty
