#include "QtPeers.hpp"

#include <InputFile.hpp>
#include <LineReader.hpp>

#include <QApplication>
#include <QListWidget>
#include <QStandardItemModel>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int fieldCount = 7;

// Calls take(line) for every data line of path; answers how many there were.
template <class Take>
std::size_t forEachDataLine(const char* path, Take take) {
    InputFile file(path);
    if (!file.isOpen()) return 0;
    LineReader reader([&file](char* into, std::size_t room) { return file.read(into, room); });
    std::string_view line;
    if (!reader.next(line)) return 0;
    std::size_t count = 0;
    while (reader.next(line)) {
        take(line);
        ++count;
    }
    return count;
}

QString decoded(std::string_view bytes) { return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); }

}  // namespace

std::size_t fillListWidget(QListWidget& list, const char* path) {
    return forEachDataLine(path, [&list](std::string_view line) { list.addItem(decoded(line)); });
}

std::size_t fillStandardModel(QStandardItemModel& model, const char* path) {
    model.setColumnCount(fieldCount);
    return forEachDataLine(path, [&model](std::string_view line) {
        QList<QStandardItem*> row;
        row.reserve(fieldCount);
        for (int column = 0; column < fieldCount; ++column) {
            const std::size_t end = std::min(line.find('\t'), line.size());
            row.append(new QStandardItem(decoded(line.substr(0, end))));
            line.remove_prefix(std::min(end + 1, line.size()));
        }
        model.appendRow(row);
    });
}

void startQt() {
    if (QCoreApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
