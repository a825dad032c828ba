// Start-up of the core, the shared chart state and its loaders.
#include "CoreFixture.h"

#include "core/CoreTables.h"
#include "core/OrbDefaults.h"
#include "core/Phrases.h"
#include "core/Settings.h"

#include <QFile>

using namespace caelivo;
using caelivo::testing::CoreFixture;

namespace {

using CoreStart = CoreFixture;

TEST_F(CoreStart, FreshStartWithoutSettings)
{
    EXPECT_EQ(MinYear, 1);
    EXPECT_EQ(MaxYear, 3000);
    EXPECT_EQ(AsteroidYearFrom, 1930);
    EXPECT_EQ(AsteroidYearTo, 2070);
    EXPECT_EQ(EventToShow, -1);
    EXPECT_EQ(NewStateMode, 0);
    EXPECT_TRUE(QFileInfo(dir.filePath(u"RTF"_qs)).isDir());
    EXPECT_FALSE(Core.RtfDirectoryFailed);

    // With nothing stored, all objects are visible but only the first five aspects: 0, 60, 90, 120
    // and 180 degrees.
    LoadObjectVisibility();
    LoadAspectVisibility();
    for (int s = 0; s <= 4; ++s) {
        for (int j = 1; j <= 30; ++j) EXPECT_EQ(ObjectVisible[s][j], 1) << s << 'X' << j;
        for (int n = 1; n <= 20; ++n) EXPECT_EQ(AspectVisible[s][n], n <= 5 ? 1 : 0) << s << 'X' << n;
    }
}

TEST_F(CoreStart, AspectTableInItsFixedOrder)
{
    // The place in this list is the aspect's number, which also indexes AspectVisible and ends the
    // setting names, as in UkazAspekt4X6 for 72 degrees. Moving an entry would give stored
    // settings another meaning.
    const int angles[] = {0, 60, 90, 120, 180, 72, 144, 45, 135, 40, 80, 160, 30, 150, 36, 108, 51, 102, 154, 32};
    const char* const abbreviations[] = {"K",  "S",   "Q",  "T",   "O",  "KV", "2KV", "SQ", "SSQ", "NO",
                                         "2NO", "4NO", "PS", "KVK", "DC", "3DC", "SE", "2SE", "3SE", "UP"};
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(AspectList[n].Uhel, angles[n - 1]) << n;
        EXPECT_EQ(AspectList[n].Zkratka, QLatin1StringView(abbreviations[n - 1])) << n;
    }
}

TEST_F(CoreStart, StoredVisibilityValues)
{
    const struct {
        const char* value;
        byte object;   // default "1"
        byte aspect6;  // default "0"
    } cases[] = {{"0", 0, 0}, {"1", 1, 1}, {"2", 0, 0}, {"true", 0, 0}, {"", 1, 0}};
    // Only the text "1" shows an entry. An empty value falls back to the default, which differs
    // between objects and aspects; anything else, even "true", hides it.
    for (const auto& c : cases) {
        WriteSetting(u"UkazObjekt3X7"_qs, QString::fromUtf8(c.value));
        WriteSetting(u"UkazAspekt4X6"_qs, QString::fromUtf8(c.value));
        LoadObjectVisibility();
        LoadAspectVisibility();
        EXPECT_EQ(ObjectVisible[3][7], c.object) << '"' << c.value << '"';
        EXPECT_EQ(AspectVisible[4][6], c.aspect6) << '"' << c.value << '"';
        // The neighbouring entry has no stored value and must keep its default.
        EXPECT_EQ(ObjectVisible[3][8], 1);
    }
}

