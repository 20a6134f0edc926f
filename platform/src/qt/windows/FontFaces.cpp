#include "qt/windows/FontFaces.hpp"

#include <QFontMetrics>

#include <algorithm>

FontFace fontFace(const QFont& font) {
    const QFontMetrics metrics(font);
    // A font set in pixels has no point size; report the nearest points.
    const int points = font.pointSize() > 0 ? font.pointSize() : font.pixelSize() * 72 / 96;
    return {font.family().toStdString(), static_cast<unsigned long>(std::max(points, 0)), metrics.ascent(), metrics.descent()};
}

QFont withFace(QFont font, const std::string& face, unsigned long pointSize) {
    if (!face.empty()) font.setFamily(QString::fromStdString(face));
    if (pointSize > 0) font.setPointSize(int(pointSize));
    return font;
}
