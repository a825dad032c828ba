// The places window on the main window: opening, editing and saving a place
// with what reaches personal.dbm read back by SQLite, refused coordinates,
// deletion and its refusals, the chart slots a post refreshes, the place
// picker's work per move and search, the address search and the marker
// saved with the state the map's answer gives.
#include "app/FramePravy.h"
#include "core/Phrases.h"
#include "drawing/ComputeDriver.h"
#include "forms/HandlerGuard.h"
#include "people/PlacesStore.h"
#include "people/windows/PlaceLookup.h"
#include "platform/net/TileLoader.h"
#include "platform/ui/MapView.h"
#include "people/windows/PlacesWindow.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/fixtures/FixtureTiles.h"
#include "tests/fixtures/LocalHttpServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

#include <deque>

namespace caelivo {
namespace {

PlaceLookupAnswer failed(LookupCause cause)
{
    PlaceLookupAnswer a;
    a.cause = cause;
    return a;
}

// Answers the window's questions from a queue and records them.
class FakeLookup : public PlaceLookup {
public:
    PlaceLookupAnswer search(const QString& address) override
    {
        searched << address;
        return next();
    }
    PlaceLookupAnswer reverse(double lat, double lon) override
    {
        reversed.emplace_back(lat, lon);
        return next();
    }
    PlaceLookupAnswer next()
    {
        if (answers.empty()) return failed(LookupCause::NoConnection);
        PlaceLookupAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<PlaceLookupAnswer> answers;
    QStringList searched;
    std::vector<std::pair<double, double>> reversed;
};

PlaceLookupAnswer foundAt(double lat, double lon)
{
    PlaceLookupAnswer a;
    a.cause = LookupCause::Found;
    a.lat = lat;
    a.lon = lon;
    return a;
}

PlaceLookupAnswer found(const char* code, const char* state, const char* region, const char* city)
{
    PlaceLookupAnswer a = failed(LookupCause::Found);
    a.address = {QString::fromUtf8(city), QString::fromUtf8(state), QString::fromUtf8(region), QString::fromLatin1(code)};
    return a;
}

bool red(const QWidget* field)
{
    const auto* shadow = qobject_cast<const QGraphicsDropShadowEffect*>(field->graphicsEffect());
    return shadow && shadow->color() == QColor(255, 0, 0, 255);
}

class PlacesWindow : public testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        PlaceLookups = &lookup;
    }
    void TearDown() override
    {
        PlaceLookups = nullptr;
        delete FrmMista.data();
        MainWindowFixture::TearDown();
    }

    // The window as an opener makes it, shown without its modal loop.
    TFrmMista* open(std::int64_t placeId = 0)
    {
        PlaceToShow = placeId;
        auto* w = new TFrmMista(window);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, kHangMs));
        return w;
    }

    db::Dataset& places() { return window->tables().TableMista(); }
    QString panelText() const { return FrmMista->Memo1->toPlainText(); }
    QVariant fileColumn(const char* column, std::int64_t id)
    {
        return sqlValue("personal.dbm", QStringLiteral("SELECT %1 FROM Mista WHERE ID = ?").arg(QLatin1String(column)), {qint64(id)});
    }
    qint64 fileCount(const QString& query, const QVariantList& params = {})
    {
        return sqlValue("personal.dbm", query, params).toLongLong();
    }
    // Types into a coordinate edit as the user does, then leaves it.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->setText(text);
        emit edit->textEdited(text);
    }

    FakeLookup lookup;
};

TEST_F(PlacesWindow, OpensAtTheFirstPlaceOrTheOneAsked)
{
    seedPeople();
    start();
    TFrmMista* w = open();
    EXPECT_TRUE(PlacesFormOpen);
    places().first();
    const QString first = places().text(NazevColumn);
    EXPECT_EQ(w->EditNazev->text(), first);
    w->close();
    EXPECT_FALSE(PlacesFormOpen);
    EXPECT_EQ(PlaceToShow, 0);
    delete w;

    w = open(990103);
    EXPECT_EQ(w->EditNazev->text(), QStringLiteral("Polar Town"));
    EXPECT_NEAR(w->GMap->marker().lat, 70, 1e-9);
    EXPECT_EQ(window->tables().TableStat().value(u"ID"_qs).toInt(), 9002) << "the list of states at the place's state";
    w->close();
    delete w;

    // An ID no row has leaves the current row where it was.
    places().locate(u"ID"_qs, 990101);
    w = open(424242);
    EXPECT_EQ(w->EditNazev->text(), QStringLiteral("Testov"));
    w->close();
    EXPECT_EQ(sqlValue("personal.dbm", u"SELECT Value FROM Sets WHERE Klic = 'GmapZooom'"_qs).toString(), u"10"_qs);
}

