// tests/people/test_personswindow.cpp - the persons window on the main
// window's tables and chart slots, its openers and keys, and its notes;
// what it writes is read back from personal.dbm and the RTF folder.
#include "core/Phrases.h"
#include "core/TimeScales.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/TimeEdit.h"
#include "tests/people/PersonsWindowFixture.h"
#include "app/FramePravy.h"

#include "platform/ui/DatasetModel.h"

#include <QAction>
#include <QSpinBox>
#include <QButtonGroup>
#include <QCalendar>
#include <QCheckBox>
#include <QLabel>
#include <QClipboard>
#include <QFile>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimeZone>

namespace caelivo {
namespace {

using testing::PersonsWindowFixture;

class PersonsTest : public PersonsWindowFixture {
protected:
    void TearDown() override
    {
        shell::SetOpenRecorder(nullptr);
        PersonsWindowFixture::TearDown();
    }
    QVariant personColumn(const char* column, int id)
    {
        return sqlValue("personal.dbm", u"select %1 from Osoby where ID = ?"_qs.arg(QLatin1String(column)), {id});
    }
    QString notePath(int id) { return dir.filePath(u"RTF/note%1.rtf"_qs.arg(id)); }
};

// The window shows the requested person whole (date, time, sex, place), and
// a save without changes writes that person's own values back; moving
// through the list shows each person whole.
TEST_F(PersonsTest, ShowsTheRequestedPersonAndSavesItUnchanged)
{
    startWithWindows(u"2"_qs, [this] { sql("personal.dbm", u"update Osoby set Sex = 0, Necas = 1 where ID = 103"_qs); });
    const QVariant datum = personColumn("Datum", 103);
    showPersons(103);
    EXPECT_EQ(osoby->EditJmeno->text(), u"Millennium"_qs);
    EXPECT_EQ(osoby->DateEdit1->date(), QDate(2000, 1, 1));
    EXPECT_EQ(osoby->TimeEdit1->time(), QTime(12, 0));
    EXPECT_TRUE(osoby->CheckBox1->isChecked());
    EXPECT_FALSE(osoby->TimeEdit1->isEnabled());
    EXPECT_EQ(osoby->SexItems->checkedId(), 0);
    EXPECT_EQ(places().value(u"ID"_qs).toInt(), 990101);
    EXPECT_EQ(states().value(u"ID"_qs).toInt(), 9001);
    EXPECT_TRUE(osoby->LabelZona->text().endsWith(u"+1:00"_qs));

    run([&] { osoby->BtnOpravClick(); });
    EXPECT_TRUE(osoby->BtnUlozit->isEnabled());
    EXPECT_FALSE(osoby->GridOsoby->isEnabled() && osoby->Panel1->isEnabled());
    run([&] { osoby->BtnUlozitClick(); });
    EXPECT_DOUBLE_EQ(personColumn("Datum", 103).toDouble(), datum.toDouble());
    EXPECT_EQ(personColumn("Sex", 103).toInt(), 0);
    EXPECT_EQ(personColumn("Misto", 103).toInt(), 990101);
    EXPECT_FALSE(osoby->BtnUlozit->isEnabled());

    choosePerson(101);
    EXPECT_EQ(osoby->EditJmeno->text(), u"Anna Novak"_qs);
    EXPECT_EQ(osoby->DateEdit1->date(), QDate(1850, 5, 10));
    EXPECT_EQ(osoby->TimeEdit1->time(), QTime(6, 0));
    EXPECT_EQ(osoby->SexItems->checkedId(), 1);
}

// A saved person reaches every slot that holds it: the natal slot under a
// two-chart mode (shown again, the mode kept) and the partner slot in modes
// 2 and 4, where it is not on display.
TEST_F(PersonsTest, SaveUpdatesTheSlotsHoldingThePerson)
{
    startWithWindows();
    const struct {
        const char* name;
        int mode;
        int slot;
    } cases[] = {{"natal under transit", 4, 2}, {"partner under natal", 2, 3}, {"partner under transit", 4, 3}};
    for (const auto& c : cases) {
        loadPerson(102);
        Persons[3] = Persons[2];
        loadPerson(103);
        if (c.slot == 3) Persons[3] = Persons[2], loadPerson(102);
        if (c.mode == 4) run([&] { window->Label5Click(); });
        ASSERT_EQ(ChartMode, c.mode) << c.name;
        Persons[c.slot].Jmeno = u"stale"_qs;
        showPersons(103);
        run([&] { osoby->BtnOpravClick(); });
        osoby->EditJmeno->setText(u"Millennium %1"_qs.arg(c.slot));
        persons().setValue(u"Jmeno"_qs, osoby->EditJmeno->text());
        run([&] { osoby->BtnUlozitClick(); });
        EXPECT_EQ(Persons[c.slot].Jmeno, u"Millennium %1"_qs.arg(c.slot)) << c.name;
        EXPECT_EQ(ChartMode, c.mode) << c.name;
        osoby->close();
        run([&] { window->Label3Click(); });
    }
}

// The bar's new person: the window starts a new row; its save stores the
// person with the window's date, time, sex and place, loads it into the
// current slot and closes the window.
TEST_F(PersonsTest, NewPersonIsSavedLoadedAndTheWindowCloses)
{
    startWithWindows();
    loadPerson(101);
    NewPersonRequested = true;
    CloseAfterSave = true;
    showPersons(-1);
    ASSERT_EQ(persons().state(), db::DatasetState::Insert);
    EXPECT_TRUE(osoby->EditJmeno->text().isEmpty());
    EXPECT_EQ(osoby->TimeEdit1->time(), QTime(12, 0));
    run([&] { osoby->BtnUlozitClick(); });
    EXPECT_EQ(osoby->EditJmeno->placeholderText(), PhraseText(1139));
    EXPECT_TRUE(osoby->isVisible());

    osoby->EditJmeno->setFocus();
    QGuiApplication::clipboard()->setText(u"Nová Osoba"_qs);
    QTest::keySequence(osoby->EditJmeno, QKeySequence::Paste);
    osoby->SexItems->button(2)->setChecked(true);
    osoby->DateEdit1->setDate(QDate(1988, 8, 8));
    places().locate(u"ID"_qs, 990102);
    run([&] { osoby->GridMistaClick(); });
    run([&] { osoby->BtnUlozitClick(); });
    const QVariantList row = {u"Nová Osoba"_qs};
    const QVariant id = sqlValue("personal.dbm", u"select ID from Osoby where Jmeno = ?"_qs, row);
    ASSERT_TRUE(id.isValid());
    EXPECT_EQ(sqlValue("personal.dbm", u"select Sex from Osoby where Jmeno = ?"_qs, row).toInt(), 2);
    EXPECT_EQ(sqlValue("personal.dbm", u"select Misto from Osoby where Jmeno = ?"_qs, row).toInt(), 990102);
    EXPECT_DOUBLE_EQ(sqlValue("personal.dbm", u"select Datum from Osoby where Jmeno = ?"_qs, row).toDouble(), dateTime(1988, 8, 8, 12, 0));
    EXPECT_EQ(Persons[2].ID, id.toLongLong());
    EXPECT_EQ(Persons[2].Jmeno, u"Nová Osoba"_qs);
    EXPECT_FALSE(osoby->isVisible());
    EXPECT_FALSE(NewPersonRequested);
}

// A slot reloaded from a person: date and time of day apart (0 <= Cas < 1,
// also before 1899-12-30), zone and Julian day from the place's state, and
// the house system of its latitude.
TEST_F(PersonsTest, ReloadedSlotHoldsDateTimeAndHouseSystem)
{
    setting(u"PreferDum"_qs, u"3"_qs);
    setting(u"PreferDumKruh"_qs, u"7"_qs);
    startWithWindows();
    const struct {
        int person;
        CalendarMoment local;
        int dum;
    } cases[] = {{101, {1850, 5, 10, 6, 0}, 3}, {110, {1980, 6, 1, 12, 0}, 7}, {111, {1980, 6, 1, 12, 0}, 3},
                 {120, {1970, 1, 1, 12, 0}, 7}, {104, {1899, 12, 25, 0, 30}, 3}};
    showPersons(101);
    for (const auto& c : cases) {
        choosePerson(c.person);
        run([&] { osoby->ReloadChartSlot(3); });
        const Clovek& s = Persons[3];
        EXPECT_EQ(s.ID, c.person);
        EXPECT_GE(s.Cas, 0) << c.person;
        EXPECT_LT(s.Cas, 1) << c.person;
        EXPECT_DOUBLE_EQ(s.Datum, double(DayNumberOf(c.local.year, c.local.month, c.local.day))) << c.person;
        EXPECT_NEAR(s.Cas, (c.local.hour * 60 + c.local.minute) / 1440.0, 1e-9) << c.person;
        EXPECT_NEAR(s.JD, JulianDayOf(c.local) - s.Zona / 24, 1e-9) << c.person;
        EXPECT_EQ(s.Dum, c.dum) << c.person;
    }
}

// The events list is in the order of the moments, also for times of one
// day before 1899; deleting takes the chosen event by its key whatever the
// filter does, and No keeps the person's list.
TEST_F(PersonsTest, EventsInMomentOrderAndDeletedByKey)
{
    startWithWindows();
    showPersons(103);
    osoby->TabControl1->setCurrentIndex(1);
    ASSERT_EQ(osoby->eventsModel->rowCount(), 2);
    EXPECT_EQ(osoby->eventsModel->index(0, 1).data().toString(), u"Morning"_qs);
    EXPECT_EQ(osoby->eventsModel->index(1, 1).data().toString(), u"Evening"_qs);
    EXPECT_EQ(osoby->eventsModel->index(0, 0).data().toString(), FormatShortDate(QDate(1850, 1, 1)) + u" 06:00"_qs);

    run([&] { osoby->GridEventSelectCell(1); });
    EXPECT_EQ(events().value(u"ID"_qs).toInt(), 5001);
    answer = kAnswerNo;
    run([&] { osoby->ButtESmazClick(); });
    EXPECT_EQ(osoby->eventsModel->rowCount(), 2);
    EXPECT_TRUE(events().filtered());

    answer = kAnswerYes;
    run([&] { osoby->GridEventSelectCell(1); });
    run([&] { osoby->ButtESmazClick(); });
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Event where ID = 5001"_qs).toInt(), 0);
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Event where ID in (5002, 5003)"_qs).toInt(), 2);
    EXPECT_EQ(osoby->eventsModel->rowCount(), 1);
}

// A new event: refused without a name (prompt and red shadow), then stored
// with the person, the edits' date and time, the chosen place and a key.
TEST_F(PersonsTest, NewEventIsStoredWithPersonMomentAndPlace)
{
    startWithWindows();
    showPersons(101);
    osoby->TabControl1->setCurrentIndex(1);
    run([&] { osoby->ButtENovaClick(); });
    EXPECT_EQ(events().state(), db::DatasetState::Insert);
    EXPECT_FALSE(osoby->TabControl1->isTabEnabled(0));
    run([&] { osoby->ButtEUlozitClick(); });
    EXPECT_EQ(events().state(), db::DatasetState::Insert);
    EXPECT_EQ(osoby->EditEvent->placeholderText(), PhraseText(72));
    EXPECT_TRUE(ui::Shadow::isLit(osoby->EditEvent, ui::kShadowRed));

    QTest::keyClicks(osoby->EditEvent, u"Graduation"_qs);
    osoby->DateEditEvent->setDate(QDate(1870, 7, 1));
    osoby->TimeEditEvent->setTime(QTime(9, 30));
    places().locate(u"ID"_qs, 990102);
    run([&] { osoby->MistaEventClick(); });
    run([&] { osoby->ButtEUlozitClick(); });
    EXPECT_EQ(events().state(), db::DatasetState::Browse);
    const QVariantList row = {u"Graduation"_qs};
    EXPECT_EQ(sqlValue("personal.dbm", u"select Osoba from Event where Nazev = ?"_qs, row).toInt(), 101);
    EXPECT_EQ(sqlValue("personal.dbm", u"select Misto from Event where Nazev = ?"_qs, row).toInt(), 990102);
    EXPECT_DOUBLE_EQ(sqlValue("personal.dbm", u"select Datum from Event where Nazev = ?"_qs, row).toDouble(), dateTime(1870, 7, 1, 9, 30));
    EXPECT_GT(sqlValue("personal.dbm", u"select ID from Event where Nazev = ?"_qs, row).toLongLong(), 0);
    EXPECT_EQ(osoby->eventsModel->rowCount(), 2);
    EXPECT_TRUE(osoby->TabControl1->isTabEnabled(0));
}

// Cancelling the edit of a person's only event shows its stored date and
// place again, so a later save cannot carry the cancelled values.
TEST_F(PersonsTest, CancelledEventEditRestoresTheOnlyEvent)
{
    startWithWindows();
    showPersons(101);
    osoby->TabControl1->setCurrentIndex(1);
    ASSERT_EQ(osoby->eventsModel->rowCount(), 1);
    run([&] { osoby->ButtEOpravitClick(); });
    osoby->DateEditEvent->setDate(QDate(1990, 1, 1));
    places().locate(u"ID"_qs, 990102);
    run([&] { osoby->ButtEZrusitClick(); });
    EXPECT_EQ(osoby->DateEditEvent->date(), QDate(1875, 6, 1));
    EXPECT_EQ(osoby->TimeEditEvent->time(), QTime(14, 0));
    EXPECT_EQ(places().value(u"ID"_qs).toInt(), 990101);
}

TEST_F(PersonsTest, MailAddressCheck)
{
    startWithWindows();
    showPersons(101);
    const struct {
        const char* text;
        bool passes;
    } cases[] = {{"", true},           {"ab@cd.ef", true},     {"@abc.cz", false}, {"a.b@cdef", false},
                 {"ab.c@de.cz", false}, {"abcd.e@f", true},     {"nobody", false},  {"x@y", false}};
    for (const auto& c : cases) {
        osoby->TMSFMXEdit6->setText(QString::fromUtf8(c.text));
        bool passed = false;
        run([&] { passed = osoby->TMSFMXEdit6Exit(); });
        EXPECT_EQ(passed, c.passes) << c.text;
        EXPECT_EQ(ui::Shadow::isLit(osoby->TMSFMXEdit6, ui::kShadowRed), !c.passes) << c.text;
        if (!c.passes) {
            EXPECT_TRUE(osoby->TMSFMXEdit6->text().isEmpty()) << c.text;
            EXPECT_EQ(osoby->TMSFMXEdit6->placeholderText(), PhraseText(1388)) << c.text;
        }
    }
}

// Links handed to the desktop: a bare web address becomes https, other
// schemes are refused with a message, and a mail address is encoded whole.
TEST_F(PersonsTest, WebAndMailLinks)
{
    startWithWindows();
    showPersons(101);
    QList<QUrl> opened;
    shell::SetOpenRecorder([&](const QUrl& u) {
        opened << u;
        return true;
    });
    const struct {
        bool mail;
        const char* text;
        const char* expected;  // nullptr: refused
    } cases[] = {
        {false, "www.example.cz", "https://www.example.cz"},
        {false, "http://example.org/a?b=1", "http://example.org/a?b=1"},
        {false, "file:///etc/passwd", nullptr},
        {false, "javascript:alert(1)", nullptr},
        {true, "jan@example.cz", "mailto:jan@example.cz"},
        {true, "jan@example.cz?subject=x&cc=eve@evil.cz", "mailto:jan@example.cz%3Fsubject%3Dx%26cc%3Deve@evil.cz"},
    };
    for (const auto& c : cases) {
        opened.clear();
        messages.clear();
        (c.mail ? osoby->TMSFMXEdit6 : osoby->EditWeb)->setText(QString::fromUtf8(c.text));
        run([&] { c.mail ? osoby->ButtMailClick() : osoby->ButtWebClick(); });
        if (c.expected) {
            ASSERT_EQ(opened.size(), 1) << c.text;
            EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), QString::fromUtf8(c.expected)) << c.text;
            EXPECT_TRUE(opened[0].query().isEmpty() || !c.mail) << c.text;
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.text;
            ASSERT_EQ(messages.size(), 1) << c.text;
            EXPECT_EQ(messages[0], PhraseText(2203)) << c.text;
        }
    }
}

