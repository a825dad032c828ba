// The rules of the persons and events tables, with a fake of the windows.
#include "core/Phrases.h"
#include "forms/WindowFlags.h"
#include "people/PersonsStore.h"
#include "people/PostingRules.h"
#include "tests/people/PeopleFixture.h"

#include <QFile>

#include <sqlite3.h>

namespace caelivo {
namespace {

using testing::dateTime;

constexpr qint64 kShippedEvent = 1735732800;  // the example person's event

// The tests change the tables as the program would and then look in two places: at the file by
// SQL, since a change may still wait in a table, and at the fake windows, which record messages,
// prompts and calls.
class Store : public testing::PeopleFixture {
protected:
    // Beside the example person (1, with one event): Eva (2) with three
    // events, and the place 7.
    void prepareFile(db::Connection& file) override
    {
        file.exec(QStringLiteral("INSERT INTO Osoby (ID, Jmeno, Sex, Datum, Misto) VALUES (2, 'Eva', 0, 30000.5, 7)"));
        // The second event is at another place than its neighbours, so moving the cursor onto it
        // must also change the current place.
        file.exec(QStringLiteral("INSERT INTO Event (ID, Osoba, Nazev, Datum, Misto) VALUES "
                                 "(100, 2, 'Promoce', 36000.25, 7), (101, 2, 'Svatba', 37000.75, 8), "
                                 "(102, 2, 'Stěhování', 38000.5, 7)"));
        file.exec(QStringLiteral("INSERT INTO Mista (ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES "
                                 "(7, 'Brno', 'Brno', 'Brno', 49.195, 16.608, 84), "
                                 "(8, 'Praha', 'Praha', 'Prague', 50.088, 14.421, 84)"));
    }

    db::Dataset& osoby() { return people.TableOsoby; }
    db::Dataset& events() { return people.TableEvent; }

    // The posting rules check names and take values from the window only while it is open; tab 0
    // is for persons and tab 1 for events. A test that does not call this posts as another writer.
    void openPersonsWindow(int tab)
    {
        PersonsFormOpen = 1;
        windows.tab = tab;
    }

    void deleteEva();

    void writeNote(int person)
    {
        QFile note(path(QStringLiteral("RTF/note%1.rtf").arg(person)));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        note.write("note");
    }
};

// Deletes Eva: her events and note go at once, her row waits in the table.
void Store::deleteEva()
{
    writeNote(2);
    ASSERT_TRUE(osoby().locate(QStringLiteral("ID"), 2));
    // Removing a person has two halves: events and note are deleted at once, while the row itself
    // is only marked and leaves the file when the table's pending updates are written.
    osoby().remove();

    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Event WHERE Osoba = 2")), 0) << "events at once";
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Event WHERE Osoba = 1")), 1);
    EXPECT_EQ(events().findRow(QStringLiteral("Osoba"), 2), -1) << "the events table is read again";
    EXPECT_GE(events().findRow(QStringLiteral("ID"), kShippedEvent), 0);
    EXPECT_FALSE(QFile::exists(path(u"RTF/note2.rtf")));
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Osoby WHERE ID = 2")), 1) << "the row waits";
    EXPECT_TRUE(osoby().hasPendingUpdates());
    EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(Store, ADeletedPersonLeavesTheFileWithTheNextPost)
{
    deleteEva();
    ASSERT_TRUE(osoby().locate(QStringLiteral("ID"), 1));
    osoby().edit();
    osoby().setValue(QStringLiteral("Jmeno"), QStringLiteral("Jan Novák ml."));
    // Posting a change to another person writes all that waits in the table, Eva's deletion
    // included.
    osoby().post();
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Osoby WHERE ID = 2")), 0);
    EXPECT_FALSE(osoby().hasPendingUpdates());
}

TEST_F(Store, ADeletedPersonLeavesTheFileAtClose)
{
    deleteEva();
    // The other way for the waiting row to get out: closing writes the pending updates without any
    // further post.
    EXPECT_TRUE(ApplyPendingAtClose({&people.TableOsoby}));
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Osoby WHERE ID = 2")), 0);
}

TEST_F(Store, TheLastPersonIsNeverDeletedWhateverAFilterShows)
{
    // A filter showing one of two persons: that one is not the last.
    osoby().setFilter([](const db::Record& r) { return r.value(QStringLiteral("ID")).toInt() == 1; });
    osoby().setFiltered(true);
    ASSERT_EQ(osoby().recordCount(), 1);
    // Allowed although the filter shows a single row, because the rule counts the persons held in
    // the table and Eva is still among them, only hidden.
    osoby().remove();
    EXPECT_TRUE(windows.messages.isEmpty());
    osoby().setFiltered(false);

    // Eva is the last one held, though the file still has both.
    ASSERT_EQ(osoby().recordCount(), 1);
    EXPECT_THROW(osoby().remove(), SilentAbort);
    EXPECT_EQ(windows.messages, QStringList{PhraseText(1209)});
    EXPECT_EQ(osoby().recordCount(), 1);
    // The refusal comes before anything is deleted, so the events of the last person are still in
    // the file.
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Event WHERE Osoba = 2")), 3);
}

TEST_F(Store, ANameOfBlanksIsRefusedWithItsPromptAndTheRowStaysInEditing)
{
    openPersonsWindow(0);
    osoby().insert();
    osoby().setValue(QStringLiteral("Jmeno"), QStringLiteral("   "));
    EXPECT_THROW(osoby().post(), SilentAbort);
    EXPECT_EQ(windows.personPrompt, PhraseText(1139));
    EXPECT_EQ(osoby().state(), db::DatasetState::Insert);
    osoby().cancel();

    openPersonsWindow(1);
    // No name is set here at all, and that is refused in the same way as a name of blanks.
    events().insert();
    EXPECT_THROW(events().post(), SilentAbort);
    EXPECT_EQ(windows.eventPrompt, PhraseText(72));
    EXPECT_EQ(events().state(), db::DatasetState::Insert);
}

TEST_F(Store, APersonSavedFromThePersonsWindowTakesItsValues)
{
    openPersonsWindow(0);
    // The place of the new person is the current row of the places table, so the cursor is set
    // before posting. It returns below as Misto = 7.
    ASSERT_TRUE(people.TableMista.locate(QStringLiteral("ID"), 7));
    EditedZone = 0.9622222222222222;  // Brno's mean time in 1850
    // The order is sex, day, time. They are joined when the row is posted: day -18109 and time
    // 0.34375 give -18109.34375, the time being subtracted because the day is negative.
    windows.person = {2, dateTime(1850, 6, 1), 8.25 / 24};
    osoby().insert();
    osoby().setValue(QStringLiteral("Jmeno"), QStringLiteral("Anna"));
    osoby().post();
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("person editing"), QStringLiteral("person edited")}));

