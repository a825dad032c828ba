// tools/tzdata/tzdata_states.cpp - the shipped states (table Stat) and their
// yearly clock changes (table LC) from the system's tzdata.
//
//   tzdata_states [--zoneinfo DIR] [--isocodes FILE] [--locale DIR]
//                 [--mapping FILE] [--out DIR] [--report FILE] [--zdump PROGRAM]
//
// Reads tzdata's zone.tab, iso3166.tab and version, the clock of every zone
// through zdump (which expands each zone's closing rule into later years), the
// country names of iso-codes (English from its JSON list, Czech and Slovak from
// its message catalogues) and the hand-kept mapping tools/tzdata/states.tsv.
// Writes data/personal/Stat.tsv, data/personal/LC.tsv and tools/tzdata/report.txt.
//
// Each state row follows one zone. Zona is the zone's standard offset in the
// data's year (the year of the tzdata version); a winter that the data call a
// negative saving (Ireland) makes the winter offset the standard one. For each
// year from 1900 to the data's year + 5 the zone's local clock is fitted to the
// forms an LC row can hold: no row (the whole year at Zona), Typ 0 (the whole
// year at one other offset), Typ 1 (one period) or Typ 2 (two periods, the
// second winning where both hold). A period bound is the wall clock just before
// the change, and periods are cut at New Year (00:00 and 23:59:59). A year
// that no form fits exactly gets the form with the fewest wrong hours; the
// report lists those years and the years in which each folded zone's clock
// differs from its state's zone.
//
// The same input gives the same bytes. A missing or unassigned zone, a country
// code without a row (BV and HM aside: they have no zone), or a bad mapping
// line (named by its number) stops the generator before anything is written.
#include "core/DateCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTextStream>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using caelivo::CalendarMoment;

constexpr int kFirstYear = 1900;
constexpr int kYearsAhead = 5;  // LC rows reach the data's year + 5
constexpr std::int64_t kDay = 86400;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& what)
{
    throw Failure(what.toStdString());
}

// ---- time arithmetic: seconds since 1970-01-01 00:00, UT or local wall clock

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::int64_t secondsOfDate(int year, int month, int day)
{
    static const long epochDay = caelivo::DayNumberOf(1970, 1, 1);
    return std::int64_t(caelivo::DayNumberOf(year, month, day) - epochDay) * kDay;
}

std::int64_t yearStart(int year)
{
    return secondsOfDate(year, 1, 1);
}

// Date-time number of a wall-clock moment given in seconds since 1970.
double dateTimeOf(std::int64_t seconds)
{
    static const long epochDay = caelivo::DayNumberOf(1970, 1, 1);
    const std::int64_t days = floorDiv(seconds, kDay);
    const std::int64_t secondOfDay = seconds - days * kDay;
    CalendarMoment m = caelivo::DecodeDateTime(double(days + epochDay));
    m.hour = int(secondOfDay / 3600);
    m.minute = int(secondOfDay / 60 % 60);
    m.second = int(secondOfDay % 60);
    return caelivo::EncodeDateTime(m);
}

QString number(double v)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc())
        fail(QStringLiteral("cannot write the number %1").arg(v));
    return QString::fromLatin1(buf, int(end - buf));
}

QString hours(int offsetSeconds)
{
    return number(offsetSeconds / 3600.0);
}

QString offsetText(int s)
{
    const int a = std::abs(s);
    QString t = QStringLiteral("%1%2:%3")
                    .arg(QChar(s < 0 ? u'-' : u'+'))
                    .arg(a / 3600, 2, 10, QLatin1Char('0'))
                    .arg(a / 60 % 60, 2, 10, QLatin1Char('0'));
    if (a % 60)
        t += QStringLiteral(":%1").arg(a % 60, 2, 10, QLatin1Char('0'));
    return t;
}

QString clockText(std::int64_t localSeconds)
{
    const std::int64_t days = floorDiv(localSeconds, kDay);
    const std::int64_t sod = localSeconds - days * kDay;
    static const long epochDay = caelivo::DayNumberOf(1970, 1, 1);
    const CalendarMoment m = caelivo::DecodeDateTime(double(days + epochDay));
    QString t = QStringLiteral("%1-%2 %3:%4")
                    .arg(m.month, 2, 10, QLatin1Char('0'))
                    .arg(m.day, 2, 10, QLatin1Char('0'))
                    .arg(sod / 3600, 2, 10, QLatin1Char('0'))
                    .arg(sod / 60 % 60, 2, 10, QLatin1Char('0'));
    if (sod % 60)
        t += QStringLiteral(":%1").arg(sod % 60, 2, 10, QLatin1Char('0'));
    return t;
}

