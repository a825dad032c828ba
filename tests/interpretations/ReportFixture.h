// tests/interpretations/ReportFixture.h - the core and interpretation tables
// open over fresh data files in a temporary working directory, English
// phrases, and a small hand-made chart: the values every report section
// reads, set directly so each case states the chart it needs.
#pragma once

#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/CoreTables.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/ReportBuilder.h"
#include "interpretations/ReportValues.h"
#include "people/PostingRules.h"
#include "tests/fixtures/DataFiles.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace caelivo::testing {

// One run of the report: its kind and text.
struct ReportRun {
    RunKind kind;
    QString text;
    // Both kind and text must match. The search in contains relies on this comparison.
    bool operator==(const ReportRun&) const = default;
};

// Lets a failed expectation print a run readably, such as Item "Sun" with its quotes.
inline std::ostream& operator<<(std::ostream& os, const ReportRun& r)
{
    // Indexed by the numeric value of RunKind, so the names must stay in the order of that enum,
    // and a new kind needs its name here at the same position.
    static const char* names[] = {"Title", "Section", "Item", "Data", "Tree", "Note", "Body",
                                  "Text",  "Break",   "Rule", "Picture"};
    return os << names[int(r.kind)] << " \"" << r.text.toStdString() << '"';
}

class RecordingSink : public ReportSink {
public:
    void add(RunKind kind, const QString& text) override { runs.push_back({kind, text}); }
    // Whether `part` occurs as consecutive runs.
    bool contains(const std::vector<ReportRun>& part) const
    {
        // The runs must stand next to each other and in the given order; one extra run between
        // them makes the search fail.
        return std::search(runs.begin(), runs.end(), part.begin(), part.end()) != runs.end();
    }
    bool hasText(const QString& text) const
    {
        return std::any_of(runs.begin(), runs.end(), [&](const ReportRun& r) { return r.text == text; });
    }
    // The texts of the runs of one kind, in order.
    QStringList texts(RunKind kind) const
    {
        QStringList out;
        for (const ReportRun& r : runs)
            if (r.kind == kind) out << r.text;
        return out;
    }
    std::vector<ReportRun> runs;
};