// A year typed beyond 3000 is put at 3000 with the range message.
TEST_F(PersonsTest, TypedYearIsKeptInRange)
{
    startWithWindows();
    showPersons(103);
    osoby->DateEdit1->setFocus();
    QTest::keyClicks(osoby->DateEdit1, u"01/02/3001"_qs);
    QTest::keyClick(osoby->DateEdit1, Qt::Key_Return);
    EXPECT_EQ(osoby->DateEdit1->date(), QDate(3000, 2, 1));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages[0].startsWith(PhraseText(1188)));
    EXPECT_TRUE(osoby->BtnUlozit->isEnabled());
}

// The Julian-to-Gregorian button against Qt's Julian calendar: a sweep of
// the years, the reform of 1582 (5 October Julian is 15 October Gregorian),
// Meeus' Astronomical Algorithms ch. 7 (333 January 27 Julian) and year 1,
// whose first days have no Gregorian date in the range and are refused.
TEST_F(PersonsTest, JulianButtonAgainstQtJulianCalendar)
{
    startWithWindows();
    showPersons(103);
    const QCalendar julian(QCalendar::System::Julian);
    QList<QDate> readings = {QDate(1582, 10, 5), QDate(333, 1, 27), QDate(1, 1, 3), QDate(1, 3, 1), QDate(2999, 12, 31)};
    for (int y = 2; y <= 2999; y += 97) readings << QDate(y, 3 + y % 9, 1 + y % 28);
    for (const QDate& r : readings) {
        messages.clear();
        osoby->DateEdit1->setDate(r);
        run([&] { osoby->TMSFMXButton1Click(); });
        const QDate expected(r.year(), r.month(), r.day(), julian);
        EXPECT_EQ(osoby->DateEdit1->date(), expected) << r.toString(Qt::ISODate).toStdString();
        EXPECT_TRUE(messages.isEmpty());
    }
    for (const QDate& r : {QDate(1, 1, 1), QDate(1, 1, 2)}) {
        messages.clear();
        osoby->DateEdit1->setDate(r);
        run([&] { osoby->TMSFMXButton1Click(); });
        EXPECT_EQ(osoby->DateEdit1->date(), r);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(PhraseText(1188)));
    }
}

