#pragma once

#include <cstddef>

class LeanListModel;
class QListWidget;
class QStandardItemModel;
class QStringListModel;

// The tools people would pick instead, filled from the same file with the
// viewer's own line reader, so that only the container differs.

// One QListWidget item per data line, its text decoded from UTF-8.
std::size_t fillListWidget(QListWidget& list, const char* path);

// One row of seven QStandardItems per data line, split at TAB.
std::size_t fillStandardModel(QStandardItemModel& model, const char* path);

// Every data line decoded into a QStringList, handed to the model at the end.
std::size_t fillStringListModel(QStringListModel& model, const char* path);

// Every data line's bytes appended to the model's one buffer, made as large
// as the file at the start, and announced at the end.
std::size_t fillLeanModel(LeanListModel& model, const char* path);

// Makes the process's QApplication on Qt's offscreen platform unless another
// platform was asked for.
void startQt();
