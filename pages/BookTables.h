#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The book's tables: their sizes in mm and the page each begins on.
struct BookTable {
    int size;
    std::int32_t firstPage;
};

// Tables 1 to 27: circular pipes by diameter d.
inline constexpr std::array<BookTable, 27> kPipeTables{{
    {50, 15},    {75, 16},    {100, 17},   {125, 19},   {150, 23},   {200, 27},   {250, 31},
    {300, 35},   {350, 39},   {400, 43},   {450, 47},   {500, 51},   {550, 55},   {600, 59},
    {700, 63},   {800, 67},   {900, 71},   {1000, 75},  {1100, 79},  {1200, 83},  {1250, 87},
    {1300, 91},  {1400, 95},  {1500, 99},  {1750, 103}, {2000, 107}, {2500, 111},
}};

// Tables 28 to 39: rectangular channels by width b.
inline constexpr std::array<BookTable, 12> kChannelTables{{
    {200, 115}, {250, 117}, {300, 119}, {400, 121},  {500, 123},  {600, 125},
    {800, 127}, {1000, 129}, {1250, 131}, {1600, 133}, {2000, 135}, {2500, 137},
}};

inline constexpr std::int32_t kFirstTablePage = 15;
inline constexpr std::int32_t kLastTablePage = 138;
inline constexpr std::int32_t kLastPipeTablePage = 114;

// The table of the largest size not above the given one; the first table
// for anything smaller.
template <std::size_t N>
const BookTable& tableForSize(const std::array<BookTable, N>& tables, double size)
{
    const BookTable* found = &tables.front();
    for (const BookTable& table : tables)
        if (size >= table.size)
            found = &table;
    return *found;
}

// The size of the table a book page belongs to; nothing outside the tables.
inline std::optional<int> tableSizeOfPage(std::int32_t page)
{
    if (page < kFirstTablePage || page > kLastTablePage)
        return std::nullopt;
    int size = 0;
    for (const BookTable& table : kPipeTables)
        if (table.firstPage <= page)
            size = table.size;
    for (const BookTable& table : kChannelTables)
        if (table.firstPage <= page)
            size = table.size;
    return size;
}
