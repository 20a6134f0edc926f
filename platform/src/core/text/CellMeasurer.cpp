/*
 * Decodes a text once into a running count of cells, so that the width of a prefix is then a
 * single lookup times the cell width. The key joins the cell width, ascent and height, so
 * measurers that differ in one of them have different keys.
 */
#include "core/text/CellMeasurer.hpp"

#include "core/text/CellWidth.hpp"
#include "core/text/Utf8.hpp"

#include <vector>

namespace {

// The cells before each character of the text, by the byte it starts at.
class CellLine final : public MeasuredLine {
public:
    CellLine(std::string_view text, LONG cellWidth) : cellWidth_(cellWidth), cellsBefore_(text.size() + 1, 0) {
        long cells = 0;
        for (std::size_t at = 0; at < text.size();) {
            const Utf8Step step = decodeUtf8At(text, at);
            // Bytes inside a character keep 0: "aé" gives 0, 1, 0, 2. So prefixWidth needs a
            // character's start or the text's end.
            cellsBefore_[at] = cells;
            cells += cellsOf(step.character);
            at += step.length;
        }
        cellsBefore_[text.size()] = cells;
    }

    double prefixWidth(std::size_t bytes) const override { return double(cellsBefore_[bytes]) * double(cellWidth_); }

private:
    LONG cellWidth_;
    std::vector<long> cellsBefore_;
};

}  // namespace

CellMeasurer::CellMeasurer(LONG cellWidth, LineMetrics metrics)
    : cellWidth_(cellWidth), metrics_(metrics),
      key_("cells:" + std::to_string(cellWidth) + ":" + std::to_string(metrics.ascent) + ":" + std::to_string(metrics.height)) {}

std::unique_ptr<MeasuredLine> CellMeasurer::measure(std::string_view text) const {
    return std::make_unique<CellLine>(text, cellWidth_);
}
