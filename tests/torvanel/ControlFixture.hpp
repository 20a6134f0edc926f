#pragma once

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFrameWindow.hpp>
#include <platform/RecordingPresentationSpace.hpp>

#include <gtest/gtest.h>

#include <memory>

struct ColumnDefinition {
    USHORT offset;
    USHORT width;
    ULONG style;
};

// The viewer's seven columns; their grid lines end at 82, 150, 225, 315,
// 405, 475 and 525.
inline constexpr ColumnDefinition viewerColumns[] = {
    {0, 65, DT_WORDBREAK | DT_CENTER}, {100, 40, DT_VCENTER}, {160, 60, DT_WORDBREAK | DT_RIGHT}, {230, 70, DT_LEFT},
    {330, 70, DT_CENTER},              {410, 60, DT_WORDBREAK}, {480, 40, DT_RIGHT},
};

// Real controls in a frame, with a font whose line height is exactly
// lineHeight, and a recording space to draw into. The class-wide delimiter
// and default grid style are put back after each test.
class ControlTest : public ::testing::Test {
protected:
    static constexpr LONG lineHeight = 16;

    ControlTest();
    ~ControlTest() override;

    // A new control in the frame, with the fixed-metrics font.
    std::unique_ptr<ColumnListBox> makeControl();
    static void addColumns(ColumnListBox& box, std::initializer_list<ColumnDefinition> columns);
    static void addViewerColumns(ColumnListBox& box);
    // Sets a font whose line height is ascender + descender exactly.
    static void setLineHeight(ColumnListBox& box, LONG ascender, LONG descender);

    const ColumnListBox::GridStyle savedDefaultGridStyle = ColumnListBox::defaultGridStyle();
    const char savedDelimiter = ColumnListBox::defaultDelimiter();
    IFrameWindow frame{1};
    RecordingPresentationSpace space;

private:
    ULONG nextId_ = 100;
};
