#pragma once

#include <array>

// One stored book page: every text the page display writes, exactly as the
// book prints it. Texts are UTF-8; a blank row of a channel page holds empty
// texts throughout.

struct TableCell {
    const char* q;  // flow, l/s
    const char* v;  // velocity, m/s
};

inline constexpr int kSlopeColumns = 7;
inline constexpr int kFillingRows = 20;

struct TableRow {
    const char* filling;
    std::array<TableCell, kSlopeColumns> cells;
};

struct TablePage {
    int number;                // book page, 15 to 138
    const char* sizeCaption;   // Label29: "d=50мм", "b=200мм"
    const char* tableCaption;  // Label28: "< Таблица 3."
    const char* bareSize;      // Text9: "50"
    std::array<const char*, kSlopeColumns> slopes;  // Label10 items 0 to 6
    std::array<TableRow, kFillingRows> rows;        // FillingRow 0 to 19
};

// A row that a channel page leaves blank.
inline constexpr TableRow kBlankRow{
    "", {{{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}}};
