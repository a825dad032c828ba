// The child of the kill test: posts persons and events to personal.dbm of the
// directory given, through the shared tables and their rules, until it is
// killed. Each post that returned is reported on a line of standard output:
//   person <ID>            a new person reached the file
//   event <ID> <person>    a new event of that person reached the file
//   edit <ID> <n>          the person's Adresa became n in the file
#include "people/PeopleTables.h"
#include "people/PersonsStore.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace caelivo;

namespace {

void report(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: kill_poster <data directory>\n", stderr);
        return 2;
    }
    try {
        db::Connection personal;
        personal.open(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("personal.dbm")), db::OpenMode::ReadWrite);
        PeopleDatasets people;
        OpenPeopleTables(personal, people);
        db::Dataset& persons = people.TableOsoby;
        db::Dataset& events = people.TableEvent;
        qint64 previous = 0;
        for (int n = 1;; ++n) {
            persons.insert();
            persons.setValue(QStringLiteral("Jmeno"), QStringLiteral("Kill %1").arg(n));
            persons.setValue(QStringLiteral("Datum"), 30000.0 + n);
            persons.post();
            const qint64 person = persons.value(QStringLiteral("ID")).toLongLong();
            report(QStringLiteral("person %1").arg(person));

            events.insert();
            events.setValue(QStringLiteral("ID"), qint64(NewEventKey()));
            events.setValue(QStringLiteral("Osoba"), person);
            events.setValue(QStringLiteral("Nazev"), QStringLiteral("Event %1").arg(n));
            events.post();
            report(QStringLiteral("event %1 %2").arg(events.value(QStringLiteral("ID")).toLongLong()).arg(person));

            if (previous != 0 && persons.locate(QStringLiteral("ID"), previous)) {
                persons.edit();
                persons.setValue(QStringLiteral("Adresa"), QString::number(n));
                persons.post();
                report(QStringLiteral("edit %1 %2").arg(previous).arg(n));
            }
            previous = person;
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
}
