/*
 * Creates a zero-byte file at the record path, which SaveSystem reads as no record, without a
 * warning.
 */
#include "game/progress/PlayerIntialSaveScript.h"

#include <fstream>

#include "engine/core/Reflection.h"
#include "game/progress/SaveSystem.h"

void PlayerIntialSaveScript::Start() {
    if (!SaveSystem::RecordExists()) std::ofstream(SaveSystem::RecordPath(), std::ios::binary);
}

COURIER_TYPE(PlayerIntialSaveScript)
