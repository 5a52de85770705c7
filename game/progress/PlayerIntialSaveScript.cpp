#include "game/progress/PlayerIntialSaveScript.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Reflection.h"
#include "game/progress/SaveSystem.h"

void PlayerIntialSaveScript::Start() {
    const std::string path = SaveSystem::RecordPath();
    if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary);
}

COURIER_TYPE(PlayerIntialSaveScript)
