// The detail window of a chart item over the main window: position rows by
// kind of item, the texts of the active set for an item and its aspects, the
// degree symbolism, and the note that belongs to the object on either ring.
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "drawing/DrawingState.h"
#include "forms/HandlerGuard.h"
#include "interpretations/ChartItems.h"
#include "interpretations/windows/InfoWindow.h"
#include "tests/app/MainWindowFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>

namespace caelivo {
namespace {

// The cases share one fixture: database files are prepared with sql(), startWithNatal() starts the
// program on them and loads a chart, and the detail window is then shown for one item at a time.
// What the window shows comes from global chart state such as ObjectList, BodyPositions and
// AspectGrid, so a case edits those globals before calling showFor(). Notes are saved when the
// window closes, and the cases read them back from the file through a separate process.
class InfoWindowTest : public caelivo::testing::MainWindowFixture {
protected:
    // The natal chart of 2000-01-01 12:00 at Testov, with houses.
    void startWithNatal()
    {
        // People and rule rows are put into the files before start(), so the program opens them
        // with this content already in place.
        seedPeople();
        // The cases' own rule rows only, whatever texts the shipped set holds.
        sql("texty.dbm", u"delete from RodarED"_qs);
        start();
        loadPerson(103);
        // Mode 2 is also the slot number the cases use as first index into BodyPositions,
        // AspectGrid and HousesKnown.
        ASSERT_EQ(ChartMode, 2);
        ASSERT_TRUE(HousesKnown[2]);
        info = new TFrmInfo(window);
    }
    // Turns an object number into its position in ObjectList, which is what HoveredObject holds.
    // The list has 30 entries; a miss records a failure and returns 1, so the caller still gets a
    // valid index.
    int entryOf(int object)
    {
        for (int i = 1; i <= 30; ++i)
            if (ObjectList[i].Cislo == object) return i;
        ADD_FAILURE() << "object " << object << " not in the list";
        return 1;
    }
    // Codes 1 to 30 are list entries, 31 is cusp 1, and 100 plus an entry is the same object on
    // the outer ring.
    void showFor(int code)
    {
        // Showing a visible window again would not raise a new show event, so it is closed first.
        // Closing also saves the note of the previous item.
        if (info->isVisible()) info->close();
        HoveredObject = byte(code);
        info->show();
    }
    // Runs the command line tool on the file, so it sees only what the program has committed.
    // Output is split at newlines and empty lines are dropped: a value that holds one line break
    // comes back as two list elements.
    QStringList sqlite3(const char* file, const QString& query)
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {dir.filePath(QString::fromLatin1(file)), query});
        EXPECT_TRUE(p.waitForFinished(kHangMs));
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Rule rows through the program's own connection, seen at once.
    void addRules(const QList<QVariantList>& rows)
    {
        // The ten values go in by position: Typ, the seven other keys, the title and the text.
        for (const QVariantList& r : rows)
            window->tables().FDConnectionTexty.exec(u"insert into RodarED values (?,?,?,?,?,?,?,?,?,?)"_qs, r);
        // The rows were written past the dataset, so it has to be refreshed before a lookup can
        // find them.
        window->tables().TableAstro.refresh();
    }
    QStringList positionLabels()
    {
        QStringList l;
        for (int r = 0; r < info->GridPoloha->rowCount(); ++r) l << info->GridPoloha->item(r, 0)->text();
        return l;
    }
    QString positionValue(int phrase)
    {
        const int r = positionLabels().indexOf(PhraseText(phrase) + u':');
        return r < 0 ? QStringLiteral("<none>") : info->GridPoloha->item(r, 1)->text();
    }
    static QStringList labels(std::initializer_list<int> phrases)
    {
        QStringList l;
        for (int p : phrases) l << PhraseText(p) + u':';
        return l;
    }

