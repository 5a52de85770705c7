#pragma once
// Physics and camera layers: 32 named slots from project settings, and masks over them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    uint32_t value = 0;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u) != 0; }
    // The mask of the named layers; unknown names are skipped.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when the slot is unnamed.
    static std::string_view LayerToName(int layer);
    static constexpr LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }

    bool operator==(const LayerMask&) const = default;
};

// The layer-name table, filled from project settings at start.
class Layers {
public:
    static void SetNames(const std::array<std::string, 32>& names);
    static const std::array<std::string, 32>& names();
};

}  // namespace engine