// The openers run the window modally; it is read and closed from inside.
TEST_F(PlacesWindow, OpenersShowTheWindowAtTheirPlace)
{
    seedPeople();
    start();
    loadPerson(110);  // born in Polar Town
    const struct {
        const char* opener;
        QString expected;
    } cases[] = {{"CornerButton3", QString()}, {"CornerButton10", u"Polar Town"_qs}};
    for (const auto& c : cases) {
        QString seen;
        bool openFlag = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!FrmMista || !FrmMista->isVisible()) return;
            seen = FrmMista->EditNazev->text();
            openFlag = PlacesFormOpen;
            FrmMista->Button5->click();
        });
        poll.start();
        QPushButton* b = QString::fromLatin1(c.opener) == u"CornerButton3"_qs
                             ? static_cast<QPushButton*>(window->control(u"CornerButton3"_qs))
                             : window->FramePravy1->CornerButton10;
        ASSERT_TRUE(b->isEnabled()) << c.opener;
        b->click();
        poll.stop();
        EXPECT_TRUE(openFlag) << c.opener;
        EXPECT_TRUE(FrmMista.isNull()) << c.opener << ": released on close";
        EXPECT_FALSE(PlacesFormOpen);
        if (!c.expected.isEmpty()) EXPECT_EQ(seen, c.expected) << c.opener;
        else EXPECT_FALSE(seen.isEmpty()) << c.opener;
    }
}

// What each coordinate typed and saved leaves in the file.
TEST_F(PlacesWindow, CoordinatesPostWithinTheLimitsAndAreRefusedBeyond)
{
    seedPeople();
    start();
    const struct {
        const char* lat;
        const char* lon;
        int refusal;  // 0 posted
        double storedLat, storedLon;
    } cases[] = {
        {"90", "180", 0, 90, 180},
        {"-90", "-180", 0, -90, -180},
        {"49.5", "16.25", 0, 49.5, 16.25},
        {"90.000001", "10", 29, 50, 14},
        {"10", "180.5", 31, 50, 14},
        {"1e999", "10", 29, 50, 14},
        {"nan", "10", 29, 50, 14},
        {"abc", "10", 29, 50, 14},
    };
    for (const auto& c : cases) {
        sql("personal.dbm", u"UPDATE Mista SET Sirka = 50, Delka = 14 WHERE ID = 990101"_qs);
        places().refresh();
        TFrmMista* w = open(990101);
        w->EditSirka->setText(QString::fromLatin1(c.lat));
        w->EditSirkaChangeTracking();
        w->EditDelka->setText(QString::fromLatin1(c.lon));
        w->EditDelkaChangeTracking();
        RunHandler([w] { w->Button2Click(); });
        SCOPED_TRACE(std::string(c.lat) + " " + c.lon);
        EXPECT_DOUBLE_EQ(fileColumn("Sirka", 990101).toDouble(), c.storedLat);
        EXPECT_DOUBLE_EQ(fileColumn("Delka", 990101).toDouble(), c.storedLon);
        if (c.refusal) {
            EXPECT_TRUE(w->Panel5->isVisible());
            EXPECT_TRUE(panelText().contains(PhraseText(c.refusal)));
            EXPECT_TRUE(red(c.refusal == 29 ? w->EditSirka : w->EditDelka));
            EXPECT_NE(places().state(), db::DatasetState::Browse) << "the edit waits for a correction";
        } else {
            EXPECT_FALSE(w->Panel5->isVisible());
            EXPECT_EQ(places().state(), db::DatasetState::Browse);
        }
        w->close();
        delete w;
    }
}

TEST_F(PlacesWindow, ALoneMinusBecomesZeroAndTheSwitchSetsTheSign)
{
    seedPeople();
    start();
    TFrmMista* w = open(990101);
    w->EditSirka->setFocus();
    w->EditSirka->selectAll();
    QTest::keyClicks(w->EditSirka, u"-"_qs);
    EXPECT_EQ(w->EditSirka->text(), u"0"_qs);
    w->EditSirka->setText(u"49.5"_qs);
    w->Switch1->click();  // to south
    EXPECT_EQ(w->EditSirka->text(), QLocale().toString(-49.5, 'f', 6));
    RunHandler([w] { w->Button2Click(); });
    EXPECT_DOUBLE_EQ(fileColumn("Sirka", 990101).toDouble(), -49.5);
}

