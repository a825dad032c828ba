// The main window's data and settings: creation and closing, the active
// interpretation set, settings read at the first showing (fresh, and
// damaged), the language switch and the layout of side panels and pop-ups.
#include "app/FramePravy.h"
#include "core/Asteroids.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/WindowFlags.h"
#include "interpretations/InterpretationSet.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"
#include "app/DataFileGuard.h"
#include "tests/app/MainWindowFixture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>

namespace caelivo {
namespace {

using MainWindowData = caelivo::testing::MainWindowFixture;

TEST_F(MainWindowData, ClosingStoresWidthsRemovesTheTemporaryPersonAndFinishesTheMigration)
{
    sql("personal.dbm", u"drop table PoznObjekt"_qs);
    setting(u"barvahoroskopu"_qs, u"#FF102030"_qs);
    setting(u"BarvaPlanet"_qs, u"Red"_qs);
    sql("personal.dbm", u"insert into Osoby (ID, Jmeno, Datum, Misto) values (500, 'Temporary', 30000, 479)"_qs);
    sql("personal.dbm", u"insert into Event (ID, Osoba, Nazev, Datum, Misto) values (777, 500, 'Its event', 30001, 479)"_qs);
    start();
    EXPECT_EQ(ReadSetting(u"ColorP0_0"_qs, {}), u"#FF102030");
    EXPECT_TRUE(window->tables().FDConnectionPesrsonal.hasTable(u"PoznObjekt"_qs));
    TemporaryPersonId = 500;

    EXPECT_TRUE(window->close());
    const int left = window->PanelLevy->width(), right = window->PanelPravy->width();
    delete window;
    window = nullptr;
    FrmDotaz = nullptr;
    EXPECT_EQ(sqlValue("personal.dbm", u"select Value from Sets where Klic = 'PanelLevy'"_qs).toInt(), left);
    EXPECT_EQ(sqlValue("personal.dbm", u"select Value from Sets where Klic = 'PanelPravy'"_qs).toInt(), right);
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Sets where Klic like 'Barva%'"_qs).toInt(), 0);
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Osoby where ID = 500"_qs).toInt(), 0);
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Event where Osoba = 500"_qs).toInt(), 0);
}

TEST_F(MainWindowData, CreationRestoresBacksUpOrEndsCleanly)
{
    // First start: BackUp made, daily copies when asked for.
    setting(u"BackDay"_qs, u"1"_qs);
    start();
    EXPECT_TRUE(startupMessages.empty());
    EXPECT_EQ(QDir(dir.filePath(u"BackDay"_qs)).entryList(QDir::Files).size(), 6);
    delete window;
    window = nullptr;
    FrmDotaz = nullptr;

    // A lost texty.dbm comes back from BackUp; the user is told which.
    ASSERT_TRUE(QFile::remove(dir.filePath(u"texty.dbm"_qs)));
    ResetCoreState();
    InitCore();
    start();
    ASSERT_EQ(startupMessages.size(), 1u);
    EXPECT_EQ(startupMessages[0].phrase, 1206);
    EXPECT_TRUE(startupMessages[0].text.contains(u"texty.dbm"_qs));
    delete window;
    window = nullptr;
    FrmDotaz = nullptr;

    // A file another program holds locked: the window is not made, the file
    // is named, nothing is touched.
    startupMessages.clear();
    db::Connection other;
    other.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
    other.exec(u"begin exclusive"_qs);
    TForm1 refused;
    EXPECT_FALSE(refused.FormCreate());
    other.rollback();
    ASSERT_EQ(startupMessages.size(), 1u);
    EXPECT_EQ(startupMessages[0].phrase, 2101);
    EXPECT_TRUE(startupMessages[0].text.contains(u"personal.dbm"_qs));
}

TEST_F(MainWindowData, PersonFramesAreDisplaysAndUnbuiltCommandsStayDisabled)
{
    seedPeople();
    start();
    ASSERT_TRUE(window->tables().TableOsoby().locate(u"ID"_qs, 101));
    window->Button1Click();
    TFramePravy* frame = window->FramePravy1;
    EXPECT_TRUE(frame->LabelJmenoNativita->isReadOnly());
    EXPECT_TRUE(frame->CornerButton9->isEnabled()) << "the place button opens the place picker";
    EXPECT_TRUE(frame->CornerButton10->isEnabled()) << "the places window";
    // Save, save as and delete act on a stored person; detail, new person and
    // note open the persons window.
    for (QPushButton* b : window->FrameUlozOsoby1->findChildren<QPushButton*>())
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(window->CornerButton24->isEnabled()) << "the animation of a stored person";
    EXPECT_TRUE(window->CornerButton8->isEnabled());
}

TEST_F(MainWindowData, ChangesThatCannotBeSavedAreNamedAndNoKeepsTheWindowOpen)
{
    seedPeople();
    start();
    db::Dataset& persons = window->tables().TableOsoby();
    ASSERT_TRUE(persons.locate(u"ID"_qs, 114));
    persons.remove();  // a deleted person reaches the file at close
    ASSERT_TRUE(persons.hasPendingUpdates());

    db::Connection other;
    other.open(dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
    other.exec(u"begin exclusive"_qs);
    answer = kAnswerNo;
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(messages.size(), 1) << "one question lists every table";
    EXPECT_TRUE(messages[0].startsWith(PhraseText(2105))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u"Osoby"_qs)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u"locked"_qs)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(PhraseText(2362))) << messages[0].toStdString();
    EXPECT_TRUE(persons.hasPendingUpdates()) << "the change is kept";

