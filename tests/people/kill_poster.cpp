// The child of the kill test: posts persons and events to personal.dbm of the
// directory given, through the shared tables and their rules, until it is
// killed. Each post that returned is reported on a line of standard output:
//   person <ID>            a new person reached the file
//   event <ID> <person>    a new event of that person reached the file
//   edit <ID> <n>          the person's Adresa became n in the file
//
// With --fork it is loaded once and forks one such poster for each line read
// from standard input, so that a hundred posters do not each pay the loading
// of the program and its libraries. It reports
//   pid <n>                a poster started
//   ended signal <s>       the poster was killed by signal s
//   ended exit <code>      the poster ended by itself
// waits for each poster to end before it reads the next line, and ends at
// the end of its input.
#include "people/PeopleTables.h"
#include "people/PersonsStore.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace caelivo;

namespace {

void report(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

int post(int argc, char* argv[], const char* dir);

// Forks a poster for each line of standard input; the posters inherit the
// standard output, so their reports arrive among this process's own.
int forkPosters(int argc, char* argv[], const char* dir)
{
    const pid_t self = ::getpid();
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        std::fflush(stdout);
        const pid_t pid = ::fork();
        if (pid < 0) {
            std::fprintf(stderr, "fork: %s\n", std::strerror(errno));
            return 1;
        }
        if (pid == 0) {
            // A poster never outlives this process (a test that fails before
            // its kill ends this one), since it would post without end.
            if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != self) std::_Exit(1);
            std::fclose(stdin);
            std::_Exit(post(argc, argv, dir));
        }
        report(QStringLiteral("pid %1").arg(pid));
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) {
            std::fprintf(stderr, "waitpid: %s\n", std::strerror(errno));
            return 1;
        }
        report(WIFSIGNALED(status) ? QStringLiteral("ended signal %1").arg(WTERMSIG(status))
                                   : QStringLiteral("ended exit %1").arg(WEXITSTATUS(status)));
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--fork") == 0)
        return forkPosters(argc, argv, argv[2]);
    if (argc != 2) {
        std::fputs("usage: kill_poster [--fork] <data directory>\n", stderr);
        return 2;
    }
    return post(argc, argv, argv[1]);
}

namespace {

int post(int argc, char* argv[], const char* dir)
{
    QCoreApplication app(argc, argv);
    try {
        db::Connection personal;
        personal.open(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("personal.dbm")), db::OpenMode::ReadWrite);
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

}  // namespace
