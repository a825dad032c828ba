// people/PersonsStore.cpp - the rules of the persons and events tables.
#include "people/PersonsStore.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "forms/WindowFlags.h"
#include "people/PeopleHost.h"
#include "people/PeopleTables.h"
#include "people/PostingRules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>

namespace caelivo {
namespace {

bool personsWindowOnTab(int tab)
{
    return PersonsFormOpen && PeopleWindows && PeopleWindows->personsTab() == tab;
}

// A name of blanks is no name.
bool blank(const db::Dataset& table, const QString& field)
{
    return table.text(field).trimmed().isEmpty();
}

// The key of the current row of a table, or an invalid value.
QVariant currentId(const db::Dataset* table)
{
    if (!table || !table->isOpen() || table->recNo() < 0)
        return {};
    return table->value(QStringLiteral("ID"));
}

// Makes the place with that key the current place, when the places are open.
void showPlace(const QVariant& placeId)
{
    db::Dataset* places = PeopleTables.TableMista;
    if (places && places->isOpen() && placeId.isValid())
        places->locate(QStringLiteral("ID"), placeId);
}

bool sameKey(const QVariant& id, std::int64_t key)
{
    bool ok = false;
    const qint64 v = id.toLongLong(&ok);
    return id.isValid() && ok && v == key;
}

// The rows a table holds in memory, also those its filter hides. A filter is
// switched off for the count only while the table is browsing, where that
// moves nothing; while it edits, the rows shown are all it can count.
int rowsHeld(db::Dataset& table)
{
    if (!table.filtered() || table.state() != db::DatasetState::Browse)
        return table.recordCount();
    table.setFiltered(false);
    const int rows = table.recordCount();
    table.setFiltered(true);
    return rows;
}

db::Connection& personalFile()
{
    db::Connection* c = PeopleTables.FDConnectionPesrsonal;
    if (!c || !c->isOpen())
        throw DbError(QStringLiteral("The persons cannot be changed: personal.dbm is not open."));
    return *c;
}

QString noteFilePath(const QVariant& personId)
{
    return QDir::current().filePath(QStringLiteral("RTF/note%1.rtf").arg(personId.toLongLong()));
}

}  // namespace

// ---- persons ------------------------------------------------------------------

void TableOsobyBeforeEdit(db::Dataset&)
{
    if (personsWindowOnTab(0))
        PeopleWindows->personEditingStarted();
}

void TableOsobyBeforePost(db::Dataset& osoby)
{
    if (!PersonsFormOpen || !PeopleWindows)
        return;  // another writer: the row is stored as that writer filled it
    if (blank(osoby, QStringLiteral("Jmeno"))) {
        PeopleWindows->promptPersonName(PhraseText(1139));
        throw SilentAbort();
    }
    const PersonFormValues form = PeopleWindows->personValues();
    osoby.setValue(QStringLiteral("Zona"), EditedZone);
    osoby.setValue(QStringLiteral("Sex"), form.sex);
    osoby.setValue(QStringLiteral("Datum"), CombineDateTime(form.date, form.time));
    osoby.setValue(QStringLiteral("Misto"), currentId(PeopleTables.TableMista));
}

void TableOsobyAfterPost(db::Dataset& osoby)
{
    if (PersonsFormOpen && PeopleWindows) {
        PeopleWindows->personEditingEnded();
        if (osoby.recNo() >= 0)
            showPlace(osoby.value(QStringLiteral("Misto")));
    }
    ApplyPendingUpdates(osoby);
    const QVariant id = currentId(&osoby);
    if (sameKey(id, Persons[ChartMode].ID) && PeopleWindows)
        PeopleWindows->loadPersonIntoSlot();
    if (TemporaryPersonId != 0 && sameKey(id, TemporaryPersonId))
        TemporaryPersonId = 0;
}

void TableOsobyBeforeDelete(db::Dataset& osoby)
{
    // Counted over the whole table: a filtered list of one is not the last person.
    if (rowsHeld(osoby) <= 1) {
        if (PeopleWindows)
            PeopleWindows->showInformation(PhraseText(1209));
        throw SilentAbort();
    }
    const QVariant id = osoby.value(QStringLiteral("ID"));
    if (!id.isValid())
        return;  // never written: it has neither events in the file nor a note

    // The events leave the file at once. Pending event changes are written
    // first, because reading the events again would drop them.
    db::Dataset* events = PeopleTables.TableEvent;
    if (events && events->isOpen())
        ApplyPendingUpdates(*events);
    try {
        personalFile().exec(QStringLiteral("DELETE FROM Event WHERE Osoba = ?"), {id});
    } catch (const DbError& e) {
        ReportNotSaved(e);
    }
    if (events && events->isOpen())
        events->refresh();

    // A note that cannot be deleted stays, without a message.
    const QString note = noteFilePath(id);
    if (QFile::exists(note))
        QFile::remove(note);
}

// ---- events -------------------------------------------------------------------

void TableEventBeforeEdit(db::Dataset&)
{
    if (personsWindowOnTab(1))
        PeopleWindows->eventEditingStarted();
}

void TableEventBeforePost(db::Dataset& events)
{
    if (!personsWindowOnTab(1))
        return;  // another writer: the row is stored as that writer filled it
    if (blank(events, QStringLiteral("Nazev"))) {
        PeopleWindows->promptEventName(PhraseText(72));
        throw SilentAbort();
    }
    const EventFormValues form = PeopleWindows->eventValues();
    events.setValue(QStringLiteral("Zona"), EditedZone);
    events.setValue(QStringLiteral("Datum"), CombineDateTime(form.date, form.time));
    events.setValue(QStringLiteral("Misto"), currentId(PeopleTables.TableMista));
    events.setValue(QStringLiteral("Osoba"), currentId(PeopleTables.TableOsoby));
    const QVariant id = events.value(QStringLiteral("ID"));
    if (!id.isValid() || id.toLongLong() == 0)
        events.setValue(QStringLiteral("ID"), qint64(NewEventKey()));
}

void TableEventAfterPost(db::Dataset& events)
{
    if (personsWindowOnTab(1))
        PeopleWindows->eventEditingEnded(events.recordCount() == 0);
    ApplyPendingUpdates(events);
    if (TemporaryPersonId != 0 && sameKey(currentId(PeopleTables.TableOsoby), TemporaryPersonId))
        TemporaryPersonId = 0;
}

void TableEventAfterDelete(db::Dataset& events)
{
    ApplyPendingUpdates(events);
}

void TableEventAfterScroll(db::Dataset& events)
{
    // A row being inserted has no stored moment or place to show yet.
    if (events.state() == db::DatasetState::Insert || events.recNo() < 0)
        return;
    if (PeopleWindows) {
        const EventPickerState picker = PeopleWindows->eventPicker();
        if ((picker.shown && MainFormReady && picker.searchHasText && picker.searchHasFocus) || picker.gridHasFocus)
            PeopleWindows->loadEventIntoTransitSlot();
    }
    showPlace(events.value(QStringLiteral("Misto")));
    if (personsWindowOnTab(1)) {
        const double moment = events.value(QStringLiteral("Datum")).toDouble();
        PeopleWindows->showEventMoment(DatePart(moment), TimePart(moment));
    }
}

// ---- event keys ---------------------------------------------------------------

std::int64_t LocalClockSecond()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    const std::int64_t days = DayNumberOf(d.year(), d.month(), d.day()) - DayNumberOf(1970, 1, 1);
    return days * 86400 + t.hour() * 3600 + t.minute() * 60 + t.second();
}

// The first second from `from` on that no event of the file holds, in one
// query over the index on Event.ID: `from` itself, or the second after the
// first held key whose successor is free. NULL keys hold nothing.
qint64 firstFreeEventKey(db::Connection& file, qint64 from)
{
    const db::QueryResult r = file.query(
        QStringLiteral("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM Event WHERE ID = ?1) THEN ?1 ELSE "
                       "(SELECT e.ID + 1 FROM Event e WHERE e.ID >= ?1 AND "
                       "NOT EXISTS (SELECT 1 FROM Event f WHERE f.ID = e.ID + 1) ORDER BY e.ID LIMIT 1) END"),
        {from});
    return r.rows.front().front().toLongLong();
}

std::int64_t NewEventKey(std::int64_t clockSecond)
{
    static QSet<qint64> handedOut;
    db::Connection& file = personalFile();
    qint64 key = firstFreeEventKey(file, clockSecond);
    // A key handed out before but not (yet) in the file: look past it.
    while (handedOut.contains(key))
        key = firstFreeEventKey(file, key + 1);
    handedOut.insert(key);
    return key;
}

std::int64_t NewEventKey()
{
    return NewEventKey(LocalClockSecond());
}

}  // namespace caelivo
