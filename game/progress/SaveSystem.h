#pragma once
// Writes and reads the player record file, "/Player.text" in the persistent data folder,
// as one binary object serialization stream. Every reader gets a fresh copy.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/NrbfRecord.h"

#include "game/progress/PlayerData.h"

class Player;

class SaveSystem {
public:
    // Replaces the record file with the record built from `player`.
    static void SavePlayer(const Player& player);
    // The record, or nothing (after the warning "There are no save" when there is no file).
    static std::optional<PlayerData> LoadPlayer();

    static std::string RecordPath();
    // The record's bytes, and back; what the second copy and the cloud copy share.
    static std::string Serialize(const PlayerData& data);
    static std::optional<PlayerData> Deserialize(std::string_view bytes, std::string* reason = nullptr);
    // Writes `data` to `path` through a temporary file, so a failure keeps the old record;
    // an old file that could not be read is kept beside it as "<name>.damaged" first.
    static bool WriteRecord(const std::string& path, const PlayerData& data);
    // The record at `path`, or nothing: silently when there is no file or an empty one,
    // after a warning with the reason when it cannot be read or is damaged.
    static std::optional<PlayerData> ReadRecord(const std::string& path);
    // Whether anything stands at the record path (asked without throwing).
    static bool RecordExists();
    // The members of the record class in file order, as a stream must have them.
    static std::span<const engine::nrbf::MemberShape> RecordShape();

private:
    struct FileState {
        enum Kind { Missing, Empty, Record, Damaged, Unreadable, NotAFile } kind = Missing;
        std::string reason;
    };
    static FileState Inspect(const std::string& path, std::optional<PlayerData>* record);
    // WriteRecord's work for record bytes, without logging a failure: false with the reason.
    static bool ReplaceRecordFile(const std::string& path, std::string_view bytes, std::string* error);
};
