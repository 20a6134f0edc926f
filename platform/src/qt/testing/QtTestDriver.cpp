// The test driver on Qt. It finds the widget of a window by the record
// pointer each of our widgets carries, so it needs nothing of the platform
// library beyond its public face.
#include <platform/testing/TestDriver.hpp>

#include <platform/IApplication.hpp>
#include <platform/IFont.hpp>
#include <platform/IListBox.hpp>

#include "qt/windows/WindowProperty.hpp"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Walks all widgets and compares the handle's pointer with the record each one carries. The record
// is not read here, so a window whose widget has gone simply finds no match and gives null.
QWidget* widgetOf(const IWindowHandle& handle) {
    if (!handle.isValid() || !QCoreApplication::instance()) return nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->property(windowProperty).value<void*>() == static_cast<void*>(handle.native())) return widget;
    return nullptr;
}

// The reference lasts only as long as the widget, so the methods below look it up afresh on each
// call.
QWidget& widgetOf(const IWindow& window) {
    QWidget* widget = widgetOf(window.handle());
    if (!widget) throw std::logic_error("TestDriver: the window is gone");
    return *widget;
}

// Where a person's input and a picture of the window go: the item area of a list box.
QWidget& areaOf(const IWindow& window) {
    QWidget& widget = widgetOf(window);
    // Points given to click, doubleClick and turnWheel are therefore counted from the viewport's
    // corner, inside any frame.
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(&widget)) return *scrolled->viewport();
    return widget;
}

// A scroll area takes its keys itself, not through its viewport. For any other window the keys go
// to the child that holds its focus, or to the window's own widget when no child does.
QWidget& keyboardOf(const IWindow& window) {
    QWidget& widget = widgetOf(window);
    if (qobject_cast<QAbstractScrollArea*>(&widget)) return widget;
    QWidget* focus = widget.focusWidget();
    return focus ? *focus : widget;
}

QScrollBar& horizontalBarOf(const IListBox& list) {
    auto* scrolled = qobject_cast<QAbstractScrollArea*>(&widgetOf(list));
    if (!scrolled) throw std::logic_error("TestDriver: not a list box");
    return *scrolled->horizontalScrollBar();
}

// Gives the bare key without modifiers; pressKey adds those the key itself needs.
Qt::Key qtKey(TestDriver::Key key) {
    using Key = TestDriver::Key;
    switch (key) {
    case Key::Up: return Qt::Key_Up;
    case Key::Down: return Qt::Key_Down;
    case Key::Left: return Qt::Key_Left;
    case Key::Right: return Qt::Key_Right;
    case Key::PageUp: return Qt::Key_PageUp;
    case Key::PageDown: return Qt::Key_PageDown;
    case Key::Home: return Qt::Key_Home;
    case Key::End: return Qt::Key_End;
    // Qt keeps Key_Enter for the numeric keypad; the main key is Key_Return.
    case Key::Enter: return Qt::Key_Return;
    case Key::Space: return Qt::Key_Space;
    case Key::Escape: return Qt::Key_Escape;
    case Key::Tab: return Qt::Key_Tab;
    case Key::Backspace: return Qt::Key_Backspace;
    case Key::Delete: return Qt::Key_Delete;
    case Key::Menu: return Qt::Key_Menu;
    // The copy shortcut differs by platform, so its first binding is asked for. Where that is
    // Ctrl+C, this gives Key_C.
    case Key::Copy: return QKeySequence(QKeySequence::Copy)[0].key();
    }
    return Qt::Key_unknown;
}

// The flags are bits and combine: shift | control sets both Qt modifiers.
Qt::KeyboardModifiers qtModifiers(unsigned modifiers) {
    Qt::KeyboardModifiers qt;
    if (modifiers & TestDriver::shift) qt |= Qt::ShiftModifier;
    if (modifiers & TestDriver::control) qt |= Qt::ControlModifier;
    if (modifiers & TestDriver::alt) qt |= Qt::AltModifier;
    return qt;
}

// Sent straight to the widget, so press and release have both been handled when this returns, and
// neither waits in the event queue.
void sendKey(QWidget& to, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&to, &press);
    QApplication::sendEvent(&to, &release);
}

