/*
 * Serves a list box's items to Qt straight from the item store and keeps its own count of the rows
 * the view has been told about. After appends that count lags behind the store until a queued or
 * direct call catches up in one insertion; edits to rows already announced are passed on at once.
 */
#include "qt/windows/ListBoxModel.hpp"

#include "core/items/ItemStore.hpp"

ListBoxModel::ListBoxModel(const ItemStore& items, QObject* parent) : QAbstractListModel(parent), items_(items) {}

// A valid parent is itself a row, and the rows of a flat list have no children.
int ListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : announced_; }

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !decodesText_ || !index.isValid() || index.row() >= announced_) return {};
    std::string_view text = items_.text(std::size_t(index.row()));
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void ListBoxModel::itemsAppended() {
    if (announcementQueued_) return;
    announcementQueued_ = true;
    QMetaObject::invokeMethod(this, &ListBoxModel::announceAppended, Qt::QueuedConnection);
}

void ListBoxModel::announceAppended() {
    announcementQueued_ = false;
    // The store refuses more rows than an int counts.
    int count = int(items_.count());
    // With 3 rows announced and 10 in the store, rows 3 to 9 are inserted. A queued call that
    // comes after a direct one finds nothing left and stops here.
    if (count <= announced_) return;
    beginInsertRows(QModelIndex(), announced_, count - 1);
    announced_ = count;
    endInsertRows();
}

void ListBoxModel::itemInserted(std::size_t index) {
    if (index >= std::size_t(announced_)) return itemsAppended();
    beginInsertRows(QModelIndex(), int(index), int(index));
    ++announced_;
    endInsertRows();
}

void ListBoxModel::itemRemoved(std::size_t index) {
    if (index >= std::size_t(announced_)) return;
    beginRemoveRows(QModelIndex(), int(index), int(index));
    --announced_;
    endRemoveRows();
}

void ListBoxModel::itemChanged(std::size_t index) {
    if (index >= std::size_t(announced_)) return;
    const QModelIndex changed = this->index(int(index));
    emit dataChanged(changed, changed);
}

void ListBoxModel::itemsCleared() {
    beginResetModel();
    announced_ = 0;
    endResetModel();
}
