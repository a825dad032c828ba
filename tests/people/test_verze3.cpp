// The conversion of version-3 data through its window over the main window's
// tables: the fixture folder (five files and two sets in Windows-1250 and
// UTF-8, declared and not, with the change log's RowStates) converted and
// read back with sqlite3; states matched by OldID, by one name, by none or
// by two; reruns; damaged files; a converter failing half-way; the backups;
// the controls while busy; the folder search and the question before a rerun.
#include "core/Phrases.h"
#include "core/Settings.h"
#include "interpretations/InterpretationSet.h"
#include "interpretations/V3Texts.h"
#include "people/V3Persons.h"
#include "people/windows/Verze3Window.h"
#include "platform/ui/CheckGroup.h"
#include "tests/app/MainWindowFixture.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace caelivo {
namespace {

// Drives the conversion window over a main window and its databases, then judges the outcome from
// the messages shown and from the files as a separate sqlite3 process reads them. SetUp seeds the
// states and copies the fixture folder to v3; openWindow installs the text routines, creates the
// window and points it at that copy through the dialog hook. A test then ticks controls and calls
// Button2Click. The hook, the random source, the routines and FrmVerze3 are globals, so TearDown
// resets them, and a test that opens a second window deletes the first one before that.
class Verze3Test : public caelivo::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first and the base TearDown last, so the seeding, the hooks and the
        // window all live inside the main window fixture's lifetime.
        MainWindowFixture::SetUp();
        seedPeople();
        // Version 3's state 1 is known by its number; 2 and 5 only by name
        // (accents and letter case aside); 3 has two namesakes; 4 none.
        sql("personal.dbm", u"update Stat set OldID = 1 where ID = 9001"_qs);
        // 'Dvojí' stands in two columns of 9003 but only in the Slovak column of 9004, so the
        // ambiguity shows only to a match that looks across the language columns. 9005 has Zona 2,
        // which comes back later as the zone of person 10.
        sql("personal.dbm", u"insert into Stat (ID, StatCZ, StatSK, StatEN, Zona) values "
                            "(9003, 'Dvojí', 'Dvojí', 'Twin', 0), (9004, 'Jiné', 'Dvojí', 'Other', 0), "
                            "(9005, 'Šťastná země', 'Šťastná krajina', 'Happy land', 2)"_qs);
        v3 = dir.filePath(u"v3"_qs);
        // The tests work on a copy because some of them overwrite its files with damaged content.
        copyFolder(QStringLiteral(CAELIVO_V3_FIXTURES), v3);
        // With both variables empty the folder search finds nothing, so folders on the machine
        // that runs the tests cannot change the results.
        qputenv("USERPROFILE", QByteArray());
        qputenv("PROGRAMFILES", QByteArray());
        // The hook reads chosenFile when the dialog would open, so a test can change the answer
        // between two clicks. It captures this fixture and must not outlive it.
        Verze3OpenDialogHook = [this](QWidget*) { return chosenFile; };
    }

    void TearDown() override
    {
        // FrmVerze3 reads as null once the window is gone, so a test may already have deleted it.
        // The window was constructed on the main window and therefore goes before the base
        // TearDown.
        if (FrmVerze3) delete FrmVerze3.data();
        Verze3OpenDialogHook = nullptr;
        // Tests put lambdas here and in the routines that refer to their own local variables; left
        // in place, these would dangle after the test body.
        RuleTableRandom = SystemRandomDraw();
        Verze3TextRoutines = {};
        MainWindowFixture::TearDown();
    }

    static void copyFolder(const QString& from, const QString& to)
    {
        // Whatever follows the source path is appended to the target, leading slash included: from
        // /a/v3, the file /a/v3/Vyklad/Astro.xml becomes target + /Vyklad/Astro.xml. The source
        // path must therefore come without a trailing slash.
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + file.mid(from.size());
            QDir().mkpath(QFileInfo(target).absolutePath());
            // QFile::copy refuses to overwrite, so the target folder must be new. A failed
            // assertion leaves this helper but not the test that called it.
            ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
        }
    }

    // sqlite3's own reading of a file, one line per row, columns by '|'.
    QStringList sqlite3(const QString& file, const QString& query)
    {
        // A process of its own sees what has been committed to the file, not what the window's
        // datasets hold in memory.
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {file, query});
        EXPECT_TRUE(p.waitForFinished(kHangMs));
        // Splitting at line ends also cuts a value that contains a line break, so one row can give
        // two list entries. Queries that want such a value whole replace char(10) with a slash.
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList personal(const QString& query) { return sqlite3(dir.filePath(u"personal.dbm"_qs), query); }
    QStringList texty(const QString& query) { return sqlite3(dir.filePath(u"texty.dbm"_qs), query); }
    // sqlite3's dump of a file as it prints it: tens of megabytes for the
    // shipped files, compared as bytes rather than split into lines.
    QByteArray dump(const QString& file)
    {
        // The dump holds the schema as well as the rows, so two equal dumps also rule out a table
        // or trigger added or dropped in between.
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {file, u".dump"_qs});
        EXPECT_TRUE(p.waitForFinished(kHangMs));
        return p.readAllStandardOutput();
    }

    // The window as the main window shows it, pointed at the fixture folder.
    TFrmVerze3* openWindow(bool shown = false)
    {
        // A second call within one test keeps the running main window and its open tables.
        if (!window) start();
        // The set converter needs a random source that the routine's signature has no place for,
        // so a lambda passes RuleTableRandom, read at the moment of the call. The whole structure
        // is assigned anew here, so a test that replaces a routine must do so after openWindow.
        Verze3TextRoutines = {ReadV3SetFile, ReadV3NumerologyFile,
                              [](const QString& name, const V3Packet& set, const V3Progress& progress) {
                                  return ConvertV3InterpretationSet(name, set, RuleTableRandom, progress).rows;
                              },
                              ConvertV3Numerology};
        // The pointer is simply overwritten; a window from an earlier call has to be deleted by
        // the caller first.
        FrmVerze3 = new TFrmVerze3(window);
        // A hidden window gets the same preparation by a direct call. Tests that check visibility
        // or take pictures ask for the shown form.
        if (shown)
            FrmVerze3->show();  // which runs FormShow
        else
            FrmVerze3->FormShow();
        // Picking one file selects its whole folder, so persons.xml here makes v3 the data folder.
        chosenFile = v3 + u"/persons.xml"_qs;
        FrmVerze3->Button1Click();
        return FrmVerze3;
    }

    void checkAllSets(TFrmVerze3* w)
    {
        // A click toggles, so this ticks every set only while none is ticked, as is the case right
        // after openWindow.
        for (int i = 0; i < w->CheckGroupAstro->count(); ++i) w->CheckGroupAstro->item(i)->click();
    }

    QString v3;
    QString chosenFile;
};

