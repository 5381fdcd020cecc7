/*
 * Formats computed values in the book's text forms by printing them with std::to_chars at a fixed
 * number of decimals. For flows, it reads the rounded text back to choose the width.
 */
#include "tools/pagegen/BookNumberText.h"

#include <charconv>

namespace {

std::string fixedText(double value, int decimals)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

double valueOf(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string velocityText(double v)
{
    return fixedText(v, 2);
}

std::string flowText(double q, bool threeDecimalsBelowOne)
{
    const std::string small = fixedText(q, threeDecimalsBelowOne ? 3 : 2);
    // 0.9996 with three decimals reads back as 1.000, so it moves on and prints "1.00".
    if (valueOf(small) < 1)
        return small;
    const std::string units = fixedText(q, 2);
    if (valueOf(units) < 10)
        return units;
    const std::string tens = fixedText(q, 1);
    if (valueOf(tens) < 1000)
        return tens;
    return fixedText(q, 0);
}
