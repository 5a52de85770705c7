#include "engine/core/Message.h"

namespace engine {

std::string_view ArgKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "no argument";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Vec2: return "vector2";
        case ArgKind::Vec3: return "vector3";
        case ArgKind::InputValue: return "input value";
        case ArgKind::AnimationEvent: return "animation event";
        case ArgKind::Object: return "object";
    }
    return "?";
}

}  // namespace engine