// In a Czech locale the edits show and read a decimal comma.
TEST_F(PlacesWindow, CoordinatesFollowTheUsersLocale)
{
    seedPeople();
    start();
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    TFrmMista* w = open(990101);
    EXPECT_EQ(w->EditSirka->text(), u"50,000000"_qs);
    type(w->EditSirka, u"49,25"_qs);
    type(w->EditDelka, u"-16,5"_qs);
    RunHandler([w] { w->Button2Click(); });
    EXPECT_DOUBLE_EQ(fileColumn("Sirka", 990101).toDouble(), 49.25);
    EXPECT_DOUBLE_EQ(fileColumn("Delka", 990101).toDouble(), -16.5);
}

// A corrected latitude keeps the three names; a changed name replaces them.
TEST_F(PlacesWindow, SavingWritesTheThreeNamesOnlyWhenTheNameChanged)
{
    seedPeople();
    setting(u"jazyk"_qs, u"2"_qs);
    sql("personal.dbm", u"UPDATE Mista SET NazevCZ = 'Vídeň', NazevSK = 'Viedeň', NazevEN = 'Vienna' WHERE ID = 990101"_qs);
    start();
    TFrmMista* w = open(990101);
    ASSERT_EQ(w->EditNazev->text(), u"Vienna"_qs);
    type(w->EditSirka, QLocale().toString(48.2, 'f', 1));
    RunHandler([w] { w->Button2Click(); });
    EXPECT_DOUBLE_EQ(fileColumn("Sirka", 990101).toDouble(), 48.2);
    EXPECT_EQ(fileColumn("NazevCZ", 990101).toString(), u"Vídeň"_qs);
    EXPECT_EQ(fileColumn("NazevSK", 990101).toString(), u"Viedeň"_qs);

    type(w->EditNazev, u"Wien"_qs);
    RunHandler([w] { w->Button2Click(); });
    for (const char* column : {"NazevCZ", "NazevSK", "NazevEN"}) EXPECT_EQ(fileColumn(column, 990101).toString(), u"Wien"_qs);
}

TEST_F(PlacesWindow, ANewPlaceTakesTheChosenStateAndAnEmptyNameIsRefused)
{
    seedPeople();
    start();
    TFrmMista* w = open(990101);
    RunHandler([w] { w->Button3Click(); });
    RunHandler([w] { w->Button2Click(); });
    EXPECT_TRUE(red(w->EditNazev));
    EXPECT_EQ(w->EditNazev->placeholderText(), PhraseText(1208));
    EXPECT_EQ(places().state(), db::DatasetState::Insert);

    type(w->EditNazev, u"Nové Město"_qs);
    type(w->EditSirka, u"49"_qs);
    ASSERT_TRUE(window->tables().TableStat().locate(u"ID"_qs, 9001));
    w->GridStat->setCurrentIndex(w->GridStat->model()->index(window->tables().TableStat().recNo(), 0));
    RunHandler([w] { w->GridStatClick(); });
    RunHandler([w] { w->Button2Click(); });
    EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista WHERE NazevCZ = 'Nové Město' AND NazevEN = 'Nové Město' AND Stat = 9001 AND Sirka = 49 AND Delka = 0"_qs), 1);
}

