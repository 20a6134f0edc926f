/*
 * Serves rows to views from one byte buffer and its end offsets, limited to rows already
 * announced, so that appended lines stay hidden until their batch is inserted.
 */
#include "LeanListModel.hpp"

int LeanListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : announced_; }

QVariant LeanListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= announced_) return {};
    const std::size_t row = std::size_t(index.row());
    // Ends of 3 and 7 give row 1 the bytes 3 to 6.
    const std::uint64_t begin = row == 0 ? 0 : ends_[row - 1];
    return QString::fromUtf8(bytes_.data() + begin, qsizetype(ends_[row] - begin));
}

void LeanListModel::announceAppended() {
    const int count = int(ends_.size());
    if (count <= announced_) return;
    beginInsertRows(QModelIndex(), announced_, count - 1);
    announced_ = count;
    endInsertRows();
}
