#pragma once
// Keeps an NPC looking at one object all the time.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class NpcHeadLook;

class AnimeHeadlookControlScript : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AnimeHeadlookControlScript>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<NpcHeadLook> npcHead;
    engine::Ref<engine::GameObject> npcHeadLookObj;  // what to look at
};