// Each refusal in order, and a place that only events or the transit slot
// use, which may go.
TEST_F(PlacesWindow, DeletionIsRefusedForPersonsHomeAndOpenCharts)
{
    seedPeople();
    for (int id : {990108, 990109})
        sql("personal.dbm", u"INSERT INTO Mista (ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES (?, 'P', 'P', 'P', 1, 1, 9002)"_qs, {id});
    sql("personal.dbm", u"INSERT INTO Event (ID, Osoba, Nazev, Datum, Misto, Zona) VALUES (1, 101, 'Trip', 45000, 990108, 0)"_qs);
    start();
    Persons[3].MistoID = 990103;  // also used by Polar Person: the person's refusal comes first
    Persons[1].MistoID = 990107;
    Persons[4].MistoID = 990109;
    setting(u"Domov"_qs, u"990106"_qs);
    window->tables().TableNastav().refresh();
    const struct {
        int id;
        int refusal;
    } cases[] = {{990101, 1345}, {990103, 1345}, {990106, 1346}, {990107, 1347}, {990108, 0}, {990109, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(window->tables().TableOsoby().locate(u"ID"_qs, 105));
        TFrmMista* w = open(c.id);
        RunHandler([w] { w->Button4Click(); });
        ASSERT_TRUE(w->Panel5->isVisible());
        if (c.refusal) {
            EXPECT_TRUE(panelText().contains(PhraseText(c.refusal)));
            EXPECT_TRUE(w->ButtOK->isVisibleTo(w->Panel5));
            EXPECT_FALSE(w->Panel9->isEnabled());
            w->ButtOK->click();
            EXPECT_TRUE(w->Panel9->isEnabled());
            EXPECT_TRUE(places().locate(u"ID"_qs, c.id));
        } else {
            EXPECT_TRUE(panelText().contains(PhraseText(11)));
            EXPECT_TRUE(w->ButtAno->isVisibleTo(w->Panel5));
            w->ButtAno->click();
            EXPECT_FALSE(places().locate(u"ID"_qs, c.id));
        }
        EXPECT_EQ(window->tables().TableOsoby().value(u"ID"_qs).toInt(), 105) << "the persons' cursor stays";
        w->close();
        delete w;
    }
    // Deletions reach the file with the next post of the places.
    EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista WHERE ID IN (990108, 990109)"_qs), 2);
    ASSERT_TRUE(places().locate(u"ID"_qs, 990101));
    places().edit();
    places().setValue(u"Sirka"_qs, 50.5);
    places().post();
    EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista WHERE ID IN (990108, 990109)"_qs), 0);
}

// A post reaches the here-and-now and natal slots that use the place, never
// the composite slot.
TEST_F(PlacesWindow, APostRefreshesSlotsZeroAndTwoNeverOne)
{
    seedPeople();
    start();
    loadPerson(101);  // natal in Testov
    for (int s : {0, 1}) {
        Persons[s].MistoID = 990101;
        Persons[s].MistoSirka = 50;
    }
    const long before = ChartComputationCount();
    TFrmMista* w = open(990101);
    type(w->EditSirka, u"51.25"_qs);
    RunHandler([w] { w->Button2Click(); });
    EXPECT_DOUBLE_EQ(Persons[0].MistoSirka, 51.25);
    EXPECT_DOUBLE_EQ(Persons[2].MistoSirka, 51.25);
    EXPECT_DOUBLE_EQ(Persons[1].MistoSirka, 50);
    EXPECT_EQ(ChartComputationCount() - before, 1) << "the natal chart shown, computed once";
}

// In mode 4 the natal chart inside is refreshed from its own slot: an
// unsaved natal chart stays and the natal person does not become the
// person the persons' cursor stands on.
TEST_F(PlacesWindow, APostInTransitModeKeepsTheNatalChart)
{
    seedPeople();
    start();
    loadPerson(101);
    Persons[2].ID = -1;
    Persons[2].Jmeno = u"Unsaved"_qs;
    window->Label5Click();
    ASSERT_EQ(ChartMode, 4);
    Persons[4].MistoID = 990102;
    ASSERT_TRUE(window->tables().TableOsoby().locate(u"ID"_qs, 107));
    TFrmMista* w = open(990101);
    type(w->EditDelka, u"15.5"_qs);
    RunHandler([w] { w->Button2Click(); });
    EXPECT_EQ(Persons[2].Jmeno, u"Unsaved"_qs);
    EXPECT_EQ(Persons[2].ID, -1);
    EXPECT_DOUBLE_EQ(Persons[2].MistoDelka, 15.5);
    EXPECT_EQ(ChartMode, 4);
}

// A file that refuses the write: phrase 1610 and the cause in the window's
// message panel, the change kept pending.
TEST_F(PlacesWindow, ARefusedWriteIsToldInThePanelAndStaysPending)
{
    seedPeople();
    sql("personal.dbm", u"CREATE TRIGGER NoPlaces BEFORE UPDATE ON Mista BEGIN SELECT RAISE(ABORT, 'places locked'); END"_qs);
    start();
    TFrmMista* w = open(990101);
    type(w->EditSirka, u"45"_qs);
    RunHandler([w] { w->Button2Click(); });
    EXPECT_TRUE(w->Panel5->isVisible());
    EXPECT_TRUE(panelText().contains(PhraseText(1610).left(20)));
    EXPECT_TRUE(places().hasPendingUpdates());
    EXPECT_DOUBLE_EQ(fileColumn("Sirka", 990101).toDouble(), 50);
}

// The picker applies a place once per move of its list and once per search.
TEST_F(PlacesWindow, ThePickerComputesOncePerMoveAndPerSearch)
{
    seedPeople();
    start();
    loadPerson(101);
    window->FramePlaceButtonClick(window->FramePravy1);
    ASSERT_TRUE(window->PanelMista->isVisible());
    window->SearchMistaPopup->setFocus();
    window->SearchMistaPopup->setText(u"Sixty"_qs);
    long before = ChartComputationCount();
    window->SearchMistaPopupChange();
    EXPECT_EQ(ChartComputationCount() - before, 1);
    EXPECT_TRUE(Persons[2].MistoNazev.startsWith(u"Sixty"_qs));

    window->GridMistaPopup->setFocus();
    before = ChartComputationCount();
    QTest::keyClick(window->GridMistaPopup, Qt::Key_Down);
    EXPECT_EQ(ChartComputationCount() - before, 1);
    EXPECT_EQ(Persons[2].MistoNazev, places().text(NazevColumn));
}

TEST_F(PlacesWindow, TheAddressIsSentAsTypedAndAFailureIsTold)
{
    seedPeople();
    start();
    TFrmMista* w = open(990101);
    RunHandler([w] { w->Button7Click(); });
    EXPECT_TRUE(panelText().contains(PhraseText(1348)));
    EXPECT_TRUE(red(w->Edit1));
    w->ButtOK->click();
    EXPECT_TRUE(lookup.searched.isEmpty());

    w->Edit1->setText(u"Ústí & \"Labem\""_qs);
    w->Edit2->setText(u"Nám. #5"_qs);
    lookup.answers.push_back(foundAt(50.66, 14.03));
    RunHandler([w] { w->Button7Click(); });
    ASSERT_EQ(lookup.searched.size(), 1);
    EXPECT_EQ(lookup.searched[0], u"Ústí & \"Labem\", Nám. #5"_qs);
    EXPECT_NEAR(w->GMap->marker().lat, 50.66, 1e-12);
    EXPECT_NEAR(w->GMap->marker().lon, 14.03, 1e-12);

    for (LookupCause cause : {LookupCause::NoConnection, LookupCause::NothingFound, LookupCause::Refused,
                              LookupCause::Unreadable, LookupCause::NotConfigured}) {
        lookup.answers.push_back(failed(cause));
        RunHandler([w] { w->Button7Click(); });
        EXPECT_TRUE(panelText().contains(PhraseText(1349)));
        EXPECT_TRUE(panelText().contains(PhraseText(LookupCausePhrase(cause))));
        EXPECT_NEAR(w->GMap->marker().lat, 50.66, 1e-12) << "the map stays";
        w->ButtOK->click();
    }

    // Enter searches only when the city holds two characters or more.
    w->Edit1->setText(u"U"_qs);
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    EXPECT_EQ(lookup.searched.size(), 6);
    w->Edit1->setText(u"Ul"_qs);
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    EXPECT_EQ(lookup.searched.size(), 7);
}

// The marker saved as a new place or over the current one, each way it can
// end; the states' filter is off after every one.
TEST_F(PlacesWindow, TheMarkerIsSavedWithTheStateOfTheAnswer)
{
    seedPeople();
    start();
    const int czech = sqlValue("personal.dbm", u"SELECT ID FROM Stat WHERE Kod = 'CZ'"_qs).toInt();
    TFrmMista* w = open(990101);
    db::Dataset& states = window->tables().TableStat();

    // A new place named after the city, in the country's one state.
    w->GMapMapDblClick(49.59, 17.25);
    EXPECT_EQ(fileColumn("Sirka", 990101).toDouble(), 50) << "a double-click leaves the row";
    lookup.answers.push_back(found("CZ", "Olomoucký kraj", "", "Olomouc"));
    RunHandler([w] { w->Button9Click(); });
    EXPECT_FALSE(states.filtered());
    EXPECT_EQ(w->ChosenStateId, czech);
    ASSERT_EQ(lookup.reversed.size(), 1u);
    EXPECT_DOUBLE_EQ(lookup.reversed[0].first, 49.59);
    EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista WHERE NazevCZ = 'Olomouc' AND NazevEN = 'Olomouc' AND Stat = ? AND Sirka = 49.59 AND Delka = 17.25"_qs, {czech}), 1);
    EXPECT_EQ(places().state(), db::DatasetState::Browse);

    // The current place corrected: a US county decides.
    ASSERT_TRUE(places().locate(u"ID"_qs, 990102));
    w->StringGrid1SelChanged();
    w->GMapMarkerDragEnd(31.76, -106.49);
    lookup.answers.push_back(found("US", "Texas", "El Paso County", "El Paso"));
    RunHandler([w] { w->Button8Click(); });
    EXPECT_FALSE(states.filtered());
    EXPECT_EQ(fileColumn("Stat", 990102).toInt(), 165);
    EXPECT_EQ(fileColumn("NazevCZ", 990102).toString(), u"El Paso"_qs);

    // No state decided: the user picks one; nothing stored yet.
    const qint64 rows = fileCount(u"SELECT COUNT(*) FROM Mista"_qs);
    lookup.answers.push_back(found("CA", "British Columbia", "", "Vancouver"));
    RunHandler([w] { w->Button9Click(); });
    EXPECT_FALSE(states.filtered());
    EXPECT_EQ(w->ChosenStateId, -1);
    EXPECT_TRUE(panelText().contains(PhraseText(1343)));
    EXPECT_TRUE(red(w->GridStat));
    EXPECT_EQ(places().state(), db::DatasetState::Insert);
    EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista"_qs), rows);
    w->ButtOK->click();
    RunHandler([w] { w->Button1Click(); });

    // No city: the name is marked; nothing stored.
    lookup.answers.push_back(found("CZ", "Praha", "", ""));
    RunHandler([w] { w->Button9Click(); });
    EXPECT_FALSE(states.filtered());
    EXPECT_TRUE(red(w->EditNazev));
    EXPECT_EQ(places().state(), db::DatasetState::Insert);
    EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista"_qs), rows);
    RunHandler([w] { w->Button1Click(); });

    // No answer: a new place waits unposted; a named place with a state
    // takes the coordinates only.
    for (LookupCause cause : {LookupCause::NoConnection, LookupCause::Unreadable}) {
        lookup.answers.push_back(failed(cause));
        w->GMapMapDblClick(10, 10);
        RunHandler([w] { w->Button9Click(); });
        EXPECT_EQ(places().state(), db::DatasetState::Insert);
        EXPECT_TRUE(panelText().contains(PhraseText(1340)));
        EXPECT_TRUE(panelText().contains(PhraseText(LookupCausePhrase(cause))));
        EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista"_qs), rows);
        w->ButtOK->click();
        RunHandler([w] { w->Button1Click(); });
    }
    ASSERT_TRUE(places().locate(u"ID"_qs, 990103));
    w->StringGrid1SelChanged();
    w->GMapMapDblClick(69.5, 19.5);
    lookup.answers.push_back(failed(LookupCause::Refused));
    RunHandler([w] { w->Button8Click(); });
    EXPECT_FALSE(states.filtered());
    EXPECT_DOUBLE_EQ(fileColumn("Sirka", 990103).toDouble(), 69.5);
    EXPECT_EQ(fileColumn("NazevCZ", 990103).toString(), u"Polar Town"_qs);
    EXPECT_EQ(fileColumn("Stat", 990103).toInt(), 9002);
}

// The map follows a point only strictly inside the limits.
TEST_F(PlacesWindow, TheMapShowsOnlyPointsInsideTheLimits)
{
    seedPeople();
    start();
    TFrmMista* w = open(990101);
    const struct {
        double lat, lon;
        bool moves;
    } cases[] = {{89.9, 179.9, true}, {-89.9, -179.9, true}, {90, 10, false}, {-90, 10, false}, {10, 180, false}, {10, -180, false}};
    for (const auto& c : cases) {
        w->UkazMisto(50, 14);
        w->UkazMisto(c.lat, c.lon);
        EXPECT_EQ(w->GMap->marker().lat == c.lat && w->GMap->marker().lon == c.lon, c.moves) << c.lat << " " << c.lon;
    }
}

// The search finds the first name that begins with the text, letter case
// ignored, and the list and state follow.
TEST_F(PlacesWindow, TheSearchFindsTheBeginningOfANameIgnoringCase)
{
    seedPeople();
    start();
    TFrmMista* w = open();
    w->SearchEdit1->setText(u"polar t"_qs);
    EXPECT_EQ(w->EditNazev->text(), u"Polar Town"_qs);
    EXPECT_EQ(places().value(u"ID"_qs).toInt(), 990103);
    EXPECT_EQ(w->StringGrid1->currentIndex().row(), places().recNo());
    EXPECT_EQ(window->tables().TableStat().value(u"ID"_qs).toInt(), 9002);
    EXPECT_NEAR(w->GMap->marker().lat, 70, 1e-12);
}

// A place whose state is gone: the window opens on it, and a new place is
// saved with the state chosen in the list.
TEST_F(PlacesWindow, OpensOnAPlaceWhoseStateIsGone)
{
    seedPeople();
    sql("personal.dbm", u"UPDATE Mista SET Stat = 777777 WHERE ID = 990101"_qs);
    start();
    TFrmMista* w = open(990101);
    EXPECT_EQ(w->EditNazev->text(), u"Testov"_qs);
    RunHandler([w] { w->Button3Click(); });
    type(w->EditNazev, u"Orphan Town"_qs);
    RunHandler([w] { w->Button2Click(); });
    EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista WHERE NazevCZ = 'Orphan Town' AND Stat = ?"_qs,
                        {window->tables().TableStat().value(u"ID"_qs)}),
              1);
}

