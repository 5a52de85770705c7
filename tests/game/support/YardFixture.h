#pragma once
// The test yard: the level's player, cameras, HUD and screens on flat ground with test
// props (platforms 5 and 5.6 high, a "Ledge" strip, a 1-unit box, a low wall to vault,
// the package and the delivery zone).
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMover.h"
#include "engine/ui/TextLabel.h"
#include "game/mission/MainMission.h"
#include "game/player/MovekitInputs.h"
#include "game/player/ThirdPersonController.h"
#include "support/SceneFixture.h"

namespace courier::test {

class YardFixture : public SceneFixture {
protected:
    void SetUp() override { LoadYard(); }
    // (Re)loads the yard, as a new level start would.
    void LoadYard() {
        LoadFixture("yard.json");
        LoadYardReferences();
    }
    // Finds the player's parts again after a yard was loaded.
    void LoadYardReferences() {
        player = &Find("/Player");
        controller = &Get<Movekit::ThirdPersonController>("/Player");
        inputs = &Get<Movekit::MovekitInputs>("/Player");
        animator = &Get<engine::Animator>("/Player");
    }
    void TearDown() override { engine::Time::timeScale = 1.0f; }
    // The yard's text with one of the player's component overrides replaced, e.g.
    // ("ThirdPersonController", R"({"gameTimer": 60})"); the yard sets gameTimer (120),
    // MainMission's objects and Player's thisLevel (1).
    static std::string YardWith(const std::string& component, const std::string& values) {
        static const std::pair<const char*, const char*> overrides[] = {
            {"ThirdPersonController", R"("ThirdPersonController": {"gameTimer": 120})"},
            {"Player", R"("Player": {"thisLevel": 1})"}};
        std::string yard = ReadText(std::filesystem::path(COURIER_TEST_FIXTURES) / "yard.json");
        for (const auto& [name, text] : overrides)
            if (component == name) yard.replace(yard.find(text), std::string(text).size(), "\"" + component + "\": " + values);
        return yard;
    }

    glm::vec3 Position() const { return player->transform().position(); }
    // Puts the player somewhere and lets it settle on what is below.
    void Place(glm::vec3 p, int settleFrames = 20) {
        player->transform().SetPosition(p);
        Step(settleFrames);
    }
    std::string Label(std::string_view path) { return Get<engine::TextLabel>(path).text(); }
    // Picks the package up and hands it over at once, then runs `framesAfter` more frames
    // (the hand-over frame itself already works out the result).
    float Deliver(int framesAfter = 1) {
        float left = 0.0f;
        for (glm::vec3 from : {glm::vec3(-40, 0, 7), glm::vec3(-40, 0, 17)}) {
            Place(from, 2);
            inputs->move = {0, 1};
            StepUntil([&] { return from.z > 10 ? Get<MainMission>("/Player").IsDelivered()
                                               : !Find("/Package").activeInHierarchy(); },
                      200);
            inputs->move = {0, 0};
            left = controller->GameTimer();
        }
        Step(framesAfter);
        return left;
    }

    engine::GameObject* player = nullptr;
    Movekit::ThirdPersonController* controller = nullptr;
    Movekit::MovekitInputs* inputs = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace courier::test
