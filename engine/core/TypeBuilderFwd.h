#pragma once
// What a component header needs to declare its Reflect function; the source file that
// fills it in (and registers the type) includes engine/core/Reflection.h.
namespace engine {

enum class Need { Optional, Required };

template <class T>
class TypeBuilder;

}  // namespace engine
