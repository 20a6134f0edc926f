#pragma once

#include <QAbstractListModel>

#include <cstdint>
#include <string_view>
#include <vector>

// The lean list model a Qt programmer would write for a large file: every
// line's bytes in one growing buffer and an end offset per line, decoded
// only when a view asks for a line's text. Appends are announced to the
// views in one batch.
class LeanListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Room for bytes of lines, as the size of the file they come from tells.
    void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
    void append(std::string_view line) {
        bytes_.insert(bytes_.end(), line.begin(), line.end());
        ends_.push_back(bytes_.size());
    }
    // Tells the views of every line appended since the last announcement.
    void announceAppended();

private:
    std::vector<char> bytes_;
    std::vector<std::uint64_t> ends_;
    int announced_ = 0;
};
