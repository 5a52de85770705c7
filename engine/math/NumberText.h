#pragma once
// Numbers as the game shows them. Fixed-size results: formatting never allocates.
#include <string>
#include <string_view>

namespace engine {

struct NumberText {
    char buf[48] = {};
    unsigned len = 0;
    std::string_view view() const { return {buf, len}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
};

// General form: at most 7 significant digits, no trailing zeros ("2.5", "2", "1E-05").
NumberText FloatText(float v);
// Fixed decimals, halves away from zero ("F1": 2.0000002 -> "2.0"); a result that
// rounds to zero shows without a minus sign.
NumberText FixedText(float v, int decimals);
NumberText IntText(long long v);

inline std::string operator+(std::string a, const NumberText& b) { return a.append(b.view()); }
inline std::string operator+(const NumberText& a, std::string_view b) { return a.str().append(b); }

}  // namespace engine
