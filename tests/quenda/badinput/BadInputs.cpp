// The corpus. Small inputs are written out whole and their expectation is the
// reference line split's; large ones are streamed and counted as they are
// made, so nothing the size of the input is held twice.
#include "BadInputs.hpp"

#include "reference/TableLines.hpp"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Binary mode keeps CR, LF and zero bytes as given. A file that cannot be opened throws, so a case
// never runs against an input that was not made.
std::ofstream create(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    return out;
}

// What the viewer says of a file that is not a table as it stands.
Expectation readAsTheReferenceDoes(const std::string& name, const std::string& bytes) {
    const TableContents contents = tableContents(bytes);
    Expectation expected;
    expected.rows = contents.rows.size();
    // Without a delimiter from the reference, tab is expected, which is also the default the test
    // sets before it loads.
    expected.delimiter = contents.delimiter.value_or('\t');
    // Every row becomes a spot row, so small inputs are compared in full and not just counted.
    for (std::size_t i = 0; i < contents.rows.size(); ++i) expected.spotRows.emplace_back(i, contents.rows[i]);
    // A refused encoding takes precedence over CR line ends, as there is one message per input.
    // The rows found above stay in the expectation either way.
    if (!contents.refusedEncoding.empty()) {
        expected.status = 1;
        expected.message = "quenda: cannot read '" + name + "': its byte-order mark says " + contents.refusedEncoding +
                           ", and quenda reads UTF-8\n";
    } else if (contents.linesEndInCrAlone) {
        expected.status = 1;
        expected.message = "quenda: cannot show the rows of '" + name + "': its lines end in CR alone, not in LF\n";
    }
    return expected;
}

PreparedInput small(const fs::path& folder, const std::string& name, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything reads it.
    create(folder / name) << bytes;
    return {name, readAsTheReferenceDoes(name, bytes)};
}

// Every byte value in a fixed pseudo-random order, with line feeds among them.
std::string binaryBytes() {
    std::string bytes;
    std::uint32_t state = 12345;
    for (int i = 0; i < 1 << 16; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every platform and
        // run.
        state = state * 1103515245u + 12345u;
        // Bits 16 to 23 are taken because the low bits of such a generator repeat quickly: the
        // lowest one merely alternates.
        bytes += char(state >> 16);
    }
    return bytes;
}

PreparedInput binary(const fs::path& folder) { return small(folder, "dump.bin", binaryBytes()); }

PreparedInput nulBytes(const fs::path& folder) {
    // The `s` suffix keeps the length of the literal; as a plain C string it would end at the
    // first zero byte. The last line has no line feed.
    return small(folder, "nul.txt", ",\na,b\0c,d\n\0\n,\0\nx\0"s);
}

// The literal is split after \xDF because a hex escape takes every hex digit that follows, and the
// "e" would become part of it. Some sequences break off early, such as E2 82 before a semicolon.
PreparedInput invalidUtf8(const fs::path& folder) {
    return small(folder, "latin1.txt",
                 ";\nM\xFC" "ller;Stra\xDF" "e\n\xC0\xAF;\xED\xA0\x80;\xF4\x90\x80\x80\n\xE2\x82;\xF0\x9F\x98\n\xFF\xFE;\x80\n");
}

PreparedInput crlfAndLoneCr(const fs::path& folder) {
    // CR appears before LF, alone inside a line, on an otherwise empty line, and doubled before an
    // LF.
    return small(folder, "crlf.txt", ",\r\na,b\r\nc\rd,e\r\n\r\n\r\rlast,\r\r\n");
}

PreparedInput byteOrderMark(const fs::path& folder) {
    // The mark stands at the start of the file and again at the start of the second line, so a
    // reader that strips it from each line differs from one that strips it once.
    return small(folder, "bom.txt", "\xEF\xBB\xBF;\r\n\xEF\xBB\xBF" "a;b\r\nc;d\r\n");
}

// Each character of text as UTF-16 or UTF-32, after its byte-order mark.
std::string wide(std::string_view mark, std::size_t width, bool bigEndian, std::string_view text) {
    std::string bytes(mark);
    for (const char c : text) {
        std::string unit(width, '\0');
        // The character is the low byte of its unit: last in big-endian, first in little-endian.
        // With width 2, 'n' becomes 00 6E or 6E 00. This holds for ASCII text only, one char to a
        // unit.
        unit[bigEndian ? width - 1 : 0] = c;
        bytes += unit;
    }
    return bytes;
}

constexpr std::string_view peopleTable = ";\r\nname;born\r\nAda;1815\r\n";

