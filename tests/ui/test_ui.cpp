// The controls of platform/ui: the date field for years 1 to 9999, the time
// field, the check group in columns and the combo box for long names.
#include "platform/ui/CheckGroup.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/NameCombo.h"
#include "platform/ui/TimeEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QGridLayout>
#include <QHelpEvent>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using caelivo::ui::CheckGroup;
using caelivo::ui::DateEdit;
using caelivo::ui::NameCombo;
using caelivo::ui::TimeEdit;

namespace {

// The two locales differ in order and separator: "5.3.1850" in Czech and "3/5/1850" in American
// are both 5 March 1850.
const QLocale czech(QLocale::Czech, QLocale::Czechia);
const QLocale american(QLocale::English, QLocale::UnitedStates);

TEST(DateEdit, ShowsEveryYearWithFourDigits)
{
    DateEdit edit;
    edit.setDateLocale(czech);
    EXPECT_EQ(edit.displayFormat(), u"dd.MM.yyyy");
    const struct {
        QDate date;
        const char* shown;
    } cases[] = {
        {QDate(1, 1, 1), "01.01.0001"},
        {QDate(99, 7, 4), "04.07.0099"},
        {QDate(1752, 9, 2), "02.09.1752"},
        {QDate(3000, 12, 31), "31.12.3000"},
    };
    for (const auto& c : cases) {
        edit.setDate(c.date);
        EXPECT_EQ(edit.text().toStdString(), c.shown);
        EXPECT_EQ(edit.date(), c.date);
    }
    // A field can be without a date: it then shows no text and returns an invalid QDate.
    edit.clearDate();
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_FALSE(edit.date().isValid());
}

TEST(DateEdit, ReadsOnlyItsFormatAndItsYears)
{
    DateEdit cz;
    cz.setDateLocale(czech);
    cz.setYearRange(1, 3000);
    DateEdit us;
    us.setDateLocale(american);
    DateEdit sk;
    // This format has spaces after the dots, yet the table expects "5.3.1850" without them to be
    // read.
    sk.setDateFormat(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("d. M. yyyy"));
    using Fault = DateEdit::Fault;
    // The faults tell three failures apart. Text of the wrong shape, with a sign or with another
    // separator is NotADate. A year outside the field's range is YearOutOfRange, reported as
    // typed, even 123456. A day missing from the calendar is NoSuchDay, as 29.2.1900, since 1900
    // was no leap year.
    const struct {
        DateEdit* edit;
        const char* text;
        QDate expected;  // invalid: refused
        Fault fault;
        int year;
    } cases[] = {
        {&cz, "5.3.1850", QDate(1850, 3, 5), Fault::None, 1850},
        {&cz, " 05. 03. 1850 ", QDate(1850, 3, 5), Fault::None, 1850},
        {&cz, "31.12.3000", QDate(3000, 12, 31), Fault::None, 3000},
        {&cz, "1.1.1", QDate(1, 1, 1), Fault::None, 1},
        {&cz, "31.12.3050", QDate(), Fault::YearOutOfRange, 3050},
        {&cz, "1.1.0", QDate(), Fault::YearOutOfRange, 0},
        {&cz, "1.1.123456", QDate(), Fault::YearOutOfRange, 123456},
        {&cz, "31.2.2000", QDate(), Fault::NoSuchDay, 2000},
        {&cz, "29.2.1900", QDate(), Fault::NoSuchDay, 1900},
        {&cz, "0.5.1990", QDate(), Fault::NoSuchDay, 1990},
        {&cz, "15.5.-5", QDate(), Fault::NotADate, 0},
        {&cz, "-5.-5.-5", QDate(), Fault::NotADate, 0},
        {&cz, "+5.5.1990", QDate(), Fault::NotADate, 0},
        {&cz, "05/03/1850", QDate(), Fault::NotADate, 0},
        {&cz, "5.3", QDate(), Fault::NotADate, 0},
        {&cz, "5.3.1850.", QDate(), Fault::NotADate, 0},
        {&cz, "abc", QDate(), Fault::NotADate, 0},
        {&cz, "", QDate(), Fault::NotADate, 0},
        {&us, "3/5/1850", QDate(1850, 3, 5), Fault::None, 1850},
        {&us, "3.5.1850", QDate(), Fault::NotADate, 0},
        {&us, "1/1/5000", QDate(5000, 1, 1), Fault::None, 5000},  // the default range: 1 to 9999
        {&sk, "5.3.1850", QDate(1850, 3, 5), Fault::None, 1850},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DateEdit::Reading r = c.edit->read(QString::fromUtf8(c.text));
        EXPECT_EQ(r.date, c.expected);
        EXPECT_EQ(r.fault, c.fault);
        // The year has a meaning once the text was split into numbers; for NotADate the zeros in
        // the table are fillers and are not compared.
        if (c.fault != Fault::NotADate) {
            EXPECT_EQ(r.year, c.year);
        }
        // parse must agree with read: the same date, or an invalid one wherever read reports a
        // fault.
        EXPECT_EQ(c.edit->parse(QString::fromUtf8(c.text)), c.expected);
    }
}

// A refused text: the field shows its date again and says why, once.
TEST(DateEdit, RefusedTextIsReportedAndTheDateStays)
{
    DateEdit edit;
    edit.setDateLocale(czech);
    edit.setYearRange(1, 3000);
    edit.setDate(QDate(2000, 1, 1));
    QSignalSpy refused(&edit, &DateEdit::refused);
    QSignalSpy edited(&edit, &DateEdit::dateEdited);
    edit.show();
    edit.setFocus();
    // Selects the shown date so that the typed keys replace it and are not added to it.
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("1.1.3001"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.date(), QDate(2000, 1, 1));
    EXPECT_EQ(edit.text(), u"01.01.2000");
    ASSERT_EQ(refused.count(), 1);
    // The signal carries the fault, the text as typed and the year. The text has to come from the
    // signal, because the field already shows the old date again.
    EXPECT_EQ(refused[0][0].value<DateEdit::Fault>(), DateEdit::Fault::YearOutOfRange);
    EXPECT_EQ(refused[0][1].toString(), u"1.1.3001");
    EXPECT_EQ(refused[0][2].toInt(), 3001);
    QTest::keyClick(&edit, Qt::Key_Return);  // the shown date again: nothing to refuse
    EXPECT_EQ(refused.count(), 1);
    // dateEdited stands for a date the user entered successfully, so a refused text must not send
    // it.
    EXPECT_EQ(edited.count(), 0);
}

TEST(TimeEdit, ReadsHoursAndMinutesOfTheDayOnly)
{
    // Hours may have one digit, minutes need two, and the separator may be a colon, a dot or
    // missing when there are four digits. Spaces around the numbers are ignored. 23:59 is the last
    // time taken, and seconds are refused.
    const struct {
        const char* text;
        QTime expected;  // invalid: refused
    } cases[] = {
        {"14:15", QTime(14, 15)}, {"9:05", QTime(9, 5)},  {" 09 : 05 ", QTime(9, 5)}, {"14.15", QTime(14, 15)},
        {"1415", QTime(14, 15)},  {"0:00", QTime(0, 0)},  {"23:59", QTime(23, 59)},   {"24:00", QTime()},
        {"25:99", QTime()},       {"12:60", QTime()},    {"9:5", QTime()},            {"-1:00", QTime()},
        {"abc", QTime()},         {"14", QTime()},       {"14:15:30", QTime()},       {"", QTime()},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeEdit::parse(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// A click anywhere in the field selects the whole time, so typing replaces
// it; a time left as shown keeps its seconds.
TEST(TimeEdit, TypingReplacesTheWholeTime)
{
    // Both fields sit in one window so that focus can move between them, which is what ends an
    // edit here. The window is their parent and deletes them.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new TimeEdit(&window);
    auto* otherField = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(otherField);
    TimeEdit& edit = *field;
    QLineEdit& other = *otherField;
    // The seconds are set on purpose: the field shows 08:30, and the 45 tells later whether the
    // time was read back from its text.
    edit.setTime(QTime(8, 30, 45));
    window.show();
    window.activateWindow();
    // Focus changes reach the fields only in an active window, so the test waits for it and stops
    // if it does not come.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy edited(&edit, &TimeEdit::timeEdited);
    QSignalSpy refused(&edit, &TimeEdit::refused);

    other.setFocus();
    // Clicks near the right edge, where a line edit would normally just put the cursor behind the
    // text, so the selection must come from the field itself.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
    EXPECT_EQ(edit.selectedText(), u"08:30");
    QTest::keyClick(&edit, Qt::Key_Tab);  // left unchanged
    // The text was not touched, so the time is not read again from "08:30", which would lose the
    // 45 seconds.
    EXPECT_EQ(edit.time(), QTime(8, 30, 45));

    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
    QTest::keyClicks(&edit, QStringLiteral("14:15"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.time(), QTime(14, 15));
    // One signal from two visits: leaving the field unchanged with Tab did not count as an edit.
    EXPECT_EQ(edited.count(), 1);

    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("25:99"));
    other.setFocus();  // leaving finishes the edit too
    EXPECT_EQ(edit.time(), QTime(14, 15));
    EXPECT_EQ(edit.text(), u"14:15");
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused[0][0].toString(), u"25:99");
}

TEST(DateEdit, TypedDateIsTakenOnEnterAndUnreadableTextGoesBack)
{
    DateEdit edit;
    edit.setDateLocale(czech);
    edit.setDate(QDate(2000, 1, 1));
    // Connected after the first setDate, so the counts below start with the typed date.
    QSignalSpy changed(&edit, &DateEdit::dateChanged);
    edit.show();
    edit.setFocus();

    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("5.3.1850"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.date(), QDate(1850, 3, 5));
    ASSERT_EQ(changed.count(), 1);
    // The typed "5.3.1850" is taken and then shown again in the field's own format, with leading
    // zeros.
    EXPECT_EQ(edit.text(), u"05.03.1850");

    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("31.2.1850"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.date(), QDate(1850, 3, 5));
    EXPECT_EQ(edit.text(), u"05.03.1850");
    EXPECT_EQ(changed.count(), 1);

    edit.setDate(QDate(1850, 3, 5));  // the same date: no change
    EXPECT_EQ(changed.count(), 1);
}

TEST(CheckGroup, FillsColumnsTopToBottom)
{
    CheckGroup group;
    group.setColumns(3);
    for (int i = 0; i < 25; ++i) group.addItem(QString::number(i));
    // The cast relies on the group using a QGridLayout; another layout class in CheckGroup would
    // make it invalid.
    auto* grid = static_cast<QGridLayout*>(group.layout());
    // 25 items in 3 columns: 9 rows, item 9 heads the second column.
    int row = 0, column = 0, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(group.item(9)), &row, &column, &rs, &cs);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    // Item 24 is 2 x 9 + 6, hence row 6 of the third column; the last column stays shorter than
    // the others.
    grid->getItemPosition(grid->indexOf(group.item(24)), &row, &column, &rs, &cs);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(column, 2);

    group.clearItems();
    // After clearing, an index without an item gives a null pointer, so callers have to check what
    // item() returns.
    EXPECT_EQ(group.count(), 0);
    EXPECT_EQ(group.item(0), nullptr);
    group.setChecked(3, true);  // no such item: nothing happens
}

TEST(CheckGroup, OnlyTheUserEmitsChanges)
{
    CheckGroup group;
    group.addItem(QStringLiteral("Sun"));
    group.addItem(QStringLiteral("Moon"));
    QSignalSpy toggled(&group, &CheckGroup::itemToggled);
    // A change made by the program sets the box without a signal, so code that fills the group
    // does not react to its own changes.
    group.setChecked(1, true);
    EXPECT_TRUE(group.isChecked(1));
    EXPECT_EQ(toggled.count(), 0);

    group.show();
    // Clicks 6 pixels from the left, on the check mark's box, at half height. The signal gives the
    // item's index and its new state.
    QTest::mouseClick(group.item(0), Qt::LeftButton, {}, QPoint(6, group.item(0)->height() / 2));
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled[0][0].toInt(), 0);
    EXPECT_TRUE(toggled[0][1].toBool());

    group.setItemEnabled(1, false);
    EXPECT_FALSE(group.isItemEnabled(1));
}

const QString kLongName = QStringLiteral("Equal houses, Ascendant on the cusp of house 11 and more");

// A box narrower than its longest name, as in a side panel.
struct NarrowBox {
    // "Name 1" to "Name 20" take indexes 0 to 19, so the long name has index 20, which the tests
    // below use. The fixed 140 pixels of the panel are too narrow for it.
    NarrowBox()
    {
        for (int i = 1; i <= 20; ++i) box.addItem(QStringLiteral("Name %1").arg(i));
        box.addItem(kLongName);
        layout.addWidget(&box);
        panel.setFixedWidth(140);
        panel.show();
    }
    // The order of these members matters. The panel is built first, as the other two need it, and
    // destroyed last, so the box has left its parent by then and is not deleted a second time.
    QWidget panel;
    QVBoxLayout layout{&panel};
    NameCombo box{&panel};
};

// Sends the tool tip request first and reads the property afterwards, so a tip that is set just
// when it is asked for counts as well.
QString tipOf(NameCombo& box)
{
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&box, &tip);
    return box.toolTip();
}

