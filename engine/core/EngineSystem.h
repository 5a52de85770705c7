#pragma once
// A module's hooks into the frame (physics, animation, input, audio, rendering). Each
// module registers a factory; every Engine makes one of each, in registration order.
#include <functional>
#include <memory>

namespace engine {

class Engine;
class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PollInput() {}                         // frame step 1
    virtual void FixedStep(float /*dt*/) {}             // step 2, after FixedUpdate, per 0.02 s
    virtual void UpdateAnimation(float /*dt*/) {}       // step 5
    virtual void EndFrame() {}                          // step 8: render, audio
    virtual void SceneUnloading(Scene& /*scene*/) {}    // before a scene's objects go
};

using SystemFactory = std::function<std::unique_ptr<EngineSystem>(Engine&)>;
// `order` decides the order of the systems' hooks within a step (lower first).
bool RegisterSystem(int order, SystemFactory factory);

}  // namespace engine
