// The interpretation report's outline: the runs (kind and text) each chart
// mode writes, the rule texts it finds, and the edge cases of its sections.
#include "core/Formatting.h"
#include "interpretations/ChartItems.h"
#include "interpretations/ReportDocument.h"
#include "tests/interpretations/ReportFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/richtext/CharProps.h"

using namespace caelivo;
using namespace caelivo::testing;

namespace {

const ReportRun kBreak{RunKind::LineBreak, {}};
const ReportRun kRule{RunKind::Rule, {}};
ReportRun data(const QString& t) { return {RunKind::DataLine, t}; }
ReportRun body(const QString& t) { return {RunKind::Body, t}; }
ReportRun section(const QString& t) { return {RunKind::SectionHeading, t}; }
ReportRun item(const QString& t) { return {RunKind::ItemHeading, t}; }

// A rule key holds eight values: the kind of lookup (1 natal, 2 partner, 3 transit), the object,
// its sign and house, the aspect, then the second object with its sign and house. A 0 leaves that
// part open, so 1, 1, 0, 5 and four zeros is the Sun in house 5 whatever its sign.
QVariantList k(std::initializer_list<QVariant> keys) { return QVariantList(keys); }

}  // namespace

// A natal chart with houses and every section: the order of the sections,
// the header lines and the rule texts found, in the order of the report.
TEST_F(ReportFixture, NatalReportWithEverySection)
{
    ChartMode = 2;
    aspect(2, 1, 2, 4, 1.5);    // Sun trine Moon
    // The aspect list and the rule keys number objects apart. Mars is entry 30 here but object 5
    // in its rule keys, Venus is 3 here and 4 there, and Juno is 4 here and 103 there, so the
    // lookup has to map one to the other.
    aspect(2, 1, 30, 1, 2.0);   // Sun conjunct Mars, entry 30
    aspect(2, 3, 31, 5, 3.0, false);  // Venus opposite cusp 1
    aspect(2, 4, 33, 2, 0.5, false);  // Juno sextile cusp 3
    BalanceText[2] = u"Fire dominates."_qs;
    rule(k({1, 1, 1, 0, 0, 0, 0, 0}), u"Sun in Aries"_qs);
    rule(k({1, 1, 0, 5, 0, 0, 0, 0}), u"Sun in house 5"_qs);
    rule(k({1, 1, 1, 5, 0, 0, 0, 0}), u"Sun in Aries in house 5"_qs);
    // A decoy: the Sun stands at 15.5 degrees, which is Aries, so this Taurus row must stay out of
    // the headings checked below.
    rule(k({1, 1, 2, 0, 0, 0, 0, 0}), u"Sun in Taurus"_qs);
    rule(k({1, 1, 0, 0, 4, 2, 0, 0}), u"Sun trine Moon"_qs, u"first line\nsecond <b>line</b> & {more}"_qs);
    rule(k({1, 1, 0, 0, 1, 5, 12, 4}), u"Sun conjunct Mars in Pisces in house 4"_qs);
    // Differs from the row above in the last value alone. Mars at 359.7 is in Pisces and in house
    // 4, so the house 5 row must not be found.
    rule(k({1, 1, 0, 0, 1, 5, 12, 5}), u"Sun conjunct Mars in house 5"_qs);
    rule(k({1, 4, 0, 0, 5, 31, 0, 0}), u"Venus opposite Ascendant"_qs);
    rule(k({1, 33, 0, 0, 2, 103, 0, 0}), u"Cusp III sextile Juno"_qs);
    rule(k({1, 31, 1, 0, 0, 0, 0, 0}), u"Ascendant in Aries"_qs);
    // Another decoy: a cusp is looked up with its sign, so a row whose sign is 0 gives no heading
    // even though it names the Ascendant.
    rule(k({1, 31, 0, 0, 0, 0, 0, 0}), u"Ascendant anywhere"_qs);
    // The rows go in first and the rule tables are reopened after them, so that the build below
    // looks the texts up among the new rows.
    reopenRules();
    // Only these degree texts, whatever the shipped file holds.
    texts.FDConnectionTexty.exec(u"DELETE FROM Symbol"_qs);
    // Uhel holds whole degrees. The Sun at 15.5 finds 15 and Mars at 359.7 finds 359, so the
    // fraction is dropped; rounding would ask for 360 and find nothing.
    texts.FDConnectionTexty.exec(u"INSERT INTO Symbol (Typ, Uhel, NoteEN) VALUES (1, 15, 'Degree fifteen'), "
                                 "(2, 359, 'Last degree')"_qs);
    texts.TableSymbol.refresh();
    // The tree row that a birth on 15 May asks for. Without it the build shows message 1265 and
    // leaves the section out.
    texts.FDConnectionKelt.exec(u"INSERT INTO Kelt (ID, StromEN, TextEN) VALUES (8, 'Chestnut', 'Tree text')"_qs);
    texts.TableKelt.refresh();
    // No such image is made in this test: the expected Picture run holds the name as plain text.
    pictureFile = u"sghd.jpg"_qs;

    const RecordingSink r = build();
    EXPECT_TRUE(r.contains({{RunKind::Title, p(2176)}, kBreak, kBreak}));
    EXPECT_TRUE(r.contains({data(u"Name: Anna"_qs), kBreak,
                            data(p(460) + u": 15/05/1970, 14:30, "_qs + p(222) + u" +1:00 "_qs + p(100)), kBreak,
                            data(p(458) + u": Testov ("_qs + FormatDegrees(50) + u" / "_qs + FormatDegrees(14) + u')'),
                            kBreak, data(p(155) + u": Placidus"_qs), kBreak}));
    EXPECT_TRUE(r.contains({kBreak, {RunKind::Picture, u"sghd.jpg"_qs}, kBreak, kRule, section(p(1103) + u':')}));
    EXPECT_EQ(pictures, 1);
    // Mars closes the list of objects, and the heading of the houses follows after an empty line.
    // Cusp 1 at 10 degrees is what puts the Ascendant in Aries in the rule lookup.
    EXPECT_TRUE(r.contains({body(u"Mars: "_qs + FormatLongitude(359.7)), kBreak, kBreak, section(p(160) + u':'),
                            kBreak, body(u"I: "_qs + FormatLongitude(10)), kBreak}));
    // Each aspect under both objects, a cusp by its house caption.
    EXPECT_TRUE(r.contains({data(u"Sun:"_qs), kBreak, body(u"Trine Moon ("_qs + p(127) + u' ' + FormatDegrees(1.5) + u')'),
                            kBreak, body(u"Conjunction Mars ("_qs + p(127) + u' ' + FormatDegrees(2.0) + u')'), kBreak}));
    // The aspect was stored once, with the Sun first. Here the Moon's own list names the Sun with
    // the same orb.
    EXPECT_TRUE(r.contains({data(u"Moon:"_qs), kBreak, body(u"Trine Sun ("_qs + p(127) + u' ' + FormatDegrees(1.5) + u')')}));
    EXPECT_TRUE(r.hasText(u"Opposition "_qs + HouseCaption(1) + u" ("_qs + p(127) + u' ' + FormatDegrees(3.0) + u')'));
    EXPECT_TRUE(r.contains({data(u"Mars:"_qs), kBreak, body(u"Conjunction Sun ("_qs + p(127) + u' ' + FormatDegrees(2.0) + u')')}));
    EXPECT_TRUE(r.contains({kRule, section(p(165) + u':'), kBreak, body(u"Fire dominates."_qs)}));

    // The first eight headings are the rule texts; the later ones belong to the symbolism. For the
    // Sun the house text comes before the sign text, then both together, then its aspects in the
    // order they were stored: the trine at entry 2 before the conjunction at entry 30. The three
    // decoy rows are missing from the list.
    EXPECT_EQ(r.texts(RunKind::ItemHeading).mid(0, 8),
              QStringList({u"Sun in house 5"_qs, u"Sun in Aries"_qs, u"Sun in Aries in house 5"_qs, u"Sun trine Moon"_qs,
                           u"Sun conjunct Mars in Pisces in house 4"_qs, u"Venus opposite Ascendant"_qs,
                           u"Cusp III sextile Juno"_qs, u"Ascendant in Aries"_qs}));
    // Multi-line text stays one plain-text run, markup and all.
    EXPECT_TRUE(r.contains({item(u"Sun trine Moon"_qs), kBreak,
                            {RunKind::Text, u"first line\nsecond <b>line</b> & {more}"_qs}, kBreak, kBreak}));

    // Symbolism: every shown object, each system, a missing text says so.
    EXPECT_TRUE(r.contains({item(u"Sun ("_qs + FormatLongitude(15.5) + u"):"_qs), kBreak,
                            body(p(561).toUpper() + u':'), kBreak, {RunKind::Text, u"Degree fifteen"_qs}, kBreak,
                            kBreak, body(p(562).toUpper() + u':'), kBreak, body(p(1106)), kBreak, kBreak}));
    // Type 2 of the Symbol table answers for the second system. The Sun has no row there and gets
    // phrase 1106 instead, while Mars finds its text.
    EXPECT_TRUE(r.contains({body(p(562).toUpper() + u':'), kBreak, {RunKind::Text, u"Last degree"_qs}}));
    EXPECT_TRUE(r.contains({section(p(1124)), kBreak, {RunKind::TreeName, u"Chestnut"_qs}, kBreak,
                            {RunKind::Text, u"Tree text"_qs}}));
    // The tree text is the very last run, with no line break after it.
    EXPECT_EQ(r.runs.back(), (ReportRun{RunKind::Text, u"Tree text"_qs}));
    EXPECT_TRUE(messages.isEmpty());
}