// ---- a zone's clock, as zdump reports it

struct Transition {
    std::int64_t ut;  // the instant of the change
    int offset;       // seconds east of UT from then on
    bool dst;
};

struct Clock {
    int initialOffset = 0;  // in force before the first transition
    bool initialDst = false;
    std::vector<Transition> transitions;

    int offsetAt(std::int64_t ut) const
    {
        int off = initialOffset;
        for (const Transition& t : transitions) {
            if (t.ut > ut)
                break;
            off = t.offset;
        }
        return off;
    }
};

// One step of the local clock: from wall clock `from` on, the offset is
// `offset`. A change counts from the wall clock just before it (the old
// offset's reading of the instant), so a repeated hour belongs to the earlier
// offset and a skipped hour to the later one.
struct Step {
    std::int64_t from;
    int offset;
};

std::vector<Step> localSteps(const Clock& c)
{
    std::vector<Step> steps;
    int before = c.initialOffset;
    std::int64_t last = std::numeric_limits<std::int64_t>::min();
    for (const Transition& t : c.transitions) {
        // Two changes closer than their offset difference would run the wall
        // clock backwards; the later one then starts where the earlier did.
        const std::int64_t from = std::max(t.ut + before, last);
        steps.push_back({from, t.offset});
        last = from;
        before = t.offset;
    }
    return steps;
}

struct Segment {
    std::int64_t from, to;  // wall clock, [from, to)
    int offset;
    friend bool operator==(const Segment&, const Segment&) = default;
};

// The local clock of one calendar year as runs of equal offset.
std::vector<Segment> yearSegments(const Clock& c, const std::vector<Step>& steps, int year)
{
    const std::int64_t y0 = yearStart(year);
    const std::int64_t y1 = yearStart(year + 1);
    int off = c.initialOffset;
    for (const Step& s : steps) {
        if (s.from > y0)
            break;
        off = s.offset;
    }
    std::vector<Segment> segs{{y0, y1, off}};
    for (const Step& s : steps) {
        if (s.from <= y0)
            continue;
        if (s.from >= y1)
            break;
        if (s.offset == segs.back().offset)
            continue;
        segs.back().to = s.from;
        segs.push_back({s.from, y1, s.offset});
    }
    return segs;
}

// ---- the forms of an LC row

struct Period {
    int from = 0, to = 0;  // indexes into the year's boundaries
    int offset = 0;
};

struct Form {
    int typ = -1;  // -1: no row
    int standard = 0;
    Period p1, p2;
    std::int64_t wrongSeconds = 0;
};

// Fits a year's clock to the LC forms, fewest wrong seconds first, then the
// simpler form, then the earlier periods; exact fits cost nothing.
Form fitYear(const std::vector<Segment>& segs, int zona)
{
    const int n = int(segs.size());

    std::vector<int> offsets;
    for (const Segment& s : segs)
        if (s.offset != zona && std::find(offsets.begin(), offsets.end(), s.offset) == offsets.end())
            offsets.push_back(s.offset);
    std::sort(offsets.begin(), offsets.end());

    // The clock a form gives on segment k (the boundaries are the segments').
    auto cost = [&](const Form& f) {
        std::int64_t wrong = 0;
        for (int k = 0; k < n; ++k) {
            int off = zona;
            if (f.typ == 0)
                off = f.standard;
            if (f.typ >= 1 && f.p1.from <= k && k < f.p1.to)
                off = f.p1.offset;
            if (f.typ == 2 && f.p2.from <= k && k < f.p2.to)
                off = f.p2.offset;
            if (off != segs[size_t(k)].offset)
                wrong += segs[size_t(k)].to - segs[size_t(k)].from;
        }
        return wrong;
    };

    Form best;
    best.wrongSeconds = cost(best);
    auto consider = [&](Form f) {
        f.wrongSeconds = cost(f);
        if (f.wrongSeconds < best.wrongSeconds)
            best = f;
    };
    for (int s : offsets)
        consider(Form{0, s, {}, {}, 0});
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            for (int p : offsets)
                consider(Form{1, 0, {i, j, p}, {}, 0});
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            for (int p : offsets)
                for (int a = 0; a < n; ++a)
                    for (int b = a + 1; b <= n; ++b)
                        for (int q : offsets)
                            consider(Form{2, 0, {i, j, p}, {a, b, q}, 0});
    return best;
}