    const QVariant id = osoby().value(QStringLiteral("ID"));
    ASSERT_TRUE(id.isValid()) << "the row has its key from the file";
    const db::QueryResult row =
        personal.query(QStringLiteral("SELECT Datum, Zona, Sex, Misto FROM Osoby WHERE ID = ?"), {id});
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0], (QVariantList{-18109.34375, 0.9622222222222222, qint64(2), qint64(7)}));
    const double stored = row.rows[0][0].toDouble();
    EXPECT_EQ(DecodeDateTime(DatePart(stored)), (CalendarMoment{1850, 6, 1, 0, 0, 0, 0}));
    EXPECT_EQ(TimePart(stored), 8.25 / 24);
}

TEST_F(Store, AnotherWriterStoresWhatItWroteWithoutTheWindowsChecks)
{
    osoby().insert();
    osoby().setValue(QStringLiteral("Sex"), 1);
    // The window is closed, so a row without a name is stored and the window is not called at all.
    osoby().post();
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Osoby WHERE Jmeno IS NULL AND Sex = 1")), 1);
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(Store, PostingTheSlotsPersonReloadsItAndTheTemporaryPersonIsKept)
{
    ChartMode = 2;
    // The slot in use is Persons[ChartMode]. Its person has the key of the row being posted, so
    // the post loads that slot again; with slot 4 holding person 5 below, the same post loads
    // nothing.
    Persons[2].ID = 2;
    TemporaryPersonId = 2;
    ASSERT_TRUE(osoby().locate(QStringLiteral("ID"), 2));
    osoby().edit();
    osoby().setValue(QStringLiteral("Jmeno"), QStringLiteral("Eva K."));
    osoby().post();
    EXPECT_EQ(windows.personLoads, 1);
    // Zero means that there is no temporary person any more: once saved, the person is an ordinary
    // one.
    EXPECT_EQ(TemporaryPersonId, 0);

    ChartMode = 4;
    Persons[4].ID = 5;
    osoby().edit();
    osoby().setValue(QStringLiteral("Jmeno"), QStringLiteral("Eva"));
    osoby().post();
    EXPECT_EQ(windows.personLoads, 1) << "another slot's person";

    // An event saved for the temporary person keeps it too.
    TemporaryPersonId = 2;
    events().insert();
    events().setValue(QStringLiteral("Osoba"), 2);
    events().setValue(QStringLiteral("Nazev"), QStringLiteral("Tranzit"));
    events().post();
    EXPECT_EQ(TemporaryPersonId, 0);
}

TEST_F(Store, AnEventSavedFromThePersonsWindowTakesItsValuesAndANewKey)
{
    openPersonsWindow(1);
    ASSERT_TRUE(people.TableMista.locate(QStringLiteral("ID"), 8));
    // The new event belongs to the current person and lies at the current place, so both cursors
    // are set before posting and show up as Osoba = 1 and Misto = 8.
    ASSERT_TRUE(osoby().locate(QStringLiteral("ID"), 1));
    EditedZone = 2;
    windows.event = {dateTime(2024, 7, 1), 0.5};
    // Read before the first post, so the first key cannot be smaller; it may be larger if the
    // clock moves on meanwhile.
    const qint64 before = LocalClockSecond();
    qint64 keys[2] = {0, 0};
    for (qint64& key : keys) {
        events().insert();
        events().setValue(QStringLiteral("Nazev"), QStringLiteral("Výlet"));
        events().post();
        key = events().value(QStringLiteral("ID")).toLongLong();
    }
    EXPECT_NE(keys[0], keys[1]) << "two events saved within a second";
    EXPECT_GE(keys[0], before);
    const db::QueryResult row =
        personal.query(QStringLiteral("SELECT Osoba, Datum, Misto, Zona FROM Event WHERE ID = ?"), {keys[1]});
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0], (QVariantList{qint64(1), dateTime(2024, 7, 1, 12), qint64(8), 2.0}));
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("event editing")));
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("event edited")));
}

