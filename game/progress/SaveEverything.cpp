/*
 * Keeps one record and writes it to the second copy in SaveSystem's format. SaveToFile makes sure
 * the folder exists, takes over the caller's record if there is no copy yet, then replaces the
 * file atomically. Its result tells the caller whether the copy can be read back.
 */
#include "game/progress/SaveEverything.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/storage/AtomicFile.h"
#include "game/progress/RecordCopyPath.h"
#include "game/progress/SaveSystem.h"

bool SaveEverything::SaveToFile(const PlayerData& player) {
    std::error_code ec;
    std::string error;
    const std::string folder = RecordCopyFolder(directoryName);
    if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directories(folder, ec);
    const std::string path = RecordCopyPath(directoryName, saveFileName);
    // ec holds the outcome of the last folder call made, so a folder that already existed and one
    // just created both pass. It is sampled before the exists call below reuses ec.
    bool written = !ec;
    if (!written) {
        error = "cannot create " + folder + ": " + ec.message();
    } else {
        // Once a copy exists, the argument is ignored and the component's own record is written
        // again.
        if (!std::filesystem::exists(path, ec)) playerData = player;
        written = engine::WriteFileAtomically(path, SaveSystem::Serialize(playerData), &error);
    }
    if (!written && !writeFailing) engine::Log::Warning("The record copy was not saved: " + error);
    // A success resets the flag, so a later failure is logged again.
    writeFailing = !written;
    return written;
}

void SaveEverything::Reflect(engine::TypeBuilder<SaveEverything>& t) {
    using T = SaveEverything;
    t.Field("directoryName", &T::directoryName)
        .Field("saveFileName", &T::saveFileName, engine::Need::Required)
        .Field("playerData.playerXp", &T::playerData, &PlayerData::playerXp)
        .Field("playerData.playerMoney", &T::playerData, &PlayerData::playerMoney)
        .Field("playerData.levelStar", &T::playerData, &PlayerData::levelStar)
        .Field("playerData.levelXp", &T::playerData, &PlayerData::levelXp)
        .Field("playerData.levelNumber", &T::playerData, &PlayerData::levelNumber)
        .Check([](const T& s) { return PathPartProblem("directoryName", s.directoryName); })
        .Check([](const T& s) { return PathPartProblem("saveFileName", s.saveFileName); });
}

COURIER_TYPE(SaveEverything)