PreparedInput utf16Le(const fs::path& folder) { return small(folder, "utf16le.txt", wide("\xFF\xFE", 2, false, peopleTable)); }
PreparedInput utf16Be(const fs::path& folder) { return small(folder, "utf16be.txt", wide("\xFE\xFF", 2, true, peopleTable)); }
PreparedInput utf32Le(const fs::path& folder) {
    // The suffix matters here: without it the mark would end at its first zero and be FF FE, the
    // mark of UTF-16. Because the longer mark begins with the shorter, a reader has to test for
    // UTF-32 first.
    return small(folder, "utf32le.txt", wide("\xFF\xFE\0\0"s, 4, false, peopleTable));
}
PreparedInput utf32Be(const fs::path& folder) {
    return small(folder, "utf32be.txt", wide("\0\0\xFE\xFF"s, 4, true, peopleTable));
}

PreparedInput loneCarriageReturns(const fs::path& folder) {
    // There is no LF at all, so a reader that splits at LF finds a single line.
    return small(folder, "classic-mac.txt", ";\rname;born\rAda;1815\r");
}

PreparedInput placeholderDelimiter(const fs::path& folder) {
    return small(folder, "del.txt", "\x7F\na\x7F\x7F" "b\x7F" "c\n\x7F\n");
}

PreparedInput nulDelimiter(const fs::path& folder) {
    return small(folder, "nul-delimiter.txt", "\0,\na\tb\nc,d\n"s);
}

PreparedInput blankDelimiter(const fs::path& folder) {
    return small(folder, "blank.txt", " \nNew York  Boston\na b\n");
}

PreparedInput multiByteDelimiter(const fs::path& folder) {
    // `Expectation` holds the delimiter in one char, too small for these three bytes, so the
    // expected value is whatever the reference settles on. The literals are split because "b" and
    // "5" are hex digits.
    return small(folder, "euro.txt", "\xE2\x82\xAC\na\xE2\x82\xAC" "b\nprice \xE2\x82\xAC" "5\n");
}

constexpr std::size_t megabyte = 1 << 20;

PreparedInput fiftyMegabyteLine(const fs::path& folder) {
    // The local stream is flushed and closed on return, before the test opens the file. The other
    // streamed inputs rely on this too.
    std::ofstream out = create(folder / "one-line.txt");
    out << ",\n";
    const std::string block(megabyte, 'x');
    for (int i = 0; i < 50; ++i) out << block;
    out << ",tail\n";
    Expectation expected;
    // One row, because the first line gives the delimiter and is not counted. Its text is left
    // unchecked.
    expected.rows = 1;
    expected.delimiter = ',';
    return {"one-line.txt", expected};
}

PreparedInput megabyteWrappedField(const fs::path& folder) {
    std::ofstream out = create(folder / "long-field.txt");
    std::string field;
    while (field.size() < megabyte) field += "lorem ipsum dolor sit amet ";
    // The field grows by 27 bytes at a time and ends at 1,048,599, just past a megabyte. It
    // contains blanks but no semicolon, so it stays one field.
    out << ";\n" << field << ";b;c\nshort;row\n";
    Expectation expected;
    expected.rows = 2;
    expected.delimiter = ';';
    expected.spotRows = {{0, field + ";b;c"}, {1, "short;row"}};
    return {"long-field.txt", expected};
}

