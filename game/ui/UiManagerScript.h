#pragma once
// The pause menu of a level: the pause input or Escape opens and closes it, time stands
// still while it is open, and once the package is delivered it no longer opens. It also
// shows the level's loading screen when the player leaves from it, and switches its four
// option panels.
#include <vector>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
}
namespace Movekit {
class MovekitInputs;
}
class MainMission;

class UiManagerScript : public engine::Component {
public:
    // Opens the pause menu, or closes it when it is open; nothing after the delivery.
    void PauseTheGame();
    void ActivateLodingScreen();
    void GraphicMeans();
    void VolumeMeans();
    void SensitivityMeans();
    void GameplayMeans();

    static void Reflect(engine::TypeBuilder<UiManagerScript>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Shows panel `index` of the option panels and hides the others, in index order.
    void ShowPanel(size_t index);

    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<engine::GameObject> loadingUI;
    engine::Ref<engine::GameObject> playerObj;
    std::vector<engine::Ref<engine::GameObject>> pauseOptionsObj;  // graphics, volume, sensitivity, gameplay
    engine::Ref<engine::Button> selectFirstButton;
    engine::Ref<MainMission> mainMission;
    engine::Ref<Movekit::MovekitInputs> AssetsInputs;
};
