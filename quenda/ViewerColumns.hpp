#pragma once

class ColumnListBox;

// Gives a control the viewer's table: both grid lines, two lines a row and
// the seven fixed columns.
void configureViewerTable(ColumnListBox& table);
