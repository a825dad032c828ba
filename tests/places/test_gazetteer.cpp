// The places generator on a small fixture of its inputs: which places it
// keeps, their names, states and IDs, a rerun, and the inputs that stop it
// before it writes anything.
#include "tests/fixtures/Waiting.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// One line of the source table: 19 tab-separated fields.
QString city(const char* gid, const char* name, const char* lat, const char* lon, const char* feature,
             const char* kod, const char* admin1, const char* population, const char* zone)
{
    // Unused columns stay empty so that the used ones keep their positions: the name is field 2,
    // latitude and longitude 5 and 6, the population 15 and the zone 18. An empty argument leaves
    // an empty field rather than dropping it, which is how a case below makes a full line with no
    // zone.
    return QStringList{QString::fromUtf8(gid), QString::fromUtf8(name), QString(), QString(),
                       QString::fromUtf8(lat), QString::fromUtf8(lon), QStringLiteral("P"), QString::fromUtf8(feature),
                       QString::fromUtf8(kod), QString(), QString::fromUtf8(admin1), QString(), QString(), QString(),
                       QString::fromUtf8(population), QString(), QStringLiteral("200"), QString::fromUtf8(zone),
                       QStringLiteral("2013-01-01")}
               .join(u'\t') + u'\n';
}

// Each key is a path relative to the test's folder and each value is that file's text. The map is
// returned by value, so a test can change its copy without affecting the next one.
QMap<QString, QString> fixture()
{
    QMap<QString, QString> f;
    f[QStringLiteral("cities1000.txt")] =
        city("1001", "Prague", "50.08804", "14.42076", "PPLC", "CZ", "52", "1165581", "Europe/Prague") +
        city("1002", "Lhota", "49.90000", "15.00000", "PPL", "CZ", "88", "1200", "Europe/Prague") +
        city("1003", "Lhota", "49.50000", "17.00000", "PPL", "CZ", "90", "1100", "Europe/Prague") +
        city("1004", "Kolín", "50.02800", "15.20000", "PPL", "CZ", "88", "31000", "Europe/Prague") +
        city("1005", "Zlín", "49.22000", "17.66000", "PPLA", "CZ", "90", "78000", "Europe/Prague") +
        city("1006", "Lhota", "49.90100", "15.00100", "PPL", "CZ", "88", "1000", "Europe/Prague") +
        city("1007", "Karlín", "49.92000", "15.02000", "PPLX", "CZ", "88", "12000", "Europe/Prague") +
        city("2001", "Vienna", "48.20849", "16.37208", "PPLC", "AT", "09", "1691468", "Europe/Vienna") +
        city("2002", "Vienna", "38.90122", "-77.26526", "PPL", "US", "VA", "15687", "America/New_York") +
        city("2003", "Columbus", "39.96118", "-82.99879", "PPLA", "US", "OH", "787033", "America/New_York") +
        city("2004", "Columbus", "32.46098", "-84.98771", "PPLA2", "US", "GA", "189885", "America/New_York") +
        city("2005", "Smallville", "38.00000", "-97.00000", "PPL", "US", "KS", "9000", "America/Chicago") +
        city("2006", "Ghost", "35.00000", "-90.00000", "PPLQ", "US", "TN", "50000", "America/Chicago") +
        city("2007", "Vaduz", "47.14151", "9.52154", "PPLC", "LI", "11", "5197", "Europe/Vaduz") +
        city("2008", "Kiev", "50.45466", "30.5238", "PPLC", "UA", "12", "2797553", "Europe/Kiev") +
        city("2009", "Monção", "42.07892", "-8.48076", "PPL", "PT", "16", "19738", "Europe/Madrid") +
        city("2010", "Braine-l'Alleud", "50.68363", "4.36784", "PPL", "BE", "WAL", "38000", "Europe/Brussels");
    // The zone decides between states of one country: 166 and 167 are both US, so Columbus with
    // America/New_York goes to 167. ES is listed although no place here is in it, so that
    // Europe/Madrid is known as another country's zone when Monção carries it.
    f[QStringLiteral("states.tsv")] = QStringLiteral(
        "# ID, code, zone, folded zones, region\n"
        "name\tUS\t\t\tUnited States\n"
        "7\tES\tEurope/Madrid\n"
        "13\tPT\tEurope/Lisbon\tAtlantic/Madeira\tpevnina\tpevnina\tmainland\n"
        "23\tAT\tEurope/Vienna\n"
        "84\tCZ\tEurope/Prague\n"
        "166\tUS\tAmerica/Chicago\t\tstřed\tstred\tcentral\n"
        "167\tUS\tAmerica/New_York\t\tvýchod\tvýchod\teast\n"
        "300\tUA\tEurope/Kyiv\n"
        "301\tLI\tEurope/Vaduz\n"
        "302\tBE\tEurope/Brussels\n");
    f[QStringLiteral("Stat.tsv")] = QStringLiteral(
        "ID\tStatCZ\tStatSK\tStatEN\tZona\tKod\n"
        "84\tČesko\tČesko\tCzechia\t1\tCZ\n"
        "166\tSpojené státy – střed\tSpojené štáty – stred\tUnited States – central\t-6\tUS\n"
        "167\tSpojené státy – východ\tSpojené štáty – východ\tUnited States – east\t-5\tUS\n");
    // An L line gives the target first, then the alias. The source table says Europe/Kiev and
    // states.tsv knows only Europe/Kyiv, so Kiev reaches state 300 through this link.
    f[QStringLiteral("zoneinfo/tzdata.zi")] = QStringLiteral("# version 2025b\nZ Europe/Kyiv 2:2:4 - LMT 1880\nL Europe/Kyiv Europe/Kiev\n");
    f[QStringLiteral("exonyms.tsv")] = QStringLiteral("# code, name, Czech, Slovak\nCZ\tPrague\tPraha\tPraha\nAT\tVienna\tVídeň\tViedeň\n");
    // Moves Monção from the Europe/Madrid of the source table to Europe/Lisbon, and so to state
    // 13. A case below empties this file and expects the mismatch to stop the run.
    f[QStringLiteral("zones.tsv")] = QStringLiteral("# geonameid, name, zone, why\n2009\tMonção\tEurope/Lisbon\tin Portugal\n");
    // 479 stands before 1 here, but the run writes the rows back sorted by ID. As 479 is the
    // highest, the first new ID is 480.
    f[QStringLiteral("ids.tsv")] = QStringLiteral("# ID, geonameid, code, name\n479\t1001\tCZ\tPrague\n1\t2001\tAT\tVienna\n");
    return f;
}

