/*
 * Finds the NpcHeadLook on its own object at the start, which must be there, and hands it the
 * target's current world position every frame, so a moving target is followed.
 */
#include "game/mission/AnimeHeadlookControlScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/mission/NpcHeadLook.h"

void AnimeHeadlookControlScript::Start() { npcHead = GetComponent<NpcHeadLook>(); }

void AnimeHeadlookControlScript::LateUpdate() { npcHead->LookAtPosition(npcHeadLookObj->transform().position()); }

void AnimeHeadlookControlScript::Reflect(engine::TypeBuilder<AnimeHeadlookControlScript>& t) {
    t.Field("npcHeadLookObj", &AnimeHeadlookControlScript::npcHeadLookObj, engine::Need::Required);
}

COURIER_TYPE(AnimeHeadlookControlScript)
