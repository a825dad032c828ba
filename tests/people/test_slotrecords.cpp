// Rows of persons, events and places in a chart slot and back, and the zone
// and Julian day of a slot around a clock change.
#include "core/Phrases.h"
#include "people/SlotRecords.h"
#include "tests/people/PeopleFixture.h"

#include <limits>
#include <tuple>

namespace caelivo {
namespace {

using testing::dateTime;

constexpr int kAlfaState = 9001;     // Zona +1, summer time +2 in 2020
constexpr int kMissingState = 9999;  // no row in Stat
constexpr int kPlace = 90001;   // in Alfa

// Everything a slot holds, for comparing two slots.
auto fields(const Clovek& c)
{
    // make_tuple copies the values, so fields(filledSlot()) stays valid after the temporary slot
    // is gone; std::tie would keep references into it. A field of Clovek left out of this list is
    // not compared by any test that goes through fields().
    return std::make_tuple(c.ID, c.Jmeno, c.Sex, c.Datum, c.Cas, c.Zona, c.CasNeznamy, c.JD, c.Dum, c.MistoID, c.MistoNazev,
                    c.MistoSirka, c.MistoDelka, c.stat);
}

// A slot full of values no loader writes, to see what a loader leaves.
Clovek filledSlot()
{
    // The values are picked to show up when left over: zone 3 is expected by no test here as a
    // computed zone, and Sex = 1 with CasNeznamy = 1 differ from the 2 and 0 that an event row
    // must give.
    Clovek c;
    c.ID = 77;
    c.Jmeno = QStringLiteral("before");
    c.Sex = 1;
    c.Datum = 100;
    c.Cas = 0.5;
    c.Zona = 3;
    c.CasNeznamy = 1;
    c.JD = 2415118.375;
    c.Dum = 4;
    c.MistoID = 5;
    c.MistoNazev = QStringLiteral("somewhere");
    c.MistoSirka = 10;
    c.MistoDelka = 20;
    c.stat = 6;
    return c;
}

// Adds one state with a summer time rule and two places to the file. The helpers write rows by SQL
// and hand back the table positioned on them, so a test can feed the loaders values that the
// normal way of posting would refuse.
class SlotRecords : public testing::PeopleFixture {
protected:
    void prepareFile(db::Connection& file) override
    {
        // The base zone of the state is 1, which holds outside the rule's period. No row is made
        // for kMissingState, so looking it up finds nothing.
        file.exec(QStringLiteral("INSERT INTO Stat (ID, StatCZ, StatSK, StatEN, Zona, Skupina, Kod) VALUES "
                                 "(?, 'Alfa', 'Alfa', 'Alfa', 1, 1, 'AA')"),
                  {kAlfaState});
        // The European rule of 2020: +2 from 29 March 02:00 to 25 October 03:00.
        file.exec(QStringLiteral("INSERT INTO LC VALUES (?, 2020, 1, 1, ?, ?, 2, NULL, NULL, NULL)"),
                  {kAlfaState, dateTime(2020, 3, 29, 2), dateTime(2020, 10, 25, 3)});
        // The three names of the first place differ, so that reading the wrong language column is
        // noticed. The second place has a number and NULL everywhere else, for the case of a place
        // that exists but cannot be used.
        file.exec(QStringLiteral("INSERT INTO Mista (ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES "
                                 "(?, 'Vídeň', 'Viedeň', 'Vienna', 48.2085, 16.3721, ?), "
                                 "(90002, NULL, NULL, NULL, NULL, NULL, NULL)"),
                  {kPlace, kAlfaState});
    }

    // Inserts a person row straight into the file's table and makes it the
    // current row of TableOsoby.
    const db::Dataset& personRow(const QVariantList& values)
    {
        // The values must come in the order of the column list, with the key first, since the
        // lookup below takes values.front() as the ID.
        personal.exec(QStringLiteral("INSERT INTO Osoby (ID, Jmeno, Sex, Datum, Misto, Necas) VALUES (?, ?, ?, ?, ?, ?)"),
                      values);
        // The row went in through the connection and not through the table, so the table has to
        // read the file again before it can find it.
        people.TableOsoby.refresh();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a reference. That reference is to the shared table: the
        // next call moves its cursor, so load the row before asking for another.
        EXPECT_TRUE(people.TableOsoby.locate(column::ID, values.front()));
        return people.TableOsoby;
    }

