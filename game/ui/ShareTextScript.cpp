/*
 * Each button method hands its text to Show, which fills the label, activates the panel and sets
 * turnOff. LateUpdate idles until that flag is set, then counts turnOffTimer down by the frame's
 * delta time. At zero or below it hides the panel and clears the flag, so the next press starts a
 * new countdown.
 */
#include "game/ui/ShareTextScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/ui/TextLabel.h"

namespace {
// The header starts turnOffTimer at the same 3 s for the first showing, so change both together.
constexpr float kShownFor = 3.0f;
}

void ShareTextScript::LateUpdate() {
    if (!turnOff) return;
    turnOffTimer -= engine::Time::deltaTime;
    if (turnOffTimer <= 0.0f) {
        storyModeCanvas->SetActive(false);
        // Refilled here and not in Show: a second press 2 s after the first still leaves 1 s.
        turnOffTimer = kShownFor;
        turnOff = false;
    }
}

void ShareTextScript::StoryModeBtn() { Show("<color=#B5F1CC><b>coming soon</b></color>."); }

void ShareTextScript::ShopModeBtn() { Show("<color=#B5F1CC><b>coming soon</b></color>."); }

void ShareTextScript::LevelBtn() {
    Show("<color=#B5F1CC><b>coming soon. Kindly wait for the updates. Thanks For Supporting The Game By Playing "
         "it.</b></color>.");
}

void ShareTextScript::LevelBtnNextweek() { Show("<color=#B5F1CC><b>coming Next Week.</b></color>."); }

void ShareTextScript::Credits() { Show(creditsLine); }

void ShareTextScript::Show(std::string_view text) {
    shareText->SetText(text);
    storyModeCanvas->SetActive(true);
    turnOff = true;
}

void ShareTextScript::Reflect(engine::TypeBuilder<ShareTextScript>& t) {
    using T = ShareTextScript;
    using engine::Need;
    t.Field("shareText", &T::shareText, Need::Required)
        .Field("storyModeCanvas", &T::storyModeCanvas, Need::Required)
        .Field("creditsLine", &T::creditsLine)
        .Method("StoryModeBtn", &T::StoryModeBtn)
        .Method("ShopModeBtn", &T::ShopModeBtn)
        .Method("LevelBtn", &T::LevelBtn)
        .Method("LevelBtnNextweek", &T::LevelBtnNextweek)
        .Method("Credits", &T::Credits);
}

COURIER_TYPE(ShareTextScript)
