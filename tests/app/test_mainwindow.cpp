// The main window end to end: first showing in the chosen language with the
// here-and-now chart at the home place, persons and places picked by keys,
// the Julian days of loaded charts, the clock, and the events of the transit
// slot.
#include "app/ChartImage.h"
#include "drawing/ComputeDriver.h"
#include "app/FramePravy.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/Houses.h"
#include "forms/HandlerGuard.h"
#include "forms/WindowFlags.h"
#include "people/PlacesStore.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"
#include "tests/app/MainWindowFixture.h"

#include <QAbstractButton>
#include <QLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <cstdlib>
#include <ctime>

#include <algorithm>
#include <cmath>
#include <string>

namespace caelivo {
namespace {

class MainWindowTest : public caelivo::testing::MainWindowFixture {
protected:
    // Number of pixels along the picture's middle row that differ from the
    // background (the top-left pixel).
    static int drawnPixelsAcrossTheMiddle()
    {
        const QImage& bitmap = Image1().bitmap();
        if (bitmap.isNull()) return 0;
        const QRgb background = bitmap.pixel(1, 1);
        int drawn = 0;
        for (int x = 0; x < bitmap.width(); ++x) drawn += bitmap.pixel(x, bitmap.height() / 2) != background;
        return drawn;
    }
    static QByteArray pictureBytes()
    {
        const QImage& b = Image1().bitmap();
        return QByteArray(reinterpret_cast<const char*>(b.constBits()), b.sizeInBytes());
    }
    int gridRows(QTableView* grid) const { return grid->model()->rowCount(); }
};

TEST_F(MainWindowTest, EnglishHereAndNowAtTheHomePlaceDrawnAtWindowSize)
{
    setting(u"jazyk"_qs, u"2"_qs);
    start();
    EXPECT_EQ(window->windowTitle(), u"Caelivo – astrology and astronomy calendar");
    EXPECT_EQ(window->CornerButton8->text(), u"Select a person (Ctrl+O)");
    EXPECT_EQ(window->Label7->text(), u"Natal chart (F5)");
    EXPECT_EQ(window->FramePravy1->Label10->text(), u"Date and time");
    EXPECT_EQ(window->FramePravy1->ComboSex->itemText(1), u"Male");
    EXPECT_EQ(window->SearchOsoba->placeholderText(), u"Search for a person");

    EXPECT_EQ(ChartMode, 0);
    EXPECT_EQ(Persons[0].MistoID, 479);
    EXPECT_EQ(Persons[0].MistoNazev, u"Prague");
    EXPECT_DOUBLE_EQ(Persons[0].Zona, 2);  // summer time in May
    EXPECT_NEAR(Persons[0].JD, 2460431.5 + 8.0 / 24, 1e-9);
    EXPECT_TRUE(window->FramePravy1->LabelJmenoNativita->text().startsWith(u"Here and now: 01/05/2024 10:00"))
        << window->FramePravy1->LabelJmenoNativita->text().toStdString();
    EXPECT_EQ(window->FramePravy1->LabelMistoNativita->text(), u"Prague");
    EXPECT_TRUE(window->TimerTadyTed->isActive());

    const QImage& bitmap = Image1().bitmap();
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), window->Image1->size() * window->Image1->devicePixelRatioF());
    EXPECT_GT(window->Image1->width(), 600);
    EXPECT_GT(drawnPixelsAcrossTheMiddle(), 20);
    EXPECT_TRUE(startupMessages.empty());
    EXPECT_TRUE(messages.isEmpty());
}

// The here-and-now switch sits beside its button inside the natal panel at
// the default panel width, whatever the language of the button's caption.
TEST_F(MainWindowTest, HereAndNowSwitchFitsTheNatalPanel)
{
    for (const char* language : {"0", "1", "2"}) {
        setting(u"jazyk"_qs, QString::fromLatin1(language));
        start();
        QWidget* panel = window->PanelPravy;
        ASSERT_TRUE(window->PanelPravyNat->isVisible()) << language;
        QCheckBox* box = window->CheckTadyTed;
        const QRect inPanel(box->mapTo(panel, QPoint(0, 0)), box->size());
        EXPECT_TRUE(panel->rect().contains(inPanel)) << language << ": box at " << inPanel.x() << "+" << inPanel.width()
                                                     << " in a panel " << panel->width() << " wide";
        EXPECT_GE(box->width(), box->sizeHint().width()) << language;
        EXPECT_GE(window->CornerButton6->width(), window->CornerButton6->sizeHint().width()) << language;
        closeWindowAndReset();
    }
}

