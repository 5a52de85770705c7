/*
 * Reads a stored count at the start to decide whether the tip shows, then hides it when a timer
 * runs out or CloseTip is called.
 */
#include "game/mission/NewTutorialTipScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"

namespace {
constexpr const char* kTipsKey = "Tips";
constexpr int kLastShowingCount = 5;  // the tip shows while the stored count is 0 to 5
}  // namespace

void NewTutorialTipScript::Start() {
    tip = engine::Prefs::GetInt(kTipsKey);
    if (tip > kLastShowingCount) {
        tipCloseButton->SetActive(false);
    } else {
        tipCloseButton->SetActive(true);
        // Raised only when the tip shows, so the count stops at 6: the start that reads 5 still
        // shows the tip and stores 6, and later starts read 6 and hide it.
        tip = tip + 1;
        engine::Prefs::SetInt(kTipsKey, tip);
    }
    engine::Log::Info("Tip count" + std::to_string(tip));
}

void NewTutorialTipScript::Update() {
    timere -= engine::Time::deltaTime;
    // Repeats every frame once the time is up, which changes nothing for a tip already closed.
    if (timere <= 0.0f) tipCloseButton->SetActive(false);
}

void NewTutorialTipScript::CloseTip() { tipCloseButton->SetActive(false); }

void NewTutorialTipScript::Reflect(engine::TypeBuilder<NewTutorialTipScript>& t) {
    t.Field("tipCloseButton", &NewTutorialTipScript::tipCloseButton, engine::Need::Required)
        .Method("CloseTip", &NewTutorialTipScript::CloseTip);
}

COURIER_TYPE(NewTutorialTipScript)
