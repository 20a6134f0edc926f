#pragma once

#include <platform/PresentationSpace.hpp>

class QPainter;
class QPoint;
class QRect;

// A presentation space that paints with a QPainter.
class PLATFORM_EXPORT QtPresentationSpace final : public PresentationSpace {
public:
    // Paints with painter, whose origin (0,0) is the top-left of an area areaHeight pixels high.
    // Space coordinates grow upward from the area's bottom-left; every drawing is clipped to clip (space coordinates).
    // Text is drawn in painter.font().
    QtPresentationSpace(QPainter& painter, int areaHeight, const RECTL& clip);

    LONG drawText(LONG length, const char* text, RECTL& rect, LONG fore, LONG back, ULONG flags) override;
    bool line(const POINTL& to) override;

private:
    QRect qtRect(const RECTL& r) const;
    QPoint qtPoint(const POINTL& p) const;

    QPainter& painter_;
    int areaHeight_;
    RECTL clip_;
};
