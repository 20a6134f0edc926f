/*
 * Splits a file held in memory into lines, then reads the first as the delimiter line and turns
 * the others into rows. The first line is checked for an encoding mark while it still has its
 * zeros, because two of the marks contain some.
 */
#include "TableLines.hpp"

namespace {

using namespace std::string_view_literals;

std::string_view upToZero(std::string_view line) { return line.substr(0, line.find('\0')); }

std::string_view delimiterLine(std::string_view line) {
    line = upToZero(line);
    if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::string markedEncoding(std::string_view line) {
    // Must come before the UTF-16LE test, whose mark is the first two bytes of this one. The sv
    // literals keep the zeros, where a plain C string would end.
    if (line.starts_with("\xFF\xFE\0\0"sv)) return "UTF-32LE";
    if (line.starts_with("\0\0\xFE\xFF"sv)) return "UTF-32BE";
    if (line.starts_with("\xFF\xFE"sv)) return "UTF-16LE";
    if (line.starts_with("\xFE\xFF"sv)) return "UTF-16BE";
    return "";
}

}  // namespace

TableContents tableContents(std::string_view file, std::optional<std::size_t> failsAfter) {
    const std::string_view readable = failsAfter ? file.substr(0, *failsAfter) : file;

    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = readable.find('\n', start)) != std::string_view::npos; start = end + 1) {
        std::string_view line = readable.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    // Unlike the lines above, this one keeps a carriage return at its end.
    if (!failsAfter && start < readable.size()) lines.push_back(readable.substr(start));

    TableContents contents;
    if (lines.empty()) return contents;
    contents.refusedEncoding = markedEncoding(lines.front());
    if (!contents.refusedEncoding.empty()) return contents;
    if (const std::string_view named = delimiterLine(lines.front()); !named.empty()) contents.delimiter = named.front();
    for (std::size_t i = 1; i < lines.size(); ++i) contents.rows.emplace_back(upToZero(lines[i]));
    // The first carriage return is enough to decide: if it is the last byte, none comes earlier.
    const std::size_t carriageReturn = file.find('\r');
    contents.linesEndInCrAlone = !failsAfter && file.find('\n') == std::string_view::npos &&
                                 carriageReturn != std::string_view::npos && carriageReturn + 1 < file.size();
    return contents;
}
