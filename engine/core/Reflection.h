#pragma once
// The type registry: component and asset types by name, the fields that content may set
// on them (required or optional) and the methods that content may bind to events or
// that messages may call by name.
//
//   class Foo : public engine::Component {
//   public:
//       static void Reflect(engine::TypeBuilder<Foo>& t) {
//           t.Field("speed", &Foo::speed).Field("target", &Foo::target, engine::Need::Required)
//            .Method("Jump", &Foo::Jump);
//       }
//   };
//   COURIER_TYPE(Foo)                      // in Foo.cpp
//   COURIER_DERIVED_TYPE(Bar, Foo)         // a registered type that inherits Foo's fields
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/LayerMask.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilderFwd.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Asset;
class PersistentCalls;

enum class TypeCategory;
class TypeInfo;
namespace detail {
void SetBase(TypeInfo& info, std::type_index base);
void SetCategory(TypeInfo& info, TypeCategory c);
void SetFactory(TypeInfo& info, std::function<std::unique_ptr<Object>()> f);
}  // namespace detail
#define COURIER_FIELD_KIND(Type, Kind, ...) Kind,
enum class FieldKind { COURIER_FIELD_AND_ARG_TYPES(COURIER_FIELD_KIND) COURIER_FIELD_ONLY_TYPES(COURIER_FIELD_KIND) Enum, Ref };
#undef COURIER_FIELD_KIND
enum class RefCategory { GameObject, Component, Asset };
enum class TypeCategory { Component, Asset, Other };

// One value of a field (the field itself, or one element of an array field).
struct ValueType {
    FieldKind kind = FieldKind::Int;
    // Ref values: the target type and how to store or read a target.
    std::type_index refType = typeid(void);
    RefCategory refCategory = RefCategory::GameObject;
    bool (*assignRef)(void* slot, Object* target) = nullptr;  // false when the type does not fit
    Object* (*readRef)(const void* slot) = nullptr;
    // Enum values: the enum type and its storage.
    std::type_index enumType = typeid(void);
    void (*setEnum)(void* slot, int value) = nullptr;
    int (*getEnum)(const void* slot) = nullptr;
};

struct FieldInfo {
    std::string name;
    Need need = Need::Optional;
    ValueType value;
    bool isArray = false;
    std::function<void*(Object&)> address;  // the field inside an object of the owning type
    // Array fields (std::vector of a value type).
    std::function<size_t(const void*)> arraySize;
    std::function<void(void*, size_t)> arrayResize;
    std::function<void*(void*, size_t)> arrayElement;
    std::function<void(void* dst, const void* src)> copy;

    // Calls fn(value, index) for the field's one value, or for each element of an array.
    template <class Fn>
    void ForEachValue(void* field, Fn&& fn) const {
        if (!isArray) return fn(field, size_t{0});
        for (size_t i = 0, n = arraySize(field); i < n; ++i) fn(arrayElement(field, i), i);
    }
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object&, const MessageArg&)> invoke;
};

struct EnumInfo {
    std::vector<std::pair<std::string, int>> values;
    const int* Find(std::string_view name) const;
};

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    TypeCategory category() const { return category_; }
    const TypeInfo* base() const;
    // True when this type is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;
    bool creatable() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Object> Create() const { return factory_(); }
    // Fields and methods of this type and its bases.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    // All fields, bases first, each in declaration order.
    std::vector<const FieldInfo*> AllFields() const;
    std::span<const FieldInfo> ownFields() const { return fields_; }
    // Content rules beyond single fields; each returns an empty text or the reason.
    std::vector<std::string> RunChecks(const Object& obj) const;
    std::type_index id() const { return id_; }

private:
    template <class T>
    friend class TypeBuilder;
    friend class TypeRegistry;
    friend void detail::SetBase(TypeInfo&, std::type_index);
    friend void detail::SetCategory(TypeInfo&, TypeCategory);
    friend void detail::SetFactory(TypeInfo&, std::function<std::unique_ptr<Object>()>);
    std::string name_;
    std::type_index id_ = typeid(void);
    std::type_index baseId_ = typeid(void);
    TypeCategory category_ = TypeCategory::Other;
    std::function<std::unique_ptr<Object>()> factory_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<std::function<std::string(const Object&)>> checks_;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();
    TypeInfo& Add(std::string name, std::type_index id);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& t) const;
    const TypeInfo* Find(std::type_index t) const;
    const TypeInfo* FindByMangledName(const char* mangled) const;
    std::vector<const TypeInfo*> All() const;
    void AddEnum(std::type_index t, EnumInfo info);
    const EnumInfo* FindEnum(std::type_index t) const;

