#pragma once
// Opens the game's page in the app store.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class ShareLinkScript : public engine::Component {
public:
    // Hands the store link (project.json "storeLink") to the system's link handler.
    void ShareTheGame();

    static void Reflect(engine::TypeBuilder<ShareLinkScript>& t);
};
