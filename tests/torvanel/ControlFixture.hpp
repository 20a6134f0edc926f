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
    // Sets a font whose line height is ascender + descender exactly.
    static void setLineHeight(ColumnListBox& box, LONG ascender, LONG descender);

    const ColumnListBox::GridStyle savedDefaultGridStyle = ColumnListBox::defaultGridStyle();
    const char savedDelimiter = ColumnListBox::defaultDelimiter();
    IFrameWindow frame{1};
    RecordingPresentationSpace space;

private:
    ULONG nextId_ = 100;
};