    other.rollback();
    other.close();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Osoby where ID = 114"_qs).toInt(), 0);
}

TEST_F(MainWindowData, TheActiveSetIsAnExistingTableAndStaysActive)
{
    // A user set whose table is named by a number.
    sql("texty.dbm", u"create table \"123\" as select * from RodarED where 0"_qs);
    sql("texty.dbm", u"insert into Sady (Nazev, Popis, Tbl) values ('Mine', '', '123')"_qs);
    start();
    db::Dataset& astro = window->tables().TableAstro;
    EXPECT_EQ(astro.tableName(), u"RodarED");

    // A rule being edited is saved into the set it belongs to.
    astro.insert();
    astro.setValue(u"Typ"_qs, 1);
    astro.setValue(u"Titul"_qs, u"edited in RodarED"_qs);
    ASSERT_TRUE(SelectInterpretationSet(u"123"_qs));
    EXPECT_EQ(astro.tableName(), u"123");
    EXPECT_EQ(ReadSetting(u"Sada"_qs, {}), u"123");
    EXPECT_EQ(window->tables().TableSada.text(u"Nazev"_qs), u"Mine");
    EXPECT_EQ(sqlValue("texty.dbm", u"select count(*) from RodarED where Titul = 'edited in RodarED'"_qs).toInt(), 1);
    astro.insert();
    astro.setValue(u"Titul"_qs, u"mine"_qs);
    astro.post();
    EXPECT_EQ(sqlValue("texty.dbm", u"select count(*) from \"123\""_qs).toInt(), 1);

    // A set that does not exist is refused and nothing changes.
    EXPECT_FALSE(SelectInterpretationSet(u"Nope"_qs));
    EXPECT_FALSE(SelectInterpretationSet(u"Nope\"; drop table RodarED; --"_qs));
    EXPECT_EQ(ReadSetting(u"Sada"_qs, {}), u"123");
    EXPECT_EQ(astro.tableName(), u"123");
    EXPECT_TRUE(window->tables().FDConnectionTexty.hasTable(u"RodarED"_qs));

    // After a restart the chosen set is active again.
    delete window;
    window = nullptr;
    FrmDotaz = nullptr;
    start();
    EXPECT_EQ(window->tables().TableAstro.tableName(), u"123");
    EXPECT_TRUE(startupMessages.empty());
}

TEST_F(MainWindowData, AStoredSetThatIsGoneFallsBackToTheDefaultAndSaysSo)
{
    setting(u"Sada"_qs, u"Vanished"_qs);
    start();
    EXPECT_EQ(window->tables().TableAstro.tableName(), u"RodarED");
    EXPECT_EQ(ReadSetting(u"Sada"_qs, {}), u"RodarED");
    ASSERT_EQ(startupMessages.size(), 1u);
    EXPECT_EQ(startupMessages[0].phrase, 2103);
    EXPECT_TRUE(startupMessages[0].text.contains(u"Vanished"_qs));
}

// Setting Sada naming a table of texty.dbm that holds no rules: the default
// set is opened, the user is told once, and the next start is silent.
TEST_F(MainWindowData, AStoredSetNamingATableOfAnotherKindFallsBackOnce)
{
    for (const QString& table : {u"Sady"_qs, u"Symbol"_qs, u"Numera"_qs}) {
        SCOPED_TRACE(table.toStdString());
        startupMessages.clear();
        setting(u"Sada"_qs, table);
        start();
        EXPECT_EQ(window->tables().TableAstro.tableName(), u"RodarED");
        EXPECT_EQ(sqlValue("personal.dbm", u"select Value from Sets where Klic = 'Sada'"_qs).toString(), u"RodarED");
        ASSERT_EQ(startupMessages.size(), 1u);
        EXPECT_EQ(startupMessages[0].phrase, 2368);
        EXPECT_TRUE(startupMessages[0].text.contains(table));
        delete window;
        window = nullptr;
        FrmDotaz = nullptr;
        startupMessages.clear();
        start();
        EXPECT_TRUE(startupMessages.empty());
        delete window;
        window = nullptr;
        FrmDotaz = nullptr;
    }
}

// A person written during the session reaches BackUp when the window closes
// cleanly: personal.dbm damaged before the next start comes back with it.
TEST_F(MainWindowData, ACleanCloseRefreshesTheCopiesWithTheSessionsWork)
{
    start();
    sql("personal.dbm", u"insert into Osoby (Jmeno, Datum, Misto) values ('Saved today', 45000.5, 479)"_qs);
    ASSERT_TRUE(window->close());
    delete window;
    window = nullptr;
    FrmDotaz = nullptr;

    {
        QFile damaged(dir.filePath(u"personal.dbm"_qs));
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        damaged.write(QByteArray(100, 'x'));
    }
    ASSERT_FALSE(PrepareDataFiles(dir.path(), now).goOn);  // restored from the copy, the program ends
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Osoby where Jmeno = 'Saved today'"_qs).toInt(), 1);
}

// The settings whose key starts with `prefix` as another program reads them
// from personal.dbm: the sqlite3 program opens the file, counts and closes
// it, and would fold and remove the log if this process held no lock on it.
int settingsSeenByAnotherProcess(const QString& file, const QString& prefix)
{
    QProcess sqlite;
    sqlite.start(u"sqlite3"_qs, {file, u"select count(*) from Sets where Klic like '%1%'"_qs.arg(prefix)});
    if (!sqlite.waitForFinished(caelivo::testing::kHangMs) || sqlite.exitCode() != 0) {
        ADD_FAILURE() << "sqlite3 failed: " << sqlite.readAllStandardError().toStdString();
        return -1;
    }
    return sqlite.readAllStandardOutput().trimmed().toInt();
}

// The copies the program takes of its files while the window has them open
// (the refresh of BackUp, the daily copies) leave the window's connections
// their locks: another program reading personal.dbm beside the session sees
// the settings written before the copy and after it.
TEST_F(MainWindowData, CopiesTakenMidSessionLeaveTheSessionItsFiles)
{
    const struct {
        const char* key;
        std::function<void(const QString& dir, const QDateTime& now)> copy;
    } paths[] = {
        {"RefreshedCopies", [](const QString& d, const QDateTime&) { RefreshBackups(d); }},
        {"DailyCopies", [](const QString& d, const QDateTime& n) { WriteDailyBackups(d, n.date()); }},
    };
    start();
    const QString personal = dir.filePath(u"personal.dbm"_qs);
    for (const auto& p : paths) {
        SCOPED_TRACE(p.key);
        const QString key = QString::fromLatin1(p.key);
        WriteSetting(key + u"Before"_qs, u"1"_qs);
        p.copy(dir.path(), now);
        EXPECT_EQ(settingsSeenByAnotherProcess(personal, key), 1);
        WriteSetting(key + u"After"_qs, u"1"_qs);
        EXPECT_EQ(settingsSeenByAnotherProcess(personal, key), 2);
    }
    EXPECT_TRUE(startupMessages.empty());
}

TEST_F(MainWindowData, FreshSettingsGiveTheDefaultObjectsAndHome)
{
    start();
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(ObjectList[i].Cislo, i <= 20 ? i : 0) << i;
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(ObjectVisible[0][i], 1);
    EXPECT_EQ(window->CheckObjekty->count(), 20);
    EXPECT_EQ(Persons[0].MistoID, 479);
    EXPECT_EQ(ThisYear, 2024);
    EXPECT_FALSE(window->ButtRady->isVisible());
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(Persons[s].ID, -1);
}

// The asteroids' epochs of the window's program.dbm are there for the
// first asteroid computed after the first showing; a program.dbm of an
// older release without their table starts as before, on the single
// elements, without a message.
TEST_F(MainWindowData, AsteroidEpochsAreThereAfterTheFirstShowing)
{
    start();
    EXPECT_TRUE(AsteroidHasElements(1));
    EXPECT_GT(AsteroidEpochCount(1), 700);
}

TEST_F(MainWindowData, AProgramFileWithoutAsteroidEpochsStillStarts)
{
    sql("program.dbm", u"DROP TABLE AsteroidEpoch"_qs);
    start();
    EXPECT_TRUE(AsteroidHasElements(1));
    EXPECT_EQ(AsteroidEpochCount(1), 0);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(startupMessages.empty());
}

TEST_F(MainWindowData, DamagedStartupSettingsTakeTheirDefaults)
{
    const struct {
        const char* key;
        const char* value;
    } stored[] = {
        {"Objekt1", "abc"}, {"Objekt2", "999"},     {"Objekt3", "5"},      {"Objekt21", "301"}, {"Objekt22", "301"},
        {"Objekt23", "-4"}, {"Objekt24", "2.5e9"},  {"jazyk", "x"},       {"PreferDum", "17"},  {"PreferDumKruh", "0"},
        {"Domov", "abc"},   {"PanelLevy", "-5"},    {"PanelPravy", "wide"}, {"Vladce1", "11"},  {"Vladce2", "-1"},
    };
    for (const auto& s : stored) setting(QString::fromLatin1(s.key), QString::fromLatin1(s.value));
    start();
    // A value that names no object takes the entry's default; the list
    // keeps distinct numbers in ascending order, the rest empty.
    const QList<int> expected = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 301};
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(ObjectList[i].Cislo, i <= expected.size() ? expected[i - 1] : 0) << i;
    EXPECT_EQ(UiLanguage, 0);
    EXPECT_EQ(Persons[0].MistoID, 479);
    EXPECT_EQ(Persons[0].Dum, 1);
    EXPECT_EQ(SignRulers[1], 1);
    EXPECT_EQ(SignRulers[2], 1);
    EXPECT_GT(window->PanelLevy->width(), 0);
}