// The point is in the widget's own coordinates. `button` is the one that changed, `buttons` those
// still down afterwards: a press of the left button passes it in both, its release passes NoButton
// for the second.
void sendMouse(QWidget& to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(type, at, to.mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(&to, &event);
}

void sendContextMenu(QWidget& to, QContextMenuEvent::Reason reason, QPoint at, Qt::KeyboardModifiers modifiers) {
    QContextMenuEvent event(reason, at, to.mapToGlobal(at), modifiers);
    QApplication::sendEvent(&to, &event);
}

Qt::MouseButton qtButton(TestDriver::Button button) {
    switch (button) {
    case TestDriver::Button::Left: return Qt::LeftButton;
    case TestDriver::Button::Middle: return Qt::MiddleButton;
    case TestDriver::Button::Right: return Qt::RightButton;
    }
    return Qt::LeftButton;
}

TestDriver::Picture pictureOf(const QImage& image) {
    // In this format every pixel is one 32-bit QRgb, which lets the loop below read a scan line as
    // an array of them.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    TestDriver::Picture picture{rgb.width(), rgb.height(), {}};
    picture.pixels.reserve(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Drops the top byte, leaving red, green and blue: 0xFF336699 becomes 0x336699.
        for (int x = 0; x < rgb.width(); ++x) picture.pixels.push_back(line[x] & 0xFFFFFF);
    }
    return picture;
}

// Whether the application's event loop has been told to end: a loop started
// after that returns at once with -1, otherwise it runs until its own quit.
bool loopToldToEnd() {
    QEventLoop probe;
    // Lets the probe end by itself with 0 when it does run. The timer is bound to the probe, so if
    // exec returns at once the call dies with it. A probe that runs may also handle other events
    // that are pending.
    QTimer::singleShot(0, &probe, &QEventLoop::quit);
    return probe.exec() == -1;
}

// An event filter that only notes that a paint came; returning false lets the event go on to the
// widget.
class PaintSeen : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

}  // namespace

void TestDriver::pumpEvents() { IApplication::current().processEvents(); }

// Runs one step for each timer call inside the application's loop. Null means that all steps ran
// and the driver ended the loop itself; a number tells how many steps had been started when
// something else ended it. With three steps of which the second quits, done is 2 and the timer is
// not set again, so the result is 2. If the last one quits, the result is 3, not null.
std::optional<std::size_t> TestDriver::runLoop(const std::vector<std::function<void()>>& steps) {
    std::size_t done = 0;
    bool endedByTheDriver = false;
    // Local, so that a step still due when the loop ends never runs later.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (done == steps.size()) {
            endedByTheDriver = true;
            QCoreApplication::exit(0);
            return;
        }
        // Counted before the call, so the step that ends the loop is included. The timer is set
        // again only after the step returns, so a step that runs a loop of its own is not
        // overtaken by the next.
        steps[done++]();
        if (!loopToldToEnd()) timer.start(0);
    });
    // Comes before the timer starts, since a QTimer needs the event dispatcher of a running Qt
    // application.
    IApplication::current();
    timer.start(0);
    IApplication::current().run();
    if (endedByTheDriver) return std::nullopt;
    return done;
}

std::chrono::steady_clock::time_point TestDriver::loopTime() { return std::chrono::steady_clock::now(); }

// X11 asks for a context menu by the key before the key itself comes.
void TestDriver::pressKey(const IWindow& window, Key key, unsigned modifiers) {
    // The modifiers that belong to the copy shortcut itself, such as Control for Ctrl+C; the
    // caller's are added to them below.
    const Qt::KeyboardModifiers own = key == Key::Copy ? QKeySequence(QKeySequence::Copy)[0].keyboardModifiers() : Qt::NoModifier;
    if (key == Key::Menu) sendContextMenu(keyboardOf(window), QContextMenuEvent::Keyboard, QPoint(), qtModifiers(modifiers));
    // Space and Enter carry the text a keyboard gives with them; the other keys are sent with
    // none.
    sendKey(keyboardOf(window), qtKey(key), own | qtModifiers(modifiers),
            key == Key::Space ? QStringLiteral(" ") : key == Key::Enter ? QStringLiteral("\r") : QString());
}

void TestDriver::typeText(const IWindow& window, std::string_view text) {
    QWidget& to = keyboardOf(window);
    // Goes by whole code points, so a character that takes two UTF-16 units is sent as one key
    // press, not as two halves.
    for (const char32_t c : QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        // An ASCII letter's key code is its capital: "a" is sent as key 0x41 with the text "a".
        // Anything beyond ASCII has no key here and is known by its text alone. No Shift is
        // reported, even for capitals.
        sendKey(to, c < 0x80 ? QChar(c).toUpper().unicode() : Qt::Key_unknown, Qt::NoModifier, character);
    }
}

void TestDriver::pressCharacter(const IWindow& window, char character, unsigned modifiers) {
    const QChar key = QChar(character).toUpper();
    const QChar shown = modifiers & shift ? key : QChar(character);
    // Control with a letter types a control character: for 'c' the key is 0x43, and 0x43 & 0x1F
    // gives 0x03. This comes before Shift, which otherwise makes the text the capital.
    const QChar typed = modifiers & control && key.isLetter() ? QChar(key.unicode() & 0x1F) : shown;
    sendKey(keyboardOf(window), key.unicode(), qtModifiers(modifiers), QString(typed));
}

std::chrono::milliseconds TestDriver::typingPause() { return std::chrono::milliseconds(QApplication::keyboardInputInterval()); }

std::string TestDriver::clipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void TestDriver::setClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void TestDriver::pressFunctionKey(const IWindow& window, unsigned number, unsigned modifiers) {
    // Numbers count from 1, and Qt's function keys follow one another: 5 gives Key_F1 + 4, which
    // is Key_F5.
    sendKey(keyboardOf(window), Qt::Key_F1 + int(number) - 1, qtModifiers(modifiers), QString());
}

