// tests/app/MainWindowFixture.h - the main window over fresh copies of the built data
// files in a temporary working directory, with a set clock, recorded
// start-up messages and a message box that answers itself.
//
// Seeded rows (IDs above the shipped ones): states 9001 (zone +1, no clock
// changes) and 9002 (zone 0); places and persons named in seedPeople().
#pragma once

#include "forms/Clock.h"
#include "app/MainWindow.h"
#include "core/CoreInit.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "drawing/ChartPicture.h"
#include "drawing/DrawingState.h"
#include "forms/MessageBox.h"
#include "forms/StartupMessages.h"
#include "forms/WindowFlags.h"
#include "platform/db/Connection.h"
#include "tests/fixtures/DataFiles.h"
#include "tests/fixtures/OfflineServices.h"
#include "tests/fixtures/Waiting.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QVariantAnimation>
#include <gtest/gtest.h>

namespace caelivo::testing {

class MainWindowFixture : public ::testing::Test {
protected:
    static constexpr int kHangMs = caelivo::testing::kHangMs;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString error = copyDataFiles(dir.path());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        SetFormatLocale(QLocale::c());
        ResetCoreState();
        ResetWindowFlags();
        ResetDrawingState();
        InitCore();
        // Ten in the morning in Prague, whatever the machine's zone.
        now = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0), QTimeZone("Europe/Prague"));
        ClockNow = [this] { return now; };
        StartupMessageSink = [this](const StartupMessage& m) { startupMessages.push_back(m); };
        // The first showing probes the news host: never beyond this machine.
        net::SetServices(OfflineServices());
        answerer.setInterval(5);
        QObject::connect(&answerer, &QTimer::timeout, [this] {
            if (!FrmDotaz || !FrmDotaz->isVisible()) return;
            messages << QuestionText;
            FrmDotaz->done(QuestionKind == kQuestion ? answer : kAnswerOk);
        });
        answerer.start();
    }

    void TearDown() override
    {
        answerer.stop();
        delete window;
        window = nullptr;
        FrmDotaz = nullptr;
        ClockNow = [] { return QDateTime::currentDateTime(); };
        StartupMessageSink = nullptr;
        QLocale::setDefault(QLocale::c());
        QDir::setCurrent(previousDir);
    }

    // One statement on a data file of the test (before the start, or on a
    // second connection).
    void sql(const char* file, const QString& statement, const QVariantList& params = {})
    {
        db::Connection c;
        c.open(dir.filePath(QString::fromLatin1(file)), db::OpenMode::ReadWrite);
        c.exec(statement, params);
    }
    QVariant sqlValue(const char* file, const QString& query, const QVariantList& params = {})
    {
        db::Connection c;
        c.open(dir.filePath(QString::fromLatin1(file)), db::OpenMode::ReadOnly);
        const auto rows = c.query(query, params).rows;
        return rows.isEmpty() ? QVariant() : rows[0][0];
    }
    void setting(const QString& key, const QString& value)
    {
        sql("personal.dbm", u"insert or replace into Sets (Klic, Value) values (?, ?)"_qs, {key, value});
    }

    static double dateTime(int y, int m, int d, int hh = 0, int mm = 0)
    {
        return EncodeDateTime(CalendarMoment{y, m, d, hh, mm, 0, 0});
    }

    void seedPeople()
    {
        sql("personal.dbm", u"insert into Stat (ID, StatCZ, StatSK, StatEN, Zona) values "
                            "(9001, 'Plus jedna', 'Plus jedna', 'Plus one', 1), (9002, 'Nula', 'Nula', 'Zero', 0)"_qs);
        const struct {
            int id;
            const char* name;
            double lat, lon;
            int state;
        } places[] = {
            {990101, "Testov", 50, 14, 9001},      {990102, "Nullton", 0, 0, 9002},
            {990103, "Polar Town", 70, 20, 9002},  {990104, "South Base", -70, 0, 9002},
            {990106, "Sixty-six", 66.0, 10, 9002}, {990107, "Sixty-five", 65.99, 10, 9002},
        };
        for (const auto& p : places)
            sql("personal.dbm", u"insert into Mista (ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) values (?, ?, ?, ?, ?, ?, ?)"_qs,
                {p.id, QString::fromUtf8(p.name), QString::fromUtf8(p.name), QString::fromUtf8(p.name), p.lat, p.lon, p.state});
        const struct {
            int id;
            const char* name;
            QVariant datum;
            int place;
        } persons[] = {
            {101, "Anna Novak", dateTime(1850, 5, 10, 6, 0), 990101},
            {102, "Bohumil Pre", dateTime(1899, 1, 1, 0, 30), 990101},
            {103, "Millennium", dateTime(2000, 1, 1, 12, 0), 990101},
            {104, "Christmas 1899", dateTime(1899, 12, 25, 0, 30), 990101},
            {105, "Year One", dateTime(1, 1, 1), 990102},
            {106, "Year Three Thousand", dateTime(3000, 12, 31), 990102},
            {107, "100% Jana", dateTime(1990, 3, 3, 3, 3), 990102},
            {108, "A_B Test", dateTime(1991, 4, 4, 4, 4), 990102},
            {109, "O'Neil", dateTime(1992, 5, 5, 5, 5), 990102},
            {110, "Polar Person", dateTime(1980, 6, 1, 12, 0), 990103},
            {111, "South Person", dateTime(1980, 6, 1, 12, 0), 990104},
            {112, "Lost Place", dateTime(1980, 6, 1, 12, 0), 999999},
            {113, "Bad Date", dateTime(3500, 1, 1), 990101},
            {114, "No Date", QVariant(), 990101},
        };
        for (const auto& p : persons)
            sql("personal.dbm", u"insert into Osoby (ID, Jmeno, Sex, Datum, Misto, Zona, Necas) values (?, ?, 1, ?, ?, 0, 0)"_qs,
                {p.id, QString::fromUtf8(p.name), p.datum, p.place});
    }

    // Creates the main window in the test's folder as the program does,
    // and shows it.
    void start(QSize size = {1280, 800})
    {
        window = new TForm1;
        ASSERT_TRUE(window->FormCreate());
        FrmDotaz = new TFrmDotaz(window);
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kHangMs));
        settle();
    }

    // Ends the window of this test and resets the core and the drawing, so
    // that a loop over cases can start a fresh window in the next case.
    void closeWindowAndReset()
    {
        delete window;
        window = nullptr;
        FrmDotaz = nullptr;
        ResetCoreState();
        ResetDrawingState();
        InitCore();
    }

    // Brings the main window to rest, as the user sees it a moment later:
    // the accordion's height animations end at their final heights (they
    // run on the wall clock, which a busy machine lets run out before the
    // event loop catches up), and the layouts run until none asks again.
    void settle()
    {
        for (QVariantAnimation* a : {window->FloatAnimation1, window->FloatAnimation2, window->FloatAnimation3,
                                     window->FloatAnimation4, window->FloatAnimation5, window->FloatAnimation6,
                                     window->FloatAnimation7})
            if (a->state() != QAbstractAnimation::Stopped) a->setCurrentTime(a->duration());
        runPostedLayouts();
    }

    // Handles posted layout requests until a round handles none: a layout
    // that changes its widget's size hint posts the next one to the parent,
    // and a round leaves the requests posted during it for the next.
    static void runPostedLayouts()
    {
        struct Counter : QObject {
            int seen = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::LayoutRequest) ++seen;
                return false;
            }
        } counter;
        QCoreApplication::instance()->installEventFilter(&counter);
        do {
            counter.seen = 0;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        } while (counter.seen > 0);
        QCoreApplication::instance()->removeEventFilter(&counter);
    }

    // Moves the persons cursor to a person and loads it as the picker does.
    void loadPerson(int id)
    {
        ASSERT_TRUE(window->tables().TableOsoby().locate(u"ID"_qs, id));
        window->Button1Click();
    }

    QTemporaryDir dir;
    QString previousDir;
    QDateTime now;
    TForm1* window = nullptr;
    std::vector<StartupMessage> startupMessages;
    QStringList messages;        // texts of the message box, in order
    int answer = kAnswerYes;     // how questions are answered
    QTimer answerer;
};

}  // namespace caelivo::testing
