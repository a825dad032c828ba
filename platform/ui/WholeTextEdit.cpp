// platform/ui/WholeTextEdit.cpp - selects the whole text when the focus comes.
#include "platform/ui/WholeTextEdit.h"

#include <QFocusEvent>

namespace caelivo::ui {

void WholeTextEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A click sets the cursor after the focus arrives: select on the press.
    selectOnPress_ = event->reason() == Qt::MouseFocusReason;
    if (!selectOnPress_) selectAll();
}

void WholeTextEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (selectOnPress_) {
        selectOnPress_ = false;
        selectAll();
    }
}

}  // namespace caelivo::ui
