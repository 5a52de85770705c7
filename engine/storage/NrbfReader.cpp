/*
 * Parses a stream that holds one class object into a ClassRecord, front to back in a single pass.
 * Run calls the stages in stream order: header, library, class, arrays. The class stage reads
 * scalar members in place but only notes array members in pending_, because their data follows in
 * later records; the array stage then matches those records by id. The first failure ends the
 * parse with one reason and a byte offset. Counts and lengths are checked against the bytes left
 * before memory is taken for them.
 */
#include "engine/storage/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <type_traits>

#include "engine/storage/NrbfFormat.h"

namespace engine::nrbf {
namespace {

using namespace format;

// Builds the value from the low byte up, so neither the machine's byte order nor the alignment of
// p matters. The bytes 2c 01 00 00 give 0x2c + (1 << 8) = 300. The cast to uint8_t keeps a
// negative char from spreading its sign into the higher bytes. The caller must have checked that
// sizeof(T) bytes are there.
template <class T>
T LoadLe(const char* p) {
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(static_cast<uint8_t>(p[i])) << (8 * i);
    return static_cast<T>(u);
}

// An array member whose array record has not been read yet.
struct PendingArray {
    int32_t id;
    // Index into ClassRecord::members.
    size_t member;
    // The element type the class record announced; the array record must repeat it.
    uint8_t type;
};

// pos_ must never pass the end of bytes_, since left() subtracts unsigned values; reads therefore
// check first and advance afterwards. The ids and the position are not reset, so one Parser serves
// one Run.
class Parser {
public:
    explicit Parser(std::string_view bytes) : bytes_(bytes) {}

