#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Numbers as the window shows them: every value is text.

// Reads the leading number of a text leniently: blanks, tabs and line feeds
// anywhere are skipped, then the longest leading number is taken (sign,
// digits, "." as the only decimal separator, exponent). Empty or
// non-numeric text reads as 0; a number beyond the range of a double reads
// as an infinity.
double readNumber(QStringView text);

// Rounds to the given number of decimals (0 or more), halves to the even
// neighbour. Where the value has no digits left to round at that scale it
// comes back unchanged.
double roundHalfEven(double value, int decimals);

// The nearest 32-bit integer, halves to the even neighbour; nothing when it
// does not fit.
std::optional<std::int32_t> roundToInt32(double value);

// Plain decimal form of a finite number: at most 15 significant digits, no
// exponent, no trailing zeros, no group separator, and the decimal separator
// of the user's locale.
QString numberText(double value);

// The text of a whole number as the window writes a page number: its decimal
// text read back and written again.
QString pageNumberText(std::int32_t page);
