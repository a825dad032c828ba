// platform/ui/WholeTextEdit.h - a line edit whose text is taken whole.
//
// For short fields such as a date or a time: whatever brings the focus in
// (a click anywhere in the text, Tab, a shortcut, code) selects the whole
// text, and the first character typed into a text as shown replaces it
// whole wherever the cursor stands, so a typed value never mixes with the
// old one.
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool selectOnPress_ = false;  // the focus came with a click
};

}  // namespace caelivo::ui
