// benchmarks/BenchEnvironment.h - the common ground of the benchmarks: data
// files built from their sources into a temporary working directory, and
// over them the core started with its tables open, as at the program's start.
#pragma once

#include "core/CoreInit.h"
#include "core/CoreTables.h"
#include "people/PostingRules.h"
#include "tests/fixtures/DataFiles.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace caelivo::bench {

// Builds the named data files (all six by default) from their sources into
// `folder`; a failure ends the program with the builder's message.
inline void BuildDataFiles(const QString& folder, const QStringList& names = caelivo::testing::dataFileNames())
{
    const QString error = caelivo::testing::buildDataFiles(folder, names);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
}

// Fills a folder with all six data files built from their sources.
inline void BuildShippedFiles(const QString& folder) { BuildDataFiles(folder); }

// A temporary folder filled by `fill` and made the working directory, which
// is the data directory of the program.
struct WorkingDirectory {
    QTemporaryDir dir;

    explicit WorkingDirectory(const std::function<void(const QString&)>& fill = BuildShippedFiles)
    {
        fill(dir.path());
        QDir::setCurrent(dir.path());
    }
};

// personal.dbm and program.dbm in a working directory, the core started and
// its tables open: the ground of the benchmarks that read settings, phrases
// and orbs. `prepare` runs on personal.dbm before the tables open.
struct CoreBenchEnvironment : WorkingDirectory {
    db::Connection personal;
    db::Connection program;
    CoreDatasets tables;

    explicit CoreBenchEnvironment(const std::function<void(db::Connection&)>& prepare = {})
        : WorkingDirectory([](const QString& folder) { BuildDataFiles(folder, {u"personal"_qs, u"program"_qs}); })
    {
        InitCore();
        personal.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
        program.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadWrite);
        // As the program's session opens them.
        personal.enableWriteAheadLog();
        program.enableWriteAheadLog();
        if (prepare) prepare(personal);
        OpenCoreTables(personal, program, tables, TableNastavAfterPost);
    }
};

}  // namespace caelivo::bench
