#pragma once

#include <initializer_list>

class QTableView;

// Gives a table's columns their widths in order, each at least as wide as its heading needs
// (headings are longer in some languages than in English). A width of 0 stays 0.
void SetColumnWidths(QTableView& table, std::initializer_list<int> widths);
