// platform/ui/DatasetModel.cpp - a dataset in a Qt view.
#include "platform/ui/DatasetModel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

namespace caelivo::ui {

// Serves a dataset to Qt's item views without copying its values: the model holds only the field
// index of each column and, with a sort key, the row order in both directions. reload() builds
// these between the reset signals, and data() then goes from view row to record position to field
// at each request. A dataset that is closed or unread gives a table with columns but no rows.
DatasetModel::DatasetModel(db::Dataset& dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(dataset) {}

void DatasetModel::setFields(const QStringList& fields)
{
    fields_ = fields;
    reload();
}

void DatasetModel::setHeaderLabels(const QStringList& labels)
{
    headers_ = labels;
    // With no fields the last section would be -1, so nothing is emitted.
    if (!fields_.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(fields_.size()) - 1);
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void DatasetModel::setColumnText(int column, TextFunction text)
{
    texts_.insert(column, std::move(text));
}

void DatasetModel::setSortKey(SortKey key)
{
    sortKey_ = std::move(key);
    reload();
}

int DatasetModel::recNoOfRow(int row) const
{
    // Without a sort key a row is its own record position and passes through unchecked; data()
    // tests the range itself.
    if (!sortKey_) return row;
    return row >= 0 && row < int(recNos_.size()) ? recNos_[size_t(row)] : -1;
}

int DatasetModel::rowOfRecNo(int recNo) const
{
    if (!sortKey_) return recNo;
    return recNo >= 0 && recNo < int(rows_.size()) ? rows_[size_t(recNo)] : -1;
}

bool DatasetModel::readable() const
{
    return dataset_.isOpen() && dataset_.rowsRead();
}

void DatasetModel::reload()
{
    beginResetModel();
    // A table whose rows are read at their first use stays unread (and the
    // model empty, its columns unknown) until a reload after something has
    // read them: a window that shows the model reloads it when it opens.
    const bool shows = readable();
    columns_.clear();
    for (const QString& f : fields_) columns_ << (shows ? dataset_.fieldIndex(f) : -1);
    recNos_.clear();
    rows_.clear();
    if (sortKey_ && shows) {
        const int n = dataset_.recordCount();
        // Each key is computed once, before sorting, so the comparison only looks numbers up. Keys
        // 3, 1, 2 give recNos_ 1, 2, 0 and the inverse rows_ 2, 0, 1.
        std::vector<double> keys(static_cast<size_t>(n), 0.0);
        for (int r = 0; r < n; ++r) keys[size_t(r)] = sortKey_(dataset_, r);
        recNos_.resize(size_t(n));
        std::iota(recNos_.begin(), recNos_.end(), 0);
        std::stable_sort(recNos_.begin(), recNos_.end(), [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
        rows_.resize(size_t(n));
        for (int r = 0; r < n; ++r) rows_[size_t(recNos_[size_t(r)])] = r;
    }
    endResetModel();
}

void DatasetModel::selectCurrent(QAbstractItemView* view) const
{
    QItemSelectionModel* selection = view->selectionModel();
    if (!selection) return;
    // The blocked signals also keep the view from hearing of the new selection, hence the explicit
    // repaint at the end.
    const QSignalBlocker block(selection);
    const int row = readable() ? rowOfRecNo(dataset_.recNo()) : -1;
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
    return parent.isValid() || !readable() ? 0 : dataset_.recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(fields_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || !readable()) return {};
    const int column = columns_.value(index.column(), -1);
    // The dataset may have shrunk since the last reload, so the row is checked against the present
    // count.
    if (column < 0 || index.row() >= dataset_.recordCount()) return {};
    const int recNo = recNoOfRow(index.row());
    if (recNo < 0) return {};
    const QVariant v = dataset_.valueAt(recNo, column);
    // A text function is given null values too; only columns without one turn null into an empty
    // string.
    if (const auto text = texts_.constFind(index.column()); text != texts_.cend()) return (*text)(v);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace caelivo::ui
