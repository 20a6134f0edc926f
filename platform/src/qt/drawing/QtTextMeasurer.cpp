#include "qt/drawing/QtTextMeasurer.hpp"

#include <QTextLayout>

namespace {

class LaidOutLine final : public MeasuredLine {
public:
    LaidOutLine(std::u16string_view text, const QFont& font, QPaintDevice* device)
        : layout_(QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size())), font, device) {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout_.setTextOption(option);
        layout_.beginLayout();
        layout_.createLine().setNumColumns(int(text.size()));
        layout_.endLayout();
    }

    double prefixWidth(std::size_t units) const override { return layout_.lineAt(0).cursorToX(int(units)); }

private:
    QTextLayout layout_;
};

}  // namespace

std::unique_ptr<MeasuredLine> QtTextMeasurer::measure(std::u16string_view text) const {
    return std::make_unique<LaidOutLine>(text, font_, device_);
}