TEST(NameCombo, LongNamesDoNotWidenTheLayout)
{
    NarrowBox n;
    // The smallest width must not follow the longest name, or the layout would be forced wider
    // than the panel.
    EXPECT_LT(n.box.minimumSizeHint().width(), n.box.fontMetrics().horizontalAdvance(kLongName));
    EXPECT_LE(n.box.width(), 140);
}

TEST(NameCombo, ClosedBoxShowsWhatFitsAndTipsTheWholeName)
{
    NarrowBox n;
    n.box.setCurrentIndex(20);
    const QString shown = n.box.shownText();
    ASSERT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    // Without its last character, the ellipsis, the shown text must be the beginning of the name:
    // it is cut at the end, not in the middle.
    EXPECT_TRUE(kLongName.startsWith(shown.chopped(1)));
    EXPECT_EQ(tipOf(n.box), kLongName);

    // Chosen or renamed without signals, as a program does: the tip follows.
    {
        // While the box's signals are blocked, nothing that listens to them can renew the tip, so
        // the tip must come from the current item itself.
        const QSignalBlocker quiet(&n.box);
        n.box.setCurrentIndex(0);
    }
    EXPECT_EQ(n.box.shownText(), u"Name 1");
    EXPECT_EQ(tipOf(n.box), u"Name 1");
    n.box.setItemText(0, QStringLiteral("Renamed"));
    EXPECT_EQ(tipOf(n.box), u"Renamed");
}

