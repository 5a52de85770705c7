/*
 * Raises an editor-bound event by resolving each call's target at that moment and invoking the
 * bound method on the game object or on a matching component.
 */
#include "engine/core/PersistentCalls.h"

#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCalls.h"

namespace engine {

void PersistentCalls::Invoke(const MessageArg& value) const {
    for (const PersistentCall& call : calls_) {
        GameObject* target = call.target.tryGet();
        if (!target || !call.method) continue;
        // A fixed argument of 5 wins over a raised value of 3.
        const MessageArg& arg = call.hasArgument ? call.argument : value;
        // Guard needs a component, so game object methods are invoked directly.
        if (!call.componentType || call.componentType->name() == "GameObject") {
            call.method->invoke(*target, arg);
            continue;
        }
        Component* c = target->FindComponent(*call.componentType);
        if (!c) continue;
        ComponentCalls::Guard(*c, call.method->name.c_str(), [&] { call.method->invoke(*c, arg); });
    }
}

}  // namespace engine
