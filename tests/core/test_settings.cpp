// The settings store and the phrase texts over real data files.
#include "CoreFixture.h"

#include "core/CoreTables.h"
#include "core/Phrases.h"
#include "core/Settings.h"

#include <sqlite3.h>

using namespace caelivo;
using caelivo::testing::CoreFixture;

namespace {

using Settings = CoreFixture;

// Gives the first column of the first row as a number, so the statement passed in should be a
// plain count(*).
qint64 countRows(db::Connection& c, const QString& sql, const QVariantList& params = {})
{
    return c.query(sql, params).rows.value(0).value(0).toLongLong();
}

TEST_F(Settings, KeysMatchWithoutLetterCaseAndWritesUpdateTheExistingRow)
{
    WriteSetting(u"jazyk"_qs, u"1"_qs);
    EXPECT_EQ(ReadSetting(u"JAZYK"_qs, u"0"_qs), u"1"_qs);
    WriteSetting(u"JAZYK"_qs, u"2"_qs);
    EXPECT_EQ(ReadSetting(u"jazyk"_qs, u"0"_qs), u"2"_qs);
    // The nocase collation matters: a second row stored as 'JAZYK' would be counted too, so a
    // count of 1 shows that the second write updated the row of the first instead of adding one.
    EXPECT_EQ(countRows(personal, u"select count(*) from Sets where Klic = ? collate nocase"_qs, {u"jazyk"_qs}), 1);
    EXPECT_EQ(personal.query(u"select Klic from Sets where Klic = ? collate nocase"_qs, {u"jazyk"_qs}).rows.value(0).value(0).toString(), u"jazyk"_qs)
        << "the first writer's letter case stays";
    EXPECT_EQ(ReadSetting(u"jazykX"_qs, u"d"_qs), u"d"_qs) << "no partial match";
}

TEST_F(Settings, ValuesAndDefaults)
{
    // Each row sets the same stored text against the three readers. A flag is true for exactly
    // "1": "2" and "true" read as false even where the default is true, and the default counts
    // where the row is missing. The integer reader accepts blanks around the digits, so " 12 "
    // gives 12, but falls back to 7 for "abc" and "3.5".
    const struct {
        const char* stored;  // nullptr: no row
        const char* text;    // ReadSetting with default "dflt"
        bool flagDefaultTrue;
        bool flagDefaultFalse;
        int number;          // ReadSettingInt with default 7
    } cases[] = {
        {nullptr, "dflt", true, false, 7}, {"", "dflt", false, false, 7}, {"1", "1", true, true, 1},
        {"0", "0", false, false, 0},       {"true", "true", false, false, 7}, {"2", "2", false, false, 2},
        {" 12 ", " 12 ", false, false, 12}, {"abc", "abc", false, false, 7}, {"3.5", "3.5", false, false, 7},
    };
    int i = 0;
    for (const auto& c : cases) {
        // A key of its own for each case keeps earlier rows out of the way. The nullptr case
        // writes nothing, so its key, Key1, has no row at all.
        const QString key = QStringLiteral("Key%1").arg(++i);
        if (c.stored) WriteSetting(key, QString::fromUtf8(c.stored));
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        EXPECT_EQ(ReadSetting(key, u"dflt"_qs), QString::fromUtf8(c.text));
        EXPECT_EQ(ReadSettingFlag(key, true), c.flagDefaultTrue);
        EXPECT_EQ(ReadSettingFlag(key, false), c.flagDefaultFalse);
        EXPECT_EQ(ReadSettingInt(key, 7), c.number);
    }
    // Each default below is the opposite of the flag just written, so a reader that missed the row
    // would show.
    WriteSettingFlag(u"Flag"_qs, true);
    EXPECT_EQ(ReadSetting(u"Flag"_qs, u"0"_qs), u"1"_qs);
    WriteSettingFlag(u"Flag"_qs, false);
    EXPECT_EQ(ReadSetting(u"Flag"_qs, u"1"_qs), u"0"_qs);
    // "inf" can be parsed as a real number, yet the reader must hand back the default 2.5 and not
    // an infinite value.
    WriteSetting(u"Real"_qs, u"inf"_qs);
    EXPECT_EQ(ReadSettingReal(u"Real"_qs, 2.5), 2.5);
}

TEST_F(Settings, AWriteIsInTheFileBeforeItReturns)
{
    WriteSetting(u"Domov"_qs, u"480"_qs);
    EXPECT_FALSE(tables.TableNastav.hasPendingUpdates());
    // A separate connection sees committed data alone, so finding 480 through it proves that the
    // write did not stay in an open transaction of the first connection.
    db::Connection other;
    other.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadOnly);
    EXPECT_EQ(other.query(u"select Value from Sets where Klic = 'Domov'"_qs).rows.value(0).value(0), u"480"_qs);
    other.close();
    reopenTables();
    EXPECT_EQ(ReadSetting(u"Domov"_qs, u"479"_qs), u"480"_qs);
}