TEST_F(MainWindowData, LanguageSwitchChoosesColumnsNamesAndLists)
{
    seedPeople();
    start();
    const struct {
        int language;
        const char* phraseColumn;
        const char* textColumn;
        const char* firstSystem;
    } cases[] = {{0, "CZ", "TextCZ", ""}, {1, "SK", "TextSK", ""}, {2, "EN", "TextEn", ""}, {7, "EN", "TextEn", ""}};
    for (const auto& c : cases) {
        UiLanguage = byte(c.language);
        window->ApplyLanguage();
        EXPECT_EQ(PhraseColumn, QString::fromLatin1(c.phraseColumn)) << c.language;
        EXPECT_EQ(TextColumn, QString::fromLatin1(c.textColumn));
        EXPECT_EQ(window->FramePravy3->ComboDomyNativita->count(), 16);
        EXPECT_EQ(window->FramePravy1->ComboDomyNativita->itemText(0), HouseSystemNames[1]);
    }
    EXPECT_EQ(ObjectNames[1], u"Sun");
    EXPECT_EQ(window->tables().TableMista().order(), QStringList{u"NazevEN"_qs});
    ASSERT_EQ(window->CheckAspekty->count(), 20);
    EXPECT_EQ(window->CheckAspekty->itemText(16), AspectList[17].Nazev + u" (51°)"_qs);
    EXPECT_FALSE(window->CheckAspekty->isChecked(0));

    // The natal frame's system at start (before the first chart is shown):
    // 66.0 is not polar here, 66.01 is.
    MainFormReady = 0;
    for (const double lat : {66.0, 66.01}) {
        ChartMode = 0;
        Persons[0].MistoSirka = lat;
        window->ApplyLanguage();
        EXPECT_EQ(window->FramePravy1->ComboDomyNativita->currentIndex() + 1, lat > 66 ? 5 : 1) << lat;
    }
    MainFormReady = 1;

    // Captions follow, and the sex shown stays.
    Persons[0].Sex = 0;
    window->LocaliseMainForm();
    EXPECT_EQ(window->FramePravy1->ComboSex->currentIndex(), 0);
    EXPECT_EQ(window->FramePravy1->ComboSex->currentText(), u"Female");
    UiLanguage = 0;
    window->ApplyLanguage();
    window->LocaliseMainForm();
    EXPECT_EQ(window->Label7->text(), u"Nativita (F5)");
    EXPECT_EQ(window->CornerButton8->text(), u"Vybrat osobu (Ctrl+O)");

    // A phrase missing from Fraze leaves the caption empty.
    window->tables().TableFraze().setFilter([](const db::Record& r) { return r.value(u"ID"_qs).toInt() != 1138; });
    window->tables().TableFraze().setFiltered(true);
    window->LocaliseMainForm();
    EXPECT_EQ(window->CornerButton8->text(), u" (Ctrl+O)");
}

