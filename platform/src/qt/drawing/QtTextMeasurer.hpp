#pragma once

#include "core/backend/TextMeasurer.hpp"

class QFont;
class QPaintDevice;

// Measures texts as a QtCanvas on device draws them in font: each laid out
// alone on one unbroken left-to-right line, and each prefix of a text with
// runs right to left laid out alone again.
class QtTextMeasurer final : public TextMeasurer {
public:
    QtTextMeasurer(const QFont& font, QPaintDevice* device) : font_(font), device_(device) {}

    std::unique_ptr<MeasuredLine> measure(std::u16string_view text) const override;

private:
    const QFont& font_;
    QPaintDevice* device_;
};
