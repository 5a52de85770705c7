/*
 * Awake and Start fetch the player's input and mission components, and Update turns a pause press
 * into a call to PauseTheGame. Whether the game is paused is not stored: PauseTheGame reads it
 * from the menu's active state and sets the time scale to match, 0 on opening and 1 on closing.
 * The option methods all go through ShowPanel with a fixed index.
 */
#include "game/ui/UiManagerScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/mission/MainMission.h"
#include "game/player/MovekitInputs.h"

namespace {
constexpr size_t kPanels = 4;
}

void UiManagerScript::Awake() { AssetsInputs = playerObj->GetComponent<Movekit::MovekitInputs>(); }

void UiManagerScript::Start() {
    // Shown and hidden at once, so what the menu holds wakes up while it is closed.
    if (pauseMenu) {
        pauseMenu->SetActive(true);
        pauseMenu->SetActive(false);
    }
    mainMission = playerObj->GetComponent<MainMission>();
}

void UiManagerScript::Update() {
    // Escape and the pause input in one frame are one press.
    if (AssetsInputs->Pause || engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        PauseTheGame();
        // Cleared even when Escape was the trigger or the delivery made the call do nothing; a
        // flag left set would toggle the menu again next frame.
        AssetsInputs->Pause = false;
    }
}

void UiManagerScript::PauseTheGame() {
    if (mainMission->IsDelivered()) return;
    if (pauseMenu->activeInHierarchy()) {
        engine::Time::timeScale = 1.0f;
        pauseMenu->SetActive(false);
    } else {
        engine::Time::timeScale = 0.0f;
        pauseMenu->SetActive(true);
        selectFirstButton->Select();
    }
}

void UiManagerScript::ActivateLodingScreen() {
    // The open menu has set the time scale to 0, and hiding it below does not restore that.
    engine::Time::timeScale = 1.0f;
    loadingUI->SetActive(true);
    pauseMenu->SetActive(false);
}

void UiManagerScript::GraphicMeans() { ShowPanel(0); }
void UiManagerScript::VolumeMeans() { ShowPanel(1); }
void UiManagerScript::SensitivityMeans() { ShowPanel(2); }
void UiManagerScript::GameplayMeans() { ShowPanel(3); }

void UiManagerScript::ShowPanel(size_t index) {
    // VolumeMeans passes 1, so panel 1 turns on while 0, 2 and 3 turn off. The loop reads kPanels
    // entries whatever the list holds, which is why the Check in Reflect demands that size.
    for (size_t i = 0; i < kPanels; ++i) pauseOptionsObj[i]->SetActive(i == index);
}

void UiManagerScript::Reflect(engine::TypeBuilder<UiManagerScript>& t) {
    using T = UiManagerScript;
    using engine::Need;
    t.Field("pauseMenu", &T::pauseMenu, Need::Required)
        .Field("loadingUI", &T::loadingUI, Need::Required)
        .Field("playerObj", &T::playerObj, Need::Required)
        .Field("pauseOptionsObj", &T::pauseOptionsObj, Need::Required)
        .Field("selectFirstButton", &T::selectFirstButton, Need::Required)
        .Method("PauseTheGame", &T::PauseTheGame)
        .Method("ActivateLodingScreen", &T::ActivateLodingScreen)
        .Method("GraphicMeans", &T::GraphicMeans)
        .Method("VolumeMeans", &T::VolumeMeans)
        .Method("SensitivityMeans", &T::SensitivityMeans)
        .Method("GameplayMeans", &T::GameplayMeans)
        .Check([](const T& u) -> std::string {
            if (u.pauseOptionsObj.size() != kPanels)
                return "pauseOptionsObj needs the 4 panels: graphics, volume, sensitivity, gameplay";
            // A missing playerObj is left to its Required field; testing it first keeps the
            // lookups off a null reference.
            if (u.playerObj && (!u.playerObj->FindComponent<Movekit::MovekitInputs>() ||
                                !u.playerObj->FindComponent<MainMission>()))
                return "playerObj needs MovekitInputs and MainMission";
            return {};
        });
}

COURIER_TYPE(UiManagerScript)
