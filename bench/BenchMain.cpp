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
        if (end == at || count == 0 || (*end != ',' && *end != '\0')) usage(program, argument);
        counts.push_back(std::size_t(count));
        at = *end == ',' ? end + 1 : end;
    }
    if (counts.empty()) usage(program, argument);
    return counts;
}

}  // namespace

BenchOptions BenchOptions::parse(int& argc, char** argv, std::vector<std::size_t> defaultRows) {
    benchmark::Initialize(&argc, argv);
    BenchOptions options{std::move(defaultRows)};
    constexpr const char rowsFlag[] = "--rows=";
    for (int i = 1; i < argc; ++i) {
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