    ReadResult Run() {
        // Room for the library and class ids; Class reserves more once it knows how many arrays to
        // expect.
        ids_.reserve(2);
        ClassRecord record;
        // The stages depend on each other's ids, and || stops at the first that fails, so reason_
        // belongs to that stage. The partly filled record is dropped.
        if (!Header() || !Library(record) || !Class(record) || !Arrays(record)) return {std::nullopt, reason_};
        return {std::move(record), {}};
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    std::string reason_;
    // Set by the header; the class record must carry this id.
    int32_t rootId_ = 0;
    int32_t libraryId_ = 0;
    std::vector<int32_t> ids_;  // every object and library id met so far
    // Must be empty when the end record is reached.
    std::vector<PendingArray> pending_;

    size_t left() const { return bytes_.size() - pos_; }

    // Returns false so that a caller can leave with one statement. at is where the offending item
    // starts, which is often before pos_.
    bool Fail(size_t at, std::string why) {
        reason_ = std::move(why) + " (byte " + std::to_string(at) + ")";
        return false;
    }

    bool Need(size_t n, const char* what) {
        // Comparing with the bytes left, instead of adding n to pos_, rules out overflow.
        if (left() >= n) return true;
        return Fail(pos_, std::string("stream ends inside ") + what);
    }

    bool U8(uint8_t& v, const char* what) {
        if (!Need(1, what)) return false;
        v = static_cast<uint8_t>(bytes_[pos_++]);
        return true;
    }

    template <class T>
    bool Le(T& v, const char* what) {
        if (!Need(sizeof(T), what)) return false;
        v = LoadLe<T>(bytes_.data() + pos_);
        pos_ += sizeof(T);
        return true;
    }

    bool I32(int32_t& v, const char* what) { return Le(v, what); }

    // The record type that must come next.
    bool Expect(uint8_t type, const char* what) {
        // Taken before the read, because U8 has moved past the type byte when the message is made.
        const size_t at = pos_;
        uint8_t found = 0;
        if (!U8(found, what)) return false;
        if (found == type) return true;
        return Fail(at, std::string("expected ") + what + ", found record type " + std::to_string(found));
    }

    // A new object or library id: positive and not used before.
    bool Claim(int32_t id, size_t at, const std::string& what) {
        if (id <= 0) return Fail(at, what + " id " + std::to_string(id) + " is not positive");
        // Library, class and arrays share one set of ids, so an array that carries the library's
        // id is refused too.
        if (std::find(ids_.begin(), ids_.end(), id) != ids_.end())
            return Fail(at, what + " id " + std::to_string(id) + " is used twice");
        ids_.push_back(id);
        return true;
    }

    // Length-prefixed string: a length of one to five 7-bit groups (low group first, the
    // shortest form, at most 2^31 - 1), then that many bytes of UTF-8.
    bool String(std::string& s, const char* what) {
        // For example, the bytes ac 02 mean 0x2c + (2 << 7) = 44 + 256 = 300. Errors point to this
        // first length byte.
        const size_t at = pos_;
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            uint8_t b = 0;
            if (!U8(b, what)) return false;
            // The fifth group starts at bit 28, so just three of its bits fit below bit 31. The
            // test also refuses a continuation bit here, which ends the loop after five bytes at
            // the latest.
            if (i == 4 && b > 0x07) return Fail(at, std::string(what) + ": length does not fit in 31 bits");
            // A zero group after the first adds nothing: 85 00 would be a second spelling of 5. A
            // single 0 is the empty string and passes, as i is 0 then.
            if (i > 0 && b == 0) return Fail(at, std::string(what) + ": length is not in its shortest form");
            length |= static_cast<uint32_t>(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (length > left())
            return Fail(at, std::string(what) + ": length " + std::to_string(length) + " is larger than the " +
                                std::to_string(left()) + " bytes left");
        s.assign(bytes_.substr(pos_, length));
        pos_ += length;
        return true;
    }

    bool Header() {
        const size_t at = pos_;
        uint8_t type = 0;
        if (!U8(type, "the header")) return false;
        if (type != SerializedStreamHeader)
            return Fail(at, "not a serialization stream: starts with record type " + std::to_string(type));
        int32_t headerId = 0, major = 0, minor = 0;
        if (!I32(rootId_, "the header") || !I32(headerId, "the header") || !I32(major, "the header") ||
            !I32(minor, "the header"))
            return false;
        if (major != kMajorVersion || minor != kMinorVersion)
            return Fail(at, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
        if (rootId_ <= 0) return Fail(at, "root id " + std::to_string(rootId_) + " is not positive");
        return true;
    }

    bool Library(ClassRecord& record) {
        if (!Expect(BinaryLibrary, "the library record")) return false;
        const size_t at = pos_;
        // The && order matters: the id must be read before Claim tests it, and the name follows it
        // in the stream.
        return I32(libraryId_, "the library record") && Claim(libraryId_, at, "library") &&
               String(record.libraryName, "the library name");
    }

    bool Class(ClassRecord& record) {
        if (!Expect(ClassWithMembersAndTypes, "the class record")) return false;
        size_t at = pos_;
        int32_t classId = 0;
        if (!I32(classId, "the class record") || !Claim(classId, at, "class")) return false;
        // The header's root has to be this very object, as it is the only class record the parser
        // takes.
        if (classId != rootId_)
            return Fail(at, "the root is object " + std::to_string(rootId_) + " but the class is object " +
                                std::to_string(classId));
        if (!String(record.className, "the class name")) return false;

        at = pos_;
        int32_t count = 0;
        if (!I32(count, "the member count")) return false;
        // Must precede the cast to size_t below, which would turn -1 into a huge number.
        if (count < 0) return Fail(at, "member count " + std::to_string(count) + " is negative");
        // Each member takes at least a name length and a type code.
        if (static_cast<size_t>(count) > left() / 2)
            return Fail(at, "member count " + std::to_string(count) + " is larger than the bytes left can hold");
        // Grown name by name, so that memory follows the bytes actually there.
        record.members.reserve(std::min<size_t>(static_cast<size_t>(count), 16));
        for (int32_t i = 0; i < count; ++i) {
            // The reference holds only until the next emplace_back, which may move the members.
            Member& m = record.members.emplace_back();
            if (!String(m.name, "a member name")) return false;
        }

        // Each member's binary type, then the primitive type of each.
        const size_t n = record.members.size();
        // Two runs in one vector: binary types at 0 to n - 1, primitive types at n to 2n - 1. With
        // three members, member 1 has codes[1] and codes[4].
        std::vector<uint8_t> codes(2 * n);
        size_t arrayCount = 0;
        for (size_t i = 0; i < n; ++i) {
            at = pos_;
            if (!U8(codes[i], "the member types")) return false;
            // Inside this class the bare name Primitive is the method, so the enumerator needs its
            // format:: prefix.
            if (codes[i] != format::Primitive && codes[i] != format::PrimitiveArray)
                return Fail(at, "member " + record.members[i].name + " has binary type " + std::to_string(codes[i]) +
                                    ", not a primitive or an array of primitives");
            arrayCount += codes[i] == format::PrimitiveArray;
        }
        for (size_t i = 0; i < n; ++i) {
            at = pos_;
            if (!U8(codes[n + i], "the member types")) return false;
            // Refusing unknown types here means that Primitive and Array later meet only codes
            // with a known size.
            if (SizeOf(codes[n + i]) == 0)
                return Fail(at, "member " + record.members[i].name + " has primitive type " +
                                    std::to_string(codes[n + i]) + ", which is not read");
        }
        ids_.reserve(ids_.size() + arrayCount);
        pending_.reserve(arrayCount);

        at = pos_;
        int32_t libraryId = 0;
        if (!I32(libraryId, "the class record")) return false;
        if (libraryId != libraryId_)
            return Fail(at, "the class names library " + std::to_string(libraryId) + " but the library is " +
                                std::to_string(libraryId_));

        // The values stand in member order without names or scalar type codes, so the codes read
        // above decide how many bytes each one takes.
        for (size_t i = 0; i < n; ++i) {
            Member& m = record.members[i];
            if (codes[i] == format::Primitive) {
                if (!Primitive(codes[n + i], m)) return false;
                continue;
            }
            at = pos_;
            uint8_t type = 0;
            if (!U8(type, "a member value")) return false;
            if (type != MemberReference)
                return Fail(at, "member " + m.name + ": expected a reference to its array, found record type " +
                                    std::to_string(type));
            int32_t id = 0;
            if (!I32(id, "a member reference")) return false;
            if (id <= 0) return Fail(at, "member " + m.name + " refers to id " + std::to_string(id) + ", not positive");
            // Only the library and class ids are claimed at this point, as array records come
            // later; a match therefore cannot be an array.
            if (std::find(ids_.begin(), ids_.end(), id) != ids_.end())
                return Fail(at, "member " + m.name + " refers to id " + std::to_string(id) + ", which is not an array");
            // One array record fills one member, so two members may not share an id.
            for (const PendingArray& p : pending_)
                if (p.id == id)
                    return Fail(at, "members " + record.members[p.member].name + " and " + m.name +
                                        " refer to the same array " + std::to_string(id));
            // The value stays unset until Array finds the record with this id.
            pending_.push_back({id, i, codes[n + i]});
        }
        return true;
    }

    bool Primitive(uint8_t type, Member& m) {
        const size_t at = pos_;
        switch (static_cast<PrimitiveType>(type)) {
            case PrimitiveType::Boolean: {
                uint8_t b = 0;
                if (!U8(b, "a member value")) return false;
                if (b > 1) return Fail(at, "member " + m.name + ": Boolean value " + std::to_string(b) + " is not 0 or 1");
                m.value = b == 1;
                return true;
            }
            case PrimitiveType::Int32: return Scalar<int32_t>(m.value);
            case PrimitiveType::Int64: return Scalar<int64_t>(m.value);
            case PrimitiveType::Single: return Scalar<float>(m.value);
            case PrimitiveType::Double: return Scalar<double>(m.value);
        }
        return Fail(at, "member " + m.name + " has an unknown type");  // ruled out when the types were read
    }

    template <class T>
    bool Scalar(Value& value) {
        using Bits = std::conditional_t<sizeof(T) == 4, int32_t, int64_t>;
        // Le works on integers, so a float or double is first read as an integer of its size and
        // then reinterpreted bit by bit: 0x3f800000 becomes 1.0f.
        Bits bits = 0;
        if (!Le(bits, "a member value")) return false;
        value = std::bit_cast<T>(bits);
        return true;
    }

    bool Arrays(ClassRecord& record) {
        // Array records may come in any order, since they are matched by id, not by position.
        for (;;) {
            size_t at = pos_;
            uint8_t type = 0;
            if (!U8(type, "the records: the end record is missing")) return false;
            if (type == MessageEnd) break;
            if (type != ArraySinglePrimitive)
                return Fail(at, "record type " + std::to_string(type) + " is not read here");
            if (!Array(record)) return false;
        }
        // Entries still here are members whose array did not come; the first one is named.
        if (!pending_.empty()) {
            const PendingArray& p = pending_.front();
            // pos_ - 1 is the end record's type byte, which has just been read.
            return Fail(pos_ - 1, "member " + record.members[p.member].name + " refers to array " +
                                      std::to_string(p.id) + ", which is not in the stream");
        }
        return true;  // a stream ends at its end record; whatever follows is not read
    }

    bool Array(ClassRecord& record) {
        size_t at = pos_;
        int32_t id = 0;
        // Claiming before the search makes a repeated array id fail as used twice; its pending
        // entry is already gone by then.
        if (!I32(id, "an array record") || !Claim(id, at, "array")) return false;
        auto p = std::find_if(pending_.begin(), pending_.end(), [id](const PendingArray& a) { return a.id == id; });
        if (p == pending_.end()) return Fail(at, "array " + std::to_string(id) + " is not referred to by any member");
        Member& m = record.members[p->member];
        // Copied because the erase below invalidates p; m stays valid, as it refers into the
        // record.
        const uint8_t wanted = p->type;
        pending_.erase(p);

        at = pos_;
        int32_t length = 0;
        uint8_t type = 0;
        if (!I32(length, "an array record")) return false;
        if (length < 0) return Fail(at, "array " + std::to_string(id) + " has negative length " + std::to_string(length));
        at = pos_;
        if (!U8(type, "an array record")) return false;
        if (type != wanted)
            return Fail(at, "array " + std::to_string(id) + " for member " + m.name + " holds " +
                                TypeName(static_cast<PrimitiveType>(type), false) + ", expected " +
                                TypeName(static_cast<PrimitiveType>(wanted), false));
        // In 64 bits the product cannot overflow: at most 2^31 - 1 elements of 8 bytes stay below
        // 2^34.
        const uint64_t size = static_cast<uint64_t>(length) * SizeOf(type);
        if (size > left())
            return Fail(at, "array " + std::to_string(id) + ": " + std::to_string(length) + " elements need " +
                                std::to_string(size) + " bytes, " + std::to_string(left()) + " left");
        // The second template argument is the integer of the same width that the element's bytes
        // are loaded as.
        switch (static_cast<PrimitiveType>(type)) {
            case PrimitiveType::Boolean: return Booleans(static_cast<size_t>(length), m);
            case PrimitiveType::Int32: return Elements<int32_t, int32_t>(static_cast<size_t>(length), m.value);
            case PrimitiveType::Int64: return Elements<int64_t, int64_t>(static_cast<size_t>(length), m.value);
            case PrimitiveType::Single: return Elements<float, int32_t>(static_cast<size_t>(length), m.value);
            case PrimitiveType::Double: return Elements<double, int64_t>(static_cast<size_t>(length), m.value);
        }
        return Fail(at, "array " + std::to_string(id) + " has an unknown type");  // ruled out above
    }

    // Elements whose bytes were checked to be there.
    template <class T, class Bits>
    bool Elements(size_t length, Value& value) {
        // Allocated only after Array has compared the size with the bytes left, so a false length
        // cannot ask for more than the stream backs. Length 0 gives an empty vector.
        std::vector<T> v(length);
        for (size_t i = 0; i < length; ++i) v[i] = std::bit_cast<T>(LoadLe<Bits>(bytes_.data() + pos_ + i * sizeof(T)));
        // Moved once for the whole array; the loop works with offsets from the old position.
        pos_ += length * sizeof(T);
        value = std::move(v);
        return true;
    }

    // Kept apart from Elements because each byte must be tested for 0 or 1 before it is stored.
    bool Booleans(size_t length, Member& m) {
        std::vector<bool> v(length);
        for (size_t i = 0; i < length; ++i) {
            const uint8_t b = static_cast<uint8_t>(bytes_[pos_ + i]);
            // pos_ has not moved yet, so pos_ + i is the offset of the bad byte itself.
            if (b > 1)
                return Fail(pos_ + i, "member " + m.name + ": Boolean value " + std::to_string(b) + " is not 0 or 1");
            v[i] = b == 1;
        }
        pos_ += length;
        m.value = std::move(v);
        return true;
    }
};

}  // namespace

// The parser only views bytes, which must stay valid during the call; names and arrays are copied
// into the result.
ReadResult Read(std::string_view bytes) { return Parser(bytes).Run(); }

}  // namespace engine::nrbf
