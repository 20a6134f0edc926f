#pragma once

#include "core/backend/TextMeasurer.hpp"

#include <platform/Types.hpp>

#include <string>

// Measures texts in a font of fixed advances: every character as many cells
// wide as it takes (core/text/CellWidth), each cell cellWidth pixels.
class CellMeasurer final : public TextMeasurer {
public:
    CellMeasurer(LONG cellWidth, LineMetrics metrics);

    std::unique_ptr<MeasuredLine> measure(std::string_view text) const override;
    LineMetrics lineMetrics() const override { return metrics_; }
    std::string_view key() const override { return key_; }
    LONG cellWidth() const noexcept { return cellWidth_; }

private:
    LONG cellWidth_;
    LineMetrics metrics_;
    std::string key_;
};