struct GeneratorRun {
    // Stays -1 when the generator doesn't start, hangs or crashes, so such a run can't be taken
    // for the 0 or 1 the tests expect.
    int exitCode = -1;
    QString errors;
};

// Each test has its own temporary folder for inputs and outputs alike. The order is write(),
// run(), then read(). A successful run() extends ids.tsv in place, so a second write() is what
// resets it.
class Gazetteer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    void write(const QMap<QString, QString>& files)
    {
        for (auto it = files.begin(); it != files.end(); ++it) {
            const QString path = dir.filePath(it.key());
            // QFile doesn't create folders, and zoneinfo/tzdata.zi lies in one.
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            // Truncating replaces the whole file, so nothing that an earlier case or run put there
            // remains.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
            f.write(it.value().toUtf8());
        }
    }

    GeneratorRun run()
    {
        auto in = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
        QProcess p;
        // ids.tsv is input and output at once: the run reads the frozen IDs from it and adds the
        // new ones. Mista.tsv and report.txt are only written.
        p.start(QStringLiteral(CAELIVO_PLACES_GAZETTEER),
                {QStringLiteral("--source"), in("cities1000.txt"), QStringLiteral("--mapping"), in("states.tsv"),
                 QStringLiteral("--states"), in("Stat.tsv"), QStringLiteral("--zoneinfo"), in("zoneinfo"),
                 QStringLiteral("--exonyms"), in("exonyms.tsv"), QStringLiteral("--zones"), in("zones.tsv"),
                 QStringLiteral("--ids"), in("ids.tsv"), QStringLiteral("--out"), in("Mista.tsv"),
                 QStringLiteral("--report"), in("report.txt")});
        GeneratorRun r;
        // A timeout returns the default -1 with no error text; QProcess kills a child still
        // running when p is destroyed.
        if (!p.waitForFinished(caelivo::testing::kHangMs))
            return r;
        // The exit code means nothing after a crash, so a crash is reported as -1 too.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.errors = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // A missing file reads as an empty string, so a check that a file is absent has to use
    // QFile::exists.
    QString read(const char* name) const
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dir;
};

