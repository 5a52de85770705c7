#pragma once
// The rate-this-game panel: shown on the second to the sixth start of a scene that holds
// it, with buttons to close it and to quit the game.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class RateThisGamePrompt : public engine::Component {
public:
    void ClosePrompt();
    void ExitGame();

    static void Reflect(engine::TypeBuilder<RateThisGamePrompt>& t);

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> rateThisGameCanvas;
    int rateThisGameCanvaCount = 0;  // "RateThisGameCanvas1", stops at 10
};
