/*
 * Splits a row into fields by rewriting whole strings. escapePairs first hides doubled delimiters
 * behind the placeholder, so the cuts that follow fall only on single ones; the delimiter is put
 * back after cutting, since a restored one would be cut at as well. rowFormatFieldsAsStored looks
 * at the fields before that step, while the placeholders still show.
 */
#include "RowFormat.hpp"

namespace {

constexpr char placeholder = 0x7F;

bool isWhiteSpace(char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

// Pairs are taken from the left: with | as the delimiter, a|||b turns into a, placeholder, |, b,
// which gives the fields a| and b.
std::string escapePairs(std::string_view text, char delimiter) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == delimiter && i + 1 < text.size() && text[i + 1] == delimiter) {
            escaped += placeholder;
            i += 2;
        } else {
            escaped += text[i++];
        }
    }
    return escaped;
}

std::string stripped(const std::string& field) {
    std::size_t begin = 0, end = field.size();
    while (begin < end && isWhiteSpace(field[begin])) ++begin;
    while (end > begin && isWhiteSpace(field[end - 1])) --end;
    return field.substr(begin, end - begin);
}

}  // namespace

namespace {

// The fields cut off the front of the escaped text, placeholders and all.
std::vector<std::string> escapedFields(std::string_view text, char delimiter, std::size_t columns) {
    std::string working = escapePairs(text, delimiter);
    std::vector<std::string> fields;
    // Columns beyond the text get empty fields, and text beyond the columns is dropped: a|b|c in
    // two columns gives a and b.
    for (std::size_t column = 0; column < columns; ++column) {
        if (const std::size_t cut = working.find(delimiter); cut != std::string::npos) {
            fields.push_back(working.substr(0, cut));
            working.erase(0, cut + 1);
        } else {
            fields.push_back(std::move(working));
            working.clear();
        }
    }
    return fields;
}

}  // namespace

std::vector<std::string> rowFormatFields(std::string_view text, char delimiter, std::size_t columns) {
    std::vector<std::string> fields = escapedFields(text, delimiter, columns);
    for (std::string& field : fields) {
        for (char& c : field)
            if (c == placeholder) c = delimiter;
        // Stripping follows the restoring, so when the delimiter is a blank, one restored at
        // either end of the field goes too.
        field = stripped(field);
    }
    return fields;
}

std::vector<std::string> rowFormatOwnFields(std::string_view text, char delimiter) {
    std::string working = escapePairs(text, delimiter);
    std::vector<std::string> fields;
    // The body runs at least once, so an empty row has one empty field; a| has one field as well,
    // a|b two.
    do {
        std::string field;
        if (const std::size_t cut = working.find(delimiter); cut != std::string::npos) {
            field = working.substr(0, cut);
            working.erase(0, cut + 1);
        } else {
            field = std::move(working);
            working.clear();
        }
        for (char& c : field)
            if (c == placeholder) c = delimiter;
        field = stripped(field);
        // The cut at the zero follows the stripping, so white space right before the zero stays.
        fields.push_back(field.substr(0, field.find('\0')));
    } while (!working.empty());
    return fields;
}

std::vector<bool> rowFormatFieldsAsStored(std::string_view text, char delimiter, std::size_t columns) {
    std::vector<bool> asStored;
    for (const std::string& field : escapedFields(text, delimiter, columns))
        asStored.push_back(delimiter == placeholder || field.find(placeholder) == std::string::npos);
    return asStored;
}