// The window fits a laptop screen in every language: a minimum size within
// 1024 x 680, the status bar inside the window, the here-and-now box whole
// inside the natal panel, and the header beside the wheel in one- and
// two-chart modes.
// The open natal section is as high as its fields and buttons need: none
// of them is squeezed below its natural height.
TEST_F(MainWindowTest, TheOpenNatalSectionSqueezesNoField)
{
    for (const QSize size : {QSize(1280, 720), QSize(1280, 800), QSize(1920, 1080)}) {
        start(size);
        const auto widgets = window->PanelPravyNat->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (!w->isVisible() || !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                     qobject_cast<QComboBox*>(w)))
                continue;
            // Only what the layouts place: a combo's own edit or a button
            // inside a field is placed by its owner.
            const QLayout* placedBy = w->parentWidget() ? w->parentWidget()->layout() : nullptr;
            if (!placedBy || placedBy->indexOf(w) < 0) continue;
            EXPECT_GE(w->height(), w->sizeHint().height())
                << w->metaObject()->className() << " " << w->objectName().toStdString() << " at " << size.width() << "x" << size.height();
        }
        closeWindowAndReset();
    }
}

TEST_F(MainWindowTest, FitsSmallScreensInEveryLanguage)
{
    seedPeople();
    const QSize sizes[] = {{1280, 720}, {1366, 768}, {1920, 1080}};
    for (const char* language : {"0", "1", "2"}) {
        for (const QSize size : sizes) {
            const std::string what = std::string(language) + " at " + std::to_string(size.width()) + "x" +
                                     std::to_string(size.height());
            setting(u"jazyk"_qs, QString::fromLatin1(language));
            start(size);
            const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
            EXPECT_LE(least.width(), 1024) << what;
            EXPECT_LE(least.height(), 680) << what;
            EXPECT_EQ(window->size(), size) << what;
            const QRect status(window->PanelStatus->mapTo(window, QPoint(0, 0)), window->PanelStatus->size());
            EXPECT_TRUE(window->PanelStatus->isVisible()) << what;
            EXPECT_TRUE(window->rect().contains(status)) << what;
            EXPECT_GT(window->Image1->height(), 400) << what;

            QCheckBox* box = window->CheckTadyTed;
            const QRect inPanel(box->mapTo(window->PanelPravy, QPoint(0, 0)), box->size());
            EXPECT_TRUE(window->PanelPravy->rect().contains(inPanel)) << what;
            EXPECT_EQ(box->visibleRegion().boundingRect().size(), box->size()) << what << ": the box is cut";

            loadPerson(103);
            for (const int mode : {2, 4}) {
                if (mode == 4) window->Label5Click();
                settle();
                ASSERT_EQ(ChartMode, mode);
                const QPointF c = WheelCentre.toQPointF();
                const double reach = WheelRadius + (mode == 4 ? 15 + GlyphSize : 0);
                for (const QRectF& b : ChartHeaderBoxes()) {
                    const QPointF p(std::clamp(c.x(), b.left(), b.right()), std::clamp(c.y(), b.top(), b.bottom()));
                    EXPECT_GT(std::hypot(p.x() - c.x(), p.y() - c.y()), reach) << what << ", mode " << mode;
                }
            }
            closeWindowAndReset();
        }
    }
}

