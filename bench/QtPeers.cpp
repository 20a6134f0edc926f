/*
 * Fills Qt's item containers from a data file through forEachDataLine, whose count each filler
 * returns, and starts the QApplication that widgets need.
 */
#include "QtPeers.hpp"

#include "DataLines.hpp"
#include "LeanListModel.hpp"

#include <QApplication>
#include <QListWidget>
#include <QStandardItemModel>
#include <QStringListModel>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

constexpr int fieldCount = 7;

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
            // At the last field find gives npos, which min turns into the rest of the line. A line
            // "a", TAB, "b" yields a, b and five empty items; text after a seventh TAB is dropped.
            const std::size_t end = std::min(line.find('\t'), line.size());
            row.append(new QStandardItem(decoded(line.substr(0, end))));
            line.remove_prefix(std::min(end + 1, line.size()));
        }
        // The model takes ownership of the items.
        model.appendRow(row);
    });
}

std::size_t fillStringListModel(QStringListModel& model, const char* path) {
    QStringList lines;
    const std::size_t count = forEachDataLine(path, [&lines](std::string_view line) { lines.append(decoded(line)); });
    // Setting the list once resets the model once, not for every line.
    model.setStringList(std::move(lines));
    return count;
}

std::size_t fillLeanModel(LeanListModel& model, const char* path) {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    // The size only saves regrowth, so filling goes on without it.
    if (!unknown) model.reserve(std::size_t(size));
    const std::size_t count = forEachDataLine(path, [&model](std::string_view line) { model.append(line); });
    model.announceAppended();
    return count;
}

void startQt() {
    if (QCoreApplication::instance()) return;
    // Must come before the QApplication, which reads it; the 0 keeps a value already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QApplication holds on to argc and argv for its whole life, so they are static.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
