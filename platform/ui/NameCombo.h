// platform/ui/NameCombo.h - a combo box for long names in a narrow panel.
//
// The closed box shows as much of the chosen name as fits, ending in "…"
// when it is cut, and gives the whole name as its tool tip. The open list is
// at least as wide as its longest name, so every name can be read there.
#pragma once

#include <QComboBox>
#include <QString>

namespace caelivo::ui {

class NameCombo : public QComboBox {
    Q_OBJECT
public:
    explicit NameCombo(QWidget* parent = nullptr);

    // The text the closed box shows: the current name, elided to the width
    // of the box's text field.
    QString shownText() const;
    // The width the open list needs to show every name whole.
    int listWidthNeeded() const;

    void showPopup() override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace caelivo::ui