private:
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byId_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
};

// Names for the values of an enum used in content ("LeftHand" as well as 4).
template <class E>
bool RegisterEnum(std::vector<std::pair<std::string, int>> values) {
    TypeRegistry::Get().AddEnum(typeid(E), EnumInfo{std::move(values)});
    return true;
}

// ---- value traits: which C++ types a field may have ----

template <class M>
struct ValueTraits {
    static constexpr bool supported = false;
};

#define COURIER_SIMPLE_VALUE(Type, Kind, ...)                                    \
    template <>                                                                  \
    struct ValueTraits<Type> {                                                   \
        static constexpr bool supported = true;                                  \
        static ValueType Describe() { return ValueType{.kind = FieldKind::Kind}; } \
    };
COURIER_FIELD_AND_ARG_TYPES(COURIER_SIMPLE_VALUE)
COURIER_FIELD_ONLY_TYPES(COURIER_SIMPLE_VALUE)
#undef COURIER_SIMPLE_VALUE

template <class E>
    requires std::is_enum_v<E>
struct ValueTraits<E> {
    static constexpr bool supported = true;
    static ValueType Describe() {
        ValueType v{.kind = FieldKind::Enum};
        v.enumType = typeid(E);
        v.setEnum = [](void* slot, int value) { *static_cast<E*>(slot) = static_cast<E>(value); };
        v.getEnum = [](const void* slot) { return static_cast<int>(*static_cast<const E*>(slot)); };
        return v;
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr bool supported = true;
    static ValueType Describe() {
        ValueType v{.kind = FieldKind::Ref};
        v.refType = typeid(T);
        if constexpr (std::is_same_v<T, GameObject>)
            v.refCategory = RefCategory::GameObject;
        else if constexpr (std::is_base_of_v<Component, T>)
            v.refCategory = RefCategory::Component;
        else
            v.refCategory = RefCategory::Asset;
        v.assignRef = [](void* slot, Object* target) {
            auto& ref = *static_cast<Ref<T>*>(slot);
            if (!target) {
                ref.reset();
                return true;
            }
            T* typed = dynamic_cast<T*>(target);
            if (!typed) return false;
            ref = Ref<T>(typed);
            return true;
        };
        v.readRef = [](const void* slot) -> Object* {
            return static_cast<const Ref<T>*>(slot)->tryGet();
        };
        return v;
    }
};

// ---- method arguments: a parameter type reads the argument type it names ----

// The argument type a method parameter of type A reads: the type itself, std::string for
// a string view, Object* for a pointer to any object type.
template <class A>
using ArgTypeOf = std::conditional_t<
    std::is_same_v<std::remove_cvref_t<A>, std::string_view>, std::string,
    std::conditional_t<std::is_pointer_v<std::remove_cvref_t<A>> &&
                           std::is_base_of_v<Object, std::remove_pointer_t<std::remove_cvref_t<A>>>,
                       Object*, std::remove_cvref_t<A>>>;

template <class A>
constexpr ArgKind ArgKindOf() {
    static_assert(ArgType<ArgTypeOf<A>>::supported, "unsupported method argument type");
    return ArgType<ArgTypeOf<A>>::kind;
}

// ---- the builder that a type's Reflect function fills ----

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class M>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(const char* name, M C::*member, Need need = Need::Optional) {
        return AddField<M>(name, need,
                           [member](Object& o) -> void* { return &(static_cast<C&>(static_cast<T&>(o)).*member); });
    }

