/*
 * Builds a scene in slices: the constructor reads and checks the document, each Step passes root
 * objects to the builder until its quota is met, and the step that reaches the last root also runs
 * FinishScene. An early failure marks the build done, so Step returns before it can use a null
 * builder.
 */
#include "engine/content/SceneBuild.h"

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/internal/SceneBuilder.h"
#include "engine/core/Scene.h"

namespace engine {

SceneBuild::SceneBuild(Content& content, std::string_view name, Scene& into) : scene_(into) {
    const std::string file = "scenes/" + std::string(name) + ".json";
    if (!content.SceneExists(name)) {
        errors_.Add(file + ": no such scene");
        Finish(false);
        return;
    }
    doc_ = content.ReadJson(file, errors_);
    if (!doc_) {
        Finish(false);
        return;
    }
    builder_ = std::make_unique<SceneBuilder>(content, file, into, errors_);
    if (!builder_->BeginScene(*doc_)) {
        Finish(false);
        return;
    }
    count_ = (*doc_)["objects"].size();
}

SceneBuild::~SceneBuild() = default;

bool SceneBuild::Step(size_t objects) {
    if (done_) return true;
    // A root is never split, so one large root can overshoot the quota.
    const size_t before = scene_.allObjects().size();
    while (next_ < count_ && scene_.allObjects().size() - before < objects) builder_->BuildRoot(*doc_, next_++);
    // An empty scene finishes on its first step, with 0 == 0.
    if (next_ == count_) Finish(builder_->FinishScene());
    return done_;
}

float SceneBuild::fraction() const {
    if (done_) return 1.0f;
    return count_ == 0 ? 0.0f : static_cast<float>(next_) / static_cast<float>(count_);
}

void SceneBuild::Finish(bool ok) {
    done_ = true;
    failed_ = !ok;
}

}  // namespace engine
