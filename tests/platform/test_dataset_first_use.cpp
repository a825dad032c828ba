// tests/platform/test_dataset_first_use.cpp - tables whose rows are read at
// their first use: nothing is read before it, and from it on the dataset is
// the one openTable would have given.
#include "platform/db/Dataset.h"
#include "tests/platform/DbTestFiles.h"

#include <gtest/gtest.h>

#include <functional>

using namespace caelivo;
using namespace caelivo::db;
using namespace caelivo::db::testing;

namespace {

const char* kPlaces = R"(
    CREATE TABLE Mista(ID INTEGER PRIMARY KEY, Nazev TEXT, Stat INTEGER);
    INSERT INTO Mista VALUES (1, 'Praha', 1), (2, 'brno', 1), (3, 'Žilina', 2), (4, 'Aš', 1);
)";

class DatasetFirstUse : public ::testing::Test {
protected:
    void SetUp() override { t.create(kPlaces); }

    // A row the file gains after the open: a dataset that read its rows at
    // the open lacks it, one that reads them at the first use has it.
    void addRowInFile() { ASSERT_EQ(runSql(t.file, "INSERT INTO Mista VALUES (5, 'Cheb', 1)"), QString()); }

    static QList<qint64> ids(Dataset& ds)
    {
        QList<qint64> out;
        for (ds.first(); !ds.eof(); ds.next()) out << ds.value("ID").toLongLong();
        return out;
    }

    TestFile t;
};

}  // namespace

// Every kind of use reads the rows, and then gives what it gives on a table
// opened at once over the same file.
TEST_F(DatasetFirstUse, EveryKindOfUseReadsTheRowsAndAnswersAsAnOpenedTable)
{
    struct Use {
        const char* name;
        std::function<QString(Dataset&)> run;
    };
    const Use uses[] = {
        {"recordCount", [](Dataset& ds) { return QString::number(ds.recordCount()); }},
        {"value", [](Dataset& ds) { return ds.text("Nazev"); }},
        {"eof", [](Dataset& ds) { return QString::number(ds.eof()); }},
        {"fieldNames", [](Dataset& ds) { return ds.fieldNames().join(','); }},
        {"locate", [](Dataset& ds) { return QString::number(ds.locate("ID", 3)) + ds.text("Nazev"); }},
        {"findRow", [](Dataset& ds) { return QString::number(ds.findRow(QStringList{"Stat", "ID"}, {1, 5})); }},
        {"locatePrefix", [](Dataset& ds) { return QString::number(ds.locatePrefix("Nazev", "ch")) + ds.text("ID"); }},
        {"last", [](Dataset& ds) { ds.last(); return ds.text("Nazev"); }},
        {"valueAt", [](Dataset& ds) { return ds.valueAt(1, 1).toString(); }},
        {"state", [](Dataset& ds) { return QString::number(int(ds.state())); }},
        {"forEachStoredRecord",
         [](Dataset& ds) {
             QString names;
             ds.forEachStoredRecord([&](const Record& r) { names += r.text("Nazev") + u';'; });
             return names;
         }},
        {"edit and post",
         [](Dataset& ds) {
             ds.locate("ID", 2);
             ds.edit();
             ds.setValue("Nazev", "Brno");
             ds.post();
             return QString::number(ds.pendingUpdateCount()) + ds.text("Nazev");
         }},
        {"insert and post",
         [](Dataset& ds) {
             ds.insert();
             ds.setValue("Nazev", "Děčín");
             ds.post();
             return QString::number(ds.recordCount()) + ds.text("Nazev");
         }},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.name);
        TestFile file;
        file.create(kPlaces);
        Dataset later{"Mista"};
        later.setCachedUpdates(true);
        later.setOrder("Nazev");
        later.openTableOnFirstUse(file.connection, "Mista");
        EXPECT_TRUE(later.isOpen());
        EXPECT_FALSE(later.rowsRead());
        ASSERT_EQ(runSql(file.file, "INSERT INTO Mista VALUES (5, 'Cheb', 1)"), QString());

        Dataset now{"Mista"};
        now.setCachedUpdates(true);
        now.setOrder("Nazev");
        now.openTable(file.connection, "Mista");

        EXPECT_EQ(use.run(later), use.run(now));
        EXPECT_TRUE(later.rowsRead());
        EXPECT_EQ(ids(later), ids(now));
    }
}