    // Same as personRow for the events table; the order is ID, Osoba, Nazev, Datum, Misto.
    const db::Dataset& eventRow(const QVariantList& values)
    {
        personal.exec(QStringLiteral("INSERT INTO Event (ID, Osoba, Nazev, Datum, Misto) VALUES (?, ?, ?, ?, ?)"), values);
        people.TableEvent.refresh();
        EXPECT_TRUE(people.TableEvent.locate(column::ID, values.front()));
        return people.TableEvent;
    }
};

// Each row is loaded over a full slot, so a field that the loader forgets keeps its old value and
// fails the comparison. The fields that do not belong to the row are then compared with an
// untouched filled slot.
TEST_F(SlotRecords, PersonRowsFillTheirFieldsOfTheSlot)
{
    const QVariant null;
    const struct {
        const char* what;
        QVariantList row;  // ID, Jmeno, Sex, Datum, Misto, Necas
        QString name;
        int sex;
        double date, time;
        int place;
        int unknownTime;
    } cases[] = {
        {"with birth time", {501, QStringLiteral("Anna"), 0, dateTime(1985, 4, 12, 7, 30), kPlace, 0},
         QStringLiteral("Anna"), 0, dateTime(1985, 4, 12), 7.5 / 24, kPlace, 0},
        {"without birth time", {502, QStringLiteral("Bohuš"), 1, dateTime(1990, 1, 2, 12), kPlace, 1},
         QStringLiteral("Bohuš"), 1, dateTime(1990, 1, 2), 0.5, kPlace, 1},
        // Before 1899-12-30 the stored number is negative and the time of
        // day is subtracted from the day count.
        {"born in 1850", {503, QStringLiteral("Cyril"), 2, dateTime(1850, 6, 1, 8, 15), kPlace, 0},
         QStringLiteral("Cyril"), 2, dateTime(1850, 6, 1), 8.25 / 24, kPlace, 0},
        {"a sex outside 0 to 2 is not given", {504, QStringLiteral("Dana"), 7, dateTime(2000, 2, 29), kPlace, 0},
         QStringLiteral("Dana"), 2, dateTime(2000, 2, 29), 0, kPlace, 0},
        {"a negative sex is not given", {505, QStringLiteral("Emil"), -1, dateTime(2000, 3, 1), kPlace, 0},
         QStringLiteral("Emil"), 2, dateTime(2000, 3, 1), 0, kPlace, 0},
        {"empty name, sex, place and unknown time", {506, null, null, dateTime(1970, 5, 5, 5, 5), null, null},
         QString(), 0, dateTime(1970, 5, 5), (5 * 60 + 5) / 1440.0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clovek slot = filledSlot();
        ASSERT_TRUE(LoadPersonRow(personRow(c.row), slot));
        EXPECT_EQ(slot.ID, c.row.front().toLongLong());
        EXPECT_EQ(slot.Jmeno, c.name);
        EXPECT_EQ(slot.Sex, c.sex);
        // The day must be whole also for negative numbers. 1 June 1850, 08:15 is stored as
        // -18109.34375 and must split into day -18109 and time 0.34375; rounding down would give
        // day -18110 instead.
        EXPECT_EQ(slot.Datum, c.date);
        // The time comes out of one number that also carries the day count, which costs some of
        // its last bits; hence a tolerance and not equality.
        EXPECT_NEAR(slot.Cas, c.time, 1e-9);
        EXPECT_EQ(slot.MistoID, c.place);
        EXPECT_EQ(slot.CasNeznamy, c.unknownTime);
        // Place, zone, Julian day and house system are not the row's.
        const Clovek before = filledSlot();
        // std::tie takes references to named objects only, which is why the expected slot is held
        // in a variable here and not built inside the call.
        EXPECT_EQ(std::tie(slot.Zona, slot.JD, slot.Dum, slot.MistoNazev, slot.MistoSirka, slot.MistoDelka, slot.stat),
                  std::tie(before.Zona, before.JD, before.Dum, before.MistoNazev, before.MistoSirka, before.MistoDelka,
                           before.stat));
    }
}

// A refused row must change nothing at all: the loader returns false and the slot still equals
// filledSlot(), with no half of the new person in it. The same date values are tried on the
// persons and on the events.
TEST_F(SlotRecords, ARowWithoutAReadableDateLeavesTheSlot)
{
    const QVariant null;
    const struct {
        const char* what;
        QVariant datum;
    } cases[] = {
        {"no date", null},
        {"a text", QStringLiteral("yesterday")},
        {"past the last year", dateTime(3001, 1, 1)},
        {"past the calendar", 1e300},
    };
    qint64 id = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clovek slot = filledSlot();
        // The rows of earlier cases stay in the file for the whole test, so each case needs a key
        // of its own. The person and the event of a case can share it, being in different tables.
        ++id;
        EXPECT_FALSE(LoadPersonRow(personRow({id, QStringLiteral("Filip"), 1, c.datum, kPlace, 0}), slot));
        EXPECT_EQ(fields(slot), fields(filledSlot()));
        EXPECT_FALSE(LoadEventRow(eventRow({id, 1, QStringLiteral("Cesta"), c.datum, kPlace}), slot));
        EXPECT_EQ(fields(slot), fields(filledSlot()));
    }
    // The first supported year still loads.
    Clovek slot;
    // The refusal has a lower neighbour that must pass: 1 January of year 1 at 06:00, a large
    // negative number, gives back its whole day.
    EXPECT_TRUE(LoadPersonRow(personRow({700, QStringLiteral("Gita"), 0, dateTime(1, 1, 1, 6), kPlace, 0}), slot));
    EXPECT_EQ(slot.Datum, dateTime(1, 1, 1));
}

TEST_F(SlotRecords, AnEventRowIsAMomentWithKnownTimeAndNoSex)
{
    // Event keys are seconds since 1970 and pass 2^31 in 2038.
    const qint64 key = 2200000000;
    Clovek slot = filledSlot();
    // An event row has no column for sex or unknown time, so the loader sets them itself: 2 and 0,
    // over the 1 and 1 that the filled slot brings.
    ASSERT_TRUE(LoadEventRow(eventRow({key, 1, QStringLiteral("Svatba"), dateTime(2020, 10, 25, 2, 30), kPlace}), slot));
    EXPECT_EQ(slot.ID, key);
    EXPECT_EQ(slot.Jmeno, QStringLiteral("Svatba"));
    EXPECT_EQ(slot.Sex, 2);
    EXPECT_EQ(slot.Datum, dateTime(2020, 10, 25));
    EXPECT_NEAR(slot.Cas, 2.5 / 24, 1e-9);
    EXPECT_EQ(slot.MistoID, kPlace);
    EXPECT_EQ(slot.CasNeznamy, 0);
    // Zone and state stay at the old 3 and 6. They come from the place and from SetSlotMoment,
    // which the caller runs after this loader.
    EXPECT_EQ(slot.Zona, filledSlot().Zona);
    EXPECT_EQ(slot.stat, filledSlot().stat);
}

TEST_F(SlotRecords, APlaceRowGivesNameInTheLanguageStateAndCoordinates)
{
    db::Dataset& places = people.TableMista;
    const struct {
        QString column, name;
    } languages[] = {
        {QStringLiteral("NazevCZ"), QStringLiteral("Vídeň")},
        {QStringLiteral("NazevSK"), QStringLiteral("Viedeň")},
        {QStringLiteral("NazevEN"), QStringLiteral("Vienna")},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.column.toStdString());
        // LoadPlaceRow takes the name from the column that this global names, so it must be set
        // before the load.
        NazevColumn = l.column;
        ASSERT_TRUE(places.locate(column::ID, kPlace));
        Clovek slot = filledSlot();
        LoadPlaceRow(places, slot);
        EXPECT_EQ(slot.MistoID, kPlace);
        EXPECT_EQ(slot.MistoNazev, l.name);
        EXPECT_EQ(slot.stat, kAlfaState);
        EXPECT_DOUBLE_EQ(slot.MistoSirka, 48.2085);
        EXPECT_DOUBLE_EQ(slot.MistoDelka, 16.3721);
        EXPECT_EQ(slot.Zona, filledSlot().Zona) << "the zone waits for SetSlotMoment";
        EXPECT_EQ(slot.JD, filledSlot().JD);
    }
    // A place with nothing but its number has no coordinates to compute at.
    ASSERT_TRUE(places.locate(column::ID, 90002));
    // The row is found, so it is the loader that refuses it and not the lookup. Even the place
    // number is left at its old value.
    Clovek slot = filledSlot();
    EXPECT_FALSE(LoadPlaceRow(places, slot));
    EXPECT_EQ(fields(slot), fields(filledSlot()));
}

// Coordinates that another program or an older version left in the file:
// such a place is never read into a slot (no chart is computed at 91° or at
// a 300-digit number); the limits themselves are places.
TEST_F(SlotRecords, ADamagedPlaceIsNotReadIntoASlot)
{
    const struct {
        const char* what;
        QVariant sirka, delka;
        bool usable;
    } cases[] = {
        {"latitude 91", 91.0, 16.0, false},
        {"latitude -90.5", -90.5, 16.0, false},
        {"longitude 180.1", 48.0, 180.1, false},
        {"longitude 10^300", 48.0, 1e300, false},
        {"latitude as text", QStringLiteral("sever"), 16.0, false},
        {"latitude NULL", QVariant(), 16.0, false},
        {"longitude NULL", 48.0, QVariant(), false},
        {"longitude as a blob", 48.0, QByteArray("\x01\x02", 2), false},
        {"the poles and the date line", -90.0, 180.0, true},
        {"whole numbers", qint64(90), qint64(-180), true},
    };
    qint64 id = 91000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written by SQL because posting through the table refuses such coordinates, as the next
        // test shows. The key is raised inside the value list and the same id is looked up below.
        personal.exec(QStringLiteral("INSERT INTO Mista (ID, NazevCZ, Sirka, Delka, Stat) VALUES (?, 'X', ?, ?, ?)"),
                      {++id, c.sirka, c.delka, kAlfaState});
        people.TableMista.refresh();
        ASSERT_TRUE(people.TableMista.locate(column::ID, id));
        Clovek slot = filledSlot();
        // The limits belong to the valid range: latitude 90 and -90 and longitude 180 and -180
        // load, also when given as whole numbers, while 180.1 does not.
        EXPECT_EQ(LoadPlaceRow(people.TableMista, slot), c.usable);
        if (c.usable)
            EXPECT_EQ(slot.MistoID, id);
        else
            EXPECT_EQ(fields(slot), fields(filledSlot()));
    }
}