// No places at all: the window opens and a new place can be saved.
TEST_F(PlacesWindow, OpensOnAnEmptyTableAndTakesANewPlace)
{
    sql("personal.dbm", u"DELETE FROM Mista"_qs);
    sql("personal.dbm", u"INSERT INTO Mista (ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES (479, 'Praha', 'Praha', 'Prague', 50.088, 14.421, 1)"_qs);
    start();
    places().first();
    places().remove();
    TFrmMista* w = open();
    EXPECT_TRUE(w->EditNazev->text().isEmpty());
    RunHandler([w] { w->Button3Click(); });
    type(w->EditNazev, u"Brno"_qs);
    RunHandler([w] { w->Button2Click(); });
    EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista WHERE NazevCZ = 'Brno'"_qs), 1);
}

TEST_F(PlacesWindow, AnUnreadableZoomOrAWindowOffTheScreensFallsBack)
{
    const struct {
        const char* zoom;
        int expected;  // -1 the map's largest zoom
    } cases[] = {{"abc", 10}, {"99", -1}, {"-4", ui::MapView::minZoom()}, {"7", 7}};
    seedPeople();
    setting(u"MistaX"_qs, u"-50000"_qs);
    setting(u"MistaY"_qs, u"-50000"_qs);
    start();
    for (const auto& c : cases) {
        setting(u"GmapZooom"_qs, QString::fromLatin1(c.zoom));
        window->tables().TableNastav().refresh();
        TFrmMista* w = open(990101);
        EXPECT_EQ(w->GMap->zoom(), c.expected < 0 ? w->GMap->maxZoom() : c.expected) << c.zoom;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.intersects(w->frameGeometry())) << "centred on the screen";
        w->reject();
        delete w;
        setting(u"MistaX"_qs, u"-50000"_qs);
        window->tables().TableNastav().refresh();
    }
}