TEST_F(MainWindowTest, APersonPickedByKeysIsDrawn)
{
    seedPeople();
    start();
    const QByteArray before = pictureBytes();
    QTest::mouseClick(window->CornerButton8, Qt::LeftButton);
    ASSERT_TRUE(window->PanelOsoby->isVisible());
    EXPECT_TRUE(window->SearchOsoba->hasFocus());
    QTest::keyClicks(window->SearchOsoba, u"anna"_qs);
    QTest::keyClick(window->SearchOsoba, Qt::Key_Return);
    EXPECT_EQ(gridRows(window->GridOsobyPopup), 1);
    QTest::keyClick(window->SearchOsoba, Qt::Key_Down);
    EXPECT_TRUE(window->GridOsobyPopup->hasFocus());
    QTest::keyClick(window->GridOsobyPopup, Qt::Key_Return);

    EXPECT_FALSE(window->PanelOsoby->isVisible());
    EXPECT_EQ(ChartMode, 2);
    EXPECT_EQ(Persons[2].ID, 101);
    EXPECT_EQ(Persons[2].Jmeno, u"Anna Novak");
    EXPECT_DOUBLE_EQ(Persons[2].Cas, 0.25);
    EXPECT_EQ(window->FramePravy1->LabelJmenoNativita->text(), u"Anna Novak");
    EXPECT_EQ(window->FramePravy1->TimeNativita->time(), QTime(6, 0));
    EXPECT_EQ(window->FramePravy1->DateNativita->date(), QDate(1850, 5, 10));
    EXPECT_FALSE(window->CheckTadyTed->isChecked());
    EXPECT_NE(pictureBytes(), before);
    EXPECT_GT(drawnPixelsAcrossTheMiddle(), 20);
}

TEST_F(MainWindowTest, JulianDaysOfLoadedChartsFollowTheOneRule)
{
    seedPeople();
    start();
    // Reference values: the worked cases of the zone rule; each also from
    // QDate's Julian day number (noon) less half a day.
    const struct {
        int id;
        QDate date;
        double hours, zone, expected;
    } cases[] = {
        {103, QDate(2000, 1, 1), 12, 1, 2451544.958333},
        {104, QDate(1899, 12, 25), 0.5, 1, 2415013.479167},
        {105, QDate(1, 1, 1), 0, 0, 1721425.5},
        {106, QDate(3000, 12, 31), 0, 0, 2817151.5},
        {101, QDate(1850, 5, 10), 6, 1, 2396887.708333},
        {102, QDate(1899, 1, 1), 0.5, 1, 2414655.479167},
    };
    for (const auto& c : cases) {
        loadPerson(c.id);
        EXPECT_NEAR(Persons[2].JD, c.expected, 1e-6) << c.id;
        EXPECT_NEAR(Persons[2].JD, c.date.toJulianDay() - 0.5 + c.hours / 24 - c.zone / 24, 1e-9) << c.id;
        EXPECT_EQ(window->FramePravy1->DateNativita->date(), c.date);
    }
}

TEST_F(MainWindowTest, SearchTakesQuotesPercentAndUnderscoreLiterally)
{
    seedPeople();
    start();
    QTest::mouseClick(window->CornerButton8, Qt::LeftButton);
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {{"%", "100% Jana"}, {"_", "A_B Test"}, {"'", "O'Neil"}, {"NOVAK", "Anna Novak"}};
    for (const auto& c : cases) {
        window->SearchOsoba->clear();
        QTest::keyClicks(window->SearchOsoba, QString::fromUtf8(c.typed));
        QTest::keyClick(window->SearchOsoba, Qt::Key_Return);
        ASSERT_EQ(gridRows(window->GridOsobyPopup), 1) << c.typed;
        EXPECT_EQ(window->GridOsobyPopup->model()->index(0, 0).data().toString(), QString::fromUtf8(c.found));
    }
    // Emptying the box shows everyone at once.
    window->SearchOsoba->selectAll();
    QTest::keyClick(window->SearchOsoba, Qt::Key_Backspace);
    EXPECT_EQ(gridRows(window->GridOsobyPopup), window->tables().TableOsoby().recordCount());
    EXPECT_GT(gridRows(window->GridOsobyPopup), 10);
    QTest::keyClick(window->SearchOsoba, Qt::Key_Escape);
    EXPECT_FALSE(window->PanelOsoby->isVisible());
}

