// Each way of embedding has three objects: a Qt widget, a platform object,
// and the object that takes the widget over. They go one after the other in
// every order; after each step, every object still there must show what the
// others' going did to it, and nothing may touch what went (the sanitizer
// build sees to that).

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFrameWindow.hpp>
#include <platform/qt/IQtWindow.hpp>
#include <platform/testing/TestDriver.hpp>

#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What goes, in order: the Qt widget, the object taking it over, the platform object.
enum class Part { widget, wrapper, platformObject };
using Order = std::array<Part, 3>;

void PrintTo(const Order& order, std::ostream* out) {
    static constexpr const char* parts[] = {"widget", "wrapper", "platform object"};
    for (Part part : order) *out << (part == order.front() ? "" : ", ") << parts[int(part)];
}

std::vector<Order> everyOrder() {
    Order order{Part::widget, Part::wrapper, Part::platformObject};
    std::vector<Order> orders;
    do orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    return orders;
}

// A ColumnListBox made in a taken-over QMainWindow, as its central widget.
class ListBoxInMainWindow {
public:
    static constexpr const char* names[] = {"MainWindow", "Host", "ListBox"};

    ListBoxInMainWindow() {
        list_->addColumn(0, 50, DT_LEFT);
        list_->addItem("row");
        window_->setCentralWidget(IQtWindow::widgetOf(*list_));
        window_->show();
        TestDriver::pumpEvents();
        windowHandle_ = host_->handle();
    }

    void destroy(Part part) {
        if (part == Part::widget) window_.reset();
        if (part == Part::wrapper) host_.reset();
        if (part == Part::platformObject) list_.reset();
        TestDriver::pumpEvents();
    }

    void checkWhatIsLeft() const {
        if (list_) {
            EXPECT_EQ(TestDriver::isAlive(list_->handle()), bool(window_)) << "the list box goes with its main window";
            EXPECT_EQ(list_->count(), window_ ? 1u : 0u);
            QWidget* widget = IQtWindow::widgetOf(*list_);
            EXPECT_EQ(widget ? widget->window() : nullptr, window_.get());
        }
        if (window_) {
            EXPECT_EQ(window_->centralWidget(), list_ ? IQtWindow::widgetOf(*list_) : nullptr)
                << "a list box that goes leaves the main window";
            EXPECT_TRUE(window_->isVisible());
            EXPECT_EQ(IQtWindow::handleOf(window_.get()), windowHandle_) << "the handle lasts while the widget lives";
        }
        if (host_) EXPECT_EQ(host_->widget(), window_.get());
    }

private:
    std::unique_ptr<QMainWindow> window_ = std::make_unique<QMainWindow>();
    std::unique_ptr<IQtWindow> host_ = std::make_unique<IQtWindow>(window_.get());
    std::unique_ptr<ColumnListBox> list_ =
        std::make_unique<ColumnListBox>(3, host_.get(), host_.get(), IRectangle(), IListBox::defaultStyle());
    IWindowHandle windowHandle_;
};

// A QLineEdit as the client of a platform frame.
class QtWidgetInFrame {
public:
    static constexpr const char* names[] = {"LineEdit", "Client", "Frame"};

    QtWidgetInFrame() {
        frame_->setClient(client_.get());
        frame_->moveSizeTo(IRectangle(0, 0, 200, 100));
        frame_->show();
        TestDriver::pumpEvents();
        editHandle_ = client_->handle();
    }
    ~QtWidgetInFrame() { delete edit_.data(); }

    void destroy(Part part) {
        if (part == Part::widget) delete edit_.data();
        if (part == Part::wrapper) {
            // The program keeps the client object while it is the client.
            if (frame_) frame_->setClient(nullptr);
            client_.reset();
        }
        if (part == Part::platformObject) frame_.reset();
        TestDriver::pumpEvents();
    }

    void checkWhatIsLeft() const {
        if (!frame_) EXPECT_FALSE(edit_) << "the client's widget goes with the frame";
        if (frame_) {
            EXPECT_TRUE(frame_->isVisible());
            EXPECT_EQ(frame_->client(), client_.get());
            if (edit_) EXPECT_EQ(edit_->window(), IQtWindow::widgetOf(*frame_)) << "the widget stays in the frame";
        }
        if (client_) {
            EXPECT_EQ(client_->widget(), edit_.data());
            EXPECT_EQ(client_->isVisible(), bool(edit_));
            if (!edit_) EXPECT_EQ(client_->rect(), IRectangle());
        }
        if (edit_ && !client_) EXPECT_EQ(IQtWindow::handleOf(edit_.data()), editHandle_) << "the handle lasts while the widget lives";
    }

private:
    QPointer<QLineEdit> edit_ = new QLineEdit;
    std::unique_ptr<IQtWindow> client_ = std::make_unique<IQtWindow>(edit_.data());
    std::unique_ptr<IFrameWindow> frame_ = std::make_unique<IFrameWindow>(1);
    IWindowHandle editHandle_;
};

template <class Embedding>
std::string nameOf(const testing::TestParamInfo<Order>& info) {
    std::string name;
    for (Part part : info.param) name += std::string(name.empty() ? "" : "_") + Embedding::names[int(part)];
    return name;
}

template <class Embedding>
void goInOrder(const Order& order) {
    Embedding embedding;
    embedding.checkWhatIsLeft();
    for (Part part : order) {
        SCOPED_TRACE(std::string("after ") + Embedding::names[int(part)] + " went");
        embedding.destroy(part);
        embedding.checkWhatIsLeft();
    }
}

class ListBoxInMainWindowGoing : public testing::TestWithParam<Order> {};

TEST_P(ListBoxInMainWindowGoing, LeavesEveryOtherObjectSafe) { goInOrder<ListBoxInMainWindow>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Orders, ListBoxInMainWindowGoing, testing::ValuesIn(everyOrder()), nameOf<ListBoxInMainWindow>);

class QtWidgetInFrameGoing : public testing::TestWithParam<Order> {};

TEST_P(QtWidgetInFrameGoing, LeavesEveryOtherObjectSafe) { goInOrder<QtWidgetInFrame>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Orders, QtWidgetInFrameGoing, testing::ValuesIn(everyOrder()), nameOf<QtWidgetInFrame>);

// A frame whose widget the program deletes answers as for no window, and so
// do the windows that went with it.
TEST(FrameWhoseWidgetIsDeleted, AnswersAsForNoWindow) {
    IFrameWindow frame(4);
    IListBox list(5, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    list.addItem("row");
    frame.setClient(&list);
    frame.setTitle("Title");
    frame.moveSizeTo(IRectangle(0, 0, 200, 100));
    frame.show();
    TestDriver::pumpEvents();
    ASSERT_EQ(frame.title(), "Title");
    ASSERT_EQ(frame.client(), &list);

    delete IQtWindow::widgetOf(frame);
    EXPECT_EQ(frame.title(), "");
    EXPECT_EQ(frame.client(), nullptr);
    EXPECT_EQ(frame.id(), 0u);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(frame.rect(), IRectangle());
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(IQtWindow::widgetOf(frame), nullptr);
    frame.setTitle("again").show().close().setClient(&list);
    EXPECT_EQ(frame.title(), "");
}

}  // namespace
