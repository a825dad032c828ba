// The person frame's drawing switches and house system on the real window:
// couplings, keys stored per chart mode, only the current frame acting, and
// the polar rule.
#include "drawing/ComputeDriver.h"
#include "app/FramePravy.h"
#include "platform/ui/CheckGroup.h"
#include "app/Hover.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FieldHint.h"
#include "platform/ui/TimeEdit.h"
#include "tests/app/MainWindowFixture.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace caelivo {
namespace {

// Works the person frames as a user does, by clicks, typed text and picks, and reads the outcome
// from the globals and the settings. Each test seeds the people before start(), and most then load
// one into slot 2. FramePravy1 serves chart modes 0 and 2, FramePravy3 the transit mode 4, and a
// change in a frame that is not current must leave data and settings alone. The keys of the
// drawing switches end in the mode, as in KreslitAspekty2. Typed values are taken on Enter or on
// leaving the field; a refused one leaves a note, which hint() returns.
class PersonFrameTest : public caelivo::testing::MainWindowFixture {
protected:
    // A key that was never written reads as true, so a false result proves a write, while a true
    // one may be just the default.
    static bool flag(const char* key) { return ReadSettingFlag(QString::fromLatin1(key), true); }
    // The word "unset" stands for a missing key, which is how the tests show that nothing was
    // stored.
    static QString stored(const char* key) { return ReadSetting(QString::fromLatin1(key), u"unset"_qs); }
    // The slot is prepared first, then the mode is set by hand and the panel is told to show it.
    // From then on FramePravy3 is the current frame.
    void showTransit()
    {
        window->InitTransitSlot();
        ChartMode = 4;
        window->ShowChartInPanel();
    }
    // Types a date into the current frame's date edit and leaves it.
    void typeDate(const QString& text)
    {
        // Focus works only in the active window, so the test waits for activation before it types.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kHangMs));
        // Always the edit of FramePravy1, so the caller must have a chart of mode 0 or 2 on show.
        ui::DateEdit* date = window->FramePravy1->DateNativita;
        date->setFocus();
        // Selecting all makes the typed date replace the old one; typeInto leaves this out on
        // purpose.
        date->selectAll();
        QTest::keyClicks(date, text);
        QTest::keyClick(date, Qt::Key_Return);
    }
    // Types into a field as the user does: a click into the text (the cursor
    // lands near its end), the text typed, then Enter or Tab to leave.
    void typeInto(QLineEdit* field, const QString& text, Qt::Key finish = Qt::Key_Return)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kHangMs));
        // Six pixels from the right edge at half height. Nothing is selected here, so taking the
        // typed text whole is up to the field itself.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 6, field->height() / 2));
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClicks(field, text);
        QTest::keyClick(field, finish);
    }
    // No note and a hidden note both give an empty string, so one comparison also covers the case
    // where nothing may be shown.
    QString hint() const
    {
        const QLabel* note = ui::FieldHintOf(window);
        return note && note->isVisible() ? note->text() : QString();
    }
    // A pick from the combo's list, as the user makes it.
    static void pick(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        // Qt emits activated only when the user picks, not on setCurrentIndex, so the signal is
        // sent by hand.
        emit combo->activated(index);
    }
};

TEST_F(PersonFrameTest, TypedDatesWithinTheYearsAndTheirJulianDay)
{
    seedPeople();
    start();
    loadPerson(101);  // Testov: zone +1 without clock changes
    ui::DateEdit* date = window->FramePravy1->DateNativita;
    ui::TimeEdit* time = window->FramePravy1->TimeNativita;
    // A Czech window: the Czech form d.M.yyyy.
    typeDate(u"05.03.1850"_qs);
    EXPECT_EQ(date->date(), QDate(1850, 3, 5));
    // The leading zeros typed are gone: the field writes the date again in its own form.
    EXPECT_EQ(date->text(), u"5.3.1850"_qs);
    EXPECT_EQ(DecodeDateTime(Persons[2].Datum).year, 1850);
    // With the focus in the field, setTime moves the chart; the end of this test shows that a date
    // written without the focus does not.
    time->setFocus();
    time->setTime(QTime(10, 0));
    // Astronomical Algorithms, chapter 7: 1850-03-05 9:00 UT.
    EXPECT_DOUBLE_EQ(Persons[2].JD, 2396821.875);
    EXPECT_EQ(Persons[2].Zona, 1);
    EXPECT_NEAR(Persons[2].Cas, 10.0 / 24, 1e-12);
    EXPECT_EQ(window->FramePravy1->LabelJDNativita->text(), u"JD: 2396821,87500"_qs);
    // A whole day keeps its five decimals like any other.
    time->setTime(QTime(13, 0));
    EXPECT_EQ(window->FramePravy1->LabelJDNativita->text(), u"JD: 2396822,00000"_qs);

    // A date written by code is clamped but moves nothing.
    const double jd = Persons[2].JD;
    // Takes the focus away from the fields, so that the date below counts as written by code.
    window->setFocus();
    // The year 3100 lies past the last one allowed, so the field stops at the end of 3000.
    date->setDate(QDate(3100, 1, 1));
    EXPECT_EQ(date->date(), QDate(3000, 12, 31));
    EXPECT_DOUBLE_EQ(Persons[2].JD, jd);
}

