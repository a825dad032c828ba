// platform/ui/WholeTextEdit.cpp - selects the whole text when the focus comes.
#include "platform/ui/WholeTextEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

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

void WholeTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Not modified: the text is as the field last showed it.
    const QString typed = event->text();
    if (!isModified() && !typed.isEmpty() && typed.front().isPrint()) selectAll();
    QLineEdit::keyPressEvent(event);
}

}  // namespace caelivo::ui
