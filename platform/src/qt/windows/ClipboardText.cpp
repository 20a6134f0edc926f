#include "qt/windows/ClipboardText.hpp"

#include <QByteArray>

namespace {

QString utf8Text() { return QStringLiteral("text/plain;charset=utf-8"); }
QString plainText() { return QStringLiteral("text/plain"); }

}  // namespace

QStringList ClipboardText::formats() const { return {utf8Text(), plainText()}; }

bool ClipboardText::hasFormat(const QString& format) const { return format == utf8Text() || format == plainText(); }

// Both formats are the bytes: QMimeData reads them as UTF-8 where a QString is asked for.
QVariant ClipboardText::retrieveData(const QString& format, QMetaType) const {
    if (!hasFormat(format)) return {};
    return QByteArray(text_.data(), qsizetype(text_.size()));
}
