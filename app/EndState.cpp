/*
 * Folds the names, active flags and placements of all loaded objects into one running hash. The
 * order of scenes and objects counts as well as their values.
 */
#include "EndState.h"

#include <bit>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

// FNV-1a, 64 bits.
struct Fnv {
    uint64_t h = 14695981039346656037ull;
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    // The closing zero byte is hashed too, so the names "ab", "c" and "a", "bc" give different
    // input.
    void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
    void Floats(const float* f, int n) {
        for (int i = 0; i < n; ++i) {
            // Bits are compared, not values: 0.0 and -0.0 hash differently.
            const uint32_t bits = std::bit_cast<uint32_t>(f[i]);
            Bytes(&bits, sizeof bits);
        }
    }
};

}  // namespace

uint64_t EndStateHash(const engine::Engine& engine) {
    Fnv fnv;
    // A null scene marks the end of the list.
    for (int s = 0; const engine::Scene* scene = engine.loadedScene(s); ++s) {
        fnv.Text(scene->name());
        for (const auto& obj : scene->allObjects()) {
            fnv.Text(obj->name());
            const unsigned char active = obj->activeSelf() ? 1 : 0;
            fnv.Bytes(&active, 1);
            const glm::vec3 p = obj->transform().position();
            const glm::quat q = obj->transform().rotation();
            const glm::vec3 k = obj->transform().localScale();
            const float placement[10] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, k.x, k.y, k.z};
            fnv.Floats(placement, 10);
        }
    }
    return fnv.h;
}