// Without birth time: no house-system line, no cusps, every house 13 in
// the single-chart lookups, so only house-0 rows match.
TEST_F(ReportFixture, NatalWithoutHouses)
{
    ChartMode = 2;
    // The last argument marks the birth time as unknown. The header then shows 00:00 under phrase
    // 253 instead of 460.
    setPerson(2, u"Anna"_qs, EncodeDateTime({1970, 5, 15}), 0, true);
    aspect(2, 1, 2, 4, 1.5);
    aspect(2, 3, 31, 5, 3.0, false);  // left from a chart with houses: never read
    rule(k({1, 1, 1, 0, 0, 0, 0, 0}), u"Sun in Aries"_qs);
    // This row and the one for house 8 below name a real house. A lookup with house 13 passes them
    // by, and the rows with house 0 take their place.
    rule(k({1, 1, 1, 5, 0, 0, 0, 0}), u"Sun in Aries in house 5"_qs);
    rule(k({1, 1, 0, 0, 4, 2, 0, 8}), u"Sun trine Moon in house 8"_qs);
    rule(k({1, 1, 0, 0, 4, 2, 0, 0}), u"Sun trine Moon"_qs);
    rule(k({1, 4, 0, 0, 5, 31, 0, 0}), u"Venus opposite Ascendant"_qs);
    rule(k({1, 31, 1, 0, 0, 0, 0, 0}), u"Ascendant in Aries"_qs);
    reopenRules();

    const RecordingSink r = build();
    EXPECT_TRUE(r.hasText(p(253) + u": 15/05/1970, 00:00, "_qs + p(222) + u" +1:00 "_qs + p(100)));
    EXPECT_FALSE(r.hasText(p(155) + u": Placidus"_qs));
    EXPECT_FALSE(r.hasText(p(160) + u':'));
    EXPECT_FALSE(r.hasText(u"Opposition "_qs + HouseCaption(1) + u" ("_qs + p(127) + u' ' + FormatDegrees(3.0) + u')'));
    // The pattern keeps the rule headings of the Sun and drops its symbolism heading, which goes
    // on with a bracket after the name.
    EXPECT_EQ(r.texts(RunKind::ItemHeading).filter(QRegularExpression(u"^Sun (in|trine)"_qs)),
              QStringList({u"Sun in Aries"_qs, u"Sun trine Moon"_qs}));
    EXPECT_FALSE(r.hasText(u"Venus opposite Ascendant"_qs));
    EXPECT_FALSE(r.hasText(u"Ascendant in Aries"_qs));
}

