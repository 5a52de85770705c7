#pragma once
// What an animator tells about a state of a layer, and about a transition under way.
// Both are plain values: they do not change when the animator moves on.
#include <cstdint>
#include <string_view>

namespace engine {

// The animator's name hash (32-bit FNV-1a of the UTF-8 bytes), the same for parameters,
// states ("Vault") and full state paths ("Base Layer.Vault").
constexpr int AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

struct AnimatorStateInfo {
    // True for the state's own name or its full path "Layer.State"; an empty info (no
    // state) matches no name.
    bool IsName(std::string_view name) const {
        if (shortNameHash == 0 && fullPathHash == 0) return false;
        const int h = AnimatorHash(name);
        return h == shortNameHash || h == fullPathHash;
    }
    float length = 0.0f;          // seconds of one pass at speed 1; 0 for no state
    float normalizedTime = 0.0f;  // passes played: the integer part counts the loops
    float speed = 1.0f;           // the state's speed times its multiplier parameter
    bool loop = false;
    int shortNameHash = 0;
    int fullPathHash = 0;
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0.0f;  // progress of the blend from 0 to 1 (the next state's weight)
    float duration = 0.0f;        // seconds
};

}  // namespace engine
