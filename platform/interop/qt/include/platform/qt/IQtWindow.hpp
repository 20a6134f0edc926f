#pragma once

#include <platform/Export.hpp>
#include <platform/IWindow.hpp>

#include <QWidget>

/// \file
/// Embedding in a Qt program: the QWidget of a platform window, and a
/// platform window for a QWidget. The one public header that includes Qt;
/// it comes with the CMake target torvanel::qt (`find_package(torvanel
/// COMPONENTS Qt)`) or pkg-config's `torvanel-qt`. See \ref qt.

/// A QWidget of a Qt program taken over as a platform window, and the way
/// between the two. With it a QMainWindow holds a ColumnListBox, and a
/// platform frame holds a Qt widget:
///
/// ```cpp
/// QMainWindow window;
/// IQtWindow host(&window);   // the main window, as a platform window
/// ColumnListBox list(1, &host, &host, IRectangle(), IListBox::defaultStyle());
/// window.setCentralWidget(IQtWindow::widgetOf(list));
///
/// IFrameWindow frame(2);
/// IQtWindow notes(new QPlainTextEdit);
/// frame.setClient(&notes);   // the frame shows the text edit, and owns it
/// ```
///
/// The program makes its QApplication before its first call of the
/// platform, which then runs on it, and destroys it after its last platform
/// window, as Qt asks of every widget. Both kinds of window follow Qt's
/// ownership, a child going with its parent, and IWindow's, an object
/// outliving its window safely:
/// - A platform window's widget belongs to its window: the object that
///   created the window deletes it. Put into a Qt widget (setCentralWidget(),
///   a layout, setParent()), it goes with that widget too, and the object
///   then answers as for a window that is gone; the object going first
///   takes the widget out of its Qt parent, as deleting a widget does.
/// - A widget taken over is the program's: the object never deletes it,
///   nor does IWindow::destroyWindow(), and it outlives the object. Made a
///   frame's client, it becomes the frame's child and goes with the frame,
///   as a Qt child does; the object then answers as for a window that is
///   gone. Deleted by the program, it leaves its frame empty, and the
///   object, still the frame's client, answers as for a window that is gone.
///   The frame lays it out as a Qt layout does, by its size policy: a
///   widget of fixed height (a QLineEdit) keeps its height.
///
/// A widget moved by Qt keeps the parent the platform knew, for
/// parentHandle() and handleWithId(), until that parent's window is gone
/// and no object wraps it; then it has none. Without Qt's backend (another
/// backend runs the platform) widgetOf() answers null. All calls run on the
/// GUI thread only.
class PLATFORM_EXPORT IQtWindow : public IWindow {
public:
    /// Takes over the platform window of widget (handleOf()): a widget that
    /// shows no platform window yet becomes one, of identifier 0, whose parent
    /// is its parent widget when that is a platform window. Other objects may
    /// take the same widget over. The widget outlives the object. Throws
    /// std::invalid_argument for null, and std::logic_error when the platform
    /// does not run on Qt.
    explicit IQtWindow(QWidget* widget);
    /// Leaves the widget as it is.
    ~IQtWindow() override;

    /// The widget of the object's window; null once it is gone.
    QWidget* widget() const { return widgetOf(handle()); }

    /// The widget that shows the window of a handle: a list box's scroll
    /// area, a frame's top-level widget, a taken-over widget itself. Null for
    /// a null handle, a window that is gone, and a window no Qt widget shows.
    static QWidget* widgetOf(const IWindowHandle& window);
    /// The widget that shows window; as widgetOf(window.handle()).
    static QWidget* widgetOf(const IWindow& window) { return widgetOf(window.handle()); }
    /// The handle that names widget as a platform window: the platform's own
    /// for the widget of a platform window, and for any other the same handle
    /// every time, valid while the widget lives or an object wraps it. Null
    /// for null. Throws std::logic_error when the platform does not run on Qt.
    static IWindowHandle handleOf(QWidget* widget);
};
