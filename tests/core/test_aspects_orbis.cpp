// The orb table: the rows personal.dbm ships, their generator, and the
// loader's repair of a damaged table Orbis.
#include "CoreFixture.h"

#include "core/CoreTables.h"
#include "core/OrbDefaults.h"
#include "tools/orbis/OrbisTsv.h"

#include <QFile>

using namespace caelivo;
using caelivo::testing::CoreFixture;

namespace {

using Orbis = CoreFixture;

// Every row of table Orbis in table order, o1..o18 as stored (NULL invalid).
QList<QVariantList> orbisRows(db::Connection& c)
{
    QStringList columns;
    for (int k = 1; k <= 18; ++k) columns << QStringLiteral("o%1").arg(k);
    // Naming o1 to o18 in the SELECT fixes each cell's position: column c of a returned row is o(c
    // + 1), whatever order a rebuilt table holds its columns in.
    return c.query(QStringLiteral("SELECT %1 FROM Orbis ORDER BY rowid").arg(columns.join(u", "))).rows;
}

TEST_F(Orbis, ShippedRowsAreSymmetricBlocksOfWholeDegrees)
{
    const QList<QVariantList> rows = orbisRows(personal);
    // Six blocks of 18 rows, one square of 18 by 18 orbs each.
    ASSERT_EQ(rows.size(), 108);
    for (int r = 0; r < 108; ++r) {
        for (int c = 0; c < 18; ++c) {
            const QVariant v = rows[r][c];
            // The type is checked before the value, because toInt() turns a NULL or a text into 0,
            // which would pass the range check below.
            ASSERT_EQ(v.typeId(), QMetaType::LongLong) << "row " << r + 1 << " o" << c + 1;
            EXPECT_GE(v.toInt(), 0);
            EXPECT_LE(v.toInt(), 12);
            // Rounds r down to the first row of its block, so that the mirrored cell is sought in
            // the same block. For r = 40 and c = 3, block is 36 and the partner is rows[39][4].
            const int block = r / 18 * 18;
            EXPECT_EQ(v, rows[block + c][r - block]) << "block of row " << r + 1 << " not symmetric at o" << c + 1;
        }
    }
    for (int block = 0; block < 6; ++block) EXPECT_EQ(rows[block * 18 + 17][17].toInt(), 0) << "star with star";
    EXPECT_EQ(rows[2][3].toInt(), 7) << "Mercury-Venus conjunction";
    EXPECT_EQ(rows[0][0].toInt(), 10) << "Sun-Sun conjunction";
    // Index 106 is table row 107, the 17th row of the last block.
    EXPECT_EQ(rows[5 * 18 + 16][0].toInt(), 0) << "a part with the Sun in a minor aspect";

    LoadOrbTable();
    for (int r = 1; r <= 108; ++r)
        for (int c = 1; c <= 18; ++c) ASSERT_EQ(OrbTable[r][c], DefaultOrb(r, c)) << r << ", " << c;
}

// tools/orbis writes the committed rows; a changed DefaultOrb needs a rerun.
TEST(OrbisSource, CommittedRowsAreWhatTheGeneratorWrites)
{
    QFile committed(caelivo::testing::dataSourcesDir() + u"/personal/Orbis.tsv"_qs);
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << committed.fileName().toStdString();
    // Compared byte for byte, so a difference in separators or line endings fails as well as a
    // changed orb.
    EXPECT_EQ(committed.readAll(), caelivo::tools::OrbisTsv());
}

TEST_F(Orbis, ShortTableGetsTheMissingRowsAndKeepsTheUsersOwn)
{
    // Row 5 lies before the cut made next, so a repair that rewrote the whole table would lose
    // this edit.
    personal.exec(u"UPDATE Orbis SET o3 = 11 WHERE rowid = 5"_qs);
    personal.exec(u"DELETE FROM Orbis WHERE rowid > 100"_qs);
    reopenTables();
    LoadOrbTable();
    EXPECT_EQ(OrbTable[5][3], 11);
    for (int r = 101; r <= 108; ++r)
        for (int c = 1; c <= 18; ++c) ASSERT_EQ(OrbTable[r][c], DefaultOrb(r, c)) << r << ", " << c;

    const QList<QVariantList> rows = orbisRows(personal);
    ASSERT_EQ(rows.size(), 108) << "the missing rows reach the file";
    EXPECT_EQ(rows[4][2].toInt(), 11);
    EXPECT_EQ(rows[107][0].toInt(), DefaultOrb(108, 1));
    EXPECT_EQ(tables.TableOrbis.recordCount(), 108) << "the dataset sees them, so the orb window can save them";
}

TEST_F(Orbis, NullCellTakesItsDefaultAndRowsAfterTheLastAreNotRead)
{
    personal.exec(u"UPDATE Orbis SET o9 = NULL, o10 = 'x', o11 = 2.5, o12 = 40 WHERE rowid = 7"_qs);
    // These become rows 109 to 113. Their 12s must not reach OrbTable, which is checked at its
    // last row below.
    for (int extra = 0; extra < 5; ++extra)
        personal.exec(u"INSERT INTO Orbis (o1, o2) VALUES (12, 12)"_qs);
    reopenTables();
    LoadOrbTable();
    EXPECT_EQ(OrbTable[7][9], DefaultOrb(7, 9)) << "NULL";
    EXPECT_EQ(OrbTable[7][10], DefaultOrb(7, 10)) << "text";
    EXPECT_EQ(OrbTable[7][11], DefaultOrb(7, 11)) << "fraction";
    // A whole number out of range is limited, 40 becoming 12, whereas the fraction 2.5 is neither
    // rounded nor cut but replaced by the default.
    EXPECT_EQ(OrbTable[7][12], 12) << "clamped";
    EXPECT_EQ(OrbTable[108][1], DefaultOrb(108, 1));
    EXPECT_EQ(orbisRows(personal).size(), 113) << "rows after the 108th are left alone";
    // This is o9 of row 7, set to NULL above: the default went into OrbTable only, since no row
    // was missing.
    EXPECT_TRUE(orbisRows(personal)[6][8].isNull()) << "a whole table is not rewritten";
}

TEST_F(Orbis, MissingTableOrColumnsAreCreated)
{
    CloseCoreTables(tables);
    personal.exec(u"DROP TABLE Orbis"_qs);
    EXPECT_TRUE(RepairOrbisTable(personal));
    // The result tells whether anything had to be repaired, so a second call straight after the
    // first returns false.
    EXPECT_FALSE(RepairOrbisTable(personal)) << "a whole table is left as it is";
    const QList<QVariantList> rows = orbisRows(personal);
    ASSERT_EQ(rows.size(), 108);
    for (int r = 1; r <= 108; ++r)
        for (int c = 1; c <= 18; ++c) ASSERT_EQ(rows[r - 1][c - 1].toInt(), DefaultOrb(r, c)) << r << ", " << c;

    personal.exec(u"DROP TABLE Orbis"_qs);
    personal.exec(u"CREATE TABLE Orbis (o1 INTEGER, o2 INTEGER)"_qs);
    // One row and two columns survive from the user's table; the other 16 columns and 107 rows
    // have to be added around them.
    personal.exec(u"INSERT INTO Orbis VALUES (5, 6)"_qs);
    OpenCoreTables(personal, program, tables, TableNastavAfterPost);
    LoadOrbTable();
    EXPECT_EQ(OrbTable[1][1], 5);
    EXPECT_EQ(OrbTable[1][18], DefaultOrb(1, 18));
    EXPECT_EQ(personal.columnNames(u"Orbis"_qs).size(), 18);
    // The dataset has to be opened on the completed table, or it would lack the added columns.
    EXPECT_GE(tables.TableOrbis.fieldIndex(u"o18"_qs), 0);
    EXPECT_EQ(tables.TableOrbis.recordCount(), 108);
}

TEST_F(Orbis, AFailedRepairIsReportedAfterTheOrbsAreLoaded)
{
    // Leaves 50 rows, so loading has to write rows 51 to 108 and needs the write lock taken below.
    personal.exec(u"DELETE FROM Orbis WHERE rowid > 50"_qs);
    reopenTables();
    db::Connection other;
    other.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
    other.begin();  // holds the write lock
    // A marker above the largest orb of 12: finding the default here afterwards proves that the
    // load filled row 60 before it threw.
    OrbTable[60][1] = 99;
    EXPECT_THROW(LoadOrbTable(), DbError);
    EXPECT_EQ(OrbTable[60][1], DefaultOrb(60, 1)) << "the orbs are usable all the same";
    other.rollback();
    // Still exactly the 50 rows left by the DELETE, so the failed repair added none of the missing
    // ones.
    EXPECT_EQ(orbisRows(personal).size(), 50) << "nothing half-written";
}

}  // namespace