// The hundreds of a number choose the group and the rest is the index in it, so 272 is
// PartNames[72] and 365 is StarList[65]. The first and last numbers of groups are tested together
// with the gaps around them, where a wrong limit would read past an array.
TEST_F(CoreStart, ObjectNamesOfEveryGroupAndEmptyForInvalidNumbers)
{
    ObjectNames[1] = u"Sun"_qs;
    ObjectNames[20] = u"Antivertex"_qs;
    AsteroidNames[1] = u"Ceres"_qs;
    AsteroidNames[26] = u"Last"_qs;
    PartNames[72] = u"Part 72"_qs;
    StarList[65].Nazev = u"Star 65"_qs;
    const struct {
        int number;
        const char* name;
    } cases[] = {
        {1, "Sun"},  {20, "Antivertex"}, {101, "Ceres"}, {126, "Last"}, {272, "Part 72"}, {365, "Star 65"},
        {0, ""},     {21, ""},           {100, ""},      {127, ""},     {199, ""},        {200, ""},
        {273, ""},   {300, ""},          {366, ""},      {399, ""},     {-5, ""},         {1000, ""},
    };
    int entry = 0;
    for (const auto& c : cases) ObjectList[++entry].Cislo = c.number;
    FillObjectNames();
    entry = 0;
    for (const auto& c : cases) EXPECT_EQ(ObjectList[++entry].Nazev, QLatin1StringView(c.name)) << c.number;
    EXPECT_TRUE(ObjectList[30].Nazev.isEmpty()) << "trailing empty entries";
}

TEST_F(CoreStart, OrbTableFromTableOrder)
{
    // Three rows, in the order they were inserted: NULL, a text that is no
    // number, a fraction and values out of range; every row past the third
    // takes the shipped orbs.
    personal.exec(u"delete from Orbis"_qs);
    personal.exec(u"insert into Orbis (o1, o2, o3, o18) values (8, 12, 13, -2)"_qs);
    personal.exec(u"insert into Orbis (o1, o2, o3, o18) values (NULL, 'abc', '6', 7.6)"_qs);
    personal.exec(u"insert into Orbis (o1, o2) values (1, 2)"_qs);
    reopenTables();
    // A value no load could produce, so the check of row 4 below fails if missing rows are merely
    // skipped.
    OrbTable[4][1] = 99;
    LoadOrbTable();
    EXPECT_EQ(OrbTable[1][1], 8);
    EXPECT_EQ(OrbTable[1][2], 12);
    // Orbs are kept within 0 to 12: 13 becomes 12 and -2 becomes 0. Values that are not whole
    // numbers are replaced by the default instead of being rounded.
    EXPECT_EQ(OrbTable[1][3], 12) << "clamped";
    EXPECT_EQ(OrbTable[1][18], 0) << "clamped";
    EXPECT_EQ(OrbTable[2][1], DefaultOrb(2, 1)) << "NULL";
    EXPECT_EQ(OrbTable[2][2], DefaultOrb(2, 2)) << "not a number";
    EXPECT_EQ(OrbTable[2][3], 6);
    EXPECT_EQ(OrbTable[2][18], DefaultOrb(2, 18)) << "not a whole number";
    EXPECT_EQ(OrbTable[3][2], 2);
    EXPECT_EQ(OrbTable[4][1], DefaultOrb(4, 1)) << "missing row";
    EXPECT_EQ(OrbTable[108][18], 0);
}

TEST_F(CoreStart, OrbTableWithMissingColumns)
{
    // The tables are closed before Orbis is replaced and opened again afterwards, so the load
    // works with the new columns and not with those of the dropped table.
    CloseCoreTables(tables);
    personal.exec(u"drop table Orbis"_qs);
    personal.exec(u"create table Orbis (o1 INTEGER, o2 INTEGER)"_qs);
    personal.exec(u"insert into Orbis values (5, 6)"_qs);
    OpenCoreTables(personal, program, tables, TableNastavAfterPost);
    LoadOrbTable();
    EXPECT_EQ(OrbTable[1][2], 6);
    // A column the table lacks takes the default, just as a NULL in an existing column does.
    EXPECT_EQ(OrbTable[1][3], DefaultOrb(1, 3));
}