TEST_F(MainWindowData, SidePanelsAndPopupsKeepTheirPlaces)
{
    start({900, 700});
    // A side panel is never wider than a third of the window.
    window->Splitter3->setSizes({400, 500});
    EXPECT_LE(window->PanelLevy->width(), 300);

    // A collapsed right panel whose stored width is too small comes back at
    // 230 (in a window wide enough for it beside the chart area).
    window->resize(1280, 700);
    settle();
    window->ButtPravyClick();
    EXPECT_EQ(window->PanelPravy->width(), 0);
    WriteSetting(u"PanelPravy"_qs, u"5"_qs);
    window->ButtPravyClick();
    EXPECT_EQ(window->PanelPravy->width(), 230);

    // The place picker stands at the chart area's right edge and follows it.
    // It is opened from the transit frame, whose place button stands low
    // enough for the picker to meet the bottom of the shortest window (the
    // open natal section holds the window taller than that).
    QTest::mouseClick(window->Label5, Qt::LeftButton);
    settle();
    QTest::mouseClick(window->FramePravy3->CornerButton9, Qt::LeftButton);
    ASSERT_TRUE(window->PanelMista->isVisible());
    EXPECT_EQ(window->PanelMista->x() + window->PanelMista->width(), window->Panel1->width());
    const int edge = window->Panel1->width();
    window->resize(1100, 700);
    settle();
    ASSERT_NE(window->Panel1->width(), edge);
    EXPECT_EQ(window->PanelMista->x() + window->PanelMista->width(), window->Panel1->width());
    // Never below the chart area: its bottom a status bar's height above it.
    EXPECT_LE(window->PanelMista->y() + window->PanelMista->height(), window->Panel1->height());
    window->resize(1100, 420);
    settle();
    EXPECT_EQ(window->PanelMista->y() + window->PanelMista->height(),
              window->Panel1->height() - window->PanelStatus->height());
}

}  // namespace
}  // namespace caelivo
