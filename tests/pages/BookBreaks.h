#pragma once

#include "tests/pages/BookInvariants.h"

// Every cell where a stored page breaks the book's invariants, page by page,
// with its q and v texts as the book prints them and the invariants it
// breaks. A figure says how far the text lies from what the rest of its row
// and column give (q or v: the other slope columns of its row carried over by
// their ratio down the page; q / v: the other slope columns of its row); a
// step names the neighbour the text steps past. On the pages computed by
// Pavlovsky's formula (15 to 32, 137 and 138) the breaks are the book's own
// texts quoted among computed ones.
inline constexpr BookBreak kBookBreaks[] = {
    {15, 17, 0, "0.811", "0.44", kFlowChezy},  // quoted among computed texts: q 0.32 % low
    {15, 18, 0, "0.818", "0.43", kFlowChezy},  // quoted among computed texts: q 0.25 % low
    {15, 19, 0, "0.761", "0.39", kFullPipeFlow},  // quoted among computed texts: q not twice the "0.382" of 0.50

    {19, 9, 0, "4.19", "0.68", kFlowChezy},  // quoted among computed texts: q 0.41 % high
    {19, 10, 0, "4.91", "0.71", kFlowChezy},  // quoted among computed texts: q 0.49 % high
    {19, 18, 0, "9.01", "0.75", kFlowChezy},  // quoted among computed texts: q 0.29 % high
    {19, 19, 0, "8.38", "0.68", kFlowChezy},  // quoted among computed texts: q 0.42 % high

    {20, 19, 0, "11.2", "0.91", kFullPipeFlow},  // quoted among computed texts: q not twice the "5.56" of 0.50
    {20, 19, 3, "12.2", "0.99", kFullPipeFlow},  // quoted among computed texts: q not twice the "6.06" of 0.50
    {20, 19, 5, "14.0", "1.14", kFullPipeFlow},  // quoted among computed texts: q not twice the "6.95" of 0.50

    {23, 12, 1, "9.08", "0.74", kFlowChezy},  // quoted among computed texts: q 0.06 % high

    {28, 6, 4, "9.90", "1.01", kFlowChezy},  // quoted among computed texts: q 0.22 % low

    {30, 18, 6, "114.5", "3.72", kFlowChezy},  // quoted among computed texts: q 0.18 % low

    {31, 9, 2, "17.6", "0.72", kFlowChezy},  // quoted among computed texts: q 0.21 % low

    {32, 18, 2, "52.7", "1.11", kArea | kFlowChezy | kFlowDown},  // quoted among computed texts: q 1.9 % low; q below "53.2" above it

    {33, 0, 1, "0.32", "0.36", kVelocityChezy},  // v 4.6 % high
    {33, 2, 1, "3.23", "0.70", kFlowChezy},  // q 0.75 % high
    {33, 2, 3, "3.45", "0.74", kFlowChezy},  // q 0.63 % high
    {33, 2, 4, "3.53", "0.77", kArea},  // q / v 0.62 % low
    {33, 3, 1, "5.80", "0.83", kFlowChezy},  // q 0.27 % high
    {33, 3, 3, "6.21", "0.88", kFlowChezy},  // q 0.39 % high
    {33, 3, 5, "5.56", "0.94", kArea | kFlowChezy | kFlowAlong},  // q 15 % low; q below "6.38" at the slope before
    {33, 4, 1, "9.06", "0.94", kFlowChezy},  // q 0.33 % high
    {33, 4, 3, "9.68", "1.01", kFlowChezy},  // q 0.22 % high

    {37, 17, 4, "126.2", "1.88", kArea | kVelocityChezy},  // v 0.35 % low

    {39, 14, 1, "61.4", "0.81", kArea | kFlowChezy},  // q 1.7 % low
    {39, 15, 5, "87.8", "1.09", kArea | kFlowChezy},  // q 2.2 % low

    {40, 3, 2, "10.0", "0.74", kVelocityChezy},  // v 1.0 % high

    {41, 18, 5, "191.8", "2.08", kArea | kVelocityChezy},  // v 2.3 % high

    {42, 0, 6, "1.62", "1.90", kArea | kVelocityChezy | kVelocityDown},  // v 112 % high; v above "1.40" below it
    {42, 14, 4, "249.7", "3.21", kArea | kVelocityChezy},  // v 0.51 % low

    {44, 10, 5, "102.3", "1.44", kArea},  // q / v 0.11 % high
    {44, 11, 4, "109.9", "1.41", kArea | kVelocityChezy},  // v 1.1 % high
    {44, 14, 1, "119.7", "1.18", kFlowChezy},  // q 0.10 % high

    {46, 1, 2, "2.62", "0.86", kArea | kFlowChezy | kFlowAlong},  // q 53 % low; q below "5.48" at the slope before
    {46, 9, 6, "185.4", "3.11", kArea | kFlowChezy},  // q 5.1 % low
    {46, 14, 4, "281.9", "2.79", kFlowChezy},  // q 0.05 % high
    {46, 19, 6, "390.8", "3.11", kFullPipeFlow},  // q not twice the "185.4" of 0.50

    {47, 7, 0, "33.8", "0.57", kVelocityChezy},  // v 0.01 % low
    {47, 7, 6, "49.5", "0.82", kArea},  // q / v 1.7 % high
    {47, 11, 0, "68.3", "0.68", kFlowChezy},  // q 1.5 % high
    {47, 14, 2, "97.8", "0.76", kVelocityChezy},  // v 0.47 % low
    {47, 16, 5, "138.6", "0.96", kFlowChezy},  // q 0.35 % high
    {47, 18, 0, "107.7", "0.68", kArea | kVelocityChezy},  // v 1.5 % low

    {49, 13, 0, "212.9", "1.76", kArea | kVelocityChezy},  // v 1.7 % low

    {50, 1, 5, "8.95", "1.07", kArea | kFlowChezy},  // q 1.1 % high

    {51, 5, 0, "24.0", "0.46", kArea | kVelocityChezy},  // v 4.6 % low

    {52, 12, 4, "164.7", "1.18", kArea | kFlowChezy},  // q 3.7 % high
    {52, 15, 2, "173.6", "1.03", kFlowChezy},  // q 0.19 % high

    {53, 2, 6, "14.2", "0.93", kArea | kFlowChezy | kFlowAlong},  // q 18 % low; q below "16.3" at the slope before
    {53, 3, 2, "24.0", "0.86", kFlowChezy},  // q 0.39 % low
    {53, 4, 1, "36.0", "0.96", kArea | kVelocityChezy},  // v 2.2 % high
    {53, 14, 5, "306.9", "1.94", kVelocityChezy},  // v 0.26 % low
    {53, 14, 6, "232.4", "2.06", kArea | kFlowChezy | kFlowDown | kFlowAlong},  // q 28 % low; q below "306.9" at the slope before; q below "296.8" above it

    {54, 15, 6, "547.0", "3.25", kFlowChezy},  // q 0.16 % low

    {56, 1, 3, "5.28", "0.42", kArea | kFlowChezy},  // q 0.87 % high
    {56, 8, 6, "127.9", "1.23", kFlowChezy},  // q 0.12 % high
    {56, 13, 2, "191.3", "1.07", kArea},  // q / v 0.68 % high
    {56, 16, 4, "278.3", "1.30", kArea | kFlowChezy},  // q 0.19 % low
    {56, 16, 5, "297.3", "1.38", kFlowChezy},  // q 0.12 % low

    {57, 0, 2, "1.70", "0.38", kFlowChezy},  // q 0.25 % high
    {57, 5, 3, "71.6", "1.25", kArea | kFlowChezy},  // q 4.4 % low
    {57, 14, 2, "232.1", "1.69", kArea | kFlowChezy | kFlowDown | kFlowAlong},  // q 28 % low; q below "309.3" at the slope before; q below "296.5" above it

    {58, 4, 1, "63.5", "1.48", kArea | kFlowChezy | kFlowAlong},  // q 7.3 % low; q below "65.6" at the slope before
    {58, 13, 2, "436.2", "2.26", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 8.0 % low; v below "2.36" at the slope before; v below "2.41" above it
    {58, 16, 4, "577.0", "2.69", kVelocityDown},  // v above "2.68" above it

    {59, 18, 5, "247.9", "0.89", kFlowChezy},  // q 0.05 % high

    {60, 0, 3, "0.39", "0.26", kArea | kFlowChezy | kFlowAlong},  // q 72 % low; q below "1.24" at the slope before
    {60, 13, 4, "264.6", "1.25", kFlowChezy},  // q 0.05 % high

    {61, 7, 1, "137.6", "1.30", kFlowChezy},  // q 0.16 % high
    {61, 9, 2, "231.9", "1.51", kArea | kFlowChezy | kFlowAlong},  // q 8.4 % high; q above "223.4" at the slope after
    {61, 17, 0, "412.3", "1.54", kFlowChezy},  // q 0.01 % high
    {61, 19, 2, "427.8", "1.51", kFullPipeFlow},  // q not twice the "231.9" of 0.50

    {62, 0, 1, "2.91", "0.56", kArea | kVelocityChezy},  // v 2.2 % high
    {62, 8, 3, "273.8", "2.23", kArea | kVelocityChezy},  // v 0.63 % high
    {62, 11, 0, "387.2", "2.17", kArea | kVelocityChezy},  // v 0.65 % low

    {63, 5, 6, "65.5", "0.67", kFlowChezy},  // q 0.18 % high
    {63, 6, 4, "82.5", "0.69", kFlowChezy},  // q 0.09 % high
    {63, 8, 4, "131.8", "0.78", kFlowChezy},  // q 0.76 % high
    {63, 12, 6, "262.7", "0.95", kArea | kFlowChezy},  // q 4.0 % high
    {63, 17, 1, "293.9", "0.80", kFlowChezy},  // q 0.34 % high
    {63, 17, 5, "346.8", "0.95", kFlowChezy},  // q 0.04 % high
    {63, 17, 6, "356.9", "0.98", kFlowChezy},  // q 0.28 % high

    {64, 0, 0, "0.67", "0.23", kArea | kFlowChezy | kFlowAlong},  // q 60 % low; q below "1.60" at the slope before
    {64, 0, 5, "2.09", "0.29", kFlowChezy},  // q 0.14 % high
    {64, 1, 3, "7.94", "0.40", kFlowChezy},  // q 0.18 % high
    {64, 5, 4, "76.1", "0.77", kArea | kVelocityChezy},  // v 1.5 % low
    {64, 9, 3, "189.7", "0.99", kFlowChezy},  // q 0.06 % high
    {64, 11, 3, "255.7", "1.06", kFlowChezy},  // q 0.40 % high
    {64, 12, 4, "295.3", "1.11", kFlowChezy},  // q 0.43 % high
    {64, 13, 6, "399.1", "1.49", kArea | kVelocityChezy},  // v 7.5 % high
    {64, 14, 0, "317.1", "1.02", kFlowChezy},  // q 0.06 % low
    {64, 14, 6, "434.8", "1.50", kArea | kVelocityChezy},  // v 6.6 % high
    {64, 15, 4, "380.0", "1.15", kFlowChezy},  // q 0.01 % high
    {64, 15, 6, "465.8", "1.51", kArea | kVelocityChezy},  // v 6.9 % high
    {64, 16, 6, "491.1", "1.51", kArea | kVelocityChezy},  // v 6.9 % high
    {64, 17, 3, "414.2", "1.11", kArea | kFlowChezy},  // q 2.5 % high
    {64, 17, 6, "508.0", "1.49", kArea | kVelocityChezy},  // v 6.6 % high
    {64, 18, 3, "407.5", "1.08", kFlowChezy | kFlowDown},  // q 0.03 % high; q below "414.2" above it
    {64, 18, 5, "467.3", "1.24", kFlowChezy},  // q 0.02 % high
    {64, 19, 3, "379.2", "0.99", kFullPipeFlow},  // q not twice the "189.7" of 0.50

    {65, 0, 1, "2.64", "0.38", kArea | kVelocityChezy},  // v 3.2 % high
    {65, 1, 0, "10.8", "0.56", kArea | kVelocityChezy},  // v 4.0 % high
    {65, 2, 0, "26.0", "0.69", kArea | kFlowChezy},  // q 3.9 % high
    {65, 3, 0, "46.1", "0.84", kFlowChezy | kVelocityChezy},  // q 2.2 % high; v 2.0 % high
    {65, 4, 0, "70.6", "0.95", kArea | kFlowChezy | kVelocityChezy},  // q 0.15 % high; v 1.2 % high
    {65, 5, 0, "101.8", "1.05", kFlowChezy},  // q 0.99 % high
    {65, 6, 0, "135.2", "1.17", kArea | kFlowChezy | kVelocityChezy},  // q 0.08 % high; v 3.8 % high
    {65, 6, 4, "177.0", "1.47", kFlowChezy},  // q 0.08 % high
    {65, 8, 1, "229.0", "1.36", kVelocityChezy},  // v 0.50 % low
    {65, 10, 0, "301.9", "1.39", kFlowChezy},  // q 0.11 % high
    {65, 10, 5, "326.4", "1.97", kArea | kFlowChezy | kFlowDown | kFlowAlong},  // q 23 % low; q below "394.8" at the slope before; q below "364.0" above it
    {65, 11, 0, "346.2", "1.44", kFlowChezy},  // q 0.11 % high
    {65, 11, 1, "369.2", "1.53", kVelocityChezy},  // v 0.44 % low
    {65, 12, 0, "389.7", "1.47", kFlowChezy},  // q 0.08 % high
    {65, 13, 0, "431.0", "1.51", kArea},  // q / v 0.73 % low
    {65, 13, 1, "460.2", "1.61", kArea},  // q / v 0.59 % low
    {65, 14, 0, "469.6", "1.53", kArea | kVelocityChezy},  // v 0.58 % high
    {65, 14, 1, "501.4", "1.63", kArea},  // q / v 0.66 % low
    {65, 15, 1, "537.2", "1.64", kArea},  // q / v 0.61 % low
    {65, 16, 0, "532.6", "1.53", kFlowChezy},  // q 0.39 % high
    {65, 16, 1, "567.4", "1.63", kFlowChezy},  // q 0.19 % high
    {65, 17, 0, "559.0", "1.51", kArea | kFlowChezy},  // q 1.9 % high
    {65, 17, 1, "585.9", "1.62", kArea | kFlowChezy | kVelocityChezy},  // q 0.03 % high; v 0.58 % high
    {65, 18, 0, "573.4", "1.48", kArea | kFlowChezy | kVelocityChezy},  // q 3.6 % high; v 0.73 % high
    {65, 18, 1, "590.6", "1.57", kFlowChezy},  // q 0.00 % low

    {66, 5, 2, "178.6", "1.84", kFlowChezy},  // q 0.03 % low
    {66, 7, 6, "361.2", "2.50", kArea | kFlowChezy},  // q 0.59 % high
    {66, 9, 4, "495.8", "2.58", kFlowChezy},  // q 0.01 % high
    {66, 11, 6, "715.7", "2.98", kArea},  // q / v 0.46 % low
    {66, 12, 6, "816.2", "3.05", kArea | kFlowChezy},  // q 1.3 % high
    {66, 13, 0, "690.2", "2.40", kFlowChezy},  // q 0.11 % low
    {66, 14, 6, "982.7", "3.14", kArea | kFlowChezy},  // q 1.1 % high
    {66, 17, 3, "1008", "2.78", kArea | kFlowChezy},  // q 0.68 % low
    {66, 18, 1, "934.6", "2.48", kVelocityChezy},  // v 0.15 % high

    {67, 0, 4, "2.07", "0.22", kFlowChezy},  // q 0.40 % high
    {67, 1, 2, "8.19", "0.31", kFlowChezy},  // q 0.07 % low
    {67, 3, 6, "40.8", "0.57", kFlowChezy},  // q 0.43 % high
    {67, 4, 1, "50.9", "0.52", kFlowChezy},  // q 0.17 % low
    {67, 5, 4, "85.0", "0.66", kArea | kFlowChezy},  // q 1.2 % high
    {67, 10, 4, "251.5", "0.89", kFlowChezy},  // q 0.05 % high
    {67, 14, 0, "320.3", "0.79", kFlowChezy},  // q 0.05 % high
    {67, 17, 2, "417.8", "0.88", kFlowChezy},  // q 0.01 % high

    {68, 0, 4, "2.61", "0.28", kFlowChezy},  // q 0.61 % high
    {68, 3, 0, "42.1", "0.61", kArea | kVelocityChezy},  // v 3.0 % high
    {68, 4, 0, "65.7", "0.69", kArea | kVelocityChezy},  // v 3.1 % high
    {68, 4, 5, "76.0", "0.77", kFlowChezy},  // q 0.14 % high
    {68, 5, 0, "94.0", "0.76", kArea | kVelocityChezy},  // v 1.7 % high
    {68, 5, 3, "103.2", "0.81", kFlowChezy},  // q 0.20 % high
    {68, 7, 0, "163.8", "0.86", kArea | kFlowChezy},  // q 1.2 % high
    {68, 7, 4, "182.3", "0.96", kArea | kVelocityChezy},  // v 0.98 % low
    {68, 10, 1, "290.6", "1.03", kFlowChezy},  // q 0.03 % low
    {68, 10, 6, "363.3", "1.28", kArea},  // q / v 0.47 % high
    {68, 12, 3, "397.8", "1.16", kArea | kVelocityChezy},  // v 0.91 % high
    {68, 13, 0, "403.0", "1.07", kFlowChezy},  // q 0.27 % high
    {68, 13, 3, "440.8", "1.17", kFlowChezy},  // q 0.11 % high
    {68, 14, 0, "438.0", "1.08", kFlowChezy},  // q 0.03 % high
    {68, 14, 2, "466.2", "1.15", kFlowChezy},  // q 0.02 % high
    {68, 15, 0, "469.2", "1.09", kFlowChezy},  // q 0.01 % low
    {68, 15, 2, "499.5", "1.17", kVelocityChezy},  // v 0.67 % high
    {68, 15, 3, "514.1", "1.19", kArea},  // q / v 0.51 % high
    {68, 16, 0, "495.7", "1.09", kFlowChezy},  // q 0.20 % high
    {68, 16, 2, "526.6", "1.17", kArea | kVelocityChezy},  // v 1.3 % high
    {68, 17, 3, "560.5", "1.13", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 3.9 % low; v below "1.14" at the slope before; v below "1.15" below it

    {69, 1, 1, "15.4", "0.61", kArea | kVelocityChezy},  // v 3.9 % high
    {69, 1, 4, "20.1", "0.78", kVelocityChezy},  // v 1.5 % high
    {69, 5, 4, "158.3", "1.48", kArea | kFlowChezy | kFlowAlong},  // q 16 % low; q below "171.7" at the slope before
    {69, 8, 0, "283.2", "0.29", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 77 % low; v below "1.18" at the slope before; v below "1.22" above it
    {69, 13, 1, "615.8", "1.64", kFlowChezy},  // q 0.16 % high
    {69, 18, 0, "740.5", "1.48", kArea | kFlowChezy},  // q 1.4 % high
    {69, 18, 1, "790.1", "1.60", kFlowChezy},  // q 0.12 % high

    {70, 0, 2, "6.25", "0.67", kFlowChezy},  // q 0.13 % high
    {70, 4, 0, "161.1", "1.64", kFlowChezy},  // q 0.04 % low
    {70, 4, 4, "194.6", "1.97", kArea | kFlowChezy},  // q 0.52 % high
    {70, 7, 2, "438.7", "2.34", kFlowChezy},  // q 0.04 % high
    {70, 9, 2, "650.7", "2.59", kFlowChezy},  // q 0.01 % high
    {70, 10, 4, "829.3", "2.92", kArea | kFlowChezy},  // q 0.11 % high
    {70, 10, 6, "891.2", "3.14", kArea | kFlowChezy},  // q 0.11 % high
    {70, 11, 4, "949.9", "3.02", kFlowChezy},  // q 0.01 % low
    {70, 18, 0, "1266", "2.56", kFlowChezy},  // q 0.07 % high

    {71, 1, 2, "10.0", "0.30", kFlowChezy},  // q 0.60 % low
    {71, 12, 4, "407.2", "0.93", kFlowChezy},  // q 0.22 % high
    {71, 13, 1, "377.7", "0.79", kFlowChezy},  // q 0.17 % high
    {71, 13, 4, "449.6", "0.95", kFlowChezy},  // q 0.03 % low
    {71, 16, 2, "495.1", "0.86", kFlowChezy},  // q 0.12 % low
    {71, 19, 4, "537.1", "0.84", kFlowChezy},  // q 0.03 % low

    {72, 4, 0, "84.0", "0.58", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 14 % low; v below "0.65" at the slope before; v below "0.59" above it
    {72, 18, 0, "660.0", "1.06", kFlowChezy},  // q 0.10 % high
    {72, 19, 2, "657.8", "1.03", kFullPipeFlow},  // q not twice the "329.0" of 0.50

    {73, 0, 4, "5.16", "0.43", kArea | kVelocityChezy},  // v 1.8 % low
    {73, 10, 6, "772.7", "2.15", kFlowChezy},  // q 0.16 % high
    {73, 12, 5, "908.2", "2.08", kFlowChezy},  // q 0.08 % low
    {73, 12, 6, "996.5", "2.28", kFlowChezy},  // q 0.03 % high
    {73, 17, 2, "992.3", "1.65", kFlowChezy},  // q 0.05 % low

    {74, 5, 2, "315.9", "1.97", kFlowChezy},  // q 0.02 % high
    {74, 7, 4, "600.9", "2.53", kFlowChezy},  // q 0.00 % low
    {74, 8, 5, "775.4", "2.79", kFlowChezy},  // q 0.01 % low
    {74, 12, 5, "1409", "3.22", kFlowChezy},  // q 0.07 % high
    {74, 13, 1, "1272", "2.66", kArea | kVelocityChezy},  // v 0.55 % low
    {74, 17, 1, "1620", "2.69", kFlowChezy},  // q 0.03 % high

    {75, 0, 3, "3.04", "0.21", kFlowChezy},  // q 0.19 % low
    {75, 17, 6, "793.6", "1.07", kFlowChezy},  // q 0.04 % low

    {76, 5, 2, "164.4", "0.83", kFlowChezy},  // q 0.06 % high
    {76, 6, 2, "221.2", "0.90", kFlowChezy},  // q 0.45 % high
    {76, 9, 3, "343.2", "1.11", kArea | kFlowChezy | kFlowDown | kFlowAlong},  // q 21 % low; q below "419.6" at the slope before; q below "361.8" above it
    {76, 14, 4, "818.0", "1.30", kFlowChezy},  // q 0.07 % low
    {76, 15, 1, "791.6", "1.18", kFlowChezy},  // q 0.02 % low
    {76, 18, 2, "901.7", "1.16", kArea},  // q / v 0.86 % high
    {76, 19, 1, "810.0", "1.03", kFlowChezy},  // q 0.01 % low
    {76, 19, 3, "868.4", "1.11", kFullPipeFlow},  // q not twice the "343.2" of 0.50

    {77, 0, 1, "4.81", "0.33", kFlowChezy},  // q 0.17 % low
    {77, 2, 6, "73.4", "0.99", kFlowChezy},  // q 0.34 % high
    {77, 3, 6, "133.1", "1.18", kArea | kFlowChezy},  // q 0.89 % high
    {77, 4, 5, "194.1", "1.27", kFlowChezy},  // q 0.01 % low
    {77, 5, 1, "196.4", "1.99", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 101 % high; v above "1.11" at the slope after; v above "1.07" below it
    {77, 6, 6, "399.4", "1.61", kArea | kFlowChezy},  // q 1.1 % high
    {77, 7, 5, "477.9", "1.63", kFlowChezy},  // q 0.00 % low
    {77, 8, 6, "628.4", "1.83", kFlowChezy},  // q 0.17 % high
    {77, 10, 3, "720.2", "1.62", kArea},  // q / v 0.45 % high
    {77, 12, 5, "1073", "0.98", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 51 % low; v below "1.86" at the slope before; v below "1.94" above it
    {77, 12, 6, "1140", "2.11", kFlowChezy},  // q 0.10 % high
    {77, 13, 6, "1262", "2.15", kFlowChezy},  // q 0.13 % high
    {77, 14, 6, "1374", "2.17", kFlowChezy},  // q 0.08 % high
    {77, 15, 6, "1473", "2.18", kArea | kFlowChezy},  // q 0.11 % high
    {77, 17, 6, "1606", "2.16", kFlowChezy},  // q 0.07 % high

    {78, 0, 2, "8.36", "0.57", kFlowChezy},  // q 0.18 % high
    {78, 1, 3, "39.4", "0.96", kFlowChezy},  // q 0.37 % high
    {78, 2, 2, "84.6", "1.14", kFlowChezy},  // q 0.09 % high
    {78, 3, 1, "145.8", "1.30", kFlowChezy},  // q 0.05 % low
    {78, 6, 1, "437.9", "1.78", kFlowChezy},  // q 0.23 % high
    {78, 8, 6, "934.8", "2.78", kArea | kVelocityChezy},  // v 1.9 % high
    {78, 11, 1, "1117", "2.27", kFlowChezy},  // q 0.10 % low
    {78, 12, 1, "1258", "2.33", kFlowChezy},  // q 0.09 % low
    {78, 12, 3, "1420", "2.63", kFlowChezy},  // q 0.03 % low
    {78, 13, 1, "1393", "2.37", kFlowChezy},  // q 0.05 % low
    {78, 17, 3, "2003", "2.69", kFlowChezy},  // q 0.08 % high

    {79, 0, 1, "3.42", "0.19", kFlowChezy},  // q 0.25 % high
    {79, 0, 3, "3.95", "0.22", kFlowChezy},  // q 0.24 % high
    {79, 2, 1, "34.5", "0.93", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 141 % high; v above "0.42" at the slope after; v above "0.46" below it
    {79, 8, 1, "259.8", "0.71", kArea | kFlowChezy | kFlowAlong},  // q 12 % low; q below "270.4" at the slope before
    {79, 12, 3, "622.2", "0.95", kFlowChezy},  // q 0.33 % high
    {79, 12, 5, "692.6", "1.06", kFlowChezy},  // q 0.02 % high
    {79, 13, 3, "688.4", "0.97", kFlowChezy},  // q 0.28 % high
    {79, 14, 3, "749.8", "0.98", kFlowChezy},  // q 0.26 % high
    {79, 15, 3, "803.4", "0.98", kFlowChezy},  // q 0.25 % high
    {79, 16, 3, "846.9", "0.98", kFlowChezy},  // q 0.23 % high
    {79, 17, 3, "874.9", "0.97", kFlowChezy},  // q 0.11 % high

    {80, 0, 0, "4.18", "0.27", kArea | kFlowChezy | kFlowAlong},  // q 13 % low; q below "4.62" at the slope before
    {80, 5, 6, "240.5", "1.01", kArea},  // q / v 0.85 % low
    {80, 10, 6, "719.6", "1.34", kVelocityChezy},  // v 0.57 % low
    {80, 17, 5, "1283", "1.41", kArea | kFlowChezy},  // q 0.86 % high
    {80, 18, 5, "1272", "1.38", kArea | kFlowChezy | kFlowDown},  // q 0.82 % low; q below "1283" above it

    {81, 8, 0, "526.9", "1.27", kFlowChezy},  // q 0.11 % high
    {81, 16, 5, "1956", "2.19", kArea | kFlowChezy},  // q 3.6 % high
    {81, 17, 5, "1968", "2.17", kArea | kFlowChezy},  // q 0.85 % high
    {81, 18, 5, "1887", "2.11", kArea | kFlowChezy | kFlowDown},  // q 4.1 % low; q below "1968" above it

    {82, 15, 2, "2194", "2.69", kFlowChezy},  // q 0.03 % low
    {82, 16, 1, "2215", "2.57", kFlowChezy},  // q 0.02 % low
    {82, 18, 5, "2956", "2.18", kArea | kFlowChezy | kVelocityChezy | kVelocityDown | kVelocityAlong},  // q 0.05 % high; v 31 % low; v below "2.99" at the slope before; v below "2.89" below it

    {83, 0, 5, "2.27", "0.25", kArea | kFlowChezy | kFlowAlong},  // q 57 % low; q below "4.97" at the slope before
    {83, 13, 2, "749.0", "0.89", kFlowChezy},  // q 0.12 % low
    {83, 15, 3, "945.0", "0.98", kFlowChezy},  // q 0.20 % low

    {85, 8, 3, "716.6", "1.54", kArea | kFlowChezy},  // q 5.9 % low
    {85, 9, 0, "755.2", "1.37", kArea | kFlowChezy},  // q 2.6 % low
    {85, 18, 4, "3153", "1.94", kArea | kFlowChezy | kFlowAlong},  // q 46 % high; q above "2326" at the slope after
    {85, 19, 0, "1550", "1.37", kFullPipeFlow},  // q not twice the "755.2" of 0.50

    {86, 2, 5, "159.1", "1.49", kArea | kFlowChezy},  // q 0.17 % high
    {86, 15, 1, "2526", "2.61", kFlowChezy},  // q 0.02 % low

    {87, 12, 4, "874.9", "1.04", kFlowChezy},  // q 0.06 % high
    {87, 14, 3, "987.3", "1.00", kFlowChezy},  // q 0.01 % low

    {88, 6, 0, "355.6", "0.93", kFlowChezy},  // q 0.09 % low

    {89, 0, 0, "8.31", "0.36", kFlowChezy},  // q 0.10 % low

    {90, 3, 5, "319.9", "1.88", kArea | kVelocityChezy},  // v 2.8 % high
    {90, 5, 3, "620.0", "2.00", kFlowChezy},  // q 0.02 % high
    {90, 11, 4, "2300", "2.99", kFlowChezy},  // q 0.14 % high

    {91, 7, 1, "331.5", "0.69", kArea | kFlowChezy},  // q 2.9 % low
    {91, 7, 2, "363.5", "0.75", kArea | kFlowChezy},  // q 2.7 % low
    {91, 7, 3, "394.0", "0.81", kArea | kFlowChezy},  // q 2.5 % low
    {91, 7, 4, "421.4", "0.87", kArea | kFlowChezy},  // q 2.3 % low

    {92, 7, 4, "589.1", "1.19", kFlowChezy},  // q 0.14 % low

    {93, 0, 5, "12.8", "0.52", kFlowChezy},  // q 0.44 % low
    {93, 5, 1, "386.8", "1.15", kFlowChezy},  // q 0.16 % high
    {93, 5, 6, "559.8", "0.67", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 60 % low; v below "1.57" at the slope before; v below "1.51" above it
    {93, 7, 4, "835.4", "1.68", kFlowChezy},  // q 0.01 % low
    {93, 8, 1, "821.9", "1.42", kFlowChezy},  // q 0.03 % high
    {93, 11, 6, "1616", "2.31", kArea | kFlowChezy | kFlowDown | kFlowAlong},  // q 16 % low; q below "1799" at the slope before; q below "1674" above it

    {94, 2, 6, "208.6", "0.67", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 60 % low; v below "1.57" at the slope before; v below "1.30" above it

    {95, 0, 6, "8.35", "0.29", kFlowChezy},  // q 0.11 % low
    {95, 4, 4, "231.5", "0.71", kArea | kFlowChezy | kFlowAlong},  // q 8.4 % high; q above "226.3" at the slope after
    {95, 9, 0, "550.9", "0.72", kArea},  // q / v 0.84 % low
    {95, 19, 0, "1102", "0.72", kArea},  // q / v 0.81 % low

    {97, 8, 1, "1001", "1.43", kArea | kVelocityChezy | kVelocityAlong},  // v 4.0 % low; v below "1.45" at the slope before
    {97, 11, 0, "1559", "1.63", kArea | kFlowChezy},  // q 0.64 % low

    {98, 13, 1, "3261", "2.88", kArea | kVelocityChezy | kVelocityDown},  // v 1.7 % high; v above "2.87" below it
    {98, 18, 2, "4393", "2.91", kFlowChezy},  // q 0.02 % high

    {99, 3, 0, "166.3", "0.46", kArea | kFlowChezy | kFlowAlong},  // q 43 % high; q above "130.3" at the slope after
    {99, 8, 0, "553.3", "0.72", kFlowChezy},  // q 0.00 % low
    {99, 14, 6, "1917", "1.35", kFlowChezy},  // q 0.15 % high
    {99, 16, 4, "1937", "1.21", kFlowChezy},  // q 0.06 % high

    {100, 3, 4, "225.1", "0.89", kFlowChezy},  // q 0.02 % low
    {100, 7, 0, "743.0", "1.13", kFlowChezy},  // q 0.00 % low

    {103, 5, 2, "479.2", "0.79", kFlowChezy},  // q 0.15 % low
    {103, 13, 0, "1696", "0.93", kArea | kFlowChezy},  // q 1.6 % high

    {104, 13, 4, "3239", "1.80", kFlowChezy},  // q 0.29 % high
    {104, 18, 1, "3697", "1.57", kFlowChezy},  // q 0.28 % low

    {105, 3, 3, "437.8", "1.27", kArea},  // q / v 0.42 % high
    {105, 10, 1, "2543", "1.88", kFlowChezy},  // q 0.21 % low
    {105, 12, 6, "4487", "2.89", kArea | kFlowChezy},  // q 6.3 % low

    {106, 1, 3, "162.3", "1.26", kArea | kVelocityChezy},  // v 2.6 % low

    {107, 8, 3, "1573", "1.18", kArea | kVelocityChezy},  // v 2.9 % high
    {107, 13, 4, "3369", "1.43", kFlowChezy},  // q 0.03 % high
    {107, 15, 2, "3402", "1.26", kFlowChezy},  // q 0.06 % low

    {108, 0, 6, "24.8", "0.48", kArea | kFlowChezy | kFlowAlong},  // q 13 % low; q below "27.6" at the slope before

    {109, 3, 1, "545.6", "1.22", kFlowChezy},  // q 0.05 % high
    {109, 18, 1, "6664", "1.62", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 25 % low; v below "2.10" at the slope before; v below "1.98" below it

    {110, 0, 5, "57.5", "0.98", kFlowChezy},  // q 0.26 % low
    {110, 5, 3, "2165", "2.74", kArea},  // q / v 0.35 % low
    {110, 12, 6, "9610", "4.45", kFlowChezy},  // q 0.06 % low
    {110, 14, 2, "9619", "3.81", kVelocityChezy},  // v 0.16 % high
    {110, 18, 0, "10256", "3.33", kVelocityChezy},  // v 0.05 % high
    {110, 18, 1, "10800", "3.51", kFlowChezy},  // q 0.06 % low
    {110, 19, 5, "12914", "3.79", kArea | kFlowChezy | kFullPipeFlow | kFlowDown | kFlowAlong},  // q 8.4 % high; q above "12726" at the slope after; q above "12793" above it; q not twice the "5957" of 0.50

    {111, 9, 4, "3413", "1.59", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 14 % high; v above "1.49" at the slope after; v above "1.44" below it
    {111, 17, 3, "6715", "1.44", kVelocityChezy},  // v 0.40 % low
    {111, 17, 6, "8222", "1.78", kArea},  // q / v 0.65 % low
    {111, 19, 4, "6827", "1.39", kFullPipeVelocity},  // v not the "1.59" of 0.50

    {113, 0, 0, "51.4", "0.56", kFlowChezy},  // q 0.05 % low
    {113, 9, 3, "5758", "2.35", kFlowChezy},  // q 0.01 % high
    {113, 17, 1, "11621", "2.50", kFlowChezy},  // q 0.00 % high

    {114, 4, 6, "2982", "3.09", kArea | kFlowChezy},  // q 0.66 % high
    {114, 7, 3, "6645", "3.51", kArea | kFlowChezy},  // q 3.1 % high
    {114, 9, 3, "9557", "3.79", kArea | kVelocityChezy},  // v 2.7 % low
    {114, 18, 1, "18562", "3.85", kFlowChezy},  // q 0.05 % high
    {114, 19, 3, "19115", "3.79", kArea | kVelocityChezy},  // v 2.7 % low

    {115, 9, 6, "38.8", "1.00", kArea | kFlowChezy},  // q 2.7 % low
    {115, 12, 5, "64.5", "1.01", kFlowChezy},  // q 0.25 % high

    {116, 0, 0, "1.68", "0.47", kArea | kVelocityChezy | kVelocityAlong},  // v 11 % high; v above "0.45" at the slope after
    {116, 7, 1, "31.2", "1.07", kArea | kFlowChezy | kFlowAlong},  // q 8.7 % low; q below "32.2" at the slope before
    {116, 7, 3, "37.4", "1.23", kArea | kFlowChezy},  // q 5.1 % low
    {116, 11, 2, "71.7", "1.27", kArea | kFlowChezy},  // q 0.78 % high

    {118, 4, 0, "38.1", "1.02", kArea | kFlowChezy | kFlowAlong},  // q 20 % high; q above "33.8" at the slope after
    {118, 11, 1, "122.2", "1.40", kVelocityChezy},  // v 0.89 % low
    {118, 11, 2, "128.8", "1.47", kVelocityChezy},  // v 1.3 % low
    {118, 11, 3, "135.1", "1.54", kVelocityChezy},  // v 1.3 % low
    {118, 11, 4, "141.0", "1.63", kArea},  // q / v 1.1 % low
    {118, 11, 5, "146.8", "1.70", kArea},  // q / v 1.3 % low
    {118, 11, 6, "152.4", "1.76", kArea},  // q / v 0.99 % low

    {119, 1, 2, "5.04", "0.28", kFlowChezy},  // q 0.13 % high
    {119, 1, 5, "10.7", "0.56", kArea | kFlowChezy},  // q 6.3 % high
    {119, 4, 1, "17.4", "0.39", kFlowChezy},  // q 0.32 % high
    {119, 5, 5, "46.4", "0.68", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 21 % low; v below "0.75" at the slope before; v below "0.81" above it

    {120, 5, 3, "69.4", "1.29", kFlowChezy},  // q 0.49 % low

    {121, 0, 4, "3.73", "0.24", kArea | kFlowChezy},  // q 1.1 % low
    {121, 6, 2, "55.1", "0.49", kFlowChezy},  // q 0.71 % high

    {124, 5, 1, "170.0", "1.14", kArea},  // q / v 0.76 % low
    {124, 6, 1, "270.1", "1.18", kArea | kFlowChezy | kFlowDown | kFlowAlong},  // q 30 % high; q above "221.1" at the slope after; q above "245.3" below it

    {126, 1, 2, "50.4", "0.70", kFlowChezy},  // q 0.30 % low

    {127, 8, 0, "239.9", "0.41", kArea | kFlowChezy},  // q 1.3 % high

    {128, 7, 2, "648.8", "1.28", kArea | kVelocityChezy},  // v 1.1 % high
    {128, 14, 4, "2367", "1.84", kArea},  // q / v 0.59 % high

    {130, 7, 5, "1315", "1.14", kArea | kVelocityChezy | kVelocityDown | kVelocityAlong},  // v 31 % low; v below "1.47" at the slope before; v below "1.59" above it

    {132, 0, 3, "98.9", "0.64", kFlowChezy},  // q 0.16 % high
    {132, 1, 3, "260.6", "0.86", kArea | kFlowChezy},  // q 2.7 % low
    {132, 4, 3, "944.7", "1.24", kArea | kFlowChezy},  // q 2.7 % low

    {133, 0, 0, "48.2", "0.14", kArea | kVelocityChezy},  // v 26 % low
    {133, 1, 2, "239.2", "0.48", kArea | kVelocityChezy},  // v 2.7 % high
    {133, 6, 4, "1747", "0.97", kFlowChezy},  // q 0.14 % high
    {133, 14, 5, "4807", "1.26", kArea},  // q / v 0.88 % low

    {137, 0, 6, "420.0", "0.67", kFlowChezy},  // quoted among computed texts: q 0.03 % high
};
