/*
 * Keeps the list of quality levels and the one set of render settings in force, all in a single
 * process-wide state. Load replaces that state from the project's JSON section; after that,
 * SetQualityLevel and SetRenderPipeline change only what is active and leave the list of levels
 * alone. Both go through Activate, which raises a revision number when the values really differ,
 * so a reader can compare numbers instead of settings. The same range check serves project levels
 * and RenderPipelineAsset content.
 */
#include "engine/render/QualitySettings.h"

#include <nlohmann/json.hpp>

#include "engine/content/AssetLoaders.h"
#include "engine/content/JsonValues.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

using nlohmann::json;

// settings is never empty and current is a valid index into it: the initialisers give one level,
// and Load falls back to them on any error. active is a copy of its own, because an asset or a
// kept msaa value can make it differ from settings[current].
struct Levels {
    std::vector<std::string> names{"Default"};
    std::vector<RenderPipelineSettings> settings{RenderPipelineSettings{}};
    int current = 0;
    RenderPipelineSettings active;
    uint32_t revision = 0;
};

Levels& State() {
    // A static inside the function is built on the first call, so it is ready even for code that
    // runs during another file's static initialisation.
    static Levels levels;
    return levels;
}

void Activate(const RenderPipelineSettings& s) {
    Levels& l = State();
    // Setting equal values again must not raise the revision, or the change count would report
    // changes that did not happen.
    if (l.active == s) return;
    l.active = s;
    ++l.revision;
}

const bool kSection = RegisterProjectSection("quality", &QualitySettings::Load);

const bool kLoader = RegisterAssetLoader("RenderPipelineAsset", [](const AssetSource& src, AssetLoadContext& ctx) {
    auto asset = std::make_unique<RenderPipelineAsset>();
    ctx.ApplyFields(*asset, *src.json, {"type"});
    // Fields that failed to apply give no asset at all; the range check below runs only on values
    // that were read properly.
    if (ctx.failed()) return std::unique_ptr<Asset>();
    if (std::string reason = QualitySettings::Check(asset->settings()); !reason.empty())
        ctx.Error("/RenderPipelineAsset", reason);
    return std::unique_ptr<Asset>(std::move(asset));
});

}  // namespace

void RenderPipelineAsset::Reflect(TypeBuilder<RenderPipelineAsset>& t) {
    t.Field("renderScale", &RenderPipelineAsset::renderScale)
        .Field("shadows", &RenderPipelineAsset::shadows)
        .Field("msaa", &RenderPipelineAsset::msaa);
}

std::string QualitySettings::Check(const RenderPipelineSettings& s) {
    // Written as a negated range so that NaN is refused too: each comparison with NaN is false,
    // which makes the whole condition true.
    if (!(s.renderScale >= 0.25f && s.renderScale <= 2.0f)) return "renderScale must be 0.25 to 2";
    if (s.msaa != 1 && s.msaa != 2 && s.msaa != 4 && s.msaa != 8) return "msaa must be 1, 2, 4 or 8";
    return {};
}

int QualitySettings::GetQualityLevel() { return State().current; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    Levels& l = State();
    const int last = static_cast<int>(l.settings.size()) - 1;
    // An index outside the list is not an error: with three levels, level 7 logs the warning and
    // becomes 2, and -1 becomes 0.
    if (level < 0 || level > last) Log::Warning("Quality level " + std::to_string(level) + " does not exist; using the nearest");
    l.current = Mathf::Clamp(level, 0, last);
    // A copy, so that keeping the old msaa below does not alter the stored level.
    RenderPipelineSettings s = l.settings[static_cast<size_t>(l.current)];
    // The kept value is the active one, which may come from an asset rather than the previous
    // level. With 4 samples active, a level asking for 1 still runs with 4 until a call that
    // allows expensive changes.
    if (!applyExpensiveChanges) s.msaa = l.active.msaa;
    Activate(s);
}

const std::vector<std::string>& QualitySettings::names() { return State().names; }

