/*
 * Supplies controls in one frame, with identifiers counting up from 100, and restores the
 * class-wide defaults in the destructor, which runs even when an assertion has ended the test
 * early.
 */
#include "ControlFixture.hpp"

#include <platform/IFont.hpp>

ControlTest::ControlTest() = default;

ControlTest::~ControlTest() {
    ColumnListBox::setDefaultGridStyle(savedDefaultGridStyle);
    ColumnListBox::setDefaultDelimiter(savedDelimiter);
}

std::unique_ptr<ColumnListBox> ControlTest::makeControl() {
    auto box = std::make_unique<ColumnListBox>(nextId_++, &frame, &frame, IRectangle(0, 0, 600, 300), IListBox::defaultStyle());
    // Ascender 12 and descender 16 - 12 = 4 add up to lineHeight.
    setLineHeight(*box, 12, lineHeight - 12);
    return box;
}

void ControlTest::addColumns(ColumnListBox& box, std::initializer_list<ColumnDefinition> columns) {
    for (const ColumnDefinition& c : columns) box.addColumn(c.offset, c.width, c.style);
}

void ControlTest::setLineHeight(ColumnListBox& box, LONG ascender, LONG descender) {
    box.setFont(IFont::withMetrics(ascender, descender));
}
