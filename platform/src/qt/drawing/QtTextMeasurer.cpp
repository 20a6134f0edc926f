#include "qt/drawing/QtTextMeasurer.hpp"

#include <QTextLayout>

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

// Text that runs left to right throughout: a prefix is drawn as the start of
// the whole line, so the cursor's place after it tells its width.
class LeftToRightLine final : public MeasuredLine {
public:
    LeftToRightLine(const QString& text, const QFont& font, QPaintDevice* device) : line_(text, font, device) {}

    double prefixWidth(std::size_t units) const override { return line_.line().cursorToX(int(units)); }

private:
    OneLine line_;
};

// Text with runs right to left: the cursor does not move one way as the
// characters go on, and a prefix drawn alone is ordered and shaped anew (a
// joining letter at its end takes its final form), so each prefix is laid
// out by itself and measured by the extent of its glyphs.
class BidirectionalLine final : public MeasuredLine {
public:
    BidirectionalLine(const QString& text, const QFont& font, QPaintDevice* device)
        : text_(text), font_(font), device_(device), whole_(text, font, device) {}

    double prefixWidth(std::size_t units) const override {
        if (units >= std::size_t(text_.size())) return whole_.line().naturalTextWidth();
        if (units == 0) return 0;
        const QString prefix = QString::fromRawData(text_.constData(), qsizetype(units));
        return OneLine(prefix, font_, device_).line().naturalTextWidth();
    }

private:
    QString text_;
    QFont font_;
    QPaintDevice* device_;
    OneLine whole_;
};

}  // namespace

std::unique_ptr<MeasuredLine> QtTextMeasurer::measure(std::u16string_view text) const {
    const QString line(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    if (runsRightToLeft(line)) return std::make_unique<BidirectionalLine>(line, font_, device_);
    return std::make_unique<LeftToRightLine>(line, font_, device_);
}
