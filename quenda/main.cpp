// quenda FILE: shows a delimited text file as a table. The file's first line
// names the delimiter; every further line is one row of a ColumnListBox with
// seven fixed columns, in a frame window that lives until it is closed.

#include "InputFile.hpp"
#include "ViewerWindow.hpp"

#include <platform/IApplication.hpp>
#include <platform/IDisplayUnavailable.hpp>

#include <cstring>
#include <iostream>
#include <new>

namespace {

// The window is never freed: it ends with the process. Held here, it stays
// reachable for leak checkers.
ViewerWindow* viewer = nullptr;

// Says on standard error why the table does not hold all of the file.
void report(const LoadResult& loaded, const char* path) {
    using Failure = LoadResult::Failure;
    switch (loaded.failure) {
    case Failure::none:
        break;
    case Failure::noFileNamed:
        std::cerr << "quenda: no file named; usage: quenda FILE\n";
        break;
    case Failure::cannotRead:
        std::cerr << "quenda: cannot read '" << path << "': " << std::strerror(loaded.error) << '\n';
        break;
    case Failure::notUtf8:
        std::cerr << "quenda: cannot read '" << path << "': its byte-order mark says " << loaded.encoding
                  << ", and quenda reads UTF-8\n";
        break;
    case Failure::linesEndInCrAlone:
        std::cerr << "quenda: cannot show the rows of '" << path << "': its lines end in CR alone, not in LF\n";
        break;
    case Failure::changedWhileRead:
        std::cerr << "quenda: '" << path << "' changed while it was read\n";
        break;
    case Failure::listFull:
        std::cerr << "quenda: cannot show all of '" << path << "': " << loaded.listLimit << '\n';
        break;
    case Failure::outOfMemory:
        std::cerr << "quenda: cannot show all of '" << path << "': out of memory; showing its first " << loaded.rows
                  << " rows\n";
        break;
    }
}

// Without a window to show it in, the file is not read; what stands in the
// way of opening it is still worth saying.
void reportUnopenable(const char* path) {
    if (path == nullptr) {
        report({LoadResult::Failure::noFileNamed}, path);
        return;
    }
    const InputFile file(path);
    if (!file.isOpen()) report({LoadResult::Failure::cannotRead, file.openError()}, path);
}

}  // namespace

int main(int argc, char* argv[]) try {
    const char* path = argc > 1 ? argv[1] : nullptr;
    try {
        viewer = new ViewerWindow;
    } catch (const IDisplayUnavailable& noDisplay) {
        reportUnopenable(path);
        std::cerr << "quenda: " << noDisplay.what() << '\n';
        return 1;
    }

    // A file that cannot be read still gets its window, with the rows read so far.
    const LoadResult loaded = viewer->load(path);
    report(loaded, path);

    viewer->show();
    IApplication::current().run();
    return loaded.complete() ? 0 : 1;
} catch (const std::bad_alloc&) {
    // Memory ran out while the window was made or shown, or while it ran.
    std::cerr << "quenda: out of memory; the window cannot go on\n";
    return 1;
}
