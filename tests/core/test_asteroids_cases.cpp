// Table Asteroid as the loader finds it (shipped, short, long, damaged),
// table AsteroidEpoch missing, short or damaged, an asteroid without elements, the node of elements with another epoch,
// and the generator's conversion of the minor-planet list.
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "core/Sun.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "tests/fixtures/DataFiles.h"
#include "tools/asteroids/AsteroidTsv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace caelivo;

namespace {

class AsteroidTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(caelivo::testing::buildDataFiles(dir.path(), {u"program"_qs}), u""_qs);
        program.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadWrite);
        ResetCoreState();
    }

    void load()
    {
        db::Dataset table(u"Asteroid"_qs);
        table.openTable(program, u"Asteroid"_qs);
        LoadAsteroids(table);
    }

    void loadEpochs() { LoadAsteroidEpochs(program); }

    // Longitude, latitude and distance of asteroid k at `jd`.
    std::array<double, 3> position(int k, double jd)
    {
        CalcAsteroid(jd, k, 0);
        const AsteroidPosition& p = AsteroidPositions[0][k];
        return {p.delka, p.sirka, p.Vzdalenost_Geo};
    }

    void insert(const QVariantList& row)
    {
        program.exec(u"INSERT INTO Asteroid (ID, Nazev, JD, Epoch, m, w, n, i, e, Den) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_qs,
                     row);
    }

    QTemporaryDir dir;
    db::Connection program;
};

const QVariantList kCeres = {1, u"Ceres"_qs, 2459800.5, 2000, 334.327, 73.53, 80.27, 10.59, 0.0786, 2.7666};

QVariantList Row(int id, const QString& name, const QVariant& e, const QVariant& den, const QVariant& m = 10.0)
{
    return {id, name, 2459800.5, 2000, m, 73.53, 80.27, 10.59, e, den};
}

}  // namespace

TEST_F(AsteroidTable, ShippedRowsAllHaveElementsAndTheirOwnGlyphRows)
{
    load();
    for (int k = 1; k <= kAsteroidCount; ++k) {
        EXPECT_TRUE(AsteroidHasElements(k)) << k;
        EXPECT_FALSE(AsteroidNames[k].isEmpty()) << k;
        // Epochs inside the asteroid years 1930-2070.
        EXPECT_GT(AsteroidElements[k].JD, 2425977.5) << k;
        EXPECT_LT(AsteroidElements[k].JD, 2476732.5) << k;
        EXPECT_EQ(AsteroidElements[k].Epoch, 2000) << k;
    }
    const char* glyphRows[] = {"Ceres", "Pallas", "Juno", "Vesta"};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(AsteroidNames[k], QString::fromLatin1(glyphRows[k - 1]));
    EXPECT_EQ(AsteroidNames[17], u"Chiron"_qs);
}

// Rows in ID order, not in the order they were written; rows past the 26th
// unused; damaged rows without elements; a short table leaves the rest empty.
TEST_F(AsteroidTable, DamagedShortAndLongTables)
{
    program.exec(u"DELETE FROM Asteroid"_qs);
    insert(Row(5, u"Five"_qs, 0.1, 2.5));
    insert(Row(2, u"NoAxis"_qs, 0.1, 0.0));
    insert(Row(1, u"Good"_qs, 0.1, 2.5));
    insert(Row(3, u"Open"_qs, 1.0, 2.5));
    insert(Row(4, u"Text"_qs, 0.1, 2.5, u"abc"_qs));
    insert(Row(6, u"Null"_qs, QVariant(), 2.5));
    insert(Row(7, u"Negative"_qs, -0.1, 2.5));
    insert(Row(8, u"Minus"_qs, 0.1, -1.0));
    load();
    const struct {
        int k;
        const char* name;
        bool elements;
    } expected[] = {{1, "Good", true},   {2, "NoAxis", false},   {3, "Open", false},  {4, "Text", false},
                    {5, "Five", true},   {6, "Null", false},     {7, "Negative", false}, {8, "Minus", false}};
    for (const auto& x : expected) {
        EXPECT_EQ(AsteroidNames[x.k], QString::fromLatin1(x.name)) << x.k;
        EXPECT_EQ(AsteroidHasElements(x.k), x.elements) << x.name;
    }
    for (int k = 9; k <= kAsteroidCount; ++k) {
        EXPECT_FALSE(AsteroidHasElements(k));
        EXPECT_TRUE(AsteroidNames[k].isEmpty());
    }

    for (int id = 9; id <= 30; ++id) insert(Row(id, QStringLiteral("A%1").arg(id), 0.1, 2.5));
    load();
    EXPECT_EQ(AsteroidNames[26], u"A26"_qs);
    EXPECT_TRUE(AsteroidHasElements(26));
}

