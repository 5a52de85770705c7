// Asset files on arbitrary bytes. The first byte picks the asset type, the rest is the
// file's JSON, handed to that type's loader the way the content loads an asset file (its
// own loader, or the registered fields for types without one). A file loads or is refused
// with errors, never crashes, and what loads keeps the promises its users rely on.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Asset.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Content.h"
#include "engine/content/JsonText.h"
#include "engine/core/Reflection.h"
#include "engine/input/InputActionAsset.h"
#include "fuzz/support/FieldCheck.h"
#include "fuzz/support/FuzzEngine.h"

namespace {

// Loaders first (a seed's first byte is its index here), then plain field assets.
constexpr const char* kTypes[] = {"AnimatorController", "InputActionAsset", "SynthClip",   "ParkourAction",
                                  "VaultAction",        "Material",         "RenderTexture", "RenderPipelineAsset",
                                  "AudioClip"};

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckController(const engine::AnimatorController& c) {
    const size_t params = c.parameters().size();
    Check(!c.layers().empty());
    for (const auto& layer : c.layers()) {
        const size_t states = layer.states.size();
        Check(states > 0 && layer.defaultState >= 0 && static_cast<size_t>(layer.defaultState) < states);
        auto checkTransitions = [&](const std::vector<engine::AnimatorTransition>& ts) {
            for (const auto& t : ts) {
                Check(t.destination >= 0 && static_cast<size_t>(t.destination) < states);
                for (const auto& cond : t.conditions)
                    Check(cond.parameter >= 0 && static_cast<size_t>(cond.parameter) < params);
            }
        };
        checkTransitions(layer.anyStateTransitions);
        for (const auto& s : layer.states) {
            checkTransitions(s.transitions);
            for (int p : {s.speedParameter, s.mirrorParameter, s.blendParameter}) Check(p >= -1 && (p < 0 || static_cast<size_t>(p) < params));
            Check(!s.motions.empty() && s.motions.size() <= static_cast<size_t>(engine::AnimatorController::kMaxMotionsPerState));
            for (const auto& m : s.motions) {
                Check(m.length > 0.0f);
                for (size_t i = 1; i < m.events.size(); ++i) Check(m.events[i - 1].time <= m.events[i].time);
            }
        }
    }
}

void CheckActions(const engine::InputActionAsset& a) {
    for (const auto& action : a.actions())
        for (const auto& b : action.bindings) Check(b.scheme >= 0 && static_cast<size_t>(b.scheme) < a.controlSchemes().size());
}

void CheckClip(const engine::AudioClip& clip) {
    Check(clip.channels() == 1 && clip.frequency() > 0 && clip.samples() > 0);
    for (float v : clip.data()) Check(v >= -1.0f && v <= 1.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::Engine& e = fuzz::FuzzEngine::Get();
    const std::string typeName = kTypes[data[0] % std::size(kTypes)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Parsed as the content parses its JSON files.
    nlohmann::json doc;
    std::string reason;
    if (!engine::ParseJsonText(text, doc, reason)) {
        Check(!reason.empty());
        return 0;
    }
    if (!doc.is_object()) return 0;  // the content refuses these before any loader

    engine::LoadErrors errors;
    engine::AssetLoadContext ctx(e.content(), "fuzz.json", errors);
    std::unique_ptr<engine::Asset> asset;
    engine::AssetSource src{"fuzz.json", &doc, nullptr};
    if (const engine::AssetLoader* loader = engine::FindAssetLoader(typeName)) {
        asset = (*loader)(src, ctx);
    } else {
        const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName);
        Check(type && type->category() == engine::TypeCategory::Asset && type->creatable());
        std::unique_ptr<engine::Object> made = type->Create();
        asset.reset(static_cast<engine::Asset*>(made.release()));
        ctx.ApplyFields(*asset, doc, {"type"});
    }
    if (!asset || ctx.failed()) {
        Check(!errors.empty());
        return 0;
    }
    Check(fuzz::EnumFieldsAreNamedValues(*asset));
    if (auto* c = dynamic_cast<engine::AnimatorController*>(asset.get())) CheckController(*c);
    if (auto* a = dynamic_cast<engine::InputActionAsset*>(asset.get())) CheckActions(*a);
    if (auto* clip = dynamic_cast<engine::AudioClip*>(asset.get())) CheckClip(*clip);
    return 0;
}
