#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

#include <optional>

class QWidget;

// Keeps a top-level widget's whole window, decorations included, where the
// program placed it. A window manager tells the size of its decorations only
// once the window is on the screen, and may change it later: each time it
// does, the client area is fitted again so that the whole window keeps its
// place and size. A move or resize by the user becomes the new placement.
class WindowPlacement final : public QObject {
public:
    // fixedSize: the window takes each new size as its fixed size.
    WindowPlacement(QWidget& window, bool fixedSize);

    void place(const QRect& whole);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins decorations() const;
    void fitClientArea();

    QWidget& window_;
    bool fixedSize_;
    std::optional<QRect> whole_;
    QMargins fittedTo_;  // the decorations that the client area was last fitted to
};
