// platform/ui/DatasetModel.h - the rows of a dataset shown in a Qt view.
//
// Row r of the model is position r of the dataset (its current order and
// filter); the columns are the fields given. The dataset does not tell the
// model when it changes: whoever filters, orders, reopens or edits it calls
// reload(). selectCurrent() puts a view's current index on the dataset's
// current row. A column may show its value through a text function (a date
// by the program's codec); the rows may be shown in the order of a key
// computed from each row (the moment a stored date-time means) instead of
// the dataset's order, with recNoOfRow and rowOfRecNo translating.
#pragma once

#include "platform/db/Dataset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <functional>
#include <vector>

class QAbstractItemView;

namespace caelivo::ui {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(db::Dataset& dataset, QObject* parent = nullptr);

    void setFields(const QStringList& fields);
    const QStringList& fields() const { return fields_; }
    db::Dataset& dataset() const { return dataset_; }

    // Captions of the columns in a view's header (default: none).
    void setHeaderLabels(const QStringList& labels);
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    using TextFunction = std::function<QString(const QVariant&)>;
    void setColumnText(int column, TextFunction text);
    using SortKey = std::function<double(const db::Dataset&, int recNo)>;
    // An empty key gives the dataset's order back. Ties keep that order.
    void setSortKey(SortKey key);
    int recNoOfRow(int row) const;
    int rowOfRecNo(int recNo) const;

    void reload();
    // The view's current index := the dataset's current row, without
    // emitting a change of selection.
    void selectCurrent(QAbstractItemView* view) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Open with its rows read: asking a table opened for its first use
    // would read them.
    bool readable() const;

    db::Dataset& dataset_;
    QStringList fields_;
    QList<int> columns_;  // field indexes, -1 for a field the table lacks
    QHash<int, TextFunction> texts_;
    QStringList headers_;
    SortKey sortKey_;
    std::vector<int> recNos_;  // dataset position of each shown row, with a sort key
    std::vector<int> rows_;    // shown row of each dataset position
};

}  // namespace caelivo::ui