// ---- inputs

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: cannot read (%2)").arg(path, f.errorString()));
    return QString::fromUtf8(f.readAll());
}

QStringList dataLines(const QString& path)
{
    QStringList lines;
    for (const QString& line : readText(path).split(u'\n'))
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines << line;
    return lines;
}

// A gettext message catalogue (.mo): original text -> translation.
QHash<QString, QString> readCatalogue(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: cannot read (%2)").arg(path, f.errorString()));
    const QByteArray data = f.readAll();
    auto word = [&](qsizetype at, bool swap) -> quint32 {
        if (at < 0 || at + 4 > data.size())
            fail(QStringLiteral("%1: damaged catalogue").arg(path));
        quint32 v;
        std::memcpy(&v, data.constData() + at, 4);
        return swap ? __builtin_bswap32(v) : v;
    };
    const quint32 magic = word(0, false);
    const bool swap = magic == 0xde120495u;
    if (magic != 0x950412deu && !swap)
        fail(QStringLiteral("%1: not a message catalogue").arg(path));
    const quint32 count = word(8, swap);
    const quint32 originals = word(12, swap);
    const quint32 translations = word(16, swap);
    auto text = [&](quint32 table, quint32 i) {
        const quint32 length = word(table + 8 * i, swap);
        const quint32 at = word(table + 8 * i + 4, swap);
        if (qsizetype(at) + qsizetype(length) > data.size())
            fail(QStringLiteral("%1: damaged catalogue").arg(path));
        return QString::fromUtf8(data.constData() + at, length);
    };
    QHash<QString, QString> catalogue;
    for (quint32 i = 0; i < count; ++i) {
        const QString original = text(originals, i);
        if (!original.isEmpty())
            catalogue.insert(original, text(translations, i));
    }
    return catalogue;
}

// Texts of the shipped files may hold no ASCII quote.
QString typographic(QString s)
{
    s.replace(u'\'', u'’');
    return s;
}

struct Country {
    QString english;       // iso-codes' common name, else its name
    QString name;          // iso-codes' name
    QString commonName;
};

struct NameLine {
    QString cz, sk, en;
};

struct StateLine {
    int line = 0;
    int id = 0;
    QString kod;
    QString zone;
    QStringList folded;
    QString regionCz, regionSk, regionEn;
};

struct Mapping {
    std::vector<StateLine> states;  // in ID order
    QMap<QString, NameLine> names;
};

Mapping readMapping(const QString& path)
{
    Mapping m;
    const QStringList lines = readText(path).split(u'\n');
    const QString shown = QFileInfo(path).fileName();
    std::set<int> ids;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        const int number = n + 1;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        auto bad = [&](const QString& what) { fail(QStringLiteral("%1:%2: %3").arg(shown).arg(number).arg(what)); };
        QStringList f = line.split(u'\t');
        if (f[0] == u"name") {
            if (f.size() < 3 || f.size() > 5)
                bad(QStringLiteral("a name line holds: name, code, Czech, Slovak and English name"));
            while (f.size() < 5)
                f << QString();
            if (m.names.contains(f[1]))
                bad(QStringLiteral("a second name line for %1").arg(f[1]));
            m.names.insert(f[1], {f[2], f[3], f[4]});
            continue;
        }
        if (f.size() < 3 || f.size() > 7)
            bad(QStringLiteral("a state line holds: ID, code, zone, folded zones, region in Czech, Slovak and English"));
        while (f.size() < 7)
            f << QString();
        StateLine s;
        s.line = number;
        bool ok = false;
        s.id = f[0].toInt(&ok);
        if (!ok || s.id <= 0)
            bad(QStringLiteral("'%1' is not a positive ID").arg(f[0]));
        if (!ids.insert(s.id).second)
            bad(QStringLiteral("ID %1 is used twice").arg(s.id));
        s.kod = f[1];
        if (!QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(s.kod).hasMatch())
            bad(QStringLiteral("'%1' is not a two-letter country code").arg(s.kod));
        s.zone = f[2];
        if (s.zone.isEmpty())
            bad(QStringLiteral("the zone is missing"));
        if (!f[3].isEmpty())
            s.folded = f[3].split(u',');
        s.regionCz = f[4];
        s.regionSk = f[5];
        s.regionEn = f[6];
        if ((s.regionCz.isEmpty() || s.regionSk.isEmpty() || s.regionEn.isEmpty()) &&
            !(s.regionCz.isEmpty() && s.regionSk.isEmpty() && s.regionEn.isEmpty()))
            bad(QStringLiteral("a region needs its name in all three languages"));
        m.states.push_back(s);
    }
    std::sort(m.states.begin(), m.states.end(), [](const StateLine& a, const StateLine& b) { return a.id < b.id; });
    return m;
}

