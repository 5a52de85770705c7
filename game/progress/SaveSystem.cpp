/*
 * Converts the player record between memory, stream bytes and the file on disk. Saving runs from
 * SavePlayer through Serialize to ReplaceRecordFile; loading runs from LoadPlayer through
 * ReadRecord and Inspect to Deserialize. Inspect is the common point: it sorts whatever stands at
 * a path into one FileState, from which the writer decides whether the old file must be kept and
 * the reader whether to warn.
 */
#include "game/progress/SaveSystem.h"

#include "engine/core/Application.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfRecord.h"
#include "engine/storage/NrbfWriter.h"
#include "game/progress/Player.h"

namespace {

// The module that declares the record class, as the stream names it (always this text).
constexpr const char* kLibraryName = "Courier.Records, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

using engine::nrbf::MemberShape;
using engine::nrbf::PrimitiveType;

// The order matters in three places: this table, the member list in Serialize and the numeric
// indexes in Deserialize. A member added or moved in one has to be changed in all three, and
// records already written have the old layout.
const MemberShape kShape[] = {
    {"playerXp", PrimitiveType::Single},
    {"playerMoney", PrimitiveType::Int32},
    {"levelStar", PrimitiveType::Int32, true},
    {"levelXp", PrimitiveType::Single, true},
    {"levelNumber", PrimitiveType::Int32},
};

}  // namespace

// The names cross over here: the record's playerXp is the player's totalXp, while the player's
// playerXp array becomes levelXp.
PlayerData::PlayerData(const Player& player)
    : playerXp(player.totalXp),
      playerMoney(player.totalMoneyEarned),
      levelStar(player.allStar),
      levelXp(player.playerXp),
      levelNumber(player.thisLevelNumber) {}

// The span views a static table, so it stays valid after the call.
std::span<const engine::nrbf::MemberShape> SaveSystem::RecordShape() { return kShape; }

std::string SaveSystem::RecordPath() { return engine::Application::persistentDataPath() + "/Player.text"; }

std::string SaveSystem::Serialize(const PlayerData& data) {
    const engine::nrbf::ClassRecord record{"PlayerData",
                                           kLibraryName,
                                           {{"playerXp", data.playerXp},
                                            {"playerMoney", data.playerMoney},
                                            {"levelStar", data.levelStar},
                                            {"levelXp", data.levelXp},
                                            {"levelNumber", data.levelNumber}}};
    return engine::nrbf::Write(record);
}

// Fails in two stages, each with its own reason: the bytes are not a readable stream, or the
// stream holds something other than this record. A null reason pointer is allowed.
std::optional<PlayerData> SaveSystem::Deserialize(std::string_view bytes, std::string* reason) {
    auto result = engine::nrbf::Read(bytes);
    if (!result.record) {
        if (reason) *reason = result.reason;
        return std::nullopt;
    }
    std::string mismatch;
    // The fixed indexes and std::get calls below depend on this check, as std::get throws when a
    // member holds another type.
    if (!engine::nrbf::Matches(*result.record, "PlayerData", kShape, &mismatch)) {
        if (reason) *reason = mismatch;
        return std::nullopt;
    }
    auto& m = result.record->members;
    PlayerData data;
    data.playerXp = std::get<float>(m[0].value);
    data.playerMoney = std::get<int32_t>(m[1].value);
    // The arrays are moved out of the local parse result, which is not used again, to spare a
    // copy.
    data.levelStar = std::move(std::get<std::vector<int32_t>>(m[2].value));
    data.levelXp = std::move(std::get<std::vector<float>>(m[3].value));
    data.levelNumber = std::get<int32_t>(m[4].value);
    return data;
}

