#pragma once

class QPainter;
class QPointF;
class QString;

// Draws text on one line, its baseline starting at origin, with the pixels
// QPainter::drawText(origin, text) gives, in the painter's font, pen and
// layout direction. The glyphs are shaped once for each font, device
// resolution, direction and text, and kept for the texts drawn recently, so
// that repainting the same texts costs only their rasterising.
void drawShapedLine(QPainter& painter, const QPointF& origin, const QString& text);
