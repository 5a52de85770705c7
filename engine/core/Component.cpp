/*
 * Turns changes of a component's enabled flag into paired OnEnable and OnDisable calls, hands its
 * routines to the current world, and builds the text that names it in logs.
 */
#include "engine/core/Component.h"

#include <cstdio>

#include "engine/core/ComponentCalls.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // Not woken yet (a scene still coming to life): its first activation runs OnEnable.
    if (removed_ || !awoken_ || !owner_ || !owner_->scene() || !owner_->scene()->live() || !owner_->activeInHierarchy())
        return;
    if (e && !onEnabled_) {
        // Set before the callback runs: if OnEnable calls SetEnabled(false), the nested call finds
        // the flag true and still runs the matching OnDisable.
        onEnabled_ = true;
        ComponentCalls::OnEnable(*this);
    } else if (!e && onEnabled_) {
        onEnabled_ = false;
        ComponentCalls::OnDisable(*this);
    }
}

RoutineId Component::StartCoroutine(Routine routine) {
    return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { World::Current().StopRoutine(id); }
void Component::StopAllCoroutines() { World::Current().StopRoutines(*this); }

std::string Component::describe() const {
    const TypeInfo* t = typeInfo();
    return (owner_ ? owner_->path() : std::string("(detached)")) + "/" + (t ? t->name() : std::string("Component"));
}

void ComponentCalls::Report(const Component& c, const char* what, const char* kind, const char* message) {
    char buf[160];
    // The 160-byte buffer limits only the kind and callback name; the component's path and the
    // message are appended uncut.
    std::snprintf(buf, sizeof buf, "%s in %s: ", kind, what);
    Log::Error(std::string(buf) + c.describe() + ": " + message);
}

}  // namespace engine