// ---- zdump

// Parses "hh", "hh:mm" or "hh:mm:ss" (with an optional sign) into seconds.
int clockSeconds(const QString& text, bool& ok)
{
    QString t = text;
    int sign = 1;
    if (t.startsWith(u'+') || t.startsWith(u'-')) {
        sign = t.startsWith(u'-') ? -1 : 1;
        t.remove(0, 1);
    }
    int parts[3] = {0, 0, 0};
    const QStringList p = t.contains(u':') ? t.split(u':') : QStringList{t.left(2), t.mid(2, 2), t.mid(4, 2)};
    ok = !p.isEmpty() && p.size() <= 3;
    for (int i = 0; ok && i < p.size(); ++i)
        if (!p[i].isEmpty())
            parts[i] = p[i].toInt(&ok);
    return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
}

// Adds the clocks of one zdump -i output: per zone a TZ="..." line, then the
// offset at the start and a line per change with the new local date and time,
// the new offset, its abbreviation and "1" when it is a saving.
void parseZdump(const QString& output, std::map<QString, Clock>& clocks)
{
    Clock* current = nullptr;
    bool started = false;
    QString zone;
    for (const QString& line : output.split(u'\n')) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(u"TZ=\"")) {
            zone = line.mid(4, line.size() - 5);
            current = &clocks[zone];
            started = false;
            continue;
        }
        const QStringList f = line.split(u'\t');
        if (!current || f.size() < 3)
            fail(QStringLiteral("zdump gave the line '%1' for %2").arg(line, zone));
        bool ok = false;
        const int offset = clockSeconds(f[2], ok);
        if (!ok)
            fail(QStringLiteral("zdump gave the offset '%1' for %2").arg(f[2], zone));
        const bool dst = f.size() >= 5 && f[4] == u"1";
        if (f[0] == u"-") {
            current->initialOffset = offset;
            current->initialDst = dst;
            started = true;
            continue;
        }
        if (!started)
            fail(QStringLiteral("zdump gave no starting offset for %1").arg(zone));
        const QStringList date = f[0].split(u'-');
        bool okTime = false;
        const int time = clockSeconds(f[1], okTime);
        if (date.size() != 3 || !okTime)
            fail(QStringLiteral("zdump gave the moment '%1 %2' for %3").arg(f[0], f[1], zone));
        const std::int64_t local = secondsOfDate(date[0].toInt(), date[1].toInt(), date[2].toInt()) + time;
        current->transitions.push_back({local - offset, offset, dst});
    }
}

// The clocks of the zones from 1899 to the end of `lastYear`, read from zdump -i.
std::map<QString, Clock> readClocks(const QString& zdump, const QString& zoneinfo, const QStringList& zones, int lastYear)
{
    // zdump takes a while per zone over so many years: a few run side by side.
    const int jobs = std::max(1, std::min(int(zones.size()), QThread::idealThreadCount()));
    // Each writes into a file of its own, so that none waits on a full pipe.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        fail(QStringLiteral("cannot make a temporary folder: %1").arg(scratch.errorString()));
    std::vector<std::unique_ptr<QProcess>> runs;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZDIR"), zoneinfo);
    for (int j = 0; j < jobs; ++j) {
        QStringList part;
        for (int i = j; i < zones.size(); i += jobs)
            part << zones[i];
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setStandardOutputFile(scratch.filePath(QString::number(j)));
        p->start(zdump, QStringList{QStringLiteral("-i"), QStringLiteral("-c"), QStringLiteral("1899,%1").arg(lastYear + 1)} + part);
        runs.push_back(std::move(p));
    }
    std::map<QString, Clock> clocks;
    for (int j = 0; j < jobs; ++j) {
        QProcess& p = *runs[size_t(j)];
        if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            fail(QStringLiteral("%1 failed: %2").arg(zdump, QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString()));
        parseZdump(readText(scratch.filePath(QString::number(j))), clocks);
    }
    for (const QString& z : zones)
        if (!clocks.count(z))
            fail(QStringLiteral("zdump gave no clock for %1").arg(z));
    return clocks;
}