// X11 asks for a context menu by the right button once it is pressed.
void TestDriver::click(const IWindow& window, IPoint at, unsigned modifiers, Button button) {
    QWidget& area = areaOf(window);
    const QPoint point(at.x, at.y);
    const Qt::MouseButton pressed = qtButton(button);
    sendMouse(area, QEvent::MouseButtonPress, point, pressed, pressed, qtModifiers(modifiers));
    if (button == Button::Right) sendContextMenu(area, QContextMenuEvent::Mouse, point, qtModifiers(modifiers));
    sendMouse(area, QEvent::MouseButtonRelease, point, pressed, Qt::NoButton, qtModifiers(modifiers));
}

void TestDriver::doubleClick(const IWindow& window, IPoint at) {
    QWidget& area = areaOf(window);
    const QPoint point(at.x, at.y);
    sendMouse(area, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, {});
    sendMouse(area, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, {});
    // The double-click event stands in place of the second press. It must be sent explicitly, as
    // Qt does not join presses sent straight to a widget into one.
    sendMouse(area, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton, {});
    sendMouse(area, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, {});
}

void TestDriver::turnWheel(const IWindow& window, IPoint at, int notches) {
    QWidget& area = areaOf(window);
    const QPointF point(at.x, at.y);
    // Qt counts a notch as 120, negative when the wheel turns towards the user, so positive
    // notches scroll down: 2 gives -240.
    QWheelEvent wheel(point, area.mapToGlobal(point), {}, QPoint(0, -notches * 120), Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&area, &wheel);
}

// A window shown just now is activated, and gives its client the focus, when events are next handled.
void TestDriver::moveFocusAway(const IWindow& window) {
    pumpEvents();
    // Looked up after the events are handled, because they may have changed which widget holds the
    // focus.
    keyboardOf(window).clearFocus();
}

// Through the native window, as the window system reports a close or a new size.
void TestDriver::closeByHand(const IWindow& window) {
    QWidget& widget = widgetOf(window);
    // A widget without a native window of its own, such as a child widget, is closed directly.
    if (QWindow* native = widget.windowHandle()) native->close();
    else widget.close();
}

void TestDriver::resizeByHand(const IWindow& window, ISize size) {
    QWidget& widget = widgetOf(window);
    if (QWindow* native = widget.windowHandle()) native->resize(size.width, size.height);
    else widget.resize(size.width, size.height);
}

bool TestDriver::showsCells() { return false; }

std::string TestDriver::title(const IWindow& window) {
    // Reads the title the native window was given, not the widget's property, so a widget without
    // a native window has an empty one.
    const QWindow* native = widgetOf(window).windowHandle();
    return native ? native->title().toStdString() : std::string();
}

// Asks the way a screen reader would, through the list's table interface. A list without one, or a
// cell it does not give, yields an empty string.
std::string TestDriver::accessibleName(const IListBox& list, std::size_t row, std::size_t column) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&widgetOf(list));
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(int(row), int(column)) : nullptr;
    return cell ? cell->text(QAccessible::Name).toStdString() : std::string();
}

bool TestDriver::isAlive(const IWindowHandle& handle) { return widgetOf(handle) != nullptr; }

ISize TestDriver::areaSize(const IWindow& window) {
    const QWidget& area = areaOf(window);
    return ISize{area.width(), area.height()};
}

TestDriver::Picture TestDriver::grab(const IWindow& window) {
    // Lets pending events, such as a new layout, take effect before the picture is made.
    pumpEvents();
    // The picture is counted in device pixels, while areaSize gives the widget's own units; the
    // two agree at a device pixel ratio of 1.
    return pictureOf(areaOf(window).grab().toImage());
}

// Paints before returning, where update() would only ask for a paint later.
void TestDriver::repaintNow(const IWindow& window) { areaOf(window).repaint(); }

bool TestDriver::paintAfter(const IWindow& window, const std::function<void()>& action, int timeoutMs) {
    // Guarded, because the action or the events after it may delete the widget; the wait then ends
    // early.
    QPointer<QWidget> area = &areaOf(window);
    PaintSeen seen;
    // Installed before the action, so that a paint made during it counts too.
    area->installEventFilter(&seen);
    action();
    QElapsedTimer clock;
    // Started after the action, whose own time does not use up the timeout. With a timeout of 0 no
    // events are handled here, and only a paint during the action is seen.
    clock.start();
    while (!seen.painted && area && clock.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (area) area->removeEventFilter(&seen);
    return seen.painted;
}

int TestDriver::horizontalScroll(const IListBox& list) { return horizontalBarOf(list).value(); }

int TestDriver::horizontalScrollMaximum(const IListBox& list) { return horizontalBarOf(list).maximum(); }

// The scroll bar keeps the value within its range, so too large a number ends at the maximum.
void TestDriver::setHorizontalScroll(const IListBox& list, int pixels) { horizontalBarOf(list).setValue(pixels); }
