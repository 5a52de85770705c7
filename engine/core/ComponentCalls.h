#pragma once
// How the engine calls a component's callbacks: every call is guarded, so that an absent
// reference (or any other exception) is logged with the object and component and the
// next callback still runs.
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

class Collider;
struct Collision;

class ComponentCalls {
public:
    template <class F>
    static void Guard(Component& c, const char* what, F&& f) {
        try {
            f();
        } catch (const MissingReference& e) {
            Report(c, what, "MissingReference", e.what());
        } catch (const std::exception& e) {
            Report(c, what, "exception", e.what());
        }
    }
    static void Report(const Component& c, const char* what, const char* kind, const char* message);

    static void Awake(Component& c) { Guard(c, "Awake", [&] { c.Awake(); }); }
    static void OnEnable(Component& c) { Guard(c, "OnEnable", [&] { c.OnEnable(); }); }
    static void Start(Component& c) { Guard(c, "Start", [&] { c.Start(); }); }
    static void FixedUpdate(Component& c) { Guard(c, "FixedUpdate", [&] { c.FixedUpdate(); }); }
    static void Update(Component& c) { Guard(c, "Update", [&] { c.Update(); }); }
    static void LateUpdate(Component& c) { Guard(c, "LateUpdate", [&] { c.LateUpdate(); }); }
    static void OnDisable(Component& c) { Guard(c, "OnDisable", [&] { c.OnDisable(); }); }
    static void OnDestroy(Component& c) { Guard(c, "OnDestroy", [&] { c.OnDestroy(); }); }
    static void TriggerEnter(Component& c, Collider& o) { Guard(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(o); }); }
    static void TriggerStay(Component& c, Collider& o) { Guard(c, "OnTriggerStay", [&] { c.OnTriggerStay(o); }); }
    static void TriggerExit(Component& c, Collider& o) { Guard(c, "OnTriggerExit", [&] { c.OnTriggerExit(o); }); }
    static void CollisionEnter(Component& c, const Collision& col) {
        Guard(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(col); });
    }
    static void ApplicationFocus(Component& c, bool f) { Guard(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(f); }); }

    // Component state the engine's modules need to respect.
    static bool Removed(const Component& c) { return c.removed_; }
};

}  // namespace engine
