#pragma once
// Switches that make the store's in-app review fail, so that every path of a caller can be
// reached without a store. Read when a request is worked off; reset by every new Engine.
namespace engine {

struct ReviewSettings {
    static inline bool failRequest = false;  // requesting the flow reports ErrorRequestingFlow
    static inline bool failLaunch = false;   // launching the flow reports ErrorLaunchingFlow
};

}  // namespace engine