// ---- one state row

struct LcRow {
    int year;
    Form form;
    std::vector<std::int64_t> bounds;
};

// The standard offset in the data's year: that of the last non-saving time of
// the year, unless the year starts in a negative saving (a winter offset below
// the standard one, as Ireland's data have it), which then is the standard.
int standardOffset(const Clock& c, int year)
{
    const std::int64_t y0 = yearStart(year);
    const std::int64_t y1 = yearStart(year + 1);
    int off = c.initialOffset;
    bool dst = c.initialDst;
    for (const Transition& t : c.transitions) {
        if (t.ut > y0)
            break;
        off = t.offset;
        dst = t.dst;
    }
    const int atStart = off;
    const bool startsInSaving = dst;
    std::optional<int> standard;
    if (!dst)
        standard = off;
    for (const Transition& t : c.transitions)
        if (t.ut > y0 && t.ut < y1 && !t.dst)
            standard = t.offset;
    if (!standard)
        return atStart;
    if (startsInSaving && atStart < *standard)
        return atStart;
    return *standard;
}

// The last Sunday of a month by the rule of the time-changes window (valid
// from 1900 to 2099): March 31 - (5y/4 + 4) mod 7, October 31 - (5y/4 + 1) mod 7.
int lastSundayOfMarch(int y) { return 31 - (5 * y / 4 + 4) % 7; }
int lastSundayOfOctober(int y) { return 31 - (5 * y / 4 + 1) % 7; }

// Whether a year's row is the European rule of the time-changes window for
// that standard offset: Typ 1 from the last Sunday of March at (H + 1):M to
// the last Sunday of October at (H + 2):M, at the standard offset + 1 hour.
bool isEuropeanRule(const LcRow& row, int zona)
{
    if (zona < -3600 || row.form.typ != 1)
        return false;
    const int h = zona / 3600;                 // whole hours, toward zero
    const int m = std::abs(zona) / 60 % 60;    // minutes of the fraction
    const std::int64_t start = secondsOfDate(row.year, 3, lastSundayOfMarch(row.year)) + (h + 1) * 3600 + m * 60;
    const std::int64_t stop = secondsOfDate(row.year, 10, lastSundayOfOctober(row.year)) + (h + 2) * 3600 + m * 60;
    return row.bounds[size_t(row.form.p1.from)] == start && row.bounds[size_t(row.form.p1.to)] == stop &&
           row.form.p1.offset == zona + 3600;
}

QString describeSegments(const std::vector<Segment>& segs)
{
    QStringList parts;
    for (const Segment& s : segs)
        parts << QStringLiteral("%1 %2").arg(clockText(s.from), offsetText(s.offset));
    return parts.join(u", ");
}

QString describeForm(const Form& f, const std::vector<std::int64_t>& b)
{
    auto period = [&](const Period& p) {
        return QStringLiteral("%1 %2 to %3").arg(offsetText(p.offset), clockText(b[size_t(p.from)]), clockText(b[size_t(p.to)]));
    };
    switch (f.typ) {
    case -1: return QStringLiteral("no row");
    case 0: return QStringLiteral("Typ 0 %1").arg(offsetText(f.standard));
    case 1: return QStringLiteral("Typ 1 %1").arg(period(f.p1));
    default: return QStringLiteral("Typ 2 %1; %2").arg(period(f.p1), period(f.p2));
    }
}

QString yearList(const std::vector<int>& years)
{
    QStringList parts;
    for (size_t i = 0; i < years.size();) {
        size_t j = i;
        while (j + 1 < years.size() && years[j + 1] == years[j] + 1)
            ++j;
        parts << (i == j ? QString::number(years[i]) : QStringLiteral("%1-%2").arg(years[i]).arg(years[j]));
        i = j + 1;
    }
    return parts.join(u", ");
}

void writeFile(const QString& path, const QString& text)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        fail(QStringLiteral("%1: cannot write (%2)").arg(path, f.errorString()));
    f.write(text.toUtf8());
    if (!f.commit())
        fail(QStringLiteral("%1: cannot write (%2)").arg(path, f.errorString()));
}