TEST_F(Store, ANewEventKeyIsTheClocksSecondOrTheNextFreeOne)
{
    EXPECT_EQ(NewEventKey(kShippedEvent), kShippedEvent + 1) << "taken in the file";
    // The key from the line before was not stored in the file, so NewEventKey must remember what
    // it gave out and not rely on the table alone.
    EXPECT_EQ(NewEventKey(kShippedEvent), kShippedEvent + 2) << "handed out already";
    EXPECT_EQ(NewEventKey(2000000000), 2000000000);
}

// Keys run ahead of the clock (events saved faster than one a second): the
// next free key is found by one statement, whatever the length of the run,
// through an index on Event.ID; gaps are filled and NULL keys hold nothing.
TEST_F(Store, ANewEventKeyAheadOfTheClockIsOneIndexedQuery)
{
    constexpr qint64 clock = 1800000000;
    // One transaction for all rows, otherwise SQLite would commit each of the thousands of inserts
    // on its own.
    personal.begin();
    for (qint64 k = clock; k < clock + 5000; ++k)
        personal.exec(QStringLiteral("INSERT INTO Event (ID, Osoba, Nazev) VALUES (?, 2, 'E')"), {k});
    // Leaves clock + 5000 free between the run and the last key. The row with a NULL key is there
    // because NULL in a comparison can spoil a search for the next free number.
    personal.exec(QStringLiteral("INSERT INTO Event (ID, Osoba, Nazev) VALUES (?, 2, 'E'), (NULL, 2, 'bez klíče')"),
                  {clock + 5001});
    personal.commit();

    int statements = 0;
    // SQLite calls back at the start of each statement. The callback is a plain C function
    // pointer, so the lambda can capture nothing and gets the counter through the context pointer.
    sqlite3_trace_v2(
        personal.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void*) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &statements);
    const qint64 key = NewEventKey(clock);
    // Tracing is switched off before the next queries, which would otherwise be counted too.
    sqlite3_trace_v2(personal.handle(), 0, nullptr, nullptr);
    EXPECT_EQ(key, clock + 5000) << "the gap before the last key";
    EXPECT_EQ(statements, 1);
    EXPECT_EQ(NewEventKey(clock), clock + 5002) << "past the one handed out and the next held";

    // The last column of a query plan row is its description in words, which names an index when
    // the search uses one.
    const QString plan = personal.query(QStringLiteral("EXPLAIN QUERY PLAN SELECT 1 FROM Event WHERE ID = ?"), {clock})
                             .rows.front().last().toString();
    EXPECT_TRUE(plan.contains(u"INDEX")) << plan.toStdString();
}

