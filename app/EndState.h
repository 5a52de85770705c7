#pragma once
// A fingerprint of where a run ended: every loaded object's name, active flag and world
// placement, bit for bit. Two runs of one script agree on it only if they simulated alike,
// whatever the machine.
#include <cstdint>

namespace engine {
class Engine;
}

uint64_t EndStateHash(const engine::Engine& engine);
