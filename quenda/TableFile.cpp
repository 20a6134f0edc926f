#include "TableFile.hpp"

#include "InputFile.hpp"

namespace {

using namespace std::string_view_literals;

// Lines that end in CR alone make the whole file one line, which the
// delimiter line then holds; a CR at its very end is only its own line end.
bool holdsLinesEndedByCrAlone(std::string_view onlyLine) {
    const std::size_t carriageReturn = onlyLine.find('\r');
    return carriageReturn != std::string_view::npos && carriageReturn + 1 < onlyLine.size();
}

}  // namespace

std::string_view delimiterLineText(std::string_view line) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    line = line.substr(0, line.find('\0'));
    if (line.starts_with(byteOrderMark)) line.remove_prefix(byteOrderMark.size());
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::string_view wideEncodingOf(std::string_view firstLine) {
    // UTF-32LE's mark starts with UTF-16LE's, so it is looked for first.
    constexpr struct {
        std::string_view mark;
        std::string_view encoding;
    } marks[] = {
        {"\xFF\xFE\0\0"sv, "UTF-32LE"},
        {"\0\0\xFE\xFF"sv, "UTF-32BE"},
        {"\xFF\xFE"sv, "UTF-16LE"},
        {"\xFE\xFF"sv, "UTF-16BE"},
    };
    for (const auto& [mark, encoding] : marks)
        if (firstLine.starts_with(mark)) return encoding;
    return {};
}

TableRead readTable(LineReader& reader, const TableSink& sink) {
    using Problem = TableRead::Problem;
    std::string_view line;
    if (!reader.next(line)) return {reader.error() != 0 ? Problem::cannotRead : Problem::none, reader.error()};
    if (const std::string_view encoding = wideEncodingOf(line); !encoding.empty())
        return {Problem::notUtf8, 0, encoding};
    if (const std::string_view text = delimiterLineText(line); !text.empty()) sink.setDelimiter(text.front());

    const bool crAlone = holdsLinesEndedByCrAlone(line);
    bool anyRow = false;
    while (reader.next(line)) {
        sink.addRow(line.data());
        anyRow = true;
    }
    if (reader.error() != 0) return {Problem::cannotRead, reader.error()};
    if (!anyRow && crAlone && reader.endedWithinALine()) return {Problem::linesEndInCrAlone};
    return {};
}

TableRead readTableFile(const char* path, const TableSink& sink) {
    InputFile file(path);
    if (!file.isOpen()) return {TableRead::Problem::cannotRead, file.openError()};
    const TableRead read = [&] {
        if (file.readsAtAnyOffset()) {
            LineReader reader([&file](char* into, std::size_t room, std::uint64_t offset) { return file.readAt(into, room, offset); });
            return readTable(reader, sink);
        }
        LineReader reader([&file](char* into, std::size_t room) { return file.read(into, room); }, {.cancel = [&file] { file.cancel(); }});
        return readTable(reader, sink);
    }();
    // Only what was read to its end can be told to have changed meanwhile.
    const bool readToTheEnd = read.problem == TableRead::Problem::none || read.problem == TableRead::Problem::linesEndInCrAlone;
    if (readToTheEnd && file.changedWhileRead()) return {TableRead::Problem::changedWhileRead};
    return read;
}
