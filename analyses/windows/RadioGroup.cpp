// analyses/windows/RadioGroup.cpp - radio buttons in columns.
#include "analyses/windows/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace caelivo {

// Lays out radio buttons in a fixed number of columns, at least one, and uses each item's position
// as its button id, so the id reported by a click is also the index that itemIndex and
// setItemIndex work with.
RadioGroup::RadioGroup(int columns, QWidget* parent)
    : QGroupBox(parent), grid_(new QGridLayout(this)), buttons_(new QButtonGroup(this)), columns_(std::max(1, columns))
{
    buttons_->setExclusive(true);
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

void RadioGroup::clearItems()
{
    for (QRadioButton* b : items_) {
        buttons_->removeButton(b);
        delete b;
    }
    items_.clear();
}

int RadioGroup::addItem(const QString& text)
{
    auto* button = new QRadioButton(text, this);
    const int index = int(items_.size());
    items_.append(button);
    buttons_->addButton(button, index);
    // Filled top to bottom, column by column, in columns of equal height.
    const int n = int(items_.size());
    // Rounded up: five items in two columns give (5 + 1) / 2 = 3 rows, so items 0 to 2 fill the
    // first column.
    const int rows = (n + columns_ - 1) / columns_;
    for (int i = 0; i < n; ++i) {
        grid_->removeWidget(items_[i]);
        grid_->addWidget(items_[i], i % rows, i / rows);
    }
    return index;
}

int RadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QRadioButton* b = items_.value(index)) b->setChecked(true);
}

}  // namespace caelivo