// A file made before the index existed gets it at its first open; a
// read-only one opens without it.
TEST(EventKeyIndex, IsMadeInAnOlderFileWhenItOpens)
{
    QTemporaryDir dir;
    // The builder returns the text of an error, so an empty text means that the file was made.
    ASSERT_EQ(testing::buildDataFiles(dir.path(), {QStringLiteral("personal")}), u"");
    const QString file = dir.filePath(QStringLiteral("personal.dbm"));
    // Looks through a connection of its own that is closed on return, so it sees what is in the
    // file and holds nothing open while the tables are tested. Any index that has ID among its
    // columns counts.
    auto indexed = [&] {
        db::Connection c;
        c.open(file, db::OpenMode::ReadOnly);
        return c.query(QStringLiteral("SELECT count(*) FROM pragma_index_list('Event') l, pragma_index_info(l.name) i "
                                      "WHERE i.name = 'ID'"))
                   .rows.front().front().toInt() > 0;
    };
    {
        db::Connection c;
        c.open(file, db::OpenMode::ReadWrite);
        c.exec(QStringLiteral("DROP INDEX EventID"));
    }
    ASSERT_FALSE(indexed());
    // Read-only has to come first: opening for writing makes the index, after which the read-only
    // case would find it there and prove nothing.
    for (db::OpenMode mode : {db::OpenMode::ReadOnly, db::OpenMode::ReadWrite}) {
        db::Connection personal;
        personal.open(file, mode);
        PeopleDatasets people;
        ASSERT_NO_THROW(OpenPeopleTables(personal, people));
        ClosePeopleTables(people);
        EXPECT_EQ(indexed(), mode == db::OpenMode::ReadWrite);
    }
}

TEST_F(Store, AnEventListLeftEmptyBySavingIsToldToTheWindow)
{
    openPersonsWindow(1);
    // The saved event does not belong to person 99, so the filter hides it as soon as it is posted
    // and the list ends up with no rows.
    events().setFilter([](const db::Record& r) { return r.value(QStringLiteral("Osoba")).toInt() == 99; });
    events().setFiltered(true);
    events().insert();
    events().setValue(QStringLiteral("Nazev"), QStringLiteral("Jinde"));
    events().post();
    EXPECT_EQ(windows.calls.last(), QStringLiteral("event edited, none left"));
}

TEST_F(Store, TheEventCursorLoadsTheTransitSlotWhileThePickerFollowsIt)
{
    struct Case {
        const char* what;
        EventPickerState picker;
        bool ready;
        int loads;
    };
    // The slot is loaded in two situations: the search is shown with text and focus and the main
    // window is ready, or the grid has the focus, where readiness does not matter.
    const Case cases[] = {
        {"picker hidden", {false, false, false, false}, true, 0},
        {"search with text and focus", {true, true, true, false}, true, 1},
        {"search with text, no focus", {true, true, false, false}, true, 0},
        {"search with focus, no text", {true, false, true, false}, true, 0},
        {"main window not ready", {true, true, true, false}, false, 0},
        {"grid with the focus", {false, false, false, true}, false, 1},
    };
    events().setFilter([](const db::Record& r) { return r.value(QStringLiteral("Osoba")).toInt() == 2; });
    events().setFiltered(true);
    for (const Case& c : cases) {
        windows.picker = c.picker;
        MainFormReady = c.ready;
        events().first();
        // Reset after first(), which may itself move the cursor and load the slot; only the step
        // made by next() is counted.
        windows.eventLoads = 0;
        events().next();
        EXPECT_EQ(windows.eventLoads, c.loads) << c.what;
    }

    openPersonsWindow(1);
    // With no picker active, the movement is followed by the persons window instead. The step to
    // event 101 makes its place 8 current and sends its moment 37000.75 to the window as day 37000
    // and time 0.75.
    windows.picker = {};
    events().first();
    ASSERT_EQ(events().value(QStringLiteral("ID")).toLongLong(), 100);
    events().next();
    EXPECT_EQ(events().value(QStringLiteral("ID")).toLongLong(), 101);
    EXPECT_EQ(people.TableMista.value(QStringLiteral("ID")).toInt(), 8) << "the event's place is current";
    ASSERT_FALSE(windows.moments.empty());
    EXPECT_EQ(windows.moments.back(), (std::pair<double, double>{37000, 0.75}));
}

TEST_F(Store, ALockedFileKeepsThePersonAndItsEvents)
{
    db::Connection other;
    other.open(path(u"personal.dbm"), db::OpenMode::ReadWrite);
    // The second connection holds the write lock, so deleting the events, the first half of
    // removing a person, cannot succeed.
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(osoby().locate(QStringLiteral("ID"), 2));
    EXPECT_THROW(osoby().remove(), ChangeNotSaved);
    // Released before the checks, since an exclusive lock can also keep out the reading of the
    // file below.
    other.rollback();
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_TRUE(windows.messages[0].startsWith(PhraseText(1610))) << windows.messages[0].toStdString();
    EXPECT_GE(osoby().findRow(QStringLiteral("ID"), 2), 0);
    // The failure leaves no half of the deletion: the row is still in the table, nothing waits to
    // be written and all three events remain.
    EXPECT_FALSE(osoby().hasPendingUpdates());
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Event WHERE Osoba = 2")), 3);
}

}  // namespace
}  // namespace caelivo