// Callers that need only the kind pass null for record. When Deserialize fails, the kind is
// Damaged and a non-null record is set to empty.
SaveSystem::FileState SaveSystem::Inspect(const std::string& path, std::optional<PlayerData>* record) {
    const engine::FileInfo info = engine::Examine(path);
    FileState state;
    switch (info.kind) {
        case engine::FileKind::Missing: state.kind = FileState::Missing; return state;
        case engine::FileKind::Unknown: state.kind = FileState::Unreadable; state.reason = info.error; return state;
        case engine::FileKind::Folder:
        case engine::FileKind::Other:
            state.kind = FileState::NotAFile;
            state.reason = std::string("it is ") + engine::KindText(info.kind) + ", not a file";
            return state;
        case engine::FileKind::Regular: break;
    }
    std::string bytes;
    // A file can still fail to open or read after it was examined as regular; that is Unreadable,
    // as opposed to Damaged, where the bytes arrived but did not parse.
    if (!engine::ReadRegularFile(path, bytes, &state.reason)) {
        state.kind = FileState::Unreadable;
        return state;
    }
    // The start script leaves an empty file: no record yet, and nothing to keep.
    if (bytes.empty()) {
        state.kind = FileState::Empty;
        return state;
    }
    std::optional<PlayerData> data = Deserialize(bytes, &state.reason);
    state.kind = data ? FileState::Record : FileState::Damaged;
    if (record) *record = std::move(data);
    return state;
}

// What stands at the path decides the course: a folder or other non-file refuses the write, a
// damaged or unreadable file is set aside, and a missing, empty or valid one is simply replaced.
bool SaveSystem::ReplaceRecordFile(const std::string& path, std::string_view bytes, std::string* error) {
    const FileState old = Inspect(path, nullptr);
    if (old.kind == FileState::NotAFile) {
        if (error) *error = path + ": " + old.reason;
        return false;
    }
    // What could not be read may still hold progress: it stays beside the new record.
    std::filesystem::path aside;
    if (old.kind == FileState::Damaged || old.kind == FileState::Unreadable) {
        aside = engine::FreeAsideName(path);
        // Without a free name the write is given up, since going on would destroy the only copy of
        // the old bytes.
        if (aside.empty()) {
            if (error) *error = "no free name to keep the unreadable " + path;
            return false;
        }
    }
    // The aside name goes to the writer along with the bytes, and the warning below is logged only
    // after the whole replacement has succeeded.
    if (!engine::WriteFileAtomically(path, bytes, error, aside)) return false;
    if (!aside.empty())
        engine::Log::Warning("the unreadable player record was kept as " + aside.string() + " before it was replaced");
    return true;
}

bool SaveSystem::WriteRecord(const std::string& path, const PlayerData& data) {
    std::string error;
    if (ReplaceRecordFile(path, Serialize(data), &error)) return true;
    engine::Log::Error("the player record was not saved: " + error);
    return false;
}

std::optional<PlayerData> SaveSystem::ReadRecord(const std::string& path) {
    std::optional<PlayerData> record;
    const FileState state = Inspect(path, &record);
    // The menu reads the record every frame: the same trouble is told once.
    static std::string lastWarning;
    auto warn = [](std::string text) {
        // The text holds the path and, where there is one, the reason, so a different file or a
        // new reason is logged even right after another warning.
        if (text == lastWarning) return;
        engine::Log::Warning(text);
        lastWarning = std::move(text);
    };
    // A good or missing file ends the spell of trouble, so the same fault is reported again if it
    // comes back.
    if (state.kind == FileState::Record || state.kind == FileState::Missing) lastWarning.clear();
    switch (state.kind) {
        case FileState::Record: return record;
        case FileState::Missing:
        case FileState::Empty: return std::nullopt;
        case FileState::NotAFile:
            warn("the player record " + path + " cannot be used: " + state.reason +
                                 "; progress cannot be saved until it is moved away");
            return std::nullopt;
        case FileState::Unreadable:
        case FileState::Damaged:
            warn("the player record " + path + " cannot be read (" + state.reason + ")");
            return std::nullopt;
    }
    return std::nullopt;
}

// The result of WriteRecord is dropped; a failed save shows up only in the error log.
void SaveSystem::SavePlayer(const Player& player) { WriteRecord(RecordPath(), PlayerData(player)); }

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const std::string path = RecordPath();
    // Only a missing file gets this message; an empty one passes on to ReadRecord and yields
    // nothing silently.
    if (!RecordExists()) {
        engine::Log::Warning("There are no save");
        return std::nullopt;
    }
    return ReadRecord(path);
}

// Counts an empty file, a folder or a path that could not be examined as existing, so
// Player::Start does not write a first record over any of them.
bool SaveSystem::RecordExists() { return engine::Examine(RecordPath()).kind != engine::FileKind::Missing; }
