#include "game/progress/SaveSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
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

const MemberShape kShape[] = {
    {"playerXp", PrimitiveType::Single},
    {"playerMoney", PrimitiveType::Int32},
    {"levelStar", PrimitiveType::Int32, true},
    {"levelXp", PrimitiveType::Single, true},
    {"levelNumber", PrimitiveType::Int32},
};

}  // namespace

PlayerData::PlayerData(const Player& player)
    : playerXp(player.totalXp),
      playerMoney(player.totalMoneyEarned),
      levelStar(player.allStar),
      levelXp(player.playerXp),
      levelNumber(player.thisLevelNumber) {}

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

std::optional<PlayerData> SaveSystem::Deserialize(std::string_view bytes) {
    auto result = engine::nrbf::Read(bytes);
    if (!result.record) return std::nullopt;
    std::string reason;
    if (!engine::nrbf::Matches(*result.record, "PlayerData", kShape, &reason)) return std::nullopt;
    auto& m = result.record->members;
    PlayerData data;
    data.playerXp = std::get<float>(m[0].value);
    data.playerMoney = std::get<int32_t>(m[1].value);
    data.levelStar = std::move(std::get<std::vector<int32_t>>(m[2].value));
    data.levelXp = std::move(std::get<std::vector<float>>(m[3].value));
    data.levelNumber = std::get<int32_t>(m[4].value);
    return data;
}

bool SaveSystem::WriteRecord(const std::string& path, const PlayerData& data) {
    std::string error;
    if (engine::WriteFileAtomically(path, Serialize(data), &error)) return true;
    engine::Log::Error("the player record was not saved: " + error);
    return false;
}

std::optional<PlayerData> SaveSystem::ReadRecord(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Deserialize(bytes.str());
}

void SaveSystem::SavePlayer(const Player& player) { WriteRecord(RecordPath(), PlayerData(player)); }

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    const std::string path = RecordPath();
    if (!std::filesystem::exists(path)) {
        engine::Log::Warning("There are no save");
        return std::nullopt;
    }
    return ReadRecord(path);
}
