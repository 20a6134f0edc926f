#include "RowFormat.hpp"

namespace {

constexpr char placeholder = 0x7F;

bool isWhiteSpace(char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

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

std::vector<std::string> rowFormatFields(std::string_view text, char delimiter, std::size_t columns) {
    std::string working = escapePairs(text, delimiter);
    std::vector<std::string> fields;
    for (std::size_t column = 0; column < columns; ++column) {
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
        fields.push_back(stripped(field));
    }
    return fields;
}
