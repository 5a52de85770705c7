// Scene JSON on arbitrary bytes, built into a scene that is not live on the game's
// content: the builder must build it or refuse it with errors, never crash, and the
// fields of what it builds hold values the game can use.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "fuzz/support/FieldCheck.h"
#include "fuzz/support/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::FuzzEngine::Get();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Scene scene("fuzz", false);
    engine::LoadErrors errors;
    const bool built = e.content().BuildSceneFromText(text, "fuzz.json", scene, errors);
    if (!built && errors.empty()) std::abort();
    if (!built) return 0;
    for (const auto& obj : scene.allObjects())
        for (const auto& c : obj->components())
            if (!fuzz::EnumFieldsAreNamedValues(*c)) std::abort();
    return 0;
}
