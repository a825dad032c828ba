// tests/people/PersonsWindowFixture.h - the main window with the persons
// window, the time-changes window and the state window made as the program
// makes them, over the seeded persons and places of MainWindowFixture.
//
// Extra rows: events 5001 and 5002 of person 103 (one day of 1850, at 18:00
// and at 06:00) and 5003 of person 101; person 120 born at "Sixty-six"
// (66.0 N); state 9003 (+1, European group) with place 990108.
#pragma once

#include "people/windows/NewStateWindow.h"
#include "people/windows/PersonsWindow.h"
#include "people/windows/TimeChangesWindow.h"
#include "forms/HandlerGuard.h"
#include "tests/app/MainWindowFixture.h"

#include <QTabWidget>

namespace caelivo::testing {

class PersonsWindowFixture : public MainWindowFixture {
protected:
    void seedEvents()
    {
        sql("personal.dbm", u"insert into Event (ID, Osoba, Nazev, Datum, Misto, Zona) values (?, ?, ?, ?, ?, 0)"_qs,
            {5001, 103, u"Evening"_qs, dateTime(1850, 1, 1, 18, 0), 990101});
        sql("personal.dbm", u"insert into Event (ID, Osoba, Nazev, Datum, Misto, Zona) values (?, ?, ?, ?, ?, 0)"_qs,
            {5002, 103, u"Morning"_qs, dateTime(1850, 1, 1, 6, 0), 990102});
        sql("personal.dbm", u"insert into Event (ID, Osoba, Nazev, Datum, Misto, Zona) values (?, ?, ?, ?, ?, 0)"_qs,
            {5003, 101, u"Wedding"_qs, dateTime(1875, 6, 1, 14, 0), 990101});
    }

    // Seeds the rows (then runs `change` on them), starts the main window
    // (English unless the test set another language) and makes the three
    // windows.
    void startWithWindows(const QString& language = u"2"_qs, const std::function<void()>& change = {})
    {
        seedPeople();
        seedEvents();
        sql("personal.dbm", u"insert into Osoby (ID, Jmeno, Sex, Datum, Misto, Zona, Necas) values (120, 'Arctic Circle', 0, ?, 990106, 0, 0)"_qs,
            {dateTime(1970, 1, 1, 12, 0)});
        sql("personal.dbm", u"insert into Stat (ID, StatCZ, StatSK, StatEN, Zona, Skupina, Lock) values (9003, 'Evropa', 'Evropa', 'Europa', 1, 1, 0)"_qs);
        sql("personal.dbm", u"insert into Mista (ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) values (990108, 'Eurotown', 'Eurotown', 'Eurotown', 48, 16, 9003)"_qs);
        setting(u"jazyk"_qs, language);
        if (change) change();
        start();
        lc = new TFrmLC(window);
        newStat = new TFrmNewStat(window);
        osoby = new TFrmOsoby(window);
    }

    // The persons window shown (not modally) after the given requests.
    void showPersons(std::int64_t person = -1)
    {
        PersonToShow = person;
        osoby->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(osoby, kHangMs));
    }

    void showTimeChanges()
    {
        lc->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lc, kHangMs));
    }

    // Runs a handler as a click would.
    static void run(const std::function<void()>& handler) { RunHandler(handler); }

    db::Dataset& persons() { return window->tables().TableOsoby(); }
    db::Dataset& events() { return window->tables().TableEvent(); }
    db::Dataset& places() { return window->tables().TableMista(); }
    db::Dataset& states() { return window->tables().TableStat(); }
    db::Dataset& changes() { return window->tables().TableLC(); }

    // Makes the person current in the window's list as a click does.
    void choosePerson(int id)
    {
        db::Dataset& p = persons();
        p.setFiltered(false);
        const int row = p.findRow(u"ID"_qs, id);
        ASSERT_GE(row, 0);
        run([&] { osoby->GridOsobySelectCell(row); });
    }

    TFrmLC* lc = nullptr;
    TFrmNewStat* newStat = nullptr;
    TFrmOsoby* osoby = nullptr;
};

}  // namespace caelivo::testing
