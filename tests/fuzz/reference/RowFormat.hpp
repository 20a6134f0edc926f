#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The row format as it is defined, in whole-string steps, written apart from
// the control's one-pass splitter: pairs of the delimiter become the
// placeholder 0x7F, fields are cut off the front at the first delimiter,
// 0x7F turns back into the delimiter, and each field loses its white space
// (blank and 0x09 to 0x0D) at both ends. Gives one field per column.
std::vector<std::string> rowFormatFields(std::string_view text, char delimiter, std::size_t columns);

// Every field of the row, as many as it has: cut off the front until the
// text is used up, so that a delimiter at its very end ends no further
// field; each as it is drawn, up to its first zero.
std::vector<std::string> rowFormatOwnFields(std::string_view text, char delimiter);

// Whether each field is drawn from its row's bytes as they stand, so that
// the control may hand a drawing call only the part it reads: true unless
// the field held a pair of the delimiter or a placeholder, which change its
// bytes (never with the placeholder itself as the delimiter).
std::vector<bool> rowFormatFieldsAsStored(std::string_view text, char delimiter, std::size_t columns);
