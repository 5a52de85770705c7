#pragma once
// Values carried by messages: input-action messages, animation events, and the calls
// that content binds to UI events.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ValueTypes.h"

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

#define COURIER_ARG_VARIANT_TYPE(Type, Kind, Name) , Type
#define COURIER_ARG_KIND(Type, Kind, Name) Kind,
// One argument of a message or bound call.
using MessageArg = std::variant<std::monostate COURIER_FIELD_AND_ARG_TYPES(COURIER_ARG_VARIANT_TYPE)
                                    COURIER_ARG_ONLY_TYPES(COURIER_ARG_VARIANT_TYPE)>;
// What a method takes (None: no argument).
enum class ArgKind { None, COURIER_FIELD_AND_ARG_TYPES(COURIER_ARG_KIND) COURIER_ARG_ONLY_TYPES(COURIER_ARG_KIND) };
#undef COURIER_ARG_VARIANT_TYPE
#undef COURIER_ARG_KIND

std::string_view ArgKindName(ArgKind k);

// Each argument type: its kind, and Read, which gives a method of that type what the
// sender's argument holds, converting where it can (a pressed button reads as true, an
// input value as a float or a vector) and the type's empty value otherwise. Strings are
// read by reference (valid while the argument lives), plain values by copy.
template <class T>
struct ArgType {
    static constexpr bool supported = false;
};
#define COURIER_ARG_TYPE(Type, Kind, Name)                                                      \
    template <>                                                                                 \
    struct ArgType<Type> {                                                                      \
        static constexpr bool supported = true;                                                 \
        static constexpr ArgKind kind = ArgKind::Kind;                                          \
        using Read_t = std::conditional_t<std::is_trivially_copyable_v<Type>, Type, const Type&>; \
        static Read_t Read(const MessageArg& a);                                                \
    };
COURIER_FIELD_AND_ARG_TYPES(COURIER_ARG_TYPE)
COURIER_ARG_ONLY_TYPES(COURIER_ARG_TYPE)
#undef COURIER_ARG_TYPE

}  // namespace engine
