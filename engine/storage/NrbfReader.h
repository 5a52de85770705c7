#pragma once
// Reads a binary object serialization stream ([MS-NRBF]) holding one class record of the
// shape the writer makes, from any writer: any library name, any positive object ids, the
// arrays in any order and of any length. Everything else is refused with a reason, so a
// damaged or foreign file never reads as a record with data missing. Every length is
// checked against the bytes left before anything is allocated for it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/NrbfRecord.h"

namespace engine::nrbf {

struct ReadResult {
    std::optional<ClassRecord> record;  // absent when the stream was refused
    std::string reason;                 // why it was refused (with the byte offset); empty on success
};

// Reads the stream up to its end record; bytes after it are ignored, as other readers do.
ReadResult Read(std::string_view bytes);

}  // namespace engine::nrbf