// The valid folder comes first and the wrong one second on the same window, so the second half
// also proves that the preview, the sets and the folder names are cleared.
TEST_F(Verze3Test, FolderIsFoundPreviewedAndItsSetsListedByName)
{
    TFrmVerze3* w = openWindow();
    EXPECT_EQ(w->V3DataFolder, v3);
    EXPECT_EQ(w->V3SetsFolder, v3 + u"/Vyklad"_qs);
    EXPECT_TRUE(w->CheckOsoby->isChecked());
    // The two names differ in the letter case of their extension, so both spellings must be
    // accepted as sets.
    ASSERT_EQ(w->CheckGroupAstro->count(), 2);
    EXPECT_EQ(w->CheckGroupAstro->itemText(0), u"Astro.xml"_qs);
    EXPECT_EQ(w->CheckGroupAstro->itemText(1), u"rodina.XML"_qs);
    EXPECT_FALSE(w->CheckAstro->isChecked());
    EXPECT_TRUE(w->Panel3->isEnabled());
    // The preview by name: the deleted row gone, the modified one changed.
    ASSERT_EQ(w->Grid1->rowCount(), 10);
    EXPECT_EQ(w->Grid1->item(0, 0)->text(), u"Ana Jižní"_qs);
    QStringList names;
    for (int r = 0; r < w->Grid1->rowCount(); ++r) names << w->Grid1->item(r, 0)->text();
    EXPECT_TRUE(names.contains(u"Opravené jméno"_qs));
    EXPECT_FALSE(names.contains(u"Smazaná"_qs));
    // Ticking a single set also ticks the box that stands for the sets as a whole.
    w->CheckGroupAstro->item(1)->click();
    EXPECT_TRUE(w->CheckAstro->isChecked());

    // A folder without the three files: nothing selectable, 1418.
    chosenFile = dir.filePath(u"personal.dbm"_qs);
    w->Button1Click();
    EXPECT_TRUE(w->V3DataFolder.isEmpty());
    EXPECT_FALSE(w->CheckOsoby->isEnabled());
    EXPECT_EQ(w->CheckGroupAstro->count(), 0);
    EXPECT_FALSE(w->Panel3->isEnabled());
    EXPECT_EQ(w->Grid1->rowCount(), 0);
    // value() gives an empty string past the end, so a message that did not come fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(messages.value(0), PhraseText(1418));

    // Nothing chosen: 1419.
    w->Button2Click();
    EXPECT_EQ(messages.value(1), PhraseText(1419));
}

