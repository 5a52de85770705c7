/*
 * Translates between key codes and names with one table built from the same macro list as the
 * enum, so a key's value is its index and the two cannot drift apart. The table also supplies the
 * values registered for reflection.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define COURIER_KEY_NAME(name) #name,
    COURIER_KEY_CODES(COURIER_KEY_NAME)
#undef COURIER_KEY_NAME
};

std::vector<std::pair<std::string, int>> EnumValues() {
    std::vector<std::pair<std::string, int>> values;
    for (int i = 0; i < kKeyCodeCount; ++i) values.emplace_back(std::string(kNames[static_cast<size_t>(i)]), i);
    return values;
}

// Components may have KeyCode fields that content sets by name.
[[maybe_unused]] const bool kRegistered = RegisterEnum<KeyCode>(EnumValues());

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCodeCount ? kNames[static_cast<size_t>(i)] : std::string_view();
}

// The match is exact and case-sensitive: "Escape" is found, "escape" gives None.
KeyCode KeyCodeFromName(std::string_view name) {
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

}  // namespace engine
