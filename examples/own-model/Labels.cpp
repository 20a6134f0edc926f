/*
 * Builds a label's row text, whose last field is "copy" for a copy, empty for 0 copies, else "1
 * copy" or "2 copies".
 */
#include "Labels.hpp"

namespace {

std::string copiesText(const Label& label) {
    if (label.isCopy) return "copy";
    if (label.copies == 0) return "";
    return std::to_string(label.copies) + (label.copies == 1 ? " copy" : " copies");
}

}  // namespace

std::string rowText(const Label& label) { return label.room + '\t' + label.contents + '\t' + copiesText(label); }
