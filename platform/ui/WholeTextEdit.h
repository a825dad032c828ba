// platform/ui/WholeTextEdit.h - a line edit whose text is taken whole.
//
// For short fields such as a date or a time: whatever brings the focus in
// (a click anywhere in the text, Tab, a shortcut, code) selects the whole
// text, so what the user types replaces it rather than landing beside the
// cursor.
#pragma once

#include <QLineEdit>

namespace caelivo::ui {

class WholeTextEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit WholeTextEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool selectOnPress_ = false;  // the focus came with a click
};

}  // namespace caelivo::ui
