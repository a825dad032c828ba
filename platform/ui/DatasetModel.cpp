// platform/ui/DatasetModel.cpp - a dataset in a Qt view.
#include "platform/ui/DatasetModel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSignalBlocker>

namespace caelivo::ui {

DatasetModel::DatasetModel(db::Dataset& dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(dataset) {}

void DatasetModel::setFields(const QStringList& fields)
{
    fields_ = fields;
    reload();
}

void DatasetModel::reload()
{
    beginResetModel();
    columns_.clear();
    for (const QString& f : fields_) columns_ << (dataset_.isOpen() ? dataset_.fieldIndex(f) : -1);
    endResetModel();
}

void DatasetModel::selectCurrent(QAbstractItemView* view) const
{
    QItemSelectionModel* selection = view->selectionModel();
    if (!selection) return;
    const QSignalBlocker block(selection);
    const int row = dataset_.isOpen() ? dataset_.recNo() : -1;
    if (row < 0) {
        selection->clear();
    } else {
        const QModelIndex at = index(row, 0);
        selection->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view->scrollTo(at);
    }
    view->viewport()->update();
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !dataset_.isOpen() ? 0 : dataset_.recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(fields_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || !dataset_.isOpen()) return {};
    const int column = columns_.value(index.column(), -1);
    if (column < 0 || index.row() >= dataset_.recordCount()) return {};
    const QVariant v = dataset_.valueAt(index.row(), column);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace caelivo::ui
