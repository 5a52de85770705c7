/*
 * Collects system factories in one process-wide list, kept in registration order.
 */
#include "engine/core/EngineSystem.h"

namespace engine {
namespace {
// Built on first use, so modules may register during static initialisation.
std::vector<SystemEntry>& SystemFactories() {
    static std::vector<SystemEntry> entries;
    return entries;
}
}  // namespace

bool RegisterSystem(int order, SystemFactory factory) {
    SystemFactories().push_back(SystemEntry{order, std::move(factory)});
    return true;
}

const std::vector<SystemEntry>& RegisteredSystems() { return SystemFactories(); }

}  // namespace engine
