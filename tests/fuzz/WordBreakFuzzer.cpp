// Breaks arbitrary bytes into lines of arbitrary widths with the painting
// space's WinDrawText, line after line until the text is used up: every line
// takes at least one character, never more than is left, and never ends
// inside a UTF-8 sequence; so the lines end, and cover the text exactly.
//
// Input: flags (1: bit 0 centred, 1 right, 2 vertically centred, 3 current
// colours, 4 erase, 5 explicit length instead of a zero, 6 a 32-bit width),
// the rectangle's left edge (1, signed), the width (2, signed, or 4); the
// rest is the text. With an explicit length the text has no zero after it, so
// a read past its end is caught.
#include "FuzzCheck.hpp"
#include "FuzzInput.hpp"
#include "reference/Utf8Boundaries.hpp"

#include "core/drawing/PaintingPresentationSpace.hpp"
#include "qt/drawing/QtCanvas.hpp"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr int areaWidth = 64;
constexpr int areaHeight = 16;

// Kept for the whole run, and reachable, so the leak check at exit is quiet.
QGuiApplication* application = nullptr;
int applicationArgc = 1;
char applicationName[] = "word-break-fuzzer";
char* applicationArgv[] = {applicationName, nullptr};

ULONG drawingFlags(std::uint8_t bits) {
    ULONG flags = DT_WORDBREAK;
    if (bits & 0x01) flags |= DT_CENTER;
    if (bits & 0x02) flags |= DT_RIGHT;
    if (bits & 0x04) flags |= DT_VCENTER;
    if (bits & 0x08) flags |= DT_TEXTATTRS;
    if (bits & 0x10) flags |= DT_ERASERECT;
    return flags;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    application = new QGuiApplication(applicationArgc, applicationArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const auto bits = input.take<std::uint8_t>();
    const bool explicitLength = bits & 0x20;
    const LONG left = input.take<std::int8_t>();
    const LONG width = bits & 0x40 ? input.take<LONG>() : input.take<std::int16_t>();
    const std::string_view rest = input.rest();

    // Exactly the text's bytes, plus its zero only when the length is -1.
    const std::size_t stored = rest.size() + (explicitLength ? 0 : 1);
    const auto bytes = std::make_unique<char[]>(std::max<std::size_t>(stored, 1));
    std::copy(rest.begin(), rest.end(), bytes.get());
    if (!explicitLength) bytes[rest.size()] = '\0';
    const std::string_view text = explicitLength ? rest : std::string_view(bytes.get());
    const std::vector<bool> starts = utf8CharacterStarts(text);

    QImage image(areaWidth, areaHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    painter.setFont(font);
    QtCanvas canvas(painter, areaHeight);
    PaintingPresentationSpace space(canvas, RECTL{0, 0, areaWidth, areaHeight});

    const ULONG flags = drawingFlags(bits);
    const LONG right = LONG(std::uint32_t(left) + std::uint32_t(width));
    for (std::size_t at = 0; at < text.size();) {
        RECTL rect{left, 0, right, areaHeight};
        const LONG length = explicitLength ? LONG(text.size() - at) : -1;
        const LONG taken = space.drawText(length, bytes.get() + at, rect, CLR_NEUTRAL, CLR_BACKGROUND, flags);
        const std::string where = " at byte " + std::to_string(at) + ", width " + std::to_string(width);
        fuzzCheck(taken >= 1, "a line took nothing" + where);
        fuzzCheck(std::size_t(taken) <= text.size() - at, "a line took more than the text" + where);
        fuzzCheck(starts[at + std::size_t(taken)], "a line ended inside a UTF-8 sequence" + where);
        fuzzCheck(rect == (RECTL{left, 0, right, areaHeight}), "the rectangle was changed" + where);
        at += std::size_t(taken);
    }
    return 0;
}
