/*
 * Connects the countdown and the delivery state to the second record copy. Awake finds the four
 * components on the same object, and LateUpdate polls the mission and timer, then writes through
 * SaveEverything and reads back through LoadEverything. Both must name the same folder and file
 * for the value to come back.
 */
#include "game/progress/RazizoZezozi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/math/NumberText.h"
#include "game/mission/MainMission.h"
#include "game/player/ThirdPersonController.h"
#include "game/progress/LoadEverything.h"
#include "game/progress/SaveEverything.h"

void RazizoZezozi::Awake() {
    thirdPersonController = GetComponent<Movekit::ThirdPersonController>();
    mainMission = GetComponent<MainMission>();
    loadEverything = GetComponent<LoadEverything>();
    saveEverything = GetComponent<SaveEverything>();
}

void RazizoZezozi::LateUpdate() {
    gameComplete = mainMission->IsDelivered();
    finishTimer = thirdPersonController->GameTimer();
    if (!gameComplete) return;
    // The XP goes straight into SaveEverything's own record, and that same record is passed on, so
    // adopting it changes nothing and the other members keep their content values. With 42.5
    // seconds left the XP is 85.
    saveEverything->playerData.playerXp = finishTimer * 2.0f;
    // A copy that could not be written is not read back; the next frame tries again.
    if (!saveEverything->SaveToFile(saveEverything->playerData)) return;
    if (const auto copy = loadEverything->LoadFromFile()) engine::Log::Info(engine::FloatText(copy->playerXp));
}

void RazizoZezozi::Reflect(engine::TypeBuilder<RazizoZezozi>& t) {
    // Awake's lookups are used without null tests, so all four components are demanded here.
    t.Check([](const RazizoZezozi& r) {
        const engine::GameObject& go = r.gameObject();
        return go.FindComponent<Movekit::ThirdPersonController>() && go.FindComponent<MainMission>() &&
                       go.FindComponent<LoadEverything>() && go.FindComponent<SaveEverything>()
                   ? std::string()
                   : std::string("needs ThirdPersonController, MainMission, LoadEverything and SaveEverything "
                                 "on its object");
    });
}

COURIER_TYPE(RazizoZezozi)