// Czech places of any size, capitals, others from 15,000; the abandoned and
// the near duplicate left out. Exonyms, suffixes (nearest larger town, not a
// quarter; US state; country), states through a link and a zone fix, frozen
// IDs kept and new ones appended after the highest, Czech places first.
TEST_F(Gazetteer, WritesThePlacesWithNamesStatesAndIds)
{
    write(fixture());
    const GeneratorRun r = run();
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // New IDs follow falling population, first among the Czech places, from Zlín with 78000 to the
    // Lhota with 1100, then among the others, from Kiev to Vaduz. Three of the 17 lines are gone:
    // 1006 is folded, Smallville has only 9000 people, and Ghost is a PPLQ despite its 50000.
    // Vaduz stays with 5197 as a capital. The straight apostrophe of Braine-l'Alleud comes out
    // curly.
    EXPECT_EQ(read("Mista.tsv"),
              QStringLiteral("ID\tNazevCZ\tNazevSK\tNazevEN\tSirka\tDelka\tStat\n"
                             "1\tVídeň\tViedeň\tVienna\t48.20849\t16.37208\t23\n"
                             "479\tPraha\tPraha\tPrague\t50.08804\t14.42076\t84\n"
                             "480\tZlín\tZlín\tZlín\t49.22000\t17.66000\t84\n"
                             "481\tKolín\tKolín\tKolín\t50.02800\t15.20000\t84\n"
                             "482\tKarlín\tKarlín\tKarlín\t49.92000\t15.02000\t84\n"
                             "483\tLhota (Kolín)\tLhota (Kolín)\tLhota (Kolín)\t49.90000\t15.00000\t84\n"
                             "484\tLhota (Zlín)\tLhota (Zlín)\tLhota (Zlín)\t49.50000\t17.00000\t84\n"
                             "485\tKiev\tKiev\tKiev\t50.45466\t30.5238\t300\n"
                             "486\tColumbus (OH)\tColumbus (OH)\tColumbus (OH)\t39.96118\t-82.99879\t167\n"
                             "487\tColumbus (GA)\tColumbus (GA)\tColumbus (GA)\t32.46098\t-84.98771\t167\n"
                             "488\tBraine-l’Alleud\tBraine-l’Alleud\tBraine-l’Alleud\t50.68363\t4.36784\t302\n"
                             "489\tMonção\tMonção\tMonção\t42.07892\t-8.48076\t13\n"
                             "490\tVienna (Spojené státy)\tVienna (Spojené štáty)\tVienna (United States)\t38.90122\t-77.26526\t167\n"
                             "491\tVaduz\tVaduz\tVaduz\t47.14151\t9.52154\t301\n"));
    const QString ids = read("ids.tsv");
    // ids.tsv keeps the source name, Prague and not Praha. The leading newline ties the match to
    // the start of a row.
    EXPECT_TRUE(ids.contains(QStringLiteral("\n1\t2001\tAT\tVienna\n479\t1001\tCZ\tPrague\n480\t1005\tCZ\tZlín\n")))
        << ids.toStdString();
    EXPECT_TRUE(ids.endsWith(QStringLiteral("\n491\t2007\tLI\tVaduz\n"))) << ids.toStdString();
    const QString report = read("report.txt");
    EXPECT_TRUE(report.contains(QStringLiteral("\nfolded\t1006\tLhota\tCZ\t1000\t1002\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\nlink\tEurope/Kiev\tEurope/Kyiv\t1\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\ncorrected\t2009\tMonção\tPT\tEurope/Madrid\tEurope/Lisbon\n")));
}