TEST(NameCombo, OpenListIsWideEnoughForTheLongestName)
{
    NarrowBox n;
    n.box.showPopup();
    QAbstractItemView* list = n.box.view();
    // The popup may appear a little later, so the event loop runs until the list is visible; its
    // widths are measured after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    const QModelIndex longest = list->model()->index(20, 0);
    // Measures the viewport, because the list's full width can include a frame and a scroll bar
    // that take room from the names.
    EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(longest).width());
    EXPECT_GT(list->width(), n.box.width());
    n.box.hidePopup();
}

}  // namespace

// A view over a table whose rows wait for their first use reads none of
// them: it stays empty until a reload after something has read them, and
// then shows them all.
TEST(DatasetModel, ShowsATableWaitingForItsFirstUseOnlyOnceItsRowsAreRead)
{
    // Declared first and so destroyed last: the view goes before its model, the model before the
    // dataset, the dataset before the connection, and the folder is removed at the very end.
    QTemporaryDir dir;
    QFile empty(dir.filePath(u"test.db"_qs));  // an empty file is an empty database
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    caelivo::db::Connection file;
    file.open(dir.filePath(u"test.db"_qs), caelivo::db::OpenMode::ReadWrite);
    file.exec(u"CREATE TABLE Mista(ID INTEGER PRIMARY KEY, Nazev TEXT)"_qs);
    file.exec(u"INSERT INTO Mista VALUES (1, 'Praha'), (2, 'Brno')"_qs);
    caelivo::db::Dataset places(u"Mista"_qs);
    // Names the table without reading it; rowsRead() stays false until something needs a row.
    places.openTableOnFirstUse(file, u"Mista"_qs);

    caelivo::ui::DatasetModel model(places);
    QTableView view;
    view.setModel(&model);
    model.setFields({u"Nazev"_qs});
    // Selecting the current record, showing the view and handling its events must not trigger the
    // first read, which the two checks below confirm.
    model.selectCurrent(&view);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(places.rowsRead());

    // Looking for a record needs the rows, so this is the first use. It also makes Brno, with ID
    // 2, the current record.
    ASSERT_TRUE(places.locate(u"ID"_qs, 2));
    model.reload();
    model.selectCurrent(&view);
    // Stops the test unless both rows are there, since the checks below address them by index.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), u"Praha"_qs);
    // The selection follows the dataset's current record: Brno is the second row, index 1.
    EXPECT_EQ(view.currentIndex().row(), 1);
}
