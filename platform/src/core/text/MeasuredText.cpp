#include "qt/MeasuredText.hpp"

#include <QTextOption>

MeasuredText::MeasuredText(DecodedText decoded, const QFont& font, QPaintDevice* device)
    : decoded_(std::move(decoded)), layout_(std::make_unique<QTextLayout>(decoded_.text(), font, device)) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout_->setTextOption(option);
    layout_->beginLayout();
    layout_->createLine().setNumColumns(int(decoded_.text().size()));
    layout_->endLayout();
}

double MeasuredText::advanceTo(std::size_t characters) const {
    return layout_->lineAt(0).cursorToX(decoded_.unitOffset(characters));
}

std::size_t MeasuredText::charactersWithin(double width) const {
    // Advances grow with the characters, so the answer is found by halving.
    std::size_t low = 0, high = decoded_.characterCount();
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (advanceTo(middle) <= width) low = middle;
        else high = middle - 1;
    }
    return low;
}
