// platform/ui/CheckGroup.cpp - check boxes in columns.
#include "platform/ui/CheckGroup.h"

#include <QCheckBox>
#include <QGridLayout>

#include <algorithm>

namespace caelivo::ui {

// Keeps check boxes in a list and places them in a grid, column by column. An item's index is its
// place in the list, and the grid is laid out anew after each added item or change of columns. The
// methods that take an index look the box up through item(), so an index out of range reads as
// empty or false and sets nothing.
CheckGroup::CheckGroup(QWidget* parent) : QGroupBox(parent), grid_(new QGridLayout(this))
{
    grid_->setContentsMargins(6, 4, 6, 4);
    grid_->setVerticalSpacing(2);
}

void CheckGroup::setColumns(int columns)
{
    // arrange() divides by this, so it must not become zero.
    columns_ = std::max(columns, 1);
    arrange();
}

void CheckGroup::clearItems()
{
    // Pointers obtained from item() dangle after this.
    for (QCheckBox* box : items_) {
        grid_->removeWidget(box);
        delete box;
    }
    items_.clear();
}

int CheckGroup::addItem(const QString& text)
{
    auto* box = new QCheckBox(text, this);
    const int index = int(items_.size());
    items_ << box;
    // clicked, unlike toggled, comes from the user only.
    connect(box, &QCheckBox::clicked, this, [this, box](bool checked) { emit itemToggled(int(items_.indexOf(box)), checked); });
    arrange();
    return index;
}

void CheckGroup::arrange()
{
    for (QCheckBox* box : items_) grid_->removeWidget(box);
    const int n = int(items_.size());
    // Rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and item 4 goes to row 1, column
    // 1.
    const int rows = std::max(1, (n + columns_ - 1) / columns_);
    for (int i = 0; i < n; ++i) grid_->addWidget(items_[i], i % rows, i / rows);
}

QCheckBox* CheckGroup::item(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QString CheckGroup::itemText(int index) const
{
    const QCheckBox* box = item(index);
    return box ? box->text() : QString();
}

void CheckGroup::setItemText(int index, const QString& text)
{
    if (QCheckBox* box = item(index)) box->setText(text);
}

bool CheckGroup::isChecked(int index) const
{
    const QCheckBox* box = item(index);
    return box && box->isChecked();
}

void CheckGroup::setChecked(int index, bool checked)
{
    if (QCheckBox* box = item(index)) box->setChecked(checked);
}

bool CheckGroup::isItemEnabled(int index) const
{
    const QCheckBox* box = item(index);
    // Also false while the whole group is disabled, whatever was set for the item.
    return box && box->isEnabled();
}

void CheckGroup::setItemEnabled(int index, bool enabled)
{
    if (QCheckBox* box = item(index)) box->setEnabled(enabled);
}

}  // namespace caelivo::ui