// Storing a place: whoever writes it, coordinates out of range, not numbers
// or missing are refused with phrase 2373 and the row stays in editing;
// nothing reaches the file.
TEST_F(SlotRecords, ADamagedPlaceIsRefusedWhenStored)
{
    db::Dataset& places = people.TableMista;
    const struct {
        const char* what;
        QVariant sirka, delka;
    } refused[] = {
        {"latitude 91", 91.0, 14.0},
        {"longitude -181", 50.0, -181.0},
        {"latitude as text", QStringLiteral("padesát"), 14.0},
        {"no longitude", 50.0, QVariant()},
        {"infinite", std::numeric_limits<double>::infinity(), 14.0},
    };
    // The places already in the file are counted first, so the check after the loop needs no
    // knowledge of how many there are.
    const qint64 before = fileCount(QStringLiteral("SELECT count(*) FROM Mista"));
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // The list of messages is emptied for each case, because the check below wants exactly one
        // message and not those of the cases before.
        windows.messages.clear();
        places.insert();
        places.setValue(QStringLiteral("NazevCZ"), QStringLiteral("Nikde"));
        places.setValue(column::Sirka, c.sirka);
        places.setValue(column::Delka, c.delka);
        // The rule first shows its phrase and then throws, so post() ends without storing and the
        // table remains in Insert with the typed values still in it.
        EXPECT_THROW(places.post(), SilentAbort);
        EXPECT_EQ(places.state(), db::DatasetState::Insert);
        EXPECT_EQ(windows.messages, QStringList{PhraseText(2373)});
        // The refused row is still being edited; it is dropped here so that the next case starts
        // with a row of its own.
        places.cancel();
    }
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Mista")), before);

    // An edit that breaks a stored place is refused the same way.
    ASSERT_TRUE(places.locate(column::ID, kPlace));
    places.edit();
    places.setValue(column::Sirka, 148.2);
    EXPECT_THROW(places.post(), SilentAbort);
    places.cancel();
    // The value is read from the file, since the table itself has just held the wrong latitude.
    EXPECT_EQ(fileValue(QStringLiteral("SELECT Sirka FROM Mista WHERE ID = ?"), {kPlace}).toDouble(), 48.2085);

    places.insert();
    places.setValue(QStringLiteral("NazevCZ"), QStringLiteral("Jižní pól"));
    places.setValue(column::Sirka, -90.0);
    // A longitude given as text is accepted when the text reads as a number in range; "padesát"
    // above does not.
    places.setValue(column::Delka, QStringLiteral("0"));
    places.post();
    // The count below reads the file, so changes that the table may still hold are written out
    // first.
    ApplyPendingUpdates(places);
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Mista WHERE NazevCZ = 'Jižní pól'")), 1);
}