// Order, filter and cached mode given before the first use hold when the
// rows are read; the use that reads them is not a move of the cursor.
TEST_F(DatasetFirstUse, SettingsGivenBeforeTheFirstUseHoldWhenTheRowsAreRead)
{
    Dataset ds{"Mista"};
    int scrolls = 0;
    ds.afterScroll = [&](Dataset&) { ++scrolls; };
    ds.openTableOnFirstUse(t.connection, "Mista");
    ds.setOrder("Nazev");
    ds.setFilter([](const Record& r) { return r.value("Stat").toInt() == 1; });
    ds.setFiltered(true);
    ds.setCachedUpdates(true);
    EXPECT_FALSE(ds.rowsRead());

    EXPECT_EQ(ids(ds), (QList<qint64>{4, 2, 1}));  // Aš, brno, Praha: Czech order, letter case ignored
    EXPECT_EQ(scrolls, 2);  // first() stayed on the first row; two next()
    ds.locate("ID", 2);
    ds.edit();
    ds.setValue("Nazev", "Brno");
    ds.post();
    EXPECT_TRUE(ds.hasPendingUpdates());
    const auto stored = [this] { return t.connection.query("SELECT Nazev FROM Mista WHERE ID = 2").rows.value(0).value(0).toString(); };
    EXPECT_EQ(stored(), "brno");
    ds.applyUpdates();
    EXPECT_EQ(stored(), "Brno");
}

// What needs no rows reads none: closing, applying, refreshing and the
// model's question before any use.
TEST_F(DatasetFirstUse, WhatNeedsNoRowsReadsNone)
{
    Dataset ds{"Mista"};
    ds.openTableOnFirstUse(t.connection, "Mista");
    EXPECT_TRUE(ds.applyUpdates().empty());
    ds.refresh();
    EXPECT_FALSE(ds.hasPendingUpdates());
    EXPECT_EQ(ds.name(), "Mista");
    EXPECT_EQ(ds.tableName(), "Mista");
    EXPECT_EQ(ds.connection(), &t.connection);
    EXPECT_FALSE(ds.rowsRead());
    addRowInFile();
    EXPECT_EQ(ds.recordCount(), 5);  // read now, with the row added after the open

    Dataset closed{"Mista"};
    closed.openTableOnFirstUse(t.connection, "Mista");
    closed.close();
    EXPECT_FALSE(closed.isOpen());
    EXPECT_EQ(closed.recordCount(), 0);
    EXPECT_THROW(closed.value("ID"), DbError);
}

// A missing table is refused at the open, as openTable refuses it; a table
// that goes away before the first use fails that use, and a later use
// tries again.
TEST_F(DatasetFirstUse, MissingTablesAreRefusedAndAFailedReadIsTriedAgain)
{
    Dataset missing{"Nic"};
    EXPECT_THROW(missing.openTableOnFirstUse(t.connection, "Nic"), DbError);
    EXPECT_FALSE(missing.isOpen());

    Dataset ds{"Mista"};
    ds.openTableOnFirstUse(t.connection, "Mista");
    ASSERT_EQ(runSql(t.file, "ALTER TABLE Mista RENAME TO Mista2"), QString());
    EXPECT_THROW(ds.recordCount(), DbError);
    EXPECT_TRUE(ds.isOpen());
    EXPECT_FALSE(ds.rowsRead());
    ASSERT_EQ(runSql(t.file, "ALTER TABLE Mista2 RENAME TO Mista"), QString());
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_TRUE(ds.rowsRead());
}
