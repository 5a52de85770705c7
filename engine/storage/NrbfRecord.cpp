/*
 * Reads the type of each member off the variant alternative it holds, so no separate tag can
 * disagree with the value. Matches compares those types, along with the names and their order,
 * with the shape a caller expects, and uses TypeName to word the first difference.
 */
#include "engine/storage/NrbfRecord.h"

#include <type_traits>

namespace engine::nrbf {
namespace {

template <class T>
constexpr PrimitiveType TypeOf() {
    // Double is the fallthrough, so a new alternative in Value needs its own branch here or it
    // would be reported as Double.
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>) return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, int64_t>) return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    else return PrimitiveType::Double;
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

}  // namespace

bool Member::isArray() const {
    return std::visit([](const auto& v) { return IsVector<std::decay_t<decltype(v)>>::value; }, value);
}

PrimitiveType Member::type() const {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (IsVector<T>::value) return TypeOf<typename T::value_type>();
            else return TypeOf<T>();
        },
        value);
}

std::string TypeName(PrimitiveType type, bool isArray) {
    std::string name;
    switch (type) {
        case PrimitiveType::Boolean: name = "Boolean"; break;
        case PrimitiveType::Double: name = "Double"; break;
        case PrimitiveType::Int32: name = "Int32"; break;
        case PrimitiveType::Int64: name = "Int64"; break;
        case PrimitiveType::Single: name = "Single"; break;
        // The enum can hold a byte that has no enumerator, and such a code still gets a readable
        // name: 5 gives "type 5".
        default: name = "type " + std::to_string(static_cast<int>(type)); break;
    }
    return isArray ? name + "[]" : name;
}

bool Matches(const ClassRecord& record, std::string_view className, std::span<const MemberShape> shape,
             std::string* reason) {
    auto fail = [&](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    if (record.className != className)
        return fail("class is " + record.className + ", expected " + std::string(className));
    // Members are compared by position, so one left out of the middle shows up as a name
    // difference: a, c against a, b, c gives "member 2 is c, expected b".
    for (size_t i = 0; i < shape.size(); ++i) {
        const MemberShape& want = shape[i];
        if (i >= record.members.size()) return fail("member " + std::string(want.name) + " is missing");
        const Member& m = record.members[i];
        if (m.name != want.name)
            return fail("member " + std::to_string(i + 1) + " is " + m.name + ", expected " + std::string(want.name));
        if (m.type() != want.type || m.isArray() != want.isArray)
            return fail("member " + m.name + " is " + TypeName(m.type(), m.isArray()) + ", expected " +
                        TypeName(want.type, want.isArray));
    }
    // The loop has matched each expected member by now, so the first extra one sits at index
    // shape.size().
    if (record.members.size() > shape.size())
        return fail("unexpected member " + record.members[shape.size()].name);
    if (reason) reason->clear();
    return true;
}

}  // namespace engine::nrbf
