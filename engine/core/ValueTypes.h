#pragma once
// The one list of value types that content fields and message arguments may have. Each
// type is named once here; the field kinds (Reflection.h), the argument kinds, the message
// argument variant and the conversions (Message.h) are made from these lists.
//
// X(C++ type, kind name, name in error texts); the field-only list has no error name.

// Types that are both content fields and message arguments.
#define COURIER_FIELD_AND_ARG_TYPES(X) \
    X(bool, Bool, "bool")              \
    X(int, Int, "int")                 \
    X(float, Float, "float")           \
    X(std::string, String, "string")   \
    X(glm::vec2, Vec2, "vector2")      \
    X(glm::vec3, Vec3, "vector3")

// Types only content fields have (besides enums and references, described on their own).
#define COURIER_FIELD_ONLY_TYPES(X) \
    X(glm::vec4, Vec4)              \
    X(glm::quat, Quat)              \
    X(LayerMask, LayerMask)         \
    X(PersistentCalls, Calls)

// Types only message arguments have.
#define COURIER_ARG_ONLY_TYPES(X)                         \
    X(InputValue, InputValue, "input value")              \
    X(AnimationEvent, AnimationEvent, "animation event") \
    X(Object*, Object, "object")