TEST_F(PersonFrameTest, AnEditOfTheHereAndNowChartStopsTheClock)
{
    seedPeople();
    start();
    ASSERT_EQ(ChartMode, 0);
    ASSERT_TRUE(window->TimerTadyTed->isActive());
    typeDate(u"1.6.2024"_qs);
    EXPECT_FALSE(window->TimerTadyTed->isActive());
    // Mode 0 keeps its data in slot 0, so the typed month has to arrive there.
    EXPECT_EQ(DecodeDateTime(Persons[0].Datum).month, 6);
}

TEST_F(PersonFrameTest, UnknownTimeOfAPersonBornBefore1900RestoresTheStoredTime)
{
    seedPeople();
    start();
    loadPerson(102);  // 1 January 1899, 00:30 at zone +1
    TFramePravy* f = window->FramePravy1;
    const double jd = Persons[2].JD;
    // Local time less one hour for the zone: 00:30 on 1 January is 23:30 UT on 31 December 1898.
    EXPECT_DOUBLE_EQ(jd, JulianDayOf(CalendarMoment{1899, 1, 1, 0, 30, 0, 0}) - 1.0 / 24);

    // An unknown time means noon, so Cas becomes 0.5. The houses then count as unknown, and the
    // time, house system and house switch are locked.
    f->CheckCasNeznamyNativita->click();
    EXPECT_EQ(f->TimeNativita->time(), QTime(12, 0));
    EXPECT_DOUBLE_EQ(Persons[2].Cas, 0.5);
    EXPECT_FALSE(HousesKnown[2]);
    // The casts give the list one common type, without which the braces could not be deduced.
    for (QWidget* w : {static_cast<QWidget*>(f->TimeNativita), static_cast<QWidget*>(f->ComboDomyNativita),
                       static_cast<QWidget*>(f->CheckDomyNativita)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    f->CheckCasNeznamyNativita->click();
    EXPECT_EQ(f->TimeNativita->time(), QTime(0, 30));
    // The tolerance of 1e-9 day is under a tenth of a millisecond, room only for rounding.
    EXPECT_NEAR(Persons[2].JD, jd, 1e-9);
    EXPECT_TRUE(HousesKnown[2]);
    EXPECT_TRUE(f->TimeNativita->isEnabled());

    // A slot without a state keeps zone 0.
    Persons[2].stat = -1;
    f->CheckCasNeznamyNativita->click();
    EXPECT_EQ(Persons[2].Zona, 0);
    // With zone 0 no hour is taken off, so the Julian day is that of noon itself.
    EXPECT_DOUBLE_EQ(Persons[2].JD, JulianDayOf(CalendarMoment{1899, 1, 1, 12, 0, 0, 0}));
}

TEST_F(PersonFrameTest, OnlyAUserChoiceInTheCurrentFrameWritesTheSex)
{
    seedPeople();
    start();
    loadPerson(103);  // male
    ASSERT_EQ(Persons[2].Sex, 1);
    pick(window->FramePravy1->ComboSex, 0);
    EXPECT_EQ(Persons[2].Sex, 0);

    // Applying the language goes over the form again without any pick by the user, so the sex just
    // chosen has to stand.
    window->ApplyLanguage();
    window->LocaliseMainForm();
    EXPECT_EQ(Persons[2].Sex, 0);

    showTransit();
    // In the transit section FramePravy1 is not the current frame, so even a real pick in it
    // writes nothing.
    pick(window->FramePravy1->ComboSex, 2);
    EXPECT_EQ(Persons[2].Sex, 0);
}

TEST_F(PersonFrameTest, ANameEnteredAfterTheNameCheckIsKeptWhole)
{
    seedPeople();
    start();
    loadPerson(103);
    // Emptied in the slot and in the field alike, so that the save button stops at the name check,
    // which opens the field for typing.
    Persons[2].Jmeno.clear();
    window->FramePravy1->LabelJmenoNativita->clear();
    QTest::mouseClick(window->FrameUlozOsoby1->CornerButton14, Qt::LeftButton);
    QLineEdit* name = window->FramePravy1->LabelJmenoNativita;
    ASSERT_FALSE(name->isReadOnly());
    // 3006 characters with the accented letter near the end, so any cut would show in the
    // comparison.
    const QString longName = QString(3000, u'x') + u" Novák"_qs;
    name->setFocus();
    name->setText(longName);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(Persons[2].Jmeno, longName);
    EXPECT_TRUE(name->isReadOnly());
}

TEST_F(PersonFrameTest, ObjectsPopupColumnsFollowTheListLength)
{
    seedPeople();
    start();
    loadPerson(103);
    // Makes the list exactly n long: entries past n are cleared, those present stay, and gaps are
    // filled with asteroids numbered from 101. The list on the form, the counts and the filter are
    // brought up to date before the click opens the pop-up.
    const auto listOf = [this](int n) {
        int asteroid = 101;
        for (int j = 1; j <= 30; ++j) {
            if (j > n) ObjectList[j] = Objekt{};
            else if (ObjectList[j].Cislo == 0) ObjectList[j] = Objekt{asteroid++, u"Asteroid"_qs};
        }
        window->FillObjectCheckList();
        CountObjectsByCategory();
        FilterComputableObjects();
        QTest::mouseClick(window->FramePravy1->CornerButton11, Qt::LeftButton);
    };
    // Ten names go in a column, rounded up: 25 need three, 11 need two, and an empty list still
    // has one.
    const struct {
        int objects, columns;
    } cases[] = {{25, 3}, {10, 1}, {11, 2}, {3, 1}, {0, 1}};
    for (const auto& c : cases) {
        listOf(c.objects);
        EXPECT_TRUE(window->PanelObjekty->isVisible());
        EXPECT_EQ(window->CheckObjekty->columns(), c.columns) << c.objects;
        // 100 px a column, wider where the names need it (whole names:
        // PopupsAndNameFieldShowWholeTexts).
        EXPECT_GE(window->PanelObjekty->width(), 100 * c.columns) << c.objects;
        ASSERT_EQ(window->CheckObjekty->count(), c.objects);
        // Item i is object i + 1. The first seven are locked whatever can be computed; the rest
        // follow ObjectComputable.
        for (int i = 0; i < c.objects; ++i)
            EXPECT_EQ(window->CheckObjekty->isItemEnabled(i), i >= 7 && ObjectComputable[2][i + 1] != 0) << i;
    }
}

TEST_F(PersonFrameTest, AspectsPopupTicksTheKindsOfTheCurrentMode)
{
    seedPeople();
    start();
    loadPerson(103);
    // Every third kind is on, a pattern that a list shifted by one or ticked throughout could not
    // match.
    for (int i = 1; i <= 20; ++i) AspectVisible[2][i] = i % 3 == 0;
    QTest::mouseClick(window->FramePravy1->CornerButton12, Qt::LeftButton);
    EXPECT_TRUE(window->PanelAspekty->isVisible());
    ASSERT_EQ(window->CheckAspekty->count(), 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(window->CheckAspekty->isChecked(i), (i + 1) % 3 == 0) << i;
    // Item 4 is kind 5: the list counts from 0, the kinds from 1.
    EXPECT_EQ(window->CheckAspekty->itemText(4), AspectList[5].Nazev + u" (180°)"_qs);
}

TEST_F(PersonFrameTest, AspectSwitchesAreCoupledAndStoredForTheirMode)
{
    seedPeople();
    start();
    loadPerson(103);
    TFramePravy* f = window->FramePravy1;
    ASSERT_TRUE(f->CheckKresliAspekty->isChecked());
    ASSERT_TRUE(f->CheckBox1->isChecked());

    // Switching the aspects off takes CheckBox1 with them, and both keys of mode 2 are stored as
    // off.
    f->CheckKresliAspekty->click();
    EXPECT_FALSE(f->CheckBox1->isChecked());
    EXPECT_FALSE(flag("KreslitAspekty2"));
    EXPECT_FALSE(flag("AspektDum2"));

    // The coupling works the other way as well: CheckBox1 cannot be on without the aspects, so it
    // switches them on again.
    f->CheckBox1->click();
    EXPECT_TRUE(f->CheckKresliAspekty->isChecked());
    EXPECT_TRUE(flag("KreslitAspekty2"));
    EXPECT_TRUE(flag("AspektDum2"));

    showTransit();
    // Mode 4 writes its own key; the one of mode 2 keeps the value set before.
    window->FramePravy3->CheckKresliAspekty->click();
    EXPECT_FALSE(flag("KreslitAspekty4"));
    EXPECT_TRUE(flag("KreslitAspekty2"));
    // A frame that is not the current one changes nothing.
    window->FramePravy2->CheckKresliAspekty->click();
    window->FramePravy2->CheckDomyNativita->click();
    EXPECT_EQ(stored("KreslitAspekty3"), u"unset");
    EXPECT_EQ(stored("UkazDomy3"), u"unset");
}

TEST_F(PersonFrameTest, HousesSwitchedOffLeaveNoCuspToHover)
{
    seedPeople();
    start();
    loadPerson(103);
    // Taken while the houses are still drawn, to ask about the same spot again after the click.
    const QPointF cusp = CuspPoints[2][1].toQPointF();
    ASSERT_EQ(HoverCodeAt(cusp), 31);
    window->FramePravy1->CheckDomyNativita->click();
    EXPECT_FALSE(flag("UkazDomy2"));
    EXPECT_FALSE(HousesShown[2]);
    // Only the cusp must be gone; something else may still answer at this point.
    EXPECT_NE(HoverCodeAt(cusp), 31);

    // A natal chart without birth time: the switch stores nothing.
    Persons[2].CasNeznamy = 1;
    // This click would turn the houses on again. The key staying false shows that it was not
    // stored.
    window->FramePravy1->CheckDomyNativita->click();
    EXPECT_FALSE(flag("UkazDomy2"));
}

TEST_F(PersonFrameTest, PolarRuleOfTheHouseSystem)
{
    seedPeople();
    start();
    loadPerson(103);
    // The rule starts at exactly 66 degrees north: 65.99 keeps the choice, and so does -70. A
    // preferred system of 7 is used, while 3 and text that is no number fall back to 5.
    const struct {
        double latitude;
        const char* preferDumKruh;
        int dum;
        bool told;
    } cases[] = {
        {66.0, "unset", 5, true}, {65.99, "unset", 1, false}, {-70, "unset", 1, false},
        {70, "7", 7, true},       {70, "3", 5, true},         {70, "abc", 5, true},
    };
    for (const auto& c : cases) {
        // Settings stay from case to case, so the rows marked "unset" have to come before those
        // that write one.
        if (QString::fromLatin1(c.preferDumKruh) != u"unset") WriteSetting(u"PreferDumKruh"_qs, QString::fromLatin1(c.preferDumKruh));
        messages.clear();
        Persons[2].MistoSirka = c.latitude;
        // Picks system 1 each time, since the combo counts from 0 and Dum from 1. Any other Dum
        // afterwards is the work of the polar rule.
        pick(window->FramePravy1->ComboDomyNativita, 0);
        EXPECT_EQ(Persons[2].Dum, c.dum) << c.latitude << " " << c.preferDumKruh;
        EXPECT_EQ(window->FramePravy1->ComboDomyNativita->currentIndex(), c.dum - 1);
        EXPECT_EQ(messages, c.told ? QStringList{PhraseText(1254)} : QStringList{}) << c.latitude;
    }
    // With an empty phrase a blank message would pass the comparison in the loop.
    ASSERT_FALSE(PhraseText(1254).isEmpty());
}

TEST_F(PersonFrameTest, TheSlotsHouseSystemHoldsWheneverTheSlotIsShown)
{
    seedPeople();
    start();
    loadPerson(103);
    pick(window->FramePravy1->ComboDomyNativita, 2);
    ASSERT_EQ(Persons[2].Dum, 3);
    // The cusp is cut to thousandths, so that the later comparison sees a real movement and not
    // rounding noise.
    const int placidusCusp = int(Houses[2][2].delka * 1000);

    // Shown again by a date edit, and after a trip to the transit section.
    typeDate(u"2.1.2000"_qs);
    EXPECT_EQ(DateOfDateTime(Persons[2].Datum), QDate(2000, 1, 2));
    EXPECT_EQ(Persons[2].Dum, 3);
    EXPECT_EQ(window->FramePravy1->ComboDomyNativita->currentIndex(), 2);
    showTransit();
    // Goes back to slot 2 without loading the person again, so the system shown must come from
    // what the slot holds.
    ChartMode = 2;
    window->ShowChartInPanel();
    EXPECT_EQ(window->FramePravy1->ComboDomyNativita->currentIndex(), 2);
    EXPECT_EQ(Persons[2].Dum, 3);
    EXPECT_NE(int(Houses[2][2].delka * 1000), placidusCusp);  // a day later

    // A polar choice outside 5 to 16 is no polar system: the default 5.
    WriteSetting(u"PreferDumKruh"_qs, u"3"_qs);
    // Here the rule acts on loading, with no pick in the combo.
    loadPerson(110);
    EXPECT_EQ(Persons[2].Dum, 5);
    EXPECT_EQ(window->FramePravy1->ComboDomyNativita->currentIndex(), 4);
}

TEST_F(PersonFrameTest, ALongNameWithLineBreaksIsShownOnOneLineAndStoredWhole)
{
    seedPeople();
    const QString name = u"Jana\nNov\u00e1"_qs + QString(5000, u'y');
    // Written straight into the file before start(), so the name does not pass through any field
    // on its way in.
    sql("personal.dbm", u"update Osoby set Jmeno = ? where ID = 103"_qs, {name});
    start();
    loadPerson(103);
    EXPECT_EQ(Persons[2].Jmeno, name);
    QLineEdit* edit = window->FramePravy1->LabelJmenoNativita;
    // Three text heights leave room for the frame and margins around a single line.
    EXPECT_LE(edit->sizeHint().height(), 3 * edit->fontMetrics().height());
    // The save has to write the name with its line break and full length, whatever the one-line
    // field displays.
    window->PersonBarSaveClick(window->FrameUlozOsoby1);
    EXPECT_EQ(sqlValue("personal.dbm", u"select Jmeno from Osoby where ID = 103"_qs).toString(), name);
}

// The time field takes what is typed whole, wherever the click put the
// cursor, on Enter or on leaving; an impossible time is refused with a note
// and the old time stays.
TEST_F(PersonFrameTest, ATypedTimeIsTakenWholeOrRefusedWithANote)
{
    seedPeople();
    start();
    ui::TimeEdit* time = window->FramePravy1->TimeNativita;
    // An invalid QTime marks a refusal. A dot serves as well as a colon, and 9.05 means five
    // minutes past nine.
    const struct {
        const char* typed;
        Qt::Key finish;
        QTime taken;  // invalid: refused, 12:00 stays
    } cases[] = {
        {"14:15", Qt::Key_Return, QTime(14, 15)}, {"10:30", Qt::Key_Tab, QTime(10, 30)},
        {"9.05", Qt::Key_Return, QTime(9, 5)},    {"25:99", Qt::Key_Return, QTime()},
        {"abc", Qt::Key_Tab, QTime()},            {"-1:00", Qt::Key_Return, QTime()},
        {"12:60", Qt::Key_Return, QTime()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Loaded again for each case, so that 12:00 is the old time a refusal has to keep.
        loadPerson(103);  // 1 January 2000, 12:00 at zone +1
        ui::HideFieldHint(window);
        typeInto(time, QString::fromLatin1(c.typed), c.finish);
        const QTime expected = c.taken.isValid() ? c.taken : QTime(12, 0);
        EXPECT_EQ(time->time(), expected);
        EXPECT_EQ(time->text(), expected.toString(u"HH:mm"_qs));
        EXPECT_EQ(TimeOfDateTime(Persons[2].Cas), expected);
        // The hour of the zone comes off here too: 14:15 typed is 13:15 UT. After a refusal the
        // day is still that of 12:00.
        EXPECT_DOUBLE_EQ(Persons[2].JD,
                         JulianDayOf(CalendarMoment{2000, 1, 1, expected.hour(), expected.minute(), 0, 0}) - 1.0 / 24);
        if (c.taken.isValid())
            EXPECT_TRUE(hint().isEmpty());
        else
            EXPECT_EQ(hint(), PhraseText(2383).arg(QString::fromLatin1(c.typed), u"12:00"_qs));
    }
}

// Impossible dates, signs, letters and years outside 1 to 3000 are refused
// with a note naming what is wrong; the old date stays.
TEST_F(PersonFrameTest, ATypedDateOutsideTheCalendarOrTheYearsIsRefusedWithANote)
{
    seedPeople();
    start();
    loadPerson(103);
    ui::DateEdit* date = window->FramePravy1->DateNativita;
    const QString kept = u"1.1.2000"_qs;
    ASSERT_EQ(date->text(), kept);
    const QString example = u"24.12.1990"_qs;
    // Three kinds of refusal: 2381 for a day the month does not have, 2380 for text not in the
    // form of a date, 2382 for a year outside 1 to 3000. 29.2.1900 is refused because 1900 was no
    // leap year, while 29.2.2000 is taken. Spaces after the dots do no harm.
    const struct {
        const char* typed;
        QString note;  // empty: taken
        QDate taken;
    } cases[] = {
        {"31.02.1990", PhraseText(2381).arg(u"31.02.1990"_qs, kept), {}},
        {"29.2.1900", PhraseText(2381).arg(u"29.2.1900"_qs, kept), {}},
        {"abc", PhraseText(2380).arg(u"abc"_qs, example, kept), {}},
        {"15.5.-5", PhraseText(2380).arg(u"15.5.-5"_qs, example, kept), {}},
        {"-5.-5.-5", PhraseText(2380).arg(u"-5.-5.-5"_qs, example, kept), {}},
        {"15/5/1990", PhraseText(2380).arg(u"15/5/1990"_qs, example, kept), {}},
        {"1.1.0", PhraseText(2382).arg(0).arg(1).arg(3000).arg(kept), {}},
        {"31.12.3001", PhraseText(2382).arg(3001).arg(1).arg(3000).arg(kept), {}},
        {"29.2.2000", {}, QDate(2000, 2, 29)},
        {"1.1.1", {}, QDate(1, 1, 1)},
        {"31. 12. 3000", {}, QDate(3000, 12, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        loadPerson(103);
        ui::HideFieldHint(window);
        typeInto(date, QString::fromLatin1(c.typed));
        const QDate expected = c.taken.isValid() ? c.taken : QDate(2000, 1, 1);
        EXPECT_EQ(date->date(), expected);
        EXPECT_EQ(DateOfDateTime(Persons[2].Datum), expected);
        EXPECT_EQ(hint(), c.note);
        if (!c.note.isEmpty()) {
            // Checked only after a refusal, since an accepted date may be written differently from
            // how it was typed.
            EXPECT_EQ(date->text(), kept);
        }
    }
    // Refusals speak through the note alone; no message box may appear.
    EXPECT_TRUE(messages.isEmpty());
}

// Dates follow the user's locale when it speaks the interface language;
// under the C locale or another language's, the interface language's own.
TEST_F(PersonFrameTest, DatesAreWrittenAndReadInTheInterfaceLanguagesLocale)
{
    // The first row has an English user with language 0, so the user's locale is passed over. In
    // the last row user and interface agree and the month comes first: 2/1/1990 is 1 February,
    // just as 01/02/1990 is in the row before it.
    const struct {
        const char* language;
        QLocale user;
        const char* shown;  // 1 January 2000
        const char* typed;  // read as 1 February 1990
    } cases[] = {
        {"0", QLocale(QLocale::English, QLocale::UnitedStates), "1.1.2000", "1.2.1990"},
        {"0", QLocale::c(), "1.1.2000", "1.2.1990"},
        {"1", QLocale::c(), "1.1.2000", "1.2.1990"},
        {"0", QLocale(QLocale::Czech, QLocale::CzechRepublic), "01.01.2000", "01.02.1990"},
        {"2", QLocale::c(), "01/01/2000", "01/02/1990"},
        {"2", QLocale(QLocale::English, QLocale::UnitedStates), "1/1/2000", "2/1/1990"},
    };
    seedPeople();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.user.name().toStdString());
        // The locale and the language are both set before the core is reset and started again, so
        // the new window is built with them.
        QLocale::setDefault(c.user);
        setting(u"jazyk"_qs, QString::fromLatin1(c.language));
        ResetCoreState();
        ResetDrawingState();
        InitCore();
        start();
        loadPerson(103);
        ui::DateEdit* date = window->FramePravy1->DateNativita;
        EXPECT_EQ(date->text(), QString::fromLatin1(c.shown));
        typeDate(QString::fromLatin1(c.typed));
        EXPECT_EQ(date->date(), QDate(1990, 2, 1));
        EXPECT_EQ(DateOfDateTime(Persons[2].Datum), QDate(1990, 2, 1));
        // The window is taken down by hand and FrmDotaz cleared with it, so that the next pass
        // builds its own.
        delete window;
        window = nullptr;
        FrmDotaz = nullptr;
    }
}

// A renamed chart's header shows the new name at once, not at the next
// computation.
TEST_F(PersonFrameTest, RenamedChartHeaderShowsTheNewNameAtOnce)
{
    seedPeople();
    start();
    loadPerson(103);
    // Opens the name field for editing; a loaded chart's name is otherwise read-only.
    window->FramePravy1ImageControl1Click();
    QLineEdit* edit = window->FramePravy1->LabelJmenoNativita;
    ASSERT_FALSE(edit->isReadOnly());
    canvas::RecordingCanvas recorder;
    // Put in place only after loading, so it records just the drawing that the rename sets off.
    Image1().setCanvas(&recorder);
    edit->setText(u"Renamed Chart"_qs);
    QTest::keyClick(edit, Qt::Key_Return);
    // The recorder lives only as long as this test, so the image has to let go of it first.
    Image1().setCanvas(nullptr);
    EXPECT_EQ(Persons[2].Jmeno, u"Renamed Chart");
    const bool shown = std::any_of(recorder.calls().begin(), recorder.calls().end(), [](const canvas::Call& c) {
        return c.op == canvas::Op::Text && c.text == u"Renamed Chart";
    });
    EXPECT_TRUE(shown);
}

// The objects and aspects pop-ups show every name whole, in each language;
// a long name in the name field is read whole in its tooltip.
TEST_F(PersonFrameTest, PopupsAndNameFieldShowWholeTexts)
{
    seedPeople();
    for (const char* language : {"0", "1", "2"}) {
        setting(u"jazyk"_qs, QString::fromLatin1(language));
        start();
        loadPerson(103);
        // Built anew in each pass, because the panels belong to the window just started.
        const struct {
            QWidget* panel;
            ui::CheckGroup* group;
            std::function<void()> open;
        } popups[] = {
            {window->PanelObjekty, window->CheckObjekty, [this] { window->CornerButton11Click(window->FramePravy1); }},
            {window->PanelAspekty, window->CheckAspekty, [this] { window->CornerButton12Click(window->FramePravy1); }},
        };
        for (const auto& p : popups) {
            p.open();
            // The layout has to be finished before positions and widths mean anything.
            settle();
            ASSERT_TRUE(p.panel->isVisible());
            for (int i = 0; i < p.group->count(); ++i) {
                QCheckBox* item = p.group->item(i);
                const QRect inPanel(item->mapTo(p.panel, QPoint(0, 0)), item->size());
                // Two ways a name could be cut: an item narrower than its text needs, or one
                // reaching past the edge of the panel. The second is tested in the panel's own
                // coordinates.
                EXPECT_GE(item->width(), item->sizeHint().width()) << language << ": " << item->text().toStdString();
                EXPECT_TRUE(p.panel->rect().contains(inPanel)) << language << ": " << item->text().toStdString();
            }
        }
        QLineEdit* name = window->FramePravy1->LabelJmenoNativita;
        EXPECT_EQ(name->toolTip(), name->text());
        // Closes the window, so that the next language starts with a new one.
        closeWindowAndReset();
    }
}

}  // namespace
}  // namespace caelivo