struct Options {
    QString zoneinfo = QStringLiteral("/usr/share/zoneinfo");
    QString isocodes = QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json");
    QString locale = QStringLiteral("/usr/share/locale");
    QString mapping = QStringLiteral(CAELIVO_SOURCE_DIR "/tools/tzdata/states.tsv");
    QString out = QStringLiteral(CAELIVO_SOURCE_DIR "/data/personal");
    QString report = QStringLiteral(CAELIVO_SOURCE_DIR "/tools/tzdata/report.txt");
    QString zdump = QStringLiteral("zdump");
};

Options parseOptions(const QStringList& args)
{
    Options o;
    const QMap<QString, QString*> known = {
        {QStringLiteral("--zoneinfo"), &o.zoneinfo}, {QStringLiteral("--isocodes"), &o.isocodes},
        {QStringLiteral("--locale"), &o.locale},     {QStringLiteral("--mapping"), &o.mapping},
        {QStringLiteral("--out"), &o.out},           {QStringLiteral("--report"), &o.report},
        {QStringLiteral("--zdump"), &o.zdump},
    };
    for (int i = 1; i < args.size(); ++i) {
        const auto it = known.find(args[i]);
        if (it == known.end() || i + 1 >= args.size())
            fail(QStringLiteral("usage: tzdata_states [--zoneinfo DIR] [--isocodes FILE] [--locale DIR] "
                                "[--mapping FILE] [--out DIR] [--report FILE] [--zdump PROGRAM]"));
        **it = args[++i];
    }
    return o;
}

