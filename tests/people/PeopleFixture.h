// tests/people/PeopleFixture.h - fresh personal.dbm and program.dbm in a
// temporary working directory, the core and people tables open over them, and
// a fake of the windows that records what the rules ask of them.
#pragma once

#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/CoreTables.h"
#include "core/DateCodec.h"
#include "forms/WindowFlags.h"
#include "people/PeopleHost.h"
#include "people/PeopleTables.h"
#include "people/PostingRules.h"
#include "tests/fixtures/DataFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace caelivo::testing {

// Stands in for the program's windows behind PeopleHost. Requests from the rules are counted or
// stored in public fields, while the const getters hand back whatever the test put in picker, tab,
// person and event beforehand. Nothing resets the records, so a test clears them itself between
// steps.
class FakeWindows : public PeopleHost {
public:
    void showInformation(const QString& text) override { messages << text; }
    void loadPersonIntoSlot() override { ++personLoads; }
    void loadEventIntoTransitSlot() override { ++eventLoads; }
    EventPickerState eventPicker() const override { return picker; }
    int personsTab() const override { return tab; }
    void personEditingStarted() override { calls << QStringLiteral("person editing"); }
    void personEditingEnded() override { calls << QStringLiteral("person edited"); }
    void promptPersonName(const QString& prompt) override { personPrompt = prompt; }
    PersonFormValues personValues() const override { return person; }
    void eventEditingStarted() override { calls << QStringLiteral("event editing"); }
    void eventEditingEnded(bool noEvents) override
    {
        calls << (noEvents ? QStringLiteral("event edited, none left") : QStringLiteral("event edited"));
    }
    void promptEventName(const QString& prompt) override { eventPrompt = prompt; }
    EventFormValues eventValues() const override { return event; }
    void showEventMoment(double date, double time) override { moments.emplace_back(date, time); }
    // The sign of the latitude counts: 66.0 gives 5, 65.9 gives 1, and -70 also gives 1.
    int houseSystemForLatitude(double latitude) const override { return latitude >= 66 ? 5 : 1; }

    QStringList messages;
    // Person and event editing share this one list, so a test can check their order relative to
    // each other.
    QStringList calls;
    int personLoads = 0;
    int eventLoads = 0;
    EventPickerState picker;
    int tab = 0;
    // Each holds only the latest prompt, as a new one overwrites it.
    QString personPrompt, eventPrompt;
    PersonFormValues person;
    EventFormValues event;
    std::vector<std::pair<double, double>> moments;
};

class PeopleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString error = copyDataFiles(dir.path(), {QStringLiteral("personal"), QStringLiteral("program")});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // Taken before the switch below, since TearDown has to return to it.
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ResetCoreState();
        ResetWindowFlags();
        InitCore();
        // Set after InitCore, so the fixed year stands whatever that call assigns.
        ThisYear = 2025;
        personal.open(path(u"personal.dbm"), db::OpenMode::ReadWrite);
        personal.setBusyTimeout(50);
        program.open(path(u"program.dbm"), db::OpenMode::ReadWrite);
        // The connection is already open for writing here, so an override can change rows or
        // tables before the datasets see them.
        prepareFile(personal);
        OpenCoreTables(personal, program, core, TableNastavAfterPost);
        OpenPeopleTables(personal, people);
        PeopleWindows = &windows;
    }

    void TearDown() override
    {
        // The global points at a member of this fixture and must not outlive it.
        PeopleWindows = nullptr;
        // Datasets are closed before the connections they were opened over.
        ClosePeopleTables(people);
        CloseCoreTables(core);
        personal.close();
        program.close();
        // Leaves the temporary directory before the destructor of dir removes it.
        QDir::setCurrent(previousDir);
    }

    // Runs on the file before the tables are opened.
    virtual void prepareFile(db::Connection&) {}

    QString path(QStringView name) const { return dir.filePath(name.toString()); }

    // A value read by a second connection, as another program would see the file.
    QVariant fileValue(const QString& sql, const QVariantList& params = {}) const
    {
        // Changes that personal has not yet committed do not show up here.
        db::Connection other;
        other.open(path(u"personal.dbm"), db::OpenMode::ReadOnly);
        const db::QueryResult r = other.query(sql, params);
        // Only the first column of the first row is returned; no rows give an invalid QVariant.
        return r.rows.isEmpty() ? QVariant() : r.rows.front().value(0);
    }

    qint64 fileCount(const QString& sql, const QVariantList& params = {}) const
    {
        // An invalid, null or non-numeric value becomes 0, so a zero does not prove that a row was
        // found.
        return fileValue(sql, params).toLongLong();
    }

    QTemporaryDir dir;
    QString previousDir;
    db::Connection personal;
    db::Connection program;
    CoreDatasets core;
    PeopleDatasets people;
    FakeWindows windows;
};

// Omitted parts are zero: dateTime(1970, 3, 3) is midnight of that day.
inline double dateTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return EncodeDateTime({y, mo, d, h, mi, s, ms});
}

}  // namespace caelivo::testing