TEST_F(Verze3Test, ProfileFoldersAreSearchedOnlyWhenTheirVariablesAreSet)
{
    const QString profile = dir.filePath(u"profile"_qs);
    copyFolder(v3, profile + u"/AppData/Local/VirtualStore/Program Files (x86)/Caelivo"_qs);
    // The copy is already in place at this point, so the empty result comes from the unset
    // variable and not from a lacking folder.
    EXPECT_TRUE(FindV3DataFolder().isEmpty());
    qputenv("USERPROFILE", profile.toUtf8());
    const QString found = FindV3DataFolder();
    EXPECT_EQ(found, profile + u"/AppData/Local/VirtualStore/Program Files (x86)/Caelivo"_qs);
    EXPECT_EQ(FindV3SetsFolder(found), found + u"/Vyklad"_qs);
    const QString programs = dir.filePath(u"programs"_qs);
    // An empty Vyklad folder is enough, because the search for the sets asks for the folder and
    // not for files in it.
    QDir().mkpath(programs + u"/Caelivo/Vyklad"_qs);
    qputenv("PROGRAMFILES", programs.toUtf8());
    EXPECT_EQ(FindV3SetsFolder(found), found + u"/Vyklad"_qs) << "the data folder's own sets win";
    // With the data folder's own Vyklad gone, the next candidate is the one under PROGRAMFILES,
    // which fixes the order of the search.
    QDir(found + u"/Vyklad"_qs).removeRecursively();
    EXPECT_EQ(FindV3SetsFolder(found), programs + u"/Caelivo/Vyklad"_qs);
}

