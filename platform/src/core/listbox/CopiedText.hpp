#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the copy key puts on the clipboard for a row: its fields joined by
// TAB, so that a row pastes into a spreadsheet as a row of cells. One field
// is copied byte for byte; of several, each has its TABs and line ends
// turned into spaces, so that it stays one cell.
//
// It is made in steps, so that a huge row is copied while the window answers
// input: the fields are taken at once, each that lies in the row's stored
// bytes as the place where it lies, and step() copies them on, in order, a
// budget of bytes at a time, into the one text that the clipboard is given.
// Only fields that are not the row's bytes are copied when taken, and after
// every so many fields all taken so far, so that a row of many fields keeps
// no long list of places.
class CopiedText {
public:
    // Room for a row of rowSize bytes, which its fields never exceed as the
    // row's own rules cut them; throws std::bad_alloc when there is none.
    explicit CopiedText(std::size_t rowSize);

    // The next field of the row whose stored bytes are row. Throws
    // std::bad_alloc when memory runs out.
    void add(std::string_view field, std::string_view row);
    // Copies on, about budget bytes; row: the same row's bytes where they lie
    // now, moved or not. True once the text is whole. Throws std::bad_alloc
    // when memory runs out.
    bool step(std::string_view row, std::size_t budget);
    // The text, once step() answered true.
    std::string take() noexcept { return std::move(text_); }

private:
    // A field not yet copied: offset and length in the row, or owned.
    struct Part {
        std::size_t offset = 0;
        std::size_t length = 0;
        std::string owned;
        bool inRow = true;
    };

    void append(std::string_view bytes);

    std::string text_;
    std::vector<Part> parts_;
    std::size_t fields_ = 0;     // taken so far
    std::size_t copiedParts_ = 0;
    std::size_t copiedOfPart_ = 0;
    bool separated_ = false;       // the TAB before parts_[copiedParts_] is written
    std::size_t partsBefore_ = 0;  // fields copied before parts_[0]
};
