// The splitter reads a row once, left to right; the row format is defined as
// an escape pass over the whole text followed by cutting fields off its front.
// These tests hold the two to the same answers.
#include "RowFields.hpp"

#include <platform/IString.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char placeholder = 0x7F;

// The row format as defined, step by step, on whole strings.
std::vector<std::string> referenceFields(const std::string& text, char delimiter, std::size_t columns) {
    IString working(text);
    working.change(std::string(2, delimiter), std::string(1, placeholder));
    std::vector<std::string> fields;
    for (std::size_t column = 0; column < columns; ++column) {
        IString field;
        const std::size_t p = working.indexOf(delimiter);
        if (p >= 1) {
            field = working.first(p - 1);
            working.removeFirst(p);
        } else {
            field = working;
            working = IString();
        }
        field.translate(placeholder, delimiter);
        field.strip();
        fields.emplace_back(field.view());
    }
    return fields;
}

std::vector<std::string> splitterFields(const std::string& text, char delimiter, std::size_t columns) {
    RowFields row(text, delimiter);
    std::vector<std::string> fields;
    for (std::size_t column = 0; column < columns; ++column) fields.emplace_back(row.next().view());
    return fields;
}

std::string printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// More columns than the text can have fields, so every field and the empty
// ones after them are compared.
void expectSameFields(const std::string& text, char delimiter) {
    const std::size_t columns = text.size() + 2;
    ASSERT_EQ(splitterFields(text, delimiter, columns), referenceFields(text, delimiter, columns))
        << "text \"" << printable(text) << "\", delimiter " << printable(std::string(1, delimiter));
}

const char delimiters[] = {',', '\t', ' ', placeholder, '\0', 'a'};

TEST(RowFields, AgreesWithTheDefinitionOnTrickyRows) {
    for (char d : delimiters) {
        const std::string D(1, d);
        std::vector<std::string> texts = {
            "",
            D,
            "Smith" + D + D + " John" + D + "42" + D + D + D + "x",
            "a" + std::string(1, placeholder) + "b",        // a placeholder already in the text is drawn as D
            std::string(1, placeholder) + D + D + std::string(1, placeholder),
            " a " + D + "\t b \t" + D + " \r\n",            // white space at both ends, inside kept
            "New York" + D + " " + D + "b",                 // a field of one blank
            "x\t\ty" + D + D + "\t",                        // tabs inside a field and an escaped D at the end
        };
        for (int run = 1; run <= 5; ++run) {
            const std::string delimiters(run, d);
            texts.push_back(delimiters + "a");              // run at the start
            texts.push_back("a" + delimiters + "b");        // run in the middle
            texts.push_back("a" + delimiters);              // run at the end
            texts.push_back(delimiters);                    // nothing but the run
            texts.push_back(" " + delimiters + " ");        // run between blanks
            texts.push_back("a" + delimiters + std::string(1, placeholder) + delimiters + "b");
        }
        for (const std::string& text : texts) expectSameFields(text, d);
    }
}

// Every row of up to six bytes from a small alphabet that holds the delimiter,
// the placeholder, white space and a letter.
TEST(RowFields, AgreesWithTheDefinitionOnEveryShortRow) {
    for (char d : delimiters) {
        const std::string alphabet = {d, placeholder, ' ', '\t', 'b'};
        std::vector<std::string> rows = {""};
        for (int length = 1; length <= 6; ++length) {
            std::vector<std::string> longer;
            for (const std::string& row : rows)
                for (char c : alphabet) longer.push_back(row + c);
            for (const std::string& row : longer) expectSameFields(row, d);
            rows = std::move(longer);
        }
    }
}

}  // namespace
