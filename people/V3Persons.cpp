// people/V3Persons.cpp - the persons of version 3 with their places and events.
#include "people/V3Persons.h"

#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "people/PeopleTables.h"
#include "people/PersonsStore.h"
#include "people/PostingRules.h"
#include "people/ZoneOffset.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cmath>

namespace caelivo {

namespace {

// Dates the program accepts at its inputs.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 3000;

// Calls requireField only for its exception: the index is dropped, and the first missing field
// ends the check with a V3FileError that names it.
void requireFields(const V3Packet& packet, std::initializer_list<const char*> names)
{
    for (const char* name : names) packet.requireField(QString::fromLatin1(name));
}

// Narrows dateTime() to years 1 to 3000, both ends included. A value that is absent, unreadable or
// outside those years gives nullopt, so callers have one case to test.
std::optional<double> v3Moment(const V3Packet& packet, int row, int field)
{
    const std::optional<double> moment = packet.dateTime(row, field);
    if (!moment) return std::nullopt;
    const int year = DecodeDateTime(*moment).year;
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    return moment;
}

// A null QString means the attribute was left out and must reach the database as NULL.
// QVariant(value) would wrap it as a valid string variant, so the null case gets an empty QVariant
// instead. An attribute that is present but empty stays an empty text.
QVariant textOrNull(const QString& value)
{
    return value.isNull() ? QVariant() : QVariant(value);
}

// A place made or found for a version-3 place number.
struct PlaceMatch {
    // Callers test id < 0 for failure, and only then does reason carry a phrase number.
    qint64 id = -1;
    // Stat.ID of the place, kept beside the id because ZoneOffsetAt needs the state for each
    // person and event.
    qint64 state = -1;
    int reason = 0;  // the skip reason when id is -1
};

// A Stat row as the matching reads it.
struct StateRow {
    qint64 id;
    // The Czech, Slovak and English names, already folded by V3FoldedName, so matchState can
    // compare them directly.
    QString names[3];
};

// One conversion run over files already read. It neither opens nor ends a transaction; the caller
// does that around run(). Each version-3 number is resolved through hashes filled at the start or
// on first use, so a place or state shared by many rows is worked out once.
class PersonsConversion {
public:
    PersonsConversion(const V3PersonsFiles& files, db::Connection& personal, const V3Progress& progress)
        : f_(files), db_(personal), progress_(progress)
    {
    }

    V3PersonsResult run()
    {
        // The order matters: loadKnownPlaces checks its states against the stateIds_ that
        // loadStates fills, both v3 indexes must be ready before the first mapPlace call, and
        // events look up the personsOfRun_ that convertPersons fills.
        loadStates();
        loadKnownPlaces();
        indexV3Places();
        indexV3States();
        convertPersons();
        if (f_.events) convertEvents(*f_.events);
        return result_;
    }

private:
    void loadStates()
    {
        db_.forEachRow(QStringLiteral("SELECT ID, StatCZ, StatSK, StatEN, OldID FROM Stat ORDER BY ID"), {},
                       [&](std::span<QVariant> row) {
                           const qint64 id = row[0].toLongLong();
                           stateIds_.insert(id);
                           // Rows come by ascending ID, so when several share an OldID the lowest
                           // ID is kept.
                           if (!row[4].isNull() && !oldStates_.contains(row[4].toLongLong()))
                               oldStates_.insert(row[4].toLongLong(), id);
                           states_.push_back({id, {V3FoldedName(row[1].toString()), V3FoldedName(row[2].toString()),
                                                   V3FoldedName(row[3].toString())}});
                       });
    }

    // Places of earlier runs, by their version-3 number (the first one wins).
    void loadKnownPlaces()
    {
        db_.forEachRow(QStringLiteral("SELECT ID, Stat, OldID FROM Mista WHERE OldID IS NOT NULL ORDER BY ID"), {},
                       [&](std::span<QVariant> row) {
                           const qint64 old = row[2].toLongLong();
                           if (places_.contains(old)) return;
                           PlaceMatch m;
                           m.id = row[0].toLongLong();
                           m.state = row[1].isNull() ? -1 : row[1].toLongLong();
                           // A place whose Stat is NULL or names no existing row has no usable
                           // zone offset. It is entered as a failure, so rows that refer to it are
                           // skipped.
                           if (!stateIds_.contains(m.state)) {
                               m.id = -1;
                               m.reason = kV3SkipStateUnmatched;
                           }
                           // Failures are stored too. Without the entry mapPlace would call
                           // makePlace and insert a second Mista row with the same OldID.
                           places_.insert(old, m);
                       });
    }