// The marker saved through the program's own look-up over answers served on
// 127.0.0.1: the service's area names go through the alias table to the
// rules; a broken answer is told with its cause and stores nothing new.
class PlacesWindowOverTheService : public PlacesWindow {
protected:
    void SetUp() override
    {
        PlacesWindow::SetUp();
        PlaceLookups = nullptr;  // the main window installs its own
    }
    void serve()
    {
        net::SetServices(testing::LocalServices(server, false));
    }
    testing::LocalHttpServer server;
};

TEST_F(PlacesWindowOverTheService, AnswersGiveTheirStateOrTheirFailure)
{
    seedPeople();
    start();
    serve();
    const struct {
        const char* name;
        double lat, lon;
        testing::HttpAnswer answer;
        int state;   // the state chosen, -1 none, 0 the answer failed
        int cause;   // phrase of the failure's cause
    } cases[] = {
        {"Quebec, aliased to Québec", 46.81, -71.21,
         {200, R"({"lat":"46.8139","lon":"-71.2080","address":{"city":"Québec","state":"Quebec","ISO3166-2-lvl4":"CA-QC","country_code":"ca"}})"},
         160, 0},
        {"LaPorte County, aliased to La Porte County", 41.61, -86.72,
         {200, R"({"lat":"41.6","lon":"-86.7","address":{"town":"La Porte","county":"LaPorte County","state":"Indiana","ISO3166-2-lvl4":"US-IN","country_code":"us"}})"},
         166, 0},
        {"quotes in the names", 50.09, 14.42,
         {200, R"({"lat":"50.09","lon":"14.42","address":{"city":"Praha 'Staré' \"Město\"","state":"Praha' OR '1'='1","country_code":"cz"}})"},
         -2, 0},
        {"a code without a state", 10, 10,
         {200, R"({"lat":"10","lon":"10","address":{"city":"Nowhere","country_code":"xx"}})"}, -1, 0},
        {"HTML", 10, 10, {200, "<html><body>busy</body></html>"}, 0, 2224},
        {"an error member", 10, 10, {200, R"({"error":"Unable to geocode"})"}, 0, 2222},
        {"quota", 10, 10, {429, "{}"}, 0, 2223},
        {"refused key", 10, 10, {403, "{}"}, 0, 2223},
    };
    const int czech = sqlValue("personal.dbm", u"SELECT ID FROM Stat WHERE Kod = 'CZ'"_qs).toInt();
    TFrmMista* w = open(990101);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(u"/geo/reverse"_qs, c.answer);
        const qint64 rows = fileCount(u"SELECT COUNT(*) FROM Mista"_qs);
        w->GMapMapDblClick(c.lat, c.lon);
        RunHandler([w] { w->Button9Click(); });
        EXPECT_FALSE(window->tables().TableStat().filtered());
        if (c.state == 0) {
            EXPECT_TRUE(panelText().contains(PhraseText(1340)));
            EXPECT_TRUE(panelText().contains(PhraseText(c.cause)));
            EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista"_qs), rows);
        } else if (c.state == -1) {
            EXPECT_TRUE(panelText().contains(PhraseText(1343)));
            EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista"_qs), rows);
        } else {
            const int expected = c.state == -2 ? czech : c.state;
            EXPECT_EQ(w->ChosenStateId, expected);
            EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista"_qs), rows + 1);
            EXPECT_EQ(places().value(u"Stat"_qs).toInt(), expected);
            EXPECT_DOUBLE_EQ(places().value(u"Sirka"_qs).toDouble(), c.lat);
            if (c.state == -2) {
                EXPECT_EQ(fileCount(u"SELECT COUNT(*) FROM Mista WHERE NazevCZ = ? AND NazevEN = ?"_qs,
                                    {u"Praha 'Staré' \"Město\""_qs, u"Praha 'Staré' \"Město\""_qs}),
                          1);
            }
        }
        if (w->Panel5->isVisible()) w->ButtOK->click();
        RunHandler([w] { w->Button1Click(); });
    }
    // The service was asked in the interface language, then English.
    ASSERT_FALSE(server.requestLog().isEmpty());
    EXPECT_EQ(server.requestLog().constLast().header("Accept-Language"), QByteArray("cs, en"));
}

// Pictures of the window for a person to look at, written only when
// CAELIVO_SCREENSHOTS names a folder: the map with fixture tiles and the
// marker, the map offline, and the message panel.
TEST_F(PlacesWindowOverTheService, Screenshots)
{
    const QString folder = qEnvironmentVariable("CAELIVO_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAELIVO_SCREENSHOTS not set";
    seedPeople();
    start();
    server.setHandler(testing::FixtureTileHandler());
    serve();
    TFrmMista* w = open(990101);
    w->resize(1100, 650);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->GMap->tiles().inFlight() == 0 && w->GMap->tiles().queued() == 0; }, kHangMs));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(folder + u"/places-map.png"_qs));
    w->close();
    delete w;

    net::SetServices(testing::OfflineServices());
    w = open(990101);
    w->resize(1100, 650);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->GMap->tiles().inFlight() == 0 && w->GMap->tiles().queued() == 0; }, kHangMs));
    QApplication::processEvents();
    EXPECT_TRUE(w->GMap->offline());
    EXPECT_TRUE(w->grab().save(folder + u"/places-offline.png"_qs));
    RunHandler([w] { w->Button4Click(); });
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(folder + u"/places-message.png"_qs));
}

}  // namespace
}  // namespace caelivo