    TFrmInfo* info = nullptr;
};

TEST_F(InfoWindowTest, PositionRowsByKindOfItem)
{
    startWithNatal();
    showFor(entryOf(1));
    // The comparison covers the order of the rows as well as their presence.
    EXPECT_EQ(positionLabels(), labels({194, 195, 196, 197, 198, 199, 357, 1262, 2290, 1249, 1248}));
    EXPECT_EQ(positionValue(2290), QString::number(BodyPositions[2][1].Body));
    EXPECT_TRUE(positionValue(1249).endsWith(u" AU"_qs));
    EXPECT_EQ(positionValue(199), QString::number(BodyPositions[2][1].Dum));
    EXPECT_EQ(info->DetailDegree, int(BodyPositions[2][1].delka));

    showFor(entryOf(2));
    EXPECT_TRUE(positionValue(1249).contains(u" km ("_qs)) << positionValue(1249).toStdString();
    EXPECT_EQ(positionValue(1248), u"---"_qs);

    // Code 31 lies past the object list: it is cusp 1, which has only three rows and takes its
    // caption from HouseCaption.
    showFor(31);
    EXPECT_EQ(positionLabels(), labels({194, 357, 1263}));
    EXPECT_EQ(info->Label1->text(), HouseCaption(1));

    // An asteroid put into the list: six rows, the house under phrase 199.
    const Objekt kept = ObjectList[30];
    // Entry 30 is borrowed for kinds of object the natal list may not contain: 101 is an asteroid
    // and 201 an Arabic part.
    ObjectList[30] = {101, u"Ceres"_qs};
    showFor(30);
    EXPECT_EQ(positionLabels(), labels({194, 195, 196, 197, 199, 357}));
    ObjectList[30] = {201, u"Part"_qs};
    showFor(30);
    EXPECT_EQ(positionLabels(), labels({194, 334}));
    // ObjectList is global, so the entry is put back for whatever runs next.
    ObjectList[30] = kept;
    info->close();
}

TEST_F(InfoWindowTest, OneNoteOnBothRingsKeptAsTypedText)
{
    // Made at run time, as on a machine whose file lacks it.
    sql("personal.dbm", u"drop table PoznObjekt"_qs);
    startWithNatal();
    const int sun = entryOf(1);
    showFor(sun);
    // Opening the window is enough to create the row: object 1, Pozice 0, no text yet.
    EXPECT_EQ(sqlite3("personal.dbm", u"select ID, Pozice, coalesce(text, '') from PoznObjekt"_qs), QStringList{u"1|0|"_qs});
    // Each part of this text would show a conversion: a number would lose its leading zero, and
    // markup characters or backslashes and braces would change if the note were handled as rich
    // text.
    info->memo3->setPlainText(u"0123\n<&> \\{}"_qs);
    info->close();
    // The type is prefixed to the value, so the first line reads "text:0123". The line break
    // inside the note makes the second element.
    EXPECT_EQ(sqlite3("personal.dbm", u"select typeof(text) || ':' || text from PoznObjekt where ID = 1"_qs),
              (QStringList{u"text:0123"_qs, u"<&> \\{}"_qs}));

    // The same object on the outer ring of a partner chart: the same note.
    ChartMode = 3;
    showFor(100 + sun);
    EXPECT_EQ(info->memo3->toPlainText(), u"0123\n<&> \\{}"_qs);
    EXPECT_EQ(info->Label1->text(), ObjectList[sun].Nazev + u" ("_qs + PhraseText(1260) + u')');
    // The outer ring reuses the row keyed by the object number; a row for each ring would give 2
    // here.
    EXPECT_EQ(sqlite3("personal.dbm", u"select count(*) from PoznObjekt"_qs), QStringList{"1"});
    info->close();
    ChartMode = 2;
}

TEST_F(InfoWindowTest, ANoteTableOfEarlierVersionsIsMadeToKeepText)
{
    sql("personal.dbm", u"drop table PoznObjekt"_qs);
    // SQLite gives a column declared "memo" numeric affinity, so '007' would be stored there as
    // the integer 7. The typeof check below passes only if the column keeps text.
    sql("personal.dbm", u"create table PoznObjekt (ID integer not null, Pozice integer, text memo)"_qs);
    // This older row must survive the change of the table, with its ID and text intact.
    sql("personal.dbm", u"insert into PoznObjekt values (31, 0, 'ascendent')"_qs);
    startWithNatal();
    showFor(entryOf(1));
    info->memo3->setPlainText(u"007"_qs);
    info->close();
    EXPECT_EQ(sqlite3("personal.dbm", u"select ID || ':' || typeof(text) || ':' || text from PoznObjekt order by ID"_qs),
              (QStringList{u"1:text:007"_qs, u"31:text:ascendent"_qs}));
}

TEST_F(InfoWindowTest, ClosingTheMainWindowSavesTheOpenNoteFirst)
{
    startWithNatal();
    showFor(entryOf(1));
    // The case never closes the detail window itself, so the text can reach the file only through
    // the closing of the main window.
    info->memo3->setPlainText(u"naposledy"_qs);
    window->close();
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(sqlite3("personal.dbm", u"select text from PoznObjekt where ID = 1"_qs), QStringList{u"naposledy"_qs});
}

TEST_F(InfoWindowTest, ARefusedNoteIsToldAndKept)
{
    startWithNatal();
    showFor(entryOf(1));
    // The trigger comes after showFor(), when the note row already exists. It blocks updates only,
    // so what fails is the save on closing.
    window->tables().FDConnectionPesrsonal.exec(
        u"create trigger refuse before update on PoznObjekt begin select raise(abort, 'read-only'); end"_qs);
    info->memo3->setPlainText(u"nesmazat"_qs);
    info->close();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith(PhraseText(1610))) << messages.last().toStdString();
    db::Dataset& notes = window->tables().TablePoznObjekt;
    // The refused text stays in the dataset as a pending update, so what the user typed is not
    // lost.
    EXPECT_TRUE(notes.hasPendingUpdates());
    EXPECT_EQ(notes.text(u"Text"_qs), u"nesmazat"_qs);
}