TEST_F(Verze3Test, EverythingConvertsAsReadBackBySqlite3)
{
    TFrmVerze3* w = openWindow();
    // Read after openWindow, so anything that starting the program writes already belongs to the
    // state the backups are compared with.
    const QByteArray personalBefore = dump(dir.filePath(u"personal.dbm"_qs));
    const QByteArray textyBefore = dump(dir.filePath(u"texty.dbm"_qs));
    const QString activeSet = window->tables().TableAstro.tableName();
    const QString storedSet = ReadSetting(u"Sada"_qs, {});
    const int personsShown = window->tables().TableOsoby().recordCount();
    checkAllSets(w);
    // Persons are ticked from the start, while numerology has to be asked for.
    w->CheckNumera->setChecked(true);
    w->Button2Click();

    // The copies in verze3/ are the files as they were before.
    EXPECT_EQ(dump(dir.filePath(u"verze3/personal.dbm"_qs)), personalBefore);
    // Both files are backed up before the first write; a copy made between two converters would
    // already hold the persons in personal.dbm or new sets in texty.dbm.
    EXPECT_EQ(dump(dir.filePath(u"verze3/texty.dbm"_qs)), textyBefore);

    // Places: made once each, minutes as sixtieths, south and west negative.
    EXPECT_EQ(personal(u"select OldID, NazevCZ, NazevEN, round(Sirka, 5), round(Delka, 5), Stat from Mista "
                       "where OldID is not null order by OldID"_qs),
              (QStringList{u"1|Praha|Praha|50.08333|14.41667|9001"_qs, u"2|Jižní přístav|Jižní přístav|-34.6|-58.36667|9002"_qs,
                           u"6|Šťastné údolí|Šťastné údolí|48.5|17.0|9005"_qs}));
    // Persons: unmatched states, a missing place, a date past 3000 and a
    // minute of 75 skipped; Sex 7 stored as 2; the change log applied; the
    // line breaks kept.
    EXPECT_EQ(personal(u"select o.OldID, o.Jmeno, o.Sex, m.OldID, o.Zona from Osoby o join Mista m on m.ID = o.Misto "
                       "where o.OldID is not null order by o.OldID"_qs),
              (QStringList{u"1|Žofie Dvořáková|1|1|1.0"_qs, u"2|Jan Novák|2|1|1.0"_qs, u"3|Ana Jižní|0|2|0.0"_qs,
                           u"8|Opravené jméno|1|1|1.0"_qs, u"10|Šťastná|1|6|2.0"_qs}));
    // The date arrives as printed decimal text, so it is compared within 1e-9 of a day, which is
    // less than a tenth of a millisecond.
    EXPECT_NEAR(personal(u"select Datum from Osoby where OldID = 1"_qs).value(0).toDouble(), dateTime(1985, 7, 4, 13, 45), 1e-9);
    // The address has a line break, so this single row arrives as two entries, cut after "Dlouhá
    // 5".
    EXPECT_EQ(personal(u"select Adresa, Mail, Tel, Web from Osoby where OldID = 1"_qs),
              (QStringList{u"Dlouhá 5"_qs, u"Praha 1|zofie@example.invalid|123|http://zofie.example.invalid"_qs}));
    EXPECT_EQ(personal(u"select replace(Adresa, char(10), '/') from Osoby where OldID = 10"_qs), QStringList{u"Řádek 1/Řádek 2"_qs});
    // Events under the persons made by this run, each with its own key.
    EXPECT_EQ(personal(u"select p.OldID, e.Nazev, replace(e.Pozn, char(10), '/'), m.OldID, e.Zona from Event e "
                       "join Osoby p on p.ID = e.Osoba join Mista m on m.ID = e.Misto where p.OldID is not null order by e.Datum"_qs),
              (QStringList{u"1|Svatba|První řádek/Druhý řádek|1|1.0"_qs, u"1|Cesta||2|0.0"_qs}));
    // Two converted events and the one already present make three rows; three distinct keys show
    // that the new ones did not reuse a number.
    EXPECT_EQ(personal(u"select count(distinct ID), count(*) from Event"_qs), QStringList{u"3|3"_qs}) << "one event was there before";

    // Sets: new tables under Sady, cusps from houses, objects renumbered,
    // type 100 left out, a number past 255 skipped, missing numbers 0.
    const QStringList sets = texty(u"select Nazev, Tbl from Sady where Nazev like '%verze 3' order by Nazev"_qs);
    // An assertion, because the lines below index both entries.
    ASSERT_EQ(sets.size(), 2);
    EXPECT_TRUE(sets[0].startsWith(u"Astro - verze 3|"_qs));
    EXPECT_TRUE(sets[1].startsWith(u"rodina - verze 3|"_qs));
    // Everything after the first bar is the table's name.
    const QString astroTable = sets[0].section(u'|', 1);
    // The table name may consist of digits alone, so SQL needs it in double quotes. In the first
    // row the cusp of the fifth house in Gemini is object 35 in sign 3, and the last row shows 0
    // in the columns its source left out.
    EXPECT_EQ(texty(u"select Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, Titul from \"%1\" order by rowid"_qs.arg(astroTable)),
              (QStringList{u"1|35|3|0|0|0|0|0|Hrot 5. domu v Blížencích"_qs, u"2|20|0|0|1|101|0|0|Aspekt"_qs,
                           u"3|34|0|0|0|19|0|7|Domy"_qs, u"1|117|0|0|0|0|0|0|Bez ostatních čísel"_qs}));
    // The set in use stays the one in use.
    EXPECT_EQ(window->tables().TableAstro.tableName(), activeSet);
    EXPECT_EQ(ReadSetting(u"Sada"_qs, {}), storedSet);

    // Numerology: Krat 100 stored as 5, the Czech columns written.
    EXPECT_EQ(texty(u"select Typ, Cislo, Krat, TitulCZ, replace(TextCZ, char(10), '/') from Numera "
                    "where TitulCZ in ('Jednička', 'Trojka pětkrát', 'Trojka dvakrát') order by Typ, Cislo, Krat"_qs),
              (QStringList{u"1|1|0|Jednička|Vůdce./Druhý řádek."_qs, u"2|3|2|Trojka dvakrát|Dvě trojky."_qs,
                           u"2|3|5|Trojka pětkrát|Mnoho trojek."_qs}));

    // The counts and the reasons, and the flag of a done conversion.
    ASSERT_EQ(messages.size(), 1);
    const QString report = messages[0];
    EXPECT_TRUE(report.startsWith(PhraseText(1420)));
    // The first number of a line must agree with the rows read back above: 5 persons, 2 events, 4
    // rows of Astro and 3 of numerology. For persons the second number completes the ten rows of
    // the preview.
    for (const QString& line : {PhraseText(2345).arg(u"persons.xml"_qs).arg(5).arg(5),
                                PhraseText(2345).arg(u"event.xml"_qs).arg(2).arg(3),
                                PhraseText(2345).arg(u"Astro.xml"_qs).arg(4).arg(1),
                                PhraseText(2345).arg(u"numera.xml"_qs).arg(3).arg(2),
                                PhraseText(2347) + u": 2"_qs, PhraseText(2346) + u": 1"_qs, PhraseText(2348) + u": 1"_qs})
        EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\nin\n" << report.toStdString();
    // The main window asks before a repeat when this flag is set, so it may be stored only after a
    // full success; the failure tests below expect it unset.
    EXPECT_TRUE(ReadSettingFlag(u"Verze3"_qs, false));
    EXPECT_EQ(ConversionBusy, 0);
    EXPECT_EQ(window->tables().TableOsoby().recordCount(), personsShown + 5) << "the main window's persons reloaded";
}

