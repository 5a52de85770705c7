#pragma once
// Module-internal: the physics module's frame hooks. It owns the world, reads the
// "physics" section of project settings and routes body moves (root motion) through
// character movers.
//
//   "physics": {"queriesHitTriggers": true, "gravity": [0, -9.81, 0]}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/LoadErrors.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

class PhysicsSystem : public EngineSystem {
public:
    explicit PhysicsSystem(const PhysicsSettings& settings);
    ~PhysicsSystem() override;

    void FixedStep(float dt) override;
    PhysicsWorld& world() { return *world_; }

    // Reads the project's "physics" section (null: none); each problem is added to errors
    // and leaves that setting at its default.
    static PhysicsSettings ReadSettings(const nlohmann::json* section, LoadErrors& errors);

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine
