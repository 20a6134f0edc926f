/*
 * Grows seven fields side by side from generated lines, then joins them with TABs. Whole lines are
 * used, so the row can run past the size asked for.
 */
#include "HugeRow.hpp"

#include "RowGenerator.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

std::string hugeRow(std::size_t bytes) {
    std::vector<std::string> fields(7);
    RowGenerator generator;
    std::string line;
    for (std::size_t made = 0; made < bytes;) {
        generator.next(line);
        std::string_view rest = line;
        for (std::string& field : fields) {
            // The last field has no TAB behind it; min then takes the rest.
            const std::size_t end = std::min(rest.find('\t'), rest.size());
            if (!field.empty()) field += ' ';
            field += rest.substr(0, end);
            // The extra one counts the blank or TAB that follows.
            made += end + 1;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    std::string row = fields.front();
    for (std::size_t i = 1; i < fields.size(); ++i) (row += '\t') += fields[i];
    return row;
}
