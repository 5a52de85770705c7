/*
 * Keeps one platform object, a waiting configuration and an active flag for the whole process.
 * Activation copies the waiting configuration into the platform; sign-in runs as a posted job that
 * stores the outcome before telling the caller. Reset puts the state back without destroying the
 * object, so pointers from Activate stay valid.
 */
#include "engine/services/GamesPlatform.h"

#include "engine/services/GameServicesSettings.h"
#include "engine/services/internal/ServiceQueue.h"

namespace engine {
namespace {

GamesClientConfiguration& Pending() {
    static GamesClientConfiguration config;
    return config;
}
GamesPlatform& Instance() {
    static GamesPlatform platform;
    return platform;
}
bool& IsActive() {
    static bool active = false;
    return active;
}

}  // namespace

void GamesPlatform::InitializeInstance(const GamesClientConfiguration& config) { Pending() = config; }

GamesPlatform* GamesPlatform::Activate() {
    // A copy: a later InitializeInstance changes nothing until the next Activate.
    Instance().config_ = Pending();
    IsActive() = true;
    services::Trace(Instance().config_.savedGames ? "activated with saved games" : "activated");
    return &Instance();
}

GamesPlatform* GamesPlatform::Active() { return IsActive() ? &Instance() : nullptr; }

void GamesPlatform::Authenticate(std::function<void(bool)> done) {
    services::Trace("signing in");
    services::Post([this, done = std::move(done)] {
        // Read when the job runs, so a switch flipped after the call still counts.
        authenticated_ = !GameServicesSettings::failSignIn;
        services::Trace(authenticated_ ? "signed in" : "sign-in failed");
        if (done) done(authenticated_);
    });
}

void GamesPlatform::Reset() {
    // Dropped first, so no old sign-in can set authenticated_ after the reset.
    services::DropPosted();
    Instance().authenticated_ = false;
    Instance().config_ = {};
    Instance().savedGames_.Reset();
    Pending() = {};
    IsActive() = false;
    DebugLogEnabled = false;
    GameServicesSettings::failSignIn = false;
    GameServicesSettings::failOpen = false;
    GameServicesSettings::failCommit = false;
}

}  // namespace engine
