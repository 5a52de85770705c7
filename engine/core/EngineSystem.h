#pragma once
// A module's hooks into the frame (physics, animation, input, audio, rendering). Each
// module registers a factory; every Engine makes one of each, in registration order.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Content;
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

// What a system may read while it is made: the engine's content and how it runs.
struct SystemSetup {
    Content& content;
    bool headless = true;
    bool openGlEs = false;  // draw through OpenGL ES 3.0, as on a phone, instead of desktop OpenGL 3.3
};

using SystemFactory = std::function<std::unique_ptr<EngineSystem>(const SystemSetup&)>;
// `order` decides the order of the systems' hooks within a step (lower first).
bool RegisterSystem(int order, SystemFactory factory);

struct SystemEntry {
    int order;
    SystemFactory factory;
};
// Every registered factory, in registration order.
const std::vector<SystemEntry>& RegisteredSystems();

}  // namespace engine