TEST_F(MainWindowTest, EnterOnAnEmptyListLoadsNothingAndADoubleClickKeepsThePickerOpen)
{
    seedPeople();
    start();
    QTest::mouseClick(window->CornerButton8, Qt::LeftButton);
    QTest::keyClicks(window->SearchOsoba, u"nobody of this name"_qs);
    QTest::keyClick(window->SearchOsoba, Qt::Key_Return);
    ASSERT_EQ(gridRows(window->GridOsobyPopup), 0);
    QTest::keyClick(window->SearchOsoba, Qt::Key_Down);
    QTest::keyClick(window->GridOsobyPopup, Qt::Key_Return);
    EXPECT_EQ(ChartMode, 0);
    EXPECT_EQ(Persons[2].ID, -1);
    EXPECT_TRUE(window->PanelOsoby->isVisible());

    window->SearchOsoba->clear();
    QTest::keyClicks(window->SearchOsoba, u"polar"_qs);
    QTest::keyClick(window->SearchOsoba, Qt::Key_Return);
    QTableView* grid = window->GridOsobyPopup;
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Persons[2].ID, 110);
    EXPECT_TRUE(window->PanelOsoby->isVisible());
}

TEST_F(MainWindowTest, LoadersKeepTheSlotOnABadDateAndNameAMissingPlace)
{
    seedPeople();
    start();
    for (const int id : {113, 114}) {
        messages.clear();
        loadPerson(id);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], PhraseText(1188) + u" 1–3000."_qs);
        EXPECT_EQ(Persons[2].ID, -1) << "the slot stays as it was";
        EXPECT_EQ(ChartMode, 0);
    }

    messages.clear();
    loadPerson(112);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"999999"_qs)) << messages[0].toStdString();
    EXPECT_EQ(Persons[2].ID, 112);
    EXPECT_EQ(Persons[2].MistoID, 999999) << "the stored place number is kept";
    EXPECT_EQ(Persons[2].MistoNazev, u"Praha") << "the chart is computed at the home place";
}

TEST_F(MainWindowTest, HouseSystemFollowsTheLatitudeOfTheLoadedPlace)
{
    seedPeople();
    setting(u"PreferDumKruh"_qs, u"7"_qs);
    start();
    const struct {
        int person;
        int system;
    } cases[] = {{101, 1}, {110, 7}, {111, 1}, {101, 1}};
    for (const auto& c : cases) {
        loadPerson(c.person);
        EXPECT_EQ(Persons[2].Dum, c.system) << c.person;
        EXPECT_EQ(window->FramePravy1->ComboDomyNativita->currentIndex() + 1, c.system) << c.person;
    }
}

TEST_F(MainWindowTest, HomePlaceAtTheLimitTakesTheSystemItIsShownWith)
{
    seedPeople();
    const struct {
        const char* home;
        int system;
    } cases[] = {{"990106", 5}, {"990107", 1}, {"990104", 1}, {"990103", 5}};
    for (const auto& c : cases) {
        setting(u"Domov"_qs, QString::fromLatin1(c.home));
        start();
        EXPECT_EQ(Persons[0].Dum, c.system) << c.home;
        EXPECT_EQ(window->FramePravy1->ComboDomyNativita->currentIndex() + 1, c.system) << c.home;
        delete window;
        window = nullptr;
        FrmDotaz = nullptr;
        ResetCoreState();
        InitCore();
    }
}

TEST_F(MainWindowTest, APlaceChosenForTheHereAndNowChartBecomesHome)
{
    seedPeople();
    start();
    QTest::mouseClick(window->FramePravy1->CornerButton9, Qt::LeftButton);
    ASSERT_TRUE(window->PanelMista->isVisible());
    EXPECT_TRUE(window->SearchMistaPopup->hasFocus());
    QTest::keyClicks(window->SearchMistaPopup, u"testov"_qs);
    QTest::keyClick(window->SearchMistaPopup, Qt::Key_Return);
    QTest::keyClick(window->SearchMistaPopup, Qt::Key_Down);
    QTest::keyClick(window->GridMistaPopup, Qt::Key_Return);
    EXPECT_FALSE(window->PanelMista->isVisible());
    EXPECT_EQ(Persons[0].MistoID, 990101);
    EXPECT_DOUBLE_EQ(Persons[0].Zona, 1);
    EXPECT_EQ(ReadSetting(u"Domov"_qs, {}), u"990101");

    // In the natal chart a place changes the chart only.
    loadPerson(101);
    ASSERT_TRUE(window->tables().TableMista().locate(u"ID"_qs, 990102));
    window->ButtonOKMistoClick();
    EXPECT_EQ(Persons[2].MistoID, 990102);
    EXPECT_EQ(Persons[2].ID, 101);
    EXPECT_EQ(ReadSetting(u"Domov"_qs, {}), u"990101");
}

