#pragma once
// A registered field of a component, by its content name, for tests that set up state
// that content would set or a running level would reach.
#include <stdexcept>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Object.h"

namespace courier::test {

template <class V>
V& FieldOf(engine::Object& obj, const std::string& typeName, const std::string& field) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName);
    const engine::FieldInfo* f = type ? type->FindField(field) : nullptr;
    if (!f) throw std::runtime_error("no field " + typeName + "." + field);
    return *static_cast<V*>(f->address(obj));
}

}  // namespace courier::test
