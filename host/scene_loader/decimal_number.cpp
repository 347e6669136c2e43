// The decimal number reader: the prefix is found by hand, so that only decimal forms count, and
// converted in the "C" locale, so that a host's locale cannot turn the decimal point into a stop.
#include "host/scene_loader/decimal_number.h"

#include <locale.h>
#include <stdlib.h>

#include <string>

namespace host {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// The part of text that makes up the number (blanks excluded), empty when there is none.
std::string_view DecimalPrefix(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    std::size_t at = start;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t integerStart = at;
    at = SkipDigits(text, at);
    std::size_t digits = at - integerStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = at + 1;
        const std::size_t fractionEnd = SkipDigits(text, fractionStart);
        digits += fractionEnd - fractionStart;
        at = fractionEnd;
    }
    if (digits == 0) return {};
    // An exponent counts only when digits follow its letter and sign.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent) at = exponentEnd;
    }
    return text.substr(start, at - start);
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

}  // namespace

float ReadDecimalNumber(std::string_view text) {
    const std::string number(DecimalPrefix(text));
    if (number.empty()) return 0;
    // Too large a number reads as infinity and too small a one as 0, as the C library reads them.
    return static_cast<float>(strtod_l(number.c_str(), nullptr, CLocale()));
}

}  // namespace host