// A place whose coordinates are damaged in the file is told as such and no
// chart is computed at it: a person born there is computed at the home
// place (keeping its place number), and choosing it in the picker changes
// nothing. A place number beyond 32 bits is not cut to another place.
TEST_F(MainWindowTest, ADamagedOrTooLargePlaceNumberGivesNoChartAtAWrongPlace)
{
    seedPeople();
    constexpr qint64 damaged = 990108;
    constexpr qint64 beyond32Bits = (qint64(1) << 32) + 990101;  // cut to 32 bits: Testov
    sql("personal.dbm", u"insert into Mista (ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) "
                        "values (?, 'Zlom', 'Zlom', 'Broken', 1e300, 14, 9001)"_qs, {damaged});
    sql("personal.dbm", u"insert into Osoby (ID, Jmeno, Sex, Datum, Misto, Zona, Necas) values "
                        "(115, 'Broken Place', 1, ?, ?, 0, 0), (116, 'Far Place', 1, ?, ?, 0, 0)"_qs,
        {dateTime(1980, 6, 1, 12), damaged, dateTime(1980, 6, 1, 12), beyond32Bits});
    setting(u"Domov"_qs, u"990102"_qs);
    start();

    loadPerson(115);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), DamagedPlaceText(damaged));
    EXPECT_EQ(Persons[2].ID, 115);
    EXPECT_EQ(Persons[2].MistoID, damaged) << "kept for a later save";
    EXPECT_EQ(Persons[2].MistoSirka, 0) << "computed at the home place, Nullton";
    EXPECT_EQ(Persons[2].MistoNazev, u"Nullton"_qs);

    loadPerson(101);
    messages.clear();
    const double jd = Persons[2].JD;
    ASSERT_TRUE(window->tables().TableMista().locate(u"ID"_qs, damaged));
    window->ButtonOKMistoClick();
    EXPECT_EQ(messages, QStringList{DamagedPlaceText(damaged)});
    EXPECT_EQ(Persons[2].MistoID, 990101);
    EXPECT_EQ(Persons[2].MistoSirka, 50);
    EXPECT_EQ(Persons[2].JD, jd);

    messages.clear();
    loadPerson(116);
    EXPECT_EQ(Persons[2].MistoID, beyond32Bits);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PhraseText(2104).left(PhraseText(2104).indexOf(u"%1"_qs))))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QString::number(beyond32Bits))) << messages[0].toStdString();
    EXPECT_NE(Persons[2].MistoNazev, u"Testov"_qs);
}

// A person loaded before anything showed the places is computed at the
// place read alone from the file; the place picker then opens with that
// place as its current row, whether the places were read by then or not.
TEST_F(MainWindowTest, ThePlacePickerOpensAtTheLoadedPersonsPlace)
{
    seedPeople();
    start();
    db::Dataset& places = window->tables().TableMista();
    const struct {
        int person;
        qint64 place;
        const char* name;
    } cases[] = {{110, 990103, "Polar Town"}, {111, 990104, "South Base"}, {101, 990101, "Testov"}};
    for (const auto& c : cases) {
        window->HideAllPopups();
        loadPerson(c.person);
        ASSERT_EQ(Persons[2].MistoID, c.place) << c.person;
        EXPECT_EQ(Persons[2].MistoNazev, QString::fromLatin1(c.name));
        EXPECT_DOUBLE_EQ(Persons[2].MistoSirka, c.person == 110 ? 70 : c.person == 111 ? -70 : 50);
        if (c.person == 110) {
            EXPECT_FALSE(places.rowsRead()) << "one place read, not the whole table";
        }
        window->FramePlaceButtonClick(window->FramePravy1);
        ASSERT_TRUE(window->PanelMista->isVisible());
        EXPECT_EQ(places.value(u"ID"_qs).toLongLong(), c.place) << c.person;
        const QModelIndex current = window->GridMistaPopup->currentIndex();
        ASSERT_TRUE(current.isValid()) << c.person;
        EXPECT_EQ(current.siblingAtColumn(0).data().toString(), QString::fromLatin1(c.name)) << c.person;
    }
}

