#pragma once

#include "RowFields.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The first `fields` fields of text, row `row` of a list box's items of that
// generation (the same rows at the same places), kept for the rows drawn
// recently: a repaint cuts a row only the first time it is drawn, however
// long the row is. At most 2 * rowsKept rows are kept.
inline constexpr std::size_t rowsKept = 512;
const std::vector<FieldSpan>& keptRowFields(std::uint64_t generation, std::size_t row, char delimiter, std::size_t fields,
                                            std::string_view text);
