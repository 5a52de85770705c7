/*
 * Builds the stream in two passes: StreamSize adds up the exact number of bytes, then Write
 * allocates the string once and fills it through Out, which advances a bare pointer with no bounds
 * check. The sizing functions and the writing calls must therefore change together; the last
 * assert in Write compares their results. The class record holds only references to arrays, and
 * the array records follow it under the same ids.
 */
#include "engine/storage/NrbfWriter.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/storage/NrbfFormat.h"

namespace engine::nrbf {
namespace {

using namespace format;

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstArrayId = 3;

// Counts the bytes Out::String spends on the length, one for each 7-bit group: 127 takes 1, 128
// takes 2, and 0 still takes 1.
size_t PrefixSize(size_t length) {
    size_t n = 1;
    while (length >= 0x80) {
        length >>= 7;
        ++n;
    }
    return n;
}

size_t StringSize(const std::string& s) { return PrefixSize(s.size()) + s.size(); }

// Fills a buffer sized beforehand to the stream's exact length.
class Out {
public:
    // The string must not be resized while Out is in use, since p_ points into its buffer.
    explicit Out(std::string& bytes) : p_(bytes.data()) {}
    void U8(uint8_t v) { *p_++ = static_cast<char>(v); }
    template <class T>
    void Le(T v) {
        using U = std::make_unsigned_t<T>;
        const U u = static_cast<U>(v);
        // Shifting puts the low byte first whatever the host's byte order: an int32_t of 258
        // becomes 02 01 00 00.
        for (size_t i = 0; i < sizeof(T); ++i) p_[i] = static_cast<char>(static_cast<uint8_t>(u >> (8 * i)));
        p_ += sizeof(T);
    }
    void I32(int32_t v) { Le(v); }
    void Value(bool v) { U8(v ? 1 : 0); }
    void Value(int32_t v) { Le(v); }
    void Value(int64_t v) { Le(v); }
    void Value(float v) { Le(std::bit_cast<uint32_t>(v)); }
    void Value(double v) { Le(std::bit_cast<uint64_t>(v)); }
    // Length-prefixed string: the length in 7-bit groups, low group first.
    void String(const std::string& s) {
        assert(s.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max()));
        size_t n = s.size();
        // The high bit says that another byte follows: 300 is written as AC 02, since its low 7
        // bits are 2C and 300 >> 7 is 2.
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }
    const char* end() const { return p_; }

private:
    char* p_;
};

// Bytes of one value in the stream.
template <class T>
constexpr size_t WireSize() {
    return std::is_same_v<T, bool> ? 1 : sizeof(T);
}

// Bytes the member takes in the class record and, for an array, in its array record.
size_t MemberBytes(const Member& m) {
    return std::visit(
        [](const auto& v) -> size_t {
            using T = std::decay_t<decltype(v)>;
            // An array takes 5 bytes for its reference (tag, id) and 10 for the head of its record
            // (tag, id, length, element type) before the elements: three floats make 5 + 10 + 12 =
            // 27.
            if constexpr (std::is_arithmetic_v<T>) return WireSize<T>();
            else return 5 + 10 + v.size() * WireSize<typename T::value_type>();
        },
        m.value);
}

size_t StreamSize(const ClassRecord& r) {
    size_t n = 17 + 5 + StringSize(r.libraryName);      // header, library
    n += 1 + 4 + StringSize(r.className) + 4 + 4 + 1;  // class: id, name, count, library id; end record
    for (const Member& m : r.members) n += StringSize(m.name) + 2 + MemberBytes(m);
    return n;
}

}  // namespace

std::string Write(const ClassRecord& record) {
    std::string bytes(StreamSize(record), '\0');
    Out out(bytes);

    out.U8(SerializedStreamHeader);
    out.I32(kRootId);
    out.I32(kNoHeaders);
    out.I32(kMajorVersion);
    out.I32(kMinorVersion);

    out.U8(BinaryLibrary);
    out.I32(kLibraryId);
    out.String(record.libraryName);

    assert(record.members.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max()));
    out.U8(ClassWithMembersAndTypes);
    out.I32(kRootId);
    out.String(record.className);
    out.I32(static_cast<int32_t>(record.members.size()));
    // Names, kinds, primitive types and values go out as separate runs, so each loop must walk the
    // members in the same order.
    for (const Member& m : record.members) out.String(m.name);
    for (const Member& m : record.members) out.U8(m.isArray() ? format::PrimitiveArray : format::Primitive);
    for (const Member& m : record.members) out.U8(static_cast<uint8_t>(m.type()));
    out.I32(kLibraryId);

    int32_t nextArrayId = kFirstArrayId;
    for (const Member& m : record.members) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_arithmetic_v<T>) {
                    out.Value(v);
                } else {
                    out.U8(MemberReference);
                    out.I32(nextArrayId++);
                }
            },
            m.value);
    }

    // Counts again from the same start over the same member order, so each record gets the id its
    // reference used: for int, float[], bool[] both passes hand out 3 and 4.
    int32_t arrayId = kFirstArrayId;
    for (const Member& m : record.members) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (!std::is_arithmetic_v<T>) {
                    assert(v.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max()));
                    out.U8(ArraySinglePrimitive);
                    out.I32(arrayId++);
                    out.I32(static_cast<int32_t>(v.size()));
                    out.U8(static_cast<uint8_t>(m.type()));
                    // Iterating a vector<bool> may yield a proxy instead of a bool; the cast
                    // settles which Value overload is chosen.
                    for (auto e : v) out.Value(static_cast<typename T::value_type>(e));
                }
            },
            m.value);
    }

    out.U8(MessageEnd);
    assert(out.end() == bytes.data() + bytes.size());
    return bytes;
}

}  // namespace engine::nrbf
