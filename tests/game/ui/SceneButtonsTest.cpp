// No screen of the game is a dead end: every button of every scene calls something that
// is there, and every level can be paused and left.
#include "engine/content/Content.h"
#include "engine/ui/Button.h"
#include "game/ui/UiManagerScript.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

class SceneButtonsTest : public SceneFixture {};

// The scenes a player reaches: the menu, the story scene and the numbered levels (the
// others are test grounds).
bool PlayerScene(const std::string& name) {
    return name == "Menu" || name == "Story" ||
           (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos);
}

TEST_F(SceneButtonsTest, EveryButtonOfEveryGameSceneIsBoundToSomethingThatIsThere) {
    int scenes = 0;
    for (const std::string& name : engine().content().SceneNames()) {
        if (!PlayerScene(name)) continue;
        ++scenes;
        LoadContentScene(name);
        int buttons = 0;
        for (const auto& obj : engine().activeScene().allObjects()) {
            const auto* button = obj->FindComponent<engine::Button>();
            if (!button) continue;
            ++buttons;
            EXPECT_FALSE(button->onClick.empty()) << name << ": " << obj->name();
            for (const auto& call : button->onClick.calls())
                EXPECT_TRUE(call.target) << name << ": " << obj->name() << " calls an object that is not there";
        }
        if (name == "Story") continue;  // it moves on by itself
        EXPECT_GT(buttons, 0) << name;
        if (name != "Menu") {
            EXPECT_TRUE(Find("/LevelFlow/UiManager").FindComponent<UiManagerScript>()) << name << " has a pause menu";
        }
    }
    EXPECT_EQ(scenes, 5) << "the menu, the story scene and levels 1 to 3";
}

}  // namespace
}  // namespace courier::test
