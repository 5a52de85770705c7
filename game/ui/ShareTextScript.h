#pragma once
// A message panel for buttons whose feature is not there yet (story mode, shop, more
// levels) and for the credits: each press sets the text and shows the panel, which hides
// 3 s of scaled time after the first press of a series.
#include <string>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

class ShareTextScript : public engine::Component {
public:
    void StoryModeBtn();
    void ShopModeBtn();
    void LevelBtn();
    void LevelBtnNextweek();
    void Credits();

    static void Reflect(engine::TypeBuilder<ShareTextScript>& t);

protected:
    void LateUpdate() override;

private:
    // Sets the text and shows the panel; a press while it is shown keeps the countdown.
    void Show(std::string_view text);

    engine::Ref<engine::TextLabel> shareText;
    engine::Ref<engine::GameObject> storyModeCanvas;
    bool turnOff = false;
    float turnOffTimer = 3.0f;  // seconds of scaled time before the panel hides
    std::string creditsLine = "Courier, a game by the Courier team.";  // plain text, no mark-up
};
