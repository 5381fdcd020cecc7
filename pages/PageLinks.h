/*
 * Declares the book's stored table pages split into 22 consecutive runs, each named by its page
 * span, and gathers them in the order ShowPage walks them. By their names, the runs cover pages 15
 * to 138, the same range as kFirstTablePage to kLastTablePage.
 */
#pragma once

#include <array>
#include <span>

#include "pages/TablePage.h"

// The stored pages of each link of ShowPage, in chain order. Every link unit
// under pages/ defines its own list and shows it with Form1::ShowStoredPages.
extern const std::span<const TablePage> StoredPages15To20;
extern const std::span<const TablePage> StoredPages21To26;
extern const std::span<const TablePage> StoredPages27To32;
extern const std::span<const TablePage> StoredPages33To38;
extern const std::span<const TablePage> StoredPages39To44;
extern const std::span<const TablePage> StoredPages45To50;
extern const std::span<const TablePage> StoredPages51To56;
extern const std::span<const TablePage> StoredPages57To62;
extern const std::span<const TablePage> StoredPages63To68;
extern const std::span<const TablePage> StoredPages69To74;
extern const std::span<const TablePage> StoredPages75To80;
extern const std::span<const TablePage> StoredPages81To86;
extern const std::span<const TablePage> StoredPages87To92;
extern const std::span<const TablePage> StoredPages93To98;
extern const std::span<const TablePage> StoredPages99To104;
extern const std::span<const TablePage> StoredPages105To110;
// This run ends at kLastPipeTablePage, so the channel tables begin with the next run at 115.
extern const std::span<const TablePage> StoredPages111To114;
extern const std::span<const TablePage> StoredPages115To118;
extern const std::span<const TablePage> StoredPages119To124;
extern const std::span<const TablePage> StoredPages125To130;
extern const std::span<const TablePage> StoredPages131To136;
// The last run has two pages and ends at the book's last table page, 138.
extern const std::span<const TablePage> StoredPages137To138;

// All 22 links in the order ShowPage runs them.
inline std::array<std::span<const TablePage>, 22> storedPageLinks()
{
    // Only the span views are copied into the array, not the pages they refer to. The array's
    // order is the order in which ShowPage runs the links.
    return {StoredPages15To20,   StoredPages21To26,   StoredPages27To32,   StoredPages33To38,
            StoredPages39To44,   StoredPages45To50,   StoredPages51To56,   StoredPages57To62,
            StoredPages63To68,   StoredPages69To74,   StoredPages75To80,   StoredPages81To86,
            StoredPages87To92,   StoredPages93To98,   StoredPages99To104,  StoredPages105To110,
            StoredPages111To114, StoredPages115To118, StoredPages119To124, StoredPages125To130,
            StoredPages131To136, StoredPages137To138};
}