// What each chart mode writes and leaves out.
TEST_F(ReportFixture, SectionsByChartMode)
{
    // The tree row is there for all the modes below, so a mode without the tree text leaves it out
    // by its own rule and not for want of a row.
    texts.FDConnectionKelt.exec(u"INSERT INTO Kelt (ID, StromEN, TextEN) VALUES (8, 'Chestnut', 'Tree text')"_qs);
    texts.TableKelt.refresh();
    // The balance texts are indexed by chart mode: 0 here, 1 for the composite, and 2 in the natal
    // test above.
    BalanceText[1] = u"Composite balance."_qs;
    BalanceText[0] = u"Here-and-now balance."_qs;
    struct Case {
        int mode;
        QString title;
        QStringList present, absent;
    };
    // Mode 2 has its own tests. Mode 0 writes the tree, modes 1, 3 and 4 do not, and the two-chart
    // modes 3 and 4 also leave out the symbolism under phrase 1085.
    const Case cases[] = {
        {0, p(2176), {u"Name: Anna"_qs, u"Tree text"_qs, u"Here-and-now balance."_qs}, {}},
        {1, p(2176), {u"Name: Anna"_qs, u"Composite balance."_qs}, {u"Tree text"_qs, p(458) + u": Testov ("_qs + FormatDegrees(50) + u" / "_qs + FormatDegrees(14) + u')'}},
        {3, p(422), {u"Bob"_qs, u'(' + p(423) + u')', u'(' + p(424) + u')', p(1103) + u": Anna:"_qs, p(1103) + u": Bob:"_qs,
                     u"(Bob - Anna)"_qs},
         {u"Tree text"_qs, p(1085) + u':', p(165) + u':'}},
        {4, p(1102), {p(534) + u':', p(152) + u": 15/05/1970, 14:30, "_qs + p(222) + u" +1:00 "_qs + p(100),
                      p(154) + u": Testov ("_qs + FormatDegrees(50) + u" / "_qs + FormatDegrees(14) + u')',
                      p(1103) + u": "_qs + p(534) + u':', u'(' + p(534) + u" - Anna)"_qs},
         {u"Tree text"_qs, u'(' + p(423) + u')', p(1085) + u':'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ChartMode = byte(c.mode);
        const RecordingSink r = build();
        // Has to be fatal: front() on an empty list of runs is undefined.
        ASSERT_FALSE(r.runs.empty());
        EXPECT_EQ(r.runs.front(), (ReportRun{RunKind::Title, c.title}));
        for (const QString& t : c.present) EXPECT_TRUE(r.hasText(t)) << t.toStdString();
        for (const QString& t : c.absent) EXPECT_FALSE(r.hasText(t)) << t.toStdString();
    }
    // The composite header has only its name line.
    ChartMode = 1;
    const RecordingSink composite = build();
    EXPECT_TRUE(composite.contains({data(u"Name: Anna"_qs), kBreak, kBreak}));
}

// Partner with houses, natal without: the partner's cusps take part, the
// natal cusps do not, and no natal-house lookup runs.
TEST_F(ReportFixture, PairRulesOfAPartnerChart)
{
    ChartMode = 3;
    setPerson(2, u"Anna"_qs, EncodeDateTime({1970, 5, 15}), 0, true);
    // In mode 3 the first entry is the natal object and the second the partner's. The rule keys
    // turn this round and put the partner's object first.
    aspect(3, 1, 1, 1, 0.5, false);          // natal Sun, partner Sun
    aspect(3, 2, 36, 3, 1.0, false);         // natal Moon, partner cusp 6
    aspect(3, 31, 2, 4, 1.0, false);         // natal cusp 1 (none: no natal houses)
    // No aspect and no second object, only the last value: the house of the natal chart that the
    // partner's Sun falls in. It cannot match while the natal chart has no houses.
    rule(k({2, 1, 0, 0, 0, 0, 0, 6}), u"Partner Sun in natal house 6"_qs);
    // Reads as the partner's Sun in sign 1 and house 5, aspect 1, natal Sun in sign 1 and house 0.
    // The natal house is 0 because the birth time is unknown; the next row, with natal house 5, is
    // found only in the second build.
    rule(k({2, 1, 1, 5, 1, 1, 1, 0}), u"Partner Sun conjunct natal Sun, both in Aries"_qs);
    rule(k({2, 1, 1, 5, 1, 1, 1, 5}), u"... natal Sun in house 5"_qs);
    // Entry 36 is cusp 6, here in sign 6, in square (3) to the natal Moon in sign 4. A cusp is
    // looked up with house 0, so the row below, which gives it house 6, is not found.
    rule(k({2, 36, 6, 0, 3, 2, 4, 0}), u"Partner cusp 6 square natal Moon"_qs);
    rule(k({2, 36, 6, 6, 3, 2, 4, 0}), u"Partner cusp 6 in house 6"_qs);
    // The leading 3 belongs to the transit lookup, so this row must not turn up in a partner chart
    // although its objects and aspect fit.
    rule(k({3, 1, 0, 0, 1, 1, 0, 0}), u"Transit Sun conjunct Sun"_qs);
    reopenRules();

    const RecordingSink r = build();
    // The whole list can be compared here, since a two-chart report has no symbolism headings
    // after the rule texts.
    EXPECT_EQ(r.texts(RunKind::ItemHeading),
              QStringList({u"Partner Sun conjunct natal Sun, both in Aries"_qs, u"Partner cusp 6 square natal Moon"_qs}));
    EXPECT_TRUE(r.contains({data(HouseCaption(6) + u':'), kBreak,
                            body(u"Square Moon ("_qs + p(127) + u' ' + FormatDegrees(1.0) + u')'), kBreak}));
    EXPECT_FALSE(r.hasText(u"Trine "_qs + HouseCaption(1) + u" ("_qs + p(127) + u' ' + FormatDegrees(1.0) + u')'));

    // With natal houses the natal-house lookup runs, and the natal cusps pair.
    setPerson(2, u"Anna"_qs, EncodeDateTime({1970, 5, 15}), 0.5, false);
    const RecordingSink withHouses = build();
    // The natal-house text of an object stands ahead of its aspect texts.
    EXPECT_EQ(withHouses.texts(RunKind::ItemHeading).first(), u"Partner Sun in natal house 6"_qs);
    EXPECT_TRUE(withHouses.hasText(u"... natal Sun in house 5"_qs));
    EXPECT_TRUE(withHouses.hasText(u"Trine "_qs + HouseCaption(1) + u" ("_qs + p(127) + u' ' + FormatDegrees(1.0) + u')'));
}

TEST_F(ReportFixture, MissingTreeRowInformsAndCompletesTheReport)
{
    // No Kelt row is added for 15 May. The build then shows one message, leaves out the tree
    // heading and still writes the symbolism before it.
    ChartMode = 2;
    const RecordingSink r = build();
    EXPECT_EQ(messages, QStringList({p(1265)}));
    EXPECT_FALSE(r.hasText(p(1124)));
    EXPECT_TRUE(r.hasText(p(1085) + u':'));
}

TEST_F(ReportFixture, UncheckedSystemsLeaveOutTheSymbolism)
{
    ChartMode = 2;
    for (const char* key : {"Vyklad5", "Vyklad6", "Vyklad7", "Vyklad8", "Vyklad9"}) setFlag(QLatin1String(key), false);
    // The group's own flag is on while its three systems, 5 to 7, are off. The flag alone must not
    // bring up a heading with nothing under it.
    setFlag(u"Vyklad4"_qs, true);
    const RecordingSink r = build();
    EXPECT_FALSE(r.hasText(p(1085) + u':'));
    EXPECT_EQ(pictures, 0);
    EXPECT_TRUE(messages.isEmpty());  // the tree is not asked for
}

TEST_F(ReportFixture, NumerologyAndOtherModes)
{
    ChartMode = 2;
    VibrationNumber = 5;
    DigitCounts[1] = 3;
    DigitCounts[4] = 0;
    for (int n = 1; n <= 6; ++n) LineNumbers[n] = byte(n + 1);
    // A type 1 row is found by the vibration number. A type 2 row is found by a digit and by how
    // often it occurs: 1 three times, 4 not at all. The last row, for a single 4, is a decoy that
    // the count of 0 must pass by.
    texts.FDConnectionTexty.exec(u"INSERT INTO Numera (Typ, Cislo, Krat, TitulEN, TextEn) VALUES "
                                 "(1, 5, 0, 'Five', 'Vibration five'), (2, 1, 3, 'One thrice', 'Ones'), "
                                 "(2, 4, 0, 'No fours', 'Fours'), (2, 4, 1, 'One four', 'x')"_qs);
    texts.TableNumera.refresh();
    const RecordingSink r = build(kNumerologyReport);
    const QString note = u'(' + p(168) + u"=0, "_qs + p(169) + u"=9)"_qs;
    EXPECT_TRUE(r.contains({{RunKind::Title, p(557)}, kBreak, kBreak, data(u"Name: Anna"_qs), kBreak,
                            data(p(253) + u": 15/05/1970"_qs), kBreak, kRule, item(p(167)), kBreak,
                            {RunKind::Note, note}, kBreak, body(p(170) + u": 2"_qs), kBreak}));
    EXPECT_TRUE(r.contains({item(p(173)), kBreak, {RunKind::Note, note}, kBreak, body(p(174) + u": 5"_qs), kBreak,
                            body(p(175) + u": 6"_qs), kBreak, body(p(176) + u": 7"_qs), kBreak, kRule,
                            item(u"Five"_qs)}));
    // The first two headings are the fixed ones, phrases 167 and 173; the texts found in the table
    // follow. A digit without a row for its count adds no heading.
    EXPECT_EQ(r.texts(RunKind::ItemHeading).mid(2), QStringList({u"Five"_qs, u"One thrice"_qs, u"No fours"_qs}));

    // A report mode other than the known ones writes nothing at all, not even a title.
    EXPECT_TRUE(build(0).runs.empty());
    EXPECT_TRUE(build(7).runs.empty());
}

TEST(ReportDates, DateAndTimeFormattedApart)
{
    // This test runs without the fixture, so it sets the locale that the expected day, month and
    // year order depends on.
    SetFormatLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Before 1899-12-30 date and time as one value would land on the wrong
    // day and hour.
    const struct { CalendarMoment date; double cas; const char* text; } cases[] = {
        {{1850, 3, 1}, 0.75, "01/03/1850, 18:00"},
        {{1899, 12, 29}, 6.0 / 24, "29/12/1899, 06:00"},
        {{1899, 12, 30}, 0, "30/12/1899, 00:00"},
        {{2024, 2, 29}, (23 * 60 + 59) / 1440.0, "29/02/2024, 23:59"},
        {{1, 1, 1}, 0.5, "01/01/0001, 12:00"},
    };
    // The time is passed as a fraction of a day: 0.75 is 18:00, and 1439/1440 must give 23:59
    // without running over into the next day.
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateAndTime(EncodeDateTime(c.date), c.cas), QString::fromLatin1(c.text));
}

// The runs in a document: sizes and styles by kind in the editor's family,
// markup as literal text, the rule paragraph, the picture's shown size.
TEST_F(ReportFixture, DocumentRunsCarryTheirStyles)
{
    QTextDocument doc;
    // The font is set before the sink is made. The runs take their family from it, and body text
    // is expected at its 14 points.
    doc.setDefaultFont(QFont(u"Liberation Sans"_qs, 14));
    DocumentReportSink sink(doc);
    const struct { RunKind kind; int size; bool bold, italic; } styles[] = {
        {RunKind::Title, 24, true, false},        {RunKind::SectionHeading, 20, true, false},
        {RunKind::ItemHeading, 18, true, false},  {RunKind::DataLine, 18, false, false},
        {RunKind::TreeName, 20, false, false},    {RunKind::Note, 12, false, true},
        {RunKind::Body, 14, false, false},
    };
    for (const auto& s : styles) {
        sink.add(s.kind, u"run"_qs);
        // A line break starts a new paragraph, which gives each style a block of its own to check
        // below.
        sink.add(RunKind::LineBreak);
    }
    sink.add(RunKind::Rule);
    // Signs that HTML or RTF would interpret, a line feed, and a character beyond the 16-bit
    // range, which QString keeps as two units.
    sink.add(RunKind::Text, u"a <b>b</b> &amp; \\par {x}\nline 2 \U0001F600"_qs);

    QTextBlock block = doc.begin();
    for (const auto& s : styles) {
        ASSERT_TRUE(block.isValid());
        const QTextCharFormat f = block.begin().fragment().charFormat();
        EXPECT_EQ(block.text(), u"run"_qs);
        EXPECT_EQ(f.fontPointSize(), s.size) << int(s.kind);
        EXPECT_EQ(f.fontWeight() == QFont::Bold, s.bold) << int(s.kind);
        EXPECT_EQ(f.fontItalic(), s.italic) << int(s.kind);
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), u"Liberation Sans"_qs);
        block = block.next();
    }
    // The break after the last styled run left an empty paragraph: it takes the rule.
    EXPECT_TRUE(richtext::HasRule(block.blockFormat()));
    EXPECT_TRUE(block.text().isEmpty());
    block = block.next();
    // A new paragraph in a QTextDocument takes over the block format of the one before it, so the
    // rule has to be cleared or it would repeat under the text.
    EXPECT_FALSE(richtext::HasRule(block.blockFormat()));
    EXPECT_EQ(block.text(), u"a <b>b</b> &amp; \\par {x}"_qs);
    // The line feed within the one Text run has become a paragraph break.
    EXPECT_EQ(block.next().text(), u"line 2 \U0001F600"_qs);

    // The shown width is 550 and the height keeps the proportions: 801 * 550 / 1100 = 400.5.
    // Halves go to the even number, so this one goes down and 401.5 goes up.
    EXPECT_EQ(ReportPictureSize(QSize(1100, 801)), QSize(550, 400));  // 400.5 to even
    EXPECT_EQ(ReportPictureSize(QSize(1100, 803)), QSize(550, 402));  // 401.5 to even
    // A width of 0 has no proportions to keep, and the result is the invalid default size.
    EXPECT_EQ(ReportPictureSize(QSize(0, 500)), QSize());
}
