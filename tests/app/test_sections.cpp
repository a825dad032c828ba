// The section switches of the main window and the person bar's save as:
// the temporary natal person, the partner and transit slots, refusals.
#include "app/ChartImage.h"
#include "app/FramePravy.h"
#include "app/Hover.h"
#include "core/Phrases.h"
#include "forms/HandlerGuard.h"
#include "forms/WindowFlags.h"
#include "tests/app/MainWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace caelivo {
namespace {

// Clicks the section labels and person bars of the real main window, or presses its function keys,
// and checks what follows in the globals ChartMode, Persons and TemporaryPersonId and in the rows
// of personal.dbm. Slot 0 of Persons is the here-and-now chart, 2 the natal person, 3 the partner
// and 4 the transit; an ID of -1 marks a slot without a stored person. Rows must be seeded or
// changed before start(). Row counts are mostly compared with one taken just before the action, so
// they do not depend on how many people are seeded.
class SectionsTest : public caelivo::testing::MainWindowFixture {
protected:
    int personCount() { return window->tables().TableOsoby().recordCount(); }
    // A function key as the user presses it in the active main window.
    void press(Qt::Key key)
    {
        // Activation is asynchronous, so the key goes out only once the window is reported active.
        // A failed ASSERT leaves only this helper; the calling test runs on.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kHangMs));
        QTest::keyClick(window, key);
    }
    // Counts by a query of its own instead of through the window's tables, so it can also be asked
    // after FormClose().
    int storedPersonCount() { return sqlValue("personal.dbm", u"select count(*) from Osoby"_qs).toInt(); }
};

TEST_F(SectionsTest, PartnerFromHereAndNowStoresOneTemporaryPersonGoneAtExit)
{
    seedPeople();
    start();
    ASSERT_EQ(ChartMode, 0);
    ASSERT_EQ(Persons[2].ID, -1);
    const double hereAndNow = Persons[0].JD;
    const int before = storedPersonCount();

    QTest::mouseClick(window->Label4, Qt::LeftButton);
    EXPECT_EQ(ChartMode, 3);
    // The slot held -1 before the click; a positive ID means the person now has a row.
    EXPECT_GT(Persons[2].ID, 0);
    EXPECT_EQ(TemporaryPersonId, Persons[2].ID);
    EXPECT_EQ(storedPersonCount(), before + 1);
    EXPECT_DOUBLE_EQ(Persons[2].JD, hereAndNow);
    // The partner slot starts as a second copy of the natal person, so one click fills two slots
    // but adds one row.
    EXPECT_EQ(Persons[3].ID, Persons[2].ID);
    EXPECT_DOUBLE_EQ(Persons[3].JD, hereAndNow);
    EXPECT_FALSE(window->PanelUlozeno->isVisible());  // silent

    // Opening it again creates no second person.
    QTest::mouseClick(window->Label9, Qt::LeftButton);
    EXPECT_EQ(ChartMode, 4);
    EXPECT_EQ(storedPersonCount(), before + 1);

    ASSERT_TRUE(window->FormClose());
    EXPECT_EQ(storedPersonCount(), before);
}

TEST_F(SectionsTest, NoToTheSameNameStopsTheSwitchAndMarksNoOne)
{
    seedPeople();
    start();
    // The question about an equal name is expected although the letter case is mixed.
    Persons[0].Jmeno = u"ANNA novak"_qs;
    const int before = personCount();
    answer = kAnswerNo;
    QTest::mouseClick(window->Label5, Qt::LeftButton);
    // An empty phrase would make the comparison below say nothing about which message appeared.
    ASSERT_FALSE(PhraseText(1250).isEmpty());
    ASSERT_EQ(messages, QStringList{PhraseText(1250)});
    EXPECT_EQ(ChartMode, 0);
    EXPECT_EQ(personCount(), before);
    EXPECT_EQ(TemporaryPersonId, 0);
    EXPECT_EQ(Persons[2].ID, -1);
    EXPECT_FALSE(window->FramePravy1->LabelJmenoNativita->isReadOnly());

    // The refusal left the state as it was, so the same click can be repeated and now adds exactly
    // one person.
    answer = kAnswerYes;
    QTest::mouseClick(window->Label5, Qt::LeftButton);
    EXPECT_EQ(ChartMode, 4);
    EXPECT_EQ(personCount(), before + 1);
    EXPECT_EQ(TemporaryPersonId, Persons[2].ID);
}

TEST_F(SectionsTest, SaveAsOfANatalChartWithoutNameStoresNothing)
{
    seedPeople();
    start();
    loadPerson(103);
    // Without a name the click only opens the name field for typing: no row and no message.
    Persons[2].Jmeno.clear();
    const int before = personCount();
    QTest::mouseClick(window->FrameUlozOsoby1->CornerButton14, Qt::LeftButton);
    EXPECT_EQ(personCount(), before);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(window->FramePravy1->LabelJmenoNativita->isReadOnly());

    // With a name the same button stores a new row, and the slot moves from 103 to the new ID.
    Persons[2].Jmeno = u"Copy of 103"_qs;
    QTest::mouseClick(window->FrameUlozOsoby1->CornerButton14, Qt::LeftButton);
    EXPECT_EQ(personCount(), before + 1);
    EXPECT_NE(Persons[2].ID, 103);
    EXPECT_TRUE(window->PanelUlozeno->isVisible());
    EXPECT_EQ(TemporaryPersonId, 0);  // a person saved on purpose stays
}

TEST_F(SectionsTest, SaveWritesTheSlotBackAndAnUnstoredSlotStopsSilently)
{
    seedPeople();
    start();
    loadPerson(101);
    Persons[2].Jmeno = u"Anna Novakova"_qs;
    QTest::mouseClick(window->FrameUlozOsoby1->CornerButton13, Qt::LeftButton);
    EXPECT_EQ(sqlValue("personal.dbm", u"select Jmeno from Osoby where ID = 101"_qs).toString(), u"Anna Novakova");
    EXPECT_TRUE(window->PanelUlozeno->isVisible());
    EXPECT_EQ(window->MemoUlozeno->toPlainText(), PhraseText(1192));

    // The panel is still up from the save above; hidden here, it can only show again if the next
    // save reports success.
    window->PanelUlozeno->hide();
    const int before = personCount();
    Persons[2].ID = -1;
    RunHandler([this] { window->PersonBarSaveClick(window->FrameUlozOsoby1); });
    EXPECT_EQ(personCount(), before);
    EXPECT_FALSE(window->PanelUlozeno->isVisible());
    EXPECT_TRUE(messages.isEmpty());

    // A partner without a name: asked for in the partner frame, where the
    // name then entered reaches the slot.
    Persons[2].ID = 101;
    QTest::mouseClick(window->Label4, Qt::LeftButton);
    ASSERT_EQ(ChartMode, 3);
    Persons[3].Jmeno.clear();
    RunHandler([this] { window->PersonBarSaveClick(window->FrameUlozOsoby2); });
    QLineEdit* name = window->FramePravy2->LabelJmenoNativita;
    ASSERT_FALSE(name->isReadOnly());
    EXPECT_TRUE(window->FramePravy1->LabelJmenoNativita->isReadOnly());
    // Row 101 keeps its name, so the emptied name was not written over it.
    EXPECT_EQ(sqlValue("personal.dbm", u"select Jmeno from Osoby where ID = 101"_qs).toString(), u"Anna Novakova");
    name->setFocus();
    name->setText(u"Partner"_qs);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(Persons[3].Jmeno, u"Partner");
}

TEST_F(SectionsTest, TransitKeptForTheSameNatalPersonAndResetForAnother)
{
    seedPeople();
    start();
    loadPerson(101);
    QTest::mouseClick(window->Label5, Qt::LeftButton);
    ASSERT_EQ(ChartMode, 4);
    const double first = Persons[4].JD;
    // 2460431.5 is midnight UT of 1 May 2024, and 8/24 of a day brings it to about 2460431.8333.
    // The tolerance of 1e-6 day is roughly 0.09 seconds.
    EXPECT_NEAR(first, 2460431.5 + 8.0 / 24, 1e-6);  // now: 8:00 UT (10:00 in Prague)

    // The clock moves on while the natal person stays: coming back to the transit must show the
    // old moment, not the new one.
    now = now.addDays(3);
    press(Qt::Key_F5);
    ASSERT_EQ(ChartMode, 2);
    press(Qt::Key_F7);
    ASSERT_EQ(ChartMode, 4);
    EXPECT_DOUBLE_EQ(Persons[4].JD, first);

    // Back in the natal section first, so that the person loaded next becomes the natal one.
    press(Qt::Key_F5);
    loadPerson(103);
    press(Qt::Key_F7);
    EXPECT_NEAR(Persons[4].JD, first + 3, 1e-6);
    EXPECT_EQ(TemporaryPersonId, 0);
}

TEST_F(SectionsTest, NatalSectionAfterAnOuterHoverDrawsNoOuterItem)
{
    seedPeople();
    start();
    loadPerson(103);
    press(Qt::Key_F7);
    ASSERT_EQ(ChartMode, 4);
    settle();  // the sections open animated; the picture is redrawn at its final size
    // Finds the list entry of object 1. Entries count from 1, so 0 can mean not found.
    int sun = 0;
    for (int j = 1; j <= 30 && !sun; ++j)
        if (ObjectList[j].Cislo == 1) sun = j;
    // The stored position is the glyph's corner; half of GlyphSize on both axes puts the mouse on
    // its middle.
    const PointF g = GlyphPositions[4][sun];
    QTest::mouseMove(window->Image1, QPoint(int(g.x + GlyphSize / 2), int(g.y + GlyphSize / 2)));
    // An outer item is reported as 100 plus its list entry, so entry 1 gives 101.
    ASSERT_EQ(HoveredObject, 100 + sun);

    press(Qt::Key_F5);
    EXPECT_EQ(ChartMode, 2);
    EXPECT_EQ(DrawingHover(), 0);
    EXPECT_EQ(EffectiveHoverCode(window->LastHoveredObject), 0);
}

TEST_F(SectionsTest, NatalSectionOfACombinedChartOpensThePersonPicker)
{
    seedPeople();
    start();
    ChartMode = 1;
    Persons[2].ID = -2;
    Persons[1].ID = -2;
    QTest::mouseClick(window->Label3, Qt::LeftButton);
    EXPECT_TRUE(window->PanelOsoby->isVisible());
    EXPECT_EQ(ChartMode, 1);
    EXPECT_EQ(Persons[2].ID, -2);
}

TEST_F(SectionsTest, DeleteOfThePersonShown)
{
    seedPeople();
    // An event of person 101, put in before the start, to see that it goes together with its
    // person.
    sql("personal.dbm", u"insert into Event (ID, Nazev, Osoba, Misto, Zona, Datum) values (77, 'Wedding', 101, 990101, 1, 40000)"_qs);
    start();
    const auto stored = [&](int id) {
        return sqlValue("personal.dbm", u"select count(*) from Osoby where ID = ?"_qs, {id}).toInt() == 1;
    };
    // Old messages are dropped so that a test sees only those of this delete. The button must be
    // enabled, as click() on a disabled one does nothing.
    const auto remove = [&](TFrameUlozOsoby* bar) {
        messages.clear();
        ASSERT_TRUE(bar->CornerButton18->isEnabled());
        bar->CornerButton18->click();
    };

    // No keeps the person.
    loadPerson(103);
    answer = kAnswerNo;
    remove(window->FrameUlozOsoby1);
    EXPECT_EQ(messages, QStringList{PhraseText(1251)});
    EXPECT_TRUE(stored(103));
    EXPECT_EQ(Persons[2].ID, 103);

    // The partner goes, the natal person stays.
    answer = kAnswerYes;
    QTest::mouseClick(window->Label4, Qt::LeftButton);
    ASSERT_EQ(ChartMode, 3);
    // In the partner section the loaded person lands in slot 3, and 103 stays in slot 2.
    loadPerson(101);
    ASSERT_EQ(Persons[3].ID, 101);
    remove(window->FrameUlozOsoby2);
    EXPECT_FALSE(stored(101));
    EXPECT_EQ(sqlValue("personal.dbm", u"select count(*) from Event where Osoba = 101"_qs).toInt(), 0);
    EXPECT_EQ(ChartMode, 2);
    EXPECT_EQ(Persons[2].ID, 103);
    EXPECT_EQ(Persons[3].ID, -1);
    EXPECT_EQ(window->MemoUlozeno->toPlainText(), PhraseText(1252));

    // The natal person goes: the here-and-now chart and the person picker.
    window->TimerTadyTed->stop();
    remove(window->FrameUlozOsoby1);
    EXPECT_FALSE(stored(103));
    EXPECT_EQ(Persons[2].ID, -1);
    EXPECT_EQ(ChartMode, 0);
    EXPECT_TRUE(window->CheckTadyTed->isChecked());
    // The timer was stopped by hand above, so only the delete can have started it again.
    EXPECT_TRUE(window->TimerTadyTed->isActive());
    EXPECT_TRUE(window->PanelOsoby->isVisible());
    EXPECT_EQ(Persons[0].MistoID, 479);
    EXPECT_FALSE(window->FrameUlozOsoby1->CornerButton18->isEnabled());

    // The here-and-now chart is no stored person.
    window->HideAllPopups();
    // The button was just found disabled; it is enabled by force to reach the handler's own
    // refusal.
    window->FrameUlozOsoby1->CornerButton18->setEnabled(true);
    const int before = storedPersonCount();
    remove(window->FrameUlozOsoby1);
    EXPECT_EQ(storedPersonCount(), before);
    EXPECT_EQ(window->MemoUlozeno->toPlainText(), PhraseText(1253));
}

TEST_F(SectionsTest, TheLastPersonIsNotDeleted)
{
    seedPeople();
    sql("personal.dbm", u"delete from Osoby where ID <> 103"_qs);
    start();
    loadPerson(103);
    window->FrameUlozOsoby1->CornerButton18->click();
    // The order counts: the question comes first, and the refusal only after it has been answered.
    EXPECT_EQ(messages, (QStringList{PhraseText(1251), PhraseText(1209)}));
    EXPECT_EQ(storedPersonCount(), 1);
    EXPECT_EQ(Persons[2].ID, 103);
    EXPECT_EQ(ChartMode, 2);
    EXPECT_FALSE(window->PanelUlozeno->isVisible());
}

}  // namespace
}  // namespace caelivo