// SQLite calls this at each commit, with the pointer given to sqlite3_commit_hook. It must return
// 0: any other value turns the commit into a rollback.
int countCommit(void* commits)
{
    ++*static_cast<int*>(commits);
    return 0;
}

// Storing the text a key already holds writes nothing; any other text, a
// NULL row turned empty, or a retry after a failed write still commits.
TEST_F(Settings, TheSameTextAgainIsNotWrittenAgain)
{
    WriteSetting(u"JPGBW"_qs, u"1"_qs);
    personal.exec(u"insert into Sets values ('Nic', NULL)"_qs);
    // The insert went past the open settings table, so the tables are reopened to pick up the row.
    // The hook is set after this, which keeps the commits of the preparation out of the count.
    reopenTables();
    int commits = 0;
    sqlite3_commit_hook(personal.handle(), countCommit, &commits);
    // The counts are running totals. "JPGBW" already holds "1", so the first two steps leave 0,
    // whatever the letter case; "0" makes 1 and its repeat adds nothing; "0 " differs by a
    // trailing blank and makes 2. A key without a row, as in the last step, also commits.
    const struct {
        const char* key;
        const char* value;
        int commitsAfter;
    } steps[] = {
        {"JPGBW", "1", 0}, {"jpgbw", "1", 0}, {"JPGBW", "0", 1}, {"JPGBW", "0", 1},
        {"JPGBW", "0 ", 2}, {"Nic", "", 3}, {"Nic", "", 3}, {"Nove", "", 4},
    };
    for (const auto& step : steps) {
        WriteSetting(QString::fromUtf8(step.key), QString::fromUtf8(step.value));
        EXPECT_EQ(commits, step.commitsAfter) << step.key << "=" << step.value;
    }
    // The hook points at a local variable while the connection belongs to the fixture, so it is
    // removed before the variable goes out of scope.
    sqlite3_commit_hook(personal.handle(), nullptr, nullptr);
}

TEST_F(Settings, DuplicateKeysInADamagedFileReadAndWriteTheSameRow)
{
    CloseCoreTables(tables);
    // The new table has no key or unique constraint, so it can hold two keys that differ in letter
    // case alone and a NULL key.
    personal.exec(u"drop table Sets"_qs);
    personal.exec(u"create table Sets (Klic TEXT, Value TEXT)"_qs);
    personal.exec(u"insert into Sets values ('jazyk', '1'), ('JAZYK', '2'), (NULL, 'x')"_qs);
    OpenCoreTables(personal, program, tables, TableNastavAfterPost);

    // Either duplicate may be found, and the checks hold for both. If the read gives "1", the
    // write must leave "5" and "2"; had it changed the other row, "1" would still be counted.
    const QString first = ReadSetting(u"Jazyk"_qs, u"0"_qs);
    WriteSetting(u"Jazyk"_qs, u"5"_qs);
    EXPECT_EQ(ReadSetting(u"Jazyk"_qs, u"0"_qs), u"5"_qs);
    EXPECT_EQ(countRows(personal, u"select count(*) from Sets where Value = '5'"_qs), 1);
    EXPECT_EQ(countRows(personal, u"select count(*) from Sets where Value = ?"_qs, {first}), 0)
        << "the write changed the row the read had found";
    EXPECT_EQ(ReadSetting(QString(), u"none"_qs), u"none"_qs) << "a NULL key matches nothing";
    EXPECT_EQ(ReadSetting(u""_qs, u"none"_qs), u"none"_qs);
}

