// platform/ui/CheckGroup.h - a captioned group of check boxes in columns.
//
// Items are filled top to bottom, column by column. Setting an item from code
// emits nothing; only a click by the user emits itemToggled, so loading the
// group from the settings never writes them back.
#pragma once

#include <QGroupBox>
#include <QList>

class QCheckBox;
class QGridLayout;

namespace caelivo::ui {

class CheckGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit CheckGroup(QWidget* parent = nullptr);

    void setColumns(int columns);   // at least 1
    int columns() const { return columns_; }

    void clearItems();
    // Adds an unchecked item; returns its index.
    int addItem(const QString& text);
    int count() const { return int(items_.size()); }

    QString itemText(int index) const;
    void setItemText(int index, const QString& text);
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    bool isItemEnabled(int index) const;
    void setItemEnabled(int index, bool enabled);
    QCheckBox* item(int index) const;

signals:
    void itemToggled(int index, bool checked);

private:
    void arrange();

    QGridLayout* grid_;
    QList<QCheckBox*> items_;
    int columns_ = 1;
};

}  // namespace caelivo::ui
