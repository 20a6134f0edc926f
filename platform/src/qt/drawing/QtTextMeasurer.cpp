#include "qt/drawing/QtTextMeasurer.hpp"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QTextLayout>

#include <vector>

namespace {

// Whether any character of text runs right to left, or turns what follows that way.
bool runsRightToLeft(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // Nothing before the Hebrew block runs right to left.
        if (c < 0x0590) continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI: return true;
        default: break;
        }
    }
    return false;
}

// A text laid out as QtCanvas draws it: alone, on one unbroken left-to-right line.
class OneLine {
public:
    OneLine(const QString& text, const QFont& font, QPaintDevice* device) : layout_(text, font, device) {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout_.setTextOption(option);
        layout_.beginLayout();
        layout_.createLine().setNumColumns(int(text.size()));
        layout_.endLayout();
    }

    QTextLine line() const { return layout_.lineAt(0); }

private:
    QTextLayout layout_;
};

// Where each character of UTF-8 text starts among the UTF-16 units Qt lays
// out: by the byte it starts at (other bytes are never asked for).
std::vector<int> unitsByByte(std::string_view text) {
    std::vector<int> units(text.size() + 1, 0);
    int unit = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units[at] = unit;
        unit += length == 4 ? 2 : 1;
        at += length;
    }
    units[text.size()] = unit;
    return units;
}

// Text that runs left to right throughout: a prefix is drawn as the start of
// the whole line, so the cursor's place after it tells its width.
class LeftToRightLine final : public MeasuredLine {
public:
    LeftToRightLine(std::string_view utf8, const QString& text, const QFont& font, QPaintDevice* device)
        : units_(unitsByByte(utf8)), line_(text, font, device) {}

    double prefixWidth(std::size_t bytes) const override { return line_.line().cursorToX(units_[bytes]); }

private:
    std::vector<int> units_;
    OneLine line_;
};

// Text with runs right to left: the cursor does not move one way as the
// characters go on, and a prefix drawn alone is ordered and shaped anew (a
// joining letter at its end takes its final form), so each prefix is laid
// out by itself and measured by the extent of its glyphs.
class BidirectionalLine final : public MeasuredLine {
public:
    BidirectionalLine(std::string_view utf8, const QString& text, const QFont& font, QPaintDevice* device)
        : units_(unitsByByte(utf8)), text_(text), font_(font), device_(device), whole_(text, font, device) {}

    double prefixWidth(std::size_t bytes) const override {
        const int units = units_[bytes];
        if (units >= text_.size()) return whole_.line().naturalTextWidth();
        if (units == 0) return 0;
        const QString prefix = QString::fromRawData(text_.constData(), qsizetype(units));
        return OneLine(prefix, font_, device_).line().naturalTextWidth();
    }

private:
    std::vector<int> units_;
    QString text_;
    QFont font_;
    QPaintDevice* device_;
    OneLine whole_;
};

}  // namespace

std::unique_ptr<MeasuredLine> QtTextMeasurer::measure(std::string_view text) const {
    const QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (runsRightToLeft(line)) return std::make_unique<BidirectionalLine>(text, line, font_, device_);
    return std::make_unique<LeftToRightLine>(text, line, font_, device_);
}

LineMetrics QtTextMeasurer::lineMetrics() const {
    const QFontMetrics metrics(font_, device_);
    return {double(metrics.ascent()), double(metrics.height())};
}

// The font's own key names every attribute that changes its glyphs; the
// device's resolution changes their size.
std::string_view QtTextMeasurer::key() const {
    const int dpiX = device_ ? device_->logicalDpiX() : 0, dpiY = device_ ? device_->logicalDpiY() : 0;
    if (key_.empty() || dpiX != keyedDpi_[0] || dpiY != keyedDpi_[1] || !(font_ == keyedFont_)) {
        keyedFont_ = font_;
        keyedDpi_[0] = dpiX;
        keyedDpi_[1] = dpiY;
        key_ = font_.key().toStdString() + "@" + std::to_string(dpiX) + "x" + std::to_string(dpiY);
    }
    return key_;
}
