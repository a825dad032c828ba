// interpretations/V3Texts.cpp - interpretation sets and numerology texts of
// version 3.
#include "interpretations/V3Texts.h"

#include "core/Phrases.h"
#include "interpretations/InterpretationSet.h"
#include "interpretations/InterpretationTables.h"
#include "people/PostingRules.h"
#include "people/V3Persons.h"

#include <array>

namespace caelivo {

namespace {

// The order is relied on in three places: the array n of each row, the V3Rule built from n[0] to
// n[7], and the column list of the INSERT. n[0] is therefore Typ.
constexpr std::array kRuleFields = {"Typ", "Planeta1", "Znameni1", "Dum1", "Aspekt", "Planeta2", "Znameni2", "Dum2"};

// Version 3's object numbers that changed, and what they are now.
constexpr std::array<std::pair<int, int>, 7> kObjectRenumbering = {
    {{18, 19}, {19, 20}, {20, 101}, {21, 102}, {22, 103}, {23, 104}, {24, 117}}};

// Returns at the first hit and never maps a result again. The pairs overlap, so applying them one
// after another would turn 18 into 19, then 20, then 101; here 18 becomes 19 and stops. Numbers
// not listed stay unchanged.
int renumberedObject(int object)
{
    for (const auto& [old, now] : kObjectRenumbering)
        if (old == object) return now;
    return object;
}

QVariant textOrNull(const QString& value)
{
    // Only a null string becomes SQL NULL; an empty but non-null string is stored as an empty
    // text.
    return value.isNull() ? QVariant() : QVariant(value);
}

// A rule number of a row: a missing one reads 0, as version 3 read it; a
// value that is no number from 0 to 255 makes the row unusable.
std::optional<int> ruleNumber(const V3Packet& packet, int row, int field)
{
    // Absence and bad content differ: NULL reads as 0, but a value such as 256 or -1 gives
    // nullopt, and the caller then drops the whole row.
    if (packet.isNull(row, field)) return 0;
    const std::optional<qint64> n = packet.integer(row, field);
    if (!n || *n < 0 || *n > 255) return std::nullopt;
    return int(*n);
}

// Runs work between begin and commit, and after in either outcome, so the open datasets are
// brought in line with the file after a commit and after a rollback alike. The exception is passed
// on once after has run. A failing commit is rolled back too; if begin fails, neither function
// runs.
void inTransaction(db::Connection& file, const std::function<void()>& work, const std::function<void()>& after)
{
    file.begin();
    try {
        work();
        file.commit();
    } catch (...) {
        file.rollback();
        after();
        throw;
    }
    after();
}

// Both converters call this first, so without an open connection they throw before anything is
// written.
InterpretationDatasets& tables()
{
    if (!InterpretationTables || !InterpretationTables->FDConnectionTexty.isOpen())
        throw DbError(QStringLiteral("The texts cannot be converted: texty.dbm is not open."));
    return *InterpretationTables;
}

}  // namespace

V3Packet ReadV3SetFile(const QString& path)
{
    V3Packet packet = V3Packet::readFile(path);
    // The returned positions are not used here; the calls only check the columns at reading time,
    // before any conversion starts.
    for (const char* f : kRuleFields) packet.requireField(QString::fromLatin1(f));
    packet.requireField(QStringLiteral("Titul"));
    packet.requireField(QStringLiteral("Vyklad"));
    return packet;
}

V3Packet ReadV3NumerologyFile(const QString& path)
{
    V3Packet packet = V3Packet::readFile(path);
    for (const char* f : {"Typ", "Cislo", "Krat", "Titul", "Vyklad"}) packet.requireField(QString::fromLatin1(f));
    return packet;
}

// Example: typ 1, planeta1 0, znameni1 3, dum1 5 becomes planeta1 35, dum1 0. Clearing dum1 is
// needed because the cusp and natal house lookups accept only rows with Dum1 = 0. For typ above 1
// the second house must be set as well, since it is the house the cusp falls in.
V3Rule ConvertV3Rule(V3Rule r)
{
    // A house without an object names the house's cusp (objects 31 to 42).
    const bool cusp = r.planeta1 == 0 && r.dum1 != 0 &&
                      ((r.typ == 1 && r.znameni1 != 0) || (r.typ > 1 && r.dum2 != 0));
    if (cusp) {
        r.planeta1 = 30 + r.dum1;
        r.dum1 = 0;
    }
    // Renumbering after the cusp step does no harm to cusps, as 31 to 42 are not among the old
    // numbers.
    r.planeta1 = renumberedObject(r.planeta1);
    r.planeta2 = renumberedObject(r.planeta2);
    return r;
}

// Makes a new rule table, registers it in Sady and fills it, all in one transaction, so a failure
// on a late row takes back the table's entry and the earlier rows too. Unusable rows do not stop
// the conversion; they are tallied as skipped.
V3SetResult ConvertV3InterpretationSet(const QString& name, const V3Packet& packet, const RandomDraw& random,
                                       const V3Progress& progress)
{
    InterpretationDatasets& t = tables();
    db::Connection& texty = t.FDConnectionTexty;
    std::array<int, kRuleFields.size()> fields{};
    for (size_t i = 0; i < kRuleFields.size(); ++i) fields[i] = packet.requireField(QString::fromLatin1(kRuleFields[i]));
    const int titul = packet.requireField(QStringLiteral("Titul")), vyklad = packet.requireField(QStringLiteral("Vyklad"));

    V3SetResult result;
    progress.begin(PhraseText(1415) + QLatin1Char(' ') + name, packet.rowCount());
    inTransaction(
        texty,
        [&] {
            result.table = NewRuleTableName(random, [&](const QString& n) { return texty.hasTable(n); });
            if (result.table.isEmpty())
                throw DbError(QStringLiteral("no free name for a new rule table was drawn"), DbError::Kind::Other,
                              QStringLiteral("no free table name"));
            texty.exec(CreateRuleTableSql(result.table));
            texty.exec(QStringLiteral("INSERT INTO Sady (Nazev, Popis, Tbl) VALUES (?, NULL, ?)"),
                       {name + QStringLiteral(" - verze 3"), result.table});
            // A table name cannot be bound as a parameter, so it is quoted into the statement; all
            // row values go through placeholders.
            const QString insert =
                QStringLiteral("INSERT INTO %1 (Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, Titul, Vyklad) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(db::Connection::quoteIdentifier(result.table));
            for (int r = 0; r < packet.rowCount(); ++r) {
                progress.advance();
                std::array<int, kRuleFields.size()> n{};
                bool usable = true;
                for (size_t i = 0; i < n.size() && usable; ++i) {
                    const std::optional<int> v = ruleNumber(packet, r, fields[i]);
                    usable = v.has_value();
                    if (v) n[i] = *v;
                }
                if (!usable) {
                    result.rows.skip(kV3SkipBadValue);
                    continue;
                }
                // Tested after the usability check, so such a row counts neither as converted nor
                // as skipped, but one with a bad number has already been tallied as skipped.
                if (n[0] == 100) continue;  // not a rule: version 3's own bookkeeping
                const V3Rule rule = ConvertV3Rule({n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]});
                texty.exec(insert, {rule.typ, rule.planeta1, rule.znameni1, rule.dum1, rule.aspekt, rule.planeta2,
                                    rule.znameni2, rule.dum2, textOrNull(packet.raw(r, titul)),
                                    textOrNull(packet.raw(r, vyklad))});
                ++result.rows.converted;
            }
        },
        [&] {
            db::Dataset& sady = t.TableSada;
            if (sady.isOpen()) {
                // An edit still open in the dataset is dropped before the refresh. Locating by
                // TableAstro's name then puts the cursor on the set that is in use, not on the one
                // just added.
                if (sady.editing()) sady.cancel();
                sady.refresh();
                if (t.TableAstro.isOpen()) sady.locate(QStringLiteral("Tbl"), t.TableAstro.tableName());
            }
        });
    return result;
}

// Merges the rows into Numera instead of replacing it: a key already present is updated, a new one
// inserted. Only the title and text columns of the chosen language are written, so the other
// language's texts stay.
V3Tally ConvertV3Numerology(const V3Packet& packet, int language, const V3Progress& progress)
{
    InterpretationDatasets& t = tables();
    db::Connection& texty = t.FDConnectionTexty;
    const int typF = packet.requireField(QStringLiteral("Typ")), cisloF = packet.requireField(QStringLiteral("Cislo")),
              kratF = packet.requireField(QStringLiteral("Krat")), titulF = packet.requireField(QStringLiteral("Titul")),
              vykladF = packet.requireField(QStringLiteral("Vyklad"));
    // Fixed column names chosen by the language, never taken from the file.
    const QString titleColumn = language == 1 ? QStringLiteral("TitulSK") : QStringLiteral("TitulCZ");
    const QString textColumn = language == 1 ? QStringLiteral("TextSK") : QStringLiteral("TextCZ");
    // Both statements take title, text, Typ, Cislo and Krat in the same order; the update adds the
    // rowid as a sixth value.
    const QString update = QStringLiteral("UPDATE Numera SET %1 = ?, %2 = ?, Typ = ?, Cislo = ?, Krat = ? WHERE rowid = ?")
                               .arg(titleColumn, textColumn);
    const QString insert =
        QStringLiteral("INSERT INTO Numera (%1, %2, Typ, Cislo, Krat) VALUES (?, ?, ?, ?, ?)").arg(titleColumn, textColumn);

    // Done before the transaction begins, so these edits are not part of the work that a failed
    // conversion rolls back.
    if (t.TableNumera.isOpen()) ApplyPendingUpdates(t.TableNumera);
    V3Tally tally;
    progress.begin(PhraseText(1414), packet.rowCount());
    inTransaction(
        texty,
        [&] {
            for (int r = 0; r < packet.rowCount(); ++r) {
                progress.advance();
                const std::optional<qint64> typ = packet.integer(r, typF), cislo = packet.integer(r, cisloF);
                std::optional<qint64> krat = packet.integer(r, kratF);
                // Replaced before the range check below, which would otherwise refuse 100. A
                // missing krat does not equal 100 and stays missing.
                if (krat == 100) krat = 5;
                // The keys the numerology reads: vibration (1) or digit count
                // (2) of a number 1 to 9; a digit count occurs 0 to 9 times.
                const bool keyed = typ && (*typ == 1 || *typ == 2) && cislo && *cislo >= 1 && *cislo <= 9 &&
                                   (*typ == 1 || (krat && *krat >= 0 && *krat <= 9));
                if (!keyed) {
                    tally.skip(kV3SkipBadValue);
                    continue;
                }
                // Krat can be missing only for Typ 1, where it is stored as NULL;
                // FindVibrationText does not read it.
                const QVariant kratValue = krat ? QVariant(*krat) : QVariant();
                // Typ 1 is matched without Krat, as its lookup does. The query also sees rows
                // written earlier in this loop, so when a packet repeats a key, the later row
                // overwrites the earlier one and both count as converted.
                const db::QueryResult found =
                    *typ == 2 ? texty.query(QStringLiteral("SELECT rowid FROM Numera WHERE Typ = ? AND Cislo = ? AND Krat = ? LIMIT 1"),
                                            {*typ, *cislo, *krat})
                              : texty.query(QStringLiteral("SELECT rowid FROM Numera WHERE Typ = ? AND Cislo = ? LIMIT 1"),
                                            {*typ, *cislo});
                // A missing title or text is written as NULL, also over an existing one in an
                // update.
                const QVariant title = textOrNull(packet.raw(r, titulF)), text = textOrNull(packet.raw(r, vykladF));
                if (found.rows.isEmpty())
                    texty.exec(insert, {title, text, *typ, *cislo, kratValue});
                else
                    texty.exec(update, {title, text, *typ, *cislo, kratValue, found.rows.first().first()});
                ++tally.converted;
            }
        },
        [&] {
            if (t.TableNumera.isOpen()) t.TableNumera.refresh();
        });
    return tally;
}

}  // namespace caelivo