TEST_F(Verze3Test, RerunMakesPersonsAgainButFindsPlacesAndNumerologyRows)
{
    TFrmVerze3* w = openWindow();
    w->CheckNumera->setChecked(true);
    w->Button2Click();
    // The keys are listed along with OldID, so a place deleted and made again under another ID
    // would be noticed too.
    const QStringList placesAfterFirst = personal(u"select ID, OldID from Mista order by ID"_qs);

    // The second run gets a fresh window, so nothing can be remembered from the first except what
    // the files hold.
    delete FrmVerze3.data();
    w = openWindow();
    w->CheckNumera->setChecked(true);
    // The second choice writes the Slovak columns; the first run left the default, Czech.
    w->RadioNumeraItem1->setChecked(true);
    w->Button2Click();
    EXPECT_EQ(personal(u"select ID, OldID from Mista order by ID"_qs), placesAfterFirst);
    // Persons are not looked up by OldID, so version 3's person 1 now exists twice.
    EXPECT_EQ(personal(u"select count(*) from Osoby where OldID = 1"_qs), QStringList{u"2"_qs});
    // Each run's events belong to that run's person.
    EXPECT_EQ(personal(u"select count(*), count(distinct e.Osoba) from Event e join Osoby p on p.ID = e.Osoba "
                       "where p.OldID is not null"_qs),
              QStringList{u"4|2"_qs});
    // A total of four events would also fit one person with three and another with one, so the
    // events are counted per person: two and two.
    EXPECT_EQ(personal(u"select count(*) from Event e join Osoby p on p.ID = e.Osoba where p.OldID = 1 "
                       "group by p.ID order by p.ID"_qs),
              (QStringList{u"2"_qs, u"2"_qs}));
    // Slovak after Czech: the same rows, both languages.
    EXPECT_EQ(texty(u"select count(*), TitulCZ, TitulSK from Numera where Typ = 2 and Cislo = 3 and Krat = 5"_qs),
              QStringList{u"1|Trojka pětkrát|Trojka pětkrát"_qs});
}

