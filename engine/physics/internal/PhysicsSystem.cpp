/*
 * Connects the physics world to the engine's frame. The registered factory reads the project
 * settings, logs each problem found and creates the system with its world, which FixedStep then
 * advances. While the system lives, body moves from the core module are routed through
 * MoveThroughMover.
 */
#include "engine/physics/internal/PhysicsSystem.h"

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/BodyMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterMover.h"

namespace engine {
namespace {

// Root motion and other body moves go through an enabled character mover, so they slide
// and step like any other move of the character.
void MoveThroughMover(GameObject& obj, glm::vec3 delta) {
    CharacterMover* mover = obj.FindComponent<CharacterMover>();
    // Without a mover that is enabled and in the world, the object is translated directly, with no
    // sweep against solids.
    if (mover && mover->isActiveAndEnabled() && mover->inWorld()) mover->Move(delta);
    else obj.transform().Translate(delta);
}

[[maybe_unused]] const bool registered = RegisterSystem(200, [](const SystemSetup& engine) -> std::unique_ptr<EngineSystem> {
    LoadErrors errors;
    const PhysicsSettings settings = PhysicsSystem::ReadSettings(engine.content.project().section("physics"), errors);
    for (const auto& e : errors) Log::Error(e);
    return std::make_unique<PhysicsSystem>(settings);
});

}  // namespace

PhysicsSettings PhysicsSystem::ReadSettings(const nlohmann::json* section, LoadErrors& errors) {
    PhysicsSettings s;
    if (!section) return s;
    const std::string where = "project.json: /physics";
    if (!section->is_object()) {
        errors.Add(where + ": expected an object");
        return s;
    }
    // Each key is checked on its own, so a bad value costs only that setting: a gravity of [0,
    // -9.81] has two numbers, is reported and stays at its default.
    for (const auto& [key, value] : section->items()) {
        if (key == "queriesHitTriggers") {
            if (value.is_boolean()) s.queriesHitTriggers = value.get<bool>();
            else errors.Add(where + "/queriesHitTriggers: expected true or false");
        } else if (key == "gravity") {
            const bool ok = value.is_array() && value.size() == 3 &&
                            std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); });
            if (ok) s.gravity = glm::vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
            else errors.Add(where + "/gravity: expected three numbers");
        } else {
            errors.Add(where + "/" + key + ": unknown key");
        }
    }
    return s;
}

PhysicsSystem::PhysicsSystem(const PhysicsSettings& settings) : world_(std::make_unique<PhysicsWorld>(settings)) {
    SetBodyMove(&MoveThroughMover);
}

PhysicsSystem::~PhysicsSystem() {
    // The hook is cleared first, so that no body move is routed to a mover while the world goes
    // away.
    SetBodyMove(nullptr);
    world_.reset();
}

void PhysicsSystem::FixedStep(float dt) { world_->Step(dt); }

}  // namespace engine
