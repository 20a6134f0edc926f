#include "WindowTestSupport.hpp"

#include <QApplication>

#include <gtest/gtest.h>

// A handler that overrides one entry of IFrameHandler answers the other by
// the base, which must let the handlers attached before it be asked: a
// handler of sizes alone must not silence an earlier handler's veto.
namespace {

class SizesOnly : public IFrameHandler {
public:
    bool sizeChanged(IFrameSizeEvent&) override { return false; }
};

class ClosingOnly : public IFrameHandler {
public:
    bool closing(IFrameCloseEvent&) override { return false; }
};

class FrameHandlerDefaults : public testing::Test {
protected:
    void SetUp() override {
        frame.moveSizeTo(IRectangle(100, 100, 300, 400));
        frame.show();
        QApplication::processEvents();
        earlier.handleEventsFor(&frame);
    }

    IFrameWindow frame{1};
    RecordingFrameHandler earlier;
};

TEST_F(FrameHandlerDefaults, AHandlerOfSizesAloneLeavesTheCloseToAnEarlierHandlersVeto) {
    earlier.keepsOpen = true;
    SizesOnly later;
    later.handleEventsFor(&frame);
    frame.close();
    EXPECT_EQ(earlier.closings, 1);
    EXPECT_TRUE(frame.isVisible()) << "the earlier handler kept the frame open";
}

TEST_F(FrameHandlerDefaults, AHandlerOfClosingAloneLeavesASizeToAnEarlierHandler) {
    ClosingOnly later;
    later.handleEventsFor(&frame);
    frame.moveSizeTo(IRectangle(100, 100, 320, 420));
    QApplication::processEvents();
    ASSERT_EQ(earlier.sizes.size(), 1u) << "the earlier handler was told of the new size";
    EXPECT_EQ(earlier.sizes[0].second, ISize(220, 320));
}

}  // namespace
