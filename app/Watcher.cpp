/*
 * Prints a run's visible changes to stdout. Look compares the present state of each watched path
 * with the one kept from earlier looks and prints the differences; Final prints positions once at
 * the end. seen_ runs parallel to paths_, index for index.
 */
#include "Watcher.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

std::string PlainText(const std::string& rich) {
    std::string out;
    bool inTag = false;
    // A '>' outside a tag is kept, so "5 > 3" passes unchanged. From a '<' on, characters are
    // dropped up to the next '>'.
    for (char c : rich) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) out += c;
    }
    return out;
}

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    // start may equal the size after a closing comma: in "a,b," it ends at 4, where substr is
    // still valid and gives an empty item. Empty items are skipped, so that list yields "a" and
    // "b".
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) out.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

namespace {
// Scenes are searched in index order and the first match wins; the result is empty when none has
// the path.
engine::Ref<engine::GameObject> FindLoaded(engine::Engine& engine, const std::string& path) {
    engine::Ref<engine::GameObject> obj;
    for (int s = 0; !obj; ++s) {
        const engine::Scene* scene = engine.loadedScene(s);
        if (!scene) break;
        obj = scene->FindPath(path);
    }
    return obj;
}
}  // namespace

void Watcher::Final(engine::Engine& engine) {
    for (const auto& path : paths_) {
        auto obj = FindLoaded(engine, path);
        if (!obj || obj->FindComponent<engine::RectTransform>()) continue;  // screen things have no place
        const glm::vec3 p = obj->transform().position();
        std::printf("courier: %s at (%.3f, %.3f, %.3f)\n", path.c_str(), p.x, p.y, p.z);
    }
    std::fflush(stdout);
}

void Watcher::Look(engine::Engine& engine) {
    const engine::Scene& scene = engine.activeScene();
    // A new scene is noticed by the mark no longer holding an object, not by its name. A scene
    // without root objects has nothing to mark and is announced once it has one.
    if (!scene.rootObjects().empty() && !sceneMark_) {
        const bool first = !sceneStarted_;
        sceneStarted_ = true;
        sceneMark_ = scene.rootObjects().front();
        std::printf("[%7.2fs] scene \"%s\" started\n", engine::Time::unscaledTime, scene.name().c_str());
        // A scene that came in at the end of this frame has not started its objects yet:
        // they are seen from the next frame on, as new ones.
        if (!first) {
            // Forgets the old scene's states, so that an object with the same path in the new one
            // is reported afresh.
            seen_.assign(paths_.size(), Seen{});
            std::fflush(stdout);
            return;
        }
    }
    for (size_t i = 0; i < paths_.size(); ++i) {
        engine::Ref<engine::GameObject> obj = FindLoaded(engine, paths_[i]);
        Seen now;
        if (obj) {
            now.found = true;
            now.shown = obj->activeInHierarchy();
            if (auto* label = obj->FindComponent<engine::TextLabel>()) now.text = PlainText(label->text());
        }
        Seen& before = seen_[i];
        const float t = engine::Time::unscaledTime;
        // An object first seen hidden is not news; being shown later is.
        const bool firstSight = now.found && !before.found;
        if (now.found && ((firstSight && now.shown) || (!firstSight && now.shown != before.shown)))
            std::printf("[%7.2fs] %s %s\n", t, paths_[i].c_str(), now.shown ? "shown" : "hidden");
        if (now.found && now.shown && now.text != before.text && !now.text.empty())
            std::printf("[%7.2fs] %s: %s\n", t, paths_[i].c_str(), now.text.c_str());
        if (!now.found && before.found) std::printf("[%7.2fs] %s removed\n", t, paths_[i].c_str());
        // Text changes while hidden are shown when the object is.
        if (now.shown || !now.found) before = now;
        else {
            // before.text stays at the last text seen while shown. A label that goes from "1" to
            // "2" while hidden prints "2" when shown again; one that went back to "1" prints only
            // "shown". A removed object takes the other branch and is reset, so its return counts
            // as a first sight.
            before.found = now.found;
            before.shown = now.shown;
        }
    }
    std::fflush(stdout);
}
