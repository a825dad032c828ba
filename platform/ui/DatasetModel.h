// platform/ui/DatasetModel.h - the rows of a dataset shown in a Qt view.
//
// Row r of the model is position r of the dataset (its current order and
// filter); the columns are the fields given. The dataset does not tell the
// model when it changes: whoever filters, orders, reopens or edits it calls
// reload(). selectCurrent() puts a view's current index on the dataset's
// current row.
#pragma once

#include "platform/db/Dataset.h"

#include <QAbstractTableModel>
#include <QStringList>

class QAbstractItemView;

namespace caelivo::ui {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(db::Dataset& dataset, QObject* parent = nullptr);

    void setFields(const QStringList& fields);
    const QStringList& fields() const { return fields_; }
    db::Dataset& dataset() const { return dataset_; }

    void reload();
    // The view's current index := the dataset's current row, without
    // emitting a change of selection.
    void selectCurrent(QAbstractItemView* view) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    db::Dataset& dataset_;
    QStringList fields_;
    QList<int> columns_;  // field indexes, -1 for a field the table lacks
};

}  // namespace caelivo::ui
