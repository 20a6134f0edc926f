#include <platform/IFont.hpp>
#include <platform/IWindow.hpp>

#include "qt/NativeWindow.hpp"
#include "qt/QtApplication.hpp"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace {

struct Measured {
    std::string name;
    unsigned long pointSize;
    LONG ascender;
    LONG descender;
};

Measured measure(const QFont& font) {
    QFontMetrics metrics(font);
    // A font set in pixels has no point size; report the nearest points.
    int points = font.pointSize() > 0 ? font.pointSize() : font.pixelSize() * 72 / 96;
    return {font.family().toStdString(), static_cast<unsigned long>(std::max(points, 0)), metrics.ascent(), metrics.descent()};
}

}  // namespace

IFont::IFont(const IWindow* window) {
    ensureQtApplication();
    NativeWindow* record = window ? window->handle().native() : nullptr;
    if (record && record->fixedFont) {
        *this = *record->fixedFont;
        return;
    }
    Measured m = measure(record && record->widget ? record->widget->font() : QApplication::font());
    name_ = std::move(m.name);
    pointSize_ = m.pointSize;
    ascender_ = m.ascender;
    descender_ = m.descender;
}

IFont::IFont(const char* faceName, unsigned long pointSize) {
    ensureQtApplication();
    QFont font = QApplication::font();
    if (faceName && *faceName) font.setFamily(QString::fromUtf8(faceName));
    if (pointSize > 0) font.setPointSize(int(pointSize));
    Measured m = measure(font);
    name_ = std::move(m.name);
    pointSize_ = m.pointSize;
    ascender_ = m.ascender;
    descender_ = m.descender;
}

IFont IFont::withMetrics(LONG maxAscender, LONG maxDescender) {
    IFont font(nullptr);
    font.ascender_ = maxAscender;
    font.descender_ = maxDescender;
    font.fixedMetrics_ = true;
    return font;
}
