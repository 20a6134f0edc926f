// The platform is used from its GUI thread, the first that used it. Every
// build, release builds included, ends the program when a call that reaches
// a window, a font, the application or its event loop comes from another
// thread, naming the call; values that reach none of them may go anywhere,
// and calls are posted to the GUI thread from any.

#include <platform/IApplication.hpp>
#include <platform/IFont.hpp>
#include <platform/IFileDescriptorWatch.hpp>
#include <platform/IFrameWindow.hpp>
#include <platform/IGuiThreadCalls.hpp>
#include <platform/IIdleWork.hpp>
#include <platform/IListBox.hpp>
#include <platform/IListBoxSelectHandler.hpp>
#include <platform/IString.hpp>
#include <platform/ITimer.hpp>
#include <platform/RecordingPresentationSpace.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <version>

namespace {

void onAnotherThread(const std::function<void()>& call) { std::thread(call).join(); }

// The message names the function as the compiler spells it: qualified, or
// its bare name where the library has no std::source_location.
std::string namingTheCall(std::string_view qualified) {
#if !defined(__cpp_lib_source_location)
    qualified.remove_prefix(qualified.rfind("::") + 2);
#endif
    return std::string(qualified) + ".* was called on a thread other than the GUI thread";
}

// Windows made on the GUI thread, for a call from another one.
struct GuiWindows {
    IApplication& application = IApplication::current();
    IFrameWindow frame{1};
    IListBox list{2, &frame, &frame, IRectangle(0, 0, 100, 100)};
    std::unique_ptr<IListBox> doomed = std::make_unique<IListBox>(3, &frame, &frame, IRectangle());
    IListBoxSelectHandler handler;
    ITimer timer{[] {}};
};

struct OffThreadCall {
    const char* name;  // the public call, qualified
    std::function<void(GuiWindows&)> call;
};

const OffThreadCall offThreadCalls[] = {
    {"IApplication::current", [](GuiWindows&) { IApplication::current(); }},
    {"IApplication::processEvents", [](GuiWindows& w) { w.application.processEvents(); }},
    {"IApplication::run", [](GuiWindows& w) { w.application.run(); }},
    {"IFont::IFont", [](GuiWindows&) { IFont("", 12); }},
    {"IWindow::rect", [](GuiWindows& w) { w.frame.rect(); }},
    {"IWindow::id", [](GuiWindows& w) { w.list.id(); }},
    {"IWindow::handleWithId", [](GuiWindows& w) { IWindow::handleWithId(2, w.frame.handle()); }},
    {"IWindow::~IWindow", [](GuiWindows& w) { w.doomed.reset(); }},
    {"IFrameWindow::IFrameWindow", [](GuiWindows&) { IFrameWindow another(4); }},
    {"IFrameWindow::show", [](GuiWindows& w) { w.frame.show(); }},
    {"IListBox::createWindow", [](GuiWindows& w) { IListBox::createWindow(5, w.frame.handle(), {}, IRectangle()); }},
    {"IListBox::count", [](GuiWindows& w) { w.list.count(); }},
    {"IListBox::addItem", [](GuiWindows& w) { w.list.addItem("row"); }},
    {"IListBox::itemText", [](GuiWindows& w) { w.list.itemText(0); }},
    {"IListBox::itemBytes", [](GuiWindows& w) { w.list.itemBytes(0); }},
    {"IListBox::hiliteBackgroundColor", [](GuiWindows& w) { w.list.hiliteBackgroundColor(); }},
    {"IHandler::handleEventsFor", [](GuiWindows& w) { w.handler.handleEventsFor(&w.list); }},
    {"ITimer::ITimer", [](GuiWindows&) { ITimer([] {}); }},
    {"ITimer::start", [](GuiWindows& w) { w.timer.start(std::chrono::seconds(1)); }},
    {"IIdleWork::IIdleWork", [](GuiWindows&) { IIdleWork([] { return false; }); }},
    {"IFileDescriptorWatch::IFileDescriptorWatch",
     [](GuiWindows&) { IFileDescriptorWatch(0, IFileDescriptorWatch::Direction::reading, [] {}); }},
    {"IGuiThreadCalls::IGuiThreadCalls", [](GuiWindows&) { IGuiThreadCalls(); }},
};

void PrintTo(const OffThreadCall& call, std::ostream* out) { *out << call.name; }

class OffTheGuiThread : public testing::TestWithParam<OffThreadCall> {};

TEST_P(OffTheGuiThread, EndsTheProgramNamingTheCall) {
    // Forked, the child would inherit the threads of the window system without them running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GuiWindows windows;
    EXPECT_DEATH(onAnotherThread([&] { GetParam().call(windows); }), namingTheCall(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Calls, OffTheGuiThread, testing::ValuesIn(offThreadCalls), [](const auto& info) {
    std::string name = info.param.name;
    const std::size_t destructor = name.find("::~");
    if (destructor != std::string::npos) name.replace(destructor, std::string::npos, "::destructor");
    name.replace(name.find("::"), 2, "_");
    return name;
});

TEST(AnyThread, PostsCallsToTheGuiThread) {
    IApplication::current();
    IGuiThreadCalls calls;
    bool made = false;
    onAnotherThread([&] { calls.post([&] { made = true; }); });
    IApplication::current().processEvents();
    EXPECT_TRUE(made);
}

TEST(AnyThread, UsesValuesThatReachNoWindow) {
    const IFont font(nullptr);
    onAnotherThread([&] {
        IString text("a\tb");
        text.change("\t", ", ").strip();
        EXPECT_EQ(text, "a, b");
        EXPECT_EQ(IRectangle(0, 0, 4, 3).width(), 4);
        EXPECT_EQ(IFont(font).maxAscender(), font.maxAscender());
        RecordingPresentationSpace space;
        RECTL rect{0, 0, 10, 10};
        EXPECT_EQ(WinDrawText(&space, -1, "xy", &rect, 0, 0, DT_TEXTATTRS), 2);
        EXPECT_EQ(space.calls().size(), 1u);
    });
}

}  // namespace
