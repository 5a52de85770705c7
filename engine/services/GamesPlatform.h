#pragma once
// The phone platform's game services, as a local stand-in with the same shape: configure,
// activate, sign the local user in, then use the saved-game client. Every result arrives
// through a callback on the main thread at the start of a later frame, never inside the
// call that asked for it.
#include <functional>

#include "engine/services/GamesClientConfiguration.h"
#include "engine/services/SavedGameClient.h"

namespace engine {

class GamesPlatform {
public:
    // The configuration that the next Activate uses.
    static void InitializeInstance(const GamesClientConfiguration& config);
    // The services' own trace lines ("GameServices: ...") in the log.
    static inline bool DebugLogEnabled = false;
    // Makes the platform the active one and returns it; valid for the whole process.
    static GamesPlatform* Activate();
    // The active platform, or null before Activate.
    static GamesPlatform* Active();

    // Signs the local user in; `done(success)` runs in a later frame.
    void Authenticate(std::function<void(bool)> done);
    // True once a sign-in has succeeded.
    bool IsAuthenticated() const { return authenticated_; }
    // The saved-game client; valid for the whole process.
    SavedGameClient& SavedGame() { return savedGames_; }

    bool savedGamesEnabled() const { return config_.savedGames; }

    // Back to a fresh process: not active, nobody signed in, nothing pending (each Engine).
    static void Reset();

private:
    GamesClientConfiguration config_;
    bool authenticated_ = false;
    SavedGameClient savedGames_;
};

}  // namespace engine
