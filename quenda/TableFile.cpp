#include "TableFile.hpp"

#include "InputFile.hpp"

std::string_view delimiterLineText(std::string_view line) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    line = line.substr(0, line.find('\0'));
    if (line.starts_with(byteOrderMark)) line.remove_prefix(byteOrderMark.size());
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

void readTable(LineReader& reader, const TableSink& sink) {
    std::string_view line;
    if (!reader.next(line)) return;
    if (const std::string_view text = delimiterLineText(line); !text.empty()) sink.setDelimiter(text.front());
    while (reader.next(line)) sink.addRow(line.data());
}

int readTableFile(const char* path, const TableSink& sink) {
    InputFile file(path);
    if (!file.isOpen()) return file.openError();
    LineReader reader([&file](char* into, std::size_t room) { return file.read(into, room); });
    readTable(reader, sink);
    return reader.error();
}