class ReportFixture : public ::testing::Test {
protected:
    // The order matters: the data files are copied before anything opens them, and the global core
    // and report values are reset so that nothing leaks in from an earlier test.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString error = copyDataFiles(
            dir.path(), {u"personal"_qs, u"program"_qs, u"texty"_qs, u"kelt"_qs, u"lunar"_qs});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // Taken before the switch, because TearDown has to return to it.
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ResetCoreState();
        ResetReportValues();
        InitCore();
        // Fixed here so that formatted dates and numbers do not depend on the machine's locale.
        SetFormatLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        personal.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
        program.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadWrite);
        OpenCoreTables(personal, program, tables, TableNastavAfterPost);
        SelectLanguageColumns(2);
        // Opens the connections the two deletes run on. The deletes come before
        // OpenInterpretationTables so that the datasets open over tables already emptied.
        OpenInterpretationFiles(texts);
        // The cases' own rule rows only, whatever texts the shipped set holds.
        texts.FDConnectionTexty.exec(u"DELETE FROM RodarED"_qs);
        // The cases add the trees they need to an empty table.
        texts.FDConnectionKelt.exec(u"DELETE FROM Kelt"_qs);
        OpenInterpretationTables(texts);
        // These point into texts, a member of the fixture, so services must not be used beyond the
        // test.
        services.rules = &texts.TableAstro;
        services.symbol = &texts.TableSymbol;
        services.numera = &texts.TableNumera;
        services.kelt = &texts.TableKelt;
        services.inform = [this](const QString& m) { messages << m; };
        // Counts the requests and hands back pictureFile, which stays empty unless a case sets it.
        services.makePicture = [this] { ++pictures; return pictureFile; };
        // Last, so that the resets and InitCore cannot overwrite the chart's values.
        makeChart();
    }

    // Closes the datasets before the connections they read from, and leaves the temporary
    // directory before dir removes it.
    void TearDown() override
    {
        CloseInterpretationTables(texts);
        CloseCoreTables(tables);
        personal.close();
        program.close();
        QDir::setCurrent(previousDir);
    }

    // Entries 1 Sun, 2 Moon, 3 Venus, 4 asteroid 3, 30 Mars, shown in every
    // chart slot; slot 2 a natal chart with houses.
    void makeChart()
    {
        // The entry is the place in ObjectList, the number is the body stored there: Mars is entry
        // 30 but body 5. Juno's 103 goes with index 3 of AsteroidPositions.
        const struct { int entry, number; const char* name; } list[] = {
            {1, 1, "Sun"}, {2, 2, "Moon"}, {3, 4, "Venus"}, {4, 103, "Juno"}, {30, 5, "Mars"}};
        for (const auto& e : list) {
            ObjectList[e.entry] = {e.number, QString::fromLatin1(e.name)};
            for (int s = 0; s <= 5; ++s) ObjectActive[s][e.entry] = 1;
        }
        const char* aspects[] = {"Conjunction", "Sextile", "Square", "Trine", "Opposition"};
        for (int a = 1; a <= 5; ++a) AspectList[a].Nazev = QString::fromLatin1(aspects[a - 1]);
        HouseSystemNames[1] = u"Placidus"_qs;
        for (int s = 0; s <= 4; ++s) {
            // The time is a fraction of a day: 14.5 / 24 is half past two in the afternoon.
            setPerson(s, s == 3 ? u"Bob"_qs : u"Anna"_qs, EncodeDateTime({1970, 5, 15}), 14.5 / 24, false);
            placeChart(s);
        }
    }

    void setPerson(int slot, const QString& name, double datum, double cas, bool timeUnknown)
    {
        Clovek& p = Persons[slot];
        p.Jmeno = name;
        p.Datum = datum;
        p.Cas = cas;
        p.Zona = 1;
        p.CasNeznamy = timeUnknown;
        p.Dum = 1;
        p.MistoNazev = u"Testov"_qs;
        p.MistoSirka = 50;
        p.MistoDelka = 14;
        // Kept opposite to CasNeznamy, so an unknown time also means unknown houses. The positions
        // and cusps already placed stay as they are.
        HousesKnown[slot] = !timeUnknown;
    }

    static void placeChart(int s)
    {
        // Signs are typed in, not computed, and must fit the longitude: 100.25 / 30 is 3.34, hence
        // the fourth sign. Houses are free choices, not derived from the cusps below.
        const struct { int body; double longitude; int sign, house; } bodies[] = {
            {1, 15.5, 1, 5}, {2, 100.25, 4, 8}, {4, 200, 7, 11}, {5, 359.7, 12, 4}};
        for (const auto& b : bodies) {
            PL& p = BodyPositions[s][b.body];
            p.delka = b.longitude;
            p.znameni = byte(b.sign);
            p.Dum = byte(b.house);
            // One house further on, with 12 wrapping to 1, so that a report mixing up the two
            // fields shows a wrong number.
            p.DumNat = byte(b.house == 12 ? 1 : b.house + 1);
        }
        AsteroidPosition& juno = AsteroidPositions[s][3];
        juno.delka = 305;
        juno.znameni = 11;
        juno.Dum = 2;
        juno.DumNat = 3;
        for (int h = 1; h <= 12; ++h) {
            // Cusps lie 30 degrees apart from 10: house 2 at 40, house 12 at 340, so house h falls
            // in sign h.
            Houses[s][h].delka = (h - 1) * 30 + 10;
            Houses[s][h].znameni = byte(h);
            Houses[s][h].DumNat = byte(h);
        }
    }

    // Fills one cell of the grid and, unless mirror is false, copies it to the swapped pair;
    // without mirroring the cell [j][i] keeps what it held.
    static void aspect(int slot, int i, int j, int kind, double orb, bool mirror = true)
    {
        AspectGrid[slot][i][j].Aspect = byte(kind);
        AspectGrid[slot][i][j].Orb = orb;
        if (mirror) AspectGrid[slot][j][i] = AspectGrid[slot][i][j];
    }

    // Expects exactly eight keys: title and text complete the ten placeholders. Without a text,
    // the title "A" gets "A text". The row is written past the open TableAstro, so call
    // reopenRules before building.
    void rule(const QVariantList& keys, const QString& title, const QString& text = {})
    {
        QVariantList params = keys;
        params << title << (text.isEmpty() ? title + u" text"_qs : text);
        texts.FDConnectionTexty.exec(u"INSERT INTO RodarED VALUES (?,?,?,?,?,?,?,?,?,?)"_qs, params);
    }
    void reopenRules() { texts.TableAstro.refresh(); }

    void setFlag(const QString& key, bool on) { WriteSettingFlag(key, on); }

    // Each call starts with an empty sink, but messages and pictures go on adding up over the
    // builds of one test.
    RecordingSink build(int mode = kAstrologicalReport)
    {
        RecordingSink sink;
        BuildReport(mode, sink, services);
        return sink;
    }

    static QString p(int phrase) { return PhraseText(phrase); }

    // Declared before the connections and so destroyed after them; the files are released before
    // their directory is deleted.
    QTemporaryDir dir;
    QString previousDir;
    db::Connection personal, program;
    CoreDatasets tables;
    InterpretationDatasets texts;
    ReportServices services;
    QStringList messages;
    int pictures = 0;
    QString pictureFile;
};

}  // namespace caelivo::testing
