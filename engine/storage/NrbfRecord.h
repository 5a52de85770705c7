#pragma once
// One object of a binary object serialization stream ([MS-NRBF]) as the game's saved
// types use it: a class of a named library whose members are primitives or arrays of
// primitives, in declaration order.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

// The stream's codes for the primitive types we read and write.
enum class PrimitiveType : uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

// A member's value; the alternative held gives the member's type in the stream.
using Value = std::variant<bool, int32_t, int64_t, float, double, std::vector<bool>, std::vector<int32_t>,
                           std::vector<int64_t>, std::vector<float>, std::vector<double>>;

struct Member {
    std::string name;
    Value value;

    // True when the value is an array (written as a reference to a later array record).
    bool isArray() const;
    // The primitive type of the value, or of its elements for an array.
    PrimitiveType type() const;
    bool operator==(const Member&) const = default;
};

struct ClassRecord {
    std::string className;    // full class name, as the stream names it
    std::string libraryName;  // the module that declares the class; any text
    std::vector<Member> members;
    bool operator==(const ClassRecord&) const = default;
};

// What a caller that knows its type expects of one member.
struct MemberShape {
    std::string_view name;
    PrimitiveType type;
    bool isArray = false;
};

// The type's name in reasons and logs ("Int32", "Single[]").
std::string TypeName(PrimitiveType type, bool isArray);

// True when the record is of this class with exactly these members, in this order, of these
// types (any library name). Otherwise false, with the first difference in *reason.
bool Matches(const ClassRecord& record, std::string_view className, std::span<const MemberShape> shape,
             std::string* reason = nullptr);

}  // namespace engine::nrbf
