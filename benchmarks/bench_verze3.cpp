// bench_verze3 - version-3 data: a 5 MB data packet read, a small packet file
// read from the disk, and the conversion
// of 2,000 persons at 500 places with 5,000 events and of a 10,000-row
// interpretation set into the main window's files. Each benchmark checks
// what it read or wrote.
#include "interpretations/InterpretationSet.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/V3Texts.h"
#include "people/PeopleTables.h"
#include "people/V3Persons.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// Wraps ready-made field and row markup in a DATAPACKET document. Both parts go in unescaped, so
// callers must pass well-formed XML with special characters already written as references, as the
// rows do with &#13;&#10; for a line break.
QByteArray packet(const char* fields, const QByteArray& rows)
{
    // The declaration names no encoding, and the same header serves personsPacket's Windows-1250
    // bytes and the UTF-8 rows of the other callers.
    return QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>") +
           fields + "</FIELDS><PARAMS/></METADATA><ROWDATA>\n" + rows + "</ROWDATA></DATAPACKET>\n";
}

// The attrname values must match the attributes personsPacket writes in each ROW.
constexpr const char* kPersonFields =
    "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"Jmeno\" fieldtype=\"string\"/>"
    "<FIELD attrname=\"Datum\" fieldtype=\"dateTime\"/><FIELD attrname=\"Sex\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"Misto\" fieldtype=\"i4\"/><FIELD attrname=\"Adresa\" fieldtype=\"bin.hex\"/>"
    "<FIELD attrname=\"Mail\" fieldtype=\"string\"/><FIELD attrname=\"Tel\" fieldtype=\"string\"/>"
    "<FIELD attrname=\"Wev\" fieldtype=\"string\"/>";

// Persons in Windows-1250 (undeclared) with a two-line address each.
QByteArray personsPacket(int persons, int places)
{
    QByteArray rows;
    // Row 1 gets the date 19110202T01:30, Sex 1 and, with 500 places, Misto 2. Days stop at 28 so
    // that every month is valid, and Misto stays within 1 to `places`. The replacements at the end
    // turn the two-byte UTF-8 letters into single Windows-1250 bytes; an accented letter added to
    // the template needs its own replacement, or the row would mix both encodings.
    for (int i = 1; i <= persons; ++i)
        rows += QStringLiteral("<ROW ID=\"%1\" Jmeno=\"Osoba %1 Dvořáková\" Datum=\"19%2%3%4T%5:30:00000\" Sex=\"%6\" Misto=\"%7\" "
                               "Adresa=\"Dlouhá %1&#13;&#10;Třebíč\" Mail=\"o%1@example.invalid\" Tel=\"%1\" Wev=\"\"/>\n")
                    .arg(i)
                    .arg(10 + i % 90)
                    .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                    .arg(i % 24, 2, 10, QLatin1Char('0'))
                    .arg(i % 2)
                    .arg(1 + i % places)
                    .toUtf8()
                    .replace("ř", "\xF8")
                    .replace("č", "\xE8")
                    .replace("á", "\xE1")
                    .replace("í", "\xED");
    return packet(kPersonFields, rows);
}

void BM_ReadPacket5MB(benchmark::State& state)
{
    int persons = 1;
    // The count doubles before each build, so `persons` always matches the rows in `bytes`. The
    // last packet can overshoot 5 MB considerably, which is why the MB counter reports the real
    // size.
    QByteArray bytes;
    while (bytes.size() < 5 * 1024 * 1024) bytes = personsPacket(persons *= 2, 500);
    int rows = 0;
    // Only the last parse's row count is kept, and it is compared with `persons` after the timed
    // loop.
    for (auto _ : state) rows = V3Packet::parse(bytes, u"persons.xml"_qs).rowCount();
    state.counters["MB"] = bytes.size() / 1048576.0;
    if (rows != persons) state.SkipWithError("not every row was read");
}
BENCHMARK(BM_ReadPacket5MB)->Unit(benchmark::kMillisecond);

