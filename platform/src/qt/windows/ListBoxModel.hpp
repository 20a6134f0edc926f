#pragma once

#include <QAbstractListModel>

#include <cstddef>

class ItemStore;

// The rows of a list box, read from its item store. Appends are announced to
// the view in one batch when the event loop next runs (or when the list box
// needs the view to know them), so adding millions of items costs only the
// appends.
class ListBoxModel final : public QAbstractListModel {
    Q_OBJECT
public:
    ListBoxModel(const ItemStore& items, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Decode item text for Qt only while the list box draws its items itself.
    void setDecodesText(bool on) { decodesText_ = on; }

    // Items were appended to the store.
    void itemsAppended();
    // Tells the view about every appended item now.
    void announceAppended();
    // The store gained, lost or changed item index. Rows not yet announced
    // are the store's last ones, so an edit among them only waits with them.
    void itemInserted(std::size_t index);
    void itemRemoved(std::size_t index);
    void itemChanged(std::size_t index);
    // Every item was removed from the store.
    void itemsCleared();

private:
    const ItemStore& items_;
    int announced_ = 0;
    bool announcementQueued_ = false;
    bool decodesText_ = true;
};
