/*
 * Shows or hides a rating panel from a stored count of starts. Start decides with the old count
 * and then raises it, while the handlers only close the panel or quit.
 */
#include "game/ui/RateThisGamePrompt.h"

#include "engine/core/Application.h"
#include "engine/core/Reflection.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"

void RateThisGamePrompt::Start() {
    rateThisGameCanvaCount = engine::Prefs::GetInt("RateThisGameCanvas1");
    // A first start reads 0 and stays hidden; counts 1 to 5 show the panel.
    const bool shown = rateThisGameCanvaCount >= 1 && rateThisGameCanvaCount <= 5;
    rateThisGameCanvas->SetActive(shown);
    if (shown && selectOnShow) selectOnShow->Select();
    // A count of 9 is raised to 10, after which nothing more is written.
    if (rateThisGameCanvaCount <= 9) {
        rateThisGameCanvaCount += 1;
        engine::Prefs::SetInt("RateThisGameCanvas1", rateThisGameCanvaCount);
    }
}

void RateThisGamePrompt::ClosePrompt() {
    rateThisGameCanvas->SetActive(false);
    // Moves the selection off the panel that was just hidden.
    if (selectOnClose) selectOnClose->Select();
}

void RateThisGamePrompt::ExitGame() { engine::Application::Quit(); }

void RateThisGamePrompt::Reflect(engine::TypeBuilder<RateThisGamePrompt>& t) {
    using T = RateThisGamePrompt;
    t.Field("rateThisGameCanvas", &T::rateThisGameCanvas, engine::Need::Required)
        .Field("selectOnShow", &T::selectOnShow)
        .Field("selectOnClose", &T::selectOnClose)
        .Method("ClosePrompt", &T::ClosePrompt)
        .Method("ExitGame", &T::ExitGame);
}

COURIER_TYPE(RateThisGamePrompt)
