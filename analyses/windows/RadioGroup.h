// analyses/windows/RadioGroup.h - a captioned group of radio buttons in
// columns, one item always chosen once there are items.
#pragma once

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace caelivo {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(int columns, QWidget* parent = nullptr);

    void clearItems();
    int addItem(const QString& text);
    int count() const { return int(items_.size()); }
    int itemIndex() const;          // -1 when none is chosen
    void setItemIndex(int index);   // emits nothing
    QRadioButton* item(int index) const { return items_.value(index); }

signals:
    // The user chose an item.
    void itemClicked(int index);

private:
    QGridLayout* grid_;
    QButtonGroup* buttons_;
    QList<QRadioButton*> items_;
    int columns_;
};

}  // namespace caelivo
