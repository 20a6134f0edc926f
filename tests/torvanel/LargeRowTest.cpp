#include "ControlFixture.hpp"
#include "CallLog.hpp"

#include "ViewerColumns.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LargeRow : public ControlTest {};

// Only as much of a row is split as there are columns; the rest of a 50 MB
// row is never copied or scanned.
TEST_F(LargeRow, FiftyMegabyteRowDrawsItsFirstFields) {
    ColumnListBox::setDefaultDelimiter(',');
    std::string row = "alpha,beta,,gamma, delta ,epsilon,zeta,eta,";
    row.reserve(50u << 20);
    while (row.size() < (50u << 20)) row += "field,,more,";

    auto box = makeControl();
    configureViewerTable(*box);
    box->addItem(row.c_str());
    IListBoxDrawItemEvent event(&space, IRectangle(0, 0, 525, 32), 0, box.get());
    EXPECT_TRUE(box->drawItem(event));
    EXPECT_EQ(textsDrawn(space.calls()),
              (std::vector<std::string>{"", "alpha", "beta,gamma", "delta", "epsilon", "zeta", "eta", "field,more"}));
}

}  // namespace
