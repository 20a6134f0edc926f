#pragma once

#include <QMimeData>

#include <string>

// A copied text as the clipboard holds it: its UTF-8 bytes, kept as they were
// given, where QMimeData::setText() would make a QString of twice their size.
// Whoever asks for them gets a copy made when asked, since a toolkit may
// keep what it is handed after the clipboard has changed.
class ClipboardText final : public QMimeData {
public:
    explicit ClipboardText(std::string text) : text_(std::move(text)) {}

    QStringList formats() const override;
    bool hasFormat(const QString& format) const override;

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override;

private:
    std::string text_;
};
