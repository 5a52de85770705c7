/*
 * Stores the registered types and enums and answers lookups by name or type id. Registration adds
 * a TypeInfo, then fills it through the detail setters and the TypeBuilder. Field, method and
 * check queries start at the type itself and climb through base().
 */
#include "engine/core/Reflection.h"

#include <cxxabi.h>

namespace engine {

// Returns a pointer so that a value of 0 differs from an unknown name.
const int* EnumInfo::Find(std::string_view name) const {
    for (const auto& [n, v] : values)
        if (n == name) return &v;
    return nullptr;
}

// The base is kept as an id and looked up on each call, so a derived type may register before its
// base. The void id means no base; an unregistered base also ends the chain.
const TypeInfo* TypeInfo::base() const {
    if (baseId_ == std::type_index(typeid(void))) return nullptr;
    return TypeRegistry::Get().Find(baseId_);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == &other) return true;
    return false;
}

// The nearest type wins: a field of the derived type hides one of the same name in its base.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& m : t->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

// Walks from derived to base, then reads the chain backwards: for Bar deriving from Foo, Foo's
// fields come first. The pointers lead into the types' own vectors, so adding fields later can
// invalidate them.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->fields_) out.push_back(&f);
    return out;
}

// Collects every failure instead of stopping at the first. Checks cast obj to the type that
// declared them, so obj must be of this type or derive from it.
std::vector<std::string> TypeInfo::RunChecks(const Object& obj) const {
    std::vector<std::string> reasons;
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& check : t->checks_)
            if (std::string r = check(obj); !r.empty()) reasons.push_back(std::move(r));
    return reasons;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index id) {
    auto info = std::make_unique<TypeInfo>();
    info->name_ = name;
    info->id_ = id;
    TypeInfo& ref = *info;
    // byName_ owns the entry and byId_ only points to it. Moving the unique_ptr leaves the
    // TypeInfo in place, so ref stays valid.
    byName_[name] = std::move(info);
    byId_[id] = &ref;
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(const std::type_info& t) const { return Find(std::type_index(t)); }

const TypeInfo* TypeRegistry::Find(std::type_index t) const {
    auto it = byId_.find(t);
    return it == byId_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByMangledName(const char* mangled) const {
    for (const auto& [id, info] : byId_)
        if (std::string_view(id.name()) == mangled) return info;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [n, info] : byName_) out.push_back(info.get());
    return out;
}

void TypeRegistry::AddEnum(std::type_index t, EnumInfo info) { enums_[t] = std::move(info); }

const EnumInfo* TypeRegistry::FindEnum(std::type_index t) const {
    auto it = enums_.find(t);
    return it == enums_.end() ? nullptr : &it->second;
}

namespace detail {

TypeCategory CategoryOf(bool isComponent, bool isAsset) {
    return isComponent ? TypeCategory::Component : isAsset ? TypeCategory::Asset : TypeCategory::Other;
}

// "game::Foo" becomes "Foo"; a name without "::" is kept whole.
std::string UnqualifiedName(std::string_view qualified) {
    auto pos = qualified.rfind("::");
    return std::string(pos == std::string_view::npos ? qualified : qualified.substr(pos + 2));
}

// These setters are friends of TypeInfo, which lets the RegisterType template fill private members
// through them.
void SetBase(TypeInfo& info, std::type_index base) { info.baseId_ = base; }
void SetCategory(TypeInfo& info, TypeCategory c) { info.category_ = c; }
void SetFactory(TypeInfo& info, std::function<std::unique_ptr<Object>()> f) { info.factory_ = std::move(f); }

}  // namespace detail
}  // namespace engine
