#pragma once

#include <QAbstractListModel>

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
    // Every item was removed from the store.
    void itemsCleared();

private:
    const ItemStore& items_;
    int announced_ = 0;
    bool announcementQueued_ = false;
    bool decodesText_ = true;
};
