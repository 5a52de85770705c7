/*
 * Turns numbers into text held inside a NumberText, with snprintf supplying the digits. FloatText
 * and IntText copy its output through FromChars. FixedText rounds the decimal digits itself, and
 * falls back to FloatText for magnitudes of 1e15 and above, infinity included.
 */
#include "engine/math/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

NumberText FromChars(const char* s) {
    NumberText t;
    size_t n = std::strlen(s);
    // Longer text is cut to 47 characters, so the zero-filled buffer keeps a terminator.
    if (n >= sizeof(t.buf)) n = sizeof(t.buf) - 1;
    std::memcpy(t.buf, s, n);
    t.len = static_cast<unsigned>(n);
    return t;
}

}  // namespace

NumberText FloatText(float v) {
    if (std::isnan(v)) return FromChars("NaN");
    if (std::isinf(v)) return FromChars(v > 0 ? "Infinity" : "-Infinity");
    char tmp[48];
    std::snprintf(tmp, sizeof tmp, "%.7G", static_cast<double>(v));
    // Negative zero prints as "-0"; it is shown without the sign.
    if (std::strcmp(tmp, "-0") == 0) return FromChars("0");
    // "%G" writes at least two exponent digits, as the game's texts do ("1E-05").
    return FromChars(tmp);
}

NumberText FixedText(float v, int decimals) {
    if (std::isnan(v)) return FromChars("NaN");
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    // Round half away from zero on the exact value: print the exact digits first.
    const double d = static_cast<double>(v);
    const double a = std::fabs(d);
    // This bound leaves at most 16 integer digits, so the arrays below are large enough.
    if (a >= 1e15) return FloatText(v);
    char exact[96];
    std::snprintf(exact, sizeof exact, "%.*f", decimals + 30, a);
    char* dot = std::strchr(exact, '.');
    // The point is kept only when decimals follow it.
    const size_t keep = static_cast<size_t>(dot - exact) + (decimals > 0 ? 1 + decimals : 0);
    const bool roundUp = dot[decimals + 1] >= '5';
    // digits[0] is room for a carry out of the leading digit.
    char digits[100];
    digits[0] = '0';
    std::memcpy(digits + 1, exact, keep);
    size_t n = keep + 1;
    if (roundUp) {
        // Carries leftward through nines: 9.96 with one decimal keeps "09.9", rounds up and
        // becomes "10.0". The spare leading zero stops the carry from running off the front.
        for (size_t i = n; i-- > 0;) {
            if (digits[i] == '.') continue;
            if (digits[i] == '9') {
                digits[i] = '0';
                continue;
            }
            ++digits[i];
            break;
        }
    }
    const char* begin = digits[0] == '0' ? digits + 1 : digits;
    bool allZero = true;
    for (const char* c = begin; c < digits + n; ++c)
        if (*c >= '1' && *c <= '9') allZero = false;
    NumberText t;
    // The sign waits until rounding is done, so -0.04 with one decimal gives "0.0".
    if (d < 0 && !allZero) t.buf[t.len++] = '-';
    const size_t len = static_cast<size_t>(digits + n - begin);
    std::memcpy(t.buf + t.len, begin, len);
    t.len += static_cast<unsigned>(len);
    return t;
}

NumberText IntText(long long v) {
    char tmp[32];
    std::snprintf(tmp, sizeof tmp, "%lld", v);
    return FromChars(tmp);
}

}  // namespace engine