// Ticking "time not given" sets 12:00 and locks the time; clearing it
// unlocks the time and keeps it.
TEST_F(PersonsTest, TimeNotGivenBox)
{
    startWithWindows();
    showPersons(101);
    osoby->CheckBox1->setChecked(true);
    run([&] { osoby->CheckBox1Change(); });
    EXPECT_EQ(osoby->TimeEdit1->time(), QTime(12, 0));
    EXPECT_FALSE(osoby->TimeEdit1->isEnabled());
    osoby->CheckBox1->setChecked(false);
    run([&] { osoby->CheckBox1Change(); });
    EXPECT_TRUE(osoby->TimeEdit1->isEnabled());
    EXPECT_EQ(osoby->TimeEdit1->time(), QTime(12, 0));
}

// A person whose place is gone: no place chosen, the save refused with
// 2204 until the user chooses one.
TEST_F(PersonsTest, MissingPlaceMustBeChosen)
{
    startWithWindows();
    const QVariant datum = personColumn("Datum", 112);
    showPersons(112);
    EXPECT_EQ(osoby->LabelStat->text(), PhraseText(2204));
    run([&] { osoby->BtnOpravClick(); });
    run([&] { osoby->BtnUlozitClick(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], PhraseText(2204));
    EXPECT_EQ(personColumn("Misto", 112).toInt(), 999999);
    places().locate(u"ID"_qs, 990102);
    run([&] { osoby->GridMistaClick(); });
    run([&] { osoby->BtnUlozitClick(); });
    EXPECT_EQ(personColumn("Misto", 112).toInt(), 990102);
    EXPECT_DOUBLE_EQ(personColumn("Datum", 112).toDouble(), datum.toDouble());
}

// The zone check opens the time-changes window at the person's state and
// year; whatever it shows or checks, the person's place and state stay.
TEST_F(PersonsTest, ZoneCheckKeepsPlaceAndState)
{
    startWithWindows();
    showPersons(103);
    int requested = 0, year = 0;
    QTimer::singleShot(0, lc, [&] {
        requested = TimeChangesRequest.state;
        year = lc->SpinBox1->value();
        // The delete check finds a place of another state; the list moves on.
        states().locate(u"ID"_qs, 9002);
        RunHandler([&] { lc->Button3Click(); });
        lc->close();
    });
    run([&] { osoby->TMSFMXButton2Click(); });
    EXPECT_EQ(requested, 9001);
    EXPECT_EQ(year, 2000);
    EXPECT_EQ(places().value(u"ID"_qs).toInt(), 990101);
    EXPECT_EQ(states().value(u"ID"_qs).toInt(), 9001);
    EXPECT_TRUE(osoby->LabelZona->text().endsWith(u"+1:00"_qs));
}

// A formatted note is written when the tab is left and read back; an
// emptied note leaves the old file; a paste alone marks the note changed.
TEST_F(PersonsTest, NoteIsSavedOnLeavingAndReadBack)
{
    startWithWindows();
    showPersons(103);
    osoby->TabControl1->setCurrentIndex(2);
    QTextCursor cursor(osoby->RichEditor->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(u"Příliš žluťoučký kůň"_qs, bold);
    EXPECT_TRUE(osoby->RichEditor->isModified());
    osoby->TabControl1->setCurrentIndex(0);
    ASSERT_TRUE(QFile::exists(notePath(103)));
    osoby->TabControl1->setCurrentIndex(2);
    EXPECT_EQ(osoby->RichEditor->toPlainText(), u"Příliš žluťoučký kůň"_qs);
    EXPECT_TRUE(osoby->RichEditor->document()->begin().begin().fragment().charFormat().font().bold());

    // Emptied: not written, the file stays.
    osoby->RichEditor->clear();
    osoby->TabControl1->setCurrentIndex(0);
    osoby->TabControl1->setCurrentIndex(2);
    EXPECT_EQ(osoby->RichEditor->toPlainText(), u"Příliš žluťoučký kůň"_qs);

    // A paste from the edit bar marks the note changed.
    auto* mime = new QMimeData;
    mime->setText(u" pasted"_qs);
    QGuiApplication::clipboard()->setMimeData(mime);
    osoby->RichEditor->moveCursor(QTextCursor::End);
    osoby->RichEditor->action(richtext::EditorAction::Paste)->trigger();
    osoby->close();
    QFile file(notePath(103));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("pasted"));
}

// A note that cannot be saved (RTF is a file, not a folder) is told with
// its reason; closing then asks, and No keeps the window and the text.
TEST_F(PersonsTest, FailedNoteSaveKeepsTheWindowOnNo)
{
    startWithWindows();
    showPersons(103);
    osoby->TabControl1->setCurrentIndex(2);
    QDir(dir.path()).rmdir(u"RTF"_qs);
    QFile blocker(dir.filePath(u"RTF"_qs));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    osoby->RichEditor->insertPlainText(u"Keep me"_qs);
    answer = kAnswerNo;
    osoby->close();
    EXPECT_TRUE(osoby->isVisible());
    ASSERT_GE(messages.size(), 2);
    EXPECT_TRUE(messages[0] == PhraseText(1383) || messages[0].startsWith(PhraseText(2200).section(u'%', 0, 0)));
    EXPECT_EQ(messages.last(), PhraseText(2201));
    EXPECT_TRUE(osoby->RichEditor->isModified());
    answer = kAnswerYes;
    osoby->close();
    EXPECT_FALSE(osoby->isVisible());
}

// A damaged note: its readable part, the message, and at the first save
// the old file kept beside the new one.
TEST_F(PersonsTest, DamagedNoteIsKeptUnderADatedName)
{
    startWithWindows();
    QDir(dir.path()).mkpath(u"RTF"_qs);
    QFile damaged(notePath(103));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\\rtf1\\ansi {\\b Readable part");
    damaged.close();
    showPersons(103);
    osoby->TabControl1->setCurrentIndex(2);
    EXPECT_TRUE(osoby->RichEditor->toPlainText().contains(u"Readable part"_qs));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PhraseText(2202).section(u'%', 0, 0)));
    ASSERT_FALSE(osoby->DamagedNoteCopy.isEmpty());
    osoby->RichEditor->moveCursor(QTextCursor::End);
    osoby->RichEditor->insertPlainText(u" and more"_qs);
    osoby->TabControl1->setCurrentIndex(0);
    QFile copy(osoby->DamagedNoteCopy.isEmpty() ? QString() : osoby->DamagedNoteCopy);
    const QStringList kept = QDir(dir.filePath(u"RTF"_qs)).entryList({u"note103-*.rtf"_qs});
    ASSERT_EQ(kept.size(), 1);
    QFile old(dir.filePath(u"RTF/"_qs + kept[0]));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("{\\rtf1\\ansi {\\b Readable part"));
}

