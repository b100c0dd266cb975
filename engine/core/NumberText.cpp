// Number text (see NumberText.h).
#include "engine/core/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool ParseWholeNumberPortable(std::string_view text, double& value) {
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
    // strtod takes what from_chars refuses: leading spaces, a '+', hexadecimal.
    if (rest.empty() || rest.front() == '-' || rest.front() == '+' || rest.front() == ' ') return false;
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) return false;
    if (!IsDigit(rest.front()) && rest.front() != '.' && rest.front() != 'i' && rest.front() != 'I' &&
        rest.front() != 'n' && rest.front() != 'N')
        return false;
    std::string copy(text);  // strtod wants a terminated string
    char* end = nullptr;
    errno = 0;
    double parsed = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    // Out of range either way (rounded to infinity, or to zero from a number that
    // is not zero) is refused, as from_chars refuses it; a tiny subnormal is a number.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.0)) return false;
    value = parsed;
    return true;
}

std::string ShortestTextPortable(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits that read back as the same float.
    char sci[32];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(sci, nullptr) == value) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
    // sci is [-]d[.ddd]e(+|-)XX: take the digits and the exponent apart.
    bool negative = sci[0] == '-';
    std::string mantissa;
    const char* p = sci + (negative ? 1 : 0);
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p)) mantissa += *p;
    int exponent = std::atoi(p + 1);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    int n = static_cast<int>(mantissa.size());

    std::string scientific = mantissa.substr(0, 1);
    if (n > 1) scientific += "." + mantissa.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += exp;

    std::string fixed;
    if (exponent >= 0) {
        if (exponent + 1 >= n) {
            // A whole number is written with the float's own digits, not the
            // shortest ones padded with zeros: of texts as short, the nearest.
            char whole[64];
            std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
            fixed = whole;
        } else {
            fixed = mantissa.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                    mantissa.substr(static_cast<std::size_t>(exponent + 1));
        }
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    // The shorter of the two, the plain one on a tie, as to_chars chooses.
    std::string shortest = fixed.size() <= scientific.size() ? fixed : scientific;
    return negative ? "-" + shortest : shortest;
}

#if defined(__cpp_lib_to_chars)

bool ParseWholeNumber(std::string_view text, double& value) {
    double parsed = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

bool ParseWholeNumber(std::string_view text, float& value) {
    float parsed = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

std::string ShortestText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

#else

bool ParseWholeNumber(std::string_view text, double& value) { return ParseWholeNumberPortable(text, value); }

bool ParseWholeNumber(std::string_view text, float& value) {
    double parsed = 0.0;
    if (!ParseWholeNumberPortable(text, parsed)) return false;
    // Past the largest float by half a step or more it would round to infinity.
    if (std::isfinite(parsed) && std::fabs(parsed) >= 3.4028235677973366e38) return false;
    value = static_cast<float>(parsed);
    return true;
}

std::string ShortestText(float value) { return ShortestTextPortable(value); }

#endif

}  // namespace engine