    // A member of a plain struct that the type holds, named "outer.inner"; content sets it
    // as {"outer": {"inner": value}}.
    template <class C, class S, class M>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(const char* name, S C::*outer, M S::*inner, Need need = Need::Optional) {
        return AddField<M>(name, need, [outer, inner](Object& o) -> void* {
            return &((static_cast<C&>(static_cast<T&>(o)).*outer).*inner);
        });
    }

    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)()) {
        info_.methods_.push_back(MethodInfo{name, ArgKind::None, [fn](Object& o, const MessageArg&) {
                                                (static_cast<C&>(static_cast<T&>(o)).*fn)();
                                            }});
        return *this;
    }

    template <class C, class A>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)(A)) {
        info_.methods_.push_back(MethodInfo{name, ArgKindOf<A>(), [fn](Object& o, const MessageArg& a) {
                                                (static_cast<C&>(static_cast<T&>(o)).*fn)(Convert<A>(a));
                                            }});
        return *this;
    }

    // A rule the loader checks once the object's fields and references are set, e.g.
    // "ratingStar needs at least 5 entries"; return an empty string when it holds.
    TypeBuilder& Check(std::function<std::string(const T&)> rule) {
        info_.checks_.push_back([rule = std::move(rule)](const Object& o) { return rule(static_cast<const T&>(o)); });
        return *this;
    }

private:
    template <class M>
    TypeBuilder& AddField(const char* name, Need need, std::function<void*(Object&)> address) {
        FieldInfo f;
        f.name = name;
        f.need = need;
        f.address = std::move(address);
        f.copy = [](void* dst, const void* src) { *static_cast<M*>(dst) = *static_cast<const M*>(src); };
        if constexpr (IsVector<M>::value) {
            using E = typename M::value_type;
            static_assert(ValueTraits<E>::supported, "unsupported array element type");
            f.isArray = true;
            f.value = ValueTraits<E>::Describe();
            f.arraySize = [](const void* v) { return static_cast<const M*>(v)->size(); };
            f.arrayResize = [](void* v, size_t n) { static_cast<M*>(v)->resize(n); };
            f.arrayElement = [](void* v, size_t i) -> void* { return &(*static_cast<M*>(v))[i]; };
        } else {
            static_assert(ValueTraits<M>::supported, "unsupported field type");
            f.value = ValueTraits<M>::Describe();
        }
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    template <class V>
    struct IsVector : std::false_type {};
    template <class E, class Al>
    struct IsVector<std::vector<E, Al>> : std::true_type {};

    template <class A>
    static decltype(auto) Convert(const MessageArg& a) {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_pointer_v<D>) return dynamic_cast<D>(ArgType<Object*>::Read(a));
        else if constexpr (std::is_same_v<D, std::string_view>) return std::string_view(ArgType<std::string>::Read(a));
        else return ArgType<D>::Read(a);
    }

    TypeInfo& info_;
};

namespace detail {
TypeCategory CategoryOf(bool isComponent, bool isAsset);
std::string UnqualifiedName(std::string_view qualified);
void SetBase(TypeInfo& info, std::type_index base);
void SetCategory(TypeInfo& info, TypeCategory c);
void SetFactory(TypeInfo& info, std::function<std::unique_ptr<Object>()> f);

template <class T, class B>
bool RegisterType(std::string_view qualifiedName) {
    TypeInfo& info = TypeRegistry::Get().Add(UnqualifiedName(qualifiedName), typeid(T));
    TypeBuilder<T> builder(info);
    if constexpr (!std::is_void_v<B>) {
        static_assert(std::is_base_of_v<B, T>);
        SetBase(info, typeid(B));
    }
    SetCategory(info, CategoryOf(std::is_base_of_v<Component, T>, std::is_base_of_v<Asset, T>));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        SetFactory(info, [] { return std::unique_ptr<Object>(new T()); });
    if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) T::Reflect(builder);
    return true;
}
}  // namespace detail

}  // namespace engine

#define COURIER_CONCAT_INNER(a, b) a##b
#define COURIER_CONCAT(a, b) COURIER_CONCAT_INNER(a, b)
// Registers a type for content; put it in the type's source file.
#define COURIER_TYPE(T)                                                                  \
    namespace {                                                                          \
    [[maybe_unused]] const bool COURIER_CONCAT(courierTypeRegistered_, __LINE__) =      \
        ::engine::detail::RegisterType<T, void>(#T);                                     \
    }
#define COURIER_DERIVED_TYPE(T, B)                                                       \
    namespace {                                                                          \
    [[maybe_unused]] const bool COURIER_CONCAT(courierTypeRegistered_, __LINE__) =      \
        ::engine::detail::RegisterType<T, B>(#T);                                        \
    }