TEST_F(InfoWindowTest, TextsOfAnItemAndOfACuspWithItsAspects)
{
    startWithNatal();
    // Sign and house are read from the computed chart, so the rules below fit whatever the
    // calculation gives.
    const int sunSign = BodyPositions[2][1].znameni, sunHouse = BodyPositions[2][1].Dum;
    // Picks a different house within 1 to 12: house 5 gives 6, and house 12 gives 12 % 12 + 1 = 1.
    const int otherHouse = sunHouse % 12 + 1;
    const int cuspSign = CuspSign(2, 1);
    addRules({
        {1, 1, 0, 0, 0, 0, 0, 0, "Sun any", "a"},
        {1, 1, sunSign, 0, 0, 0, 0, 0, "Sun sign", "b"},
        {1, 1, 0, sunHouse, 0, 0, 0, 0, "Sun house", "c"},
        {1, 1, 0, otherHouse, 0, 0, 0, 0, "Sun other house", "d"},
        {1, 31, cuspSign, 0, 0, 0, 0, 0, "Cusp 1 sign", "e"},
        {1, 31, 0, 0, 0, 0, 0, 0, "Cusp 1 any sign", "f"},
        {1, 4, 0, 0, 1, 31, 0, 0, "Venus conjunction cusp 1", "g"},
    });
    showFor(entryOf(1));
    // In key order: sign 0 with a house sorts before the sign.
    EXPECT_EQ(info->memo1->toPlainText(), u"Sun any\na\n\nSun house\nc\n\nSun sign\nb\n\n"_qs);

    // A cusp with an aspect to Venus: the pair stored Venus first is found.
    const int venus = entryOf(4);
    // The aspect is written into both mirrored cells, so it is found whichever of the two items is
    // taken as the row. Aspect 1 is the conjunction.
    for (AspectCell* c : {&AspectGrid[2][venus][31], &AspectGrid[2][31][venus]}) *c = AspectCell{1, 2.5, 2.5, 8};
    showFor(31);
    // "Cusp 1 any sign" is absent because a cusp rule must name the exact sign; sign 0 is no
    // wildcard here, unlike for the Sun.
    EXPECT_EQ(info->memo1->toPlainText(), u"Cusp 1 sign\ne\n\nVenus conjunction cusp 1\ng\n\n"_qs);
    // The chart may hold other aspects to cusp 1, so the expected count is taken from the grid: 30
    // entries and 12 cusps, without cusp 1 itself.
    EXPECT_EQ(info->GridAspekt->rowCount(), [&] {
        int n = 0;
        for (int i = 1; i <= 42; ++i) n += i != 31 && AspectGrid[2][31][i].Aspect != 0;
        return n;
    }());

    // Without houses (the core keeps the old cusps): no house rule matches,
    // the house shows "?".
    HousesKnown[2] = 0;
    showFor(entryOf(1));
    EXPECT_EQ(info->memo1->toPlainText(), u"Sun any\na\n\nSun sign\nb\n\n"_qs);
    EXPECT_EQ(positionValue(199), u"?"_qs);
    info->close();
}

