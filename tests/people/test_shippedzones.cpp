// The shipped states and clock changes against the system's time zones as
// QTimeZone reads them (its own reader of the tzdata files, not the
// generator's zdump), and the generator itself.
#include "people/ZoneOffset.h"
#include "tests/people/PeopleFixture.h"
#include "tests/fixtures/Waiting.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <cmath>
#include <map>

namespace caelivo {
namespace {

using testing::dateTime;

// The paths start at the source tree given by the build, so the tests do not depend on the working
// directory. This constant must stay above the next two: objects at namespace scope in one file
// are initialised in the order of their declaration, and both are built from it.
const QString kSource = QStringLiteral(CAELIVO_SOURCE_DIR);
const QString kMapping = kSource + QStringLiteral("/tools/tzdata/states.tsv");
const QString kReport = kSource + QStringLiteral("/tools/tzdata/report.txt");

// A file that cannot be opened reads as empty text, the same as an empty file. Callers therefore
// meet a missing file as an empty map or an empty value and have to check for that themselves.
QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// state ID -> the zone it follows, from the generator's mapping
std::map<int, QString> zonesOfStates()
{
    // Lines are split at tabs, with the ID in the first field and the zone in the third. An ID
    // listed twice would keep the zone of its later line.
    std::map<int, QString> zones;
    for (const QString& line : readAll(kMapping).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        bool ok = false;
        // A heading, a comment or a blank line does not start with a number, so the conversion
        // fails and the line is passed over. value(0) gives an empty string where the field is
        // absent, and the size check guards the access to f[2].
        const int id = f.value(0).toInt(&ok);
        if (ok && f.size() >= 3)
            zones[id] = f[2];
    }
    return zones;
}

// Looks for a line of the form key, tab, value and returns the value of the first match. The tab
// belongs to the comparison, so the key "states" does not match a longer key that merely begins
// with it. A key that is not found gives an empty string.
QString reportValue(const QString& key)
{
    for (const QString& line : readAll(kReport).split(u'\n'))
        if (line.startsWith(key + u'\t'))
            return line.section(u'\t', 1, 1);
    return {};
}

// The compact tzdata file opens with a line "# version " followed by the release name. That prefix
// is ten characters long, hence mid(10). A machine without the file, or with another first line,
// gives an empty string.
QString systemTzdataVersion()
{
    const QString head = readAll(QStringLiteral("/usr/share/zoneinfo/tzdata.zi")).section(u'\n', 0, 0);
    return head.startsWith(u"# version ") ? head.mid(10).trimmed() : QString();
}

// Seconds east of UT that ZoneOffsetAt gives, to the second.
int offsetSeconds(int state, double local)
{
    // Rounding is needed because a fraction of an hour is often not exact in binary. Monrovia's
    // -2670 s is -0.741666... hours, and multiplying back may land slightly above or below the
    // whole second; a plain cast could then give -2669. lround rounds to the nearest on both sides
    // of zero.
    return int(std::lround(ZoneOffsetAt(state, local) * 3600));
}

// Works on the shipped rows as they are, without edits to the file, so the results speak for the
// data as much as for the lookup code.
class ShippedZones : public testing::PeopleFixture {
protected:
    // Serves countries with a single state row; those with several, such as RU, AU or NZ, are
    // given by ID in the tables below. A helper that returns a value cannot use ASSERT, so a wrong
    // count is recorded as a failure and the call goes on with the first row, or with 0 when there
    // is none.
    int stateOfCode(const char* kod)
    {
        const db::QueryResult r = personal.query(QStringLiteral("SELECT ID FROM Stat WHERE Kod = ?"), {QString::fromLatin1(kod)});
        EXPECT_EQ(r.rows.size(), 1) << kod << " should have one state row";
        return r.rows.isEmpty() ? 0 : r.rows.front().value(0).toInt();
    }
};

// The date and time are the clock reading at the place, not universal time, since ZoneOffsetAt
// takes local time. When kod is set it decides the state and the state member is ignored, which is
// why those rows hold 0 there.
struct Moment {
    const char* what;
    const char* kod;  // the state of this code, or
    int state;        // this state
    const char* zone;
    int y, mo, d, h, mi;
    int seconds;      // the offset in force, seconds east
};

// Historical offsets as the history books give them (and tzdata records).
TEST_F(ShippedZones, HistoricalOffsetsAreExactToTheSecond)
{
    // The offsets that are not whole hours check that nothing is rounded to minutes or hours:
    // Paris is 561 s, that is 9 min 21 s east, Monrovia is 44 min 30 s west, and Chatham moves
    // between 13 h 45 min and 12 h 45 min. Prague in December 1946 is 0, an hour below its usual
    // winter offset.
    const Moment moments[] = {
        {"Prague, winter time of 1946", "CZ", 0, "Europe/Prague", 1946, 12, 15, 12, 0, 0},
        {"London, double summer time", "GB", 0, "Europe/London", 1941, 6, 15, 12, 0, 7200},
        {"Berlin, midsummer time of 1945", "DE", 0, "Europe/Berlin", 1945, 7, 1, 12, 0, 10800},
        {"Moscow, permanent summer time", nullptr, 1, "Europe/Moscow", 2013, 1, 15, 12, 0, 14400},
        {"Paris mean time", "FR", 0, "Europe/Paris", 1910, 6, 15, 12, 0, 561},
        {"Monrovia mean time", "LR", 0, "Africa/Monrovia", 1970, 6, 15, 12, 0, -2670},
        {"Lord Howe, half-hour summer time", nullptr, 228, "Australia/Lord_Howe", 2020, 1, 15, 12, 0, 39600},
        {"Lord Howe, winter", nullptr, 228, "Australia/Lord_Howe", 2020, 7, 15, 12, 0, 37800},
        {"Chatham, summer", nullptr, 231, "Pacific/Chatham", 2020, 1, 15, 12, 0, 49500},
        {"Chatham, winter", nullptr, 231, "Pacific/Chatham", 2020, 7, 15, 12, 0, 45900},
        {"Apia after the skipped day, summer", "WS", 0, "Pacific/Apia", 2012, 1, 15, 12, 0, 50400},
        {"Apia after the skipped day, winter", "WS", 0, "Pacific/Apia", 2012, 6, 15, 12, 0, 46800},
        {"Dublin, winter", "IE", 0, "Europe/Dublin", 2020, 1, 15, 12, 0, 0},
        {"Dublin, summer", "IE", 0, "Europe/Dublin", 2020, 7, 15, 12, 0, 3600},
    };
    for (const Moment& m : moments) {
        const int state = m.kod ? stateOfCode(m.kod) : m.state;
        const double local = dateTime(m.y, m.mo, m.d, m.h, m.mi);
        // The same expected number is held against both sides, first the shipped data and then
        // QTimeZone. If only the second check fails, the number in the table and the system's tz
        // data disagree, whatever the shipped rows say.
        EXPECT_EQ(offsetSeconds(state, local), m.seconds) << m.what;
        const QTimeZone tz(QByteArray(m.zone));
        ASSERT_TRUE(tz.isValid()) << m.zone;
        const QDateTime there(QDate(m.y, m.mo, m.d), QTime(m.h, m.mi), tz);
        EXPECT_EQ(there.offsetFromUtc(), m.seconds) << m.what << " (QTimeZone)";
    }
}

// A universal moment finds the offset in force then, also in the hour a
// change skips or repeats, where reading it as local time would be wrong.
TEST_F(ShippedZones, UniversalMomentsFindTheOffsetInForce)
{
    // Unlike Moment, the time here is universal and the expected offset is in hours.
    struct Case {
        const char* what;
        const char* kod;
        int state;
        const char* zone;
        CalendarMoment universal;
        double hours;
    };
    // In the Prague autumn 00:30 UT plus 2 hours and 01:30 UT plus 1 hour both read 02:30, so the
    // local reading could not tell them apart. The Sydney New Year rows cross a year: 13:00 UT on
    // 31 December plus 11 hours is midnight on 1 January 2021, so the universal year and the local
    // year differ, and the time changes are kept by year.
    const Case cases[] = {
        {"EU spring: before the change", "CZ", 0, "Europe/Prague", {2020, 3, 29, 0, 59, 59, 0}, 1},
        {"EU spring: at the change", "CZ", 0, "Europe/Prague", {2020, 3, 29, 1, 0, 0, 0}, 2},
        {"EU spring: after the skipped hour", "CZ", 0, "Europe/Prague", {2020, 3, 29, 1, 30, 0, 0}, 2},
        {"EU autumn: first 02:30", "CZ", 0, "Europe/Prague", {2020, 10, 25, 0, 30, 0, 0}, 2},
        {"EU autumn: second 02:30", "CZ", 0, "Europe/Prague", {2020, 10, 25, 1, 30, 0, 0}, 1},
        {"EU autumn: after the repeated hour", "CZ", 0, "Europe/Prague", {2020, 10, 25, 2, 30, 0, 0}, 1},
        {"Prague 1946: 02:30 before winter time", "CZ", 0, "Europe/Prague", {1946, 12, 1, 1, 30, 0, 0}, 1},
        {"Prague 1946: 02:30 in winter time", "CZ", 0, "Europe/Prague", {1946, 12, 1, 2, 30, 0, 0}, 0},
        {"Prague 1946: mid-December", "CZ", 0, "Europe/Prague", {1946, 12, 15, 12, 0, 0, 0}, 0},
        {"Prague 1947: the end of winter time", "CZ", 0, "Europe/Prague", {1947, 2, 23, 2, 30, 0, 0}, 1},
        {"Sydney April: first 02:30", nullptr, 208, "Australia/Sydney", {2020, 4, 4, 15, 30, 0, 0}, 11},
        {"Sydney April: second 02:30", nullptr, 208, "Australia/Sydney", {2020, 4, 4, 16, 30, 0, 0}, 10},
        {"Sydney October: before the change", nullptr, 208, "Australia/Sydney", {2020, 10, 3, 15, 30, 0, 0}, 10},
        {"Sydney October: after the change", nullptr, 208, "Australia/Sydney", {2020, 10, 3, 16, 30, 0, 0}, 11},
        {"Sydney New Year's Eve", nullptr, 208, "Australia/Sydney", {2020, 12, 31, 12, 30, 0, 0}, 11},
        {"Sydney New Year's midnight", nullptr, 208, "Australia/Sydney", {2020, 12, 31, 13, 0, 0, 0}, 11},
        {"Sydney New Year's Day", nullptr, 208, "Australia/Sydney", {2020, 12, 31, 13, 30, 0, 0}, 11},
        {"Sydney winter", nullptr, 208, "Australia/Sydney", {2021, 6, 30, 14, 0, 0, 0}, 10},
    };
    for (const Case& c : cases) {
        const int state = c.kod ? stateOfCode(c.kod) : c.state;
        // An exact comparison of doubles is right here, because the expected offsets in this table
        // are whole hours and those are exact in binary.
        EXPECT_EQ(ZoneOffsetAtUniversal(state, EncodeDateTime(c.universal)), c.hours) << c.what;
        const QTimeZone tz(QByteArray(c.zone));
        // The moment is built with Qt::UTC, so QTimeZone is asked about an instant and no
        // ambiguous local time arises on this side either.
        const QDateTime utc(QDate(c.universal.year, c.universal.month, c.universal.day),
                            QTime(c.universal.hour, c.universal.minute, c.universal.second), Qt::UTC);
        EXPECT_EQ(tz.offsetFromUtc(utc), int(c.hours * 3600)) << c.what << " (QTimeZone)";
    }
    // Reading the universal moment as Sydney's local time is ten hours off
    // and misses the change.
    const double universal = dateTime(2020, 10, 3, 20);
    // Sydney's clocks change at 16:00 UT on 3 October. The moment 20:00 UT is four hours later and
    // reads 07:00 on the 4th, at 11 hours. Taken as a local time, 20:00 on the 3rd still lies
    // before the change and gives 10.
    EXPECT_EQ(ZoneOffsetAt(208, universal), 10);
    EXPECT_EQ(ZoneOffsetAtUniversal(208, universal), 11);
}

TEST_F(ShippedZones, IrelandsStandardOffsetIsItsWinterOne)
{
    const int ireland = stateOfCode("IE");
    // The main form of tzdata calls Ireland's summer time its standard time and gives winter a
    // negative saving. The Stat row must hold 0.0 and leave summer to the time changes. value(0)
    // gives an empty list when the row is missing, so the comparison fails without reading past
    // the end.
    EXPECT_EQ(personal.query(QStringLiteral("SELECT Zona, Skupina FROM Stat WHERE ID = ?"), {ireland}).rows.value(0),
              (QVariantList{0.0, qint64(1)}));
}

// Czechia follows the European rule of the time-changes window.
TEST_F(ShippedZones, Czechia2020IsTheEuropeanRule)
{
    const int czechia = stateOfCode("CZ");
    // Zona is the winter offset, one hour, and equals the Standard of the year's LC row checked
    // below.
    const db::QueryResult stat =
        personal.query(QStringLiteral("SELECT Zona, Skupina, Lock FROM Stat WHERE ID = ?"), {czechia});
    EXPECT_EQ(stat.rows.value(0), (QVariantList{1.0, qint64(1), qint64(1)}));
    // Both limits are clock readings before the change: 02:00 at one hour and 03:00 at two hours
    // are each 01:00 UT, the instant used in the universal cases above. Posun1 is the whole offset
    // in force between them, 2.0, not the one hour gained.
    const db::QueryResult lc = personal.query(
        QStringLiteral("SELECT Typ, Standard, Start1, Stop1, Posun1 FROM LC WHERE Stat = ? AND Rok = 2020"), {czechia});
    ASSERT_EQ(lc.rows.size(), 1);
    EXPECT_EQ(lc.rows[0], (QVariantList{qint64(1), 1.0, dateTime(2020, 3, 29, 2), dateTime(2020, 10, 25, 3), 2.0}));
}

// The IDs that the region assignment of the places window names are the
// regions its rules mean, with their country codes.
TEST_F(ShippedZones, TheRegionAssignmentsIdsHaveTheirCodesAndZones)
{
    // An ID with the country code its row must carry and the zone its clock follows.
    struct Region {
        int id;
        const char* kod;
        const char* zone;
    };
    // The zone is the one the state was generated from, which need not be the zone of each place
    // the state is chosen for. State 49 follows Asia/Krasnoyarsk here, while the region tests also
    // give it to Tomsk, whose own zone is Asia/Tomsk.
    const Region regions[] = {
        {1, "RU", "Europe/Moscow"},           {7, "ES", "Europe/Madrid"},
        {10, "RU", "Europe/Kaliningrad"},     {13, "PT", "Europe/Lisbon"},
        {46, "RU", "Europe/Samara"},          {47, "RU", "Asia/Yekaterinburg"},
        {48, "RU", "Asia/Omsk"},              {49, "RU", "Asia/Krasnoyarsk"},
        {50, "RU", "Asia/Irkutsk"},           {51, "RU", "Asia/Yakutsk"},
        {52, "RU", "Asia/Vladivostok"},       {53, "RU", "Asia/Magadan"},
        {54, "RU", "Asia/Sakhalin"},          {66, "ID", "Asia/Jakarta"},
        {67, "ID", "Asia/Makassar"},          {76, "KZ", "Asia/Almaty"},
        {86, "MN", "Asia/Ulaanbaatar"},       {121, "ES", "Atlantic/Canary"},
        {122, "PT", "Atlantic/Azores"},       {125, "CD", "Africa/Kinshasa"},
        {158, "CA", "America/Edmonton"},      {159, "CA", "America/Winnipeg"},
        {160, "CA", "America/Toronto"},       {161, "CA", "America/Halifax"},
        {163, "US", "America/Anchorage"},     {164, "US", "America/Los_Angeles"},
        {165, "US", "America/Denver"},        {166, "US", "America/Chicago"},
        {167, "US", "America/New_York"},      {168, "US", "Pacific/Honolulu"},
        {183, "MX", "America/Tijuana"},       {184, "MX", "America/Mazatlan"},
        {185, "MX", "America/Mexico_City"},   {194, "BR", "America/Sao_Paulo"},
        {195, "BR", "America/Manaus"},        {196, "EC", "America/Guayaquil"},
        {198, "CL", "America/Santiago"},      {206, "AU", "Australia/Perth"},
        {207, "AU", "Australia/Adelaide"},    {208, "AU", "Australia/Sydney"},
        {209, "FM", "Pacific/Chuuk"},         {211, "KI", "Pacific/Tarawa"},
        {214, "NZ", "Pacific/Auckland"},      {216, "PG", "Pacific/Port_Moresby"},
        {222, "EC", "Pacific/Galapagos"},     {228, "AU", "Australia/Lord_Howe"},
        {231, "NZ", "Pacific/Chatham"},       {234, "CL", "Pacific/Easter"},
        {239, "PF", "Pacific/Tahiti"},        {240, "PF", "Pacific/Marquesas"},
        {241, "PF", "Pacific/Gambier"},       {259, "BR", "America/Rio_Branco"},
        {260, "BR", "America/Noronha"},       {261, "MX", "America/Cancun"},
        {262, "ID", "Asia/Jayapura"},         {263, "KI", "Pacific/Kanton"},
        {264, "KI", "Pacific/Kiritimati"},    {265, "CD", "Africa/Lubumbashi"},
        {266, "FM", "Pacific/Pohnpei"},       {267, "KZ", "Asia/Aqtobe"},
        {269, "MN", "Asia/Hovd"},             {270, "PG", "Pacific/Bougainville"},
    };
    const std::map<int, QString> zones = zonesOfStates();
    for (const Region& r : regions) {
        // The shipped row and the generator's mapping are checked separately, so a mapping edited
        // without regenerating the data shows up as a difference. PoznEN only has to contain the
        // zone name, as it may hold other text as well.
        const db::QueryResult row = personal.query(QStringLiteral("SELECT Kod, PoznEN FROM Stat WHERE ID = ?"), {r.id});
        ASSERT_EQ(row.rows.size(), 1) << r.id;
        EXPECT_EQ(row.rows[0][0].toString(), QLatin1String(r.kod)) << r.id;
        EXPECT_TRUE(row.rows[0][1].toString().contains(QLatin1String(r.zone))) << r.id << " " << r.zone;
        // The count comes first because at() throws for an ID that is not in the map. The empty
        // string used in its place fails the comparison with a readable message, and the loop goes
        // on.
        EXPECT_EQ(zones.count(r.id) ? zones.at(r.id) : QString(), QLatin1String(r.zone)) << r.id;
    }
}

// Every state, the 15th of every month at noon from 1900 to the data's year:
// the offset ZoneOffsetAt gives is the one QTimeZone has in force at that
// instant, except in the years the report lists as fitting no LC form.
TEST_F(ShippedZones, EveryStateMatchesItsZoneMonthByMonth)
{
    // The version ties the run to one tzdata release. Another release may hold corrected history,
    // and the differences would then say nothing about the shipped rows, so the test is skipped
    // rather than failed.
    const QString version = reportValue(QStringLiteral("version"));
    ASSERT_FALSE(version.isEmpty());
    if (systemTzdataVersion() != version)
        GTEST_SKIP() << "the shipped data come from tzdata " << version.toStdString() << ", this machine has "
                     << systemTzdataVersion().toStdString();
    // The first four characters of a tzdata version are its year, and the comparison ends with
    // that year.
    const int lastYear = version.left(4).toInt();

    // Holds the excused years as "state/year", taken from the second and the fifth field of the
    // report's lines. The key must keep the form that the comparison below builds with "%1/%2", or
    // no excuse would be found.
    QSet<QString> inexact;
    for (const QString& line : readAll(kReport).split(u'\n'))
        if (line.startsWith(u"inexact\t"))
            inexact.insert(line.section(u'\t', 1, 1) + u'/' + line.section(u'\t', 4, 4));
    // The set drops duplicates, so this also shows a pair that is listed twice, besides a change
    // of the columns that makes different lines collapse into one key.
    EXPECT_EQ(QString::number(inexact.size()), reportValue(QStringLiteral("inexact-years")));

    const std::map<int, QString> zones = zonesOfStates();
    const db::QueryResult states = personal.query(QStringLiteral("SELECT ID FROM Stat ORDER BY ID"));
    ASSERT_EQ(QString::number(states.rows.size()), reportValue(QStringLiteral("states")));

    // Until the time changes are read, each lookup reads its one row (of the
    // state and year) from the file; from then on it is found among the rows
    // in memory. The rest of a lookup is the same either way, so the file's
    // pick is taken once per state and year (in July, when the northern
    // changes are in force) and must give what the rows in memory give; the
    // month-by-month comparison then runs on the rows in memory.
    ASSERT_FALSE(PeopleTables.TableLC->rowsRead());
    // This pass has to come before anything that reads the time changes into memory, or both sides
    // of the later comparison would come from the same source. The key is the state and the year,
    // and the value is the July offset in seconds.
    std::map<std::pair<int, int>, int> fileOffsets;
    for (const QVariantList& row : states.rows)
        for (int y = 1900; y <= lastYear; ++y)
            fileOffsets[{row[0].toInt(), y}] = offsetSeconds(row[0].toInt(), dateTime(y, 7, 15, 12));
    // More than a check: asking for the count is what makes the table read its rows, and the next
    // line confirms it. Moved above the loop, it would turn the file lookups into memory lookups.
    ASSERT_GT(PeopleTables.TableLC->recordCount(), 0);
    ASSERT_TRUE(PeopleTables.TableLC->rowsRead());
    // Gathers the differences between the two ways of lookup, so that one report at the end shows
    // them together. Like the other list it stops at 20 entries, as a general fault would
    // otherwise give thousands of lines.
    QStringList pickedApart;

    int compared = 0;
    QStringList unexpected;
    for (const QVariantList& row : states.rows) {
        const int id = row[0].toInt();
        // A state missing from the mapping ends the test here, before at() would throw.
        ASSERT_TRUE(zones.count(id)) << "state " << id << " is not in the mapping";
        const QTimeZone tz(zones.at(id).toLatin1());
        ASSERT_TRUE(tz.isValid()) << zones.at(id).toStdString();
        for (int y = 1900; y <= lastYear; ++y) {
            for (int m = 1; m <= 12; ++m) {
                const double local = dateTime(y, m, 15, 12);
                // The offset that the shipped data give for this noon. It is also used below to
                // turn the local noon into an instant, so the zone is asked about the very moment
                // our clock means.
                const int ours = offsetSeconds(id, local);
                if (m == 7 && fileOffsets.at({id, y}) != ours && pickedApart.size() < 20)
                    pickedApart << QStringLiteral("state %1 %2-07-15 12:00: %3 s from the file, %4 s from memory")
                                       .arg(id).arg(y).arg(fileOffsets.at({id, y})).arg(ours);
                // The instant that noon is at our offset, and the zone's offset then.
                const qint64 utcMs = (qint64(DayNumberOf(y, m, 15) - DayNumberOf(1970, 1, 1)) * 86400 + 12 * 3600 - ours) * 1000;
                // For Prague in January, noon less 3600 s is second 39600 of the day, or 11:00 UT.
                // The 64-bit arithmetic above is needed already for the seconds: from January 1900
                // to 1970 there are about 2.2 billion, more than a 32-bit int holds.
                auto offsetAt = [&](qint64 ms) { return tz.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)); };
                const int theirs = offsetAt(utcMs);
                ++compared;
                // Unequal offsets get a second look. In Sudan the clock went from 2 to 3 hours at
                // 10:00 UT. If ours is 2, noon is 10:00 UT and theirs is 3; noon at their offset
                // would be 09:00 UT, where the zone still has 2, so that noon did not exist and
                // the month is passed over. The other half of the test asks for the offset one
                // millisecond earlier and accepts ours if it was in force until then.
                if (ours == theirs)
                    continue;
                // A noon that the clock skips (Sudan moved on at 2000-01-15
                // 12:00) has no offset to compare with; a change at noon
                // itself counts to the period it ends.
                if (offsetAt(utcMs + (ours - theirs) * 1000LL) != theirs || offsetAt(utcMs - 1) == ours)
                    continue;
                // An entry in the report excuses the whole year of that state, not a single month.
                // Differences beyond the first 20 are not stored, but the list is then not empty
                // and the test fails all the same.
                if (!inexact.contains(QStringLiteral("%1/%2").arg(id).arg(y)) && unexpected.size() < 20)
                    unexpected << QStringLiteral("state %1 (%2) %3-%4-15 12:00: %5 s, QTimeZone %6 s")
                                      .arg(id).arg(zones.at(id)).arg(y).arg(m).arg(ours).arg(theirs);
            }
        }
    }
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(u'\n').toStdString();
    EXPECT_TRUE(pickedApart.isEmpty()) << pickedApart.join(u'\n').toStdString();
    // Guards against loops that ran over too little and so found no difference. If the data's year
    // were 2024, a state would give 125 years of 12 months, 1500 comparisons, and the bound would
    // need at least 267 states.
    EXPECT_GT(compared, 400000);
}