// The machine's zone for the rest of a scope: the clock then reads in it as
// the real one does.
class MachineZone {
public:
    explicit MachineZone(const char* zone) : had_(std::getenv("TZ") != nullptr), old_(had_ ? std::getenv("TZ") : "")
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~MachineZone()
    {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    std::string old_;
};

// The here-and-now chart is the clock's universal time placed at the home
// place (Prague, summer time in May), whatever zone the machine runs in.
TEST_F(MainWindowTest, HereAndNowIsThePragueMomentInEveryMachineZone)
{
    setting(u"jazyk"_qs, u"2"_qs);
    start();
    const QDateTime moment = now;  // 10:00 in Prague, 8:00 UT
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/New_York", "Europe/Prague"}) {
        SCOPED_TRACE(zone);
        const MachineZone machine(zone);
        now = moment.toLocalTime();  // as the machine's clock gives it
        window->SetHereAndNow(true);
        EXPECT_EQ(Persons[0].MistoID, 479);
        EXPECT_DOUBLE_EQ(Persons[0].Zona, 2);
        EXPECT_NEAR(Persons[0].JD, 2460431.5 + 8.0 / 24, 1e-9);
        EXPECT_EQ(DateOfDateTime(Persons[0].Datum), QDate(2024, 5, 1));
        EXPECT_EQ(TimeOfDateTime(Persons[0].Cas), QTime(10, 0));
        EXPECT_EQ(window->FramePravy1->LabelJmenoNativita->text(), u"Here and now: 01/05/2024 10:00"_qs);
        EXPECT_EQ(window->FramePravy1->TimeNativita->text(), u"10:00"_qs);
    }
    // Across midnight UT the date on the Prague clock is already the next.
    const MachineZone machine("Asia/Tokyo");
    now = QDateTime(QDate(2024, 5, 1), QTime(23, 30), QTimeZone::utc()).toLocalTime();
    window->SetHereAndNow(true);
    EXPECT_EQ(DateOfDateTime(Persons[0].Datum), QDate(2024, 5, 2));
    EXPECT_EQ(TimeOfDateTime(Persons[0].Cas), QTime(1, 30));
}

// While searching places, the chart follows the picker's cursor: the first
// place found, then each row the cursor moves to.
TEST_F(MainWindowTest, ThePlacePickersChartFollowsTheCursorWhileSearching)
{
    seedPeople();
    start();
    loadPerson(101);
    ASSERT_EQ(Persons[2].MistoID, 990101);
    QTest::mouseClick(window->FramePravy1->CornerButton9, Qt::LeftButton);
    ASSERT_TRUE(window->PanelMista->isVisible());
    QTest::keyClicks(window->SearchMistaPopup, u"sixty"_qs);
    QTest::keyClick(window->SearchMistaPopup, Qt::Key_Return);
    EXPECT_EQ(Persons[2].MistoID, 990107);  // Sixty-five, the first found
    EXPECT_EQ(Persons[2].MistoNazev, u"Sixty-five");
    QTest::keyClick(window->SearchMistaPopup, Qt::Key_Down);
    ASSERT_TRUE(window->GridMistaPopup->hasFocus());
    const long before = ChartComputationCount();
    QTest::keyClick(window->GridMistaPopup, Qt::Key_Down);
    EXPECT_EQ(Persons[2].MistoID, 990106);
    EXPECT_GT(ChartComputationCount(), before);
    EXPECT_EQ(Persons[2].ID, 101);
    EXPECT_TRUE(window->PanelMista->isVisible());
}

