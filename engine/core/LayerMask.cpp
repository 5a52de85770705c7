/*
 * Holds the process-wide table of 32 layer names and turns names into masks through it.
 */
#include "engine/core/LayerMask.h"

namespace engine {
namespace {
std::array<std::string, 32>& Table() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

void Layers::SetNames(const std::array<std::string, 32>& names) { Table() = names; }
const std::array<std::string, 32>& Layers::names() { return Table(); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // Layers 0 and 3 give 1 | 8 = 9. The -1 of an unknown name must not reach the shift.
        if (layer >= 0) m.value |= 1u << layer;
    }
    return m;
}

int LayerMask::NameToLayer(std::string_view name) {
    const auto& t = Table();
    // Unnamed slots never match, so an empty name gives -1; of duplicates the lowest slot wins.
    for (int i = 0; i < 32; ++i)
        if (!t[i].empty() && t[i] == name) return i;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Table()[layer];
}

}  // namespace engine
