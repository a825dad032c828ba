// The animation window on the real main window: the step, the clock changes
// of 2020 in Prague, the year limits, single steps, stop and close.
#include "app/AnimationWindow.h"
#include "app/FramePravy.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"
#include "tests/app/MainWindowFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <array>
#include <set>
#include <utility>

namespace caelivo {
namespace {

// Drives the animation both below and through its window. StepSlotInTime is called directly to
// check the local time, zone and Julian day of a stepped slot across clock changes, while button
// clicks start Timer1 and the tests wait for it to go inactive or for the Julian day to move. Both
// routes work on the shared Persons slots: 0 for the running clock, 2 for a loaded person. The
// window and the data must exist before a slot is set, so each windowed test begins with
// startWithAnimation.
constexpr double kMinute = 1.0 / 1440;

class AnimationTest : public caelivo::testing::MainWindowFixture {
protected:
    // The people go into the data file before the main window starts, and the animation window
    // comes last because it is built on the running main window.
    void startWithAnimation()
    {
        seedPeople();
        start();
        animation = new TFrmAnimace(window);
        animation->show();
    }
    // Puts a local moment into a slot with its zone and Julian day.
    static void setLocal(int slot, int y, int m, int d, int hh, int mm, double zone)
    {
        // Only date, time, zone and Julian day are written. The slot keeps its place and state, so
        // a test that depends on a place's clock changes relies on what was loaded before.
        const double local = EncodeDateTime(CalendarMoment{y, m, d, hh, mm, 0, 0});
        Persons[slot].Datum = DatePart(local);
        Persons[slot].Cas = TimePart(local);
        Persons[slot].Zona = zone;
        Persons[slot].JD = LocalToJulianDay(local, zone);
    }
    static CalendarMoment localOf(int slot)
    {
        return DecodeDateTime(CombineDateTime(Persons[slot].Datum, Persons[slot].Cas));
    }
    void chooseUnit(int unit, int value)
    {
        QTest::mouseClick(animation->RadioKrokItems->button(unit), Qt::LeftButton);
        animation->TrackKrok->setValue(value);
    }
    TFrmAnimace* animation = nullptr;
};

TEST(AnimationStep, UnitsAndDirection)
{
    // Steps are fractions of a day: 60 minutes backward is -60/1440, and 24 hours forward is
    // exactly 1.
    const struct {
        int unit, value;
        bool backward;
        double days;
    } cases[] = {{0, 1, false, 1.0 / 1440}, {0, 60, true, -60.0 / 1440}, {1, 24, false, 1}, {2, 365, true, -365}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ComputeAnimationStep(c.unit, c.value, c.backward), c.days);
}

TEST_F(AnimationTest, MinutesAcrossTheSpringClockChangeOfPrague)
{
    startWithAnimation();
    ASSERT_EQ(Persons[0].MistoID, 479);
    setLocal(0, 2020, 3, 29, 1, 58, 1);
    const struct {
        int hour, minute;
        // One minute after 01:59 at zone 1 is 03:00 at zone 2: the local clock jumps an hour while
        // the Julian day moves on by a single minute.
        double zone;
    } expected[] = {{1, 59, 1}, {3, 0, 2}, {3, 1, 2}};
    for (const auto& e : expected) {
        const double before = Persons[0].JD;
        ASSERT_EQ(StepSlotInTime(0, kMinute), 0);
        const CalendarMoment m = localOf(0);
        EXPECT_EQ(std::make_pair(m.hour, m.minute), std::make_pair(e.hour, e.minute));
        EXPECT_EQ(m.second * 1000 + m.msec, 0);
        EXPECT_EQ(Persons[0].Zona, e.zone);
        // A double near 2.46 million resolves about 5e-10 day, so the difference of two Julian
        // days cannot be exact; 1e-8 day is just under a millisecond.
        EXPECT_NEAR(Persons[0].JD - before, kMinute, 1e-8);
        // The stored Julian day must match the stored local time and zone, or rounding to whole
        // minutes would let the two drift apart over many steps.
        EXPECT_DOUBLE_EQ(Persons[0].JD, LocalToJulianDay(CombineDateTime(Persons[0].Datum, Persons[0].Cas), Persons[0].Zona));
    }
}

TEST_F(AnimationTest, MinutesThroughTheRepeatedAutumnHourNeverShowAMinuteTwice)
{
    startWithAnimation();
    setLocal(0, 2020, 10, 25, 1, 50, 2);
    // The zone is part of the key because 02:00 to 02:59 occurs twice that night, first at zone 2
    // and then at zone 1; the time alone would collide.
    std::set<std::pair<double, double>> shown;
    for (int i = 0; i < 150; ++i) {
        const double before = Persons[0].JD;
        ASSERT_EQ(StepSlotInTime(0, kMinute), 0);
        const CalendarMoment m = localOf(0);
        ASSERT_EQ(m.second * 1000 + m.msec, 0) << "tick " << i;
        EXPECT_TRUE(shown.emplace(CombineDateTime(Persons[0].Datum, Persons[0].Cas), Persons[0].Zona).second) << "tick " << i;
        EXPECT_NEAR(Persons[0].JD - before, kMinute, 1e-8) << "tick " << i;
        EXPECT_DOUBLE_EQ(Persons[0].JD, LocalToJulianDay(CombineDateTime(Persons[0].Datum, Persons[0].Cas), Persons[0].Zona));
    }
    // 150 minutes after 01:50 summer time is 03:20 winter time.
    const CalendarMoment m = localOf(0);
    EXPECT_EQ(std::make_pair(m.hour, m.minute), std::make_pair(3, 20));
    EXPECT_EQ(Persons[0].Zona, 1);
}

TEST_F(AnimationTest, ASlotWithoutStateKeepsZoneZero)
{
    startWithAnimation();
    setLocal(1, 2020, 7, 1, 12, 0, 0);
    // Set after setLocal, which does not touch the state. With -1 there the July date must bring
    // no summer hour, so 12:00 plus one hour is 13:00 at zone 0.
    Persons[1].stat = -1;
    ASSERT_EQ(StepSlotInTime(1, 1.0 / 24), 0);
    EXPECT_EQ(Persons[1].Zona, 0);
    EXPECT_EQ(localOf(1).hour, 13);
}

TEST_F(AnimationTest, DaysForwardStopAtTheLastMinuteOfTheLastYear)
{
    startWithAnimation();
    loadPerson(103);
    setLocal(2, 2999, 12, 30, 12, 0, 1);
    // setLocal changes only the slot, so the panel has to be filled again from it before the run.
    window->ShowChartInPanel();
    // The first step reaches 3000-12-30 12:00, still within range; the second would land in 3001
    // and is cut to 3000-12-31 23:59.
    chooseUnit(2, 365);
    QTest::mouseClick(animation->Button4, Qt::LeftButton);
    // Waiting runs the event loop, which also lets the fixture's answerer close the limit message;
    // otherwise the box would stay open.
    QTRY_VERIFY_WITH_TIMEOUT(!animation->Timer1->isActive(), kHangMs);
    const CalendarMoment m = localOf(2);
    EXPECT_EQ((std::array{m.year, m.month, m.day, m.hour, m.minute}), (std::array{3000, 12, 31, 23, 59}));
    EXPECT_DOUBLE_EQ(Persons[2].JD, LocalToJulianDay(CombineDateTime(Persons[2].Datum, Persons[2].Cas), Persons[2].Zona));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], PhraseText(1212) + u" 3000. "_qs + PhraseText(1213));
    EXPECT_EQ(window->FramePravy1->DateNativita->date(), QDate(3000, 12, 31));
}