// The openers set their requests and show the window modally: the database
// at the first person, the bar's note on the notes tab at the slot's
// person, the event detail at the transit event; and the keys per mode.
TEST_F(PersonsTest, OpenersAndKeys)
{
    startWithWindows();
    loadPerson(101);
    struct Seen {
        bool modal = false;
        int tab = -1;
        int person = 0;
    };
    const auto opened = [&](auto click) {
        Seen seen;
        QTimer::singleShot(0, osoby, [&] {
            seen.modal = osoby->isVisible() && osoby->isModal();
            seen.tab = osoby->TabControl1->currentIndex();
            seen.person = persons().value(u"ID"_qs).toInt();
            osoby->close();
        });
        click();
        return seen;
    };
    const int first = [&] {
        persons().setFiltered(false);
        return persons().valueAt(0, persons().fieldIndex(u"ID"_qs)).toInt();
    }();
    auto s = opened([&] { QTest::mouseClick(static_cast<QPushButton*>(window->control(u"CornerButton2"_qs)), Qt::LeftButton); });
    EXPECT_TRUE(s.modal);
    EXPECT_EQ(s.tab, 0);
    EXPECT_EQ(s.person, first);

    s = opened([&] { QTest::mouseClick(window->FrameUlozOsoby1->CornerButton17, Qt::LeftButton); });
    EXPECT_EQ(s.tab, 2);
    EXPECT_EQ(s.person, 101);
    EXPECT_FALSE(NoteTabRequested);

    s = opened([&] { QTest::mouseClick(window->FrameUlozOsoby1->CornerButton15, Qt::LeftButton); });
    EXPECT_EQ(s.tab, 0);
    EXPECT_EQ(s.person, 101);

    // The event detail: the events tab of the event's person at that event.
    Persons[4].ID = 5001;
    s = opened([&] { run([&] { window->ButtEventDetailClick(); }); });
    EXPECT_EQ(events().value(u"ID"_qs).toInt(), 5001);
    EXPECT_EQ(s.tab, 1);
    EXPECT_EQ(s.person, 103);
    EXPECT_FALSE(EventsTabRequested);

    // Ctrl+N in the natal mode starts a new person; in the here-and-now mode nothing opens.
    bool newRow = false;
    QTimer::singleShot(0, osoby, [&] {
        newRow = persons().state() == db::DatasetState::Insert;
        osoby->close();
    });
    window->MenuItem9->trigger();
    EXPECT_TRUE(newRow);
    run([&] { window->CornerButton6Click(); });
    ASSERT_EQ(ChartMode, 0);
    window->MenuItem9->trigger();
    EXPECT_FALSE(osoby->isVisible());

    // The time-changes window from its command.
    bool lcModal = false;
    QTimer::singleShot(0, lc, [&] {
        lcModal = lc->isVisible() && lc->isModal();
        lc->close();
    });
    QTest::mouseClick(static_cast<QPushButton*>(window->control(u"CornerButton4"_qs)), Qt::LeftButton);
    EXPECT_TRUE(lcModal);
}

