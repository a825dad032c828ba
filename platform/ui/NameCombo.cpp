// platform/ui/NameCombo.cpp - a combo box for long names in a narrow panel.
#include "platform/ui/NameCombo.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace caelivo::ui {

NameCombo::NameCombo(QWidget* parent) : QComboBox(parent)
{
    // The box takes the width its layout gives it; the longest name does not
    // widen it (and with it the panel).
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
}

QString NameCombo::shownText() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width());
}

int NameCombo::listWidthNeeded() const
{
    QAbstractItemView* list = view();
    int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    // The list scrolls when it holds more names than it shows at once.
    if (count() > maxVisibleItems()) width += list->verticalScrollBar()->sizeHint().width();
    return width;
}

void NameCombo::showPopup()
{
    view()->setMinimumWidth(listWidthNeeded());
    QComboBox::showPopup();
}

bool NameCombo::event(QEvent* e)
{
    // Set just before the tip shows, so it follows names renamed or chosen
    // while signals were blocked.
    if (e->type() == QEvent::ToolTip) setToolTip(currentText());
    return QComboBox::event(e);
}

void NameCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    opt.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

}  // namespace caelivo::ui
