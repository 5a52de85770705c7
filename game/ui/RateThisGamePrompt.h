#pragma once
// The rate-this-game panel: shown on the second to the sixth start of a scene that holds
// it, with buttons to close it and to quit the game.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
}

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
    // Keyboard and gamepad players start on the panel's button, and go back to the menu's.
    engine::Ref<engine::Button> selectOnShow;
    engine::Ref<engine::Button> selectOnClose;
};
