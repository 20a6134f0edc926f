#include "core/text/MeasuredText.hpp"

std::size_t MeasuredText::charactersWithin(double width) const {
    // Advances grow with the characters, so the answer is found by halving.
    // (Nearly always: a letter of a joining script may narrow as the next one
    // joins it. The count found then still fits, if it may not be the most.)
    std::size_t low = 0, high = decoded_.characterCount();
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (advanceTo(middle) <= width) low = middle;
        else high = middle - 1;
    }
    return low;
}
