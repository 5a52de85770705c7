/*
 * Clears the stored preferences at Start, including the EnemyDestroyed count that Player reads.
 */
#include "game/progress/PlayerPerfDelete.h"

#include "engine/core/Reflection.h"
#include "engine/storage/Prefs.h"

void PlayerPerfDelete::Start() { engine::Prefs::DeleteAll(); }

COURIER_TYPE(PlayerPerfDelete)