TEST_F(AnimationTest, DaysBackwardStopAtTheFirstMomentOfYearOne)
{
    startWithAnimation();
    // Year One already stands at 0001-01-01 00:00, so the very first backward day crosses the
    // limit and the moment must stay put.
    loadPerson(105);
    chooseUnit(2, 1);
    QTest::mouseClick(animation->Button2, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!animation->Timer1->isActive(), kHangMs);
    const CalendarMoment m = localOf(2);
    EXPECT_EQ((std::array{m.year, m.month, m.day, m.hour, m.minute}), (std::array{1, 1, 1, 0, 0}));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PhraseText(1214) + u" 1. "_qs)) << messages[0].toStdString();
}

TEST_F(AnimationTest, SingleStepsAndAFrameThatFollowsInLocalTime)
{
    startWithAnimation();
    loadPerson(103);  // 12:00 at zone +1, no clock changes
    animation->CheckKrokovat->click();
    EXPECT_TRUE(ReadSettingFlag(u"Krokovat"_qs, false));
    EXPECT_FALSE(animation->Button3->isEnabled());
    for (int minute = 1; minute <= 3; ++minute) {
        // No unit is chosen here, so the expected 12:01, 12:02 and 12:03 also pin the window's
        // initial step of one minute. Each click makes one step and the timer stops by itself.
        QTest::mouseClick(animation->Button4, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!animation->Timer1->isActive(), kHangMs);
        EXPECT_EQ(window->FramePravy1->TimeNativita->time(), QTime(12, minute));
        EXPECT_TRUE(window->FramePravy1->LabelZonaNativita->text().endsWith(u"+1:00"_qs));
    }
}

TEST_F(AnimationTest, StopWhileRunningAndCloseGiveTheClockBack)
{
    startWithAnimation();
    // Chart mode 0 has the main window's own clock timer running, which is the state that stopping
    // or closing must restore.
    ASSERT_EQ(ChartMode, 0);
    ASSERT_TRUE(window->TimerTadyTed->isActive());
    const double before = Persons[0].JD;
    QTest::mouseClick(animation->Button4, Qt::LeftButton);
    EXPECT_TRUE(animation->Timer1->isActive());
    EXPECT_FALSE(window->TimerTadyTed->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(Persons[0].JD != before, kHangMs);  // a step made, the next one coming
    QTest::mouseClick(animation->Button3, Qt::LeftButton);
    EXPECT_FALSE(animation->Timer1->isActive());
    EXPECT_TRUE(window->TimerTadyTed->isActive());

    QTest::mouseClick(animation->Button2, Qt::LeftButton);
    EXPECT_FALSE(window->TimerTadyTed->isActive());
    animation->close();  // the window manager's close as well as Button1
    EXPECT_FALSE(animation->Timer1->isActive());
    EXPECT_TRUE(window->TimerTadyTed->isActive());
    EXPECT_TRUE(animation->windowFlags() & Qt::WindowStaysOnTopHint);

    // Escape is the close button.
    animation->show();
    QTest::mouseClick(animation->Button4, Qt::LeftButton);
    ASSERT_TRUE(animation->Timer1->isActive());
    animation->activateWindow();
    // The key press needs the active window, so activation is awaited first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(animation, kHangMs));
    QTest::keyClick(animation, Qt::Key_Escape);
    EXPECT_FALSE(animation->isVisible());
    EXPECT_FALSE(animation->Timer1->isActive());
    EXPECT_TRUE(window->TimerTadyTed->isActive());
}

}  // namespace
}  // namespace caelivo
