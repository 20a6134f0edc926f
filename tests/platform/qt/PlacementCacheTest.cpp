#include "core/drawing/PaintingPresentationSpace.hpp"
#include "core/text/PlacementCache.hpp"
#include "qt/drawing/QtCanvas.hpp"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One WinDrawText call that differs from the others in one thing that places
// the text: its width, alignment, breaking, font or how much of it is given.
struct Call {
    const char* shows;
    std::string bytes;
    LONG length;
    LONG width;
    ULONG flags;
    int pixelSize;
};

struct Drawn {
    QImage image;
    LONG taken;
};

Drawn draw(const Call& call) {
    QImage image(240, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPixelSize(call.pixelSize);
    painter.setFont(font);
    QtCanvas canvas(painter, 30);
    PaintingPresentationSpace space(canvas, RECTL{0, 0, 240, 30});
    RECTL rect{0, 0, call.width, 30};
    const LONG taken = space.drawText(call.length, call.bytes.c_str(), rect, 0, 0, call.flags | DT_TEXTATTRS);
    painter.end();
    return {image, taken};
}

// Enough other texts to push every kept placement out.
void forgetPlacements() {
    for (std::size_t i = 0; i < 2 * placementsKept + 1; ++i) draw({"", "filler " + std::to_string(i), -1, 100, 0, 14});
}

// Texts are placed once and then found again: drawn one after the other, each
// call must look as it does when it is placed afresh, never like a call before
// it that differs in one thing only.
TEST(PlacementCache, PlacesEachCallForItsOwnWidthAlignmentBreakFontAndLength) {
    const std::string words = "red green blue";
    std::string longWords;
    while (longWords.size() < 5000) longWords += "lorem ipsum dolor sit amet " + std::to_string(longWords.size()) + ' ';
    std::string otherMiddle = longWords;
    otherMiddle.replace(otherMiddle.size() / 2 - 2, 4, "WXYZ");
    const std::vector<Call> calls = {
        {"left", words, -1, 200, 0, 14},
        {"centred", words, -1, 200, DT_CENTER, 14},
        {"right", words, -1, 200, DT_RIGHT, 14},
        {"right in a narrower line", words, -1, 150, DT_RIGHT, 14},
        {"centred and also vertically", words, -1, 200, DT_CENTER | DT_VCENTER, 14},
        {"broken in a narrow line", words, -1, 60, DT_WORDBREAK, 14},
        {"broken in a wider line", words, -1, 100, DT_WORDBREAK, 14},
        {"broken and right aligned", words, -1, 100, DT_WORDBREAK | DT_RIGHT, 14},
        {"in a larger font", words, -1, 200, DT_RIGHT, 20},
        {"only its first word given", words, 3, 200, DT_RIGHT, 14},
        {"a zero inside, up to the zero", std::string("ab\0cd", 5), -1, 200, DT_RIGHT, 14},
        {"a zero inside, given whole", std::string("ab\0cd", 5), 5, 200, DT_RIGHT, 14},
        {"a long text, left", longWords, -1, 200, 0, 14},
        {"a long text, right", longWords, -1, 200, DT_RIGHT, 14},
        {"a long text, centred", longWords, -1, 200, DT_CENTER, 14},
        {"a long text, centred, another middle", otherMiddle, -1, 200, DT_CENTER, 14},
        {"a long text, one byte longer", longWords + 'x', -1, 200, 0, 14},
        {"a long text, broken", longWords, -1, 200, DT_WORDBREAK, 14},
    };
    std::vector<Drawn> afresh;
    for (const Call& call : calls) {
        forgetPlacements();
        afresh.push_back(draw(call));
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const Drawn drawn = draw(calls[i]);
            EXPECT_EQ(drawn.taken, afresh[i].taken) << calls[i].shows;
            EXPECT_EQ(drawn.image, afresh[i].image) << calls[i].shows << (pass == 0 ? ", placed just now" : ", found again");
        }
    }
}

}  // namespace
