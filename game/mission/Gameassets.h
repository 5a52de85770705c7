#pragma once
// Holds what a level's NPCs make at run time (the speech bubble's template), reachable
// from anywhere through the newest holder.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class Gameassets : public engine::Component {
public:
    // The holder made last; reads as absent once its scene is gone.
    static engine::Ref<Gameassets> gameassets;
    engine::Ref<engine::GameObject> pfBubbleChat;  // the speech bubble's template

    static void Reflect(engine::TypeBuilder<Gameassets>& t);

protected:
    void Awake() override;
};
