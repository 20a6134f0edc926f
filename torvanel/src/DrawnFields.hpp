#pragma once

#include "RowFields.hpp"

#include <platform/PresentationSpace.hpp>

#include <string_view>
#include <vector>

class ColumnListBox;
class IRectangle;

// Draws a row's fields, cut from text as fields says, in box's columns in the
// item rectangle, each column followed by its grid line when box has them.
void drawFields(const ColumnListBox& box, HPS hps, const IRectangle& itemRect, std::string_view text,
                const std::vector<FieldSpan>& fields);