// ---- the generator -------------------------------------------------------------

struct GeneratorRun {
    // Stays -1 when the program did not start, did not finish in time or crashed, which keeps
    // those apart from the codes 0 and 1 that the tests expect.
    int exitCode = -1;
    QString errors;
};

// Runs the generator to its end and returns its exit code with what it wrote to standard error. A
// false from waitForFinished covers a failed start as well as the time limit. In both cases the
// texts stay empty, and the QProcess destructor ends a program that is still running.
GeneratorRun generate(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(CAELIVO_TZDATA_STATES), args);
    GeneratorRun r;
    if (!p.waitForFinished(caelivo::testing::kHangMs))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// The generator reads the machine's own tz data and the iso-codes list, so its output can be
// compared only where these are present and of the same release. The reason goes into why when the
// answer is false; otherwise why is left alone.
bool generatorInputsPresent(QString& why)
{
    if (systemTzdataVersion() != reportValue(QStringLiteral("version"))) {
        why = QStringLiteral("the shipped data come from tzdata %1, this machine has %2")
                  .arg(reportValue(QStringLiteral("version")), systemTzdataVersion());
        return false;
    }
    if (!QFile::exists(QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json"))) {
        why = QStringLiteral("iso-codes is not installed");
        return false;
    }
    return true;
}

TEST(TzdataGenerator, ARerunGivesTheCommittedBytes)
{
    QString why;
    if (!generatorInputsPresent(why))
        GTEST_SKIP() << why.toStdString();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // Both the tables and the report are directed into the temporary directory, so a run of the
    // test leaves the source tree as it was.
    const GeneratorRun r = generate({QStringLiteral("--out"), out.path(), QStringLiteral("--report"), out.filePath(QStringLiteral("report.txt"))});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    for (const auto& [built, committed] :
         {std::pair{out.filePath(QStringLiteral("Stat.tsv")), kSource + QStringLiteral("/data/personal/Stat.tsv")},
          std::pair{out.filePath(QStringLiteral("LC.tsv")), kSource + QStringLiteral("/data/personal/LC.tsv")},
          std::pair{out.filePath(QStringLiteral("report.txt")), kReport}}) {
        QFile a(built), b(committed);
        // The files are opened without text mode, so a difference in line endings alone counts as
        // a difference.
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << committed.toStdString();
        // A plain truth test is used in place of EXPECT_EQ, which would print both files in full
        // on a mismatch.
        EXPECT_TRUE(a.readAll() == b.readAll()) << committed.toStdString() << " differs from a rerun";
    }
}

// One way to spoil a good mapping, with the answer that is expected of the generator.
struct BadMapping {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing. The
    // mapping is passed by value: replace and remove edit it in place, and the next case needs the
    // unspoiled text.
    QString (*change)(QString mapping);
    const char* message;  // what the error must say
    bool namesTheLine;    // a fault of one line, rather than of the whole
};

// A bad mapping stops the generator with the line at fault and writes nothing.
TEST(TzdataGenerator, ABadMappingIsNamedByItsLineAndWritesNothing)
{
    QString why;
    if (!generatorInputsPresent(why))
        GTEST_SKIP() << why.toStdString();
    const QString mapping = readAll(kMapping);
    const QStringList lines = mapping.split(u'\n');
    // indexOf counts from 0 and gives -1 for no match, so adding 1 makes a line number as editors
    // count them and turns a missing line into 0, which the assertion below catches. The cases
    // that name a line change it in place, so the number holds for the spoiled text too.
    const int czechLine = int(lines.indexOf(QRegularExpression(QStringLiteral("^\\d+\\tCZ\\t.*")))) + 1;
    ASSERT_GT(czechLine, 0);
    // The replacements depend on the mapping's own text. The patterns for the repeated ID and the
    // unassigned zone begin with a newline, so the CZ line must not be the first of the file. The
    // repeated ID works because 1 already belongs to Moscow's state, and \1 puts back the code
    // between its tabs.
    const BadMapping cases[] = {
        {"an unknown zone", [](QString m) { return m.replace(QStringLiteral("\tCZ\tEurope/Prague"), QStringLiteral("\tCZ\tEurope/Praha")); },
         "zone Europe/Praha is not in zone.tab", true},
        {"a zone of another country", [](QString m) { return m.replace(QStringLiteral("\tCZ\tEurope/Prague"), QStringLiteral("\tCZ\tEurope/Vienna")); },
         "belongs to AT", true},
        {"an ID used twice", [](QString m) { return m.replace(QRegularExpression(QStringLiteral("\\n\\d+(\\tCZ\\t)")), QStringLiteral("\n1\\1")); },
         "ID 1 is used twice", true},
        {"a missing field", [](QString m) { return m.replace(QStringLiteral("\tCZ\tEurope/Prague"), QStringLiteral("\tCZ")); },
         "a state line holds", true},
        {"a zone assigned to no state", [](QString m) { return m.remove(QRegularExpression(QStringLiteral("\\n\\d+\\tCZ\\t[^\\n]*"))); },
         "zone Europe/Prague (CZ) is assigned to no state", false},
    };
    for (const BadMapping& c : cases) {
        // A new directory for each case, so an output file found at the end can only come from
        // this run.
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        const QString file = out.filePath(QStringLiteral("states.tsv"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.change(mapping).toUtf8());
        // Closing flushes the text to disk, which has to happen before the generator opens the
        // file.
        f.close();
        const GeneratorRun r = generate({QStringLiteral("--mapping"), file, QStringLiteral("--out"), out.path(),
                                QStringLiteral("--report"), out.filePath(QStringLiteral("report.txt"))});
        // Exactly 1 is asked for: a crash or a run past the time limit gives -1 and would not
        // count as a refusal.
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_TRUE(r.errors.contains(QLatin1String(c.message))) << c.what << ": " << r.errors.toStdString();
        if (c.namesTheLine) {
            // The expected text begins with the file's name, so the temporary copy has to be
            // called states.tsv. The unassigned zone has no line to point at, which is why that
            // case skips this check.
            EXPECT_TRUE(r.errors.contains(QStringLiteral("states.tsv:%1:").arg(czechLine)))
                << c.what << ": " << r.errors.toStdString();
        }
        // The faults are of different kinds, one of them visible only once the whole mapping is
        // read, and in no case may a table have been written by then.
        EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("Stat.tsv")))) << c.what;
        EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("LC.tsv")))) << c.what;
    }
}

}  // namespace
}  // namespace caelivo