TEST_F(Settings, ALockedFileReportsTheWriteAndKeepsTheChangePending)
{
    db::Connection other;
    other.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
    // The exclusive transaction keeps the file locked until the rollback below, so the write
    // through the fixture's connection cannot commit.
    other.exec(u"begin exclusive"_qs);
    try {
        WriteSetting(u"BackDay"_qs, u"1"_qs);
        FAIL() << "the write should have failed";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(u"Sets")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(u"lock", Qt::CaseInsensitive)) << e.message().toStdString();
    }
    EXPECT_TRUE(tables.TableNastav.hasPendingUpdates());
    EXPECT_EQ(ReadSetting(u"BackDay"_qs, u"0"_qs), u"1"_qs) << "the program still sees its change";
    other.rollback();
    other.close();

    // Writing a different key also carries the pending BackDay to the file, which the reads after
    // reopening confirm.
    WriteSetting(u"vzhled"_qs, u"2"_qs);
    EXPECT_FALSE(tables.TableNastav.hasPendingUpdates());
    reopenTables();
    EXPECT_EQ(ReadSetting(u"BackDay"_qs, u"0"_qs), u"1"_qs);
    EXPECT_EQ(ReadSetting(u"vzhled"_qs, u"0"_qs), u"2"_qs);
}

TEST_F(Settings, SettingsAndPhrasesBeforeTheirTablesAreOpenRaiseAnError)
{
    // CoreTables is shared by the whole program, so it is put back at the end. The checks between
    // are EXPECT, not ASSERT: a fatal one would return early and leave the handles empty.
    const CoreTableHandles saved = CoreTables;
    CoreTables = {};
    EXPECT_THROW(ReadSetting(u"jazyk"_qs, u"0"_qs), DbError);
    EXPECT_THROW(ReadSettingFlag(u"jazyk"_qs, false), DbError);
    EXPECT_THROW(WriteSetting(u"jazyk"_qs, u"0"_qs), DbError);
    EXPECT_THROW(PhraseText(161), DbError);
    EXPECT_THROW(LoadSumaTexts(), DbError);
    // EXPECT_THROW checks the type alone, so the call is repeated to see that the message names
    // the table.
    try {
        ReadSetting(u"jazyk"_qs, u"0"_qs);
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(u"Sets")) << e.message().toStdString();
    }
    CoreTables = saved;
}

using Phrases = CoreFixture;

TEST_F(Phrases, TextsFollowTheLanguageColumnsStartingWithCzech)
{
    EXPECT_EQ(PhraseColumn, u"CZ"_qs) << "Czech before the first language switch";
    EXPECT_EQ(PhraseText(858), u"Beran"_qs);
    SelectLanguageColumns(1);
    EXPECT_EQ(PhraseColumn, u"SK"_qs);
    EXPECT_EQ(SumaColumn, u"SumaSK"_qs);
    EXPECT_EQ(PhraseText(858), u"Baran"_qs);
    // 7 is no language of its own and selects the English columns.
    SelectLanguageColumns(7);
    EXPECT_EQ(PhraseText(858), u"Aries"_qs);
    EXPECT_EQ(TextColumn, u"TextEn"_qs);
    EXPECT_EQ(KeltTextColumn, u"TextEN"_qs);
    // With the tables open, a number without a phrase gives an empty text, not the error raised
    // when they are closed.
    EXPECT_TRUE(PhraseText(99999).isEmpty());
    EXPECT_TRUE(PhraseText(-1).isEmpty());
    LoadSignNames();
    EXPECT_EQ(SignNames[1], u"Aries"_qs);
    EXPECT_EQ(SignNames[12], u"Pisces"_qs);
}

TEST_F(Phrases, BalanceTextsAreTheSumaRowsInKeyOrder)
{
    // 30 rows stored in reverse order: the first 26 by ID are used.
    program.exec(u"delete from Suma"_qs);
    for (int id = 30; id >= 1; --id)
        program.exec(u"insert into Suma (ID, SumaCZ, SumaSK, SumaEN) values (?, ?, ?, ?)"_qs,
                     {id, QStringLiteral("cz%1").arg(id), QStringLiteral("sk%1").arg(id), QStringLiteral("en%1").arg(id)});
    reopenTables();
    SelectLanguageColumns(1);
    LoadSumaTexts();
    EXPECT_EQ(BalancePhrases[1], u"sk1"_qs);
    EXPECT_EQ(BalancePhrases[26], u"sk26"_qs);

    // The load before this filled entries 4 to 26, so "sk4" would still stand in entry 4 if a
    // shorter table did not clear the rest.
    program.exec(u"delete from Suma where ID > 3"_qs);
    reopenTables();
    LoadSumaTexts();
    EXPECT_EQ(BalancePhrases[3], u"sk3"_qs);
    EXPECT_TRUE(BalancePhrases[4].isEmpty()) << "entries past the table are cleared";
}

}  // namespace