TEST_F(Verze3Test, DamagedFilesWriteNothing)
{
    // The intact persons.xml is read first because two of the cases are cut from it: one keeps
    // half of it, the other puts its first 40 bytes in place of a set.
    const QByteArray whole = [&] {
        QFile f(v3 + u"/persons.xml"_qs);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    // The file is relative to v3 and the cause is a word the message must contain. In the first
    // case with a document type, &b; would grow to only 8 times 10 = 80 characters, so the
    // declaration itself is refused, whatever its size.
    const struct {
        const char* what;
        const char* file;
        QByteArray bytes;
        const char* cause;
    } cases[] = {
        {"not XML", "persons.xml", "ID;Jmeno\n1;Eva\n", "XML"},
        {"truncated", "persons.xml", whole.left(whole.size() / 2), "XML"},
        {"billion laughs", "persons.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
         "<DATAPACKET><ROWDATA><ROW Jmeno=\"&b;\"/></ROWDATA></DATAPACKET>",
         "document type"},
        {"external entity", "mista.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY x SYSTEM \"/etc/passwd\">]><DATAPACKET/>", "document type"},
        {"missing field", "mista.xml",
         "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"ID\" fieldtype=\"i4\"/></FIELDS></METADATA><ROWDATA/></DATAPACKET>",
         "Nazev"},
        {"missing numerology field", "numera.xml",
         "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"Typ\" fieldtype=\"i4\"/></FIELDS></METADATA><ROWDATA/></DATAPACKET>",
         "Cislo"},
        {"damaged set", "Vyklad/Astro.xml", whole.left(40), "XML"},
    };
    // Nothing is written in any case, so the files are read once as they
    // stand with the first window open and every case must leave them so.
    QByteArray before;
    // One round damages one file, runs everything, checks that nothing moved and puts the file
    // back, so the next round again meets a single fault.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = v3 + u'/' + QString::fromLatin1(c.file);
        QFile original(file);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray kept = original.readAll();
        original.close();
        {
            // The inner block closes the file, which flushes the damaged bytes before the window
            // reads them.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        messages.clear();
        TFrmVerze3* w = openWindow();
        // Filled in the first round only; a write that slips through in one case therefore also
        // shows in the cases after it.
        if (before.isEmpty())
            before = dump(dir.filePath(u"personal.dbm"_qs)) + dump(dir.filePath(u"texty.dbm"_qs));
        checkAllSets(w);
        w->CheckNumera->setChecked(true);
        w->Button2Click();
        // Exactly one message also means that pointing the window at a damaged persons.xml stays
        // silent; the report comes with the conversion.
        ASSERT_EQ(messages.size(), 1);
        // The phrase is filled with the file name and an empty cause and cut at its first colon,
        // which leaves the fixed beginning. The cause is checked separately below, in any letter
        // case.
        EXPECT_TRUE(messages[0].startsWith(PhraseText(2350).arg(QFileInfo(file).fileName(), QString()).section(u':', 0, 0)))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(c.cause), Qt::CaseInsensitive)) << messages[0].toStdString();
        EXPECT_EQ(dump(dir.filePath(u"personal.dbm"_qs)) + dump(dir.filePath(u"texty.dbm"_qs)), before);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"verze3"_qs))) << "checked before any copy or write";
        EXPECT_FALSE(ReadSettingFlag(u"Verze3"_qs, false));
        EXPECT_EQ(ConversionBusy, 0);
        // The window goes before the file is restored and before openWindow makes the next one.
        delete FrmVerze3.data();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kept);
    }
}

