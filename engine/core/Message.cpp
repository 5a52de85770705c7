/*
 * Names the argument kinds and converts a message's argument to the type a method takes. Each Read
 * tries its own type first, then the kinds it can convert, and falls back to an empty value, so a
 * mismatch is never an error.
 */
#include "engine/core/Message.h"

namespace engine {

std::string_view ArgKindName(ArgKind k) {
// Expanded over the same type lists that build ArgKind, so a type added there gets its name here.
#define COURIER_ARG_NAME(Type, Kind, Name) \
    case ArgKind::Kind: return Name;
    switch (k) {
        case ArgKind::None: return "no argument";
        COURIER_FIELD_AND_ARG_TYPES(COURIER_ARG_NAME)
        COURIER_ARG_ONLY_TYPES(COURIER_ARG_NAME)
    }
#undef COURIER_ARG_NAME
    return "?";
}

// ---- argument conversion: messages carry what their sender has; methods take what they need ----

bool ArgType<bool>::Read(const MessageArg& a) {
    if (auto v = std::get_if<bool>(&a)) return *v;
    if (auto v = std::get_if<InputValue>(&a)) return v->isPressed();
    // The same threshold as InputValue::isPressed: 0.5 is false, 0.6 is true. An int is true for
    // anything but 0, so -1 counts.
    if (auto v = std::get_if<float>(&a)) return *v > 0.5f;
    if (auto v = std::get_if<int>(&a)) return *v != 0;
    return false;
}

int ArgType<int>::Read(const MessageArg& a) {
    if (auto v = std::get_if<int>(&a)) return *v;
    // Truncates towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto v = std::get_if<float>(&a)) return static_cast<int>(*v);
    if (auto v = std::get_if<bool>(&a)) return *v ? 1 : 0;
    return 0;
}

float ArgType<float>::Read(const MessageArg& a) {
    if (auto v = std::get_if<float>(&a)) return *v;
    if (auto v = std::get_if<int>(&a)) return static_cast<float>(*v);
    if (auto v = std::get_if<bool>(&a)) return *v ? 1.0f : 0.0f;
    // Only x is used: an input of (0.3, 0.8) reads as 0.3.
    if (auto v = std::get_if<InputValue>(&a)) return v->value.x;
    return 0.0f;
}

glm::vec2 ArgType<glm::vec2>::Read(const MessageArg& a) {
    if (auto v = std::get_if<glm::vec2>(&a)) return *v;
    if (auto v = std::get_if<InputValue>(&a)) return v->value;
    if (auto v = std::get_if<glm::vec3>(&a)) return {v->x, v->y};
    return glm::vec2(0.0f);
}

glm::vec3 ArgType<glm::vec3>::Read(const MessageArg& a) {
    if (auto v = std::get_if<glm::vec3>(&a)) return *v;
    // A vec2 lands in the xy plane with z at 0; reading a vec3 as a vec2 drops z.
    if (auto v = std::get_if<glm::vec2>(&a)) return {v->x, v->y, 0.0f};
    return glm::vec3(0.0f);
}

InputValue ArgType<InputValue>::Read(const MessageArg& a) {
    if (auto v = std::get_if<InputValue>(&a)) return *v;
    if (auto v = std::get_if<glm::vec2>(&a)) return InputValue{*v};
    // True becomes x = 1, which isPressed reads back as pressed.
    if (auto v = std::get_if<bool>(&a)) return InputValue{{*v ? 1.0f : 0.0f, 0.0f}};
    if (auto v = std::get_if<float>(&a)) return InputValue{{*v, 0.0f}};
    return InputValue{};
}

const std::string& ArgType<std::string>::Read(const MessageArg& a) {
    // Static, because the result is a reference and must outlive the call.
    static const std::string empty;
    if (auto v = std::get_if<std::string>(&a)) return *v;
    return empty;
}

AnimationEvent ArgType<AnimationEvent>::Read(const MessageArg& a) {
    if (auto v = std::get_if<AnimationEvent>(&a)) return *v;
    return AnimationEvent{};
}

Object* ArgType<Object*>::Read(const MessageArg& a) {
    // No other kind converts, so a receiver may get null.
    if (auto v = std::get_if<Object*>(&a)) return *v;
    return nullptr;
}

}  // namespace engine
