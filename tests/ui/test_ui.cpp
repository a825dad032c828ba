// The controls of platform/ui: the date field for years 1 to 9999 and the
// check group in columns.
#include "platform/ui/CheckGroup.h"
#include "platform/ui/DateEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using caelivo::ui::CheckGroup;
using caelivo::ui::DateEdit;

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

}  // namespace