TEST_F(MainWindowTest, ClockRenewsWheneverTheMinuteChanged)
{
    start();
    const auto tick = [this](const QTime& t) {
        now = QDateTime(now.date(), t, now.timeZone());
        window->TimerTick();
    };
    const double jd0 = Persons[0].JD;
    // JD follows the tick's own time; 2e-5 day is under two seconds.
    tick(QTime(10, 0, 59, 990));
    EXPECT_EQ(Persons[0].JD, jd0);
    tick(QTime(10, 1, 0, 500));  // the tick missed second 0: still renewed
    EXPECT_NEAR(Persons[0].JD, jd0 + 1.0 / 1440, 2e-5);
    EXPECT_TRUE(window->FramePravy1->LabelJmenoNativita->text().endsWith(u"10:01"_qs));
    tick(QTime(10, 3, 1));  // two minutes late
    EXPECT_NEAR(Persons[0].JD, jd0 + 3.0 / 1440, 2e-5);

    // A tick while a handler runs (a message box open inside it) waits.
    RunHandler([&] { tick(QTime(10, 4, 0)); });
    EXPECT_NEAR(Persons[0].JD, jd0 + 3.0 / 1440, 2e-5);
    tick(QTime(10, 4, 0, 10));
    EXPECT_NEAR(Persons[0].JD, jd0 + 4.0 / 1440, 2e-5);

    // Another chart on screen: slot 0 goes on, the picture stays.
    seedPeople();
    window->tables().TableOsoby().refresh();
    loadPerson(101);
    ChartMode = 3;
    const QByteArray shown = pictureBytes();
    const QString name = window->FramePravy1->LabelJmenoNativita->text();
    tick(QTime(10, 7, 0));
    EXPECT_NEAR(Persons[0].JD, jd0 + 7.0 / 1440, 2e-5);
    EXPECT_EQ(pictureBytes(), shown);
    EXPECT_EQ(window->FramePravy1->LabelJmenoNativita->text(), name);

    // While the places window edits the zone data, the zone stays.
    ChartMode = 0;
    PlacesFormOpen = true;
    Persons[0].Zona = 5;
    tick(QTime(10, 9, 0));
    EXPECT_EQ(Persons[0].Zona, 5);
}

TEST_F(MainWindowTest, EventsOfTheTransitSlot)
{
    seedPeople();
    start();
    loadPerson(101);
    window->InitTransitSlot();
    ChartMode = 4;
    window->ShowChartInPanel();
    for (QPushButton* b : {window->ButtEventSaveAs, window->ButtEventDelete}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(window->ButtEventSave->isEnabled());
    EXPECT_EQ(Persons[4].Jmeno, PhraseText(534) + u": Anna Novak"_qs);

    // A new event: the key is the clock's second; the same second again
    // gives the next free one.
    window->ButtEventSaveClick(window->ButtEventSaveAs);
    const QDateTime local = now.toLocalTime();  // the machine's wall clock
    const qint64 clockSecond = (local.date().toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400 +
                               local.time().msecsSinceStartOfDay() / 1000;
    EXPECT_EQ(Persons[4].ID, clockSecond);
    EXPECT_TRUE(messages.isEmpty());
    window->ButtEventSaveClick(window->ButtEventSaveAs);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], PhraseText(1191));
    EXPECT_EQ(Persons[4].ID, clockSecond + 1);
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Event where Osoba = 101"_qs).toInt(), 2);
    // Overwriting the loaded event asks nothing.
    window->ButtEventSaveClick(window->ButtEventSave);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(window->ButtEventDelete->isEnabled());

    // A search that finds nothing lists every event of the natal person.
    window->ButtEventOpenClick();
    QTest::keyClicks(window->SearchEvent, u"zzz"_qs);
    EXPECT_EQ(window->GridEvent->model()->rowCount(), 2);

    // An event deleted meanwhile: saving over it does nothing, says nothing.
    sql("personal.dbm", u"delete from Event where ID = ?"_qs, {clockSecond + 1});
    window->tables().TableEvent().refresh();
    messages.clear();
    EXPECT_THROW(window->SaveEventFromSlot(false), SilentAbort);
    EXPECT_TRUE(messages.isEmpty());

    // Deleting asks first; the transit slot goes back to the present.
    Persons[4].ID = clockSecond;
    window->ButtEventDeleteClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], PhraseText(12));
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Event where ID = ?"_qs, {clockSecond}).toInt(), 0);
    EXPECT_EQ(Persons[4].ID, 0);
}

TEST_F(MainWindowTest, TransitWithoutAStoredNatalPersonHasNoEventButtons)
{
    start();
    window->InitTransitSlot();
    ChartMode = 4;
    window->ShowChartInPanel();
    for (QPushButton* b : {window->ButtEventOpen, window->ButtEventSave, window->ButtEventSaveAs, window->ButtEventDelete,
                           window->ButtEventDetail})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

}  // namespace
}  // namespace caelivo
