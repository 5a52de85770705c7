#pragma once
// What the content loader promises about the fields it sets: an enum field that content
// can name holds one of the enum's named values (code indexes tables with them).
#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/core/Object.h"

namespace fuzz {

inline bool EnumFieldsAreNamedValues(engine::Object& obj) {
    const engine::TypeInfo* type = obj.typeInfo();
    if (!type) return true;
    for (const engine::FieldInfo* f : type->AllFields()) {
        if (f->value.kind != engine::FieldKind::Enum) continue;
        const engine::EnumInfo* info = engine::TypeRegistry::Get().FindEnum(f->value.enumType);
        if (!info) continue;
        void* field = f->address(obj);
        const size_t count = f->isArray ? f->arraySize(field) : 1;
        for (size_t i = 0; i < count; ++i) {
            const int v = f->value.getEnum(f->isArray ? f->arrayElement(field, i) : field);
            if (std::none_of(info->values.begin(), info->values.end(), [&](const auto& named) { return named.second == v; }))
                return false;
        }
    }
    return true;
}

}  // namespace fuzz