    // Maps each readable place number to its row. The first row of a repeated number wins, and
    // rows without a readable ID cannot be reached.
    void indexV3Places()
    {
        const V3Packet& p = f_.places;
        const int id = p.requireField(QStringLiteral("ID"));
        for (int r = 0; r < p.rowCount(); ++r)
            if (const auto n = p.integer(r, id); n && !v3PlaceRows_.contains(*n)) v3PlaceRows_.insert(*n, r);
    }

    void indexV3States()
    {
        const V3Packet& s = f_.states;
        const int id = s.field(QStringLiteral("ID"));
        // ReadV3PersonsFiles does not require any field of stat.xml, so ID may be absent. The
        // index then stays empty, and states match by Stat.OldID alone.
        if (id < 0) return;
        for (int r = 0; r < s.rowCount(); ++r)
            if (const auto n = s.integer(r, id); n && !v3StateRows_.contains(*n)) v3StateRows_.insert(*n, r);
    }

    // The Stat row of version-3 state `v3`, or -1.
    qint64 matchState(qint64 v3)
    {
        // The stored OldID takes precedence over names; the name search below runs at most once
        // for each version-3 number.
        if (const auto it = oldStates_.constFind(v3); it != oldStates_.constEnd()) return *it;
        if (const auto it = nameMatches_.constFind(v3); it != nameMatches_.constEnd()) return *it;
        qint64 found = -1;
        if (const auto row = v3StateRows_.constFind(v3); row != v3StateRows_.constEnd()) {
            QSet<QString> texts;
            const V3Packet& s = f_.states;
            // Every column of the row is searched, whatever its name. Texts that read as whole
            // numbers are left out, so an ID or a code cannot pass for a state name.
            for (int f = 0; f < s.fieldCount(); ++f) {
                const QString folded = V3FoldedName(s.raw(*row, f));
                bool number = false;
                folded.toLongLong(&number);
                if (!folded.isEmpty() && !number) texts.insert(folded);
            }
            // Holds Stat IDs rather than hits: one row matching by both its Czech and Slovak names
            // counts once. Two different rows make the match ambiguous, and the result stays -1.
            QSet<qint64> matching;
            for (const StateRow& st : states_)
                for (const QString& name : st.names)
                    if (!name.isEmpty() && texts.contains(name)) matching.insert(st.id);
            if (matching.size() == 1) found = *matching.begin();
        }
        // A failed search is remembered as -1 as well, so it is not repeated for the next place of
        // that state.
        nameMatches_.insert(v3, found);
        return found;
    }

    // Resolves a place number from places_ or makes the place. The outcome is stored even when it
    // is a failure, so later rows with that number are skipped for the same reason.
    PlaceMatch mapPlace(std::optional<qint64> v3)
    {
        if (!v3) return {-1, -1, kV3SkipBadValue};
        if (const auto it = places_.constFind(*v3); it != places_.constEnd()) return *it;
        PlaceMatch m = makePlace(*v3);
        places_.insert(*v3, m);
        return m;
    }