TEST_F(Verze3Test, AFailureHalfWayIsUndoneNamedAndLeavesTheWindowClosable)
{
    // The file refuses the second event: the persons, places and the first
    // event of this converter must go with it.
    sql("personal.dbm", u"create trigger NoTrips before insert on Event when new.Nazev = 'Cesta' "
                        "begin select raise(abort, 'no trips'); end"_qs);
    // Shown, because the end of the test checks that the close button still hides it.
    TFrmVerze3* w = openWindow(true);
    // Read after the trigger was created, so the trigger is part of the state to return to.
    const QByteArray before = dump(dir.filePath(u"personal.dbm"_qs));
    const int personsShown = window->tables().TableOsoby().recordCount();
    w->CheckNumera->setChecked(true);
    w->Button2Click();
    EXPECT_EQ(dump(dir.filePath(u"personal.dbm"_qs)), before);
    EXPECT_EQ(window->tables().TableOsoby().recordCount(), personsShown);
    ASSERT_EQ(messages.size(), 1);
    // The report names persons.xml although the refused row is an event, because persons, places
    // and events are converted as one unit.
    EXPECT_TRUE(messages[0].contains(u"persons.xml"_qs)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u"no trips"_qs));
    // The backups were made before the failure, and the message tells the user where they are.
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(dir.filePath(u"verze3"_qs))));
    // Numerology was ticked but comes after the persons, so it must not have started.
    EXPECT_EQ(texty(u"select count(*) from Numera where TitulCZ = 'Jednička'"_qs), QStringList{u"0"_qs})
        << "what comes after the failure is not converted";
    EXPECT_EQ(ConversionBusy, 0);
    EXPECT_FALSE(ReadSettingFlag(u"Verze3"_qs, false));
    EXPECT_TRUE(w->Button2->isEnabled());
    w->Button3Click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Verze3Test, ABackupThatCannotBeMadeStopsBeforeAnyWrite)
{
    // A plain file occupies the name of the backup folder, so the folder cannot be created.
    QFile blocker(dir.filePath(u"verze3"_qs));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TFrmVerze3* w = openWindow();
    const QByteArray before = dump(dir.filePath(u"personal.dbm"_qs));
    w->Button2Click();
    ASSERT_EQ(messages.size(), 1);
    // The phrase is compared up to its first placeholder, since the rest depends on the system's
    // error text.
    EXPECT_TRUE(messages[0].startsWith(PhraseText(2351).section(u'%', 0, 0))) << messages[0].toStdString();
    EXPECT_EQ(dump(dir.filePath(u"personal.dbm"_qs)), before);
    EXPECT_EQ(ConversionBusy, 0);
    // The button works again, so the user can remove the obstacle and retry in the same window.
    EXPECT_TRUE(w->Button2->isEnabled());
}

TEST_F(Verze3Test, WhileBusyTheControlsAreOffAndTheWindowStays)
{
    TFrmVerze3* w = openWindow(true);
    struct Seen {
        // These flags start at the opposite of what is expected below, so the test fails if the
        // replaced routine is not called at all.
        bool convertEnabled = true, closeEnabled = true, findEnabled = true, visibleAfterClose = false;
        int nestedCalls = 0;
    } seen;
    // The real routine is copied out first, because the wrapper still has to do the conversion
    // after looking around.
    const auto convert = Verze3TextRoutines.convertSet;
    // The conversion blocks inside Button2Click, so the busy state is observed from a routine it
    // calls midway.
    Verze3TextRoutines.convertSet = [&](const QString& name, const V3Packet& set, const V3Progress& progress) {
        seen.convertEnabled = w->Button2->isEnabled();
        seen.closeEnabled = w->Button3->isEnabled();
        seen.findEnabled = w->Button1->isEnabled();
        // Closing the window and rejecting the dialog are separate ways out in Qt, and both must
        // be refused while a conversion runs.
        w->close();
        w->reject();
        seen.visibleAfterClose = w->isVisible();
        // A second click reaching the handler does not start a second run.
        const int before = messages.size();
        w->Button2Click();
        // A nested run would end with a report, so a message more than before would give it away.
        // The single Astro row in Sady below confirms it from the file.
        seen.nestedCalls = int(messages.size()) - before;
        return convert(name, set, progress);
    };
    // Without the persons the first set is the only work, so the wrapper runs once.
    w->CheckOsoby->setChecked(false);
    w->CheckGroupAstro->item(0)->click();
    w->Button2Click();
    EXPECT_FALSE(seen.convertEnabled);
    EXPECT_FALSE(seen.closeEnabled);
    EXPECT_FALSE(seen.findEnabled);
    EXPECT_TRUE(seen.visibleAfterClose);
    EXPECT_EQ(seen.nestedCalls, 0);
    EXPECT_EQ(texty(u"select count(*) from Sady where Nazev = 'Astro - verze 3'"_qs), QStringList{u"1"_qs});
    EXPECT_EQ(w->ProgressBar1->value(), w->ProgressBar1->maximum());
    EXPECT_TRUE(w->Label6->text().startsWith(PhraseText(1415) + u" Astro ("_qs));
}