// Ctrl+S saves the slot and F12 saves it as a new person in the natal and
// partner modes only; elsewhere the keys do nothing.
TEST_F(PersonsTest, SaveKeysPerMode)
{
    startWithWindows();
    const struct {
        int mode;
        bool acts;
    } cases[] = {{2, true}, {3, true}, {4, false}, {0, false}};
    for (const auto& c : cases) {
        loadPerson(103);
        if (c.mode == 3) run([&] { window->Label4Click(); }), loadPerson(103);
        if (c.mode == 4) run([&] { window->Label5Click(); });
        if (c.mode == 0) run([&] { window->CornerButton6Click(); });
        ASSERT_EQ(ChartMode, c.mode);
        const QString renamed = u"Renamed %1"_qs.arg(c.mode);
        Persons[ChartMode].Jmeno = renamed;
        const int before = sqlValue("personal.dbm", u"select count(*) from Osoby"_qs).toInt();
        window->MenuItem7->trigger();
        EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Osoby where Jmeno = ?"_qs, {renamed}).toInt(), c.acts ? 1 : 0) << c.mode;
        window->MenuItem8->trigger();
        EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Osoby"_qs).toInt(), before + (c.acts ? 1 : 0)) << c.mode;
        run([&] { window->Label3Click(); });
        if (window->CheckTadyTed->isChecked()) run([&] { window->CornerButton6Click(); });
    }
}

