#pragma once

// The 140 q cells of the table grid, for naming their click handlers:
// TABLE_GRID_Q_CELLS(X) expands X(digits, k, r) for every cell, slope column
// k = 0 to 6 with rows r = 0 to 19 each, where "Label" + digits + r is the
// cell's name and digits is 12 + 2k (Label169: k 2, row 9).
#define TABLE_GRID_Q_CELL_ROWS(X, digits, k)                                                                         \
    X(digits, k, 0) X(digits, k, 1) X(digits, k, 2) X(digits, k, 3) X(digits, k, 4) X(digits, k, 5)                  \
    X(digits, k, 6) X(digits, k, 7) X(digits, k, 8) X(digits, k, 9) X(digits, k, 10) X(digits, k, 11)                \
    X(digits, k, 12) X(digits, k, 13) X(digits, k, 14) X(digits, k, 15) X(digits, k, 16) X(digits, k, 17)            \
    X(digits, k, 18) X(digits, k, 19)

#define TABLE_GRID_Q_CELLS(X)                                                                                        \
    TABLE_GRID_Q_CELL_ROWS(X, 12, 0) TABLE_GRID_Q_CELL_ROWS(X, 14, 1) TABLE_GRID_Q_CELL_ROWS(X, 16, 2)               \
    TABLE_GRID_Q_CELL_ROWS(X, 18, 3) TABLE_GRID_Q_CELL_ROWS(X, 20, 4) TABLE_GRID_Q_CELL_ROWS(X, 22, 5)               \
    TABLE_GRID_Q_CELL_ROWS(X, 24, 6)