TEST_F(AsteroidTable, MissingColumnGivesNoElementsAndNoException)
{
    program.exec(u"ALTER TABLE Asteroid DROP COLUMN Den"_qs);
    load();
    EXPECT_EQ(AsteroidNames[1], u"Ceres"_qs);
    for (int k = 1; k <= kAsteroidCount; ++k) EXPECT_FALSE(AsteroidHasElements(k));
}

// The epoch table as a file may hold it: missing a column, emptied, cut
// short to a few rows of one asteroid with damaged and foreign rows among
// them. Whatever is missing runs on the single elements of table Asteroid,
// and a moment nearer to their epoch than to any row's takes them too.
TEST_F(AsteroidTable, MissingOrShortEpochTableFallsBackToTheSingleElements)
{
    load();
    const double y1850 = 2396758.5, y2022 = 2459800.5 + 30;
    const std::array<double, 3> singleCeres1850 = position(1, y1850), singlePallas1850 = position(2, y1850);
    const std::array<double, 3> singleCeres2022 = position(1, y2022);

    loadEpochs();
    for (int k = 1; k <= kAsteroidCount; ++k) EXPECT_GT(AsteroidEpochCount(k), 700) << k;
    const std::array<double, 3> fullCeres1850 = position(1, y1850);
    EXPECT_GT(std::fabs(std::remainder(fullCeres1850[0] - singleCeres1850[0], 360.0)), 1) << "the epochs change 1850";

    // Only Ceres's two epochs around 1850, an unknown name and damaged rows.
    program.exec(u"CREATE TABLE Kept AS SELECT * FROM AsteroidEpoch WHERE Nazev = 'Ceres' AND JD BETWEEN ? AND ?"_qs,
                 {y1850 - 200, y1850 + 200});
    program.exec(u"DELETE FROM AsteroidEpoch"_qs);
    program.exec(u"INSERT INTO AsteroidEpoch SELECT * FROM Kept"_qs);
    const QString insertRow = u"INSERT INTO AsteroidEpoch (Nazev, JD, m, w, n, i, e, Den) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_qs;
    program.exec(insertRow, {u"Nobody"_qs, y2022, 1.0, 2.0, 3.0, 4.0, 0.1, 2.5});
    program.exec(insertRow, {u"Ceres"_qs, y1850 + 1, 1.0, 2.0, 3.0, 4.0, 1.5, 2.5});
    program.exec(insertRow, {u"Ceres"_qs, y1850 - 1, u"abc"_qs, 2.0, 3.0, 4.0, 0.1, 2.5});
    program.exec(insertRow, {u"Pallas"_qs, y1850, 1.0, 2.0, 3.0, 4.0, 0.1, QVariant()});
    loadEpochs();
    EXPECT_EQ(AsteroidEpochCount(1), 2);
    for (int k = 2; k <= kAsteroidCount; ++k) EXPECT_EQ(AsteroidEpochCount(k), 0) << k;
    EXPECT_EQ(position(1, y1850), fullCeres1850);
    EXPECT_EQ(position(2, y1850), singlePallas1850);
    EXPECT_EQ(position(1, y2022), singleCeres2022) << "nearer to the single elements' epoch";

    // Loading table Asteroid again forgets the epochs of the earlier rows.
    load();
    EXPECT_EQ(AsteroidEpochCount(1), 0);
    EXPECT_EQ(position(1, y1850), singleCeres1850);

    for (const char* change :
         {"DELETE FROM AsteroidEpoch", "ALTER TABLE AsteroidEpoch DROP COLUMN Den", "DROP TABLE AsteroidEpoch"}) {
        program.exec(u"DROP TABLE IF EXISTS AsteroidEpoch"_qs);
        program.exec(u"CREATE TABLE AsteroidEpoch AS SELECT * FROM Kept"_qs);
        loadEpochs();
        ASSERT_EQ(AsteroidEpochCount(1), 2);
        program.exec(QString::fromLatin1(change));
        loadEpochs();
        for (int k = 1; k <= kAsteroidCount; ++k) EXPECT_EQ(AsteroidEpochCount(k), 0) << change;
        EXPECT_EQ(position(1, y1850), singleCeres1850) << change;
    }
}