PreparedInput millionEmptyLines(const fs::path& folder) {
    std::ofstream out = create(folder / "empty-lines.txt");
    // The first line feed is an empty delimiter line, so 1,000,001 line feeds make 1,000,000 rows
    // and the delimiter stays at the default tab.
    out << '\n' << std::string(1'000'000, '\n');
    Expectation expected;
    expected.rows = 1'000'000;
    expected.spotRows = {{0, ""}, {999'999, ""}};
    return {"empty-lines.txt", expected};
}

PreparedInput tenMillionRows(const fs::path& folder) {
    constexpr std::size_t rows = 10'000'000;
    std::ofstream out = create(folder / "rows.txt");
    out << ",\n";
    std::string chunk;
    for (std::size_t i = 0; i < rows; ++i) {
        chunk += std::to_string(i % 1000);
        chunk += ",x\n";
        // Writing in pieces of about a megabyte keeps memory small; the whole file is 58,900,002
        // bytes.
        if (chunk.size() > megabyte) out << chunk, chunk.clear();
    }
    // The rows since the last full chunk are still unwritten here.
    out << chunk;
    Expectation expected;
    expected.rows = rows;
    expected.delimiter = ',';
    // The last index is 9,999,999, and modulo 1000 that is 999.
    expected.spotRows = {{0, "0,x"}, {rows - 1, "999,x"}};
    return {"rows.txt", expected};
}

Expectation cannotRead(const std::string& argument, const std::string& reason) {
    Expectation expected;
    expected.status = 1;
    // There is no line feed at the end, unlike the messages above; the test searches for this text
    // within what the viewer said.
    expected.message = "quenda: cannot read '" + argument + "': " + reason;
    return expected;
}

PreparedInput directory(const fs::path& folder) {
    fs::create_directory(folder / "a folder");
    // `readInProcess` stays true, so loading in the test process must fail as well, with no rows.
    return {"a folder", cannotRead("a folder", "Is a directory")};
}

// Writes bytes into a FIFO half a second after it is made ready to read, long
// after a reader that took the FIFO for empty would have let it go, in two
// pieces with a pause between them.
void writeLate(const fs::path& fifo, const std::string& bytes) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The limit lets the thread end when no reader ever comes; otherwise the test would hang on
    // joining it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int writer;
    // Opened without waiting, it fails while no reader has the FIFO open.
    while ((writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        if (std::chrono::steady_clock::now() > deadline) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // For the ten bytes used here the first piece is ";\na;b", so the pause falls inside a row,
    // before its line feed. The reader sees the end of the file only once the writer is closed.
    const std::size_t half = bytes.size() / 2;
    if (::write(writer, bytes.data(), half) == ssize_t(half)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        [[maybe_unused]] const ssize_t rest = ::write(writer, bytes.data() + half, bytes.size() - half);
    }
    ::close(writer);
}

PreparedInput fifoWrittenLate(const fs::path& folder) {
    const fs::path fifo = folder / "fifo";
    if (::mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
    const std::string bytes = ";\na;b\nc;d\n";
    PreparedInput input{"fifo", readAsTheReferenceDoes("fifo", bytes)};
    // Both values are captured by copy, since the locals are gone when the feed runs. It runs once
    // for each reading and opens the FIFO anew each time.
    input.feed = [fifo, bytes] { writeLate(fifo, bytes); };
    return input;
}

PreparedInput unreadable(const fs::path& folder) {
    create(folder / "secret.txt") << ",\na,b\n";
    // Without permissions even the owner is refused, but root is not. Hence the final `true`
    // below, which has the viewer run as another user when the test is root.
    fs::permissions(folder / "secret.txt", fs::perms::none);
    Expectation expected = cannotRead("secret.txt", "Permission denied");
    // The test process itself may be root and would then read the file without error.
    expected.readInProcess = false;
    return {"secret.txt", expected, true};
}

PreparedInput nameWithSpaces(const fs::path& folder) { return small(folder, "my table (copy).txt", ";\na;b\n"); }

// Named like an option of Qt's own, which must not get to see it.
PreparedInput nameWithLeadingDash(const fs::path& folder) { return small(folder, "-platform", ";\na;b\n"); }

}  // namespace

// Only function pointers are stored, so no file is made until its test runs. The names become test
// names and part of the scratch folder's name, so they must be unique and free of blanks and
// punctuation.
const std::vector<BadInput> badInputs = {
    {"BinaryBytes", binary},
    {"NulBytes", nulBytes},
    {"InvalidUtf8", invalidUtf8},
    {"CrLfAndLoneCr", crlfAndLoneCr},
    {"ByteOrderMark", byteOrderMark},
    {"Utf16LittleEndian", utf16Le},
    {"Utf16BigEndian", utf16Be},
    {"Utf32LittleEndian", utf32Le},
    {"Utf32BigEndian", utf32Be},
    {"LinesEndedByCrAlone", loneCarriageReturns},
    {"FiftyMegabyteLine", fiftyMegabyteLine},
    {"MegabyteFieldInAWrappedColumn", megabyteWrappedField},
    {"MillionEmptyLines", millionEmptyLines},
    {"TenMillionShortRows", tenMillionRows},
    {"PlaceholderAsDelimiter", placeholderDelimiter},
    {"NulDelimiterLine", nulDelimiter},
    {"BlankAsDelimiter", blankDelimiter},
    {"MultiByteDelimiter", multiByteDelimiter},
    {"Directory", directory},
    {"FifoWrittenLate", fifoWrittenLate},
    {"UnreadableFile", unreadable},
    {"NameWithSpaces", nameWithSpaces},
    {"NameWithLeadingDash", nameWithLeadingDash},
};
