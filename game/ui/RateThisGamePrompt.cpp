#include "game/ui/RateThisGamePrompt.h"

#include "engine/core/Application.h"
#include "engine/core/Reflection.h"
#include "engine/storage/Prefs.h"

void RateThisGamePrompt::Start() {
    rateThisGameCanvaCount = engine::Prefs::GetInt("RateThisGameCanvas1");
    rateThisGameCanvas->SetActive(rateThisGameCanvaCount >= 1 && rateThisGameCanvaCount <= 5);
    if (rateThisGameCanvaCount <= 9) {
        rateThisGameCanvaCount += 1;
        engine::Prefs::SetInt("RateThisGameCanvas1", rateThisGameCanvaCount);
    }
}

void RateThisGamePrompt::ClosePrompt() { rateThisGameCanvas->SetActive(false); }

void RateThisGamePrompt::ExitGame() { engine::Application::Quit(); }

void RateThisGamePrompt::Reflect(engine::TypeBuilder<RateThisGamePrompt>& t) {
    using T = RateThisGamePrompt;
    t.Field("rateThisGameCanvas", &T::rateThisGameCanvas, engine::Need::Required)
        .Method("ClosePrompt", &T::ClosePrompt)
        .Method("ExitGame", &T::ExitGame);
}

COURIER_TYPE(RateThisGamePrompt)
