/*
 * Reads single JSON values and returns false instead of clamping a number that is out of range.
 * Vectors go element by element through the float reader, while strings are taken as hex colours.
 */
#include "engine/content/JsonValues.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

using nlohmann::json;

namespace {

bool ParseHexColour(const std::string& s, float* out, int n) {
    if (n != 4 || (s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque: "#FF8000" fills three pairs and gives
    // about 1, 0.5, 0, 1.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        unsigned byte;
        if (std::sscanf(s.c_str() + 1 + 2 * i, "%2x", &byte) != 1) return false;
        v[i] = byte;
    }
    for (int i = 0; i < 4; ++i) out[i] = static_cast<float>(v[i]) / 255.0f;
    return true;
}

}  // namespace

bool IntOf(const json& j, int& out) {
    // Unsigned values are tested as uint64_t first, since one above the int64_t range could turn
    // negative in the cast and pass as a small number.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    } else if (!j.is_number_integer() || j.get<int64_t>() < std::numeric_limits<int>::min() ||
               j.get<int64_t>() > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(j.get<int64_t>());
    return true;
}

bool FloatOf(const json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Past the float range a number would read as infinity and poison every sum it enters.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(d);
    return true;
}

bool ParseVec(const json& j, float* out, int n) {
    if (j.is_string()) return ParseHexColour(j.get<std::string>(), out, n);
    if (!j.is_array() || static_cast<int>(j.size()) != n) return false;
    // An element that fails leaves those before it already written to out.
    for (int i = 0; i < n; ++i)
        if (!FloatOf(j[static_cast<size_t>(i)], out[i])) return false;
    return true;
}

}  // namespace engine