// A small packet file (50 persons) read from the disk: the conversion reads
// a few such files at every run.
void BM_ReadSmallPacketFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"persons.xml"_qs);
    QFile f(path);
    // A failed set-up returns before the loop starts, so nothing is timed on a missing file.
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(personsPacket(50, 10)) < 0) {
        state.SkipWithError("the packet file cannot be written");
        return;
    }
    // Closing flushes QFile's buffer; without it readFile and the size below could see a truncated
    // file.
    f.close();
    int rows = 0;
    for (auto _ : state) rows = V3Packet::readFile(path).rowCount();
    state.counters["KB"] = QFileInfo(path).size() / 1024.0;
    if (rows != 50) state.SkipWithError("not every row was read");
}
BENCHMARK(BM_ReadSmallPacketFile)->Unit(benchmark::kMicrosecond);

// Builds the four packets of one consistent data set: the places that persons and events name run
// from 1 to 500, and the states that places name run from 1 to 20, so each reference has its row.
// The 2,000 persons go round the 500 places four times, so every place is used.
V3PersonsFiles personsFiles()
{
    constexpr int kPlaces = 500, kPersons = 2000, kEvents = 5000;
    QByteArray places, events;
    // Place 1 gets Stat 2, sirka 41 and 1, delka 1 and 7. The minutes are taken modulo 60 and so
    // stay below 60.
    for (int i = 1; i <= kPlaces; ++i)
        places += QStringLiteral("<ROW ID=\"%1\" Nazev=\"Místo %1\" Stat=\"%2\" sirka_s=\"%3\" sirka_m=\"%4\" sirka_sm=\"TRUE\" "
                                 "delka_s=\"%5\" delka_m=\"%6\" delka_sm=\"TRUE\"/>\n")
                      .arg(i).arg(1 + i % 20).arg(40 + i % 20).arg(i % 60).arg(i % 30).arg((i * 7) % 60).toUtf8();
    // ID here runs over the persons' numbers and repeats: events 1 and 2001 both carry ID 2. With
    // 5,000 events, each person gets two or three.
    for (int i = 1; i <= kEvents; ++i)
        events += QStringLiteral("<ROW ID=\"%1\" Misto=\"%2\" Nazev=\"Událost %3\" Datum=\"20%4%5%6T12:00:00000\" Pozn=\"Poznámka\"/>\n")
                      .arg(1 + i % kPersons).arg(1 + i % kPlaces).arg(i).arg(i % 25, 2, 10, QLatin1Char('0'))
                      .arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')).toUtf8();
    QByteArray states;
    for (int i = 1; i <= 20; ++i) states += QStringLiteral("<ROW ID=\"%1\" Nazev=\"Stát %1\"/>\n").arg(i).toUtf8();
    // The braces fill V3PersonsFiles by position: persons, places, states, events. Reordering its
    // fields means reordering these.
    return {V3Packet::parse(personsPacket(kPersons, kPlaces), u"persons.xml"_qs),
            V3Packet::parse(packet("<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"Nazev\" fieldtype=\"string\"/>"
                                   "<FIELD attrname=\"Stat\" fieldtype=\"i4\"/><FIELD attrname=\"sirka_s\" fieldtype=\"i4\"/>"
                                   "<FIELD attrname=\"sirka_m\" fieldtype=\"i4\"/><FIELD attrname=\"sirka_sm\" fieldtype=\"boolean\"/>"
                                   "<FIELD attrname=\"delka_s\" fieldtype=\"i4\"/><FIELD attrname=\"delka_m\" fieldtype=\"i4\"/>"
                                   "<FIELD attrname=\"delka_sm\" fieldtype=\"boolean\"/>",
                                   places),
                            u"mista.xml"_qs),
            V3Packet::parse(packet("<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"Nazev\" fieldtype=\"string\"/>", states),
                            u"stat.xml"_qs),
            V3Packet::parse(packet("<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"Misto\" fieldtype=\"i4\"/>"
                                   "<FIELD attrname=\"Nazev\" fieldtype=\"string\"/><FIELD attrname=\"Datum\" fieldtype=\"dateTime\"/>"
                                   "<FIELD attrname=\"Pozn\" fieldtype=\"bin.hex\"/>",
                                   events),
                            u"event.xml"_qs)};
}

