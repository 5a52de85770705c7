/*
 * Registers the effects system at order 390 and advances the playing feedbacks from EndFrame.
 */
#include "engine/fx/FxSystem.h"

#include "engine/fx/Feedbacks.h"

namespace engine {
namespace {
const bool kRegistered = RegisterSystem(390, [](const SystemSetup&) { return std::make_unique<FxSystem>(); });
}  // namespace

void FxSystem::EndFrame() { Feedbacks::AdvanceAll(); }

}  // namespace engine
