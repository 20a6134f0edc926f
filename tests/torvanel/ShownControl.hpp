#pragma once

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFrameWindow.hpp>
#include <platform/testing/TestDriver.hpp>

// Shows box as frame's client, 800 by 400, and grabs the control's own
// drawing: without the platform's mark of the current row.
inline TestDriver::Picture showAndGrab(IFrameWindow& frame, ColumnListBox& box) {
    frame.setClient(&box);
    frame.moveSizeTo(IRectangle(100, 100, 800, 400));
    frame.show();
    TestDriver::moveFocusAway(box);
    return TestDriver::grab(box);
}
