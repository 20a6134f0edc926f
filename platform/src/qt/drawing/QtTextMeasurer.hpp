#pragma once

#include "core/backend/TextMeasurer.hpp"

#include <QFont>

#include <string>

class QPaintDevice;

// Measures texts as a QtCanvas on device draws them in font: each laid out
// alone on one unbroken left-to-right line, and each prefix of a text with
// runs right to left laid out alone again. The font is read when asked, so
// a font changed in place is measured as it now is.
class QtTextMeasurer final : public TextMeasurer {
public:
    QtTextMeasurer(const QFont& font, QPaintDevice* device) : font_(font), device_(device) {}

    std::unique_ptr<MeasuredLine> measure(std::string_view text) const override;
    LineMetrics lineMetrics() const override;
    std::string_view key() const override;

private:
    const QFont& font_;
    QPaintDevice* device_;
    // The key, and the font and resolution it was made for.
    mutable std::string key_;
    mutable QFont keyedFont_;
    mutable int keyedDpi_[2] = {-1, -1};
};
