#pragma once
// Switches that make the game services fail, so that every path of a caller can be
// reached without a network. Read when a request is worked off; reset by every new Engine.
namespace engine {

struct GameServicesSettings {
    static inline bool failSignIn = false;  // sign-in reports no success
    static inline bool failOpen = false;    // opening a saved game reports InternalError
    static inline bool failCommit = false;  // committing reports InternalError
};

}  // namespace engine
