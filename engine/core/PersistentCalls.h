#pragma once
// An editor-bound event: calls bound in content, each naming a target object, a component
// type on it, a method and an optional fixed argument. Without a fixed argument the
// method gets the value the event is raised with (a joystick's vector, a toggle's state).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"

namespace engine {

struct MethodInfo;
class TypeInfo;

struct PersistentCall {
    Ref<GameObject> target;
    const TypeInfo* componentType = nullptr;  // null: a method of the game object itself
    const MethodInfo* method = nullptr;
    bool hasArgument = false;
    MessageArg argument;
};

class PersistentCalls {
public:
    // Calls every bound method in order; calls whose target is gone are skipped.
    void Invoke(const MessageArg& value = {}) const;
    void Add(PersistentCall call) { calls_.push_back(std::move(call)); }
    const std::vector<PersistentCall>& calls() const { return calls_; }
    std::vector<PersistentCall>& calls() { return calls_; }
    bool empty() const { return calls_.empty(); }

private:
    std::vector<PersistentCall> calls_;
};

}  // namespace engine
