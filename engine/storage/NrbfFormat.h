#pragma once
// The stream's record and type codes that the writer and reader share ([MS-NRBF]).
// Internal to engine/storage.
#include <cstddef>
#include <cstdint>

#include "engine/storage/NrbfRecord.h"

namespace engine::nrbf::format {

enum RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    MemberReference = 9,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
};

enum BinaryType : uint8_t {
    Primitive = 0,
    PrimitiveArray = 7,
};

constexpr int32_t kNoHeaders = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;

// Bytes of one value of the type; 0 for a code we do not read or write.
constexpr size_t SizeOf(uint8_t type) {
    switch (static_cast<PrimitiveType>(type)) {
        case PrimitiveType::Boolean: return 1;
        case PrimitiveType::Int32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::Double: return 8;
    }
    return 0;
}

}  // namespace engine::nrbf::format
