/*
 * Reads the second record copy through SaveSystem, at the path RecordCopyPath builds from two
 * names set in content, which Reflect's checks limit to plain names.
 */
#include "game/progress/LoadEverything.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Reflection.h"
#include "game/progress/RecordCopyPath.h"
#include "game/progress/SaveSystem.h"

// An existence query that fails also counts as no copy, because the error_code overload returns
// false instead of throwing. Empty and damaged files are sorted out by ReadRecord.
std::optional<PlayerData> LoadEverything::LoadFromFile() {
    const std::string path = RecordCopyPath(directoryName, saveFileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    return SaveSystem::ReadRecord(path);
}

void LoadEverything::Reflect(engine::TypeBuilder<LoadEverything>& t) {
    using T = LoadEverything;
    t.Field("directoryName", &T::directoryName)
        .Field("saveFileName", &T::saveFileName, engine::Need::Required)
        .Check([](const T& s) { return PathPartProblem("directoryName", s.directoryName); })
        .Check([](const T& s) { return PathPartProblem("saveFileName", s.saveFileName); });
}

COURIER_TYPE(LoadEverything)
