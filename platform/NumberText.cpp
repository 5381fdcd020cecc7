/*
 * Converts between the window's number texts and doubles. readNumber parses text leniently,
 * numberText writes a double in plain decimal with the locale's separator, and pageNumberText runs
 * one into the other. Both rounding helpers round through std::nearbyint, which rounds halves to
 * even under the default rounding mode.
 */
#include "platform/NumberText.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The decimal magnitude of a number that std::from_chars found out of range:
// positive means it overflows, otherwise it underflows to zero.
long long decimalMagnitude(const std::string& mantissa, long long exponent)
{
    // Finds where the first nonzero digit stands. "0.00012" with exponent -400 has fraction
    // "00012", first nonzero at index 3, giving -403, an underflow. "12.5" with exponent 400 gives
    // 402, an overflow.
    const auto point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const auto firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string::npos)
        return exponent + static_cast<long long>(whole.size() - firstWhole);
    const std::string fraction = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
    const auto firstFraction = fraction.find_first_not_of('0');
    return exponent - static_cast<long long>(firstFraction == std::string::npos ? 0 : firstFraction);
}

}  // namespace

double readNumber(QStringView text)
{
    QString compact;
    compact.reserve(text.size());
    // Blanks are removed everywhere, not only at the ends, so "1 234" reads as 1234 and "- 5" as
    // -5.
    for (QChar c : text)
        if (!isSkipped(c))
            compact.append(c);

    qsizetype i = 0;
    const qsizetype n = compact.size();
    bool negative = false;
    if (i < n && (compact[i] == u'+' || compact[i] == u'-'))
        negative = compact[i++] == u'-';

    std::string mantissa;
    bool anyDigit = false;
    while (i < n && isDigit(compact[i])) {
        mantissa += char(compact[i++].unicode());
        anyDigit = true;
    }
    if (i < n && compact[i] == u'.') {
        mantissa += '.';
        ++i;
        while (i < n && isDigit(compact[i])) {
            mantissa += char(compact[i++].unicode());
            anyDigit = true;
        }
    }
    // A lone sign or "." holds no digit and reads as 0.
    if (!anyDigit)
        return 0.0;

    std::string exponent;
    long long exponentValue = 0;  // capped: only its sign and size matter
    if (i < n && (compact[i] == u'E' || compact[i] == u'e')) {
        qsizetype j = i + 1;
        const bool negativeExponent = j < n && compact[j] == u'-';
        if (j < n && (compact[j] == u'+' || compact[j] == u'-'))
            ++j;
        std::string digits;
        while (j < n && isDigit(compact[j])) {
            digits += char(compact[j].unicode());
            // The cap at 1e9 keeps a long run of digits from overflowing long long; an exponent
            // that large is out of range anyway.
            exponentValue = std::min(exponentValue * 10 + (compact[j++].unicode() - u'0'), 1000000000LL);
        }
        // An "e" with no digits after it is left out of the number, so "5e" reads as 5.
        if (!digits.empty()) {
            exponent = (negativeExponent ? "-" : "") + digits;
            if (negativeExponent)
                exponentValue = -exponentValue;
        }
    }

    const std::string number = exponent.empty() ? mantissa : mantissa + 'e' + exponent;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // On out of range, from_chars leaves value untouched, so the sign of the magnitude chooses
    // between infinity and zero.
    if (result.ec == std::errc::result_out_of_range)
        value = decimalMagnitude(mantissa, exponentValue) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0)
        return value;
    constexpr double noFractionLeft = 4503599627370496.0;  // 2^52
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // From 2^52 up a double holds no fraction, and an infinite product means the scale overflowed;
    // either way the value is returned unchanged.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= noFractionLeft)
        return value;
    return std::nearbyint(scaled) / scale;
}

std::optional<std::int32_t> roundToInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    // The bounds are checked after rounding: 2147483647.4 fits, while 2147483647.6 rounds to
    // 2147483648 and yields nothing.
    if (rounded < double(std::numeric_limits<std::int32_t>::min())
        || rounded > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return QStringLiteral("0");

    // 15 significant digits, as d.dddddddddddddde±x
    char buffer[64];
    // Fourteen digits after the point make 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03", giving the digits "123450000000000" and exponent 3.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string scientific(buffer, result.ptr);
    const auto e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    // A nonzero value starts with a nonzero digit, so at least one digit survives this trim.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        // For 1234.5 the trimmed digits are "12345" and wholeDigits is 4, so whole is "1234" and
        // fraction is "5".
        if (digits.size() <= wholeDigits) {
            whole = digits + std::string(wholeDigits - digits.size(), '0');
        } else {
            whole = digits.substr(0, wholeDigits);
            fraction = digits.substr(wholeDigits);
        }
    } else {
        whole = "0";
        // For 0.0012 the exponent is -3, so two zeros go before the digits "12".
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }

    QString text = QString::fromLatin1(whole);
    if (value < 0)
        text.prepend(u'-');
    if (!fraction.empty())
        text += QLocale().decimalPoint() + QString::fromLatin1(fraction);
    return text;
}

QString pageNumberText(std::int32_t page)
{
    // An int32 reads back exactly, so this yields the page's plain decimal digits.
    return numberText(readNumber(QString::number(page)));
}