// Epochs left for their first use are read from the file as it is then, by
// the first asteroid computed, and give the positions of epochs read at once;
// loading table Asteroid again or forgetting the source drops a read still
// waiting, and a connection closed by the first use leaves the single
// elements without an exception.
TEST_F(AsteroidTable, EpochsReadAtTheirFirstUseMatchThoseReadAtOnce)
{
    const double y1850 = 2396758.5;
    load();
    loadEpochs();
    const std::array<double, 3> atOnce = position(1, y1850);

    load();
    const std::array<double, 3> single = position(1, y1850);
    ASSERT_NE(atOnce, single);
    LoadAsteroidEpochsOnFirstUse(program);
    EXPECT_EQ(position(1, y1850), atOnce) << "read by the first asteroid computed";
    EXPECT_GT(AsteroidEpochCount(1), 700);

    for (const bool reload : {true, false}) {
        load();
        LoadAsteroidEpochsOnFirstUse(program);
        if (reload)
            load();
        else
            ForgetAsteroidEpochSource();
        EXPECT_EQ(position(1, y1850), single) << "the waiting read dropped, reload " << reload;
        EXPECT_EQ(AsteroidEpochCount(1), 0);
    }

    load();
    LoadAsteroidEpochsOnFirstUse(program);
    program.close();
    EXPECT_EQ(position(1, y1850), single) << "connection closed before the first use";
    EXPECT_EQ(AsteroidEpochCount(1), 0);
}

// An asteroid without elements stands still at 0 degrees, not retrograde;
// the computation ends.
TEST(Asteroid, WithoutElementsStandsAtZero)
{
    ResetCoreState();
    SignRulers[1] = 5;
    CalcAsteroid(2451545.0, 7, 3);
    const AsteroidPosition& p = AsteroidPositions[3][7];
    EXPECT_EQ(p.delka, 0);
    EXPECT_EQ(p.retr, 0);
    EXPECT_EQ(p.znameni, 1);
    EXPECT_EQ(p.Vladce, 5);
}

// The node of elements of another epoch is moved to the J2000 equinox
// first, so two rows describing the same orbit give the same position; the
// last evaluation's Sun is left in slot 6.
TEST(Asteroid, NodeOfAnotherEpochAndTheSunOfSlotSix)
{
    ResetCoreState();
    AsteroidElements[1] = {2459800.5, 2000, 334.327, 73.53, 80.27, 10.59, 0.0786, 2.7666};
    AsteroidElements[2] = AsteroidElements[1];
    AsteroidElements[2].Epoch = 1950;
    AsteroidElements[2].n = 80.27 - 50 * 0.013967;
    const double jd = 2460100.5;
    CalcAsteroid(jd, 1, 0);
    CalcAsteroid(jd, 2, 0);
    EXPECT_NEAR(AsteroidPositions[0][1].delka, AsteroidPositions[0][2].delka, 1e-9);
    EXPECT_NEAR(AsteroidPositions[0][1].sirka, AsteroidPositions[0][2].sirka, 1e-9);

    const double sunAfter = BodyPositions[6][1].delka;
    CalcSun(jd + 1 / 1440.0, 5);
    EXPECT_EQ(sunAfter, BodyPositions[5][1].delka);
}

TEST(AsteroidGenerator, RowsFromTheMinorPlanetList)
{
    const QByteArray json = R"json({"fields":["full_name","neo","epoch_mjd","e","a","i","om","w","ma"],
        "data":[["     1 Ceres (A801 AA)","N","59800",".0786357","2.766619","10.586795","80.266436","73.531625","334.32717"],
                ["  2060 Chiron (1977 UB)","N","59800.25","0.3762722","13.711322","6.92081","209.29926","339.53219","188.84205"],
                ["       (2022 OU15)","N","59800","0.57","30.2","21.1","325.1","304.7","9.8"]]})json";
    QString error;
    const QString rows = caelivo::tools::AsteroidRows(json, {2060, 1}, &error);
    EXPECT_EQ(error, u""_qs);
    EXPECT_EQ(rows, u"ID\tNazev\tJD\tEpoch\tm\tw\tn\ti\te\tDen\n"
                    "1\tChiron\t2459800.75\t2000\t188.84205\t339.53219\t209.29926\t6.92081\t0.3762722\t13.711322\n"
                    "2\tCeres\t2459800.5\t2000\t334.32717\t73.531625\t80.266436\t10.586795\t0.0786357\t2.766619\n"_qs);

    EXPECT_EQ(caelivo::tools::AsteroidRows(json, {1, 3}, &error), u""_qs);
    EXPECT_TRUE(error.contains(u"3"_qs)) << error.toStdString();
    const QByteArray missing = R"json({"fields":["full_name","epoch_mjd","e","a","i","om","w","ma"],
        "data":[["     1 Ceres (A801 AA)","59800",null,"2.7","10.5","80.2","73.5","334.3"]]})json";
    EXPECT_EQ(caelivo::tools::AsteroidRows(missing, {1}, &error), u""_qs);
    EXPECT_TRUE(error.contains(u"value for e"_qs)) << error.toStdString();
    EXPECT_EQ(caelivo::tools::AsteroidRows("not json", {1}, &error), u""_qs);
}