TEST_F(CoreStart, ObjectShownOnlyWhenListedAndActive)
{
    ObjectList[1].Cislo = 1;
    ObjectList[2].Cislo = 301;
    // The second index is the list entry, not the object: this activates object 301, in slot 5
    // only.
    ObjectActive[5][2] = 1;
    EXPECT_FALSE(IsObjectShown(1, 5));
    EXPECT_TRUE(IsObjectShown(301, 5));
    EXPECT_FALSE(IsObjectShown(301, 0));
    ObjectActive[0][30] = 1;  // an empty entry never matches
    EXPECT_FALSE(IsObjectShown(0, 0));
    ObjectList[3].Cislo = 150;  // a hand-edited setting naming no object
    ObjectActive[0][3] = 1;
    // 150 falls into the gap between the last asteroid, 126, and the next group, so being listed
    // and active is not enough.
    EXPECT_FALSE(IsObjectShown(150, 0));

    const struct {
        int object;
        bool expected;
    } cases[] = {{1, true}, {10, true}, {11, false}, {100, false}, {101, true}, {199, true}, {200, false}, {0, true}};
    // This test goes by range alone: 199 counts as an asteroid although no asteroid has that
    // number, and 0 counts as well.
    for (const auto& c : cases) EXPECT_EQ(IsPlanetOrAsteroid(c.object), c.expected) << c.object;
}

TEST(CoreStartup, AFileNamedRtfInTheWayIsRecordedAndStartUpGoesOn)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // InitCore creates RTF below the current directory, so the test has to move there. A plain
    // file of that name then makes creating the directory fail.
    QDir::setCurrent(dir.path());
    QFile blocker(dir.filePath(u"RTF"_qs));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ResetCoreState();
    InitCore();
    EXPECT_TRUE(Core.RtfDirectoryFailed);
    EXPECT_EQ(AspectList[5].Uhel, 180) << "start-up went on";
    EXPECT_EQ(PhraseColumn, u"CZ"_qs);
    // The current directory belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(previous);
}

TEST(CoreState, ResetRestoresStartValues)
{
    // The key is above 2147483647, the largest signed 32-bit number, so a narrower ID field would
    // not return it unchanged.
    Persons[2].ID = 4102444800LL;  // an event key past 2038
    EXPECT_EQ(Persons[2].ID, 4102444800LL);
    BodyPositions[6][10].delka = 5;
    EventToShow = 7;
    ResetCoreState();
    EXPECT_EQ(Persons[2].ID, 0);
    EXPECT_EQ(BodyPositions[6][10].delka, 0);
    EXPECT_EQ(EventToShow, -1);
    // Equal addresses show that the name is a reference into Core. A separate copy could be left
    // behind when the state is reset.
    EXPECT_EQ(&Persons, &Core.Persons) << "the named arrays are the state object's";
}

#ifdef CAELIVO_CHECK_BOUNDS
// Built only with CAELIVO_CHECK_BOUNDS, since without checked indexes these accesses would be
// undefined behaviour and need not end the program.
TEST(CoreStateDeathTest, IndexOutOfBoundsStopsTheProgram)
{
    // In this style GoogleTest starts the test program anew for each death check instead of only
    // forking, which is the sounder way when threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Volatile keeps the compiler from knowing the index, so the check has to happen at run time.
    // 7 and 11 are one past the last slot and the last body.
    volatile int slot = 7;
    volatile int body = 11;
    EXPECT_DEATH(BodyPositions[slot][1].delka = 1, "out of bounds");
    EXPECT_DEATH(BodyPositions[0][body].delka = 1, "out of bounds");
    // This index lies below the range, as the points are numbered above the ten bodies; the lower
    // limit needs its own check.
    EXPECT_DEATH((void)PointPositions[0][10], "out of bounds");
}
#endif

}  // namespace
