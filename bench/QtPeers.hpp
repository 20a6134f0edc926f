#pragma once

#include <cstddef>

class QListWidget;
class QStandardItemModel;

// The tools people would pick instead, filled from the same file with the
// viewer's own line reader, so that only the container differs.

// One QListWidget item per data line, its text decoded from UTF-8.
std::size_t fillListWidget(QListWidget& list, const char* path);

// One row of seven QStandardItems per data line, split at TAB.
std::size_t fillStandardModel(QStandardItemModel& model, const char* path);

// Makes the process's QApplication on Qt's offscreen platform unless another
// platform was asked for.
void startQt();
