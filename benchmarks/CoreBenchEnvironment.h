// benchmarks/CoreBenchEnvironment.h - the shipped personal.dbm and
// program.dbm built into a temporary working directory, the core started and
// its tables open: the common ground of the benchmarks that read settings,
// phrases and orbs. `prepare` runs on personal.dbm before the tables open.
#pragma once

#include "core/CoreInit.h"
#include "core/CoreTables.h"
#include "core/Phrases.h"
#include "people/PostingRules.h"
#include "tests/fixtures/DataFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace caelivo::bench {

struct CoreBenchEnvironment {
    QTemporaryDir dir;
    db::Connection personal;
    db::Connection program;
    CoreDatasets tables;

    explicit CoreBenchEnvironment(const std::function<void(db::Connection&)>& prepare = {})
    {
        const QString error = caelivo::testing::buildDataFiles(dir.path(), {u"personal"_qs, u"program"_qs});
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        QDir::setCurrent(dir.path());
        InitCore();
        personal.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
        program.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadWrite);
        if (prepare) prepare(personal);
        OpenCoreTables(personal, program, tables, TableNastavAfterPost);
        SelectLanguageColumns(2);
    }
};

}  // namespace caelivo::bench
