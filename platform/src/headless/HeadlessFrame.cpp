/*
 * Resizes a frame in memory from its top left corner and stretches its client over all of it.
 */
#include "headless/HeadlessFrame.hpp"

void HeadlessFrame::resizeByHand(ISize size) {
    const IRectangle now = rect();
    // Here y grows upwards, so a new height moves the bottom edge: a top of 500 and a height of
    // 200 put it at 300.
    setPlace(IRectangle(now.left(), now.top() - size.height, now.left() + size.width, now.top()));
    owner().frameResized(size);
}

void HeadlessFrame::fitClient() {
    if (client()) client()->setPlace(IRectangle(0, 0, rect().width(), rect().height()));
}
