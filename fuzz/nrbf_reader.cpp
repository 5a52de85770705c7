// The record reader on arbitrary bytes: it must refuse or read, never crash, and anything
// it reads must write back to a stream that reads as the same record.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "game/progress/SaveSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::nrbf::ReadResult read = engine::nrbf::Read(bytes);
    if (!read.record) {
        if (read.reason.empty()) std::abort();
        return 0;
    }
    std::string reason;
    engine::nrbf::Matches(*read.record, "PlayerData", SaveSystem::RecordShape(), &reason);
    // Written again with the writer's own ids, it reads back to the same bytes (compared as
    // bytes so that NaN values count as equal).
    const std::string again = engine::nrbf::Write(*read.record);
    const engine::nrbf::ReadResult reread = engine::nrbf::Read(again);
    if (!reread.record || engine::nrbf::Write(*reread.record) != again) std::abort();
    return 0;
}
