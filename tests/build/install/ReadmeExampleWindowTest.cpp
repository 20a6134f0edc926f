// The library example of the README, built from its text: it shows its one
// row in a window and ends with status 0 when the window is closed.

#include "TablePicture.hpp"
#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ReadmeLibraryExample, ShowsItsRowAndEndsWhenClosed) {
    VirtualDisplay display;
    ViewerRun example(display, {});
    const Image image = example.picture();
    EXPECT_EQ(TablePicture(image).horizontalLines().size(), 1u) << "rows";
    EXPECT_EQ(example.close(), 0) << example.standardError();
}

}  // namespace