V3Packet setPacket()
{
    QByteArray rows;
    // Row 5 gets Typ 3, Planeta1 5, Aspekt 5 and Planeta2 15. The number columns repeat together
    // after 7,800 rows (3 x 25 x 13 x 8), so row 7800 has the numbers of row 0 under another
    // title. The benchmark expects all 10,000 rows, hence such repeats must survive the
    // conversion.
    for (int i = 0; i < 10000; ++i)
        rows += QStringLiteral("<ROW Typ=\"%1\" Planeta1=\"%2\" Znameni1=\"%3\" Dum1=\"%4\" Aspekt=\"%5\" Planeta2=\"%6\" "
                               "Znameni2=\"0\" Dum2=\"%7\" Titul=\"Pravidlo %8\" Vyklad=\"Výklad pravidla %8.&#13;&#10;Druhý odstavec.\"/>\n")
                    .arg(1 + i % 3).arg(i % 25).arg(i % 13).arg(i % 13).arg(i % 8).arg((i * 3) % 25).arg(i % 13).arg(i)
                    .toUtf8();
    return V3Packet::parse(packet("<FIELD attrname=\"Typ\" fieldtype=\"i4\"/><FIELD attrname=\"Planeta1\" fieldtype=\"i4\"/>"
                                  "<FIELD attrname=\"Znameni1\" fieldtype=\"i4\"/><FIELD attrname=\"Dum1\" fieldtype=\"i4\"/>"
                                  "<FIELD attrname=\"Aspekt\" fieldtype=\"i4\"/><FIELD attrname=\"Planeta2\" fieldtype=\"i4\"/>"
                                  "<FIELD attrname=\"Znameni2\" fieldtype=\"i4\"/><FIELD attrname=\"Dum2\" fieldtype=\"i4\"/>"
                                  "<FIELD attrname=\"Titul\" fieldtype=\"string\"/><FIELD attrname=\"Vyklad\" fieldtype=\"bin.hex\"/>",
                                  rows),
                           u"Velka.xml"_qs);
}

// The persons with their places and events, then the set, into files where
// the first 20 shipped states carry version 3's numbers 1 to 20. Between
// iterations (untimed) the converted rows are removed, so every iteration
// makes its places anew.
void BM_ConvertPersonsAndSet(benchmark::State& state)
{
    // The states numbered here are the ones the places of personsFiles refer to, 1 to 20.
    bench::MainWindowSession s([](const QString& folder) {
        bench::BuildShippedFiles(folder);
        db::Connection c;
        c.open(folder + u"/personal.dbm"_qs, db::OpenMode::ReadWrite);
        c.exec(u"update Stat set OldID = ID where ID <= 20"_qs);
    });
    s.start();
    // Both inputs are parsed before the loop, so the time covers the conversion without the XML
    // reading.
    const V3PersonsFiles files = personsFiles();
    const V3Packet set = setPacket();
    // These connections serve only the checks and the clean-up; the conversions are not handed
    // them.
    db::Connection& personal = *PeopleTables.FDConnectionPesrsonal;
    db::Connection& texty = InterpretationTables->FDConnectionTexty;
    V3PersonsResult persons;
    V3SetResult rules;
    for (auto _ : state) {
        persons = ConvertV3Persons(files, {});
        rules = ConvertV3InterpretationSet(u"Velka"_qs, set, RuleTableRandom, {});
        state.PauseTiming();
        // A set OldID marks the converted rows. Exactly 500 shows that places shared by several
        // persons and events were made once each.
        const qint64 places = personal.query(u"select count(*) from Mista where OldID is not null"_qs).rows[0][0].toLongLong();
        if (persons.persons.converted != 2000 || persons.events.converted != 5000 || places != 500 ||
            rules.rows.converted != 10000 || texty.rowCount(rules.table) != 10000) {
            state.SkipWithError("not everything was converted");
            break;
        }
        // Events go first, because they are found through their persons' OldID; once the persons
        // are deleted, this subquery would match nothing.
        personal.exec(u"delete from Event where Osoba in (select ID from Osoby where OldID is not null)"_qs);
        personal.exec(u"delete from Osoby where OldID is not null"_qs);
        personal.exec(u"delete from Mista where OldID is not null"_qs);
        texty.exec(u"delete from Sady where Tbl = ?"_qs, {rules.table});
        // SQL cannot bind a table name as a parameter, so the name is quoted into the statement,
        // while the Sady row above is matched by a bound value.
        texty.exec(u"drop table %1"_qs.arg(db::Connection::quoteIdentifier(rules.table)));
        state.ResumeTiming();
    }
}
// Each repetition calls the function anew and so builds its own session, timing a single
// conversion; only the aggregates over the five are reported.
BENCHMARK(BM_ConvertPersonsAndSet)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}