// A rerun reads the IDs the first run appended and writes the same bytes.
TEST_F(Gazetteer, ARerunWritesTheSameBytes)
{
    write(fixture());
    ASSERT_EQ(run().exitCode, 0);
    const QString mista = read("Mista.tsv"), ids = read("ids.tsv"), report = read("report.txt");
    // There is no write() between the runs, so this one starts from the ids.tsv that the first one
    // extended.
    const GeneratorRun again = run();
    ASSERT_EQ(again.exitCode, 0) << again.errors.toStdString();
    EXPECT_EQ(read("Mista.tsv"), mista);
    EXPECT_EQ(read("ids.tsv"), ids);
    EXPECT_EQ(read("report.txt"), report);
}

struct BadInput {
    // Labels the case in failure messages, as the cases share one loop.
    const char* what;
    // Gets a fresh copy of the fixture and spoils one file in it.
    std::function<void(QMap<QString, QString>&)> change;
    const char* message;  // what the error must say, file and line included
};

TEST_F(Gazetteer, BadInputStopsItBeforeAnythingIsWritten)
{
    const BadInput cases[] = {
        {"a line short of a field",
         [](QMap<QString, QString>& f) { f[QStringLiteral("cities1000.txt")] += QStringLiteral("3001\tBroken\t\t\t1\t2\tP\tPPL\tCZ\t\t\t\t\t\t5000\t\t\tEurope/Prague\n"); },
         "cities1000.txt:18: 18 fields where a line has 19"},
        {"a missing zone",
         [](QMap<QString, QString>& f) { f[QStringLiteral("cities1000.txt")] += city("3002", "Nowhere", "1", "2", "PPL", "CZ", "", "5000", ""); },
         "cities1000.txt:18: the time zone is missing"},
        {"a zone without a state",
         [](QMap<QString, QString>& f) { f[QStringLiteral("cities1000.txt")] += city("3003", "Olympus", "1", "2", "PPL", "US", "", "50000", "Mars/Olympus"); },
         "cities1000.txt:18: zone Mars/Olympus of Olympus (US) maps to no state"},
        {"another country's clock, not fixed",
         [](QMap<QString, QString>& f) { f[QStringLiteral("zones.tsv")] = QString(); },
         "cities1000.txt:16: Monção (PT) has the zone Europe/Madrid of ES"},
        {"an ID whose place would change",
         [](QMap<QString, QString>& f) { f[QStringLiteral("ids.tsv")] += QStringLiteral("2\t2004\tUS\tColumbus (Georgia)\n"); },
         "ids.tsv:4: ID 2 is Columbus (Georgia) (US), but geonameid 2004 is now Columbus (US); the ID would change its place"},
        {"an ID given twice",
         [](QMap<QString, QString>& f) { f[QStringLiteral("ids.tsv")] += QStringLiteral("1\t2003\tUS\tColumbus\n"); },
         "ids.tsv:4: ID 1 is assigned twice"},
        {"an exonym of no place",
         [](QMap<QString, QString>& f) { f[QStringLiteral("exonyms.tsv")] += QStringLiteral("DE\tMünchen\tMnichov\tMníchov\n"); },
         "exonyms.tsv:4: no place München in DE"},
    };
    for (const BadInput& c : cases) {
        QMap<QString, QString> files = fixture();
        c.change(files);
        // write() replaces only the inputs, so an output left by an earlier case would fail the
        // checks for absence below.
        for (const char* output : {"Mista.tsv", "report.txt"})
            QFile::remove(dir.filePath(QString::fromLatin1(output)));
        write(files);
        const GeneratorRun r = run();
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_TRUE(r.errors.contains(QString::fromUtf8(c.message))) << c.what << ": " << r.errors.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Mista.tsv")))) << c.what;
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("report.txt")))) << c.what;
        // ids.tsv exists before the run, so it is compared with the text this case wrote instead
        // of being checked for absence.
        EXPECT_EQ(read("ids.tsv"), files[QStringLiteral("ids.tsv")]) << c.what;
    }
}

}  // namespace