// A name of 10,000 characters and an address memo of 1 MB, pasted, are
// stored whole.
TEST_F(PersonsTest, LongNameAndMemoAreKeptWhole)
{
    startWithWindows();
    showPersons(103);
    const QString name = QString(10000, u'Ž');
    // 1 MB in lines of 64 characters.
    const QString memo = (QString(63, u'm') + u'\n').repeated((1 << 20) / 64);
    for (QWidget* field : {static_cast<QWidget*>(osoby->EditJmeno), static_cast<QWidget*>(osoby->MemoAdresa)}) {
        QGuiApplication::clipboard()->setText(field == osoby->EditJmeno ? name : memo);
        field->setFocus();
        QTest::keySequence(field, QKeySequence::SelectAll);
        QTest::keySequence(field, QKeySequence::Paste);
    }
    run([&] { osoby->BtnUlozitClick(); });
    EXPECT_EQ(personColumn("Jmeno", 103).toString(), name);
    EXPECT_EQ(personColumn("Adresa", 103).toString().size(), memo.size());
}

// The places window's openers initialise the persons window without
// showing it or leaving it open.
TEST_F(PersonsTest, InitialisedWithoutShowing)
{
    startWithWindows();
    ASSERT_FALSE(PersonsFormInitialised);
    InitialisePersonsForm();
    EXPECT_TRUE(PersonsFormInitialised);
    EXPECT_FALSE(PersonsFormOpen);
    EXPECT_FALSE(osoby->isVisible());
}

