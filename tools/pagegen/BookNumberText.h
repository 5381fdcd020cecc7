#pragma once

#include <string>

// The book's text forms of its numbers, "." as the decimal point.

// A velocity: two decimals.
std::string velocityText(double v);

// A flow: below 1 three decimals on the first three tables and two later,
// two decimals below 10, one below 1000, none from 1000 on; the form follows
// the rounded value, so 9.996 is "10.0".
std::string flowText(double q, bool threeDecimalsBelowOne);