const RenderPipelineSettings& QualitySettings::levelSettings(int level) {
    const Levels& l = State();
    // Clamps like SetQualityLevel, but without a warning and without making the level current.
    return l.settings[static_cast<size_t>(Mathf::Clamp(level, 0, static_cast<int>(l.settings.size()) - 1))];
}

const RenderPipelineSettings& QualitySettings::renderPipeline() { return State().active; }

// The current level's index stays as it was, so GetQualityLevel goes on naming the level chosen
// before.
void QualitySettings::SetRenderPipeline(const RenderPipelineAsset& asset) { Activate(asset.settings()); }

uint32_t QualitySettings::revision() { return State().revision; }

void QualitySettings::Load(const json* section, LoadErrors& errors) {
    // The new state is built aside and moved in at the end, so a section with mistakes never
    // leaves half of its levels behind.
    Levels fresh;
    const size_t before = errors.size();
    auto error = [&](const std::string& where, const std::string& reason) {
        errors.Add("project.json: /quality" + where + ": " + reason);
    };
    if (section) {
        if (!section->is_object()) {
            error("", "expected an object with \"levels\"");
        } else {
            for (auto it = section->begin(); it != section->end(); ++it)
                if (it.key() != "levels" && it.key() != "default") error("/" + it.key(), "unknown key");
            const json* levels = section->contains("levels") ? &(*section)["levels"] : nullptr;
            if (!levels || !levels->is_array() || levels->empty()) {
                error("/levels", "expected a list of at least one level");
            } else {
                fresh.names.clear();
                fresh.settings.clear();
                for (size_t i = 0; i < levels->size(); ++i) {
                    const json& lv = (*levels)[i];
                    const std::string where = "/levels[" + std::to_string(i) + "]";
                    // Keys that a level leaves out keep these defaults: scale 1, no shadows, 1
                    // sample.
                    RenderPipelineSettings s;
                    std::string name;
                    if (!lv.is_object()) {
                        error(where, "expected an object");
                        continue;
                    }
                    for (auto it = lv.begin(); it != lv.end(); ++it) {
                        const std::string& k = it.key();
                        const json& v = it.value();
                        // Each branch tests name and type together, so a known key with the wrong
                        // type falls through to the "wrong type" branch: "msaa": "4" ends there,
                        // while a misspelt key ends at "unknown key".
                        if (k == "name" && v.is_string()) name = v.get<std::string>();
                        else if (k == "renderScale" && v.is_number()) s.renderScale = v.get<float>();
                        else if (k == "shadows" && v.is_boolean()) s.shadows = v.get<bool>();
                        else if (k == "msaa" && v.is_number_integer()) s.msaa = IntOf(v, s.msaa) ? s.msaa : 0;  // 0: refused below
                        else if (k == "name" || k == "renderScale" || k == "shadows" || k == "msaa")
                            error(where + "/" + k, "wrong type");
                        else error(where + "/" + k, "unknown key");
                    }
                    if (name.empty()) error(where + "/name", "every level needs a name");
                    if (std::string reason = Check(s); !reason.empty()) error(where, reason);
                    fresh.names.push_back(name);
                    fresh.settings.push_back(s);
                }
                // Without a "default" key the last level is chosen, index 3 of four. An entry
                // skipped above has already recorded an error, so the fallback below discards a
                // shortened list.
                fresh.current = static_cast<int>(fresh.settings.size()) - 1;
            }
            if (section->contains("default")) {
                const json& d = (*section)["default"];
                int level = -1;
                if (!IntOf(d, level) || level < 0 || level >= static_cast<int>(fresh.settings.size()))
                    error("/default", "expected the index of a level");
                else fresh.current = level;
            }
        }
    }
    // One mistake anywhere drops the whole section, levels that were fine included.
    if (errors.size() != before) fresh = Levels{};
    fresh.active = fresh.settings[static_cast<size_t>(fresh.current)];
    // Counts on from the old state instead of starting at 0, so a reader that remembers the last
    // revision sees a reload even when the settings are equal.
    fresh.revision = State().revision + 1;
    State() = std::move(fresh);
}

}  // namespace engine

COURIER_TYPE(engine::RenderPipelineAsset)
