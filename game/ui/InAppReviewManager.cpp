/*
 * Decides at scene start whether to ask for a review, using three stored counters and the active
 * scene's name. The decision uses the counts as they stood before this start, and only then are
 * the raised counts stored. The request runs as a coroutine, and a launch that succeeds raises the
 * count that limits later requests outside the menu.
 */
#include "game/ui/InAppReviewManager.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/NumberText.h"
#include "engine/storage/Prefs.h"

namespace {
// One past the last count that asks, so scene "1" meets 10 on a single start.
constexpr int kLaunchCountStop = 11;

// Only exact counts ask, so a value reached during another scene's start is passed over in the
// menu.
bool MenuAsks(int logins) { return logins == 5 || logins == 7 || logins == 10 || logins == 15; }
}  // namespace

void InAppReviewManager::Start() {
    engine::Log::Info("Random Review Level 2 : 0");
    launchCount = engine::Prefs::GetInt("LaunchCount");
    loginCount = engine::Prefs::GetInt("LogInCount");
    reviewTimes = engine::Prefs::GetInt("ReviewShownCount");

    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    if (scene == "Menu") {
        if (MenuAsks(loginCount)) StartCoroutine(RequestReview());
    } else if (scene == "2") {
        if (reviewTimes <= 1) StartCoroutine(RequestReview());
    } else if (scene == "1") {
        // With nothing stored, the first start reads 0 and stores 1; the second reads 1 and asks.
        if ((launchCount == 1 || launchCount == 10) && reviewTimes <= 7) StartCoroutine(RequestReview());
        if (launchCount < kLaunchCountStop) launchCount += 1;
        engine::Prefs::SetInt("LaunchCount", launchCount);
        engine::Log::Info("Launch Count : " + engine::IntText(engine::Prefs::GetInt("LaunchCount")));
    } else {
        if (reviewTimes <= 7) StartCoroutine(RequestReview());
    }

    loginCount += 1;
    engine::Prefs::SetInt("LogInCount", loginCount);
    engine::Log::Info("Login Count : " + engine::IntText(loginCount));
}

engine::Routine InAppReviewManager::RequestReview() {
    // Held in a member because both flows run across suspensions of this coroutine.
    _reviewManager = std::make_unique<engine::ReviewManager>();
    auto request = _reviewManager->RequestReviewFlow();
    co_await request;
    if (request->IsSuccessful()) engine::Log::Info("Review Done");
    if (request->Error() != engine::ReviewErrorCode::NoError) {
        engine::Log::Info("Review");
        co_return;
    }
    _playReviewInfo = request->GetResult();
    auto launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    co_await launch;

    _playReviewInfo.reset();
    if (launch->IsSuccessful()) {
        engine::Log::Info("Launch Done");
        reviewTimes += 1;
        engine::Prefs::SetInt("ReviewShownCount", reviewTimes);
        engine::Log::Info(engine::IntText(engine::Prefs::GetInt("ReviewShownCount")));
    }
    if (launch->Error() != engine::ReviewErrorCode::NoError) engine::Log::Info("Review1");
}

void InAppReviewManager::Reflect(engine::TypeBuilder<InAppReviewManager>&) {}

COURIER_TYPE(InAppReviewManager)
