/*
 * Tests the number helpers: readNumber takes the leading number of a text leniently and gives 0
 * when there is none, roundHalfEven and roundToInt32 send exact ties to the even neighbour,
 * numberText writes a plain decimal with the current locale's separator, and pageNumberText writes
 * bare digits. Cases that depend on the locale set it with a ScopedLocale for the enclosing block.
 */
#include <cmath>
#include <limits>

#include "platform/NumberText.h"
#include "tests/TestSupport.h"

// Reading keeps what came before the first character that cannot continue the number: "1.2.3"
// gives 1.2 and "3,5" gives 3, and an exponent with no digits, as in "1E+", is dropped. Exponents
// out of range saturate rather than fail: "1e-400" gives 0, "1E400" infinity, and a zero mantissa
// stays 0.
TEST(NumberText, ReadsTheLeadingNumberLeniently)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},          {"abc", 0},      {"-", 0},          {".", 0},         {"1 8.5", 18.5},
        {" \t\n42", 42},  {".5", 0.5},     {"-.5", -0.5},     {"+3", 3},        {"3,5", 3},
        {"1E", 1},        {"1E+", 1},      {"749E-1", 74.9},  {"2e3", 2000},    {"1.2.3", 1.2},
        {"0.004", 0.004}, {"12abc", 12},   {"- 5", -5},       {"1e-400", 0},    {"0.0001e400", INFINITY},
        {"1E400", INFINITY}, {"-1E400", -INFINITY}, {"1E99999999999999", INFINITY}, {"0e999999", 0},
        // Blanks, tabs and line feeds are skipped anywhere; a carriage
        // return, a form feed or a no-break space ends the number.
        {"1\t2", 12},     {"1\n2", 12},    {"\n-\t1 .\n5", -1.5}, {"1 E 2", 100},
        {"\r5", 0},       {"1\r2", 1},     {"4.5\r\n6", 4.5},    {"\f5", 0},
        {"1\v2", 1},      {"1\u00a02", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(QString::fromUtf8(c.text)), c.value);
    }
}

// The decimal point does not follow the locale: under Russian, which writes a comma, "3,5" still
// stops at the comma.
TEST(NumberText, ReadsTheSameUnderARussianLocale)
{
    ScopedLocale locale(russian());
    EXPECT_EQ(readNumber(u"3.5"), 3.5);
    EXPECT_EQ(readNumber(u"3,5"), 3);
}

// 0.0625 to three places is an exact tie and goes to the even 0.062; 0.514516 lies above the tie
// and goes up. Asking for 400 places leaves the value unchanged.
TEST(NumberText, RoundsHalvesToEven)
{
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {62.5, 0, 62},        {63.5, 0, 64},     {-2.5, 0, -2},   {0.0625, 3, 0.062}, {0.514516, 3, 0.515},
        {0.72871, 2, 0.73},   {0.5, 2, 0.5},     {1e20, 2, 1e20}, {0.1234, 400, 0.1234}, {12.345, 12, 12.345},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.rounded);
    }
}

TEST(NumberText, RoundsToA32BitIntegerOrNothing)
{
    // An empty result means the rounded value leaves the int32 range: 2147483647.5 rounds to the
    // even 2147483648, one past the top.
    EXPECT_EQ(roundToInt32(248.5), 248);
    EXPECT_EQ(roundToInt32(249.5), 250);
    EXPECT_EQ(roundToInt32(-0.5), 0);
    EXPECT_EQ(roundToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(roundToInt32(2147483647.5), std::nullopt);
    EXPECT_EQ(roundToInt32(-2147483648.5), -2147483648);
    EXPECT_EQ(roundToInt32(-2147483649.0), std::nullopt);
    EXPECT_EQ(roundToInt32(INFINITY), std::nullopt);
}

// No exponent and no grouping, at most 15 significant digits: 2/3 ends in 7, 0.1 + 0.2 comes out
// as 0.3, and negative zero is written as 0.
TEST(NumberText, WritesPlainDecimalsWithTheLocalesSeparator)
{
    const struct {
        double value;
        const char* point;
        const char* comma;
    } cases[] = {
        {0.729, "0.729", "0,729"},
        {0.5, "0.5", "0,5"},
        {129, "129", "129"},
        {-0.0, "0", "0"},
        {0.00001, "0.00001", "0,00001"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        {1234567.25, "1234567.25", "1234567,25"},
        {-3.75, "-3.75", "-3,75"},
        {0.1 + 0.2, "0.3", "0,3"},
        {2.0 / 3, "0.666666666666667", "0,666666666666667"},
        {0.015, "0.015", "0,015"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        {
            ScopedLocale locale(QLocale::c());
            EXPECT_EQ(numberText(c.value), QString::fromUtf8(c.point));
        }
        ScopedLocale locale(russian());
        EXPECT_EQ(numberText(c.value), QString::fromUtf8(c.comma));
    }
}

TEST(NumberText, PageNumbersArePlainDigits)
{
    ScopedLocale locale(russian());
    EXPECT_EQ(pageNumberText(14), "14");
    EXPECT_EQ(pageNumberText(138), "138");
}
