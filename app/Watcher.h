#pragma once
// Headless runs print what a player would see: each scene that starts, and of chosen
// objects a label's text when it changes (mark-up removed) and an object being shown or
// hidden.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
}

class Watcher {
public:
    // Paths of scene objects, e.g. "/HUD/TaskText".
    explicit Watcher(std::vector<std::string> paths) : paths_(std::move(paths)) {}
    // Prints what changed since the last look; call after each frame.
    void Look(engine::Engine& engine);
    // Prints where each watched object ended up.
    void Final(engine::Engine& engine);

private:
    struct Seen {
        bool found = false;
        bool shown = false;
        std::string text;
    };
    std::vector<std::string> paths_;
    std::vector<Seen> seen_ = std::vector<Seen>(paths_.size());
    // The first root object of the scene last seen: a new scene has new objects.
    engine::Ref<engine::GameObject> sceneMark_;
    bool sceneStarted_ = false;
};

// "<color=#FF1E00>Find</color> it" -> "Find it".
std::string PlainText(const std::string& rich);
std::vector<std::string> SplitList(const std::string& list);