TEST_F(InfoWindowTest, PartnerItemsAgainstTheNatalChart)
{
    startWithNatal();
    const int sun = entryOf(1), mars = entryOf(5);
    // A partner chart set by hand: Mars in natal house 7, trine the natal Sun.
    ChartMode = 3;
    HousesKnown[3] = 1;
    PL& partnerMars = BodyPositions[3][5];
    partnerMars.znameni = 3;
    // The two houses differ on purpose: Dum is the house in the partner's own chart and DumNat the
    // one in the natal chart. The rule for house 7 matches only through DumNat.
    partnerMars.Dum = 4;
    partnerMars.DumNat = 7;
    // CrossAspect returns a const reference to the grid cell itself. Writing through it sets the
    // cell that is read for this pair, without repeating the row and column order here.
    const_cast<AspectCell&>(CrossAspect(3, mars, sun)) = AspectCell{4, 121, 1, 6};
    // Typ 2 is for partner charts and 3 for transits, so the third row must stay out in mode 3.
    // The fourth has the right kind but names the natal object first.
    addRules({
        {2, 5, 0, 0, 0, 0, 0, 7, "Mars in natal house 7", "a"},
        {2, 5, 0, 0, 4, 1, 0, 0, "Mars trine Sun", "b"},
        {3, 5, 0, 0, 0, 0, 0, 7, "Transit Mars in house 7", "c"},
        {2, 1, 0, 0, 4, 5, 0, 0, "Sun trine Mars, the wrong way round", "d"},
    });

    showFor(100 + mars);
    EXPECT_EQ(info->Label1->text(), ObjectList[mars].Nazev + u" ("_qs + PhraseText(1260) + u')');
    EXPECT_EQ(info->Label3->text(), PhraseText(1259) + u':');
    EXPECT_EQ(info->memo1->toPlainText(), u"Mars in natal house 7\na\n\nMars trine Sun\nb\n\n"_qs);
    EXPECT_EQ(positionValue(313), u"7"_qs);
    ASSERT_EQ(info->GridAspekt->rowCount(), 1);
    EXPECT_EQ(info->GridAspekt->item(0, 1)->text(), ObjectList[sun].Nazev);

    // The natal Sun: the same pair, partner object first.
    showFor(sun);
    EXPECT_EQ(info->Label1->text(), ObjectList[sun].Nazev);
    EXPECT_EQ(info->Label3->text(), PhraseText(1257) + u':');
    EXPECT_EQ(info->memo1->toPlainText(), u"Mars trine Sun\nb\n\n"_qs);

    // A natal cusp gets no texts in a two-chart mode.
    const_cast<AspectCell&>(CrossAspect(3, mars, 31)) = AspectCell{1, 1, 1, 6};
    showFor(31);
    // The aspect itself is still listed in the grid; only the texts are left out.
    EXPECT_EQ(info->GridAspekt->rowCount(), 1);
    EXPECT_TRUE(info->memo1->toPlainText().isEmpty());
    info->close();
    ChartMode = 2;
}

TEST_F(InfoWindowTest, DegreeSymbolismOfTheWholeDegreeReducedIntoTheCircle)
{
    startWithNatal();
    // Only these degree texts, whatever the shipped file holds.
    window->tables().FDConnectionTexty.exec(u"delete from Symbol"_qs);
    // Two rows share type 1 and degree 0, and the earlier one has to win. Type 2 has a row with
    // empty texts, which must give neither a heading nor a blank paragraph.
    window->tables().FDConnectionTexty.exec(
        u"insert into Symbol values (1, 0, 'první', 'prvý', 'first'), (1, 0, 'druhý', 'druhý', 'second'),"
        " (3, 0, 'třetí', 'tretí', 'third'), (2, 0, '', '', '')"_qs);
    window->tables().TableSymbol.refresh();
    // Exactly 360 has to come out as degree 0, the degree of the rows above; taken as 360 it would
    // match none of them.
    BodyPositions[2][1].delka = 360.0;
    showFor(entryOf(1));
    EXPECT_EQ(info->DetailDegree, 0);
    // The expected text is read from NoteColumn, so the case holds in whichever of the three
    // languages is active.
    const QString first = window->tables().TableSymbol.isOpen() ? [&] {
        db::Dataset& s = window->tables().TableSymbol;
        s.locate({u"Typ"_qs, u"Uhel"_qs}, {1, 0});
        return s.text(NoteColumn);
    }() : QString();
    // The two lists run in parallel: the position of NoteColumn selects the word. A column not
    // listed gives index -1, for which value() returns an empty string.
    const QString third = QStringList{u"třetí"_qs, u"tretí"_qs, u"third"_qs}.value(
        QStringList{u"NoteCZ"_qs, u"NoteSK"_qs, u"NoteEN"_qs}.indexOf(NoteColumn));
    EXPECT_EQ(info->memo2->toPlainText(), PhraseText(561).toUpper() + u":\n"_qs + first + u"\n\n"_qs +
                                              PhraseText(563).toUpper() + u":\n"_qs + third + u"\n\n"_qs);
    info->close();
}

}  // namespace
}  // namespace caelivo
