#include "window/Form1.h"

// The click handler of each q cell runs the row-pair picking for its own
// slope column k and row r; the cell's name holds 12 + 2k before the row.
#define FORM1_DEFINE_Q_CELL_CLICK(digits, k, r)                                                                      \
    static_assert((digits) == 12 + 2 * (k));                                                                         \
    void Form1::Label##digits##r##_Click()                                                                           \
    {                                                                                                                \
        SelectCellPair(k, r);                                                                                        \
    }
TABLE_GRID_Q_CELLS(FORM1_DEFINE_Q_CELL_CLICK)
#undef FORM1_DEFINE_Q_CELL_CLICK
