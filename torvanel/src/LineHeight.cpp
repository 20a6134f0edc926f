/*
 * Adds the font's ascender and descender, wrapping on absurd metrics.
 */
#include "LineHeight.hpp"

#include "WrappingArithmetic.hpp"

#include <platform/IFont.hpp>

LONG lineHeightOf(const IWindow& window) {
    IFont font(&window);
    return wrappingAdd(font.maxAscender(), font.maxDescender());
}