// Numbers of places are 64-bit wherever a row is read: a person's or an
// event's place beyond 32 bits is not cut to another place.
TEST_F(SlotRecords, PlaceNumbersBeyond32BitsAreKept)
{
    // 4294967296 + 90001 = 4295057297. Its lower 32 bits are exactly kPlace, so a number cut to 32
    // bits would point to a place that exists and the error would pass unnoticed without this
    // test.
    constexpr qint64 far = (qint64(1) << 32) + kPlace;
    Clovek slot = filledSlot();
    // No place has this number. The loader takes it from the row as it is and does not look it up.
    ASSERT_TRUE(LoadPersonRow(personRow({qint64(31), QStringLiteral("Daleko"), 1, dateTime(1990, 1, 1, 12), far, 0}), slot));
    EXPECT_EQ(slot.MistoID, far);
    ASSERT_TRUE(LoadEventRow(eventRow({qint64(3100), qint64(31), QStringLiteral("Cesta"), dateTime(2000, 1, 1), far}), slot));
    EXPECT_EQ(slot.MistoID, far);
    EXPECT_FALSE(people.TableMista.locate(column::ID, qint64(slot.MistoID))) << "not the place " << kPlace;
}

// Each case gives a local reading and the universal time it must become, which is the local time
// less the zone. On 25 October 03:00 still counts as summer, so it gives 01:00, while 03:01 has
// zone 1 and gives 02:01.
TEST_F(SlotRecords, ZoneAndJulianDayFollowTheStatesClock)
{
    const struct {
        const char* what;
        int state;
        CalendarMoment local, universal;
        double zone;
    } cases[] = {
        {"a minute before summer time", kAlfaState, {2020, 3, 29, 1, 59}, {2020, 3, 29, 0, 59}, 1},
        {"the first summer hour", kAlfaState, {2020, 3, 29, 3, 0}, {2020, 3, 29, 1, 0}, 2},
        {"the last moment of summer time", kAlfaState, {2020, 10, 25, 3, 0}, {2020, 10, 25, 1, 0}, 2},
        {"a minute after it", kAlfaState, {2020, 10, 25, 3, 1}, {2020, 10, 25, 2, 1}, 1},
        {"before the rules' years", kAlfaState, {1850, 6, 1, 8, 15}, {1850, 6, 1, 7, 15}, 1},
        {"across midnight", kAlfaState, {2020, 7, 1, 1, 30}, {2020, 6, 30, 23, 30}, 2},
        {"a state without a row", kMissingState, {2020, 7, 1, 12, 0}, {2020, 7, 1, 12, 0}, 0},
        {"no state", -1, {2020, 7, 1, 12, 0}, {2020, 7, 1, 12, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clovek slot = filledSlot();
        slot.stat = c.state;
        // The moment is encoded and split the way a loader leaves it in a slot, a whole day in
        // Datum and a fraction in Cas.
        const double local = EncodeDateTime(c.local);
        slot.Datum = DatePart(local);
        slot.Cas = TimePart(local);
        // With no zone given, it is worked out from slot.stat and the local reading, replacing the
        // old 3. A state that is not found gives zone 0, so local time is then taken as universal
        // time.
        SetSlotMoment(slot);
        EXPECT_EQ(slot.Zona, c.zone);
        // 1e-8 of a day is a little under a millisecond, far finer than the whole minutes of the
        // cases but wide enough for rounding in a number of this size.
        EXPECT_NEAR(slot.JD, JulianDayOf(c.universal), 1e-8);
        EXPECT_EQ(slot.Datum, DatePart(local)) << "the local reading stays";
        EXPECT_EQ(slot.Cas, TimePart(local));
    }
}

TEST_F(SlotRecords, AGivenZoneIsTakenAsItIs)
{
    Clovek slot = filledSlot();
    slot.stat = kAlfaState;  // would give +2 on this day
    const double local = dateTime(2020, 7, 1, 12);
    slot.Datum = DatePart(local);
    slot.Cas = TimePart(local);
    // The second argument takes the place of the state's rules: 12:00 less 5.5 hours is 06:30,
    // where the state would have given 10:00.
    SetSlotMoment(slot, 5.5);
    EXPECT_EQ(slot.Zona, 5.5);
    EXPECT_NEAR(slot.JD, JulianDayOf({2020, 7, 1, 6, 30}), 1e-8);
}

TEST_F(SlotRecords, AStoredPersonLoadsBackEqual)
{
    db::Dataset& persons = people.TableOsoby;
    NazevColumn = QStringLiteral("NazevCZ");
    ASSERT_TRUE(people.TableMista.locate(column::ID, kPlace));
    const struct {
        const char* what;
        QString name;
        int sex;
        CalendarMoment local;
        int unknownTime;
    } cases[] = {
        {"with birth time in summer", QStringLiteral("Hana"), 0, {1985, 7, 12, 7, 30, 15, 250}, 0},
        {"without birth time", QStringLiteral("Ivo"), 1, {1990, 1, 2, 12, 0}, 1},
        {"born in 1850", QStringLiteral("Jakub"), 2, {1850, 6, 1, 23, 59, 59, 999}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clovek slot;
        slot.ID = -1;
        slot.Jmeno = c.name;
        slot.Sex = byte(c.sex);
        slot.CasNeznamy = byte(c.unknownTime);
        const double local = EncodeDateTime(c.local);
        slot.Datum = DatePart(local);
        slot.Cas = TimePart(local);
        // The place has to be loaded before the moment is set, because SetSlotMoment finds the
        // zone through the state that the place brings.
        LoadPlaceRow(people.TableMista, slot);
        SetSlotMoment(slot);

        persons.insert();
        StorePersonRow(persons, slot);
        persons.post();
        const qint64 id = persons.value(column::ID).toLongLong();
        ASSERT_GT(id, 0);
        // Compared exactly: joining day and time again must give the same number that was split.
        // The 1850 case at 23:59:59.999 would show a time subtracted the wrong way or a carry into
        // the next day.
        EXPECT_EQ(fileValue(QStringLiteral("SELECT Datum FROM Osoby WHERE ID = ?"), {id}).toDouble(), local);
        EXPECT_EQ(fileValue(QStringLiteral("SELECT Zona FROM Osoby WHERE ID = ?"), {id}).toDouble(), slot.Zona);

        // A fresh slot from the row, with place and moment as the main
        // window's loader completes them.
        persons.first();
        ASSERT_TRUE(persons.locate(column::ID, id));
        Clovek loaded;
        ASSERT_TRUE(LoadPersonRow(persons, loaded));
        ASSERT_TRUE(people.TableMista.locate(column::ID, qint64(loaded.MistoID)));
        LoadPlaceRow(people.TableMista, loaded);
        SetSlotMoment(loaded);
        // The key was given out when the row was posted, so it is the one field in which the
        // stored slot may differ. All others, the Julian day included, must be equal to the last
        // bit.
        slot.ID = id;
        EXPECT_EQ(fields(loaded), fields(slot));
    }
}

TEST_F(SlotRecords, AnEditedPersonKeepsItsKey)
{
    db::Dataset& persons = people.TableOsoby;
    personRow({800, QStringLiteral("Karel"), 1, dateTime(1960, 3, 3, 3, 3), kPlace, 0});
    Clovek slot;
    ASSERT_TRUE(LoadPersonRow(persons, slot));
    slot.Jmeno = QStringLiteral("Karel st.");
    slot.CasNeznamy = 1;
    // Set by hand because LoadPersonRow leaves the zone alone and SetSlotMoment is not called in
    // this test.
    slot.Zona = 1;
    // StorePersonRow writes into the current row of the table, so edit() or insert() beforehand
    // decides whether a person is changed or added.
    persons.edit();
    StorePersonRow(persons, slot);
    persons.post();
    EXPECT_EQ(fileValue(QStringLiteral("SELECT Jmeno FROM Osoby WHERE ID = 800")).toString(), QStringLiteral("Karel st."));
    // The helper just reads the number in the first field; here it is the value of Necas and not a
    // count.
    EXPECT_EQ(fileCount(QStringLiteral("SELECT Necas FROM Osoby WHERE ID = 800")), 1);
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Osoby WHERE Jmeno LIKE 'Karel%'")), 1);
}

TEST_F(SlotRecords, AStoredEventLoadsBackEqual)
{
    db::Dataset& events = people.TableEvent;
    NazevColumn = QStringLiteral("NazevEN");
    const qint64 key = 2200000001;
    Clovek slot;
    slot.ID = key;
    slot.Jmeno = QStringLiteral("Stěhování");
    // Set to what LoadEventRow gives to any event, otherwise the comparison at the end could not
    // hold.
    slot.Sex = 2;
    const double local = dateTime(2020, 10, 25, 2, 30);  // the repeated hour
    slot.Datum = DatePart(local);
    slot.Cas = TimePart(local);
    ASSERT_TRUE(people.TableMista.locate(column::ID, kPlace));
    LoadPlaceRow(people.TableMista, slot);
    SetSlotMoment(slot);
    // 02:30 occurs twice on this day, and the rule takes the first, in summer time: zone 2 and
    // 00:30 universal time. Both loads must choose the same one for the Julian days to agree.
    ASSERT_EQ(slot.Zona, 2);

    events.insert();
    // The last argument is the person to whom the event belongs; it ends up in Osoba. The key is
    // set apart from it in the next line.
    StoreEventRow(events, slot, 1);
    events.setValue(column::ID, key);
    events.post();
    EXPECT_EQ(fileCount(QStringLiteral("SELECT Osoba FROM Event WHERE ID = ?"), {key}), 1);
    EXPECT_EQ(fileValue(QStringLiteral("SELECT Zona FROM Event WHERE ID = ?"), {key}).toDouble(), 2);

    ASSERT_TRUE(events.locate(column::ID, key));
    Clovek loaded;
    // Set wrong on purpose: the comparison at the end holds only if the loader clears it.
    loaded.CasNeznamy = 1;
    ASSERT_TRUE(LoadEventRow(events, loaded));
    ASSERT_TRUE(people.TableMista.locate(column::ID, qint64(loaded.MistoID)));
    LoadPlaceRow(people.TableMista, loaded);
    SetSlotMoment(loaded);
    EXPECT_EQ(fields(loaded), fields(slot));
}

}  // namespace
}  // namespace caelivo
