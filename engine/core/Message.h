#pragma once
// Values carried by messages: input-action messages, animation events, and the calls
// that content binds to UI events.
#include <string>
#include <string_view>
#include <variant>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Object;

// The value of an input action when its message is sent.
struct InputValue {
    glm::vec2 value{0.0f};
    // A button counts as pressed above half travel.
    bool isPressed() const { return value.x > 0.5f; }
    glm::vec2 GetVector2() const { return value; }
    float GetFloat() const { return value.x; }
};

// What an animation event carries to the method it names.
struct AnimatorClipInfo {
    float weight = 1.0f;  // blend weight of the clip at the moment of the event
};
struct AnimationEvent {
    std::string_view functionName;  // valid during the call
    float time = 0.0f;              // normalized time of the event in its state
    AnimatorClipInfo animatorClipInfo;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// One argument of a message or bound call.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, glm::vec2, glm::vec3,
                                InputValue, AnimationEvent, Object*>;

enum class ArgKind { None, Bool, Int, Float, String, Vec2, Vec3, InputValue, AnimationEvent, Object };

std::string_view ArgKindName(ArgKind k);

}  // namespace engine
