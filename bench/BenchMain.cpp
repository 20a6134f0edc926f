/*
 * Puts the program name, a benchmark's default flags and the command line into one argument list,
 * lets Google Benchmark take its own flags out of it, and reads the row counts from what is left.
 * The defaults come first, so a flag repeated on the command line is read later and wins. A
 * leftover that is not a valid row list ends the process with status 2.
 */
#include "BenchMain.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void usage(const char* program, const char* wrong) {
    std::fprintf(stderr, "%s: unknown argument '%s'\nusage: %s [--rows=N,N...] [--benchmark_...]\n", program, wrong, program);
    std::exit(2);
}

std::vector<std::size_t> rowCounts(const char* list, const char* program, const char* argument) {
    std::vector<std::size_t> counts;
    for (const char* at = list; *at;) {
        char* end = nullptr;
        const unsigned long long count = std::strtoull(at, &end, 10);
        // No digit read leaves end at the start, as in ",5". A trailing comma passes: "10," gives
        // just 10.
        if (end == at || count == 0 || (*end != ',' && *end != '\0')) usage(program, argument);
        counts.push_back(std::size_t(count));
        at = *end == ',' ? end + 1 : end;
    }
    if (counts.empty()) usage(program, argument);
    return counts;
}

}  // namespace

BenchOptions BenchOptions::parse(int argc, char** argv, std::vector<std::size_t> defaultRows,
                                 std::vector<std::string> defaultFlags) {
    // Google Benchmark keeps pointers into its arguments, so they live on.
    static std::vector<std::string> flags;
    flags = std::move(defaultFlags);
    static std::vector<char*> arguments;
    arguments.assign(argv, argv + 1);
    // These pointers aim into the strings of flags, which must not change from here on.
    for (std::string& flag : flags) arguments.push_back(flag.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    // Added after count is taken, so the closing null is not counted as an argument.
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    argv = arguments.data();

    BenchOptions options{std::move(defaultRows)};
    constexpr const char rowsFlag[] = "--rows=";
    for (int i = 1; i < count; ++i) {
        if (std::strncmp(argv[i], rowsFlag, sizeof rowsFlag - 1) == 0)
            options.rows = rowCounts(argv[i] + sizeof rowsFlag - 1, argv[0], argv[i]);
        else
            usage(argv[0], argv[i]);
    }
    return options;
}

int runBenchmarks(PeerReport& report) {
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