TEST_F(Verze3Test, SetsGetUnusedTablesEvenWhenDrawsRepeat)
{
    // Astro takes 5. The second set draws 5 twice, finds it in use, and takes 6. Any further draw
    // would give 7, so an extra draw shows up in the table names.
    std::vector<std::uint64_t> draws{5, 5, 5, 6};
    RuleTableRandom = [&](std::uint64_t) {
        const std::uint64_t d = draws.empty() ? 7 : draws.front();
        if (!draws.empty()) draws.erase(draws.begin());
        return d;
    };
    TFrmVerze3* w = openWindow();
    w->CheckOsoby->setChecked(false);
    checkAllSets(w);
    w->Button2Click();
    EXPECT_EQ(texty(u"select Nazev, Tbl from Sady where Nazev like '%verze 3' order by Tbl"_qs),
              (QStringList{u"Astro - verze 3|5"_qs, u"rodina - verze 3|6"_qs}));
    // The row in table 6 shows that the second set was written into its own table and not added to
    // Astro's.
    EXPECT_EQ(texty(u"select count(*) from \"6\""_qs), QStringList{u"1"_qs});
}

TEST_F(Verze3Test, TheSettingsButtonAsksBeforeARepeat)
{
    // Stored before the main window starts, as if a conversion had been done in an earlier
    // session.
    setting(u"Verze3"_qs, u"1"_qs);
    start();
    ASSERT_TRUE(window->ButtVerze3->isEnabled());
    answer = kAnswerNo;
    window->ButtVerze3->click();
    EXPECT_EQ(messages, QStringList{PhraseText(1199)});
    EXPECT_TRUE(FrmVerze3.isNull());

    // Yes opens the window modally; it is closed as soon as it shows.
    answer = kAnswerYes;
    bool shown = false;
    QTimer closer;
    // The click that opens the modal window does not return until it closes, so a timer running in
    // that window's event loop has to close it. It must be started before the click.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The timer can fire before the window exists or is visible, and such rounds do nothing.
        if (FrmVerze3 && FrmVerze3->isVisible()) {
            shown = true;
            EXPECT_TRUE(FrmVerze3->windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_EQ(FrmVerze3->windowTitle(), PhraseText(1399));
            FrmVerze3->Button3->click();
        }
    });
    closer.start();
    window->ButtVerze3->click();
    // Stopped as soon as the click returns, since its work is done and the window is gone.
    closer.stop();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(FrmVerze3.isNull()) << "the window is freed when it closes";
}

// CAELIVO_SCREENSHOTS names a folder: the window pointed at the fixture
// folder, and after a conversion; CAELIVO_SCREENSHOT_LANGUAGE 0 Czech,
// 1 Slovak, 2 English (default).
TEST_F(Verze3Test, Screenshots)
{
    const QString folder = qEnvironmentVariable("CAELIVO_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAELIVO_SCREENSHOTS not set";
    start();
    UiLanguage = byte(qEnvironmentVariableIntValue("CAELIVO_SCREENSHOT_LANGUAGE") % 3);
    // An unset variable reads as 0, which would mean Czech, so the English default is set in a
    // second step.
    if (qEnvironmentVariableIsEmpty("CAELIVO_SCREENSHOT_LANGUAGE")) UiLanguage = 2;
    // The main window is put into the chosen language before the conversion window is created on
    // it.
    window->ApplyLanguage();
    window->LocaliseMainForm();
    TFrmVerze3* w = openWindow(true);
    checkAllSets(w);
    w->CheckNumera->setChecked(true);
    const QString language = QString::number(UiLanguage);
    // Pending events and posted layouts are worked off first, so the picture shows the finished
    // arrangement.
    QCoreApplication::processEvents();
    runPostedLayouts();
    EXPECT_TRUE(w->grab().save(folder + u"/verze3-"_qs + language + u".png"_qs));
    // This click unticks the first set, so the second picture shows the result of a run without
    // it.
    w->CheckGroupAstro->item(0)->click();
    w->Button2Click();
    EXPECT_TRUE(w->grab().save(folder + u"/verze3-done-"_qs + language + u".png"_qs));
}

}  // namespace
}  // namespace caelivo