// The zone label of a birth in Praha follows the shipped clock changes:
// around each change of 1996 to ThisYear + 5 it shows what the system's
// time-zone database gives for Europe/Prague.
TEST_F(PersonsTest, PrahaZoneLabelsAgainstTheTimeZoneDatabase)
{
    startWithWindows();
    const QVariant praha = sqlValue("personal.dbm", u"select ID from Mista where NazevCZ = 'Praha'"_qs);
    ASSERT_TRUE(praha.isValid());
    showPersons(103);
    run([&] { osoby->BtnOpravClick(); });
    ASSERT_TRUE(places().locate(u"ID"_qs, praha));
    run([&] { osoby->GridMistaClick(); });
    const QTimeZone prague("Europe/Prague");
    for (int y = 1996; y <= ThisYear + 5; ++y) {
        const QDateTime spring = prague.nextTransition(QDateTime(QDate(y, 1, 1), QTime(0, 0), Qt::UTC)).atUtc;
        const QDateTime autumn = prague.nextTransition(spring).atUtc;
        const QList<QDateTime> moments = {QDateTime(spring.date(), QTime(1, 59)), QDateTime(spring.date(), QTime(3, 0)),
                                          QDateTime(autumn.date(), QTime(1, 59)), QDateTime(autumn.date(), QTime(3, 1)),
                                          QDateTime(QDate(y, 1, 15), QTime(12, 0)), QDateTime(QDate(y, 7, 15), QTime(12, 0))};
        for (const QDateTime& local : moments) {
            osoby->DateEdit1->setDate(local.date());
            osoby->TimeEdit1->setTime(local.time());
            run([&] { osoby->UpdateEditedZone(); });
            const double expected = QDateTime(local.date(), local.time(), prague).offsetFromUtc() / 3600.0;
            EXPECT_DOUBLE_EQ(EditedZone, expected) << local.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(osoby->LabelZona->text(), PhraseText(1207) + u' ' + FormatZoneOffset(expected));
        }
    }
}