int run(const Options& o)
{
    // tzdata: version, zones and country codes.
    const QString head = readText(o.zoneinfo + QStringLiteral("/tzdata.zi")).section(u'\n', 0, 0);
    const QRegularExpressionMatch vm = QRegularExpression(QStringLiteral("^# version ((\\d{4})[a-z]*)$")).match(head);
    if (!vm.hasMatch())
        fail(QStringLiteral("%1/tzdata.zi names no version").arg(o.zoneinfo));
    const QString version = vm.captured(1);
    const int dataYear = vm.captured(2).toInt();
    const int lastYear = dataYear + kYearsAhead;

    QMap<QString, QString> zoneCountry;  // zone.tab: zone -> code
    QStringList zoneOrder;
    for (const QString& line : dataLines(o.zoneinfo + QStringLiteral("/zone.tab"))) {
        const QStringList f = line.split(u'\t');
        if (f.size() < 3)
            fail(QStringLiteral("zone.tab: bad line '%1'").arg(line));
        zoneCountry.insert(f[2], f[0]);
        zoneOrder << f[2];
    }
    QStringList codes;
    for (const QString& line : dataLines(o.zoneinfo + QStringLiteral("/iso3166.tab")))
        codes << line.section(u'\t', 0, 0);

    // iso-codes: English names and the Czech and Slovak catalogues.
    QMap<QString, Country> countries;
    {
        QFile f(o.isocodes);
        if (!f.open(QIODevice::ReadOnly))
            fail(QStringLiteral("%1: cannot read (install the Debian package iso-codes)").arg(o.isocodes));
        const QJsonArray list = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("3166-1")).toArray();
        for (const QJsonValue& v : list) {
            const QJsonObject e = v.toObject();
            Country c;
            c.name = e.value(QStringLiteral("name")).toString();
            c.commonName = e.value(QStringLiteral("common_name")).toString();
            c.english = c.commonName.isEmpty() ? c.name : c.commonName;
            countries.insert(e.value(QStringLiteral("alpha_2")).toString(), c);
        }
    }
    const QHash<QString, QString> czech = readCatalogue(o.locale + QStringLiteral("/cs/LC_MESSAGES/iso_3166-1.mo"));
    const QHash<QString, QString> slovak = readCatalogue(o.locale + QStringLiteral("/sk/LC_MESSAGES/iso_3166-1.mo"));

    // The mapping, checked against tzdata.
    const Mapping map = readMapping(o.mapping);
    const QString mapName = QFileInfo(o.mapping).fileName();
    QMap<QString, int> zoneLine;
    QMap<QString, int> rowsOfCountry;
    for (const StateLine& s : map.states) {
        auto bad = [&](const QString& what) { fail(QStringLiteral("%1:%2: %3").arg(mapName).arg(s.line).arg(what)); };
        if (!codes.contains(s.kod))
            bad(QStringLiteral("%1 is not a country code of iso3166.tab").arg(s.kod));
        for (const QString& z : QStringList{s.zone} + s.folded) {
            if (!zoneCountry.contains(z))
                bad(QStringLiteral("zone %1 is not in zone.tab").arg(z));
            if (zoneCountry.value(z) != s.kod)
                bad(QStringLiteral("zone %1 belongs to %2 in zone.tab, not %3").arg(z, zoneCountry.value(z), s.kod));
            if (zoneLine.contains(z))
                bad(QStringLiteral("zone %1 is already assigned on line %2").arg(z).arg(zoneLine.value(z)));
            zoneLine.insert(z, s.line);
        }
        ++rowsOfCountry[s.kod];
    }
    for (const QString& z : zoneOrder)
        if (!zoneLine.contains(z))
            fail(QStringLiteral("%1: zone %2 (%3) is assigned to no state").arg(mapName, z, zoneCountry.value(z)));
    for (const QString& c : codes)
        if (!rowsOfCountry.contains(c) && c != u"BV" && c != u"HM")
            fail(QStringLiteral("%1: country %2 has no state row").arg(mapName, c));
    for (const StateLine& s : map.states) {
        const bool several = rowsOfCountry.value(s.kod) > 1;
        if (several == s.regionEn.isEmpty())
            fail(QStringLiteral("%1:%2: %3").arg(mapName).arg(s.line)
                     .arg(several ? QStringLiteral("%1 has several rows, so each needs a region name").arg(s.kod)
                                  : QStringLiteral("%1 has one row, which takes no region name").arg(s.kod)));
    }
    for (auto it = map.names.begin(); it != map.names.end(); ++it)
        if (!rowsOfCountry.contains(it.key()))
            fail(QStringLiteral("%1: a name line for %2, which has no state row").arg(mapName, it.key()));

    auto countryName = [&](const QString& code, int language) {
        const NameLine over = map.names.value(code);
        const QString& given = language == 0 ? over.cz : language == 1 ? over.sk : over.en;
        if (!given.isEmpty())
            return given;
        const Country c = countries.value(code);
        if (c.name.isEmpty())
            fail(QStringLiteral("iso-codes has no country %1; add a name line to %2").arg(code, mapName));
        if (language == 2)
            return c.english;
        const QHash<QString, QString>& cat = language == 0 ? czech : slovak;
        for (const QString& original : {c.commonName, c.name})
            if (!original.isEmpty() && cat.contains(original))
                return cat.value(original);
        fail(QStringLiteral("iso-codes has no %1 name of %2; add a name line to %3")
                 .arg(language == 0 ? QStringLiteral("Czech") : QStringLiteral("Slovak"), code, mapName));
    };

    // The clocks.
    QStringList allZones = zoneLine.keys();
    for (const QString& z : allZones)
        if (!QFileInfo::exists(o.zoneinfo + u'/' + z))
            fail(QStringLiteral("%1:%2: zone %3 has no file in %4").arg(mapName).arg(zoneLine.value(z)).arg(z, o.zoneinfo));
    const std::map<QString, Clock> clocks = readClocks(o.zdump, o.zoneinfo, allZones, lastYear + 5);

    QString stat = QStringLiteral("ID\tStatCZ\tStatSK\tStatEN\tZona\tSkupina\tKod\tPoznCZ\tPoznSK\tPoznEN\tLock\n");
    QString lc = QStringLiteral("Stat\tRok\tTyp\tStandard\tStart1\tStop1\tPosun1\tStart2\tStop2\tPosun2\n");
    QStringList inexact, folded;
    int lcRows = 0;
    int europeanRows = 0;

    for (const StateLine& s : map.states) {
        const Clock& clock = clocks.at(s.zone);
        const std::vector<Step> steps = localSteps(clock);
        const int zona = standardOffset(clock, dataYear);

        // A folded zone must keep the state's clock from next year on.
        for (const QString& z : s.folded) {
            const Clock& other = clocks.at(z);
            const std::vector<Step> otherSteps = localSteps(other);
            std::vector<int> differing;
            for (int y = kFirstYear; y <= lastYear + 5; ++y) {
                if (yearSegments(other, otherSteps, y) == yearSegments(clock, steps, y))
                    continue;
                if (y > dataYear)
                    fail(QStringLiteral("%1:%2: zone %3 runs another clock than %4 in %5; give it a row of its own")
                             .arg(mapName).arg(s.line).arg(z, s.zone).arg(y));
                differing.push_back(y);
            }
            folded << QStringLiteral("folded\t%1\t%2\t%3\t%4")
                          .arg(s.id).arg(z, s.zone, differing.empty() ? QStringLiteral("none") : yearList(differing));
        }

        std::optional<LcRow> thisYear;
        for (int y = kFirstYear; y <= lastYear; ++y) {
            const std::vector<Segment> segs = yearSegments(clock, steps, y);
            LcRow row{y, fitYear(segs, zona), {}};
            for (const Segment& g : segs)
                row.bounds.push_back(g.from);
            row.bounds.push_back(segs.back().to);
            if (y == dataYear)
                thisYear = row;
            if (row.form.wrongSeconds > 0)
                inexact << QStringLiteral("inexact\t%1\t%2\t%3\t%4\t%5\t%6\t%7")
                               .arg(s.id).arg(s.kod, s.zone).arg(y)
                               .arg(QString::number(row.form.wrongSeconds / 3600.0, 'f', 2))
                               .arg(describeForm(row.form, row.bounds), describeSegments(segs));
            const Form& f = row.form;
            if (f.typ < 0)
                continue;
            // A period reaching New Year ends at 23:59:59.
            auto start = [&](const Period& p) { return number(dateTimeOf(row.bounds[size_t(p.from)])); };
            auto stop = [&](const Period& p) {
                const std::int64_t end = row.bounds[size_t(p.to)];
                return number(dateTimeOf(end == yearStart(y + 1) ? end - 1 : end));
            };
            QStringList fields{QString::number(s.id), QString::number(y), QString::number(f.typ)};
            if (f.typ == 0) {
                fields << hours(f.standard) << QString() << QString() << QString() << QString() << QString() << QString();
            } else {
                fields << hours(zona) << start(f.p1) << stop(f.p1) << hours(f.p1.offset);
                if (f.typ == 2)
                    fields << start(f.p2) << stop(f.p2) << hours(f.p2.offset);
                else
                    fields << QString() << QString() << QString();
            }
            lc += fields.join(u'\t') + u'\n';
            ++lcRows;
        }

        const bool european = thisYear && isEuropeanRule(*thisYear, zona);
        europeanRows += european;
        auto name = [&](int language, const QString& region) {
            const QString country = typographic(countryName(s.kod, language));
            return region.isEmpty() ? country : country + QStringLiteral(" – ") + region;
        };
        stat += QStringList{
            QString::number(s.id),
            name(0, s.regionCz),
            name(1, s.regionSk),
            name(2, s.regionEn),
            hours(zona),
            european ? QStringLiteral("1") : QStringLiteral("0"),
            s.kod,
            QStringLiteral("Změny času podle pásma %1 z tzdata %2.").arg(s.zone, version),
            QStringLiteral("Zmeny času podľa pásma %1 z tzdata %2.").arg(s.zone, version),
            QStringLiteral("Clock changes from the zone %1 of tzdata %2.").arg(s.zone, version),
            QStringLiteral("1"),
        }.join(u'\t') + u'\n';
    }

    QString report;
    QTextStream r(&report);
    r << "# Stat and LC of the shipped personal.dbm, written by tools/tzdata/tzdata_states.\n"
      << "# Do not edit; rerun the generator (README.md).\n"
      << "version\t" << version << "\n"
      << "years\t" << kFirstYear << "-" << lastYear << "\n"
      << "states\t" << map.states.size() << "\n"
      << "lc-rows\t" << lcRows << "\n"
      << "european-rule-states\t" << europeanRows << "\n"
      << "inexact-years\t" << inexact.size() << "\n"
      << "\n# Years that no LC form fits exactly: the form with the fewest wrong hours.\n"
      << "# inexact, state ID, code, zone, year, wrong hours, form written, the year's clock\n";
    for (const QString& line : inexact)
        r << line << "\n";
    r << "\n# Zones folded into a state: the years in which their clock differs from the state's.\n"
      << "# folded, state ID, folded zone, state's zone, years\n";
    for (const QString& line : folded)
        r << line << "\n";
    r.flush();

    writeFile(o.out + QStringLiteral("/Stat.tsv"), stat);
    writeFile(o.out + QStringLiteral("/LC.tsv"), lc);
    writeFile(o.report, report);
    std::printf("tzdata %s: %zu states, %d LC rows, %lld inexact years\n", qPrintable(version), map.states.size(), lcRows,
                static_cast<long long>(inexact.size()));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        return run(parseOptions(app.arguments()));
    } catch (const Failure& e) {
        std::fprintf(stderr, "tzdata_states: %s\n", e.what());
    } catch (const caelivo::DateRangeError& e) {
        std::fprintf(stderr, "tzdata_states: %s\n", e.what());
    }
    return 1;
}
