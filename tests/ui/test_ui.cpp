// The controls of platform/ui: the date field for years 1 to 9999, the
// check group in columns and the combo box for long names.
#include "platform/ui/CheckGroup.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/NameCombo.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGridLayout>
#include <QHelpEvent>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using caelivo::ui::CheckGroup;
using caelivo::ui::DateEdit;
using caelivo::ui::NameCombo;

namespace {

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
    edit.clearDate();
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_FALSE(edit.date().isValid());
}

TEST(DateEdit, ReadsThreeNumbersInTheLocaleOrder)
{
    DateEdit cz;
    cz.setDateLocale(czech);
    DateEdit us;
    us.setDateLocale(american);
    const struct {
        DateEdit* edit;
        const char* text;
        QDate expected;  // invalid: no date
    } cases[] = {
        {&cz, "5.3.1850", QDate(1850, 3, 5)},
        {&cz, "05. 03. 1850", QDate(1850, 3, 5)},
        {&cz, "31.12.3050", QDate(3050, 12, 31)},
        {&cz, "1.1.0", QDate(1, 1, 1)},          // year 0: the first day there is
        {&cz, "1.1.123456", QDate(9999, 12, 31)},
        {&cz, "31.2.2000", QDate()},
        {&cz, "5.3", QDate()},
        {&cz, "", QDate()},
        {&us, "3/5/1850", QDate(1850, 3, 5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.edit->parse(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(DateEdit, TypedDateIsTakenOnEnterAndUnreadableTextGoesBack)
{
    DateEdit edit;
    edit.setDateLocale(czech);
    edit.setDate(QDate(2000, 1, 1));
    QSignalSpy changed(&edit, &DateEdit::dateChanged);
    edit.show();
    edit.setFocus();

    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("5.3.1850"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.date(), QDate(1850, 3, 5));
    ASSERT_EQ(changed.count(), 1);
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
    auto* grid = static_cast<QGridLayout*>(group.layout());
    // 25 items in 3 columns: 9 rows, item 9 heads the second column.
    int row = 0, column = 0, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(group.item(9)), &row, &column, &rs, &cs);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    grid->getItemPosition(grid->indexOf(group.item(24)), &row, &column, &rs, &cs);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(column, 2);

    group.clearItems();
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
    group.setChecked(1, true);
    EXPECT_TRUE(group.isChecked(1));
    EXPECT_EQ(toggled.count(), 0);

    group.show();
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
    NarrowBox()
    {
        for (int i = 1; i <= 20; ++i) box.addItem(QStringLiteral("Name %1").arg(i));
        box.addItem(kLongName);
        layout.addWidget(&box);
        panel.setFixedWidth(140);
        panel.show();
    }
    QWidget panel;
    QVBoxLayout layout{&panel};
    NameCombo box{&panel};
};

QString tipOf(NameCombo& box)
{
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&box, &tip);
    return box.toolTip();
}

TEST(NameCombo, LongNamesDoNotWidenTheLayout)
{
    NarrowBox n;
    EXPECT_LT(n.box.minimumSizeHint().width(), n.box.fontMetrics().horizontalAdvance(kLongName));
    EXPECT_LE(n.box.width(), 140);
}

TEST(NameCombo, ClosedBoxShowsWhatFitsAndTipsTheWholeName)
{
    NarrowBox n;
    n.box.setCurrentIndex(20);
    const QString shown = n.box.shownText();
    ASSERT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_TRUE(kLongName.startsWith(shown.chopped(1)));
    EXPECT_EQ(tipOf(n.box), kLongName);

    // Chosen or renamed without signals, as a program does: the tip follows.
    {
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    const QModelIndex longest = list->model()->index(20, 0);
    EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(longest).width());
    EXPECT_GT(list->width(), n.box.width());
    n.box.hidePopup();
}

}  // namespace
