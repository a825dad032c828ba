// tests/core/CoreFixture.h - a fresh core state over fresh copies of the built data
// files in a temporary working directory.
#pragma once

#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/CoreTables.h"
#include "people/PostingRules.h"
#include "tests/fixtures/DataFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace caelivo::testing {

// Each test gets its own copies of the data files in a temporary directory, which becomes the
// working directory, and a core state that is reset before it is initialised. SetUp opens both
// databases and the core tables over them; TearDown undoes this in reverse. Tests share nothing
// but the process-wide core state, which the next SetUp resets.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString error = copyDataFiles(dir.path(), {u"personal"_qs, u"program"_qs});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ResetCoreState();
        InitCore();
        openTables();
    }

    void TearDown() override
    {
        // The tables work over the two connections, so they are closed first.
        CloseCoreTables(tables);
        personal.close();
        program.close();
        // The process leaves the directory before dir removes it.
        QDir::setCurrent(previousDir);
    }

    void openTables()
    {
        personal.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
        personal.setBusyTimeout(50);
        program.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadWrite);
        OpenCoreTables(personal, program, tables, TableNastavAfterPost);
    }

    // Lets a test read back what was stored through new connections, while the core state in
    // memory stays as it was.
    void reopenTables()
    {
        CloseCoreTables(tables);
        personal.close();
        program.close();
        openTables();
    }

    // Declared first and so destroyed last, after the connections to the files in it.
    QTemporaryDir dir;
    QString previousDir;
    db::Connection personal;
    db::Connection program;
    CoreDatasets tables;
};

}  // namespace caelivo::testing