    // Every check comes before the INSERT, so a refused place leaves no row in Mista. The state is
    // tested before coordinates and name, so a place with both faults is counted as state
    // unmatched.
    PlaceMatch makePlace(qint64 v3)
    {
        const auto row = v3PlaceRows_.constFind(v3);
        if (row == v3PlaceRows_.constEnd()) return {-1, -1, kV3SkipPlaceMissing};
        const V3Packet& p = f_.places;
        const int r = *row;
        auto field = [&](const char* name) { return p.requireField(QString::fromLatin1(name)); };
        const std::optional<qint64> v3State = p.integer(r, field("Stat"));
        if (!v3State) return {-1, -1, kV3SkipBadValue};
        const qint64 state = matchState(*v3State);
        if (state < 0) return {-1, -1, kV3SkipStateUnmatched};
        const std::optional<double> sirka =
            V3Coordinate(p.integer(r, field("sirka_s")), p.integer(r, field("sirka_m")), p.boolean(r, field("sirka_sm")), 90);
        const std::optional<double> delka =
            V3Coordinate(p.integer(r, field("delka_s")), p.integer(r, field("delka_m")), p.boolean(r, field("delka_sm")), 180);
        const QString name = p.raw(r, field("Nazev")).trimmed();
        if (!sirka || !delka || name.isEmpty()) return {-1, -1, kV3SkipBadValue};
        // The packet has a single name, which fills all three language columns. OldID is what lets
        // loadKnownPlaces find this place again in a later run.
        db_.exec(QStringLiteral("INSERT INTO Mista (NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat, OldID) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {name, name, name, *sirka, *delka, state, v3});
        return {db_.lastInsertRowId(), state, 0};
    }

    void convertPersons()
    {
        const V3Packet& p = f_.persons;
        const int id = p.requireField(QStringLiteral("ID")), jmeno = p.requireField(QStringLiteral("Jmeno")),
                  datum = p.requireField(QStringLiteral("Datum")), sex = p.requireField(QStringLiteral("Sex")),
                  misto = p.requireField(QStringLiteral("Misto")), adresa = p.requireField(QStringLiteral("Adresa")),
                  mail = p.requireField(QStringLiteral("Mail")), tel = p.requireField(QStringLiteral("Tel")),
                  web = p.requireField(QStringLiteral("Wev"));
        V3Tally& tally = result_.persons;
        progress_.begin(PhraseText(1417), p.rowCount());
        for (int r = 0; r < p.rowCount(); ++r) {
            progress_.advance();
            const std::optional<qint64> oldId = p.integer(r, id);
            const std::optional<double> moment = v3Moment(p, r, datum);
            const QString name = p.raw(r, jmeno).trimmed();
            // A missing name is a null QString, which trims to an empty one, so absent and blank
            // names are both caught here. This test comes before mapPlace, so a person refused
            // here does not cause a place to be made.
            if (!oldId || !moment || name.isEmpty()) {
                tally.skip(kV3SkipBadValue);
                continue;
            }
            const PlaceMatch place = mapPlace(p.integer(r, misto));
            if (place.id < 0) {
                tally.skip(place.reason);
                continue;
            }
            std::optional<qint64> s = p.integer(r, sex);
            // An absent, unreadable or out-of-range Sex is stored as 2 and does not cause the
            // person to be skipped.
            if (!s || *s < 0 || *s > 2) s = 2;
            // The zone is computed from the place's state and the local birth moment. ZoneOffsetAt
            // throws DbError when TableStat is not open, which ends the whole run instead of
            // skipping the row.
            db_.exec(QStringLiteral("INSERT INTO Osoby (Jmeno, Sex, Datum, Misto, Zona, Adresa, Mail, Tel, Web, OldID) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {name, *s, *moment, place.id, ZoneOffsetAt(std::int32_t(place.state), *moment),
                      textOrNull(p.raw(r, adresa)), textOrNull(p.raw(r, mail)), textOrNull(p.raw(r, tel)),
                      textOrNull(p.raw(r, web)), *oldId});
            // Events go to the person this run made, never to one of an
            // earlier run that carries the same version-3 number.
            if (!personsOfRun_.contains(*oldId)) personsOfRun_.insert(*oldId, db_.lastInsertRowId());
            ++tally.converted;
        }
    }

    void convertEvents(const V3Packet& e)
    {
        const int id = e.requireField(QStringLiteral("ID")), misto = e.requireField(QStringLiteral("Misto")),
                  nazev = e.requireField(QStringLiteral("Nazev")), datum = e.requireField(QStringLiteral("Datum")),
                  pozn = e.requireField(QStringLiteral("Pozn"));
        V3Tally& tally = result_.events;
        progress_.begin(PhraseText(1416), e.rowCount());
        // 0 means that no key has been given yet in this run.
        qint64 lastKey = 0;
        for (int r = 0; r < e.rowCount(); ++r) {
            progress_.advance();
            const std::optional<qint64> personV3 = e.integer(r, id);
            // An unreadable number and an unknown person both end as constEnd, so one test covers
            // them and both count as person missing.
            const auto person = personV3 ? personsOfRun_.constFind(*personV3) : personsOfRun_.constEnd();
            if (person == personsOfRun_.constEnd()) {
                tally.skip(kV3SkipPersonMissing);
                continue;
            }
            const std::optional<double> moment = v3Moment(e, r, datum);
            if (!moment) {
                tally.skip(kV3SkipBadValue);
                continue;
            }
            const PlaceMatch place = mapPlace(e.integer(r, misto));
            if (place.id < 0) {
                tally.skip(place.reason);
                continue;
            }
            // Keys follow one another from the clock's second on, each free
            // in the file.
            lastKey = lastKey == 0 ? NewEventKey() : NewEventKey(lastKey + 1);
            db_.exec(QStringLiteral("INSERT INTO Event (ID, Osoba, Nazev, Datum, Misto, Zona, Pozn) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {lastKey, *person, textOrNull(e.raw(r, nazev)), *moment, place.id,
                      ZoneOffsetAt(std::int32_t(place.state), *moment), textOrNull(e.raw(r, pozn))});
            ++tally.converted;
        }
    }

    // These three are references, so the files, the connection and the progress object must
    // outlive the conversion.
    const V3PersonsFiles& f_;
    db::Connection& db_;
    const V3Progress& progress_;
    V3PersonsResult result_;
    QSet<qint64> stateIds_;
    QHash<qint64, qint64> oldStates_;   // Stat.OldID -> Stat.ID
    QHash<qint64, qint64> nameMatches_; // version-3 state -> Stat.ID or -1
    std::vector<StateRow> states_;
    QHash<qint64, int> v3PlaceRows_;    // version-3 place -> row of mista.xml
    QHash<qint64, int> v3StateRows_;    // version-3 state -> row of stat.xml
    QHash<qint64, PlaceMatch> places_;  // version-3 place -> Mista row
    // Version-3 person number to the Osoby.ID inserted in this run; with repeated numbers, the
    // first converted person gets the events.
    QHash<qint64, qint64> personsOfRun_;
};

}  // namespace

// Form D splits an accented letter into its base letter and combining marks, and dropping the
// marks leaves the base: "Česko" becomes "cesko". Letters that have no decomposition, such as "ł",
// keep their shape.
QString V3FoldedName(const QString& text)
{
    const QString decomposed = text.trimmed().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) out.append(c);
    return out.toCaseFolded();
}

std::optional<double> V3Coordinate(std::optional<qint64> degrees, std::optional<qint64> minutes,
                                   std::optional<bool> positive, int maxDegrees)
{
    if (!degrees || !minutes || !positive) return std::nullopt;
    // The sign comes only from the hemisphere flag, so negative parts are refused. 60 minutes are
    // refused too, not carried into the degrees.
    if (*degrees < 0 || *degrees > maxDegrees || *minutes < 0 || *minutes > 59) return std::nullopt;
    const double value = double(*degrees) + double(*minutes) / 60.0;
    // Catches minutes beyond the limit: with maxDegrees 90, 90 degrees 0 minutes passes, but 90
    // degrees 1 minute gives about 90.017 and is refused. 49 degrees 30 minutes gives 49.5, or
    // -49.5 when positive is false.
    if (value > maxDegrees) return std::nullopt;
    return *positive ? value : -value;
}

V3PersonsFiles ReadV3PersonsFiles(const QString& folder)
{
    V3PersonsFiles files{V3Packet::readFile(V3FilePath(folder, QStringLiteral("persons.xml"))),
                         V3Packet::readFile(V3FilePath(folder, QStringLiteral("mista.xml"))),
                         V3Packet::readFile(V3FilePath(folder, QStringLiteral("stat.xml"))),
                         std::nullopt};
    requireFields(files.persons, {"ID", "Jmeno", "Datum", "Sex", "Misto", "Adresa", "Mail", "Tel", "Wev"});
    requireFields(files.places, {"ID", "Nazev", "Stat", "sirka_s", "sirka_m", "sirka_sm", "delka_s", "delka_m", "delka_sm"});
    const QString events = V3FilePath(folder, QStringLiteral("event.xml"));
    // The events file is optional: when absent, events stays nullopt and run() leaves the event
    // tally at zero. When present it must be sound, or the whole read fails.
    if (QFileInfo::exists(events)) {
        files.events = V3Packet::readFile(events);
        requireFields(*files.events, {"ID", "Misto", "Nazev", "Datum", "Pozn"});
    }
    return files;
}

V3PersonsResult ConvertV3Persons(const V3PersonsFiles& files, const V3Progress& progress)
{
    db::Connection* personal = PeopleTables.FDConnectionPesrsonal;
    if (!personal || !personal->isOpen())
        throw DbError(QStringLiteral("The persons cannot be converted: personal.dbm is not open."));
    db::Dataset* touched[] = {PeopleTables.TableMista, PeopleTables.TableOsoby, PeopleTables.TableEvent};
    // Done before begin(), so these pending edits are not part of the conversion's transaction and
    // its rollback does not undo them.
    for (db::Dataset* table : touched)
        if (table && table->isOpen()) ApplyPendingUpdates(*table);
    // The conversion writes through the connection, past the datasets, so open ones must be
    // refreshed to show the file's rows.
    auto reload = [&] {
        for (db::Dataset* table : touched)
            if (table && table->isOpen()) table->refresh();
    };
    V3PersonsResult result;
    personal->begin();
    try {
        result = PersonsConversion(files, *personal, progress).run();
        // Inside the try block, so a commit that throws is also rolled back.
        personal->commit();
    } catch (...) {
        personal->rollback();
        reload();
        throw;
    }
    reload();
    return result;
}

}  // namespace caelivo