// Date fields follow the interface's locale rule: the user's locale when
// it speaks the interface language.
TEST_F(PersonsTest, DateFieldsInBritishEnglish)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    startWithWindows(u"2"_qs);
    showPersons(103);
    EXPECT_EQ(osoby->DateEdit1->text(), u"01/01/2000"_qs);
    EXPECT_EQ(osoby->DateEdit1->parse(u"31/12/1999"_qs), QDate(1999, 12, 31));
}

TEST_F(PersonsTest, DateFieldsInCzech)
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    startWithWindows(u"0"_qs);
    showPersons(103);
    EXPECT_EQ(osoby->DateEdit1->text().remove(u' '), FormatShortDate(QDate(2000, 1, 1)).remove(u' '));
    EXPECT_TRUE(osoby->DateEdit1->text().contains(u'.'));
    EXPECT_EQ(osoby->DateEdit1->parse(u"31.12.1999"_qs), QDate(1999, 12, 31));
}

}  // namespace
}  // namespace caelivo

namespace caelivo {
namespace {

// Pictures of the windows for the notes of a change, in Czech and English:
// written only when CAELIVO_SCREENSHOTS names a folder.
class PersonsScreenshots : public testing::PersonsWindowFixture {};

TEST_F(PersonsScreenshots, WindowsInCzechAndEnglish)
{
    const QString folder = qEnvironmentVariable("CAELIVO_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAELIVO_SCREENSHOTS not set";
    for (const char* language : {"0", "2"}) {
        const QString tag = QString::fromLatin1(language) == u"0" ? u"cs"_qs : u"en"_qs;
        QLocale::setDefault(tag == u"cs" ? QLocale(QLocale::Czech, QLocale::CzechRepublic) : QLocale(QLocale::English, QLocale::UnitedKingdom));
        startWithWindows(QString::fromLatin1(language), [this] {
            sql("personal.dbm", u"update Osoby set Ulice = 'Dlouhá 12', Mesto = 'Praha', Mail = 'anna@example.cz', Web = 'www.example.cz' where ID = 103"_qs);
        });
        const auto shot = [&](QWidget* w, const QString& name) {
            QApplication::processEvents();
            const QString path = folder + u'/' + name + u'-' + tag + u".png"_qs;
            ASSERT_TRUE(w->grab().save(path)) << path.toStdString();
        };
        showPersons(103);
        shot(osoby, u"persons-basic"_qs);
        osoby->TabControl1->setCurrentIndex(1);
        shot(osoby, u"persons-events"_qs);
        osoby->TabControl1->setCurrentIndex(2);
        QTextCursor c(osoby->RichEditor->document());
        QTextCharFormat title;
        title.setFontWeight(QFont::Bold);
        title.setFontPointSize(16);
        c.insertText(u"Příliš žluťoučký kůň"_qs, title);
        c.insertBlock();
        QTextCharFormat body;
        body.setFontItalic(true);
        body.setForeground(QColor(0, 90, 160));
        c.insertText(u"úpěl ďábelské ódy – a note in italics, blue"_qs, body);
        c.insertBlock();
        QTextCharFormat under;
        under.setFontUnderline(true);
        c.insertText(u"Underlined line"_qs, under);
        shot(osoby, u"persons-note"_qs);
        osoby->close();

        TimeChangesRequest = {true, 9003, 2024};
        showTimeChanges();
        lc->TabControl1->setCurrentIndex(0);
        shot(lc, u"timechanges-state"_qs);
        lc->TabControl1->setCurrentIndex(1);
        RunHandler([&] { lc->Button5Click(); });
        shot(lc, u"timechanges-rule"_qs);
        NewStateMode = 0;
        newStat->show();
        shot(newStat, u"newstate"_qs);
        newStat->close();
        lc->close();
        closeWindowAndReset();
        ASSERT_TRUE(testing::copyDataFiles(dir.path()).isEmpty());
        QDir(dir.filePath(u"RTF"_qs)).removeRecursively();
    }
}

}  // namespace
}  // namespace caelivo
