#pragma once

// How many cells of a terminal, or of a font of fixed advances, a character
// takes: two for the wide characters of East Asian scripts and emoji, none
// for combining marks and other characters of no width, one otherwise.
// Controls take one, as they are drawn as blanks.
int cellsOf(char32_t character) noexcept;
